// A ship on the map: it slides in during the last minute of a voyage, out during the first, and drifts at anchor.

#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "foundation/Helper.h"
#include "foundation/TypeExtensions.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Time.h"
#include "ui/shell/UIManager.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/map/MapManager.h"
#include "world/ships/Ship.h"

namespace rz {
namespace {

/// Where a ship appears, seen from its anchor point: so far out to sea, and so far to one side.
constexpr float HORIZON_DISTANCE = 20;
constexpr float HORIZON_SIDESTEP = 5;
/// For how long the slide and the drift blend into each other.
constexpr float SETTLING_SECONDS = 6;
constexpr float DRIFT_RADIUS = 0.15f;
constexpr Color GHOST_COLOR{0, 0, 0, 0.55f};
constexpr float CARGO_ICON_SPACING = 0.072f;

/// A ship within sight of one of the active island's anchor points.
struct Sighting {
    Vec2 Anchor;
    /// From the anchor to where the ship appears and vanishes.
    Vec2 ToHorizon;
    /// Until it arrives, or since it left.
    float SecondsFromAnchor;
    bool IsLeaving;
};

std::optional<Sighting> Sight(const Ship& ship, const Island& island, int anchorIndex, float seconds, bool isLeaving) {
    const std::optional<Vec2i> anchor = island.TryGetAnchorPoint(ship.HasRoute(), anchorIndex);
    if (!anchor) return std::nullopt;
    const Vec2 seaward = DirectionToManhatten(island.MapSettings->MapSize / 2, *anchor).ToFloat();
    // Neighbours come from opposite sides, so that they do not sail through each other.
    const Vec2 side = Vec2{seaward.y, seaward.x} * (anchorIndex % 2 == 0 ? -1.0f : 1.0f);
    return Sighting{MapManager::Instance()->CoordinateToWorld(*anchor),
                    seaward * HORIZON_DISTANCE + side * HORIZON_SIDESTEP, seconds, isLeaving};
}

std::optional<Sighting> Sight(const Ship& ship) {
    const Island* shown = IslandManager::CurrentIsland();
    if (!shown) return std::nullopt;
    if (ship.Island() == shown) {
        const float remaining = GameTimeManager::RemainingSecondsToTick(ship.ArrivesAt);
        const bool isSeen = remaining <= Ship::APPROACH_SECONDS || UIManager::Instance()->ShowShipGhosts.Value();
        return isSeen ? Sight(ship, *shown, ship.AnchorIndex, remaining, false) : std::nullopt;
    }
    if (ship.LastIsland != shown) return std::nullopt;
    const float since = GameTimeManager::SecondsSince(ship.DepartedAt);
    return since <= Ship::APPROACH_SECONDS ? Sight(ship, *shown, ship.LastAnchorIndex, since, true) : std::nullopt;
}

/// By real time, so that ships keep rocking while the game clock stands still.
Vec2 Drift(Vec2 position) {
    const auto now = static_cast<float>(Time::RealTime());
    const float noise = Helper::GradientNoise(Add(position, now * 0.85f), 0.3f);
    return RotateCCW({noise * DRIFT_RADIUS, 0}, noise + now * 0.1f);
}

Vec2 PositionOf(const Sighting& sighting) {
    const float progress = Clamp01(sighting.SecondsFromAnchor / Ship::APPROACH_SECONDS);
    const Vec2 position = sighting.Anchor + sighting.ToHorizon * Helper::CosLerp(progress);
    return position + Drift(position) * Clamp01(1 - sighting.SecondsFromAnchor / SETTLING_SECONDS);
}

}  // namespace

void Ship::OnFrame() {
    const UIManager& ui = *UIManager::Instance();
    ShipSelectionDisplay->SetActive(ui.SelectedShip == this);
    const std::optional<Sighting> sighting = Sight(*this);
    ShipDisplay->SetActive(sighting.has_value());
    if (!sighting) return;

    const bool isGhost =
        !sighting->IsLeaving && sighting->SecondsFromAnchor >= APPROACH_SECONDS && ui.ShowShipGhosts.Value();
    SpriteRenderer->Tint = isGhost ? GHOST_COLOR : Color::White();
    // The picture faces right.
    SpriteRenderer->FlipX = (sighting->ToHorizon.x < 0) == sighting->IsLeaving;
    Object().SetPosition(isGhost ? sighting->Anchor : PositionOf(*sighting));
    if (SlotsDirty) UpdateSlotDisplay();
}

void Ship::UpdateSlotDisplay() {
    std::vector<Cargo> shown;
    for (const ShipSlot& slot : Slots) {
        if (!slot.IsEmpty() && shown.size() < SlotDisplays.size()) shown.push_back(slot.Kind());
    }
    const float gaps = std::max(0.0f, static_cast<float>(shown.size()) - 1);
    for (size_t i = 0; i < SlotDisplays.size(); ++i) {
        SlotDisplays[i]->SetActive(i < shown.size());
        if (i >= shown.size()) continue;
        SlotRenderer[i]->Sprite = shown[i].Icon();
        SlotDisplays[i]->LocalPosition.x = CARGO_ICON_SPACING * (static_cast<float>(i) - gaps / 2);
    }
    SlotBackground->SetActive(!shown.empty());
    SlotBackgroundRenderer->Size.value().x = 0.5f + std::min(1.0f, gaps / 5);
    SlotsDirty = false;
}

}  // namespace rz
