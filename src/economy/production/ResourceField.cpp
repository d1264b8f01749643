/*
 * Creates, saves and loads the spots of a field and keeps the pooled CropCounts record that
 * answers questions about them. New and loaded spots alike pass through CreateSpot, which
 * registers them in the record, and then through ReadySpotInGrid. Afterwards the spots report
 * changes of ripeness to the record themselves, and it turns back to the field only when its
 * oldest ripe spot is lost. ResourceSpots, SpotOffsets and each spot's Index share one order,
 * which must not change.
 */
#include "economy/production/ResourceField.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/content/GameEntityData.h"
#include "core/islands/GridField.h"
#include "core/islands/IslandManager.h"
#include "core/save/SavegameManager.h"
#include "economy/production/Resource.h"
#include "foundation/json/JsonMembers.h"
#include "foundation/math/Vectors.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/ascension/EnumChallenge.h"
#include "platform/base/Error.h"
#include "platform/system/RandomGenerator.h"
#include "ui/animation/AnimatorHelper.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

constexpr int PLACEMENT_TRIES = 20;
constexpr int LEAST_WASTELAND_SPOTS = 3;
/// Trees are tall and narrow, so room to the side counts for less than room in front.
constexpr Vec2 ROOM_WEIGHTS{0.5f, 1.0f};

bool IsWasteland() {
    return AscensionManager::Has(EnumChallenge::NorthernWasteland);
}

}  // namespace

// Reuses a returned place first and otherwise takes the next new one, allocating a block whenever
// Taken reaches a multiple of 128. Place 300, for example, is record 44 of block 2. Blocks never
// move, so pointers to records stay valid as more fields are added.
std::uint32_t CropCountsPool::Take(ResourceField* crop) {
    std::uint32_t place = 0;
    if (Returned && !Returned->empty()) {
        place = Returned->back();
        Returned->pop_back();
    } else {
        if ((Taken & BLOCK_MASK) == 0) {
            if (Taken >> BLOCK_BITS == MAX_BLOCKS) throw Error("More than {} crop and tree fields", Taken);
            Blocks[Taken >> BLOCK_BITS] = new CropCounts[BLOCK_MASK + 1];
        }
        place = Taken++;
    }
    CropCounts& counts = At(place);
    // A reused place still holds the counts of its former field.
    counts = CropCounts{};
    counts.Crop = crop;
    return place;
}

void CropCountsPool::Give(std::uint32_t place) {
    if (!Returned) Returned = new std::vector<std::uint32_t>;
    Returned->push_back(place);
}

// Counts is looked up through CountsPlace, so CountsPlace must stay declared before it in the
// class.
ResourceField::ResourceField() : CountsPlace(CropCountsPool::Take(this)), Counts(&CropCountsPool::At(CountsPlace)) {}

ResourceField::~ResourceField() {
    // From here on the next field may take over the record, so a place or pointer obtained earlier
    // must no longer be used for this field.
    CropCountsPool::Give(CountsPlace);
}

bool ResourceField::IsCrop() const {
    return GameEntityData && GameEntityData->IsCrop();
}

bool ResourceField::HasSpotOfMixed(EnumResource good) const {
    return std::ranges::any_of(ResourceSpots, [good](const Resource* spot) { return spot->ResourceType == good; });
}

// In the wasteland a field gets its maximum instead, but at least 3 spots: built with 1 and a
// maximum of 5 gives 5, and a maximum of 2 gives 3. Where both numbers are equal, the count stays
// as it is, even below 3.
int ResourceField::BuiltSpotCount() const {
    if (IsWasteland() && ResourceSpotCountWhenBuilt != MaxResourceSpotCount) {
        return std::max(LEAST_WASTELAND_SPOTS, MaxResourceSpotCount);
    }
    return ResourceSpotCountWhenBuilt;
}

int ResourceField::RandomSpotCount(bool randomize) const {
    return randomize ? RandomGenerator::Range(MinResourceSpotCount, MaxResourceSpotCount + 1) : BuiltSpotCount();
}

void ResourceField::InitSpots(bool randomize) {
    for (int left = RandomSpotCount(randomize); left > 0; --left) AddSpot();
}

void ResourceField::ReadyInGrid(GridField* field) {
    GameComponent::ReadyInGrid(field);
    // Only a change of the field's effects changes how many harvesters reach it.
    field->OnEffectsChanged.Subscribe<&ResourceField::CountHarvesters>(this);
    // The subscription reports later changes only, so the present effects are counted once here.
    CountHarvesters();
    field->KeepSpotsHeardIn(&Counts->SpotsHeard);
    // While a game loads, LoadFromJson creates the spots; adding them here as well would double
    // them.
    if (!SavegameManager::IsLoadingGame) InitSpots(IslandManager::IsGeneratingIsland && !IsWasteland());
}

void ResourceField::RemoveFromGrid(GridField* field) {
    field->OnEffectsChanged.Unsubscribe<&ResourceField::CountHarvesters>(this);
    // The grid field holds a pointer into the pooled record, which must be withdrawn before the
    // record can pass to another field.
    field->ForgetSpotsHeardIn(&Counts->SpotsHeard);
    Counts->Harvesters = 0;
    GameComponent::RemoveFromGrid(field);
}

void ResourceField::CountHarvesters() {
    Counts->Harvesters = static_cast<std::uint16_t>(Field->EffectorCount(EnumFieldFlag::UsedByHarvester));
}

void ResourceField::FindOldestRipeSpot() {
    // SpotRipened counts each ripe spot again, so the count has to restart from zero.
    Counts->RipeSpotCount = 0;
    Counts->OldestRipe = nullptr;
    for (Resource* spot : ResourceSpots) {
        if (spot->IsRipe) Counts->SpotRipened(*spot);
    }
}

