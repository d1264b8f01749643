/*
 * Keeps the list of islands, switches the active one, counts the slots for more, and saves and
 * restores them all. Each island stands in two lists, Islands and the one of its region, which
 * AddIsland, SwapIslands and Reset change together. SetIslandActive moves the camera, the storage
 * subscription and the visible scene object from the old island to the new one. Loading runs over
 * several frames and activates an island only at the end, so code that runs each frame has to cope
 * with a null ActiveIsland.
 */
#include "core/islands/IslandManager.h"

#include <algorithm>
#include <bit>

#include "core/clock/GameTimeManager.h"
#include "core/entities/GameComponent.h"
#include "core/islands/Island.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/SavegameManager.h"
#include "economy/research/ResearchManager.h"
#include "economy/tapping/TapManager.h"
#include "economy/walkers/InhabitantManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/addons/AddOnManager.h"
#include "meta/ascension/AscensionManager.h"
#include "platform/base/Numbers.h"
#include "platform/scene/SceneObject.h"
#include "ui/input/InputManager.h"
#include "ui/shell/UIManager.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

constexpr int BASE_ISLAND_SLOTS = 3;
constexpr int EXTRA_ISLANDS_SLOTS = 2;
constexpr int ARCHIPELAGO_SLOTS = 200;
constexpr int INDEPENDENCE_SLOTS = 10;

// Gives null if none is discovered, which the fallback methods use to go on to their next choice.
Island* FirstDiscovered(const std::vector<Island*>& islands) {
    return FindF(islands, &Island::IsDiscovered);
}

// Compares the squared length, so vectors shorter than 0.00001 count as unset. A zero vector thus
// stands for a camera that was not remembered yet.
bool IsUnset(Vec2 view) {
    return view.x * view.x + view.y * view.y < 1e-10f;
}

}  // namespace

void IslandManager::OnCreate() {
    Singleton::OnCreate();
    // Every region gets its list up front, because AddIsland and SwapIslands look it up with At
    // and do not create it.
    for (EnumRegion region : EnumValues<EnumRegion>()) IslandsByRegion.Add(region, {});
    GameTimeManager::OnOfflineFinished.Subscribe<&IslandManager::NotifyOfflineFinished>(this);
    AddOnManager::OnAddOnChange.Subscribe<&IslandManager::NotifyReskin>(EnumAddOn::OrcReskin, this);
}

void IslandManager::OnDestroy() {
    GameTimeManager::OnOfflineFinished.Unsubscribe<&IslandManager::NotifyOfflineFinished>(this);
    AddOnManager::OnAddOnChange.Unsubscribe<&IslandManager::NotifyReskin>(EnumAddOn::OrcReskin, this);
    // The event subscriptions go before the islands do, so that no notice reaches a half-emptied
    // manager. OnStorageChanged is static and outlives this object, hence the separate clearing.
    Reset();
    OnStorageChanged.Clear();
    Singleton::OnDestroy();
}

void IslandManager::OnFrame() {
    // Recording the view on each frame keeps the island's fields current without a hook in the
    // camera code. The null check covers the frames of a staged load.
    if (SavegameManager::IsSaveFileValid && ActiveIsland) RememberCamera();
}

void IslandManager::NotifyOfflineFinished() {
    for (const Island* island : Islands) island->ForEachComponent(&GameComponent::OnOfflineFinished);
}

void IslandManager::NotifyReskin() {
    for (const Island* island : Islands) {
        island->ForEachComponent([](GameComponent& component) {
            if (component.FollowsReskin()) component.UpdateBuildingSprite();
        });
    }
}

EnumRegion IslandManager::CurrentRegion() {
    return Required(CurrentIsland(), "active island").Region();
}

// An empty identifier gives null even if some island has an empty UID.
Island* IslandManager::GetIslandByUID(std::string_view uid) const {
    const auto found = std::ranges::find(Islands, uid, &Island::UID);
    return !uid.empty() && found != Islands.end() ? *found : nullptr;
}

