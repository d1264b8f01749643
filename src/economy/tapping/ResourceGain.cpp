/*
 * Holds one gain or loss for a pop-up, hands its item, signed amount and world position to the
 * live bindings, and counts as expired after a second of real time.
 */
#include "economy/tapping/ResourceGain.h"

#include <fmt/format.h>

#include "foundation/binding/LiveBindingNode.h"
#include "platform/system/Time.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

constexpr double SECONDS_SHOWN = 1;

}  // namespace

ResourceGain::ResourceGain(Vec2i coordinate, const AnyItem& item)
    : Coordinate(coordinate), Item(item), SpawnTime(Time::RealTime()) {}

bool ResourceGain::Expired() const {
    return Time::RealTime() - SpawnTime > SECONDS_SHOWN;
}

// The plus in the format keeps the sign on gains too: 5 becomes +5 and -3 stays -3.
void ResourceGain::UpdateLiveBindings(LiveBindingNode& node) {
    node.UpdateObject(Item)
        .UpdateString(fmt::format("{:+}", Item.Amount), "Amount")
        .UpdateBool(Item.Amount < 0, "IsNegative")
        .UpdateVector2(MapManager::Instance()->CoordinateToWorld(Coordinate));
}

}  // namespace rz
