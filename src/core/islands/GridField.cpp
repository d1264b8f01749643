/*
 * Changes what stands on one cell of an island and announces it through the cell's events. Placing
 * and clearing both raise one event while the old entity is still in Object and two more after the
 * swap; a move is a clear without destruction followed by a placement. Beside that, the code keeps
 * a packed word, held by the crop, in step with who listens to its spots, counts the effects laid
 * on the cell, and saves the terrain as JSON with default values left out.
 */
#include "core/islands/GridField.h"

#include "core/content/GameEntityData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/StorageExtension.h"
#include "economy/production/ResourceField.h"
#include "foundation/json/JsonExtensions.h"
#include "military/garrison/GarrisonExtension.h"
#include "platform/system/Log.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

/// How far a mine sits below the centre of its cell, at the foot of the rock face.
constexpr float MINE_DROP = 0.07f;

/// Taking an extension off the grid, even for a moment, would cut the stock to the smaller caps.
bool StaysBoundWhenMoved(const GameComponent* component) {
    // The casts also match classes derived from these two, unlike the field's own lookup by exact
    // class.
    return dynamic_cast<const StorageExtension*>(component) || dynamic_cast<const GarrisonExtension*>(component);
}

}  // namespace

// An empty field counts as gatherable.
bool GridField::IsGatherable() const {
    return !Object || Object->Data->IgnoredByGatherers;
}

bool GridField::HasBuilding() const {
    return Object && Object->Data->IsBuilding();
}

bool GridField::HasTree() const {
    return Object && Object->Data->IsTree();
}

bool GridField::HasCrop() const {
    return Object && Object->Data->IsCrop();
}

bool GridField::IsResource() const {
    return Object && Object->HasComponent<ResourceField>();
}

Vec2 GridField::Position() const {
    return MapManager::Instance()->CoordinateToWorld(Coordinate);
}

void GridField::Place(GameEntity* gameEntity, bool wasMoved) {
    GameEntity& entity = Required(gameEntity, "entity to place");
    // A plateau's virtual type is grass, so a mine on top of a mountain is not lowered.
    const bool isMine =
        IsDeposit() && EnumDepositMethods::IsBuildOnDeposit(DepositType) && VirtualTileType() == EnumTileType::Mountain;
    entity.Coordinate = Coordinate;
    entity.Instance->SetPosition(Position() - Vec2{0, isMine ? MINE_DROP : 0});
    UpdateGrassUnder(&entity, false);

    GameEntity* former = Object;
    BeforeObjectChanged(former);
    Object = &entity;
    Island->OnBuildingAdded(entity.Data, this);
    for (GameComponent* component : entity.Components()) {
        // Clear left these extensions registered when it released the entity, so readying them
        // again here would bind them twice. Both places must use the same test.
        if (!wasMoved || !StaysBoundWhenMoved(component)) component->ReadyInGrid(this);
    }
    if (former) {
        Island->OnBuildingRemoved(former->Data);
        former->Destroy();
    }
    ObjectChanged(&entity);
    ObjectsChanged();
}

// An empty field still raises the three events, with null. Object keeps pointing at the entity
// until its components are off the grid or it is destroyed.
GameEntity* GridField::Clear(bool destroy) {
    GameEntity* entity = Object;
    UpdateGrassUnder(entity, true);
    BeforeObjectChanged(entity);
    if (entity) {
        Island->OnBuildingRemoved(entity->Data);
        if (destroy) {
            entity->Destroy();
        } else {
            for (GameComponent* component : entity->Components()) {
                if (!StaysBoundWhenMoved(component)) component->RemoveFromGrid(this);
            }
        }
        Object = nullptr;
    }
    ObjectChanged(nullptr);
    ObjectsChanged();
    return destroy ? nullptr : entity;
}

void GridField::PlaceFrom(GridField* from) {
    // The source must hold an entity, since Clear returns null for an empty field. Its listeners
    // hear of the departure before those here hear of the arrival, and whatever stood here is
    // destroyed.
    Place(from->Clear(false), true);
}

void GridField::UpdateGrassUnder(const GameEntity* entity, bool visible) {
    if (entity && entity->Data->IsCrop() && Island == IslandManager::CurrentIsland())
        MapManager::Instance()->UpdateGrassVisibility(this, visible);
}

