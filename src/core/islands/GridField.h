#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <forward_list>
#include <initializer_list>
#include <optional>
#include <span>
#include <typeinfo>
#include <vector>

#include "core/entities/GameComponent.h"
#include "core/islands/ComponentRange.h"
#include "core/islands/EnumDeposit.h"
#include "core/islands/EnumFieldFlag.h"
#include "core/islands/GoodsEvent.h"
#include "core/resources/EnumResource.h"
#include "foundation/Rational.h"
#include "platform/base/Delegate.h"
#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

namespace rz {

class GameEntity;

/// The calls of the workers that hear of the spots on the fields in their range, each at a place, so that a crop can
/// keep its field's one listener in a few bits beside what its spots read. Place 0 is nobody's.
class SpotListeners {
public:
    [[nodiscard]] static const Delegate<>& At(std::uint32_t place) { return (*Calls)[place]; }
    /// A place for the call, which stays there until it is given back.
    static std::uint32_t Take(Delegate<> call);
    static void Give(std::uint32_t place);

private:
    // Never freed, so that a worker that outlives the end of the program's statics can still give its place back.
    static inline constinit std::vector<Delegate<>>* Calls = nullptr;
    static inline constinit std::vector<std::uint32_t>* Returned = nullptr;
};

/// One cell of an island: its terrain, the entity on it, that entity's behaviours and the effects laid on it.
///
/// A field begins on a cache line of its own, and what the buildings' cycles read of it lies in its first three: the
/// entity, the effects and the terrain type in the first, the behaviours and the neighbourhoods in the second, the
/// storage event in the third. What only building, loading and the screens read comes after.
class alignas(64) GridField final : public Tracked, public IJsonSerializableObject {
public:
    using Fields = std::span<GridField* const>;

    GridField(rz::Island* island, Vec2i coordinate, EnumTileType type)
        : Island(island), Type(type), Coordinate(coordinate) {}
    GridField(const GridField&) = delete;
    GridField& operator=(const GridField&) = delete;

    rz::Island* const Island;
    /// Changed only by `Place` and `Clear`.
    GameEntity* Object = nullptr;

private:
    int _ActiveEffects = 0;

public:
    EnumTileType Type;
    bool IsRiver = false;
    /// The sides that the river enters from (high four bits) and leaves to (low four): 8 north, 4 east, 2 south, 1
    /// west.
    std::uint8_t RiverFlow = 0;
    /// False under the clouds.
    bool IsRevealed = true;

private:
    struct Registration {
        const std::type_info* Class;
        GameComponent* Component;
    };
    struct Neighbourhood;

    std::vector<Registration> Components;
    mutable std::forward_list<Neighbourhood> GetNeighboursCache;

public:
    /// False in a sector that is not conquered. Read beside the behaviours, whenever a range is walked.
    bool IsUnlocked = true;

private:
    /// The effects' counts by the flag's bit, so that a harvester's look at how many share a field reads the line it
    /// read the field's behaviours from. A count too large for a byte, and one of a flag that is not a single bit, is
    /// in `ActiveEffectCounts` instead.
    static constexpr std::size_t INLINE_FLAG_BITS = 25;
    static constexpr std::uint8_t COUNTED_APART = 255;
    std::array<std::uint8_t, INLINE_FLAG_BITS> EffectorCounts{};

public:
    /// The stock of the building on this field changed in a good; each listener hears only of the goods it cares for.
    /// It fills the field's third line, the one line of the field that a booking reads.
    alignas(64) GoodsEvent OnSpecificStorageChanged;

    /// x to the east, y to the north.
    Vec2i Coordinate;
    EnumDeposit DepositType = EnumDeposit::None;
    int Height = 0;
    std::optional<int> SectorID;
    /// Working values of island generation; never saved.
    bool IsReachable = false;
    EnumTileType TempType = EnumTileType::None;

private:
    // A spot of the crop or tree on this field grew ripe again, or was used up; heard by the workers in range.
    Event<> OnResourceRefilled;
    Event<> OnResourceDepleted;

public:
    Event<> OnObjectsChanged;
    /// With the new entity, or null.
    Event<GameEntity*> OnObjectChanged;
    /// With the entity that is about to go, or null.
    Event<GameEntity*> OnBeforeObjectChanged;
    Event<> OnEffectsChanged;

