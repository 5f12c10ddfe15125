/*
 * Sets Qt environment variables for this process and records each name it sets.
 * EnvironmentForOtherPrograms strips exactly those names from the environment handed to launched
 * programs. A setting from kSettings is applied only when the session leaves it empty.
 */
#include "platform/qt_environment.h"

#include <QStringList>

namespace tocotte {
namespace {

struct Setting {
  const char* name;
  const char* value;
};
constexpr Setting kSettings[] = {
    {"QT_XCB_GL_INTEGRATION", "none"},
    {"QT_XCB_NO_MITSHM", "1"},
};

QStringList& AddedByThisProgram() {
  static QStringList added;
  return added;
}

void SetForThisProgram(const char* name, const QByteArray& value) {
  qputenv(name, value);
  AddedByThisProgram().append(QString::fromLatin1(name));
}

}  // namespace

void TuneQtForThisProgram() {
  for (const Setting& setting : kSettings) {
    // A value the session already gives is kept and not recorded.
    if (qEnvironmentVariableIsEmpty(setting.name)) SetForThisProgram(setting.name, setting.value);
  }
}

void UsePlatform(const QString& platform) {
  // An empty platform leaves Qt to make its own choice.
  if (!platform.isEmpty()) SetForThisProgram("QT_QPA_PLATFORM", platform.toLatin1());
}

QProcessEnvironment EnvironmentForOtherPrograms() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Each recorded name is removed rather than restored, so a launched program sees no value for it
  // at all.
  for (const QString& name : AddedByThisProgram()) environment.remove(name);
  return environment;
}

}  // namespace tocotte
