/*
 * Builds a Program on the scenario tests' fake ports over a scratch program folder, one fixture
 * per process. Fresh empties the folder and then makes a new Program through NextRun. NextRun
 * keeps the folder's files but replaces the fakes and the Program, so a second read sees only what
 * the first run left on disk. Put and Get go straight to files in the program folder and never
 * pass through the Program.
 */
#include "fuzz/program_fixture.h"

#include "fuzz/scratch_folder.h"

namespace tocotte::fuzz {

namespace fs = std::filesystem;

// Owns every fake that a Program is handed. NextRun makes a new set for each Program, so nothing
// scripted or recorded carries over from one Program to the next.
struct ProgramFixture::Ports {
  testing::FakeClock clock{LocalDateTime{.year = 2026, .month = 12, .day = 12, .hour = 9}};
  testing::ScriptedRandom random;
  testing::RecordingSound sound;
  testing::RecordingShell shell;
  testing::ScriptedHttp http;
  testing::RecordingUi ui;
  testing::RecordingImages images;
  testing::RecordingNotifications notifications;
};

ProgramFixture::ProgramFixture() {
  layout_.program_folder = ScratchFolder() / "program";
  // No shipped defaults: what a Program holds after a read came from the input alone.
  layout_.data_folder = ScratchFolder() / "no-data";
  fs::create_directories(layout_.program_folder);
}

ProgramFixture::~ProgramFixture() {
  // The Program goes first, then the fakes it was built from.
  program_.reset();
  ports_.reset();
}

Program& ProgramFixture::Fresh() {
  EmptyFolder(layout_.program_folder);
  return NextRun();
}

Program& ProgramFixture::NextRun() {
  // The old Program is dropped before its fakes are replaced, so it never outlives the ports it
  // was given.
  program_.reset();
  ports_ = std::make_unique<Ports>();
  tocotte::Ports ports{ports_->clock, ports_->random, ports_->sound, ports_->shell,
                       ports_->http,  ports_->ui,     ports_->images, ports_->notifications};
  program_ = std::make_unique<Program>(ports, layout_);
  return *program_;
}

testing::RecordingUi& ProgramFixture::ui() { return ports_->ui; }

fs::path ProgramFixture::FilePath(std::string_view name) const {
  return layout_.program_folder / std::string(name);
}

void ProgramFixture::Put(std::string_view name, std::string_view bytes) const {
  PutFile(FilePath(name), bytes);
}

std::optional<std::string> ProgramFixture::Get(std::string_view name) const {
  return GetFile(FilePath(name));
}

ProgramFixture& Fixture() {
  // Made on first use and kept until the process exits. Every fuzz input reuses it.
  static ProgramFixture fixture;
  return fixture;
}

}  // namespace tocotte::fuzz
