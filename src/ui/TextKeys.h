#pragma once
#include <string>
#include <vector>

// The localisation keys that the game's code asks for. The start-up check makes sure the table has
// each of them in every language.
namespace sp::textkey {
inline constexpr char Level[] = "level";
inline constexpr char TapToPlay[] = "tap_to_play";
inline constexpr char ChooseLevel[] = "choose_level";
inline constexpr char Music[] = "music";
inline constexpr char Sound[] = "sound";
inline constexpr char Settings[] = "settings";
inline constexpr char RateUs[] = "rate_us";

// Every key above.
std::vector<std::string> All();
}  // namespace sp::textkey
