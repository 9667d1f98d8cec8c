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

// The dialogs' captions.
inline constexpr char Continues[] = "continues";      // the continue offer, followed by " ?"
inline constexpr char NoThanks[] = "no_thanks";       // the continue dialog's skip
inline constexpr char Wasted[] = "wasted";            // the game-over dialog
inline constexpr char Claim[] = "claim";              // the victory dialog's video offer
inline constexpr char YouAreHero[] = "you_are_hero";  // the victory dialog's title

// Every key above.
std::vector<std::string> All();
}  // namespace sp::textkey
