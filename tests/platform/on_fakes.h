#pragma once
// A program on the scenario fakes, with a seeded program folder of its own: the ground of the
// tests that draw her window for real.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/program.h"
#include "core/program_folder.h"
#include "platform/qt_images.h"
#include "tests/scenario/fakes.h"

namespace tocotte::testing {

class OnFakes : public ::testing::Test {
 protected:
  OnFakes() : program_(Ports{clock_, random_, sound_, shell_, http_, ui_, images_, notifications_}, Folders(dir_)) {}

  static FolderLayout Folders(const QTemporaryDir& dir) {
    FolderLayout layout;
    layout.program_folder = dir.filePath(QStringLiteral("program")).toStdString();
    layout.data_folder = TOCOTTE_TEST_DATA_DIR;
    SeedProgramFolder(layout);
    return layout;
  }

  QTemporaryDir dir_;
  FakeClock clock_{LocalDateTime{2026, 12, 12, 10, 0, 0}};
  ScriptedRandom random_;
  RecordingSound sound_;
  RecordingShell shell_;
  ScriptedHttp http_;
  RecordingUi ui_;
  QtImages images_;
  RecordingNotifications notifications_;
  Program program_;
};

}  // namespace tocotte::testing
