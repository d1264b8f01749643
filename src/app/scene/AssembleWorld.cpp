/*
 * Builds the map's layers, the sector borders and the ship template, and hands them with a few
 * sounds to the managers of the world. AssembleWorld is the entry point; it sets up the map first
 * and then passes BuildShip on as the recipe for ships. The map's object carries a TerrainArt
 * component, and the map manager and two layers keep plain pointers into it, so that component
 * must live as long as they do. Finally each region's data is dressed with tiles and materials of
 * its own.
 */
#include <string>

#include "app/scene/Assembly.h"
#include "app/scene/TerrainArt.h"
#include "platform/audio/SoundClip.h"
#include "platform/graphics/PointCollider.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Sprites.h"
#include "platform/graphics/TileMap.h"
#include "platform/scene/SceneObject.h"
#include "world/discovery/IslandSearchManager.h"
#include "world/generation/MapGenerator.h"
#include "world/map/MapManager.h"
#include "world/map/RegionManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"
#include "world/ships/ShipyardManager.h"
#include "world/trade/TradeManager.h"

namespace rz {
namespace {

/// Whatever stands on the island is drawn at 0.
enum SortingOrder {
    GroundOrder = -70,
    WaterOrder = -60,
    OverlayOrder = -50,
    RiverOrder = -40,
    GrassOrder = -30,
    MarkerOrder = -20,
    CloudOrder = 50,
    // Backdrop and icons lie above the clouds at 50, so a cloud does not cover a ship's cargo. The
    // icons are one step higher than the backdrop they sit on.
    CargoBackdropOrder = 90,
    CargoIconOrder = 91,
};

constexpr int BORDER_KINDS = 4;
/// Ships anchor on neighbouring cells, where at their full size they would hide each other.
constexpr float SHIP_SCALE = 0.75f;
constexpr Rect SHIP_TOUCH_AREA{-0.75f, -0.35f, 1.5f, 1.5f};
constexpr Vec2 CARGO_ROW_POSITION{0, 1.3f};
/// Keeps the icons readable on the shrunken ship.
constexpr float CARGO_ZOOM = 1.5f;
constexpr Vec2 CARGO_BACKDROP_SIZE{0.5f, 0.3f};
/// Widens the spacing that a ship gives its cargo icons to the 0.2 by which the backdrop grows for each.
constexpr float CARGO_ROW_SCALE = 0.2f / 0.072f;
constexpr float CARGO_ICON_SIZE = 0.22f;

// The result points to a component of the new child, so it is valid as long as that child is.
// Without a material the layer gets null.
TileMap* AddLayer(SceneObject& map, std::string name, int order, const Material* material = nullptr) {
    TileMap& layer = map.AddChild(std::move(name)).AddComponent<TileMap>();
    layer.SortingOrder = order;
    layer.Material = material;
    return &layer;
}

void AssembleMap(SceneObject& managers) {
    SceneObject& root = managers.AddChild("Map");
    const TerrainArt& art = root.AddComponent<TerrainArt>();
    MapManager& map = managers.Require<MapManager>();
    map.Background = AddLayer(root, "Background", GroundOrder);
    map.Water = AddLayer(root, "Water", WaterOrder);
    map.BackgroundOverlay = AddLayer(root, "BackgroundOverlay", OverlayOrder);
    map.Rivers = AddLayer(root, "Rivers", RiverOrder);
    map.Environment = AddLayer(root, "Environment", GrassOrder, &art.Grass);
    // Reads the water layer's cell size, so the water must have been added by now. A larger
    // DECORATION_CELLS makes the decoration's cells smaller.
    map.Environment->CellSize = map.Water->CellSize / MapManager::DECORATION_CELLS;
    map.Clouds = AddLayer(root, "Clouds", CloudOrder, &art.Clouds);

    // Empty and cloud cells share one tile; the clouds get their look from the material of their
    // layer.
    map.EmptyTile = &art.Plain;
    map.CloudTile = &art.Plain;
    map.DistanceTile = &art.Depth;
    map.LineDistanceTile = &art.River;

    map.SectorBorderContainer = &root.AddChild("SectorBorders");
    for (int kind = 0; kind < BORDER_KINDS; ++kind) {
        // Looked up once for each kind, "border/0" to "border/3", and captured as a pointer that
        // all borders of that template share.
        const Sprite* sprite = Sprites::Get("border/" + std::to_string(kind));
        map.SectorBorders.emplace_back("Border",
                                       [sprite](SceneObject& border) { border.AddComponent<SpriteRenderer>(sprite); });
    }

    auto& regions = managers.Require<RegionManager>().RegionData;
    for (const RegionData* region : regions) TerrainArt::Dress(regions.Edit(region->Identifier()));
}

// Needs ship.ShipDisplay to be set, since the row hangs under it and is scaled and hidden together
// with it.
void BuildCargoRow(Ship& ship) {
    SceneObject& row = ship.ShipDisplay->AddChild("Cargo");
    row.LocalPosition = CARGO_ROW_POSITION;
    // Multiplied with the display's 0.75 this gives 1.125 of the size the row would have directly
    // under the ship.
    row.LocalScale = {CARGO_ZOOM, CARGO_ZOOM};
    ship.SlotBackground = &row.AddChild("Backdrop");
    ship.SlotBackgroundRenderer =
        &ship.SlotBackground->AddComponent<SpriteRenderer>(Sprites::Get("marker/Cargo"), CargoBackdropOrder);
    ship.SlotBackgroundRenderer->Size = CARGO_BACKDROP_SIZE;

    SceneObject& icons = row.AddChild("Icons");
    icons.LocalScale = Vec2{1, 1} * CARGO_ROW_SCALE;
    for (int slot = 0; slot < ShipData::MAX_STORAGE_SLOTS; ++slot) {
        SceneObject& icon = icons.AddChild("Slot");
        // Dividing undoes the parent's scale, so that the spacing is widened but the icon is not.
        // The parent's scale is 0.2 / 0.072, about 2.78; the icon gets 0.22 / 2.78, about 0.079,
        // which is 0.22 again when measured in the row.
        icon.LocalScale = Vec2{1, 1} * (CARGO_ICON_SIZE / CARGO_ROW_SCALE);
        // Both lists grow together, so one index means the same slot in each. The renderer starts
        // without a sprite.
        ship.SlotDisplays.push_back(&icon);
        ship.SlotRenderer.push_back(&icon.AddComponent<SpriteRenderer>(nullptr, CargoIconOrder));
    }
}

void BuildShip(SceneObject& object) {
    Ship& ship = object.AddComponent<Ship>();
    ship.ShipDisplay = &object.AddChild("Display");
    ship.ShipDisplay->LocalScale = {SHIP_SCALE, SHIP_SCALE};
    // Sprite, collider, selection and cargo all belong to the display or its children, so this one
    // switch covers them all.
    ship.ShipDisplay->SetActive(false);
    ship.SpriteRenderer = &ship.ShipDisplay->AddComponent<SpriteRenderer>();
    // A tap looks for the ship on the parent of the collider's object.
    ship.ShipDisplay->AddComponent<PointCollider>(SHIP_TOUCH_AREA);
    ship.ShipSelectionDisplay = &ship.ShipDisplay->AddChild("Selection");
    ship.ShipSelectionDisplay->AddComponent<SpriteRenderer>(Sprites::Get("marker/Ship"), MarkerOrder);
    // Comes after ShipDisplay is set, because the row is attached to it.
    BuildCargoRow(ship);
}

}  // namespace

void AssembleWorld(SceneObject& managers) {
    AssembleMap(managers);
    managers.Require<MapGenerator>().DrawBlockedFields = false;
    managers.Require<ShipManager>().ShipPrefab = Template("Ship", BuildShip);

    managers.Require<ShipManager>().ShipSail = Sounds::Get("ShipSail");
    managers.Require<ShipyardManager>().BuildSound = Sounds::Get("BuildSound");
    managers.Require<IslandSearchManager>().DiscoveryStart = Sounds::Get("DiscoveryStart");
    managers.Require<TradeManager>().TradeSound = Sounds::Get("TradeSound");
}

}  // namespace rz
