#pragma once

#include <string_view>

#include "core/resources/EnumResource.h"
#include "economy/walkers/ActionTask.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace rz {

class Island;
class Resource;

/// Work on one spot of a crop or tree field.
class SpotTask : public ActionTask {
public:
    int SpotIndex;

protected:
    SpotTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2 toPosition, EnumResource fetchedGood,
             std::string_view animation, int spotIndex, bool randomizeStart);

    /// Null once the field, or the whole game, is gone.
    Resource* FindSpot() const;
    bool IsOnActiveIsland() const;
};

}  // namespace rz
