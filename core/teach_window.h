#pragma once
// The teach window frmGakusyuu, where the user teaches her a new dictionary entry.

#include <cstdint>

#include "core/form.h"

namespace tocotte {

inline constexpr char kTeachWindow[] = "frmGakusyuu";

FormDescription FrmGakusyuuForm();

struct TeachWindow {
  Form form{FrmGakusyuuForm()};
  std::int16_t TaughtFlag = 0;  // 1 once an entry was stored since the window opened
};

}  // namespace tocotte
