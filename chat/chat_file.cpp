/*
 * Saves and restores the chat window: its show state, position and size in twips, and whether it
 * was open. ReadChatFile fills ChatFile from the record file and marks the file to be kept when it
 * could not be read as one. WriteChatFile updates ChatFile from the live window and writes four
 * records. RestoreChatWindow uses ChatFile to place and show the window.
 */
#include "chat/chat_file.h"


#include "chat/chat_window.h"
#include "core/clear_of_her.h"
#include "core/day_log.h"
#include "core/program.h"
#include "core/record_format.h"
#include "core/file_problems.h"

namespace tocotte {
namespace {

template <typename Number>
void ReadInto(RecordReader& reader, Number& variable, Number (RecordReader::*read)()) {
  // Copied before the read so that a failed read can rewind the reader.
  RecordReader before = reader;
  Number value = (reader.*read)();
  // A field that cannot be read keeps what the variable held.
  if (!reader.Failed()) {
    variable = value;
  } else {
    reader = before;
    (reader.*read)();
  }
}

}  // namespace

void ReadChatFile(Program& program) {
  ChatFile& file = program.chat_monitor.file;
  ReadProblem problem = ReadProblem::kNone;
  const auto text = ReadDataText(program, kChatFileName, kSmallFileLimit, &problem);
  // A missing file is written anew on exit; any other read problem keeps the file untouched.
  file.keep_as_it_is = problem != ReadProblem::kNone && problem != ReadProblem::kMissing;
  if (!text) return;
  // Each field is read on its own so that one bad field loses only itself.
  const std::vector<RecordField> fields = SplitRecordFields(*text);
  // An index past the fields, or a number outside [min, max], leaves the field's previous value.
  auto read = [&fields](std::size_t index, auto& variable, long long min, long long max) {
    long long number = 0;
    if (index < fields.size() && FieldWholeNumber(fields[index], min, max, number)) {
      variable = static_cast<std::remove_reference_t<decltype(variable)>>(number);
    }
  };
  // Indexes 0 … 5 follow the order WriteChatFile writes: state; top, left; height, width;
  // ChatOpenFlag.
  read(0, file.state, -32768, 32767);
  read(1, file.top, INT32_MIN, INT32_MAX);
  read(2, file.left, INT32_MIN, INT32_MAX);
  read(3, file.height, INT32_MIN, INT32_MAX);
  read(4, file.width, INT32_MIN, INT32_MAX);
  read(5, file.ChatOpenFlag, -32768, 32767);
}

void WriteChatFile(Program& program) {
  ChatMonitor& chat = program.chat_monitor;
  ChatFile& file = chat.file;
  // What was there could not be read as a file: it was said at start, and it stays.
  if (file.keep_as_it_is) return;
  Ui& ui = program.ports.ui;
  const WindowShowState state = ui.ShowState(kChatWindow);
  file.state = static_cast<Int16>(state);
  if (state == WindowShowState::kNormal) {
    if (ui.IsWindowVisible(kChatWindow)) {
      const PixelRect rect = ui.WindowRect(kChatWindow);
      // Without known window positions, top and left keep the values read at start.
      if (ui.KnowsWindowPositions()) {
        file.top = rect.top * kTwipsPerPixel;
        file.left = rect.left * kTwipsPerPixel;
      }
      file.height = rect.height * kTwipsPerPixel;
      file.width = rect.width * kTwipsPerPixel;
    }
  } else {
    file.height = chat.normal_height;
    file.width = chat.normal_width;
  }
  RecordWriter out;
  out.Number(file.state).EndRecord();
  out.Number(file.top).Number(file.left).EndRecord();
  out.Number(file.height).Number(file.width).EndRecord();
  out.Number(file.ChatOpenFlag).EndRecord();
  if (!WriteTextFile(program.FilePath(kChatFileName), out.Result())) {
    ReportSaveFailure(program, kChatFileName);
  }
}

void RestoreChatWindow(Program& program) {
  const ChatFile& file = program.chat_monitor.file;
  if (file.ChatOpenFlag != 1) return;
  // Only show states 0 … 2 are restored; anything else leaves the window closed.
  if (file.state < 0 || file.state > 2) return;
  // A file that never held a size opens the window at its design size.
  const Int32 width = file.width > 0 ? file.width : kChatDesignWidthTwips;
  const Int32 height = file.height > 0 ? file.height : kChatDesignHeightTwips;
  // Twips divide to pixels before FitOnScreen keeps the frame within the screen area that holds
  // it.
  const PixelRect saved{file.left / kTwipsPerPixel, file.top / kTwipsPerPixel,
                        width / kTwipsPerPixel, height / kTwipsPerPixel};
  PixelRect frame = FitOnScreen(saved, program.ports.ui.ScreenAreaFor(saved));
  // Only a normal window is moved clear of her.
  if (file.state == static_cast<int>(WindowShowState::kNormal)) {
    frame = ClearOfHer(program, kChatWindow, frame);
  }
  program.ports.ui.PlaceWindow(kChatWindow, frame, static_cast<WindowShowState>(file.state));
  ShowChatWindow(program);
}

void AppendLog(Program& program) { FlushDayLog(program); }

}  // namespace tocotte
