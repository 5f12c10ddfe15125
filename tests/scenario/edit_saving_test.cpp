// What the user types into the memo or the schedule book reaches its file a moment after the
// typing pauses, so a killed process or a power cut loses seconds, not the text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "character/toolbar.h"
#include "core/file_io.h"
#include "core/memo_book.h"
#include "core/schedule_book.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

struct Book {
  const char* name;
  ToolbarButton button;  // the toolbar button that opens it
  const char* form;
  const char* file;      // the file the typed text goes to
  const char* expected;  // how the typed "歯医者" appears there
};

const Book kBooks[] = {
    {"memo", ToolbarButton::kBar, kMemoWindow, "Memo07A.tcx", "\"歯医者\","},
    {"schedule", ToolbarButton::kBar2, kScheduleWindow, "sch.tcx", "歯医者"},
};

void Open(Harness& h, const Book& book) {
  OnToolbarPress(h.program(), book.button, MouseButton::kLeft);
  OnToolbarRelease(h.program(), book.button, MouseButton::kLeft);
  ASSERT_TRUE(h.FormShown(book.form));
}

bool Holds(const Harness& h, const Book& book) {
  return h.ReadFile(book.file).value_or("").find(book.expected) != std::string::npos;
}

TEST(EditSaving, TypedTextIsSavedTwoSecondsAfterTheTypingPauses) {
  for (const Book& book : kBooks) {
    SCOPED_TRACE(book.name);
    Harness h("2026-12-12 09:10:30");
    h.StartQuietly();
    Open(h, book);
    const std::string before = ReadFileBytes(h.FolderPath(book.file)).value_or("(none)");

    h.TypeInto(book.form, "Text1", "歯");
    h.Advance(1500);
    h.TypeInto(book.form, "Text1", "歯医者");  // still typing: the wait starts again
    h.Advance(1900);
    EXPECT_EQ(ReadFileBytes(h.FolderPath(book.file)).value_or("(none)"), before);
    h.Advance(100);
    EXPECT_TRUE(Holds(h, book)) << h.ReadFile(book.file).value_or("(none)");

    // Saved once: nothing is written again while nothing changes.
    std::filesystem::remove(h.FolderPath(book.file));
    h.Advance(10000);
    EXPECT_FALSE(std::filesystem::exists(h.FolderPath(book.file)));
  }
}

}  // namespace
}  // namespace tocotte::testing
