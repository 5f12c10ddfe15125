#pragma once
// Every menu item of the program under its own name, with the caption and tick mark it has
// now, and the menus as ordered lists of item names. Captions change at run time (the
// caption calendar and the dictionary phrases rewrite them), so menus are built from here
// each time one pops up.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ports/ui.h"

namespace tocotte {

class MenuBook {
 public:
  // Adds an item with its design caption; adding a name again keeps the first caption.
  void AddItem(std::string name, std::string caption);
  // A menu: its items in order. An item name "-" draws a separator; a name that is itself a
  // menu becomes a submenu.
  void DefineMenu(std::string menu, std::vector<std::string> items);
  bool HasMenu(std::string_view menu) const;

  const std::string& Caption(std::string_view item) const;
  void SetCaption(std::string_view item, std::string caption);
  bool Checked(std::string_view item) const;
  void SetChecked(std::string_view item, bool checked);
  bool Enabled(std::string_view item) const;
  void SetEnabled(std::string_view item, bool enabled);
  // Runs each time the menu's entries are taken, so that a tick or an enabled state can follow
  // something that changes outside the program (a file the user deletes by hand).
  void OnShowing(std::string menu, std::function<void()> refresh);

  // The entries of a menu as the user-interface port shows them; the menu's refresh (and its
  // submenus') runs first.
  std::vector<MenuEntry> Entries(std::string_view menu);

 private:
  struct Item {
    std::string caption;
    bool checked = false;
    bool enabled = true;
  };
  std::map<std::string, Item, std::less<>> items_;
  std::map<std::string, std::vector<std::string>, std::less<>> menus_;
  std::map<std::string, std::function<void()>, std::less<>> refreshes_;
};

}  // namespace tocotte
