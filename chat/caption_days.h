#pragma once
// The menu captions of each day of the month.

#include <array>
#include <string_view>

namespace tocotte {

struct DayCaptions {
  std::string_view yaa_morning;    // mYaa, hours 4 … 11
  std::string_view yaa_afternoon;  // mYaa, hours 12 … 17
  std::string_view yaa_evening;    // mYaa, hours 18 … 23 and 0 … 3
  // mAnosaa, mPemiru, mAppli, mTanomub, Talk2.mKyounohiduke, Talk2.mImahananzi, mSayounara,
  // mToziru, mToiawaseru, Talk2.mSkdltottemorau, Talk2.mBetuniiiyo, mSyuuryousuru, mYappari
  std::array<std::string_view, 13> items;
  // mKyuuzitu on Sunday, Monday, Tuesday
  std::array<std::string_view, 3> kyuuzitu;
};

// [day − 1] for days 1 … 31.
extern const std::array<DayCaptions, 31> kDayCaptions;

}  // namespace tocotte