std::uint32_t SpotListeners::Take(Delegate<> call) {
    if (!Calls) {
        // The list starts with one empty call, so places handed out begin at 1 and 0 can mean
        // nobody.
        Calls = new std::vector<Delegate<>>(1);
        Returned = new std::vector<std::uint32_t>;
    }
    // The place given back last is reused first: after places 1 and 2 are taken and 1 is returned,
    // the next call gets 1. Reuse keeps places low enough to fit the crop's word.
    if (!Returned->empty()) {
        const std::uint32_t place = Returned->back();
        Returned->pop_back();
        (*Calls)[place] = call;
        return place;
    }
    Calls->push_back(call);
    return static_cast<std::uint32_t>(Calls->size() - 1);
}

// Stop listening on the fields before giving a place back: unsubscribing looks the call up by its
// place, and it is empty from here on.
void SpotListeners::Give(std::uint32_t place) {
    (*Calls)[place] = {};
    Returned->push_back(place);
}

void GridField::KeepSpotsHeardIn(std::uint32_t* heard) {
    // A second crop on the field takes the word over, and the first one's spots are heard whatever happens.
    if (SpotsHeard) *SpotsHeard = ALL_SPOTS_HEARD;
    // The pointer is written through whenever listeners change, so the word must outlive its
    // registration here.
    SpotsHeard = heard;
    *heard = SpotsHeardWord((OnResourceRefilled.HasSubscribers() ? REFILLS_HEARD : 0) |
                            (OnResourceDepleted.HasSubscribers() ? DEPLETIONS_HEARD : 0));
}

void GridField::ForgetSpotsHeardIn(std::uint32_t* heard) {
    *heard = ALL_SPOTS_HEARD;
    // A replacing crop may have registered its own word already, as the new entity is readied
    // before the old one is destroyed; that word must stay.
    if (SpotsHeard == heard) SpotsHeard = nullptr;
}

void GridField::HearSpots(SpotEvent which, std::uint32_t listener) {
    Event<>& event = EventOf(which);
    // Must be read before subscribing, which would make it false for the first listener too.
    const bool first = !event.HasSubscribers();
    event.Subscribe(SpotListeners::At(listener));
    // A second listener resets this to 0, as does a place above 32767, and the spot then raises
    // the event instead.
    SoleListenerOf(which) = first && listener <= MAX_SOLE_LISTENER ? static_cast<std::uint16_t>(listener) : 0;
    // Only the two low bits survive from the old word; the places are packed in afresh. With no
    // one heard before, refill listener 5 gives 1 | 5 << 2 = 21, and a second refill listener
    // brings it back to 1.
    if (SpotsHeard) *SpotsHeard = SpotsHeardWord((*SpotsHeard & ALL_SPOTS_HEARD) | static_cast<std::uint32_t>(which));
}

void GridField::StopHearingSpots(SpotEvent which, std::uint32_t listener) {
    Event<>& event = EventOf(which);
    event.Unsubscribe(SpotListeners::At(listener));
    // Of several, the one left is not known here: the event goes on being raised for it.
    if (!event.HasSubscribers()) SoleListenerOf(which) = 0;
    // The heard bits stay set even when the last listener leaves; only the place is dropped, so 21
    // becomes 1.
    if (SpotsHeard) *SpotsHeard = SpotsHeardWord(*SpotsHeard & ALL_SPOTS_HEARD);
}

void GridField::Unlock() {
    IsUnlocked = true;
    // The entity stays the same, so both events carry it, or null on an empty field.
    BeforeObjectChanged(Object);
    ObjectChanged(Object);
    ObjectsChanged();
}

void GridField::ApplyEffect(EnumFieldFlag flag) {
    CountEffector(flag, 1);
    _ActiveEffects |= ToInt(flag);
    // Raised on each call, even when the flag was already on.
    EffectsChanged();
}

void GridField::RemoveEffect(EnumFieldFlag flag) {
    // The flag goes off only when the count reaches 0: applied twice and removed once, it stays
    // on.
    if (CountEffector(flag, -1) == 0) _ActiveEffects &= ~ToInt(flag);
    EffectsChanged();
}

namespace {

/// The bit of a flag that is one bit, or `bits` for any other.
std::size_t BitOf(EnumFieldFlag flag, std::size_t bits) {
    const auto value = static_cast<std::uint32_t>(ToInt(flag));
    // With 25 bits, flag value 8 gives 3, while 12, which has two bits, and 1 << 30 both give 25,
    // meaning that the count is kept apart.
    return std::has_single_bit(value) ? std::min<std::size_t>(std::countr_zero(value), bits) : bits;
}

}  // namespace

