/*
 * Routes the user's events to the behaviour the subsystems register. Menu items are looked up by
 * name, and form events by form, control and kind. The constructor places the quiet_sound gate
 * between the program and the real sound port. It also lists every form in a fixed order. After
 * ending is set, menu choices and form events are ignored.
 */
#include "core/program.h"

#include <utility>

namespace tocotte {

// quiet_sound is declared before ports, so it is constructed first from the raw port; ports then
// binds to it in place of the raw sound port.
Program::Program(Ports ports_in, FolderLayout folders_in)
    : quiet_sound(ports_in.sound, *this),
      ports{ports_in.clock,  ports_in.random, quiet_sound,     ports_in.shell,
            ports_in.http,   ports_in.ui,     ports_in.images, ports_in.notifications},
      folders(std::move(folders_in)), timers(ports_in.clock) {
  forms_ = {&chat_monitor.form,
            &input_user_data.form,
            &schedule.form,
            &memo.form,
            &memo.caption_form,
            &call_up.form,
            &teach.form,
            &web.form,
            &conversation_files.log_form,
            &conversation_files.library_form,
            &launcher.form,
            &launcher.entry_form,
            &applications.form,
            &media_registration.form,
            &media_registration.voice_form,
            &media_registration.picture_form,
            &media_registration.song_form};
}

// Returns the first form with that name in forms_ order, or null when none matches.
Form* Program::FindForm(std::string_view name) const {
  for (Form* form : forms_) {
    if (form->name() == name) return form;
  }
  return nullptr;
}

// A name no timer has is ignored.
void Program::SetTimerEnabled(std::string_view name, bool enabled) {
  if (Timer timer = timers.Find(name); timer.IsValid()) timer.SetEnabled(enabled);
}

std::filesystem::path Program::FilePath(std::string_view name) const {
  return folders.program_folder / std::filesystem::path(std::string(name));
}

void Program::OnMenuItemChosen(const std::string& item_name) {
  if (ending) return;
  auto found = menu_handlers_.find(item_name);
  if (found != menu_handlers_.end()) found->second();
}

void Program::OnMenuClosed() {
  // The pending steps are taken and cleared before they run, so steps that call AfterMenuCloses or
  // OnMenuClosed cannot run themselves a second time.
  std::function<void()> steps = std::exchange(after_menu_, nullptr);
  if (steps) steps();
}

void Program::AfterMenuCloses(std::function<void()> steps) {
  // Any steps still waiting run first, so at most one set is ever pending.
  OnMenuClosed();
  after_menu_ = std::move(steps);
}

void Program::OnFormEvent(const FormEvent& event) {
  if (ending) return;
  Form* form = FindForm(event.form);
  if (!form) return;
  // The form's state takes the change before the handler runs, so the handler sees the new value;
  // an event with no handler only changes state.
  TakeUserChange(*form, event);
  auto found = form_handlers_.find(std::tuple(event.form, event.control, event.kind));
  if (found != form_handlers_.end()) found->second(event);
}

void Program::AddMenuHandler(std::string item_name, std::function<void()> handler) {
  auto [at, added] = menu_handlers_.try_emplace(item_name, handler);
  // Two features that picked the same item name would silently take each other's item.
  if (!added) {
    twice_handled_.push_back(item_name);
    // The later registration replaces the earlier one, and the name is recorded for
    // TwiceHandledMenuItems.
    at->second = std::move(handler);
  }
}

bool Program::HasMenuHandler(std::string_view item_name) const {
  return menu_handlers_.find(item_name) != menu_handlers_.end();
}

void Program::AddFormHandler(std::string_view form, std::string_view control, FormEventKind kind,
                             FormHandler handler) {
  // A second registration for the same form, control and kind replaces the first and is not
  // recorded.
  form_handlers_[std::tuple(std::string(form), std::string(control), kind)] = std::move(handler);
}

std::vector<std::string_view> Program::UnconnectedHooks() const {
  std::vector<std::string_view> names;
  for (const HookSlot* hook : hooks_) {
    if (!hook->connected()) names.push_back(hook->name());
  }
  return names;
}

}  // namespace tocotte
