#pragma once
// The hourly time signal: a watch every 15 s that, in minute 0 of each hour, chimes and
// says one of the hour's lines. It announces again at every tick of that minute the gate
// allows, so an hour is usually announced about four times.

namespace tocotte {

class Program;

void InstallTimeSignal(Program& program);
void ZihouAnnounce(Program& program);

}  // namespace tocotte
