#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/content/EnumRegion.h"
#include "core/resources/EnumResourceCategory.h"
#include "foundation/Singleton.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/CountDictionary.h"
#include "foundation/collections/ListWithDictionary.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "foundation/translation/LocalizedNameGenerator.h"
#include "platform/scene/Template.h"
#include "world/ships/EnumShipTab.h"
#include "world/ships/ShipData.h"

namespace rz {

class Island;
class Route;
class Ship;
struct SoundClip;

/// The fleet. It makes, names, saves and sinks the ships, knows the ship types, and fills the ship panel and dialog.
class ShipManager final : public Singleton<ShipManager>, public IJsonSerializableObject, public ILiveBindingObject {
public:
    const SoundClip* ShipSail = nullptr;
    LocalizedNameGenerator ShipNameGenerator;
    /// In creation order. Each ship is a child of the manager's scene object.
    std::vector<Ship*> Ships;
    Template ShipPrefab;
    /// The shipyards keep this count, and restore it when they are loaded.
    CountDictionary<EnumShip> ShipsInConstruction;

    EnumShipTab ShipTab = EnumShipTab::Storage;
    EnumRegion TravelRegion = EnumRegion::Normal;
    /// The ship of the dialog.
    Handle<Ship> SelectedShip;
    EnumResourceCategory ShownResourceCategory = EnumResourceCategory::Material;
    /// What one click in the dialog loads or unloads.
    int MaxBalanceToLoad = 0;

    ListWithDictionary<EnumShip, ShipData> ShipMapping;

    /// Throws for a type without a record.
    [[nodiscard]] static const ShipData* GetShipData(EnumShip shipType);

    [[nodiscard]] int TotalCount() const { return static_cast<int>(Ships.size()); }
    [[nodiscard]] bool HasShips() const { return !Ships.empty(); }
    [[nodiscard]] int Count(const ShipData* shipData) const;

    /// The one way to add a ship. By default it lies at the first island, has a generated name and is the player's own.
    Ship* CreateShip(const ShipData* shipData, Island* island = nullptr, std::optional<std::string> name = {},
                     int charterDuration = 0);
    /// The gift of the custodian Flagship.
    void BuildBluePearl();
    /// With `playerAction` the player sinks it; without, its charter has ended.
    void DestroyShip(Ship* ship, bool playerAction);
    void Reset();

    [[nodiscard]] std::string GenerateShipName() const { return ShipNameGenerator.GenerateName(); }
    void RenameAllShips();
    void PlayShipSail() const;

    void OnPostDeleteIsland(const Island* island);
    void OnPostDeleteRoute(Route* route);

    void OpenShipDialog(Ship* ship, EnumShipTab shipTab = EnumShipTab::Storage);
    void UpdateShipPanel(Ship* ship);
    void UpdateLiveBindings(LiveBindingNode& node) override;
    void UpdateShipTab(LiveBindingNode& node);

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    /// A listed ship that has no type and no island yet.
    Ship* CreateShipRaw();
    /// Makes the search, the ship panel and the ship dialog let go of a ship that is about to leave the game.
    void Deselect(const Ship* ship);

    void UpdateTravelTab(LiveBindingNode& node, Ship& ship);
    void UpdateLoadingTab(LiveBindingNode& node, Ship& ship);
    void SendShip(Ship& ship, Island* island);
};

}  // namespace rz
