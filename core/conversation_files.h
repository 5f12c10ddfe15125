#pragma once
// The conversation-file windows: the log window KaiwaLog, which loads a day's log back into
// the chat monitor, and the library window frmKaiwaFile, which adds .dcx dictionaries.

#include "core/file_chooser.h"
#include "core/form.h"
#include "core/int16.h"

namespace tocotte {

inline constexpr char kLogWindow[] = "KaiwaLog";
inline constexpr char kLibraryWindow[] = "frmKaiwaFile";

FormDescription KaiwaLogForm();
FormDescription FrmKaiwaFileForm();

struct ConversationFileWindows {
  Form log_form{KaiwaLogForm()};
  Form library_form{FrmKaiwaFileForm()};

  Int16 LogFileChosen = 0;  // 1 once a log file was clicked since the log window loaded
  FileChooser log_chooser{{.drive = "Drive1", .folder = "Dir1", .file = "File1"}, "*.txt"};
  FileChooser library_chooser{{.drive = "", .folder = "", .file = "File1"}, "*.dcx"};
};

}  // namespace tocotte
