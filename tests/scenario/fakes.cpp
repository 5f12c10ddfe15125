/*
 * Fakes that turn each port call into something a test can inspect afterwards: a line in a log, an
 * entry in a map or set, or a counter. Sound and shell calls become readable strings. ScriptedHttp
 * replays a fixed sequence of state callbacks and then either finishes with `next_page` or holds
 * the handlers back for the test. RecordingUi and RecordingImages keep the windows, popups and
 * pictures the program asked for and answer later queries from that same state, so tests can also
 * set that state up beforehand.
 */
#include "tests/scenario/fakes.h"

#include <filesystem>
#include <fstream>

namespace tocotte::testing {

namespace {

std::string PlayerText(PlayerId player) {
  // Any bank other than chime or voice prints as "song". For example, voice 24 gives "voice 24",
  // so closing it logs "voice 24 close".
  const char* bank = player.bank == PlayerBank::kChime   ? "chime"
                     : player.bank == PlayerBank::kVoice ? "voice"
                                                         : "song";
  return std::string(bank) + " " + std::to_string(player.number);
}

const char* CommandText(SoundCommand command) {
  switch (command) {
    case SoundCommand::kOpen: return "open";
    case SoundCommand::kPrev: return "prev";
    case SoundCommand::kPlay: return "play";
    case SoundCommand::kStop: return "stop";
    case SoundCommand::kClose: return "close";
  }
  // Reached only for a value outside the five listed commands.
  return "?";
}

}  // namespace

void RecordingSound::SetFileName(PlayerId player, const std::string& path) {
  log.push_back(PlayerText(player) + " file " + path);
}

void RecordingSound::Command(PlayerId player, SoundCommand command) {
  log.push_back(PlayerText(player) + " " + CommandText(command));
}

int RecordingShell::Execute(ShellVerb verb, const std::string& target,
                            const std::string& working_folder) {
  // Every verb other than kOpen logs as "explore". An empty working folder adds nothing, so
  // opening "a.txt" logs just "open a.txt". The result is whatever the test put in `next_result`.
  log.push_back(std::string(verb == ShellVerb::kOpen ? "open " : "explore ") + target +
                (working_folder.empty() ? "" : " in " + working_folder));
  return next_result;
}

void ScriptedHttp::Get(const std::string& url, StateHandler on_state, DoneHandler on_done) {
  // The URL is recorded before anything else, so stalled transfers are listed too.
  requested.push_back(url);
  if (stall) {
    for (int state : {1, 2, 3, 4, 5, 6}) on_state(state);
    // A stalled transfer gets states 1 to 6 and no completion; the test later calls the kept
    // handlers itself. `stall` and `next_page` are not reset, so they hold for every later Get.
    stalled.push_back({std::move(on_state), std::move(on_done)});
    return;
  }
  for (int state : {1, 2, 3, 4, 5, 6, 7}) on_state(state);
  if (next_page) {
    for (int state : {8, 9, 10, 12}) on_state(state);
  } else {
    // Without a page, the error state follows state 7 and on_done receives nullopt.
    on_state(kHttpStateError);
  }
  on_done(next_page);
}

void RecordingUi::PopupMenu(const std::string& window, const std::vector<MenuEntry>& items,
                            int x_px, int y_px, MenuAlign align) {
  popups.push_back({window, items, x_px, y_px, align});
}

void RecordingUi::SetWindowVisible(const std::string& window, bool visible) {
  if (visible) {
    // A set, so showing a window twice still lists it once, and hiding an unknown window does
    // nothing.
    visible_windows.insert(window);
  } else {
    visible_windows.erase(window);
  }
}

bool RecordingUi::IsWindowVisible(const std::string& window) const {
  return visible_windows.count(window) > 0;
}

PixelRect RecordingUi::WindowRect(const std::string& window) const {
  auto found = window_rects.find(window);
  // A window never placed or preset reports a default-constructed rectangle.
  return found == window_rects.end() ? PixelRect{} : found->second;
}

void RecordingUi::PlaceWindow(const std::string& window, const PixelRect& frame,
                              WindowShowState state) {
  window_rects[window] = frame;
  show_states[window] = state;
}

WindowShowState RecordingUi::ShowState(const std::string& window) const {
  auto found = show_states.find(window);
  // Only windows a test marked otherwise report anything but kNormal.
  return found == show_states.end() ? WindowShowState::kNormal : found->second;
}

std::optional<FontChoice> RecordingUi::ChooseFont(const FontChoice&) {
  ++font_dialogs_shown;
  // The current choice is ignored; the test's answer is returned, and nullopt stands for a
  // cancelled dialog.
  return font_answer;
}

int RecordingUi::SetTopMost(const std::string& window, bool on_top) {
  top_most[window] = on_top;
  return 1;
}

void RecordingImages::Load(const std::string& path) {
  // A path counts as loaded only if the file exists, so a missing picture stays unloaded.
  if (std::filesystem::exists(path)) loaded.insert(path);
}

ImageSize RecordingImages::SizeOf(const std::string& path) const {
  auto found = sizes.find(path);
  // A size is given only when the picture is both loaded and has an entry in `sizes`.
  return IsLoaded(path) && found != sizes.end() ? found->second : ImageSize{};
}

bool RecordingImages::SaveAssociatedIcon(const std::string& file_path, const std::string& bmp_path) {
  // On a failed save, bmp_path is left untouched.
  if (!icon_result) return false;
  std::ofstream out(bmp_path, std::ios::binary | std::ios::trunc);
  out << "icon of " << file_path;
  return static_cast<bool>(out);
}

}  // namespace tocotte::testing
