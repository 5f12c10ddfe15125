#include "conversation/main_menus.h"

#include <string>
#include <vector>

#include "conversation/main_menu_tables.h"
#include "core/program.h"

namespace tocotte {
namespace {

struct MenuLayout {
  const char* menu;
  int code;  // the follow-up code that offers it; -1 for none
  std::vector<std::string> items;
};

// The menus and the order of their items; each item is a turn of the tables, or a feature
// installed elsewhere under the same name.
const MenuLayout kLayouts[] = {
    {"mOhanasi", 0,
     {"mYaa", "mAnosaa", "mPemiru", "-", "mAppli", "mTanomub", "mToiawaseru", "mMunekyun", "-", "mSystem",
      "-", "mSayounara", "mToziru"}},
    {"mTanomu", 3,
     {"mCall", "mTimerb", "mRantya", "mHonwokasite", "mHonmodosu", "-", "mCoff", "mUta", "mSizuka",
      "mTokidokihanasu", "-", "mInetSyuusyuu", "-", "mNanimo"}},
    {"mHomeru", 51, {"mKawaii", "mKireinakami", "mItumocoff"}},
    {"mMiru", 52,
     {"mNews", "mSuports", "mAnime", "mMovie", "mEtc", "mmAnime", "mmMovie", "mAdult", "mmEtc"}},
    {"mTenki", 54, {"mIitenki", "mkumori", "mAme"}},
    {"mTyousi", 55, {"mSaikou", "mMaamaa", "mImaiti", "mZenzen"}},
    {"mDekigoto", 56, {"mTottemoyoi", "mTokuninai", "mTyottoiya"}},
};

}  // namespace

void InstallMainMenus(Program& program) {
  MenuBook& menus = program.menus;
  for (const MenuItemTurn& item : MainMenuTurns()) {
    menus.AddItem(std::string(item.name), std::string(item.caption));
    program.AddMenuHandler(std::string(item.name), [&program, &item] { RunMenuTurn(program, item); });
  }
  menus.AddItem("mToziru", "閉じる");
  // Closing the menu ends the dictionary phrases: the next click shows the day's captions.
  program.AddMenuHandler("mToziru", [&program] { program.main.CaptionMode = 0; });
  for (const MenuLayout& layout : kLayouts) {
    menus.DefineMenu(layout.menu, layout.items);
    if (layout.code >= 0) program.follow_up_menus[layout.code] = layout.menu;
  }
}

}  // namespace tocotte
