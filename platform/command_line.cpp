/*
 * Reads the command line twice: ParseCommandLine with Qt's parser, before any application object
 * exists, and DataDirOf from the raw argv bytes for the data folder. Qt's own options are
 * registered but hidden, so they are accepted instead of failing the parse; Qt reads them itself
 * later. The outcome is decided in order: parse error, stray argument, help, version, then a run
 * with its settings.
 */
#include "platform/command_line.h"

#include <QCommandLineParser>
#include <QDir>

#include "core/program_version.h"

namespace tocotte {
namespace {

// Qt reads these itself when the application object is made.
constexpr const char* kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "display", "geometry", "style", "stylesheet", "session",
    "name", "title", "qmljsdebugger"};
constexpr const char* kQtSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name : kQtOptionsWithValue) {
    // Declaring a value makes "-platform xcb" take "xcb" as the option's value rather than leaving
    // it as a stray argument.
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtSwitches) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's options are written with one dash ("-platform xcb").
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral(
      "とこっと・ぺみるちゃん: a desktop companion who sits beside a clock, talks with you,\n"
      "and keeps your schedule, memos, time calls and launcher."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and exit."));
  const QCommandLineOption data_dir(
      QStringLiteral("data-dir"),
      QStringLiteral("Keep her files in DIR instead of ~/.local/share/tocotte."),
      QStringLiteral("DIR"));
  QCommandLineOption login(QStringLiteral("login"),
                           QStringLiteral("Started by the session at login (her autostart entry)."));
  login.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(data_dir);
  parser.addOption(login);
  AddQtOptions(parser);

  CommandLine result;
  if (!parser.parse(arguments)) {
    result.action = CommandLine::Action::kError;
    result.text = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLine::Action::kError;
    result.text = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  } else if (parser.isSet(help)) {
    result.action = CommandLine::Action::kHelp;
    result.text = parser.helpText();
    // Without an application object Qt cannot know the program's name.
    result.text.replace(QStringLiteral("<executable_name>"), QStringLiteral("tocotte"));
  } else if (parser.isSet(version)) {
    result.action = CommandLine::Action::kVersion;
    result.text = QStringLiteral("tocotte %1\n").arg(QString::fromLatin1(kProgramVersion));
  } else {
    result.at_login = parser.isSet(login);
    if (parser.isSet(data_dir)) {
      const QString dir = parser.value(data_dir);
      // "--data-dir=" gives an empty value, which is refused.
      if (dir.isEmpty()) {
        result.action = CommandLine::Action::kError;
        result.text = QStringLiteral("--data-dir needs a folder.");
      } else {
        // A relative folder is taken from the current one and cleaned: "a/../b" from /home/u
        // becomes /home/u/b.
        result.data_dir = QDir::cleanPath(QDir::current().absoluteFilePath(dir));
      }
    }
  }
  // Every error, the parser's own included, gets the program's prefix and a second line pointing
  // to --help.
  if (result.action == CommandLine::Action::kError) {
    result.text = QStringLiteral("tocotte: %1\nオプションが正しくありません。使い方は tocotte --help で表示されます。\n")
                      .arg(result.text);
  }
  return result;
}

// "-platformtheme" does not match: a longer word counts only with '=' right after "platform".
bool NamesPlatform(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
        argument.startsWith(QLatin1String("-platform=")) ||
        argument.startsWith(QLatin1String("--platform="))) {
      return true;
    }
  }
  return false;
}

std::filesystem::path DataDirOf(int argc, const char* const* argv) {
  constexpr std::string_view kOption = "--data-dir";
  std::string value;
  bool found = false;
  // As the parser reads it: the last one counts, as "--data-dir DIR" or "--data-dir=DIR".
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Arguments after "--" are not options.
    if (argument == "--") break;
    // "--data-dir" as the last argument has no value and is passed over.
    if (argument == kOption && i + 1 < argc) {
      value = argv[++i];
      found = true;
    } else if (argument.starts_with(kOption) && argument.size() > kOption.size() &&
               argument[kOption.size()] == '=') {
      value = argument.substr(kOption.size() + 1);
      found = true;
    }
  }
  // A missing or empty value gives the empty path.
  if (!found || value.empty()) return {};
  std::error_code error;
  // If absolute() fails, its error_code form returns an empty path, and the result stays empty.
  std::filesystem::path folder = std::filesystem::absolute(value, error).lexically_normal();
  // "dir/" and "dir/." name the folder itself.
  if (folder.has_relative_path() && folder.filename().empty()) folder = folder.parent_path();
  return folder;
}

}  // namespace tocotte
