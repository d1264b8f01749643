/*
 * Builds a building's status icon and keeps its picture in step with the raised kinds. A call that
 * changes a flag or the custom sprite leads to `UpdateIndicator`, which works out the whole look
 * afresh and needs the icon's renderer and animator to be set. While `IsOffline` holds that redraw
 * is skipped, and the subscription to `OnOfflineFinished` makes up for it.
 */
#include "ui/indicators/IndicatorHandler.h"

#include "core/clock/GameTimeManager.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Sprites.h"
#include "ui/icons/SpriteMappingManager.h"

namespace rz {
namespace {

constexpr int ICON_ORDER = 100;
constexpr int SHINE_ORDER = ICON_ORDER - 1;
constexpr int OVERLAY_ORDER = 1;

constexpr Vec2 ICON_POSITION{0, 0.4f};
constexpr Vec2 CUSTOM_ICON_POSITION{0, 0.64f};
/// A caller's icon is a whole cell across, as in the panels.
constexpr Vec2 CUSTOM_ICON_SCALE{0.4f, 0.4f};

// Renderer and animator are switched together. `Play` comes after enabling, and runs on every
// redraw that shows the part, not only when it first appears.
void Show(SpriteRenderer& renderer, Animator& animation, bool shown) {
    renderer.SetEnabled(shown);
    animation.SetEnabled(shown);
    if (shown) animation.Play("Idle");
}

}  // namespace

// All parts start hidden until a redraw finds a raised kind. Shine and overlay get their sprites
// here, the icon only in that redraw.
IndicatorHandler& IndicatorHandler::Assemble(SceneObject& entity) {
    SceneObject& indicator = entity.AddChild("Indicator");
    auto& handler = indicator.AddComponent<IndicatorHandler>();

    SceneObject& icon = indicator.AddChild("Icon");
    handler.IconRenderer = &icon.AddComponent<SpriteRenderer>(nullptr, ICON_ORDER);
    handler.IconAnimation = &icon.AddComponent<Animator>("Indicator");
    Show(*handler.IconRenderer, *handler.IconAnimation, false);

    SceneObject& shine = indicator.AddChild("Shine");
    handler.ShineRenderer = &shine.AddComponent<SpriteRenderer>(Sprites::Get("indicator/Shine"), SHINE_ORDER);
    handler.ShineAnimation = &shine.AddComponent<Animator>("Shine");
    Show(*handler.ShineRenderer, *handler.ShineAnimation, false);

    handler.Overlay = &indicator.AddChild("Overlay");
    handler.Overlay->AddComponent<SpriteRenderer>(Sprites::Get("indicator/Overlay"), OVERLAY_ORDER);
    handler.Overlay->SetActive(false);
    return handler;
}

void IndicatorHandler::OnCreate() {
    GameTimeManager::OnOfflineFinished.Subscribe<&IndicatorHandler::UpdateIndicator>(this);
}

void IndicatorHandler::OnDestroy() {
    GameTimeManager::OnOfflineFinished.Unsubscribe<&IndicatorHandler::UpdateIndicator>(this);
}

void IndicatorHandler::IndicateCustom(const Sprite* sprite, bool value) {
    const bool flagChanged = SetActive(EnumIndicator::Custom, value);
    // `exchange` stands first so that the new sprite is stored in any case; with the operands
    // swapped, a changed flag would make `||` skip it.
    if (std::exchange(CustomIcon, sprite) != sprite || flagChanged) RedrawUnlessOffline();
}

std::optional<EnumIndicator> IndicatorHandler::ShownIndicator() const {
    // The first raised kind in the list wins: with `Frozen` (bit 1) and `Idle` (bit 7) raised, the
    // word is 2 + 128 = 130 and `Frozen` shows.
    for (const EnumIndicator kind : EnumIndicatorExtensions::Indicators()) {
        if (IsRaised(kind)) return kind;
    }
    return std::nullopt;
}

void IndicatorHandler::RedrawUnlessOffline() {
    if (!GameTimeManager::IsOffline) UpdateIndicator();
}

void IndicatorHandler::UpdateIndicator() {
    const std::optional<EnumIndicator> kind = ShownIndicator();
    // While the game shuts down, buildings may outlive the icon tables.
    const SpriteMappingManager* icons = SpriteMappingManager::Instance();
    // With nothing raised, or without the icon tables, the look is null, which hides icon, shine
    // and overlay before the early return.
    const IndicatorData* look = kind && icons ? icons->IndicatorSprites[*kind] : nullptr;

    Show(*IconRenderer, *IconAnimation, look != nullptr);
    if (HasShine()) Show(*ShineRenderer, *ShineAnimation, look && look->hasShine);
    if (Overlay) Overlay->SetActive(look && look->hasOverlay);
    if (!look) return;

    const bool isCustom = kind == EnumIndicator::Custom;
    const bool usesCustomIcon = isCustom && CustomIcon;
    // This moves the whole indicator, shine and overlay included, while the scale below is the
    // icon's alone. `Custom` without a sprite keeps its higher position but takes the table's
    // sprite at scale 1.
    Object().LocalPosition = isCustom ? CUSTOM_ICON_POSITION : ICON_POSITION;
    IconRenderer->Sprite = usesCustomIcon ? CustomIcon : look->sprite;
    IconRenderer->Object().LocalScale = usesCustomIcon ? CUSTOM_ICON_SCALE : Vec2{1, 1};
    if (HasShine()) ShineRenderer->Tint = look->shineColor;
}

void IndicatorHandler::RemoveOverlay() {
    // The pointer is cleared along with the object, so later redraws skip the overlay.
    if (Overlay) std::exchange(Overlay, nullptr)->Destroy();
}

}  // namespace rz
