// Libraries opened at first use: each name a distribution ships is tried, and a library that
// opens under none of them is told once, on the user-interface thread.
#include "platform/shared_library.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/library_notices.h"

namespace tocotte {
namespace {

TEST(SharedLibrary, TheNextNameIsTriedAndAMissingLibraryIsToldOnTheInterfaceThread) {
  std::vector<std::string> told;
  Qt::HANDLE told_on = nullptr;
  LibraryNotices notices([&](const std::string& text) {
    told.push_back(text);
    told_on = QThread::currentThreadId();
  });

  const SharedLibrary second_name({"libtocotte-missing.so.9", "libc.so.6"}, "テスト");
  EXPECT_TRUE(second_name.Loaded());
  int (*get_pid)() = nullptr;
  EXPECT_TRUE(second_name.Resolve("getpid", get_pid));

  std::thread worker([] { const SharedLibrary none({"libtocotte-missing.so.9", "libtocotte-missing.so.8"}, "ウェブページの取得"); });
  worker.join();
  QElapsedTimer waited;
  waited.start();
  while (told.empty() && waited.elapsed() < 5000) QCoreApplication::processEvents();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told_on, QThread::currentThreadId());
  EXPECT_EQ(told[0], LibraryMissingText({"libtocotte-missing.so.9", "libtocotte-missing.so.8"},
                                        "ウェブページの取得"));
  EXPECT_NE(told[0].find("ウェブページの取得"), std::string::npos);
  EXPECT_NE(told[0].find("libtocotte-missing.so.8"), std::string::npos);
}

}  // namespace
}  // namespace tocotte
