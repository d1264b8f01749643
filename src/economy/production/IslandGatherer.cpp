/*
 * Turns unlocked land into goods each cycle and carries the fraction of a unit that is left over
 * in AmountRemainder, the one value it adds to the savegame.
 */
#include "economy/production/IslandGatherer.h"

#include "core/islands/Island.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/production/ProductionStatistics.h"
#include "foundation/RationalRemainder.h"
#include "foundation/json/JsonMembers.h"

namespace rz {

int IslandGatherer::GathererFieldCount(const rz::Island* island) const {
    return (island ? island : Island())->UnlockedFieldCount().Unlocked;
}

bool IslandGatherer::OnExecute() {
    // With 250 unlocked fields and a VirtualGatherCap of 100, a cycle is worth 2.5 units: the
    // first yields 2 and keeps 1/2, the next yields 3.
    const int units = Accrue(AmountRemainder, Rational(GathererFieldCount(), VirtualGatherCap));
    CountProduction(GatheredResource, units);
    GlobalResourceManager::Transact(GatheredResource, units, Island());
    return true;
}

bool IslandGatherer::HasState() const {
    return GameTimeComponent::HasState() || AmountRemainder != 0;
}

void IslandGatherer::WriteAsJson(JsonWriter& writer) const {
    GameTimeComponent::WriteAsJson(writer);
    if (AmountRemainder != 0) WritePropertyNameAndValue(writer, "AmountRemainder", AmountRemainder);
}

void IslandGatherer::LoadFromJson(const JsonValue& json) {
    GameTimeComponent::LoadFromJson(json);
    AmountRemainder = AsRational(json, "AmountRemainder");
}

}  // namespace rz
