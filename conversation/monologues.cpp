/*
 * Runs her longer talks and the replies she owes afterwards, all through named timers. Picking the
 * advice item offers a topic menu; picking a topic arms that topic's timer, and each tick speaks
 * one step, with the step counters kept in one shared array. While she talks, the follow-up menu
 * offers only a busy item, which starts a starter and reply pair: the starter enables its reply,
 * the reply waits until her shown line is gone and speaks, and the starter is switched off once
 * the reply timer has stopped. The goodbye pair works alike but speaks without waiting for the
 * shown line, then starts the immediate exit.
 */
#include "conversation/monologues.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversation/turn.h"
#include "core/chat_log.h"
#include "core/program.h"
#include "speech/gates.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;

// ---- Advice: she talks a topic through in steps, pausing between them ----

struct AdviceStep {
  Line line;
  Expression expression;
  int pause_ms;  // before the next step; unused on the last
  // Defaults to no voice; in these tables only the last step of kNayami sets one.
  Voice voice = Voice::kNone;
};

// Each table is spoken in order, one entry per tick of its topic's timer, so an entry's pause is
// the wait before the entry after it.
constexpr AdviceStep kNayami[] = {
    {Plain("えーと、そうですね・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・"),
     E::kSyaberi1, 5000},
    {Plain("・・・悩みって、誰にでもあるものだと思うわ・・・"), E::kUreiwo, 5000},
    {Plain("わたしもあれこれ悩むし・・・"), E::kNikottosuru, 4000},
    {Plain("・・・・悩んだってどうにもならない時も有るけど、でも・・・・いつも、これだけは心がけているわ・・・"),
     E::kSyaberi1, 6000},
    {Plain("どーーせ悩むんだったら、前向きに悩もうかなって（＾＾；・・・"), E::kNikottosuru2, 0, V::kAha},
};

constexpr AdviceStep kDoryoku[] = {
    {Plain("・・・そうですね、うーーん・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・"),
     E::kKamiwokakiageru, 5000},
    {Plain("・・・頑張ったことが、全部報われるとは限らないけど・・・"), E::kSyaberi1, 4000},
    {Plain("・・・でも、頑張ってみなければ分からない事も有るし・・・"), E::kNikottosuru, 4000},
    {Plain("・・・・自分でやると決めたなら、駄目でもともと、とりあえず頑張ってみようよ・・・"), E::kNikottosuru2,
     6000},
    {Plain("・・・・じゃあ、頑張るときの＜呪文＞を教えてあげるね・・・"), E::kSyaberi1, 5500},
    {Plain("＜がんばれ自分＞"), E::kNikottosuru, 0},
};

constexpr AdviceStep kSippai[] = {
    {Plain("・・・何か失敗でもしたんでしょうか？・・・えーーと、そうですね・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・"),
     E::kSyaberi1, 5000},
    {Plain("・・・失敗は成功のもとって言うけど、その通りだと思うな・・・"), E::kNikottosuru2, 4000},
    {Plain("・・・失敗したと思っても、それを教訓に出来ればいいんじゃないかしら・・・"), E::kNikottosuru, 4000},
    {Plain("・・・・それが出来たとき、・・・・過去の失敗は失敗でなくなるって思うの・・・"), E::kSyaberi1, 6000},
    {Plain("つまり、あなたは今、成功のもとを手にしたんだわ"), E::kNikottosuru, 0},
};

constexpr AdviceStep kKodoku[] = {
    {Plain("・・・孤独・・・ですか、・・・そうですね・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・"),
     E::kSyaberi1, 5000},
    {Plain("・・・目の前に誰もいないからって、それが一人きりという事にはならないわ・・・"), E::kKamiwokakiageru,
     4500},
    {Plain("・・・どんな人でも、どこかで、誰かと、何かの糸でつながっているんだよ・・・"), E::kNikottosuru, 5000},
    {Plain("だから、あなたは一人じゃないわ"), E::kSyaberi1, 0},
};

constexpr AdviceStep kZikokeno[] = {
    {Plain("・・・えっと、そうですね・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・"),
     E::kSyaberi1, 5000},
    {Plain("・・・自分のことが嫌になるとき・・ってないかしら・・・"), E::kUreiwo, 4000},
    {Plain("・・・どうしようもなく、自分がくだらなく思えたり、だめだな～・・・って思えたり・・・"), E::kMetenninaru,
     5000},
    {Plain("・・・・でも、・・・そんな事は無いんだよ！・・・"), E::kNikottosuru, 4000},
    {Plain("・・・・それは、あなたが成長するためのステップなんだから・・・"), E::kSyaberi1, 6000},
    {Plain("・・・・自分の殻を破って、壁を乗り越えたとき、新しい自分が見えてくる・・・"), E::kKamiwokakiageru, 6000},
    {Plain("・・・・そしたら、自分の事をちょっぴり好きになると思うの・・・"), E::kNikottosuru, 5000},
    {Plain("成長したあなたの姿を、いつか見せて欲しいな・・・"), E::kSyaberi1, 0},
};

