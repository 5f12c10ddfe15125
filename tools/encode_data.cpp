// Turns a data file kept in the repository as UTF-8 with LF line ends into the form the
// program reads: CP932 with CR LF. Characters CP932 cannot hold stop the build, so a typo
// in a dialogue file is caught here rather than shown as "?" to the user.
//
//   tocotte_encode_data INPUT OUTPUT

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/cp932.h"
#include "core/file_io.h"
#include "core/record_format.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT OUTPUT\n", argv[0]);
    return 2;
  }
  auto text = tocotte::ReadFileBytes(argv[1]);
  if (!text) {
    std::fprintf(stderr, "%s: cannot read\n", argv[1]);
    return 1;
  }
  const auto lines = tocotte::SplitLines(*text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The encoder writes "?" for what it cannot hold: more of them than the source had
    // means a character was lost.
    const std::string encoded = tocotte::Utf8ToCp932(lines[i]);
    if (std::count(encoded.begin(), encoded.end(), '?') >
        std::count(lines[i].begin(), lines[i].end(), '?')) {
      std::fprintf(stderr, "%s(%zu): a character cannot be written in CP932\n", argv[1], i + 1);
      return 1;
    }
  }
  std::string error;
  if (!tocotte::WriteTextFile(argv[2], tocotte::JoinLines(lines), &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
