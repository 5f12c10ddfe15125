#pragma once
// Every menu item of the program under its own name, with the caption and tick mark it has
// now, and the menus as ordered lists of item names. Captions change at run time (the
// caption calendar and the dictionary phrases rewrite them), so menus are built from here
// each time one pops up.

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

  // The entries of a menu as the user-interface port shows them.
  std::vector<MenuEntry> Entries(std::string_view menu) const;

 private:
  struct Item {
    std::string caption;
    bool checked = false;
  };
  std::map<std::string, Item, std::less<>> items_;
  std::map<std::string, std::vector<std::string>, std::less<>> menus_;
};

}  // namespace tocotte
