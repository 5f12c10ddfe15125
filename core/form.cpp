/*
 * Keeps the live state of a window's controls. Form builds one ControlState per ControlDescription
 * under its ControlKey, and lookups by name and index go through that map. TakeUserChange writes a
 * FormEvent's text, row or value into the matching state. Row edits and SetFocus raise counters,
 * so a view compares numbers to see whether anything changed.
 */
#include "core/form.h"

#include <cstdio>
#include <cstdlib>

namespace tocotte {
namespace {

[[noreturn]] void NoSuchControl(const std::string& form, std::string_view name, int index) {
  std::fprintf(stderr, "tocotte: form %s has no control %s\n", form.c_str(),
               ControlKey(name, index).c_str());
  // The program ends here; callers rely on never getting control back.
  std::abort();
}

}  // namespace

std::string ControlKey(std::string_view name, int index) {
  std::string key(name);
  // ("Command1", 3) gives "Command1(3)"; any negative index gives the bare name.
  if (index >= 0) key += "(" + std::to_string(index) + ")";
  return key;
}

ControlState::ControlState(const ControlDescription& description)
    : text(description.caption),
      value(description.kind == ControlKind::kScrollBar ? description.min : 0),
      rect(description.rect),
      tool_tip(description.tool_tip),
      fore_color(description.fore_color),
      back_color(description.back_color),
      rows_(description.rows) {}

void ControlState::AddRow(std::string row) {
  rows_.push_back(std::move(row));
  ++rows_revision_;
}

void ControlState::RemoveRow(std::size_t at) {
  if (at >= rows_.size()) return;
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(at));
  // The selection stays on its row: it moves up with the rows after the one removed, and
  // goes with the row itself.
  const int removed = static_cast<int>(at);
  if (list_index == removed) list_index = -1;
  if (list_index > removed) --list_index;
  ++rows_revision_;
}

void ControlState::SetRow(std::size_t at, std::string row) {
  if (at >= rows_.size()) return;
  rows_[at] = std::move(row);
  ++rows_revision_;
}

void ControlState::SetRows(std::vector<std::string> rows) {
  rows_ = std::move(rows);
  // A new set of rows drops the selection, since the old index need not name the same row.
  // ClearRows goes through here too.
  list_index = -1;
  ++rows_revision_;
}

void ControlState::ClearRows() { SetRows({}); }

Form::Form(FormDescription description)
    : caption(description.caption), description_(std::move(description)) {
  for (const ControlDescription& control : description_.controls) {
    // emplace keeps the first entry when two descriptions share a name and index.
    controls_.emplace(ControlKey(control.name, control.index), ControlState(control));
  }
}

ControlState* Form::Find(std::string_view name, int index) {
  // A negative index looks up the bare name, as ControlKey would give it.
  auto found = controls_.find(index < 0 ? std::string(name) : ControlKey(name, index));
  return found == controls_.end() ? nullptr : &found->second;
}

const ControlState* Form::Find(std::string_view name, int index) const {
  // The const overloads share the non-const lookup and only hand the result back as const.
  return const_cast<Form*>(this)->Find(name, index);
}

ControlState& Form::Control(std::string_view name, int index) {
  if (ControlState* control = Find(name, index)) return *control;
  // NoSuchControl does not return, so no return is needed after it.
  NoSuchControl(description_.name, name, index);
}

const ControlState& Form::Control(std::string_view name, int index) const {
  return const_cast<Form*>(this)->Control(name, index);
}

const ControlDescription* Form::Describe(std::string_view name, int index) const {
  for (const ControlDescription& control : description_.controls) {
    // The index must match exactly, and the first matching description is returned.
    if (control.name == name && control.index == index) return &control;
  }
  return nullptr;
}

void Form::SetFocus(std::string_view control, int index) {
  focus_ = ControlKey(control, index);
  ++focus_requests_;
}

void TakeUserChange(Form& form, const FormEvent& event) {
  ControlState* control = form.Find(event.control, event.index);
  if (!control) return;
  switch (event.kind) {
    case FormEventKind::kTextChanged:
    case FormEventKind::kEnter:
      control->text = event.text;
      break;
    case FormEventKind::kListSelect:
      // The selection is stored even when out of range. Only an in-range row of a combo box is
      // also copied into its text.
      control->list_index = event.row;
      if (event.row >= 0 && static_cast<std::size_t>(event.row) < control->rows().size()) {
        const ControlDescription* described = form.Describe(event.control, event.index);
        if (described && described->kind == ControlKind::kComboBox) {
          control->text = control->rows()[static_cast<std::size_t>(event.row)];
        }
      }
      break;
    case FormEventKind::kChange:
      control->value = event.value;
      break;
    case FormEventKind::kClick: {
      const ControlDescription* described = form.Describe(event.control, event.index);
      if (!described) break;
      if (described->kind == ControlKind::kCheckBox) control->value = event.value;
      if (described->kind == ControlKind::kOptionButton) {
        // Option buttons in one container exclude each other.
        for (const ControlDescription& d : form.description().controls) {
          // Every option button in the clicked one's container is cleared, the clicked one
          // included, and then it alone is set. With Option1 to Option3 in Frame1, clicking
          // Option2 leaves 0, 1, 0.
          if (d.kind == ControlKind::kOptionButton && d.container == described->container) {
            form.Control(d.name, d.index).value = 0;
          }
        }
        control->value = 1;
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace tocotte
