#pragma once
// The settings conversation of the system menu: the time signal, always-on-top, the user's
// name (the name window) and honorific, and the message font.

#include <cstdint>
#include <string>

namespace tocotte {

class Program;

void InstallSettingsConversation(Program& program);

// FColor holds a colour the way the settings file has always stored it: 0x00BBGGRR.
std::uint32_t StoredColorToRgb(const std::string& stored);
std::string RgbToStoredColor(std::uint32_t rgb);

}  // namespace tocotte
