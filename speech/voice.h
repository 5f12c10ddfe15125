#pragma once
// The 24 registered voices. The number of each is the number of its file field W1 … W24
// and of its player.

namespace tocotte {

class Program;

enum class Voice : int {
  kNone = 0,
  kOhayou,       // おはよう
  kKonnichiwa,   // こんにちは
  kKonbanwa,     // こんばんは
  kOkaeri,       // おかえりなさい
  kOyasumi,      // おやすみなさい
  kOtukare,      // おつかれさま
  kSirimasen,    // 知りません
  kSayounara,    // さようなら
  kOmatase,      // お待たせしました
  kHai,          // はい
  kUn,           // うん
  kWakattawa,    // 分かったわ
  kArigatou,     // ありがとう
  kIyan,         // いやーん
  kDame,         // だめ
  kKya,          // きゃーっ
  kMou,          // もーーっ
  kZikandesu,    // 時間です
  kWasurenai,    // 忘れないでね
  kNee,          // ねえ
  kAha,          // あはっ
  kKusukusu,     // くすくす
  kAhaha,        // あははは
  kGaan,         // がーーん
};

// Plays the voice's registered WAV through its own player. Silent while the windows are in
// the tray, the main window is minimised, sounds are off, or nothing is registered.
void PlayVoice(Program& program, Voice voice);

}  // namespace tocotte