    /// The word that the crop on the field keeps beside what its spots read, so that a spot need not read the field to
    /// learn who would hear it. In its two low bits, whether each event may be heard: a bit is clear only while its
    /// event has had no subscriber since the crop was placed. Above them, for each event, while it has exactly one
    /// subscriber whose place among the `SpotListeners` fits, that place, which the spot then calls directly; else 0.
    static constexpr std::uint32_t REFILLS_HEARD = 1;
    static constexpr std::uint32_t DEPLETIONS_HEARD = 2;
    static constexpr std::uint32_t ALL_SPOTS_HEARD = REFILLS_HEARD | DEPLETIONS_HEARD;
    /// The crop's word, written now and whenever someone begins or stops listening.
    void KeepSpotsHeardIn(std::uint32_t* heard);
    /// The crop goes; its word says from now on that everything is heard, through the events.
    void ForgetSpotsHeardIn(std::uint32_t* heard);

    /// What a worker hears of the spots on the field: one grown ripe again, or one used up, as the bit of the crop's
    /// word. The worker is its place among the `SpotListeners`.
    enum class SpotEvent : std::uint8_t { Refilled = REFILLS_HEARD, Depleted = DEPLETIONS_HEARD };
    void HearSpots(SpotEvent which, std::uint32_t listener);
    void StopHearingSpots(SpotEvent which, std::uint32_t listener);
    void RaiseSpotEvent(SpotEvent which) { EventOf(which).Raise(); }
    /// The one listener to the event that the crop's word holds, or 0 where the field's event must be raised.
    [[nodiscard]] static std::uint32_t SoleSpotListenerIn(std::uint32_t heard, SpotEvent which) {
        return heard >> ListenerShift(which) & MAX_SOLE_LISTENER;
    }

private:
    static constexpr int SOLE_LISTENER_BITS = 15;
    static constexpr std::uint32_t MAX_SOLE_LISTENER = (std::uint32_t{1} << SOLE_LISTENER_BITS) - 1;
    static constexpr int ListenerShift(SpotEvent which) {
        return which == SpotEvent::Refilled ? 2 : 2 + SOLE_LISTENER_BITS;
    }
    Event<>& EventOf(SpotEvent which) { return which == SpotEvent::Refilled ? OnResourceRefilled : OnResourceDepleted; }
    std::uint16_t& SoleListenerOf(SpotEvent which) {
        return which == SpotEvent::Refilled ? SoleRefillListener : SoleDepletionListener;
    }
    /// The crop's word as it stands now, with the bits of the events heard so far.
    [[nodiscard]] std::uint32_t SpotsHeardWord(std::uint32_t heardBits) const {
        return heardBits | std::uint32_t{SoleRefillListener} << ListenerShift(SpotEvent::Refilled) |
               std::uint32_t{SoleDepletionListener} << ListenerShift(SpotEvent::Depleted);
    }

public:
    void ObjectsChanged() { OnObjectsChanged.Raise(); }
    void ObjectChanged(GameEntity* newObject) { OnObjectChanged.Raise(newObject); }
    void BeforeObjectChanged(GameEntity* currentObject) { OnBeforeObjectChanged.Raise(currentObject); }
    void EffectsChanged() { OnEffectsChanged.Raise(); }
    void SpecificStorageChanged(EnumResource resource) { OnSpecificStorageChanged.Raise(resource); }

    // The entity.

    [[nodiscard]] bool IsEmpty() const { return Object == nullptr; }
    [[nodiscard]] bool IsGatherable() const;
    [[nodiscard]] bool HasBuilding() const;
    [[nodiscard]] bool HasTree() const;
    [[nodiscard]] bool HasCrop() const;
    [[nodiscard]] bool IsResource() const;
    [[nodiscard]] bool IsDestructable() const { return Object && IsUnlocked; }

    /// Readies the new entity before it destroys the one that stood here, so an upgraded warehouse keeps its stock.
    void Place(GameEntity* gameEntity, bool wasMoved = false);
    /// Takes the entity off the field. Returns it if it was not destroyed; it must then be placed elsewhere.
    GameEntity* Clear(bool destroy = true);
    /// Moves the entity of another field here.
    void PlaceFrom(GridField* from);
    /// Unlocks the field and lets the buildings that wait for it know.
    void Unlock();

    // Effects are counted: a flag is on until the last building that applied it has removed it.

