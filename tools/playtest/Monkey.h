#pragma once

namespace rz {

class Window;

/// A careless player: random moves of every kind a person can make, each printed as the script line that makes it, so
/// that the printout of a run replays it and can be cut down to what goes wrong.
namespace Monkey {

/// Where the moves' own random numbers begin. The game's generator is left alone, so a replay meets the same game.
void Seed(int seed);

/// Makes that many moves. Throws at the first exception that the game logs, or when the game asks to quit.
void Play(int moves, Window& window);

}  // namespace Monkey
}  // namespace rz