// The caption is added as the item's caption, and ChooseAdvice reads it back to log as the user's
// line.
struct Advice {
  const char* item;
  const char* caption;
  const char* timer;
  std::span<const AdviceStep> steps;
};

constexpr Advice kAdvice[] = {
    {"mNayaminituite", "悩みについて", "timNayaminituite", kNayami},
    {"mDoryokunituite", "努力について", "timDoryokunituite", kDoryoku},
    {"mSippainituite", "失敗について", "timSippainituite", kSippai},
    {"mKodokunituite", "孤独について", "timKodokunituite", kKodoku},
    {"mZikokenonituite", "自己嫌悪について", "timZikokenonituite", kZikokeno},
};
constexpr std::size_t kAdviceTopics = std::size(kAdvice);

// Also the interval a timer is set back to after its last step, so the next run starts with the
// same one-second wait.
constexpr int kFirstStepMs = 1000;

// Where each monologue stands: the step it says next, 0 while it is idle.
struct AdviceSteps {
  std::array<Int16, kAdviceTopics> step{};
};

// Each offer carries 143, the code InstallMonologues registers for the topic menu Talk45.
constexpr Cell kAdviceOffers[] = {
    {Plain("うん、いいですよ・・・どんな事を相談したいんですか？"), E::kNone, V::kAha, 143},
    {Plain("はい！　わたしで良ければ聞いて下さい・・・"), E::kNone, V::kHai, 143},
    {Plain("ＯＫ！　どんな事でしょう・・・？"), E::kKamiwokakiageru, V::kWakattawa, 143},
    {Plain("じゃあ、どんな相談か教えて下さいね・・・・"), E::kNikottosuru2, V::kWakattawa, 143},
    {Plain("えっと、うーーん、そうですね・・・・・"), E::kMetenninaru, V::kUn, 143},
    {Plain("はい・・どーーんと聞いて下さい（笑）・・・"), E::kSyaberi1, V::kHai, 143},
};
constexpr MenuItemTurn kAdviceItem = {"mAdobaisu", "アドバイス", 8, 9, 1, 6, kAdviceOffers};

// The user picked a topic: she is about to think it over, so her last line goes at once and
// the first step follows a second later. Picking the same topic again goes on where it was.
void ChooseAdvice(Program& program, const Advice& advice) {
  SetMessageText(program.tocotte, "");
  program.chat_monitor.PendingUtterance = program.menus.Caption(advice.item);
  LogUserLine(program);
  // 144 is the code registered for Talk46, the busy menu, while the talk runs.
  program.tocotte.Popupnosyurui = 144;
  Timer timer = program.timers.Find(advice.timer);
  // The interval is set before enabling, so picking a topic again restarts the one-second wait but
  // leaves that topic's step counter as it was.
  timer.SetInterval(kFirstStepMs);
  timer.Enable();
}

void SayAdviceStep(Program& program, const Advice& advice, Int16& step) {
  Tocotte& t = program.tocotte;
  t.KaiwaCount = 8;
  t.KaiwaOffCount = 9;
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;  // the same step again at the next tick
  // An out-of-range counter starts over at step 0; a negative Int16 also lands there, since the
  // cast makes it a huge size_t.
  std::size_t at = static_cast<std::size_t>(step);
  if (at >= advice.steps.size()) at = 0;
  const AdviceStep& s = advice.steps[at];
  SayLine(program, LineText(t, s.line));
  StartExpression(program, s.expression);
  PlayVoice(program, s.voice);
  LogPemiruLine(program);
  Timer timer = program.timers.Find(advice.timer);
  // With kDoryoku's six steps, step 0 speaks and waits 5000 ms with the counter at 1; at step 5, 6
  // is not below 6, so the else branch runs.
  if (at + 1 < advice.steps.size()) {
    t.Popupnosyurui = 144;
    timer.SetInterval(s.pause_ms);
    step = static_cast<Int16>(at + 1);
  } else {
    // Clearing the busy code, resetting the interval and the counter, and disabling the timer
    // leave the topic ready for a fresh start.
    t.Popupnosyurui = 0;
    timer.SetInterval(kFirstStepMs);
    step = 0;
    timer.Disable();
  }
  program.talk.DousaFrag = 0;
}

