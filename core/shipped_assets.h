#pragma once
// Every picture and sound the program ships, with the size the windows expect of it. The art
// generator makes each of them from the sources in data/art; the program looks them up by
// these names (program folder first, then the installed data).

#include <string_view>

namespace tocotte {

enum class AssetFormat {
  kBmp,  // 24-bit BMP
  kPng,
  kIco,  // icon file holding the sizes 16, 32 and 48 (and 256 for the program's own icon)
  kWav,  // PCM WAV
};

struct ShippedAsset {
  std::string_view file;
  AssetFormat format;
  int width = 0, height = 0;  // pixels; for an icon its largest size, for a sound 0 × 0
};

// The character frames are listed by the frame sets (character/frame_sets.h).
inline constexpr ShippedAsset kShippedAssets[] = {
    // Main window: the tray button's faces 0 … 2 and the faces 2 … 4 of the two-state buttons.
    {"bar1_0.bmp", AssetFormat::kBmp, 31, 7},
    {"bar1_1.bmp", AssetFormat::kBmp, 31, 7},
    {"bar1_2.bmp", AssetFormat::kBmp, 31, 7},
    {"bar_2.bmp", AssetFormat::kBmp, 31, 30},   // memo
    {"bar_3.bmp", AssetFormat::kBmp, 31, 30},
    {"bar_4.bmp", AssetFormat::kBmp, 31, 30},
    {"bar2_2.bmp", AssetFormat::kBmp, 31, 30},  // schedule
    {"bar2_3.bmp", AssetFormat::kBmp, 31, 30},
    {"bar2_4.bmp", AssetFormat::kBmp, 31, 30},
    {"bar3_2.bmp", AssetFormat::kBmp, 31, 13},  // sound
    {"bar3_3.bmp", AssetFormat::kBmp, 31, 13},
    {"bar3_4.bmp", AssetFormat::kBmp, 31, 13},
    {"bar5_2.bmp", AssetFormat::kBmp, 31, 30},  // launcher
    {"bar5_3.bmp", AssetFormat::kBmp, 31, 30},
    {"bar5_4.bmp", AssetFormat::kBmp, 31, 30},
    {"bar6_2.bmp", AssetFormat::kBmp, 31, 31},  // countdown timer
    {"bar6_3.bmp", AssetFormat::kBmp, 31, 31},
    {"bar6_4.bmp", AssetFormat::kBmp, 31, 31},
    {"wakuT.bmp", AssetFormat::kBmp, 186, 4},   // borders
    {"wakuL.bmp", AssetFormat::kBmp, 4, 171},
    {"wakuD.bmp", AssetFormat::kBmp, 186, 7},
    {"wakuR1.bmp", AssetFormat::kBmp, 5, 182},
    {"tokei.bmp", AssetFormat::kBmp, 32, 31},   // the clock's dial, without hands
    {"Start.bmp", AssetFormat::kBmp, 300, 180}, // splash
    {"tocotte.ico", AssetFormat::kIco, 256, 256},
    {"tocotte.png", AssetFormat::kPng, 256, 256},
    // Memo window borders.
    {"memWaku.bmp", AssetFormat::kBmp, 375, 5},
    {"memWakul.bmp", AssetFormat::kBmp, 5, 342},
    {"memWakud.bmp", AssetFormat::kBmp, 375, 5},
    // The call-up window's default picture.
    {"epuron.bmp", AssetFormat::kBmp, 355, 374},
    // Launcher: empty slot, trash closed and open; icons of the three fixed kinds.
    {"LaunchEmpty.bmp", AssetFormat::kBmp, 20, 20},
    {"Gomibako.bmp", AssetFormat::kBmp, 20, 20},
    {"GomibakoOpen.bmp", AssetFormat::kBmp, 20, 20},
    {"EXPLORER.ICO", AssetFormat::kIco, 48, 48},
    {"Books02.ICO", AssetFormat::kIco, 48, 48},
    {"Nethood.ICO", AssetFormat::kIco, 48, 48},
    {"manual_window.png", AssetFormat::kPng, 193, 204},
    // The attention chime.
    {"2216S010.WAV", AssetFormat::kWav, 0, 0},
};

}  // namespace tocotte
