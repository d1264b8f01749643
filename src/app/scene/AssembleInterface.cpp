/*
 * Connects the interface's managers to the sounds, sprites, colours and child objects they work
 * with. AssembleInterface at the bottom is the entry point: it requires each manager from the
 * managers' object, so these must already be attached, and passes it to a helper. Shell, overlay
 * and hold indicator share one UIManager; the last two read its ColorHighlight, which must
 * therefore hold its colour before they run. Sounds and sprites are looked up by name, so renaming
 * an asset means changing the string here.
 */
#include "app/scene/Assembly.h"
#include "app/screens/Screens.h"
#include "core/content/RegionData.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Sprites.h"
#include "platform/graphics/TileMap.h"
#include "ui/graphics/Screenshotter.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/input/InputManager.h"
#include "ui/shell/UIManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/CircularProgressBar.h"
#include "world/map/RegionManager.h"

namespace rz {
namespace {

/// Over the ground, under whatever stands on it.
constexpr int OVERLAY_ORDER = -20;
constexpr int MUSIC_PAUSE_SECONDS = 20;

constexpr Color GOLD = Color::Rgb(0xF2C14E);
constexpr Color ORANGE = Color::Rgb(0xFF8A3D);
constexpr Color RED = Color::Rgb(0xFF4D42);

void AssembleShell(SceneObject& managers, UIManager& ui) {
    const Screens::Canvases canvases = Screens::Build(managers);
    ui.Portrait = InterfaceRoots::Find(canvases.Portrait);
    ui.Landscape = InterfaceRoots::Find(canvases.Landscape);

    ui.DialogOpenSound = Sounds::Get("DialogOpenSound");
    ui.ClickSound = Sounds::Get("ClickSound");
    ui.MonumentUpgradeSound = Sounds::Get("MonumentUpgradeSound");
    ui.MonumentFinishedSound = Sounds::Get("MonumentFinishedSound");
    managers.AddChild("Screenshotter").AddComponent<Screenshotter>();
}

// Several states share a colour on purpose of these assignments: success and overbuild take the
// highlight colour, danger and enemy both take RED, so they cannot be told apart by colour alone.
void AssembleOverlay(SceneObject& managers, UIManager& ui) {
    ui.Overlay = &managers.AddChild("SelectionOverlay").AddComponent<TileMap>();
    // The value equals MarkerOrder in AssembleWorld.cpp, one step above the map's grass at -30.
    ui.Overlay->SortingOrder = OVERLAY_ORDER;
    ui.SelectionTile.Sprite = Sprites::Get("selection/SelectionTile");
    // Green would be lost on the grass.
    ui.SelectionSuccess = ui.SelectionOverbuild = ui.ColorHighlight;
    ui.SelectionMuted = Color::White().Faded(0.4f);
    ui.SelectionWarning = GOLD;
    ui.SelectionStrongWarning = ORANGE;
    ui.SelectionDanger = ui.SelectionEnemy = RED;
}

// The returned reference points into the managers' tree. The caller keeps its address without
// owning the object.
SceneObject& MakeHoldIndicator(SceneObject& managers, Color color) {
    SceneObject& indicator = managers.AddChild("HoldIndicator");
    auto& mesh = indicator.AddComponent<MeshRenderer>();
    mesh.Sprite = Sprites::Get("marker/Hold");
    mesh.Tint = color;
    indicator.AddComponent<CircularProgressBar>();
    // Starts switched off, so whoever uses the indicator has to activate it first.
    indicator.SetActive(false);
    return indicator;
}

void AssembleSound(SceneObject& managers, SoundManager& sound) {
    // The groups come before the sources, because addSource looks its group up by name. SFX and UI
    // get a group but no source here.
    for (const char* group : {"SFX", "UI", "Atmo", "Music"}) sound.Mixer.AddGroup(group);
    const auto addSource = [&](const std::string& group) {
        // The group name also names the child object, so "Atmo" gives "AtmoSource".
        auto& source = managers.AddChild(group + "Source").AddComponent<SoundSource>();
        source.Output = sound.Mixer.FindGroup(group);
        return &source;
    };
    sound.AtmoSource = addSource("Atmo");
    sound.MusicSource = addSource("Music");
    sound.MusicClips = {Sounds::Get("Music1"), Sounds::Get("Music2"), Sounds::Get("Music3")};
    sound.MusicPause = MUSIC_PAUSE_SECONDS;
}

// Each region needs two sounds named after its key: for a key called Southern they are
// AtmoSouthern1 and AtmoSouthern2. The loop reads constant entries, so the change goes through
// Edit with the same key.
void AssembleAmbience(RegionManager& regions) {
    for (const RegionData* region : regions.RegionData) {
        const std::string name = "Atmo" + EnumName(region->Key);
        regions.RegionData.Edit(region->Key).AtmoClips = {Sounds::Get(name + "1"), Sounds::Get(name + "2")};
    }
}

// Field and sprite carry the same name, the sprite with "ui/" in front. A new icon needs both.
void AssembleNamedSprites(SpriteMappingManager& icons) {
    icons.QuestionMark = Sprites::Get("ui/QuestionMark");
    icons.Creativity = Sprites::Get("ui/Creativity");
    icons.InfiniteTree = Sprites::Get("ui/InfiniteTree");
    icons.InfiniteTreeOrc = Sprites::Get("ui/InfiniteTreeOrc");
    icons.InfiniteCreativity = Sprites::Get("ui/InfiniteCreativity");
    icons.Reputation = Sprites::Get("ui/Reputation");
    icons.Units = Sprites::Get("ui/Units");
    icons.Modifierx2 = Sprites::Get("ui/Modifierx2");
    icons.Modifierx3 = Sprites::Get("ui/Modifierx3");
    icons.Modifierx4 = Sprites::Get("ui/Modifierx4");
    icons.Modifierx10 = Sprites::Get("ui/Modifierx10");
    icons.Ironman = Sprites::Get("ui/Ironman");
    icons.PortalIn = Sprites::Get("ui/PortalIn");
    icons.PortalInfinite = Sprites::Get("ui/PortalInfinite");
    icons.PortalOut = Sprites::Get("ui/PortalOut");
    icons.GenericGood = Sprites::Get("ui/GenericGood");
}

void AssembleIndicators(SpriteMappingManager& icons) {
    using enum EnumIndicator;
    for (const EnumIndicator kind : EnumIndicatorExtensions::Indicators()) {
        // The new entry is filled completely before the next Add, so the reference need not
        // survive growth of the collection.
        IndicatorData& look = icons.IndicatorSprites.Add();
        look.Key = kind;
        look.sprite = Sprites::Get("indicator/" + EnumName(kind));
        look.hasOverlay = kind == Frozen;
        look.hasShine = kind == BattleVictory || kind == BattleDefeat || kind == UnderSiege;
        // BattleVictory shines in GOLD, BattleDefeat and UnderSiege in RED. The remaining kinds
        // also receive RED, but their hasShine is false.
        look.shineColor = kind == BattleVictory ? GOLD : RED;
    }
}

}  // namespace

void AssembleInterface(SceneObject& managers) {
    auto& ui = managers.Require<UIManager>();
    AssembleShell(managers, ui);
    AssembleOverlay(managers, ui);
    managers.Require<InputManager>().HoldIndicator = &MakeHoldIndicator(managers, ui.ColorHighlight);
    AssembleSound(managers, managers.Require<SoundManager>());
    AssembleAmbience(managers.Require<RegionManager>());
    AssembleNamedSprites(managers.Require<SpriteMappingManager>());
    AssembleIndicators(managers.Require<SpriteMappingManager>());
}

}  // namespace rz