// ---- Replies she gives later ----

// While the user talked to her during a monologue.
constexpr Cell kNotListening[] = {
    {Plain("くすくす、夢中になっていたので、全然聞いていませんでした・・・（笑）もう一度、話しかけてね・・・"),
     E::kNikottosuru, V::kKusukusu, 0},
    {{"あ、はい・はい・はい・・・　", true, "？"}, E::kNone, V::kNone, 0},
    {Plain("あっ、ごめんなさい・・・お話に夢中で、ちっとも聞こえていませんでした（＾＾；"), E::kMetenninaru,
     V::kNone, 0},
    {Plain("・・・ふう、お話はこれでおしまいです・・・それで、さっき何か言いましたか？"), E::kSyaberi1, V::kHai,
     0},
    {{"ごめんなさい、", true, "・・・わたしばかりお話ししちゃいましたね（＾＾；"}, E::kKamiwokakiageru,
     V::kNone, 0},
    {Plain("はーい、お待たせしました～　今度はちゃんと聞きますね・・・"), E::kNikottosuru2, V::kOmatase, 0},
};
// Its name is also its timer's name, which AddWaitingReply and ApologiseLater both use.
constexpr MenuItemTurn kNotListeningTurn = {"timAtodekikinaosuOff", "", 7, 9, 1, 6, kNotListening};

// A typed line that found her busy.
constexpr Cell kMissedLine[] = {
    {Plain("あ、ごめんなさい・・・さっき何か言いませんでした・・・？"), E::kMetenninaru, V::kNone, 0},
    {Plain("済みません・・・もう一度、先ほどの言葉を入力お願いできますか・・・？"), E::kSyaberi1, V::kNone, 0},
    {{"ごめんね、もう一度さっきの言葉を入力して下さいね・・（＾＾；　", true, ""}, E::kNikottosuru2, V::kNone,
     0},
    {Plain("あれ？　今、何か話しかけてくれました？・・・聞きそびれちゃいました（＾＾；"), E::kMetenninaru,
     V::kNone, 0},
    {Plain("・・・あっ！　ごめんなさい、手が離せなくて・・・もう一度お願いできますか？"), E::kKamiwokakiageru,
     V::kNone, 0},
    {{"えっと・・・", true, "、さっきは何て言ったんですか？"}, E::kSyaberi1, V::kNee, 0},
};
// Same pattern as kNotListeningTurn, under the timer timAtodekiiteOff.
constexpr MenuItemTurn kMissedLineTurn = {"timAtodekiiteOff", "", 7, 9, 1, 6, kMissedLine};

// SayFarewell picks one by a random index below the table's size.
constexpr Utterance kFarewells[] = {
    {Plain("それじゃあ、またね！　しばらくお別れです・・・"), E::kNikottosuru2, V::kKusukusu},
    {{"はい・・・お疲れさまでした～　ゆっくり休んで充電しよーー", true, "？"}, E::kNikottosuru, V::kOtukare},
    {Plain("うう、さようなら～　わたし、もう寝るね・・・・"), E::kUruurusuru, V::kSayounara},
    {Plain("うん！　・・・それじゃあね！　人生、めげず、くさらず、あせらず、くじけず・・・よ（笑）"),
     E::kKamiwokakiageru, V::kUn},
    {{"はい、ソフトを終了します・・・また、次も元気に会いましょーー　", true, ""}, E::kNone, V::kHai},
    {Plain("くすくす、またね～　録画の予約ボタンを忘れず押してね～（笑）"), E::kNikottosuru, V::kKusukusu},
};

// A delayed apology: the starter keeps calling its reply until the reply has spoken, and
// then both rest.
void ApologiseLater(Program& program, const MenuItemTurn& reply, std::string_view starter) {
  // The starter is switched off only once the reply's timer is no longer running after its turn.
  RunTimerTurn(program, reply.name, reply);
  if (!program.TimerRunning(reply.name)) program.SetTimerEnabled(starter, false);
}