Island* IslandManager::FallbackIsland(EnumRegion region) const {
    if (ActiveIsland && ActiveIsland->Region() == region) return ActiveIsland;
    if (Island* island = FirstDiscovered(IslandsByRegion[region])) return island;
    // Reached when the region has no discovered island. The active island, though in another
    // region, then goes before the rest.
    return ActiveIsland ? ActiveIsland : FallbackInactiveIsland(region);
}

Island* IslandManager::FallbackInactiveIsland(EnumRegion region) const {
    if (Island* island = FirstDiscovered(IslandsByRegion[region])) return island;
    if (Island* island = FirstDiscovered(Islands)) return island;
    // The last resort may be an undiscovered island, or null if there are no islands.
    return FirstIsland();
}

int IslandManager::BuildingCountOfRegionLimitGroup(EnumRegion region, std::string_view limitGroup) const {
    int count = 0;
    for (const Island* island : IslandsByRegion[region]) count += island->BuildingCountOfLimitGroup(limitGroup);
    return count;
}

int IslandManager::MaxIslandCount() const {
    // The sum is built in 64 bits and narrowed at the end, so a large bonus cannot overflow on the
    // way. With 7 favor and ExtraIslands alone it is 3 + 3 + 2 = 8, before the research bonus.
    std::int64_t slots = BASE_ISLAND_SLOTS + IslandSlotsFromExemplarPoints();
    if (AscensionManager::Has(EnumCustodian::ExtraIslands)) slots += EXTRA_ISLANDS_SLOTS;
    if (AscensionManager::Has(EnumChallenge::Archipelago)) slots += ARCHIPELAGO_SLOTS;
    if (AscensionManager::Has(EnumChallenge::Independence)) slots += INDEPENDENCE_SLOTS;
    return Saturate(slots + ResearchManager::Instance()->IslandSlotBonus(true));
}

int IslandManager::IslandSlotsFromExemplarPoints() const {
    // k slots need 2^k - 1 favor.
    const auto favor = static_cast<std::uint64_t>(GlobalResourceManager::GlobalStorage.Balance(EnumResource::Favor));
    // The bit width of favor + 1 steps up at each power of two: 6 favor gives 7, three bits wide,
    // so 2 slots; 7 favor gives 8, four bits wide, so 3 slots.
    return static_cast<int>(std::bit_width(favor + 1)) - 1;
}

int IslandManager::NextIslandSlotsFromExemplarPoints() const {
    // For k slots this is 2^(k+1) - 1: with 3 to 6 favor k is 2, and 8 - 1 = 7 is the next
    // threshold.
    return Saturate((std::int64_t{2} << IslandSlotsFromExemplarPoints()) - 1);
}

void IslandManager::AddIsland(Island* island) {
    IslandsByRegion.At(island->Region()).push_back(island);
    // upper_bound lands behind the last island of the same region, which keeps Islands sorted by
    // region and new islands at the end of their group. The search relies on that sorting.
    Islands.insert(std::ranges::upper_bound(Islands, island->Region(), {}, &Island::Region), island);
}

// Refusing different regions protects the region order of Islands. Both lists are swapped, or the
// dialogs and the saved order would disagree.
void IslandManager::SwapIslands(Island* a, Island* b) {
    if (a->Region() != b->Region()) return;
    for (std::vector<Island*>* list : {&Islands, &IslandsByRegion.At(a->Region())}) {
        const auto first = std::ranges::find(*list, a);
        const auto second = std::ranges::find(*list, b);
        if (first != list->end() && second != list->end()) std::iter_swap(first, second);
    }
}

// The order matters. The old view is recorded and the old storage unsubscribed while ActiveIsland
// still points to the old island, and both managers are told of the change, with a null old island
// on the first call. The map and the camera follow once the pointer has moved. Activating the same
// island again removes its subscription before adding it, so changes are not forwarded twice.
void IslandManager::SetIslandActive(Island* island) {
    SelectedRegionTab = Required(island, "island to show").Region();
    const auto forwardChanges = Delegate<>::Bind<&IslandManager::StorageChanged>();
    if (ActiveIsland) {
        RememberCamera();
        ActiveIsland->Storage->OnStorageChanged.Unsubscribe(forwardChanges);
        ActiveIsland->Object().SetActive(false);
    }
    InhabitantManager::Instance()->OnChangeActiveIsland(ActiveIsland, island);
    TapManager::Instance()->OnChangeActiveIsland(ActiveIsland, island);

    ActiveIsland = island;
    MapManager::Instance()->UpdateActiveIsland();
    island->Object().SetActive(true);
    island->Storage->OnStorageChanged.Subscribe(forwardChanges);
    RestoreCamera();
    UIManager::Instance()->CloseAll();
}

