#pragma once

#include <string_view>

#include "core/resources/EnumResource.h"
#include "economy/walkers/ActionTask.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace rz {

class Island;

/// A gatherer's worker fishes, mines or tends something, and brings the good home.
class GatherGoodTask final : public ActionTask {
public:
    GatherGoodTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2 toPosition,
                   EnumResource fetchedGood, std::string_view animation, bool onlySideways);

    float ActionTime() const override;
    void Update() override;
};

}  // namespace rz
