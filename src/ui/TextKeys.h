#pragma once
#include <array>

// The localisation keys that the game's code asks for (captions in scene data name their own).
// The start-up check finds each of them in the localisation table.
namespace sp::textkey {
inline constexpr char Continues[] = "continues";        // the continue dialog's offer
inline constexpr char NoThanks[] = "no_thanks";         // the continue dialog's skip
inline constexpr char Claim[] = "claim";                // the victory dialog
inline constexpr char YouAreHero[] = "you_are_hero";    // the victory dialog
inline constexpr char Wasted[] = "wasted";              // the game-over dialog

inline constexpr std::array kDialogKeys = {Continues, NoThanks, Claim, YouAreHero, Wasted};
}  // namespace sp::textkey
