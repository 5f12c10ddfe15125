#pragma once
// Timers that the program's handlers already name but whose features are still to come:
// asking for one finds nothing and starts nothing. A feature that arrives adds its timers and
// takes their names off this list (the timer board reports a name that is on both).

#include <string_view>

namespace tocotte {

inline constexpr std::string_view kTimersToCome[] = {
    // Her own topics, and the weekday topic raised once after every start.
    "Wadai2", "Donnasyuuka", "Norihadouka", "Heyahadouka", "Sakebihadouka", "Yasyokuhadouka",
    "Byoukihadouka", "Donnasyuudattaka",
    // Replies she gives later, when a typed line found her busy.
    "timAtodekiku", "timAtodeEnd",
};

}  // namespace tocotte
