#pragma once
// How well she knows the user, by the number of completed runs.

#include <string>

namespace tocotte {

std::string StatusText(int start_count);

}  // namespace tocotte
