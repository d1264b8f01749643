#pragma once

#include <string_view>

namespace rz {

class LiveBindingNode;

// Looking into the running game from outside, for tests and tools.

/// The node at a path such as "Selection/Production/OnPause", or null if nothing has made it.
LiveBindingNode* FindNode(std::string_view path);
/// The same, where a missing node is an error.
LiveBindingNode& NodeAt(std::string_view path);

/// Whether the world runs and is shown.
bool IsGameLive();
/// Whether nothing more happens without the player: the world is live, or the error dialog shows.
bool IsGameSettled();

}  // namespace rz
