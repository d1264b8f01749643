#pragma once

#include <vector>

#include "core/content/GameEntityData.h"
#include "core/islands/EnumFieldFlag.h"

namespace rz {

/// What a building does in one cycle, whichever component does it.
struct Work {
    std::vector<ResourceItem> Takes;
    std::vector<ResourceItem> Yields;
    std::vector<EnumFieldFlag> Emits;
    /// The good whose crops or trees must stand in range.
    EnumResource Harvests = EnumResource::None;
    int Seconds = 1;
    /// The land it takes at full output, its own field included.
    int Fields = 1;
    /// Whether it stops on a northern field without heat.
    bool NeedsHeat = false;

    static Work Of(const GameEntityData& entity);

    /// How much of a good it yields in an hour.
    [[nodiscard]] double HourlyYield(EnumResource good) const;
    [[nodiscard]] double CyclesPerHour() const { return 3600.0 / Seconds; }
};

}  // namespace rz