// Keeps the current oldest unless the new spot was used up earlier, or at the same tick with a
// lower index. If spot 2 holds tick 40, spot 3 with tick 40 changes nothing, while spot 1 with
// tick 40 replaces it.
void CropCounts::SpotRipened(Resource& spot) {
    ++RipeSpotCount;
    const int tick = spot.LastDepletedTick;
    if (OldestRipe && (tick > OldestRipeTick || (tick == OldestRipeTick && spot.Index > OldestRipe->Index))) return;
    OldestRipe = &spot;
    OldestRipeTick = tick;
}

void CropCounts::SpotStoppedBeingRipe(const Resource& spot) {
    --RipeSpotCount;
    // Losing any other spot leaves the oldest one valid, so the scan over all spots is needed only
    // here.
    if (&spot != OldestRipe) return;
    OldestRipe = nullptr;
    if (RipeSpotCount > 0) Crop->FindOldestRipeSpot();
}

std::pair<Resource*, int> ResourceField::AddSpot() {
    Resource& spot = CreateSpot(IsCrop() ? Vec2{} : FindRoomyOffset());
    if (!IslandManager::IsGeneratingIsland) {
        // Deplete is used because it raises no event: the spot has no SpotField until
        // ReadySpotInGrid. If the spot seeds itself, Deplete has already started its growth and
        // the Seed below does nothing.
        spot.Deplete();
        spot.Seed();
    }
    ReadySpotInGrid(spot);
    return {&spot, ResourceSpotCount() - 1};
}

// Tries 20 random points and keeps the one whose nearest spot is farthest away. Without any spots
// there is nothing to compare, and the last point tried is returned.
Vec2 ResourceField::FindRoomyOffset() const {
    Vec2 best;
    float bestRoom = -1;
    for (int i = 0; i < PLACEMENT_TRIES; ++i) {
        const Vec2 candidate = SpotPaddingPercentage.RandomPoint({});
        float room = std::numeric_limits<float>::max();
        for (const Resource* spot : ResourceSpots) {
            room = std::min(room, WeightedAxisDistanceTo(candidate, spot->Object().LocalPosition, ROOM_WEIGHTS));
        }
        if (room > bestRoom || ResourceSpots.empty()) {
            best = candidate;
            bestRoom = room;
        }
    }
    return best;
}

/// A crop hangs from the upper edge of its cell, so that whoever walks across the field is drawn in front of it.
Vec2 ResourceField::CropOffset() const {
    return Vec2{0, MapManager::Instance()->CellSize() * 0.5f} - SortingOffset;
}

Resource& ResourceField::CreateSpot(Vec2 offset) {
    SceneObject& object = ResourcePrefab.Instantiate(Object(), IsCrop() ? CropOffset() : offset + SortingOffset);
    Resource& spot = object.Require<Resource>();
    ResourceSpots.push_back(&spot);
    SpotOffsets.push_back(offset);
    spot.Crop = Counts;
    // The index breaks ties in SpotRipened, so it must be set before the spot is counted.
    spot.Index = Counts->SpotCount;
    if (spot.IsRipe) Counts->SpotRipened(spot);
    // A good whose index the record cannot hold counts as mixed, so that the spots themselves are asked.
    const auto good = static_cast<std::uint32_t>(spot.ResourceType);
    if (Counts->SpotCount == 0) Counts->SharedSpotGoodIndex = static_cast<std::uint8_t>(good);
    // Once false, this stays false for later spots. A good with index 300 would be stored as 44,
    // but the range check marks the field as mixed, so the stored index is not relied on.
    Counts->SpotsShareGood =
        Counts->SpotsShareGood && good <= UINT8_MAX && spot.ResourceType == Counts->SharedSpotGood();
    ++Counts->SpotCount;
    Counts->MayHaveUncultivatedSpot = true;
    return spot;
}

void ResourceField::ReadySpotInGrid(Resource& spot) {
    for (GameComponent* component : spot.Object().FindAll<GameComponent>()) component->ReadyInGrid(Field);
}

void ResourceField::PlayBuildAnimation() {
    for (const Resource* spot : ResourceSpots) {
        if (AnimatorHelper* animator = spot->Object().Find<AnimatorHelper>())
            animator->PlayAndDisable("BuildField", true);
    }
}

void ResourceField::WriteAsJson(JsonWriter& writer) const {
    // The spots lie apart; asking for all of them at once lets their lines come in together.
    for (const Resource* spot : ResourceSpots) {
        // Requests the first 192 bytes of each spot in steps of 64; this is only a hint and does
        // not affect what is written.
        const auto* lines = reinterpret_cast<const char*>(spot);
        __builtin_prefetch(lines);
        __builtin_prefetch(lines + 64);
        __builtin_prefetch(lines + 128);
    }
    writer.WritePropertyName("spots");
    writer.WriteStartArray();
    for (std::size_t i = 0; i < ResourceSpots.size(); ++i) {
        writer.WriteStartObject();
        // A spot without state still gets an object, since loading creates one spot per array
        // element.
        if (ResourceSpots[i]->HasState()) WritePropertyNameAndObject(writer, "resource", *ResourceSpots[i]);
        if (!IsCrop()) WritePropertyNameAndValue(writer, "offset", SpotOffsets[i]);
        writer.WriteEndObject();
    }
    writer.WriteEndArray();
}

void ResourceField::LoadFromJson(const JsonValue& json) {
    for (const JsonValue& saved : json["spots"].Items()) {
        Resource& spot = CreateSpot(AsVector2(saved, "offset"));
        // Crop is already set at this point, so loading an unripe spot takes it back out of the
        // ripe count that CreateSpot raised.
        TryPopulateObject(saved, "resource", spot);
        ReadySpotInGrid(spot);
    }
}

}  // namespace rz
