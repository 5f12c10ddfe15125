#pragma once
// Teaching her: the question about a word she could not answer, the teach window
// frmGakusyuu, and the new entry appended to Dic.tcx and DicUser.dcx.

namespace tocotte {

class Program;

void InstallTeaching(Program& program);
// Opens the teach window, or brings it to the front when it is open already.
void ShowTeachWindow(Program& program);

}  // namespace tocotte
