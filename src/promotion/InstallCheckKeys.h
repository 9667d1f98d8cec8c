#pragma once

// The install-check states: text preferences that the install check writes (and, for the package,
// reads back). Players' files already hold these names.
namespace sp::prefkey {
inline constexpr char GiftGame_ex[] = "GiftGame_ex";                  // "yes": reset GiftInstall on waking
inline constexpr char GiftInstall[] = "GiftInstall";                  // "nottried" or "done"
inline constexpr char Giftpackage[] = "Giftpackage";                  // the package to check, or "done"
inline constexpr char GiftpackageExternal[] = "GiftpackageExternal";  // the whole last check argument
inline constexpr char GiftInstallExternal[] = "GiftInstallExternal";  // "done", "notdone" or "nottried"
}  // namespace sp::prefkey
