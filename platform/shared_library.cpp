#include "platform/shared_library.h"

#include <dlfcn.h>

namespace tocotte {

// Kept open for the rest of the run: the functions are used from worker threads.
SharedLibrary::SharedLibrary(const char* soname) : handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

void* SharedLibrary::Symbol(const char* name) const {
  return handle_ ? ::dlsym(handle_, name) : nullptr;
}

}  // namespace tocotte
