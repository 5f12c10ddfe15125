#pragma once
// Her greeting at start-up: a line of the hour's band, a small reaction, the band's voice.

namespace tocotte {

class Program;
enum class GreetingBand;

GreetingBand GreetingBandOf(int hour);
void Greet(Program& program, int hour);

}  // namespace tocotte