// The user said goodbye: she answers even over a line still shown, and the program ends
// through the immediate exit, which saves and counts the run.
void SayFarewell(Program& program) {
  Tocotte& t = program.tocotte;
  t.KaiwaCount = 8;
  t.KaiwaOffCount = 9;
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  // With six farewells the index falls in 0 to 5.
  const int r = program.ports.random.Below(static_cast<int>(std::size(kFarewells)));
  const Utterance& farewell = kFarewells[r];
  SayLine(program, LineText(t, farewell.line));
  StartExpression(program, farewell.expression);
  PlayVoice(program, farewell.voice);
  LogPemiruLine(program);
  t.Popupnosyurui = 0;
  // Both goodbye timers are stopped before the exit timer starts, so the farewell is said once.
  program.SetTimerEnabled("timAtodeEnd", false);
  program.SetTimerEnabled("timAtodeEndOff", false);
  program.talk.DousaFrag = 0;
  program.SetTimerEnabled("SokuSyuuryou", true);
}

// A starter has nothing to do once its reply waits.
void AddStarter(Program& program, const char* name, int interval_ms, const char* reply) {
  // Each tick only enables the reply by name; it never speaks itself.
  Timer starter = program.timers.Add(name, interval_ms, [&program, reply] {
    program.SetTimerEnabled(reply, true);
  });
  // The quiet callback gives no time while the reply runs and the current time otherwise, as the
  // comment above describes.
  starter.SetQuietUntil([&program, reply](Millis now) -> std::optional<Millis> {
    if (program.TimerRunning(reply)) return std::nullopt;
    return now;
  });
}

// A reply that waits for her current line to end; that end comes on a tick of its own.
void AddWaitingReply(Program& program, const MenuItemTurn& reply, int interval_ms, const char* starter) {
  // reply and starter refer to constant tables and literals, so capturing them by reference and
  // pointer outlives the timer.
  Timer timer = program.timers.Add(std::string(reply.name), interval_ms, [&program, &reply, starter] {
    ApologiseLater(program, reply, starter);
  });
  // No time is given while Messageft still holds a line, so the reply waits until her shown line
  // is cleared.
  timer.SetQuietUntil([&program](Millis now) -> std::optional<Millis> {
    if (!program.tocotte.Messageft.empty()) return std::nullopt;
    return now;
  });
}

}  // namespace

// Every handler and timer here captures program by reference, so the program must outlive them.
void InstallMonologues(Program& program) {
  MenuBook& menus = program.menus;

  menus.AddItem(std::string(kAdviceItem.name), std::string(kAdviceItem.caption));
  program.AddMenuHandler(std::string(kAdviceItem.name), [&program] { RunMenuTurn(program, kAdviceItem); });

  // One counter array is shared by all five topic timers; each callback holds its own copy of the
  // shared pointer, which keeps the array alive.
  auto steps = std::make_shared<AdviceSteps>();
  std::vector<std::string> topics;
  for (std::size_t i = 0; i < kAdviceTopics; ++i) {
    const Advice& advice = kAdvice[i];
    menus.AddItem(advice.item, advice.caption);
    topics.emplace_back(advice.item);
    program.AddMenuHandler(advice.item, [&program, &advice] { ChooseAdvice(program, advice); });
    // i ties the timer to its topic's slot in steps, in the same order as kAdvice.
    program.timers.Add(advice.timer, kFirstStepMs, [&program, &advice, steps, i] {
      SayAdviceStep(program, advice, steps->step[i]);
    });
  }
  // The topic menu lists the items in kAdvice order.
  menus.DefineMenu("Talk45", std::move(topics));
  program.follow_up_menus[143] = "Talk45";

  menus.AddItem("mOhanasityuu", "・・・一生懸命お話し中（＾＾；・・・");
  menus.DefineMenu("Talk46", {"mOhanasityuu"});
  program.follow_up_menus[144] = "Talk46";
  // Picking the busy item arms the starter whose reply is the kNotListening apology.
  program.AddMenuHandler("mOhanasityuu", [&program] { program.SetTimerEnabled("timAtodeKikinaosu", true); });

  // Starter intervals are 1000, 3000 and 100 ms; the replies tick at 2000, 1000 and 1000 ms.
  AddStarter(program, "timAtodeKikinaosu", 1000, "timAtodekikinaosuOff");
  AddWaitingReply(program, kNotListeningTurn, 2000, "timAtodeKikinaosu");
  AddStarter(program, "timAtodekiku", 3000, "timAtodekiiteOff");
  AddWaitingReply(program, kMissedLineTurn, 1000, "timAtodekiku");
  AddStarter(program, "timAtodeEnd", 100, "timAtodeEndOff");
  // The goodbye reply gets no quiet callback, so it does not wait for a shown line the way the two
  // apologies do.
  program.timers.Add("timAtodeEndOff", 1000, [&program] { SayFarewell(program); });
}

}  // namespace tocotte
