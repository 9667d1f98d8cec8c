#pragma once

// The names under which the game keeps its preferences. Every reader and writer uses these, so a
// key is spelt in one place; the stored names are what players' files already hold.
namespace sp::prefkey {
inline constexpr char Coin[] = "Coin";                  // the coin total
inline constexpr char CurrentLevel[] = "CurrentLevel";  // index of the level to play (0 is level 1)
inline constexpr char UnlockLevel[] = "UnlockLevel";    // index of the highest level unlocked
inline constexpr char Sound[] = "Sound";                // sound effects switch: 1 on, 0 off
inline constexpr char Music[] = "Music";                // music switch: 1 on, 0 off
inline constexpr char LanguageIndex[] = "LanguageIndex";  // flag shown by the language button, 0..9
}  // namespace sp::prefkey
