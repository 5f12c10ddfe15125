#pragma once
// The theme songs and the attention chime.

namespace tocotte {

class Program;

void InstallSounds(Program& program);
// Theme song 1 (start-up), 2 (call-up) or 3 (ending), as registered now, when sounds are on.
void PlayThemeSong(Program& program, int n);
// Before an announcement: she closes her book, the windows come back, the chime sounds.
void AttentionChime(Program& program);

}  // namespace tocotte
