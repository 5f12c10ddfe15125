// A form's state under its controls' names, and what a user's change does to it.
#include "core/form.h"

#include <gtest/gtest.h>

namespace tocotte {
namespace {

FormDescription Sample() {
  return {.name = "Sample",
          .controls = {
              {.kind = ControlKind::kListBox, .name = "List1", .rows = {"a", "b", "c", "d"}},
              {.kind = ControlKind::kComboBox, .name = "Combo1", .rows = {"x", "y"}},
              {.kind = ControlKind::kFrame, .name = "Frame1"},
              {.kind = ControlKind::kOptionButton, .name = "Option1", .index = 0, .container = "Frame1"},
              {.kind = ControlKind::kOptionButton, .name = "Option1", .index = 1, .container = "Frame1"},
              {.kind = ControlKind::kOptionButton, .name = "Option2"},
          }};
}

TEST(Form, TheSelectionStaysOnItsRowWhenRowsAreRemoved) {
  struct Case {
    std::size_t removed;
    int selected_after;
  };
  for (const Case& c : {Case{0, 1}, Case{2, -1}, Case{3, 2}}) {
    SCOPED_TRACE(c.removed);
    Form form(Sample());
    ControlState& list = form.Control("List1");
    list.list_index = 2;  // "c"
    const auto revision = list.rows_revision();
    list.RemoveRow(c.removed);
    EXPECT_EQ(list.list_index, c.selected_after);
    EXPECT_NE(list.rows_revision(), revision);
  }
}

TEST(Form, AUsersChoiceIsTakenIntoTheState) {
  Form form(Sample());
  TakeUserChange(form, {.kind = FormEventKind::kListSelect, .form = "Sample", .control = "Combo1",
                        .row = 1});
  EXPECT_EQ(form.Control("Combo1").text, "y");  // a combo box's text is its chosen row

  // Options exclude each other within their frame only.
  form.Control("Option2").value = 1;
  TakeUserChange(form, {.kind = FormEventKind::kClick, .form = "Sample", .control = "Option1",
                        .index = 0, .value = 1});
  TakeUserChange(form, {.kind = FormEventKind::kClick, .form = "Sample", .control = "Option1",
                        .index = 1, .value = 1});
  EXPECT_EQ(form.Control("Option1", 0).value, 0);
  EXPECT_EQ(form.Control("Option1", 1).value, 1);
  EXPECT_EQ(form.Control("Option2").value, 1);
  EXPECT_EQ(form.Find("Option1"), nullptr);  // an array's elements go by their index
}

}  // namespace
}  // namespace tocotte
