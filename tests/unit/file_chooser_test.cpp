/*
 * Tests the file chooser: patterns with stars, question marks and semicolon-separated alternatives
 * matched without regard to case, sorted listings of subfolders and matching files in a real
 * temporary folder, the drive list read from mount-table text, and a FileChooser driving a form's
 * drive combo box and its folder and file list boxes as rows are opened and drives chosen. The
 * ChooserFolder fixture gives each test a folder of its own, removed afterwards.
 */
#include "core/file_chooser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace tocotte {
namespace {

namespace fs = std::filesystem;

class ChooserFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random number in the name keeps separate runs from sharing a folder.
    root_ = fs::temp_directory_path() /
            ("file_chooser_" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
    // Taken in canonical form, so expected paths built from root_ carry no symlink or relative
    // part.
    root_ = fs::canonical(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  // Writes one byte to make the file; the stream closes at the end of the statement.
  void Touch(const fs::path& relative) { std::ofstream(root_ / relative) << "x"; }
  fs::path root_;
};

TEST(FilePattern, MatchesStarsAndQuestionMarksIgnoringCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // A pattern must match the whole name, a star may match nothing (".dcx"), and "a*b*c" fails on
  // "abcbd" because no c ends it.
  const Case cases[] = {
      {"たろう1211.txt", "*.txt", true},  {"LOG.TXT", "*.txt", true},
      {"log.txt.bak", "*.txt", false},      {"notes.text", "*.txt", false},
      {"DicUser.dcx", "*.dcx", true},       {".dcx", "*.dcx", true},
      {"a1.log", "a?.log", true},           {"a12.log", "a?.log", false},
      {"x.log", "*.txt;*.log", true},       {"aXbXc", "a*b*c", true},
      {"abcbd", "a*b*c", false},            {"anything", "*", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

TEST_F(ChooserFolder, ListsVisibleSubfoldersAndTheFilesThatMatch) {
  fs::create_directory(root_ / "b logs");
  fs::create_directory(root_ / "a");
  // The hidden folder is left out of the listing, and "folder.txt" is listed as a folder, not as a
  // file.
  fs::create_directory(root_ / ".hidden");
  fs::create_directory(root_ / "folder.txt");  // a folder is never a file
  Touch("2.txt");
  Touch("1.TXT");
  Touch("dic.dcx");
  EXPECT_EQ(Subfolders(root_), (std::vector<std::string>{"a", "b logs", "folder.txt"}));
  // "1.TXT" sorts before "2.txt" and matches despite its case.
  EXPECT_EQ(MatchingFiles(root_, "*.txt"), (std::vector<std::string>{"1.TXT", "2.txt"}));
  EXPECT_EQ(MatchingFiles(root_, "*.dcx"), std::vector<std::string>{"dic.dcx"});
  // A folder that does not exist gives empty lists.
  EXPECT_TRUE(Subfolders(root_ / "missing").empty());
  EXPECT_TRUE(MatchingFiles(root_ / "missing", "*").empty());
}

TEST_F(ChooserFolder, DrivesAreTheListableMountPointsWithTheHomeFolderFirst) {
  fs::create_directories(root_ / "home");
  fs::create_directories(root_ / "my disk");
  // "\040" in a mount line stands for a space; root_ itself, the mount point "gone" that does not
  // exist and the line without fields are all left out, and home comes first though listed last.
  const std::string mounts =
      "/dev/sda1 " + root_.string() + "/my\\040disk ext4 rw 0 0\n"
      "proc " + root_.string() + " proc rw 0 0\n"
      "/dev/sdb1 " + root_.string() + "/gone ext4 rw 0 0\n"
      "/dev/sda2 " + root_.string() + "/home ext4 rw 0 0\n"
      "garbage\n";
  EXPECT_EQ(DrivesFromMounts(mounts, root_ / "home"),
            (std::vector<fs::path>{root_ / "home", root_ / "my disk"}));
}

FormDescription ChooserForm() {
  return {.name = "Chooser",
          .controls = {{.kind = ControlKind::kComboBox, .name = "Drive1"},
                       {.kind = ControlKind::kListBox, .name = "Dir1"},
                       {.kind = ControlKind::kListBox, .name = "File1"}}};
}

TEST_F(ChooserFolder, DrivesTheFormsListsThroughFoldersAndDrives) {
  fs::create_directories(root_ / "disk" / "logs");
  fs::create_directories(root_ / "other");
  Touch("disk/logs/a.txt");
  Touch("disk/logs/b.dcx");
  Form form(ChooserForm());
  FileChooser chooser({.drive = "Drive1", .folder = "Dir1", .file = "File1"}, "*.txt");
  // Opened on root_/disk with three drives, the third of which does not exist.
  chooser.Open(form, root_ / "disk", {root_ / "disk", root_ / "other", root_ / "gone"});
  EXPECT_EQ(form.Control("Drive1").list_index, 0);
  // The list names the folder it shows; opening that row goes nowhere.
  EXPECT_EQ(form.Control("Dir1").rows(), (std::vector<std::string>{"▼ disk", "..", "logs"}));
  EXPECT_TRUE(form.Control("File1").rows().empty());
  // Row 0 is the header naming the shown folder, so opening it changes nothing.
  EXPECT_FALSE(chooser.OpenFolderRow(form, 0));
  EXPECT_EQ(chooser.folder(), root_ / "disk");

  ASSERT_TRUE(chooser.OpenFolderRow(form, 2));
  EXPECT_EQ(chooser.folder(), root_ / "disk" / "logs");
  EXPECT_EQ(form.Control("File1").rows(), std::vector<std::string>{"a.txt"});
  EXPECT_EQ(chooser.FileAt(form, 0), root_ / "disk" / "logs" / "a.txt");
  EXPECT_EQ(chooser.FileAt(form, 1), std::nullopt);
  EXPECT_EQ(form.Control("Drive1").text, (root_ / "disk").string());

  // A drive that cannot be listed leaves everything where it was, the drive list included.
  EXPECT_FALSE(chooser.ChooseDrive(form, 2));
  EXPECT_EQ(chooser.folder(), root_ / "disk" / "logs");
  EXPECT_EQ(form.Control("Drive1").list_index, 0);

  ASSERT_TRUE(chooser.ChooseDrive(form, 1));
  EXPECT_EQ(chooser.folder(), root_ / "other");
  EXPECT_EQ(form.Control("Drive1").list_index, 1);

  // The parent of root_/other is root_ itself.
  ASSERT_TRUE(chooser.OpenFolderRow(form, 1));  // ".."
  EXPECT_EQ(chooser.folder(), root_);
}

}  // namespace
}  // namespace tocotte