// Unlike EffectCountOf, this adds no entry for an unknown flag.
int GridField::EffectorCountApart(EnumFieldFlag flag) const {
    const auto found = std::ranges::find(ActiveEffectCounts, flag, &EffectCount::Flag);
    return found != ActiveEffectCounts.end() ? found->Count : 0;
}

int GridField::CountEffector(EnumFieldFlag flag, int change) {
    const std::size_t bit = BitOf(flag, INLINE_FLAG_BITS);
    const bool inlined = bit < INLINE_FLAG_BITS;
    // A byte holds counts from 0 to 254, and 255 marks a count kept in the list. Going from 254 to
    // 255 writes the marker and adds an entry; going back to 254 restores the byte and erases it.
    if (inlined && EffectorCounts[bit] != COUNTED_APART) {
        const int count = std::max(0, EffectorCounts[bit] + change);
        if (count < COUNTED_APART) {
            EffectorCounts[bit] = static_cast<std::uint8_t>(count);
        } else {
            EffectorCounts[bit] = COUNTED_APART;
            ActiveEffectCounts.push_back({flag, count});
        }
        return count;
    }
    int& apart = EffectCountOf(flag);
    // Copied out of the list, because the reference is dead once the entry is erased below.
    const int count = std::max(0, apart + change);
    apart = count;
    if (inlined && count < COUNTED_APART) {
        EffectorCounts[bit] = static_cast<std::uint8_t>(count);
        // A leftover entry would be found first the next time the count moves to the list, and
        // give a stale number. Flags without a byte keep their entry, even at 0.
        std::erase_if(ActiveEffectCounts, [flag](const EffectCount& entry) { return entry.Flag == flag; });
    }
    return count;
}

// The reference lasts only until the list next grows or shrinks.
int& GridField::EffectCountOf(EnumFieldFlag flag) {
    const auto found = std::ranges::find(ActiveEffectCounts, flag, &EffectCount::Flag);
    return found != ActiveEffectCounts.end() ? found->Count
                                             : ActiveEffectCounts.emplace_back(EffectCount{flag, 0}).Count;
}

void GridField::RegisterComponent(GameComponent* component) {
    // Records the object's dynamic type, which lookups compare exactly. During a base class
    // constructor that would still be the base.
    Components.push_back({&typeid(*component), component});
}

void GridField::DeregisterComponent(GameComponent* component) {
    const auto found = std::ranges::find(Components, component, &Registration::Component);
    if (found != Components.end()) {
        // Erasing in place keeps the order of registration, on which finding the first component
        // of a class depends.
        Components.erase(found);
    } else {
        Log::Error("Deregistering {}, but not found!", TypeName(typeid(*component)));
    }
}

// What is left out here must equal the default that LoadFromJson falls back to, or a field changes
// when saved and loaded.
void GridField::WriteAsJson(JsonWriter& writer) const {
    if (Type != EnumTileType::Grass) WritePropertyNameAndValue(writer, "Type", Type);
    if (IsDeposit()) WritePropertyNameAndValue(writer, "DepositType", DepositType);
    if (Height != 0) WritePropertyNameAndValue(writer, "Height", Height);
    WritePropertyNameAndValue(writer, "Coordinate", Coordinate);
    if (SectorID) WritePropertyNameAndValue(writer, "SectorID", *SectorID);
    if (!IsUnlocked) WritePropertyNameAndValue(writer, "IsUnlocked", false);
    if (!IsRevealed) WritePropertyNameAndValue(writer, "IsRevealed", false);
    if (IsRiver) {
        WritePropertyNameAndValue(writer, "IsRiver", true);
        WritePropertyNameAndValue(writer, "RiverFlow", RiverFlow);
    }
}

void GridField::LoadFromJson(const JsonValue& json) {
    Type = AsValueCast(json, "Type", EnumTileType::Grass);
    DepositType = AsValueCast(json, "DepositType", EnumDeposit::None);
    Height = AsValue(json, "Height", 0);
    Coordinate = AsVector2Int(json, "Coordinate");
    // Sector 0 is a real sector, so -1 stands for none.
    const int sector = AsValue(json, "SectorID", -1);
    SectorID = sector >= 0 ? std::optional(sector) : std::nullopt;
    IsUnlocked = AsValue(json, "IsUnlocked", true);
    IsRevealed = AsValue(json, "IsRevealed", true);
    IsRiver = AsValue(json, "IsRiver", false);
    // Read without a fallback, as it is written whenever IsRiver is; without a river the old value
    // stays.
    if (IsRiver) RiverFlow = AsValue<std::uint8_t>(json, "RiverFlow");
}

}  // namespace rz
