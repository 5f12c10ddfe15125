// The windows' layouts: every control lies inside its window or frame, and no two controls
// of the same container cover each other (a caption cut off or a button under a list);
// a picture or a label without a caption may lie behind others as a background.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

bool Inside(const TwipsRect& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.left + r.width <= width && r.top + r.height <= height;
}

bool Overlap(const TwipsRect& a, const TwipsRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

bool IsBackground(const ControlDescription& c) {
  return c.kind == ControlKind::kPicture || (c.kind == ControlKind::kLabel && c.caption.empty());
}

TEST(FormLayout, EveryControlLiesInsideItsContainerWithoutOverlapping) {
  Harness h;
  for (const Form* live : h.program().forms()) {
    const FormDescription& form = live->description();
    SCOPED_TRACE(form.name);
    for (const ControlDescription& c : form.controls) {
      int width = form.width_twips, height = form.height_twips;
      if (!c.container.empty()) {
        const auto frame = std::find_if(form.controls.begin(), form.controls.end(),
                                        [&](const ControlDescription& d) { return d.name == c.container; });
        ASSERT_NE(frame, form.controls.end()) << c.name;
        width = frame->rect.width;
        height = frame->rect.height;
      }
      EXPECT_TRUE(Inside(c.rect, width, height)) << ControlKey(c.name, c.index);
      for (const ControlDescription& d : form.controls) {
        const bool background = IsBackground(c) || IsBackground(d);
        if (&c != &d && c.container == d.container && !background && Overlap(c.rect, d.rect)) {
          ADD_FAILURE() << ControlKey(c.name, c.index) << " covers " << ControlKey(d.name, d.index);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tocotte::testing
