/*
 * Checks how the program finds its folders and fills the user's folder. ResolveFolders picks the
 * per-user program folder from the XDG data home or the home folder, or uses the executable's own
 * folder when that folder already holds settings; it finds the data folder beside the executable
 * or under share. SeedProgramFolder then copies missing default files from data/defaults without
 * touching the user's copies. FindAsset prefers a file in the program folder over the shipped one.
 */
#include "core/program_folder.h"

#include <gtest/gtest.h>

#include "core/file_io.h"
#include "tests/scenario/harness.h"

namespace tocotte {
namespace {

namespace fs = std::filesystem;

// SetUp writes two default settings files and one asset under bin/data. Tests that seed resolve
// the program folder under root, so nothing touches a real home folder.
struct InstallFixture : ::testing::Test {
  testing::TempFolder root;
  fs::path bin = root.path() / "bin";
  void SetUp() override {
    fs::create_directories(bin / "data" / "defaults");
    fs::create_directories(bin / "data" / "assets");
    WriteFileAtomic(bin / "data" / "defaults" / "User07.tcx", "default user\r\n");
    WriteFileAtomic(bin / "data" / "defaults" / "Koe07.tcx", "default voices\r\n");
    WriteFileAtomic(bin / "data" / "assets" / "2216S010.WAV", "shipped chime");
  }
};

// A relative xdg value is ignored and the home folder's .local/share is used instead, just as for
// an empty one; the data folder stays bin/data while that folder exists.
TEST_F(InstallFixture, UsesXdgDataHomeOrTheHomeFolder) {
  struct Case {
    std::string xdg, home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/x/data", "/home/u", "/x/data/tocotte"},
      {"", "/home/u", "/home/u/.local/share/tocotte"},
      {"relative/ignored", "/home/u", "/home/u/.local/share/tocotte"},
  };
  for (const auto& c : cases) {
    FolderLayout layout = ResolveFolders(bin, c.xdg, c.home);
    EXPECT_EQ(layout.program_folder, c.expected) << c.xdg;
    EXPECT_FALSE(layout.portable);
    EXPECT_EQ(layout.data_folder, bin / "data");
  }
}

// A User07.tcx beside the executable makes the layout portable and uses bin itself as the program
// folder, whatever xdg says; ProgramFolderText adds a trailing slash.
TEST_F(InstallFixture, IsPortableWhenTheExecutableFolderHoldsTheSettings) {
  WriteFileAtomic(bin / "User07.tcx", "portable\r\n");
  FolderLayout layout = ResolveFolders(bin, "/x/data", "/home/u");
  EXPECT_TRUE(layout.portable);
  EXPECT_EQ(layout.program_folder, bin);
  EXPECT_EQ(ProgramFolderText(layout), bin.string() + "/");
}

// Without bin/data, the data folder is looked up as share/tocotte beside the executable's parent
// folder.
TEST_F(InstallFixture, AnInstalledProgramFindsItsDataUnderShare) {
  fs::remove_all(bin / "data");
  EXPECT_EQ(ResolveFolders(bin, "", "/h").data_folder, root.path() / "share" / "tocotte");
}

// The first seeding copies every default. The second restores only the deleted Koe07.tcx and
// leaves the edited User07.tcx alone, and no asset is copied.
TEST_F(InstallFixture, SeedingCopiesMissingDefaultsAndNeverOverwrites) {
  FolderLayout layout = ResolveFolders(bin, (root.path() / "xdg").string(), "/h");
  ASSERT_TRUE(SeedProgramFolder(layout));
  EXPECT_EQ(ReadFileBytes(layout.program_folder / "User07.tcx"), "default user\r\n");
  WriteFileAtomic(layout.program_folder / "User07.tcx", "the user's own\r\n");
  fs::remove(layout.program_folder / "Koe07.tcx");
  ASSERT_TRUE(SeedProgramFolder(layout));
  EXPECT_EQ(ReadFileBytes(layout.program_folder / "User07.tcx"), "the user's own\r\n");
  EXPECT_EQ(ReadFileBytes(layout.program_folder / "Koe07.tcx"), "default voices\r\n");
  EXPECT_FALSE(fs::exists(layout.program_folder / "2216S010.WAV"));  // assets stay in place
}

// The cases show a copy being replaced only when it is empty or a prefix of the shipped file that
// stops mid-line. A prefix that ends on a line end counts as an edit and is kept, as are edited,
// longer and identical files.
TEST_F(InstallFixture, SeedingCopiesAgainOnlyACopyThatWasCutShort) {
  const std::string shipped = "\"line one\"\r\n\"line two\"\r\n";
  WriteFileAtomic(bin / "data" / "defaults" / "Koe07.tcx", shipped);
  FolderLayout layout = ResolveFolders(bin, (root.path() / "xdg").string(), "/h");
  struct Case {
    const char* what;
    std::string copy;
    bool copied_again;
  };
  const Case cases[] = {
      {"cut short", shipped.substr(0, 15), true},
      {"empty", "", true},
      {"edited, shorter", "\"line one\"\r\n\"mine\"\r\n", false},
      {"last line deleted", "\"line one\"\r\n", false},
      {"longer", shipped + "\"line three\"\r\n", false},
      {"the same", shipped, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(layout.program_folder);
    WriteFileAtomic(layout.program_folder / "Koe07.tcx", c.copy);
    ASSERT_TRUE(SeedProgramFolder(layout));
    EXPECT_EQ(ReadFileBytes(layout.program_folder / "Koe07.tcx"),
              c.copied_again ? shipped : c.copy);
  }
}

// A directory where a default file would go is skipped without failing, and the other defaults are
// still copied.
TEST_F(InstallFixture, SeedingLeavesAFolderInTheWayAlone) {
  FolderLayout layout = ResolveFolders(bin, (root.path() / "xdg").string(), "/h");
  fs::create_directories(layout.program_folder / "Koe07.tcx");
  EXPECT_TRUE(SeedProgramFolder(layout));
  EXPECT_TRUE(fs::is_directory(layout.program_folder / "Koe07.tcx"));
  EXPECT_EQ(ReadFileBytes(layout.program_folder / "User07.tcx"), "default user\r\n");
}

// A regular file at the xdg path blocks creation of the program folder beneath it, so seeding
// returns false with an error text.
TEST_F(InstallFixture, SeedingFailsCleanlyWhenTheFolderCannotBeMade) {
  WriteFileAtomic(root.path() / "blocker", "a file where the folder should go");
  FolderLayout layout = ResolveFolders(bin, (root.path() / "blocker").string(), "/h");
  std::string error;
  EXPECT_FALSE(SeedProgramFolder(layout, &error));
  EXPECT_FALSE(error.empty());
}

// FindAsset returns the shipped asset until a file of the same name exists in the program folder;
// for a name found nowhere it returns the program-folder path.
TEST_F(InstallFixture, AssetsAreFoundInTheProgramFolderFirst) {
  FolderLayout layout = ResolveFolders(bin, (root.path() / "xdg").string(), "/h");
  SeedProgramFolder(layout);
  EXPECT_EQ(FindAsset(layout, "2216S010.WAV"), bin / "data" / "assets" / "2216S010.WAV");
  WriteFileAtomic(layout.program_folder / "2216S010.WAV", "the user's chime");
  EXPECT_EQ(FindAsset(layout, "2216S010.WAV"), layout.program_folder / "2216S010.WAV");
  EXPECT_EQ(FindAsset(layout, "missing.bmp"), layout.program_folder / "missing.bmp");
}

}  // namespace
}  // namespace tocotte
