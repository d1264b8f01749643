/*
 * Reduces a building's record to one cycle of work: what it takes, yields and emits, how long that
 * lasts and how much land it needs. Work::Of looks for each kind of component in turn and adds
 * what it finds to the same Work, so a record with none of them keeps the defaults. HourlyYield
 * then scales a yield by the cycles in an hour.
 */
#include "content-check/Work.h"

#include "content-check/Catalog.h"
#include "economy/production/EffectEmitter.h"
#include "economy/production/EffectEmitterWithCost.h"
#include "economy/production/Factory.h"
#include "economy/production/Gatherer.h"
#include "economy/production/Harvester.h"
#include "economy/production/IslandGatherer.h"
#include "military/garrison/Barrack.h"

namespace rz {

Work Work::Of(const GameEntityData& entity) {
    Work work;
    if (const auto* timed = ComponentOf<GameTimeComponent>(entity)) {
        // At least one second, because CyclesPerHour divides by it.
        work.Seconds = std::max(1, timed->Cooldown);
        work.NeedsHeat = !timed->IsSelfHeated;
    }
    // The factory comes before the gatherers and the barrack because it assigns whole lists, while
    // they append to them.
    if (const auto* factory = ComponentOf<Factory>(entity)) {
        work.Takes = factory->Consumes;
        work.Yields = factory->Produces;
    }
    if (const auto* gatherer = ComponentOf<Gatherer>(entity)) {
        work.Yields.push_back({gatherer->GatheredResource, 1});
        // Trees and grass take up land of their own. With a VirtualGatherCap of 8, Fields becomes
        // 9, as it starts at 1 for the building; other gatherers add nothing.
        if (gatherer->GatherTree || gatherer->GatherTileType == EnumTileType::Grass) {
            work.Fields += gatherer->VirtualGatherCap;
        }
    }
    if (const auto* harvester = ComponentOf<Harvester>(entity)) {
        work.Yields.push_back({harvester->HarvestedResource, 1});
        work.Harvests = harvester->HarvestedResource;
        work.Fields += harvester->VirtualHarvesterCap;
    }
    if (const auto* seeker = ComponentOf<IslandGatherer>(entity)) work.Yields.push_back({seeker->GatheredResource, 1});
    if (const auto* barrack = ComponentOf<Barrack>(entity)) work.Takes.push_back(barrack->ConsumedResource);
    if (const auto* emitter = ComponentOf<EffectEmitter>(entity)) work.Emits = emitter->EmittedFlags;
    if (const auto* emitter = ComponentOf<EffectEmitterWithCost>(entity)) {
        work.Takes = emitter->Consumes;
        work.Emits = emitter->EmittedFlags;
    }
    return work;
}

double Work::HourlyYield(EnumResource good) const {
    // The first entry for the good decides. An Amount of 2 every 30 seconds gives 120 cycles and
    // so 240 an hour, and a good that is not yielded gives 0.
    const auto item = std::ranges::find(Yields, good, &ResourceItem::Resource);
    return item == Yields.end() ? 0 : item->Amount * CyclesPerHour();
}

}  // namespace rz
