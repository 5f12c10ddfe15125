/*
 * Opens optional shared libraries with dlopen and looks up their functions through Resolve; when
 * none of a library's names opens, a sentence for the user goes to the notice set by
 * SetLibraryNotice, which any thread may read or replace.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include <atomic>

namespace tocotte {
namespace {

std::atomic<LibraryNotice> library_notice{nullptr};

}  // namespace

void SetLibraryNotice(LibraryNotice notice) { library_notice = notice; }

LibraryNotice CurrentLibraryNotice() { return library_notice.load(); }

std::string LibraryMissingText(std::initializer_list<const char*> sonames, const char* feature) {
  std::string names;
  for (const char* soname : sonames) {
    // The separator goes only between names: {"a", "b"} gives "a、b".
    if (!names.empty()) names += "、";
    names += soname;
  }
  return std::string(feature) + "に使うライブラリ（" + names +
         "）が見つからないため、この機能は使えません・・・";
}

// Kept open for the rest of the run: the functions are used from worker threads.
SharedLibrary::SharedLibrary(std::initializer_list<const char*> sonames, const char* feature) {
  for (const char* soname : sonames) {
    handle_ = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_ != nullptr) return;
  }
  if (const LibraryNotice notice = library_notice.load()) {
    notice(LibraryMissingText(sonames, feature).c_str());
  }
}

SharedLibrary::SharedLibrary(const char* path) : handle_(::dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}

void* SharedLibrary::Symbol(const char* name) const {
  // Without an open library no lookup is tried, so Resolve reports false.
  return handle_ ? ::dlsym(handle_, name) : nullptr;
}

}  // namespace tocotte
