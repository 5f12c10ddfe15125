#pragma once
// The web-collection window Http, which downloads a page and files its words for her to learn.

#include "core/form.h"
#include "core/int16.h"

namespace tocotte {

inline constexpr char kWebCollectionWindow[] = "Http";
// The window's outer size as designed; PlaceBesideMainWindow takes the inside in pixels.
inline constexpr int kWebCollectionWidthTwips = 5550;
inline constexpr int kWebCollectionHeightTwips = 3315;
inline constexpr int kWebCollectionInsideWidthTwips = 5460;
inline constexpr int kWebCollectionInsideHeightTwips = 3120;

FormDescription HttpForm();

struct WebCollectionWindow {
  Form form{HttpForm()};
  Int16 ZisyokaStep = 0;  // the step of the filing sequence: 0 analyse, 1 extract, 2 file
};

}  // namespace tocotte
