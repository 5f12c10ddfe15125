#pragma once
// The launcher bar "Tocotte Launcher" (fifty entries on five pages of ten) and its entry
// dialog Launchicon, with the entries as Launcher.tcx and LcName.tcx hold them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/file_chooser.h"
#include "core/form.h"
#include "core/int16.h"
#include "core/list_file.h"
#include "core/value.h"

namespace tocotte {

inline constexpr char kLauncherWindow[] = "Launcher";
inline constexpr char kLaunchEntryWindow[] = "Launchicon";
inline constexpr char kLauncherTitle[] = "Tocotte Launcher";

inline constexpr int kLaunchSlots = 50;
inline constexpr int kLaunchPages = 5;
inline constexpr int kSlotsPerPage = 10;

// LaunchKind values.
enum LaunchKindValue : Int16 {
  kLaunchEmpty = 0,
  kLaunchFolder = 1,
  kLaunchFile = 2,
  kLaunchMail = 3,
  kLaunchWeb = 4,
};

FormDescription LauncherForm();
FormDescription LaunchiconForm();

// What the two launcher files hold.
struct LaunchEntries {
  // [1] … [50]; [0] unused.
  std::array<Int16, kLaunchSlots + 1> LaunchKind{};
  std::array<std::string, kLaunchSlots + 1> LaunchDir;
  std::array<std::string, kLaunchSlots + 1> LaunchTarget;
  std::array<std::string, kLaunchSlots + 1> LaunchTitle;
  std::array<Int16, kLaunchSlots + 1> LaunchAuto{};
  Value LaunchLeft, LaunchTop;  // twips
  Value LaunchStartPage;        // kept as read; the page shown first when it is 1 … 5
  Int16 LaunchReserved = 0;
};

struct LauncherState {
  Form form{LauncherForm()};
  Form entry_form{LaunchiconForm()};

  LaunchEntries entries;
  // Each file's text as the entries gave it when it was last read or written: a file is
  // rewritten only when that changed, so one read and not edited keeps its bytes.
  ListFileState launcher_file = ListFileState::kNotRead, titles_file = ListFileState::kNotRead;
  std::string launcher_as_read, titles_as_read;

  int LaunchPage = 1;      // page on show, 1 … 5
  int LaunchNo = 1;        // slot in hand, 1 … 50
  int LaunchButton = 999;  // the last button clicked, 0 … 9; 999 when the window loads
  int KaizyoMode = 0;      // 1 = a click empties the slot
  int LaunchRegKind = 0;   // the kind chosen in the entry dialog
  int GomibakoCount = 0, HyouziCount = 0;
  // When the title and the unregister mode were last given their full time (monotonic ms):
  // the two counts are the whole seconds since, so their timers sleep until the end.
  std::int64_t title_since_ms = 0, trash_since_ms = 0;
  // Where the bar was put from the saved place when it opened; a bar that was not moved
  // keeps the saved numbers as they were read.
  std::optional<PixelRect> placed_frame;
  std::string LastFile;  // the file last shown in the entry dialog

  FileChooser entry_chooser{{.drive = "Drive1", .folder = "Dir1", .file = "File1"}, "*"};
};

// The slot of button 0 … 9 on a page 1 … 5.
constexpr int LaunchSlotOf(int button, int page) { return button + 1 + kSlotsPerPage * (page - 1); }

}  // namespace tocotte
