/*
 * Fills one island with buildings by searching for sites from the harbour on, while it keeps an
 * account of goods in units an hour. Build books the inputs of what it places as demand, and
 * BuildProducer books the output against it, so that Surplus is negative for whatever is short.
 * MeetDemands then goes on building makers until nothing is short or no site is left. The stores
 * and effects that a workshop needs are placed before the workshop itself. Goods and buildings
 * that ran out of sites are remembered for good and not tried again.
 */
#include "empire/Settlement.h"

#include "content-check/Catalog.h"
#include "core/content/PopulationTierData.h"
#include "core/content/RegionData.h"
#include "core/entities/GameEntity.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/islands/Island.h"
#include "core/resources/IslandStorageAccess.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/population/House.h"
#include "economy/population/Population.h"
#include "economy/production/EffectEmitter.h"
#include "economy/production/EffectEmitterWithCost.h"
#include "economy/production/Gatherer.h"
#include "economy/production/Harvester.h"
#include "economy/production/Monument.h"
#include "economy/production/Resource.h"
#include "economy/production/ResourceField.h"
#include "economy/production/Seeder.h"
#include "foundation/TypeExtensions.h"
#include "military/garrison/Barrack.h"

namespace rz {
namespace {

/// Houses leave every so many columns open as a lane.
constexpr int LANE_SPACING = 6;
/// How far a workshop goes to a store.
constexpr int STORE_RANGE = 3;
// Goes with STORE_RANGE both in the test for a store and in the choice of its post, so that the
// two agree on what is near.
constexpr int STORE_CORNER_CUTTING = 2;
/// Most needs are provided for with a margin; one in so many is left short.
constexpr double AMPLE_SUPPLY = 1.25;
constexpr double SHORT_SUPPLY = 0.7;
// Counted through all tiers of the island, not afresh for each one.
constexpr int SHORTAGE_GAP = 5;
constexpr int BARRACKS_PER_ISLAND = 3;
/// A farm or pasture is built only where it gets this share of the fields that would keep it busy.
constexpr double LEAST_WORKED_SHARE = 0.66;

// Follows the upgrades to the end of their chain, which must not loop back on itself. A record
// without an upgrade is returned as it is.
const GameEntityData& HighestLevel(const GameEntityData& record) {
    return record.HasUpgrade() ? HighestLevel(*record.UpgradesTo()) : record;
}

/// Range and corner cutting; nothing for a building that lays no effect.
std::pair<int, int> ReachOf(const GameEntityData& record) {
    // The plain emitter wins where a record has both kinds.
    if (const auto* emitter = ComponentOf<EffectEmitter>(record)) return {emitter->Range, emitter->RangeCornerCutting};
    const auto* emitter = ComponentOf<EffectEmitterWithCost>(record);
    return emitter ? std::pair{emitter->Range, emitter->RangeCornerCutting} : std::pair{0, 0};
}

/// The fields with which the building makes a unit a cycle; 0 for one that works none.
int FieldsWanted(const GameEntityData& record) {
    // The number serves twice: as the measure of a site that is worth building on, and as the
    // divisor for the share of the full output.
    if (const auto* harvester = ComponentOf<Harvester>(record)) return harvester->VirtualHarvesterCap;
    const auto* gatherer = ComponentOf<Gatherer>(record);
    return gatherer ? gatherer->VirtualGatherCap : 0;
}

// True only for a harvester whose crop comes back neither through the harvester itself nor through
// the resource on the crop's field. A harvester without AutoSeed must therefore have a related
// crop with a ResourceField, since both are read here.
bool NeedsSeeder(const GameEntityData& record) {
    const auto* harvester = ComponentOf<Harvester>(record);
    if (!harvester || harvester->AutoSeed) return false;
    return !ComponentOf<ResourceField>(*record.RelatedCrop)->ResourcePrefab.Prototype().Find<Resource>()->AutoSeed;
}

bool BurnsCoal(const GameEntityData* record) {
    return AnyF(Work::Of(*record).Takes, [](ResourceItem input) { return input.Resource == EnumResource::Coal; });
}

// Any building that gives access to the storage counts, not only the stores that ProvideStore has
// placed.
bool IsNearStore(const GridField* field) {
    return field->IsComponentInRange<IslandStorageAccess>(STORE_RANGE, STORE_CORNER_CUTTING);
}

}  // namespace

// The catalogue is sorted once, here. Records and Makers point into it, and what becomes available
// later is not picked up.
Settlement::Settlement(rz::Island& island, IslandPlan plan) : Island(island), Plan(std::move(plan)), Fields(island) {
    for (const GameEntityData* record : GameEntityPrefabManager::Instance()->Entities) {
        if (!Allows(*record)) continue;
        Records.push_back(record);
        // Limited buildings stay in Records, where FindRecord can pick them, but they are kept out
        // of Makers, whose entries are built again and again.
        if (record->HasLimit() || record->HasRegionLimit()) continue;
        // A building with several products is entered under each of them, so one record can come
        // up for more than one good.
        for (const ResourceItem product : Work::Of(*record).Yields) Makers[product.Resource].push_back(record);
    }
}

// Houses pass even when they are not available, so that BuildQuarter finds the house of its tier
// either way. A record without a region fits every island, and fertility or a deposit counts only
// where the record asks for it.
bool Settlement::Allows(const GameEntityData& record) const {
    return (record.Region == Island.Region() || record.Region == EnumRegion::None) &&
           (record.IsAvailable() || ComponentOf<House>(record)) &&
           (!record.NeedFertility() || Island.HasFertility(record.NeededFertility)) &&
           (record.NeededDeposit == EnumDeposit::None || Island.HasDeposit(record.NeededDeposit));
}

// The first match in the order of the catalogue, or null. Callers that cannot go on without a
// match wrap the call in Required.
const GameEntityData* Settlement::FindRecord(const std::function<bool(const GameEntityData&)>& matches) const {
    return FindF(Records, [&](const GameEntityData* record) { return matches(*record); });
}

// Every building of this class goes up through here, which keeps the account of goods complete.
// One that takes 2 of a good in each of 30 cycles an hour adds a demand of 60. Whether the field
// fits and has its effects is for the caller to settle first.
GameEntity& Settlement::Build(const GameEntityData& record, GridField* field) {
    const Work work = Work::Of(record);
    for (const ResourceItem input : work.Takes) Want(input.Resource, input.Amount * work.CyclesPerHour());
    return *Island.Build(field, &record);
}

GameEntity* Settlement::BuildNearHarbour(const GameEntityData& record) {
    for (GridField* field : Fields.FromHarbour) {
        if (!Fields.Fits(record, field)) continue;
        // Heat is asked for whatever the building is, whereas BuildProducer asks for it only where
        // the work needs it. A field that cannot be heated is passed over for the next one.
        if (Island.Region() == EnumRegion::Northern && !ProvideEffect(*field, EnumFieldFlag::Heated)) continue;
        return &Build(record, field);
    }
    return nullptr;
}

// The order decides who gets the fields close to the harbour: first the palace, which needs a
// whole block of them, then the cargo post, then the quarters as the plan lists them.
void Settlement::BuildTown() {
    if (Plan.PalaceStage) BuildPalace();
    if (const auto* post = FindRecord(&GameEntityData::IsCargoKontor)) BuildNearHarbour(*post);
    for (const auto& [tier, houses] : Plan.Quarters) BuildQuarter(*EnumPopulationExtensions::Data(tier), houses);

    // The view opens on the town.
    const std::vector<House*>& houses = Island.Population->Houses;
    Vec2 sum;
    for (const House* house : houses) sum += house->Field->Position();
    // The camera goes to the mean of all house positions: two houses at x 2 and x 6 put it at 4.
    // Without houses it stays where it was, and nothing is divided by zero.
    if (!houses.empty()) Island.LastCameraPosition = sum / static_cast<float>(houses.size());
}

// Takes the first origin from the harbour at which every cell of the block exists, fits and lies
// off the ocean. An island without such a place gets no palace, and that is no error.
void Settlement::BuildPalace() {
    const GameEntityData& foundation = Required(FindRecord(&GameEntityData::IsOversized), "palace");
    const auto hasRoom = [&](GridField* origin) {
        return std::ranges::all_of(ConstructionManager::OversizeFields, [&](Vec2i offset) {
            GridField* cell = origin->GetNeighbour(offset);
            return cell && Fields.Fits(foundation, cell) && !cell->IsNextToOcean();
        });
    };
    GridField* origin = FindF(Fields.FromHarbour, hasRoom);
    if (!origin) return;
    // Each cell of the block is cleared and reserved, since Build below is told only of the
    // origin.
    for (const Vec2i offset : ConstructionManager::OversizeFields) {
        origin->GetNeighbour(offset)->Clear();
        Fields.Reserve(origin->GetNeighbour(offset));
    }
    const GameEntityData* stage = &foundation;
    // Stage 0 keeps the foundation, and stage 2 takes the second upgrade after it. The plan must
    // not go beyond the chain, as each step reads the Monument of the stage before.
    for (int built = 0; built < *Plan.PalaceStage; ++built) stage = ComponentOf<Monument>(*stage)->UpgradesTo;
    Build(*stage, origin).TryGetComponent<Monument>()->StartUpgrade();
}

// Fewer houses than asked for go up when the plots run out, and the needs are then booked only for
// those that stand.
void Settlement::BuildQuarter(const PopulationTierData& tier, int houses) {
    const GameEntityData& house = Required(FindRecord([&](const GameEntityData& record) {
                                               const auto* home = ComponentOf<House>(record);
                                               return home && home->Data == &tier;
                                           }),
                                           "house of a tier");
    // The shore is left to the fishers.
    const auto isPlot = [&](GridField* field) {
        // With a spacing of 6, the columns 0, 6 and 12 stay open, and five columns of houses fit
        // between two lanes.
        return Fields.Fits(house, field) && field->Coordinate.x % LANE_SPACING != 0 && !field->IsNextToOcean();
    };
    const GridField* centre = FindF(Fields.FromHarbour, isPlot);
    if (!centre) return;

    int built = 0;
    for (GridField* plot : Fields.Around(*centre)) {
        if (built == houses) break;
        // Asked again for each plot, because a service built for an earlier house may have taken
        // it.
        if (!isPlot(plot)) continue;
        // The services come before the house, and a plot that an earlier one reaches needs no new
        // one. The result is not looked at, so a house goes up even where a service found no room.
        for (const PopulationWantsData* needs : {&tier.BasicNeeds, &tier.LuxuryNeeds}) {
            for (const PopulationEffectData& service : needs->Effects) ProvideEffect(*plot, service.Flag);
        }
        // The house is full from the start, which agrees with WantNeedsOf, where consumption is
        // reckoned from the same maximum.
        Build(house, plot).TryGetComponent<House>()->SetCurrentPopulation(Rational(tier.MaxPopulationPerHouse()));
        ++built;
    }
    WantNeedsOf(tier, built);
}

void Settlement::WantNeedsOf(const PopulationTierData& tier, int houses) {
    for (const PopulationWantsData* needs : {&tier.BasicNeeds, &tier.LuxuryNeeds}) {
        for (const PopulationConsumptionData& good : needs->ConsumedResources) {
            // The amount is taken as per head and second. At 0.001, ten houses of 8 people come to
            // 0.001 * 3600 * 10 * 8 = 288 an hour.
            const Rational hourly = good.ConsumedAmount * 3600 * houses * tier.MaxPopulationPerHouse();
            // The counter rises before the test, so the first four goods are ample and the fifth
            // is short. A use of 288 an hour is booked as 360 when ample and as 201.6 when short.
            const double supply = ++NeedCount % SHORTAGE_GAP == 0 ? SHORT_SUPPLY : AMPLE_SUPPLY;
            Want(good.ConsumedResource, static_cast<float>(hourly) * supply);
        }
    }
}

// Answers from Reached, the settlement's own note of the fields that its services cover. Where the
// field is missing there, a service is built nearby and all fields in its reach are entered.
bool Settlement::ProvideEffect(GridField& field, EnumFieldFlag effect) {
    // Not the field's own flag, which a service lays only while its upkeep is paid.
    std::set<const GridField*>& reached = Reached[effect];
    if (reached.contains(&field)) return true;
    const auto services =
        WhereF(Records, [effect](const GameEntityData* record) { return ContainsF(Work::Of(*record).Emits, effect); });
    // The widest range wins, so that few buildings serve many fields. There is no service at all
    // if no record of the island emits the effect.
    const GameEntityData* service =
        LargestF(services, [](const GameEntityData* record) { return ReachOf(*record).first; });
    if (!service) return false;

    // The post lies at most half the range away, rounded up: a range of 5 gives (5 + 1) / 2 = 3.
    // The filter passes only buildable grass that is not reached yet, so ground already served
    // does not speak for a post.
    const auto [range, cornerCutting] = ReachOf(*service);
    // Near the field in want, or it would end up among the farms.
    GridField* post =
        Fields.BestPost(*service, field.GetNeighbours((range + 1) / 2, 0), range, cornerCutting,
                        [&](const GridField* other) { return other->IsBuildableGrass() && !reached.contains(other); });
    if (!post) return false;
    Build(*service, post);
    for (const GridField* other : post->GetNeighbours(range, cornerCutting)) reached.insert(other);
    // A service in the north that needs heat gets it through a nested call. If that fails, the
    // service stays all the same.
    if (Island.Region() == EnumRegion::Northern && Work::Of(*service).NeedsHeat) {
        ProvideEffect(*post, EnumFieldFlag::Heated);
    }
    // The reference outlives the nested call, since a std::map does not move its elements when it
    // grows. The set is asked once more because a post chosen nearby need not reach the field when
    // corners are cut.
    return reached.contains(&field);
}

bool Settlement::ProvideStore(GridField& field) {
    if (IsNearStore(&field)) return true;
    // The first unlimited building with storage access is taken, and its last upgrade is built at
    // once.
    const GameEntityData& store =
        HighestLevel(Required(FindRecord([](const GameEntityData& record) {
                                  return ComponentOf<IslandStorageAccess>(record) && !record.HasLimit();
                              }),
                              "storehouse"));
    GridField* post = Fields.BestPost(
        store, field.GetNeighbours(STORE_RANGE, STORE_CORNER_CUTTING), STORE_RANGE, STORE_CORNER_CUTTING,
        [&](const GridField* other) { return other->IsLand() && Fields.IsFree(other) && !IsNearStore(other); });
    if (post) Build(store, post);
    return post != nullptr;
}

// Only barracks whose consumed good the island can still make are considered. They go through
// BuildProducer, so they get a store and heat like any workshop and count as producers.
void Settlement::BuildBarracks() {
    std::vector<const GameEntityData*> barracks = WhereF(Records, [this](const GameEntityData* record) {
        const auto* barrack = ComponentOf<Barrack>(*record);
        return barrack && CanMake(barrack->ConsumedResource.Resource);
    });
    // Each kind drawn leaves the list, so none comes twice. One that finds no site still uses up
    // one of the tries.
    for (int built = 0; built < BARRACKS_PER_ISLAND && !barracks.empty(); ++built)
        BuildProducer(*RandomRemove(barracks));
}

void Settlement::MeetDemands() {
    // One building for each good in turn, so that all chains have a share when the land runs out.
    for (bool hasBuilt = true; hasBuilt;) {
        hasBuilt = false;
        // Shortfalls returns a copy, so demands that a new building adds are seen in the next
        // pass. A shortage of 100 with a maker of 40 an hour takes three passes: 60 are left, then
        // 20, then none. The |= calls BuildMaker even after an earlier success, which || would
        // skip.
        for (const auto& [good, missing] : Shortfalls()) hasBuilt |= BuildMaker(good);
    }
}

void Settlement::FillUp() {
    for (bool hasBuilt = true; hasBuilt;) {
        hasBuilt = false;
        for (const auto& [good, makers] : Makers) {
            // The count includes the producers built for demands and the barracks. It is checked
            // before each good rather than once a pass, so that the number is not overshot.
            if (ProducerCount >= Plan.Producers) return;
            // The first maker stands for all makers of the good. If it wants two fields or more,
            // the good is left out, which keeps farms from using up the land.
            if (EnumResourceExtensions::IsGlobal(good) || FieldsWanted(*makers.front()) > 1) continue;
            // In the north one maker that takes coal rules out the whole good here. MeetDemands
            // knows no such bar.
            if (Island.Region() == EnumRegion::Northern && AnyF(makers, BurnsCoal)) continue;
            hasBuilt |= BuildMaker(good);
        }
    }
}

// The sign is turned round: a surplus of -40 comes out as 40, and a good that is exactly met is
// left out.
std::map<EnumResource, double> Settlement::Shortfalls() const {
    std::map<EnumResource, double> missing;
    for (const auto& [good, surplus] : Surplus) {
        if (surplus < 0) missing[good] = -surplus;
    }
    return missing;
}

bool Settlement::BuildMaker(EnumResource good) {
    if (!CanMake(good)) return false;
    // Makers whose inputs the island has come first, and among them each kind takes its turn.
    std::vector<const GameEntityData*> makers = Makers.at(good);
    // Sorts a copy, so Makers keeps its own order. Since false comes before true, {false, 3} goes
    // before {true, 0}, and {false, 1} before both. The sort is stable, so ties stay in the order
    // of the catalogue.
    std::ranges::stable_sort(makers, {}, [this](const GameEntityData* record) {
        const bool needsImports =
            AnyF(Work::Of(*record).Takes, [this](ResourceItem input) { return !CanMake(input.Resource); });
        return std::pair{needsImports, Island.BuildingCounts[record]};
    });
    if (AnyF(makers, [this](const GameEntityData* record) { return BuildProducer(*record); })) return true;
    // From here on CanMake is false for the good, so makers that take it count as needing imports.
    Exhausted.insert(good);
    return false;
}

bool Settlement::BuildProducer(const GameEntityData& record) {
    // A record that once found no site is refused at once, whichever good it is asked for, which
    // spares another search through all fields.
    if (WithoutSite.contains(&record)) return false;
    const Work work = Work::Of(record);
    const int wanted = FieldsWanted(record);
    for (GridField* site : Fields.FromHarbour) {
        if (!Fields.Fits(record, site)) continue;
        const auto isWorthIt = [&] {
            // For 6 wanted fields the bar is 6 * 0.66 = 3.96, so 4 will do and 3 will not. A
            // building that works no fields has a bar of 0 and passes.
            return std::ssize(Fields.WorkedFields(record, *site)) >= wanted * LEAST_WORKED_SHARE;
        };
        // The share is checked first, so that no store is built for a poor site. A store or heater
        // placed for a site that is then given up stays and can serve a later one.
        if (!isWorthIt() || !ProvideStore(*site)) continue;
        const bool needsHeat = Island.Region() == EnumRegion::Northern && work.NeedsHeat;
        // Checked a second time because the store or the heater may stand on fields that this site
        // was to work.
        if ((needsHeat && !ProvideEffect(*site, EnumFieldFlag::Heated)) || !isWorthIt()) continue;

        const Land::FieldList worked = Fields.WorkedFields(record, *site);
        Build(record, site);
        Cultivate(record, worked);
        // With 4 of 6 wanted fields only two thirds of the yield is booked, and fields beyond the
        // wanted number add nothing. The inputs, booked in Build, are not scaled down.
        const double share = wanted > 0 ? std::min(1.0, static_cast<double>(worked.size()) / wanted) : 1;
        for (const ResourceItem product : work.Yields)
            Want(product.Resource, -work.HourlyYield(product.Resource) * share);
        ++ProducerCount;
        return true;
    }
    WithoutSite.insert(&record);
    return false;
}

void Settlement::Cultivate(const GameEntityData& record, const Land::FieldList& fields) {
    // A gatherer of trees gets the first forest of the region, any other building the crop of its
    // own record. That can be null, and then the fields are only cleared.
    const auto* gatherer = ComponentOf<Gatherer>(record);
    const GameEntityData* crop =
        gatherer && gatherer->GatherTree ? Island.RegionData()->Forests.front().Forest : record.RelatedCrop;
    // The seeder is found by the resource that the building harvests. Without one, the middle
    // field is planted like the rest.
    const GameEntityData* seeder = !NeedsSeeder(record) ? nullptr : FindRecord([&](const GameEntityData& other) {
        const auto* sower = ComponentOf<Seeder>(other);
        return sower && sower->SeededResource == Work::Of(record).Harvests;
    });
    for (GridField* field : fields) {
        if (field->HasBuilding()) continue;
        Fields.Reserve(field);
        // The middle of the list by index: of 9 fields, the one at index 4 takes the seeder.
        if (seeder && field == fields[fields.size() / 2]) {
            Build(*seeder, field);
        } else if (!crop) {
            field->Clear();
        } else if (field->IsEmpty() || field->Object->Data != crop) {
            // A field that already carries this crop is left as it is.
            Build(*crop, field);
        }
    }
}

}  // namespace rz