// Needs an active island; both callers check for one.
void IslandManager::RememberCamera() {
    ActiveIsland->LastCameraPosition = InputManager::Instance()->CameraPosition();
    ActiveIsland->LastCameraSize = InputManager::Instance()->CameraSize();
}

void IslandManager::RestoreCamera() {
    // The size comes first: the position is kept within the bounds that the size leaves.
    InputManager& camera = *InputManager::Instance();
    if (IsUnset(ActiveIsland->LastCameraSize)) {
        camera.ResetCameraSize();
    } else {
        camera.SetCameraSize(ActiveIsland->LastCameraSize);
    }
    const Vec2 start = MapManager::Instance()->CoordinateToWorld(ActiveIsland->StartCoordinate);
    camera.SetCameraPosition(IsUnset(ActiveIsland->LastCameraPosition) ? start : ActiveIsland->LastCameraPosition);
}

void IslandManager::Reset() {
    // The managers share one scene object, so only the children that are islands go.
    for (int i = Object().ChildCount() - 1; i >= 0; --i) {
        if (SceneObject& child = Object().Child(i); child.Find<Island>()) child.Destroy();
    }
    ActiveIsland = nullptr;
    BuildingCounts.Clear();
    Islands.clear();
    // Empties the lists but keeps the regions as keys, which later lookups need.
    for (auto& [region, islands] : IslandsByRegion) islands.clear();
}

void IslandManager::WriteAsJson(JsonWriter& writer) const {
    const auto active = std::ranges::find(Islands, ActiveIsland);
    // Checked before anything is written. A null ActiveIsland fails here too, as it is not in the
    // list.
    if (active == Islands.end()) throw Error("A game without an active island could not be loaded again");
    WriteObjectList(writer, "islands", Islands);
    WritePropertyNameAndValue(writer, "ActiveIslandIndex", static_cast<int>(active - Islands.begin()));
    WritePropertyNameAndValue(writer, "BoughtIslandSlots", BoughtIslandSlots);
}

void IslandManager::LoadFromJson(const JsonValue& /*json*/) {
    throw Error("Not implemented: islands load in stages");
}

// Reports one step per island plus three: with 3 islands the numbers run from 1 to 6. Each yield
// lets a frame pass between steps.
Routine IslandManager::LoadFromJsonStaged(JsonValue& json, std::function<void(int)> beforeStep) {
    int step = 0;
    beforeStep(++step);
    co_await NextFrame();

    beforeStep(++step);
    JsonValue::Array& savedIslands = json.MemberToFree("islands").Items();
    co_await NextFrame();

    for (JsonValue& saved : savedIslands) {
        beforeStep(++step);
        Island* island = CreateNewIsland();
        island->Object().SetActive(false);
        // Loading precedes AddIsland, which sorts by the island's region. As the islands were
        // saved in region order, adding them one by one restores the same order, and
        // ActiveIslandIndex still fits.
        island->LoadFromJson(AsObject(saved));
        saved = JsonValue();
        AddIsland(island);
        co_await NextFrame();
    }

    beforeStep(++step);
    const int active = AsValue(json, "ActiveIslandIndex", 0);
    // A save without islands fails here as well, since index 0 is not below a count of 0.
    if (active < 0 || active >= CurrentIslandCount())
        throw Error("There is no island {} among the {} saved", active, CurrentIslandCount());
    SetIslandActive(Islands[active]);
    BoughtIslandSlots = AsValue(json, "BoughtIslandSlots", 0);
}

}  // namespace rz
