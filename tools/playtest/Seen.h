#pragma once

namespace rz {

class LiveBindingNode;

/// The nodes below "Seen": what a player can tell by looking, whether or not a screen shows it just now.
LiveBindingNode& LookAround();

}  // namespace rz
