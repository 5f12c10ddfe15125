#pragma once
// Libraries the program needs only for some features (web transfers, MIDI songs) are loaded
// when first used, not at start: a program that sits idle all day does not carry them and
// everything they pull in.

#include <string>

namespace tocotte {

class SharedLibrary {
 public:
  // Opens the library by its soname; Loaded() tells whether that worked.
  explicit SharedLibrary(const char* soname);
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

}  // namespace tocotte