    void ApplyEffect(EnumFieldFlag flag);
    void RemoveEffect(EnumFieldFlag flag);
    [[nodiscard]] int EffectorCount(EnumFieldFlag flag) const {
        const auto value = static_cast<std::uint32_t>(ToInt(flag));
        const auto bit = static_cast<std::size_t>(std::countr_zero(value));
        if (std::has_single_bit(value) && bit < INLINE_FLAG_BITS && EffectorCounts[bit] != COUNTED_APART)
            return EffectorCounts[bit];
        return EffectorCountApart(flag);
    }
    /// Of several flags, any one suffices.
    [[nodiscard]] bool HasEffect(EnumFieldFlag flag) const { return (_ActiveEffects & ToInt(flag)) != 0; }
    [[nodiscard]] int ActiveEffects() const { return _ActiveEffects; }
    /// The factor on what the field yields: 2 while it carries the boost.
    [[nodiscard]] Rational GatherValue(EnumFieldFlag doubleFlag) const {
        return Rational(HasEffect(doubleFlag) ? 2 : 1);
    }

    // Terrain.

    /// `Type`, except that the plateau on top of a mountain counts as grass.
    [[nodiscard]] EnumTileType VirtualTileType() const {
        return Type == EnumTileType::Mountain && IsPlateau() ? EnumTileType::Grass : Type;
    }
    [[nodiscard]] bool IsGrass() const { return VirtualTileType() == EnumTileType::Grass; }
    [[nodiscard]] bool IsLand() const { return Type != EnumTileType::Water; }
    [[nodiscard]] bool IsOcean() const { return Type == EnumTileType::Water; }
    [[nodiscard]] bool HasRiver() const { return IsRiver && Type == EnumTileType::Grass; }
    [[nodiscard]] bool IsBuildableGrass() const { return IsGrass() && !HasRiver(); }
    [[nodiscard]] bool IsDeposit() const { return DepositType != EnumDeposit::None; }
    /// Water that touches land.
    [[nodiscard]] bool IsBeach() const { return IsOcean() && IsNextToLand(); }
    /// Counts diagonal neighbours, as the three below do not.
    [[nodiscard]] bool IsNextToLand() const;
    [[nodiscard]] bool IsNextToLandStraight() const;
    [[nodiscard]] bool IsNextToOcean() const;
    [[nodiscard]] bool IsNextToRiver() const;
    /// A straight run of river.
    [[nodiscard]] bool IsRiverBuildSpot() const;
    [[nodiscard]] bool CanBeSectorCenter() const { return IsBuildableGrass() && IsReachable; }
    /// The south face of a mountain.
    [[nodiscard]] bool CanBeMiningDeposit() const;
    [[nodiscard]] bool CanBeDestructionTarget() const;

    /// One bit per neighbour whose stored type matches, where a missing one is water: 128 north, 64 east, 32 south,
    /// 16 west, 8 north-west, 4 north-east, 2 south-east, 1 south-west.
    [[nodiscard]] int NeighbourTypeMask(EnumTileType type) const { return NeighbourTypeMask(std::span(&type, 1)); }
    [[nodiscard]] int NeighbourTypeMask(std::span<const EnumTileType> types) const;
    [[nodiscard]] int NeighbourTypeCount(std::span<const EnumTileType> types) const;

    /// The centre of the cell in the world.
    [[nodiscard]] Vec2 Position() const;
    [[nodiscard]] rz::Rect Rect() const { return rz::Rect::Around(Position(), {1, 1}); }

    // Neighbourhoods. A shape is the square of radius `range` without the cells that are fewer than `cornerCutting`
    // steps from a corner; it is walked column by column from the west, each from the south.

    /// Null beyond the island's grid.
    [[nodiscard]] GridField* GetNeighbour(Vec2i offset) const;
    [[nodiscard]] GridField* GetNeighbour(int dx, int dy) const { return GetNeighbour({dx, dy}); }

    static const std::vector<Vec2i>& GetNeighbourCoordinateOffsets(int range, int cornerCutting, bool includeSelf);
    /// The list is kept, and lasts as long as the field.
    const std::vector<GridField*>& GetNeighbours(int range, int cornerCutting, bool includeSelf = false,
                                                 bool heightMustEqual = false) const;
    static std::vector<GridField*> GetNeighbours(Fields fields, int range, int cornerCutting, bool includeSelf,
                                                 bool heightMustEqual, bool removeDuplicates);

    // Behaviours are found by their exact class, never through a base class.

    void RegisterComponent(GameComponent* component);
    void DeregisterComponent(GameComponent* component);

    /// The first registered `T`, or null.
    template <class T>
    [[nodiscard]] T* TryGetComponent() const {
        size_t position = 0;
        return NextComponent<T>(position);
    }

    template <class T>
    [[nodiscard]] bool HasComponent() const {
        return TryGetComponent<T>() != nullptr;
    }

