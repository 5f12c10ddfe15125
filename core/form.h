#pragma once
// Windows as data. A form description lists a window's controls as the window was designed:
// kind, name (with an index for an element of a control array), caption, place in twips,
// tool tip, font and colours. A Form is the live state of one such window, held by the
// window's state struct: each control's text, value, visibility, rows and selection under the
// control's own name. The platform draws any form from its description and state, and sends
// back what the user did as FormEvents that name the form and the control.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ports/ui.h"

namespace tocotte {

enum class ControlKind {
  kLabel,
  kButton,
  kTextBox,
  kMultiLineTextBox,
  kListBox,
  kComboBox,
  kCheckBox,
  kOptionButton,
  kPicture,
  kFrame,
  kScrollBar,
  kCustom,  // painted by a view of its own, placed and shown like any other control
};

enum class BorderStyle {
  kNone = 0,
  kFixedSingle = 1,
  kSizable = 2,
  kFixedDialog = 3,
  kFixedToolWindow = 4,
  kSizableToolWindow = 5,
};

// One logical pixel is 15 twips (96 DPI); Qt scales for denser screens.
inline constexpr int kTwipsPerPixel = 15;

struct TwipsRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipsRect&) const = default;
};

// An empty name keeps the form's font; a size of 0 keeps its size.
struct FontSpec {
  std::string name;
  double size_points = 0;
  bool bold = false;
  bool italic = false;
};

using Rgb = std::uint32_t;  // 0xRRGGBB

struct ControlDescription {
  ControlKind kind = ControlKind::kLabel;
  std::string name;
  int index = -1;       // the element of a control array; -1 for a single control
  std::string caption = {};  // a caption, or a text box's first text
  TwipsRect rect = {};       // within the container
  std::string tool_tip = {};
  std::string container = {};  // the frame that holds it; "" for the form itself
  FontSpec font = {};
  std::optional<Rgb> fore_color = {};
  std::optional<Rgb> back_color = {};
  std::vector<std::string> rows = {};  // a list's or combo box's first rows
  int min = 0, max = 0;                // a scroll bar's range
  bool list_only = false;  // a combo box whose text can only be one of its rows
  bool stretch = false;    // a picture drawn to the control's size rather than its own
  bool read_only = false;  // a text box that shows text the user cannot change
  bool wrap_rows = false;  // a list whose long rows break into lines at its width
  bool framed = false;     // a label drawn in a sunken frame, as a field that shows a value
};

struct FormDescription {
  std::string name;
  std::string caption = {};
  BorderStyle border = BorderStyle::kSizable;
  int width_twips = 0, height_twips = 0;  // the inside of the window
  bool stays_on_top = false;
  // The title bar's minimise and maximise buttons (windows with a title bar other than dialogs).
  bool min_button = true;
  bool max_button = true;
  bool show_in_task_bar = true;
  std::vector<ControlDescription> controls;
};

// "Command17(3)" for an element of a control array, the bare name otherwise.
std::string ControlKey(std::string_view name, int index = -1);

class ControlState {
 public:
  explicit ControlState(const ControlDescription& description);

  std::string text;  // a text box's or combo box's Text, every other control's Caption
  int value = 0;     // check box 0/1/2, option button 0/1, scroll bar position
  bool visible = true;
  bool enabled = true;
  TwipsRect rect;
  std::string tool_tip;
  std::string picture;  // the file a picture or button shows; "" for none
  int picture_version = 0;  // raised when the file changed under the same name
  std::optional<Rgb> fore_color, back_color;
  int list_index = -1;  // the selected row; -1 for none

  // A list's rows change only through these, so a view can tell at a glance that they did.
  const std::vector<std::string>& rows() const { return rows_; }
  void AddRow(std::string row);
  void RemoveRow(std::size_t at);
  void SetRow(std::size_t at, std::string row);
  void SetRows(std::vector<std::string> rows);
  void ClearRows();
  std::uint64_t rows_revision() const { return rows_revision_; }
  // A list's one tab stop in pixels from its left edge; 0 keeps the toolkit's own.
  int tab_stop_px = 0;
  // Shows the last row (the list scrolls to its end once per request).
  void ScrollToEnd() { ++scroll_requests_; }
  std::uint64_t scroll_requests() const { return scroll_requests_; }

 private:
  std::vector<std::string> rows_;
  std::uint64_t rows_revision_ = 0;
  std::uint64_t scroll_requests_ = 0;
};

class Form {
 public:
  explicit Form(FormDescription description);

  const FormDescription& description() const { return description_; }
  const std::string& name() const { return description_.name; }

  // The control of that name; asking for a control the form does not have is a fault in the
  // program, and ends it with a message naming both.
  ControlState& Control(std::string_view name, int index = -1);
  const ControlState& Control(std::string_view name, int index = -1) const;
  ControlState* Find(std::string_view name, int index = -1);
  const ControlState* Find(std::string_view name, int index = -1) const;

  // The control's description; nullptr when the form has no such control.
  const ControlDescription* Describe(std::string_view name, int index = -1) const;

  std::string caption;

  // Moves the keyboard focus to a control when the window next catches up.
  void SetFocus(std::string_view control, int index = -1);
  const std::string& focus() const { return focus_; }
  std::uint64_t focus_requests() const { return focus_requests_; }

 private:
  FormDescription description_;
  std::map<std::string, ControlState, std::less<>> controls_;
  std::string focus_;
  std::uint64_t focus_requests_ = 0;
};

enum class FormEventKind {
  kClick,         // a button, label, picture, check box or option button; value: the new value
  kDoubleClick,   // a double click on a control; button and point
  kMouseDown,     // button and point
  kMouseUp,       // button and point
  kMouseMove,     // the pointer moved over a button; point
  kTextChanged,   // text: what the box holds now
  kEnter,         // Enter in a text box; text: what the box holds
  kListSelect,    // row: the selected row of a list or combo box
  kChange,        // value: a scroll bar's new position
  kKeyPress,      // key: the character code (13 for Enter)
  kCloseRequest,  // the window's close box; control is ""
  kResize,        // the window's new state and inside size; control is ""
};

struct FormEvent {
  FormEventKind kind = FormEventKind::kClick;
  std::string form;
  std::string control = {};  // "" for the form itself
  int index = -1;
  MouseButton button = MouseButton::kLeft;
  int x_px = 0, y_px = 0;  // inside the form
  std::string text = {};
  int row = -1;
  int value = 0;
  int key = 0;
  WindowShowState state = WindowShowState::kNormal;
  int width_px = 0, height_px = 0;
};

// Brings the form's state in line with what the event says the user did (the text typed,
// the row chosen, the box ticked), as the window already shows it.
void TakeUserChange(Form& form, const FormEvent& event);

}  // namespace tocotte
