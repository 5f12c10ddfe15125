#pragma once
// The user-name window InputUserData: one text box and an "OK" button.

#include "core/form.h"

namespace tocotte {

FormDescription InputUserDataForm();

struct InputUserData {
  Form form{InputUserDataForm()};
};

}  // namespace tocotte