    /// The next `T` from `position` on, which moves past it; null when there is none.
    template <class T>
    T* NextComponent(size_t& position) const {
        while (position < Components.size()) {
            const Registration& entry = Components[position++];
            if (entry.Class == &typeid(T)) return static_cast<T*>(entry.Component);
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (size_t position = 0; T* component = NextComponent<T>(position);) found.push_back(component);
        return found;
    }

    /// The components on the unlocked fields of the shape, without allocating: the form for production cycles.
    template <class T>
    [[nodiscard]] ComponentRange<T, GridField> GetComponentEnumerator(int range, int cornerCutting,
                                                                      bool includeSelf = false) const {
        return ComponentRange<T, GridField>(GetNeighbours(range, cornerCutting, includeSelf));
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents(int range, int cornerCutting, bool includeSelf = false) const {
        return ComponentsOn<T>(GetNeighbours(range, cornerCutting, includeSelf));
    }

    template <class T>
    static std::vector<T*> GetComponents(Fields fields, int range, int cornerCutting, bool includeSelf = false) {
        return ComponentsOn<T>(GetNeighbours(fields, range, cornerCutting, includeSelf, false, true));
    }

    /// The fields of the shape that have a `T`, locked ones included.
    template <class T>
    [[nodiscard]] int ComponentInRangeCount(int range, int cornerCutting, bool includeSelf = false) const {
        return static_cast<int>(
            std::ranges::count_if(GetNeighbours(range, cornerCutting, includeSelf), &GridField::HasComponent<T>));
    }

    template <class T>
    [[nodiscard]] bool IsComponentInRange(int range, int cornerCutting, bool includeSelf = false) const {
        return std::ranges::any_of(GetNeighbours(range, cornerCutting, includeSelf), &GridField::HasComponent<T>);
    }

    /// The spots of the crops and trees in the shape, of one resource if it is given. With `compareUncultivated` only
    /// the spots in that state count; else with `plantCap` each field that has fewer spots counts as one.
    [[nodiscard]] int ResourceCount(int range, int cornerCutting, bool includeSelf,
                                    std::optional<EnumResource> resource = std::nullopt,
                                    std::optional<bool> compareUncultivated = std::nullopt,
                                    std::optional<int> plantCap = std::nullopt) const;
    static int ResourceCount(Fields fields, int range, int cornerCutting, bool includeSelf,
                             std::optional<EnumResource> resource = std::nullopt,
                             std::optional<bool> compareUncultivated = std::nullopt,
                             std::optional<int> plantCap = std::nullopt);
    [[nodiscard]] bool IsHarvestable(std::optional<EnumResource> harvestedResource = std::nullopt) const;
    [[nodiscard]] bool IsSeedable(std::optional<EnumResource> seededResource = std::nullopt) const;
    [[nodiscard]] bool IsPlantable(EnumResource plantedResource, int plantCap) const;

    /// The terrain only: the island saves the entity, whose behaviours lay their effects again when they are placed.
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

private:
    friend class FieldGrid;
    friend class rz::Island;

    struct EffectCount {
        EnumFieldFlag Flag;
        int Count;
    };

    struct Shape {
        int Range;
        int CornerCutting;
        bool IncludeSelf;
        bool HeightMustEqual;

        friend auto operator<=>(const Shape&, const Shape&) = default;
    };

    struct Neighbourhood {
        Shape Key;
        /// The island's number of fields when the list was made: a list made while the grid grew is not used again.
        size_t GridSize;
        std::vector<GridField*> Members;
    };

    template <class T>
    static std::vector<T*> ComponentsOn(Fields fields) {
        std::vector<T*> found;
        for (T* component : ComponentRange<T, GridField>(fields)) found.push_back(component);
        return found;
    }

    [[nodiscard]] bool IsPlateau() const;
    /// Adds `change` to the count of the flag, which stays at least 0, and returns the new count.
    int CountEffector(EnumFieldFlag flag, int change);
    [[nodiscard]] int EffectorCountApart(EnumFieldFlag flag) const;
    int& EffectCountOf(EnumFieldFlag flag);
    void UpdateGrassUnder(const GameEntity* entity, bool visible);

    /// The counts that are not kept inline.
    std::vector<EffectCount> ActiveEffectCounts;
    /// See `KeepSpotsHeardIn`.
    std::uint32_t* SpotsHeard = nullptr;
    /// The place of each event's one subscriber while it has exactly one and the place fits the crop's word, else 0.
    std::uint16_t SoleRefillListener = 0;
    std::uint16_t SoleDepletionListener = 0;
};

}  // namespace rz
