#pragma once

#include "core/entities/GameComponent.h"

namespace rz {

/// Marks a building through which transporters reach the island storage.
class IslandStorageAccess final : public GameComponent {};

}  // namespace rz
