/*
 * Gives the construction, walker and tap managers the tiles, sounds and prefabs they work with.
 * Prefabs are made by passing a build function to Template; the function puts child objects and
 * components together in code. AssembleEconomy is the entry point and requires all three managers
 * to exist on the object it is given.
 */
#include <memory>
#include <string>

#include "app/scene/Assembly.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/tapping/TapManager.h"
#include "economy/walkers/Inhabitant.h"
#include "economy/walkers/InhabitantManager.h"
#include "platform/audio/SoundClip.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Sprites.h"
#include "platform/graphics/Tile.h"

namespace rz {
namespace {

constexpr Color GHOST_TINT = Color::White().Faded(0.65f);
/// The manager lifts a building's ghost by 0.2 and a crop's by 1. This frame turns that into what our pictures need:
/// nothing for a building, which is drawn around the middle of its cell, and half a cell for a crop, which hangs from
/// the upper edge.
constexpr float GHOST_FRAME_SCALE = 0.625f;
// With the scale above, a lift of 0.2 gives 0.2 * 0.625 - 0.125 = 0, and a lift of 1 gives 0.625 -
// 0.125 = 0.5. Scale and position only work as a pair, so change them together.
constexpr Vec2 GHOST_FRAME_POSITION{0, -0.125f};

// Also used, negated, as the icon's sorting offset: a lift of 0.4 is cancelled by -0.4. Keep both
// tied to this constant.
constexpr Vec2 CARRIED_ICON_POSITION{0, 0.4f};
constexpr float CARRIED_ICON_SIZE = 0.16f;

void BuildGhost(SceneObject& ghost) {
    SceneObject& frame = ghost.AddChild("Frame");
    frame.LocalPosition = GHOST_FRAME_POSITION;
    frame.LocalScale = {1, GHOST_FRAME_SCALE};
    SceneObject& picture = frame.AddChild("Sprite");
    // Undoes the frame's squeeze for the picture itself: 1 / 0.625 is 1.6, and 0.625 * 1.6 is 1.
    // The frame thus changes how far the picture is lifted but not its height.
    picture.LocalScale = {1, 1 / GHOST_FRAME_SCALE};
    picture.AddComponent<SpriteRenderer>().Tint = GHOST_TINT;
}

// The walker keeps plain pointers to its shirt, icon and animator. They belong to this object and
// its children, so those parts must stay for as long as the walker uses them.
void BuildWalker(SceneObject& object) {
    object.AddChild("Body").AddComponent<SpriteRenderer>(Sprites::Get("walker/Human/Down.stand"));
    Inhabitant& walker = object.AddComponent<Inhabitant>();
    walker.Shirt = &object.AddChild("Shirt").AddComponent<SpriteRenderer>(Sprites::Get("walker/shirt.front"));

    SceneObject& icon = object.AddChild("Icon");
    icon.LocalPosition = CARRIED_ICON_POSITION;
    icon.LocalScale = {CARRIED_ICON_SIZE, CARRIED_ICON_SIZE};
    // Created without a picture, unlike body and shirt, so nothing is carried at first.
    walker.Icon = &icon.AddComponent<SpriteRenderer>();
    // It is sorted as if it stood where its bearer does.
    walker.Icon->SortingOffset = -CARRIED_ICON_POSITION.y;
    walker.Animator = &object.AddComponent<Animator>("Walker");
}

// Each call makes a new tile, shared by pointer and constant from then on. The name must match a
// picture under "selection/".
std::shared_ptr<const Tile> OverlayTile(const std::string& name) {
    return std::make_shared<Tile>(Sprites::Get("selection/" + name));
}

void AssembleConstruction(ConstructionManager& construction) {
    construction.SingleTile = OverlayTile("SingleTile");
    construction.OverbuildTile = OverlayTile("OverbuildTile");
    construction.OverbuildTreeTile = OverlayTile("OverbuildTreeTile");
    construction.OverbuildCropTile = OverlayTile("OverbuildCropTile");
    // BuildGhost sets no picture; it only prepares the tinted renderer that will show one.
    construction.ConstructionPreview = Template("ConstructionPreview", BuildGhost);
    construction.BuildSound = Sounds::Get("BuildSound");
    construction.DestroyTapSound = Sounds::Get("DestroyTapSound");
    construction.DestroySound = Sounds::Get("DestroySound");
}

void AssembleWalkers(InhabitantManager& walkers) {
    walkers.InabitantPrefab = Template("Inhabitant", BuildWalker);
    walkers.SeedSound = Sounds::Get("SeedSound");
    walkers.PlantSound = Sounds::Get("PlantSound");
    walkers.ChopSound = Sounds::Get("ChopSound");
    walkers.ScytheSound = Sounds::Get("ScytheSound");
    walkers.PluckSound = Sounds::Get("PluckSound");
    walkers.MineSound = Sounds::Get("MineSound");
}

void AssembleTapping(TapManager& taps) {
    // Asks for the same name as the walkers' seed sound, so replacing that sound changes both.
    taps.SeedSound = Sounds::Get("SeedSound");
    taps.StoneSound = Sounds::Get("StoneSound");
    taps.WaterSound = Sounds::Get("WaterSound");
}

}  // namespace

void AssembleEconomy(SceneObject& managers) {
    AssembleConstruction(managers.Require<ConstructionManager>());
    AssembleWalkers(managers.Require<InhabitantManager>());
    AssembleTapping(managers.Require<TapManager>());
}

}  // namespace rz
