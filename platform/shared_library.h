#pragma once
// Libraries the program needs only for some features (web transfers, MIDI songs) are loaded
// when first used, not at start: a program that sits idle all day does not carry them and
// everything they pull in.

#include <initializer_list>
#include <string>

namespace tocotte {

// Told, once per library, when none of its names could be opened: a sentence for the user.
// It may be called on any thread. The program and the sound module each set their own.
using LibraryNotice = void (*)(const char* text);
void SetLibraryNotice(LibraryNotice notice);
LibraryNotice CurrentLibraryNotice();

class SharedLibrary {
 public:
  // Opens the library by the first of its sonames that loads (distributions ship some under
  // more than one name); Loaded() tells whether one did. `feature` names what goes missing
  // without it, for the notice.
  SharedLibrary(std::initializer_list<const char*> sonames, const char* feature);
  // A library of the program's own, by its path; no notice.
  explicit SharedLibrary(const char* path);
  bool Loaded() const { return handle_ != nullptr; }
  // Sets `function` to the named symbol; false (and `function` null) when it is missing.
  template <typename Function>
  bool Resolve(const char* name, Function& function) const {
    function = reinterpret_cast<Function>(Symbol(name));
    return function != nullptr;
  }

 private:
  void* Symbol(const char* name) const;
  void* handle_ = nullptr;
};

// The notice for a library that opened none of its names.
std::string LibraryMissingText(std::initializer_list<const char*> sonames, const char* feature);

}  // namespace tocotte
