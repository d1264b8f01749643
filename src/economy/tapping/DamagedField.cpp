/*
 * Collects tap damage on one coordinate and, each time it reaches the threshold of the pending
 * yield, books the goods through TapManager and draws the next yield, which may have another
 * threshold.
 */
#include "economy/tapping/DamagedField.h"

#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/islands/EnumFieldFlag.h"
#include "core/islands/GridField.h"
#include "economy/tapping/TapManager.h"
#include "foundation/binding/LiveBindingNode.h"
#include "meta/statistics/StatisticsManager.h"
#include "world/map/MapManager.h"

namespace rz {

DamagedField::DamagedField(Vec2i coordinate, GridField* field, bool splash)
    : Coordinate(coordinate), Field(field), Splash(splash), FieldData(TapManager::GenerateFieldData(field, splash)) {}

void DamagedField::Damage(int amount) {
    LastTappedTick = GameTimeManager::CurrentTick;
    CurrentDamage += amount;
    // Without the first test a threshold of 0, meaning nothing to gain, would loop forever. At 100
    // damage and a threshold of 120, a hit of 40 pays once and leaves 20.
    while (FieldData.Threshold >= 1 && CurrentDamage >= FieldData.Threshold) {
        const int yield = Field ? Field->GatherValue(EnumFieldFlag::FishBoost).Trunc() : 1;
        StatisticsManager::Current()->GoodsByTaps.Inc(FieldData.Resource, yield);
        TapManager::Instance()->GainResource(Coordinate, FieldData.Resource, yield);
        CurrentDamage -= FieldData.Threshold;
        FieldData = TapManager::GenerateFieldData(Field, Splash);
    }
}

bool DamagedField::Expired() const {
    // Damage of exactly 0 is left when a hit just meets the threshold, and the bar then goes at
    // once.
    return CurrentDamage <= 0 || GameTimeManager::SecondsSinceTick(LastTappedTick) > TapManager::ExpireDuration;
}

void DamagedField::UpdateLiveBindings(LiveBindingNode& node) {
    node.UpdateFloat(static_cast<float>(CurrentDamage) / static_cast<float>(std::max(1, FieldData.Threshold)),
                     "Progress")
        .UpdateVector2(MapManager::Instance()->CoordinateToWorld(Coordinate));
}

}  // namespace rz
