#pragma once
// The data registration window KoeSentaku and its choosers: the user's own 24 voices, eight
// call-up pictures and three theme songs, tried out and saved to Koe07.tcx, Gazou07.tcx and
// Music07.tcx.

namespace tocotte {

class Program;

void InstallMediaRegistration(Program& program);

}  // namespace tocotte
