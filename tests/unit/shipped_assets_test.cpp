// Every picture and sound the program looks up is made by the build, with the size and
// format the windows expect.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "character/frame_sets.h"
#include "core/file_io.h"
#include "core/shipped_assets.h"

namespace tocotte {
namespace {

// TOCOTTE_TEST_DATA_DIR is a macro supplied at compile time, so the tests read the assets found
// under it rather than the ones in a user's folder.
const std::filesystem::path kAssets = std::filesystem::path(TOCOTTE_TEST_DATA_DIR) / "assets";

// Reads an unsigned little-endian value of 1 to 4 bytes, starting from the highest byte. For
// example, the bytes 36 01 give 0x01, then 0x136. It does not check bounds, so callers check the
// size first.
std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// Big-endian 32-bit read, the byte order PNG headers use for their numbers.
std::uint32_t Be32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// Checks the header fields at their fixed offsets: width, height, 24 bits per pixel and no
// compression. It also checks that pixel data for every row fits after the stated offset, with
// each row padded to a multiple of 4 bytes; a width of 10 needs 30 bytes, rounded up to 32.
void ExpectBmp(const std::string& b, int width, int height) {
  ASSERT_GE(b.size(), 54u);
  EXPECT_EQ(b.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<int>(Le(b, 18, 4)), width);
  EXPECT_EQ(static_cast<int>(Le(b, 22, 4)), height);  // positive: bottom-up rows, as usual
  EXPECT_EQ(Le(b, 28, 2), 24u);
  EXPECT_EQ(Le(b, 30, 4), 0u);  // uncompressed
  const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  EXPECT_GE(b.size(), Le(b, 10, 4) + row * height);
}

// Checks only the signature letters, that the first chunk is IHDR, and the big-endian width and
// height stored in it.
void ExpectPng(const std::string& b, int width, int height) {
  ASSERT_GE(b.size(), 24u);
  EXPECT_EQ(b.substr(1, 3), "PNG");
  EXPECT_EQ(b.substr(12, 4), "IHDR");
  EXPECT_EQ(static_cast<int>(Be32(b, 16)), width);
  EXPECT_EQ(static_cast<int>(Be32(b, 20)), height);
}

// Reads each directory entry's width byte, where 0 means 256, and checks that the image the entry
// points to lies inside the file. The set of widths must be 16, 32 and 48, plus 256 when largest
// is at least 256.
void ExpectIco(const std::string& b, int largest) {
  ASSERT_GE(b.size(), 6u);
  EXPECT_EQ(Le(b, 0, 2), 0u);
  EXPECT_EQ(Le(b, 2, 2), 1u);
  const std::uint32_t count = Le(b, 4, 2);
  std::set<int> sizes;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    ASSERT_GE(b.size(), entry + 16);
    const int w = static_cast<unsigned char>(b[entry]) == 0 ? 256 : static_cast<unsigned char>(b[entry]);
    sizes.insert(w);
    EXPECT_LE(Le(b, entry + 12, 4) + Le(b, entry + 8, 4), b.size());
  }
  std::set<int> expected = {16, 32, 48};
  if (largest >= 256) expected.insert(256);
  EXPECT_EQ(sizes, expected);
}

// Requires uncompressed PCM and a length between 0.5 and 3 seconds, taken as the data size divided
// by the byte rate. At least one 16-bit sample must exceed 3000 in magnitude.
void ExpectChime(const std::string& b) {
  ASSERT_GE(b.size(), 44u);
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Le(b, 20, 2), 1u);  // PCM
  const double seconds = static_cast<double>(Le(b, 40, 4)) / Le(b, 28, 4);
  EXPECT_GT(seconds, 0.5);
  EXPECT_LT(seconds, 3.0);
  int loudest = 0;
  for (std::size_t i = 44; i + 1 < b.size(); i += 2) {
    loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<std::int16_t>(Le(b, i, 2)))));
  }
  EXPECT_GT(loudest, 3000);  // audible, not silence
}

// Collects the frame files that all sets name into one set, so a file shared by several sets is
// checked only once.
TEST(ShippedAssets, EveryFrameOfEverySetIsA24BitBmpOfTheFrameSize) {
  std::set<std::string_view> files;
  for (const FrameSet& set : kFrameSets) files.insert(set.files.begin(), set.files.end());
  EXPECT_EQ(files.size(), 91u);  // the distinct frame files the sets name
  for (std::string_view file : files) {
    SCOPED_TRACE(std::string(file));
    const auto bytes = ReadFileBytes(kAssets / file);
    ASSERT_TRUE(bytes) << "missing";
    ExpectBmp(*bytes, kFrameWidth, kFrameHeight);
  }
}

// Dispatches each listed asset to the check for its format, with the ICO check taking the width as
// its largest size.
TEST(ShippedAssets, EveryOtherPictureAndTheChimeHaveTheirSizeAndFormat) {
  for (const ShippedAsset& asset : kShippedAssets) {
    SCOPED_TRACE(std::string(asset.file));
    const auto bytes = ReadFileBytes(kAssets / asset.file);
    ASSERT_TRUE(bytes) << "missing";
    switch (asset.format) {
      case AssetFormat::kBmp: ExpectBmp(*bytes, asset.width, asset.height); break;
      case AssetFormat::kPng: ExpectPng(*bytes, asset.width, asset.height); break;
      case AssetFormat::kIco: ExpectIco(*bytes, asset.width); break;
      case AssetFormat::kWav: ExpectChime(*bytes); break;
    }
  }
}

}  // namespace
}  // namespace tocotte
