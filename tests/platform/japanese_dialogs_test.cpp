// Qt's own dialogs and buttons speak Japanese, as her windows do.
#include "platform/japanese_dialogs.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace tocotte {
namespace {

TEST(JapaneseDialogs, QtsOwnButtonsAreTranslated) {
  ASSERT_TRUE(LoadQtJapanese()) << "Qt's Japanese translations (qt6-translations-l10n) missing";
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
  EXPECT_NE(QCoreApplication::translate("QFontDialog", "Select Font"), QStringLiteral("Select Font"));
  // The other tests read Qt's English.
  for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

}  // namespace
}  // namespace tocotte
