#pragma once

#include <deque>

#include "empire/Settlement.h"

namespace rz {

/// Has what an island cannot make made on another, and carries it over: by portal to the high seas, else by ship.
/// What the fleet has no room for stays missing.
void ConnectSettlements(std::deque<Settlement>& settlements, int shipCount);

}  // namespace rz
