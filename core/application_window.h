#pragma once
// The five applications she starts from her "アプリケーション" menu (Appre.tcx) and their
// registration dialog Apprecation.

#include <array>
#include <string>

#include "core/file_chooser.h"
#include "core/form.h"
#include "core/int16.h"
#include "core/list_file.h"

namespace tocotte {

inline constexpr char kApplicationWindow[] = "Apprecation";
inline constexpr int kApplicationSlots = 5;

FormDescription ApprecationForm();

struct Applications {
  Form form{ApprecationForm()};

  // [1] … [5]; [0] unused.
  std::array<Int16, kApplicationSlots + 1> AppreNo{};
  std::array<std::string, kApplicationSlots + 1> AppreName;
  std::array<std::string, kApplicationSlots + 1> AppreDir;
  std::array<std::string, kApplicationSlots + 1> ApprePath;
  Int16 AppreSlot = 1;
  Int16 AppreFileFrag = 0;

  // Appre.tcx as last read or written: whether it may be written, and the text it holds, so
  // that slots left as they were are never written back.
  ListFileState appre_file = ListFileState::kNotRead;
  std::string appre_as_read;

  FileChooser chooser{{.drive = "Drive1", .folder = "Dir1", .file = "File1"}, IsStartableFile};
};

}  // namespace tocotte
