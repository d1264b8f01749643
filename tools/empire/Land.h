#pragma once

#include <functional>
#include <set>
#include <vector>

#include "core/islands/GridField.h"

namespace rz {

class GameEntityData;

/// The fields of one island as a player sees them when looking for a place to build. Wild trees count as free land;
/// the fields that a farm or pasture works do not.
class Land {
public:
    using FieldList = std::vector<GridField*>;

    explicit Land(rz::Island& island);

    /// Every field, from the trading post outwards.
    const FieldList FromHarbour;

    [[nodiscard]] FieldList Around(const GridField& centre) const;

    [[nodiscard]] bool IsFree(const GridField* field) const;
    [[nodiscard]] bool Fits(const GameEntityData& record, GridField* field) const;
    void Reserve(const GridField* field) { Reserved.insert(field); }

    /// The free field among `candidates` from which a building of that reach gets to the most fields that `lack` it.
    /// Null if it fits on none.
    [[nodiscard]] GridField* BestPost(const GameEntityData& record, const FieldList& candidates, int range,
                                      int cornerCutting, const std::function<bool(const GridField*)>& lack) const;

    /// What a gatherer or harvester would work from there, leaving out what others have.
    [[nodiscard]] FieldList WorkedFields(const GameEntityData& record, const GridField& site) const;

private:
    std::set<const GridField*> Reserved;
};

}  // namespace rz
