#pragma once

#include <utility>

#include "core/islands/Island.h"

namespace rz {

/// A command that calls `action(island, arguments...)`, and does nothing once the island is gone.
template <class Action>
auto IslandCommand(Island& island, Action action) {
    return [target = Handle(&island), action = std::move(action)](const auto&... arguments) {
        if (target) action(*target, arguments...);
    };
}

}  // namespace rz
