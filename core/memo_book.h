#pragma once
// The memo book: the memo window PemiruMemo, the heading window MemoCaption and the seven
// pages held in memory.

#include <array>
#include <string>

#include "core/form.h"

namespace tocotte {

inline constexpr char kMemoWindow[] = "PemiruMemo";
inline constexpr char kMemoCaptionWindow[] = "MemoCaption";

inline constexpr int kMemoPages = 7;

// The window as designed, title bar and borders included; its inside is what the frame
// pictures fill.
inline constexpr int kMemoWindowWidthTwips = 5710;
inline constexpr int kMemoWindowHeightTwips = 5655;

FormDescription PemiruMemoForm();
FormDescription MemoCaptionForm();

// What became of a page's file the last time it was read.
enum class MemoFileState {
  kNotRead,     // not read this run: never written
  kRead,        // read whole and cleanly
  kMissing,     // no file (or an empty one): the page starts empty, the first save makes it
  kDamaged,     // read as far as it could be; the file itself is kept as <name>.bak
  kUnreadable,  // there but not readable (permissions, not a file, no backup possible): the
                // program never writes over it
};

struct MemoBook {
  Form form{PemiruMemoForm()};
  Form caption_form{MemoCaptionForm()};

  // Each page's text (CR LF line ends) and heading as last read from or saved to its file,
  // in the form the file holds them. A page whose window text and caption still equal
  // these is untouched, and its file is never rewritten.
  std::array<std::string, kMemoPages> MemoNaiyou{};
  std::array<std::string, kMemoPages> MemoCap{};
  std::array<MemoFileState, kMemoPages> files{};

  // The window has been loaded (opened) and not closed by its frame since: hiding it keeps
  // the text, showing it again does not read the page anew.
  bool loaded = false;
};

}  // namespace tocotte
