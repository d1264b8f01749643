#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/entities/GameComponent.h"
#include "core/resources/EnumResource.h"
#include "economy/production/CellPadding.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Template.h"

namespace rz {

class FieldPanelHandler;
class GridField;
class JsonValue;
class JsonWriter;
class Resource;

class ResourceField;

/// What the harvesters and seeders ask of every crop or tree field in their range. A field keeps it apart from itself,
/// in one pool with those of all other fields, so that a look over a range reads a few lines of memory where it read
/// several for each field. A spot's good never changes once it is made.
///
/// A record is 32 bytes and lies on a boundary of 32, so that each is read in one line: a field holds a handful of
/// spots, and a handful of harvesters reach it.
struct alignas(32) CropCounts {
    std::uint16_t SpotCount = 0;
    std::uint16_t RipeSpotCount = 0;

private:
    /// The good of the first spot, as its index, so that the record keeps room for `SpotsHeard`.
    std::uint8_t SharedSpotGoodIndex = 0;

public:
    bool SpotsShareGood : 1 = true;
    bool MayHaveUncultivatedSpot : 1 = true;
    /// How many harvesters reach the field: its `UsedByHarvester` count, read again whenever its effects change.
    std::uint16_t Harvesters = 0;
    /// Whether a refill or a use of a spot may be heard, and by whom where one alone listens, as
    /// `GridField::KeepSpotsHeardIn` writes it: everything heard, through the field's events, until the field is
    /// placed.
    std::uint32_t SpotsHeard = UINT8_MAX;
    int OldestRipeTick = 0;
    /// Of the ripe spots, the one used up longest ago, the first of them where several were used up at the same tick;
    /// null while none is ripe.
    Resource* OldestRipe = nullptr;
    /// The field that these counts are of.
    ResourceField* Crop = nullptr;

    /// Whether any spot grows this good, answered without a visit to the spots where they all grow the same.
    [[nodiscard]] bool HasSpotOf(EnumResource good) const;
    /// False where every spot grows another good. Every spot comes from the field's one `ResourcePrefab`, so every
    /// later spot will grow that good too.
    [[nodiscard]] bool MayGrow(EnumResource good) const {
        return !SpotsShareGood || SpotCount == 0 || good == SharedSpotGood();
    }
    [[nodiscard]] EnumResource SharedSpotGood() const { return static_cast<EnumResource>(SharedSpotGoodIndex); }

private:
    friend class Resource;
    friend class ResourceField;

    void SpotRipened(Resource& spot);
    void SpotStoppedBeingRipe(const Resource& spot);
};
static_assert(sizeof(CropCounts) == 32);

/// Where the fields keep their counts: records side by side in blocks that stay in place, each found by its place, so
/// that a harvester can keep the places of those in its range in a few bytes. Those of removed fields are taken again
/// by the next.
class CropCountsPool {
public:
    [[nodiscard]] static CropCounts& At(std::uint32_t place) { return Blocks[place >> BLOCK_BITS][place & BLOCK_MASK]; }
    /// A clear record for the field, and its place.
    static std::uint32_t Take(ResourceField* crop);
    static void Give(std::uint32_t place);

private:
    static constexpr unsigned BLOCK_BITS = 7;
    static constexpr std::uint32_t BLOCK_MASK = (std::uint32_t{1} << BLOCK_BITS) - 1;
    /// Room for half a million fields, far more than any archipelago holds.
    static constexpr std::uint32_t MAX_BLOCKS = 4096;

    // Never freed, so that a field that outlives the end of the program's statics can still give its record back.
    static inline constinit std::array<CropCounts*, MAX_BLOCKS> Blocks{};
    static inline constinit std::uint32_t Taken = 0;
    static inline constinit std::vector<std::uint32_t>* Returned = nullptr;
};

/// A crop or tree field. Its plants are spots, child objects that are addressed by index and never go away.
class ResourceField final : public GameComponent {
public:
    ResourceField();
    ResourceField(const ResourceField&) = delete;
    ResourceField& operator=(const ResourceField&) = delete;
    ~ResourceField() override;

    /// Keeps a spot behind whatever else stands at the same height.
    static constexpr Vec2 SortingOffset{0.0f, 0.001f};

    /// One spot; see `Resource::Assemble`.
    Template ResourcePrefab;
    EnumResource ResourceType = EnumResource::None;
    /// How many spots the field of a new island has.
    int MinResourceSpotCount = 1;
    int MaxResourceSpotCount = 1;
    int ResourceSpotCountWhenBuilt = 1;
    CellPadding SpotPaddingPercentage;

    std::vector<Resource*> ResourceSpots;

    int ResourceSpotCount() const { return Counts->SpotCount; }
    /// Kept by the spots, so that a look for a ripe one need not visit them all.
    int RipeSpotCount() const { return Counts->RipeSpotCount; }
    bool HasSpotOf(EnumResource good) const { return Counts->HasSpotOf(good); }
    bool MayGrow(EnumResource good) const { return Counts->MayGrow(good); }
    /// False only after a seeder found no uncultivated spot here and none can have become uncultivated since.
    bool MayHaveUncultivatedSpot() const { return Counts->MayHaveUncultivatedSpot; }
    void FoundNoUncultivatedSpot() { Counts->MayHaveUncultivatedSpot = false; }
    /// The counts in their pool, which stay in place as long as the field does.
    [[nodiscard]] CropCounts& SpotCounts() const { return *Counts; }
    [[nodiscard]] std::uint32_t SpotCountsPlace() const { return CountsPlace; }
    /// The spots of a field that the player lays out.
    int BuiltSpotCount() const;
    int RandomSpotCount(bool randomize) const;
    void InitSpots(bool randomize);
    /// Adds a seedling, or on an island being generated a ripe plant, and returns it with its index.
    std::pair<Resource*, int> AddSpot();

    void PlayBuildAnimation();
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler);

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
    bool HasState() const override { return true; }
    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;

private:
    friend class Resource;

    bool IsCrop() const;
    Vec2 CropOffset() const;
    Vec2 FindRoomyOffset() const;
    Resource& CreateSpot(Vec2 offset);
    void ReadySpotInGrid(Resource& spot);

    /// Where each spot stands, from the middle of the cell and without `SortingOffset`.
    std::vector<Vec2> SpotOffsets;
    friend struct CropCounts;
    bool HasSpotOfMixed(EnumResource good) const;
    /// Keeps `CropCounts::Harvesters`.
    void CountHarvesters();
    /// Finds `CropCounts::OldestRipe` among the spots again.
    void FindOldestRipeSpot();

    const std::uint32_t CountsPlace;
    CropCounts* const Counts;
};

inline bool CropCounts::HasSpotOf(EnumResource good) const {
    return SpotsShareGood ? SpotCount > 0 && good == SharedSpotGood() : Crop->HasSpotOfMixed(good);
}

}  // namespace rz
