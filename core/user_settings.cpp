/*
 * Reads and writes the two settings files as one comma-separated record each, where field i of the
 * record maps to the i-th pointer of a FieldRef list. UserFields and VoiceFields build those lists
 * in file order. The same list serves both reading and writing, so reordering it changes both.
 * ReadSettings applies the shipped defaults, then the user's file, and adds the name to
 * program.settings_read only when a later save may overwrite it. WriteSettings refuses any name
 * missing from that set.
 */
#include "core/user_settings.h"

#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/cp932.h"
#include "core/file_io.h"
#include "core/program.h"
#include "core/record_format.h"
#include "core/file_problems.h"

namespace tocotte {

namespace {

constexpr const char* kUserFile = "User07.tcx";
constexpr const char* kVoiceFile = "Koe07.tcx";
constexpr std::string_view kReplacement = "\uFFFD";

// One field of a settings record and the variable it belongs to.
using FieldRef = std::variant<Value*, std::string*, Int16*, Int32*>;

std::vector<FieldRef> UserFields(Program& p) {
  Tocotte& t = p.tocotte;
  TocotteMain& m = p.main;
  // The order of this list is the field order of the file.
  std::vector<FieldRef> fields = {
      &t.UserName,       &t.UserAfterName,   &m.MemoKidouFrag,  &m.MemoNowPage,
      &m.SkdlKakuninFrag, &t.PemirunoKigen,  &t.TunenitemaeFrag, &t.GamenLeft,
      &t.GamenHeight,    &t.FSize,           &t.FColor,         &t.FStyleBold,
      &t.FStyleItalic,   &t.FName,           &m.SyuunoMokuhyou, &m.NorinoKotae,
      &m.HeyanoKotae,    &m.YasyokunoKotae,
  };
  // Each reserved value takes one field, so the record length follows the size of m.UserReserved.
  for (Value& reserved : m.UserReserved) fields.push_back(&reserved);
  fields.insert(fields.end(), {&m.UserReservedNumber, &m.SakebinoKotae, &m.ByoukinoKotae,
                               &m.ZihouFrag, &m.SouKeikenti, &m.KidouKaisuu});
  return fields;
}

std::vector<FieldRef> VoiceFields(Program& p) {
  std::vector<FieldRef> fields;
  // Voices are stored from W[1] to W[kVoiceCount], followed by the single kept field.
  for (int i = 1; i <= kVoiceCount; ++i) fields.push_back(&p.tocotte.W[i]);
  fields.push_back(&p.tocotte.KoeReserved);
  return fields;
}

// Stores one field into its variable; false (variable untouched) when it does not fit.
bool Assign(const RecordField& field, const FieldRef& ref) {
  // A field containing U+FFFD, left where bytes did not convert from CP932, is rejected and leaves
  // its variable as it was.
  if (field.text.find(kReplacement) != std::string::npos) return false;
  return std::visit(
      [&](auto* variable) -> bool {
        using T = std::remove_pointer_t<decltype(variable)>;
        // A Value takes whatever FieldValue makes of the field, whether text, number or empty; a
        // std::string takes the raw text.
        if constexpr (std::is_same_v<T, Value>) {
          *variable = FieldValue(field);
          return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
          *variable = field.text;
          return true;
        } else {
          long long number = 0;
          // Whole numbers are range-checked against the variable's type. For example, 40000 does
          // not fit an Int16, so the variable keeps its default.
          if (!FieldWholeNumber(field, std::numeric_limits<T>::min(),
                                std::numeric_limits<T>::max(), number)) {
            return false;
          }
          *variable = static_cast<T>(number);
          return true;
        }
      },
      ref);
}

// Reads the record into the variables; true when the whole file read cleanly.
bool ApplyRecord(const std::string& bytes, const std::vector<FieldRef>& refs) {
  bool bad_bytes = false;
  const std::string text = Cp932ToUtf8(bytes, &bad_bytes);
  const auto fields = SplitRecordFields(text);
  // A record with too many fields ignores the extras. A record with too few leaves the remaining
  // variables at their defaults. Both cases count as unclean.
  bool clean = !bad_bytes && fields.size() == refs.size();
  // A failed field does not stop the loop, so every field that fits is still read.
  for (std::size_t i = 0; i < refs.size() && i < fields.size(); ++i) {
    if (!Assign(fields[i], refs[i])) clean = false;
  }
  return clean;
}

SettingsFileStatus ReadSettings(Program& program, const char* name,
                                const std::vector<FieldRef>& refs) {
  // The shipped defaults first, so that whatever the user's file lacks has a sound value.
  if (auto defaults = ReadFileBytes(program.folders.data_folder / "defaults" / name)) {
    // The result is ignored, so the defaults apply whatever fits even when the defaults record is
    // imperfect. Without a defaults file, the variables keep their current values.
    ApplyRecord(*defaults, refs);
  }
  const auto path = program.FilePath(name);
  auto backup = path;
  backup += ".bak";
  FileRead read = ReadFileChecked(path, kSmallFileLimit);
  // The unreadable and not-a-file cases do not add the name to settings_read, so nothing is ever
  // written over such a path.
  switch (read.problem) {
    case ReadProblem::kNone:
      break;
    case ReadProblem::kMissing:
      // A missing file counts as read, so the first save creates it.
      program.settings_read.emplace(name);
      return SettingsFileStatus::kMissing;
    case ReadProblem::kUnreadable:
      return SettingsFileStatus::kUnreadable;
    case ReadProblem::kNotAFile:
      return SettingsFileStatus::kNotAFile;
    case ReadProblem::kTooLarge: {
      // No settings file is that large: it is kept whole under the backup name.
      std::error_code ec;
      // The oversized file is moved aside whole. If the rename fails, it is reported as unreadable
      // and left out of settings_read, so it is never overwritten.
      std::filesystem::rename(path, backup, ec);
      if (ec) return SettingsFileStatus::kUnreadable;
      program.settings_read.emplace(name);
      return SettingsFileStatus::kDamaged;
    }
  }
  program.settings_read.emplace(name);
  if (ApplyRecord(*read.bytes, refs)) return SettingsFileStatus::kRead;
  // The original bytes are kept under .bak, while the fields that did fit stay assigned.
  WriteFileAtomic(backup, *read.bytes);
  return SettingsFileStatus::kDamaged;
}

bool WriteSettings(Program& program, const char* name, const std::vector<FieldRef>& refs) {
  if (!program.settings_read.contains(std::string_view(name))) return false;
  RecordWriter writer;
  for (const auto& ref : refs) {
    std::visit(
        [&](auto* variable) {
          using T = std::remove_pointer_t<decltype(variable)>;
          if constexpr (std::is_same_v<T, Value>) {
            writer.ValueField(*variable);
          } else if constexpr (std::is_same_v<T, std::string>) {
            writer.Text(*variable);
          } else {
            // Int16 and Int32 variables are written as bare numbers.
            writer.Number(*variable);
          }
        },
        ref);
  }
  writer.EndRecord();
  if (WriteTextFile(program.FilePath(name), writer.Result())) return true;
  // A write failure is reported to the user, and false is returned.
  ReportSaveFailure(program, name);
  return false;
}

}  // namespace

// The field list is rebuilt on each call from pointers into program, so it always points at the
// current variables.
SettingsFileStatus ReadUserData(Program& program) {
  return ReadSettings(program, kUserFile, UserFields(program));
}

bool WriteUserData(Program& program) {
  return WriteSettings(program, kUserFile, UserFields(program));
}

SettingsFileStatus ReadKoeData(Program& program) {
  return ReadSettings(program, kVoiceFile, VoiceFields(program));
}

bool WriteKoeData(Program& program) {
  return WriteSettings(program, kVoiceFile, VoiceFields(program));
}

std::string SettingsFileNotice(const std::string& file_name, SettingsFileStatus status) {
  switch (status) {
    case SettingsFileStatus::kRead:
      return {};
    case SettingsFileStatus::kMissing:
      return "■information:" + file_name + " が見つからないため、初期設定で起動します・・・";
    // This message names the .bak file because ReadSettings keeps the damaged content under that
    // name.
    case SettingsFileStatus::kDamaged:
      return "■information:" + file_name + " が壊れていたため、読めなかった項目は初期設定にしました（元のファイルは " +
             file_name + ".bak に保存しました）・・・";
    case SettingsFileStatus::kUnreadable:
      return "■information:" + file_name + ReadProblemText(ReadProblem::kUnreadable) +
             "。初期設定で起動しますが、このファイルには保存しません・・・";
    case SettingsFileStatus::kNotAFile:
      return "■information:" + file_name + ReadProblemText(ReadProblem::kNotAFile) +
             "。初期設定で起動しますが、設定は保存できません・・・";
  }
  // Reached only for a status outside the listed enumerators.
  return {};
}

}  // namespace tocotte
