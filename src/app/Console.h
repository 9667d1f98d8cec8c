#pragma once
#include <iosfwd>

#include "app/CommandLine.h"

namespace sp {

class Engine;

// What the player sees in the console: the active labels and the tappable buttons.
void PrintScreen(Engine& engine, std::ostream& out);
// Plays in the terminal: shows the screen, reads a command, plays it in real time.
int RunConsole(const CommandLine& cl);

}  // namespace sp
