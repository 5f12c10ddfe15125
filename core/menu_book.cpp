/*
 * Keeps every menu item's caption, check and enabled state in name-keyed maps, and builds a menu's
 * entries only when they are asked for. A name with no item gives an empty caption, not checked
 * and enabled, and setters ignore it. Entries runs a registered refresh first and then recurses
 * into any item that is itself a menu.
 */
#include "core/menu_book.h"

namespace tocotte {

void MenuBook::AddItem(std::string name, std::string caption) {
  // try_emplace leaves an existing item untouched, including its check and enabled state.
  items_.try_emplace(std::move(name), Item{std::move(caption)});
}

void MenuBook::DefineMenu(std::string menu, std::vector<std::string> items) {
  // A second definition of the same menu replaces the first list whole.
  menus_[std::move(menu)] = std::move(items);
}

bool MenuBook::HasMenu(std::string_view menu) const { return menus_.find(menu) != menus_.end(); }

const std::string& MenuBook::Caption(std::string_view item) const {
  // A static empty string lets the returned reference outlive the call.
  static const std::string kNone;
  auto found = items_.find(item);
  return found == items_.end() ? kNone : found->second.caption;
}

void MenuBook::SetCaption(std::string_view item, std::string caption) {
  auto found = items_.find(item);
  if (found != items_.end()) found->second.caption = std::move(caption);
}

bool MenuBook::Checked(std::string_view item) const {
  auto found = items_.find(item);
  return found != items_.end() && found->second.checked;
}

void MenuBook::SetChecked(std::string_view item, bool checked) {
  auto found = items_.find(item);
  if (found != items_.end()) found->second.checked = checked;
}

bool MenuBook::Enabled(std::string_view item) const {
  auto found = items_.find(item);
  return found == items_.end() || found->second.enabled;
}

void MenuBook::SetEnabled(std::string_view item, bool enabled) {
  auto found = items_.find(item);
  if (found != items_.end()) found->second.enabled = enabled;
}

void MenuBook::OnShowing(std::string menu, std::function<void()> refresh) {
  refreshes_[std::move(menu)] = std::move(refresh);
}

std::vector<MenuEntry> MenuBook::Entries(std::string_view menu) {
  // The refresh runs before anything is read, so what it changes shows in this same call;
  // submenus' refreshes run through the recursive call below.
  if (auto refresh = refreshes_.find(menu); refresh != refreshes_.end()) refresh->second();
  std::vector<MenuEntry> entries;
  auto found = menus_.find(menu);
  if (found == menus_.end()) return entries;
  for (const std::string& name : found->second) {
    MenuEntry entry;
    entry.name = name;
    // A separator skips the item lookup, so "-" never takes a caption from items_.
    if (name == "-") {
      entry.caption = name;  // the separator mark itself
    } else {
      entry.caption = Caption(name);
      entry.checked = Checked(name);
      entry.enabled = Enabled(name);
      if (HasMenu(name)) entry.children = Entries(name);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace tocotte
