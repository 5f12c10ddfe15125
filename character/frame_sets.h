/*
 * Lists, for each named picture set, the bitmap files of its frames in order; a sequence's index
 * selects one entry of files. Each frame_files array is a constexpr array of string_view, and
 * kFrameSets refers to them through spans, so the names and lists are fixed at compile time and
 * stay valid for the whole program. Many sets begin with mabataki0.bmp, the first frame of the
 * blink set, and several repeat files near their end so that a walk alternates between two
 * pictures.
 */
#pragma once
// The picture sets of her sequences: each set is an indexed list of frame files.

#include <array>
#include <span>
#include <string_view>

namespace tocotte {

// The pixel size shared by every frame.
inline constexpr int kFrameWidth = 151;
inline constexpr int kFrameHeight = 171;

// Pairs a set name, as written in SequenceDef::set, with its file list.
struct FrameSet {
  std::string_view name;
  std::span<const std::string_view> files;  // index → file name
};

namespace frame_files {
inline constexpr std::string_view kMabataki[] = {"mabataki0.bmp", "mabataki1.bmp", "mabataki2.bmp"};
// Index 0 reuses the blink set's first frame, so a ping-pong walk that returns to 0 ends on that
// picture.
inline constexpr std::string_view kSyaberu1[] = {"mabataki0.bmp", "syabe1.bmp", "syabe2.bmp",
                                                 "syabe3.bmp"};
// Indices 6 and 7 repeat the files of 4 and 5. Warai walks 0 to 7, so its last ticks alternate
// between two pictures.
inline constexpr std::string_view kWarau[] = {"warau0.bmp", "warau1.bmp", "warau2.bmp",
                                              "warau3.bmp", "warau4.bmp", "warau5.bmp",
                                              "warau4.bmp", "warau5.bmp"};
// niko1.bmp appears twice, so indices 1 and 2 show the same picture.
inline constexpr std::string_view kNiko[] = {"mabataki0.bmp", "niko1.bmp", "niko1.bmp"};
inline constexpr std::string_view kUruuru[] = {"mabataki0.bmp", "uruuru1.bmp", "uruuru2.bmp",
                                               "uruuru3.bmp"};
inline constexpr std::string_view kUrei[] = {"mabataki0.bmp", "urei1.bmp", "urei2.bmp", "urei3.bmp"};
inline constexpr std::string_view kKya[] = {"mabataki0.bmp", "kya1.bmp", "kya2.bmp", "kya3.bmp"};
inline constexpr std::string_view kKyaa[] = {"mabataki0.bmp", "kyaa1.bmp", "kyaa2.bmp", "kyaa3.bmp"};
inline constexpr std::string_view kKami[] = {"mabataki0.bmp", "kami1.bmp", "kami2.bmp", "kami3.bmp",
                                             "kami4.bmp",     "kami5.bmp", "kami6.bmp"};
// Ten coffire frames, then the blink frame at index 10, which is where Coffireru ends.
inline constexpr std::string_view kCoffire[] = {
    "coffire0.bmp", "coffire1.bmp", "coffire2.bmp", "coffire3.bmp", "coffire4.bmp", "coffire5.bmp",
    "coffire6.bmp", "coffire7.bmp", "coffire8.bmp", "coffire9.bmp", "mabataki0.bmp"};
// 28 entries: index 0 is the blink frame and indices 1 to 27 are honmiru frames. Several sequences
// use ranges of this one list. Honwotoru ends at 25, Mekuru walks 20 to 24, Honmabataki walks 25
// to 27, Modosu walks back from 13 and Honwodasu walks 0 to 12.
inline constexpr std::string_view kHonmiru[] = {
    "mabataki0.bmp", "honmiru1.bmp",  "honmiru2.bmp",  "honmiru3.bmp",  "honmiru4.bmp",
    "honmiru5.bmp",  "honmiru6.bmp",  "honmiru7.bmp",  "honmiru8.bmp",  "honmiru9.bmp",
    "honmiru10.bmp", "honmiru11.bmp", "honmiru12.bmp", "honmiru13.bmp", "honmiru14.bmp",
    "honmiru15.bmp", "honmiru16.bmp", "honmiru17.bmp", "honmiru18.bmp", "honmiru19.bmp",
    "honmiru20.bmp", "honmiru21.bmp", "honmiru22.bmp", "honmiru23.bmp", "honmiru24.bmp",
    "honmiru25.bmp", "honmiru26.bmp", "honmiru27.bmp"};
// Index 5 is the blink frame. Honwodasua ends there, and Honwomodosu starts its backward walk from
// it.
inline constexpr std::string_view kHondasu[] = {"hondasu0.bmp", "hondasu1.bmp", "hondasu2.bmp",
                                                "hondasu3.bmp", "hondasu4.bmp", "mabataki0.bmp"};
inline constexpr std::string_view kHontoziru[] = {"hontoziru0.bmp", "hontoziru1.bmp",
                                                  "hontoziru2.bmp"};
inline constexpr std::string_view kNiko2[] = {"mabataki0.bmp", "niko21.bmp", "niko22.bmp",
                                              "niko23.bmp",    "niko24.bmp", "niko25.bmp",
                                              "niko24.bmp"};
inline constexpr std::string_view kPunpun[] = {"mabataki0.bmp", "punpun1.bmp", "punpun2.bmp",
                                               "punpun3.bmp",   "punpun4.bmp", "punpun5.bmp",
                                               "punpun4.bmp",   "punpun5.bmp"};
// Indices 4 and 5 repeat meten2 and meten3, so the end of the walk alternates between them.
inline constexpr std::string_view kMeten[] = {"mabataki0.bmp", "meten1.bmp", "meten2.bmp",
                                              "meten3.bmp",    "meten2.bmp", "meten3.bmp"};
inline constexpr std::string_view kGaan[] = {"mabataki0.bmp", "gaan1.bmp", "gaan2.bmp"};
}  // namespace frame_files

// The names are in mixed case, such as mabataki, kami and coffire in lower case beside Syaberu1
// and Warau. The set fields in sequences.cpp use the names exactly as written here.
inline constexpr FrameSet kFrameSets[] = {
    {"mabataki", frame_files::kMabataki}, {"Syaberu1", frame_files::kSyaberu1},
    {"Warau", frame_files::kWarau},       {"Niko", frame_files::kNiko},
    {"Uruuru", frame_files::kUruuru},     {"Urei", frame_files::kUrei},
    {"Kya", frame_files::kKya},           {"Kyaa", frame_files::kKyaa},
    {"kami", frame_files::kKami},         {"coffire", frame_files::kCoffire},
    {"Honmiru", frame_files::kHonmiru},   {"Hondasu", frame_files::kHondasu},
    {"Hontoziru", frame_files::kHontoziru}, {"Niko2", frame_files::kNiko2},
    {"Punpun", frame_files::kPunpun},     {"Meten", frame_files::kMeten},
    {"Gaan", frame_files::kGaan},
};

}  // namespace tocotte
