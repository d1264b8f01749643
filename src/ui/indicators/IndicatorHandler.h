#pragma once

#include <cstdint>
#include <optional>

#include "platform/scene/SceneObject.h"
#include "ui/indicators/EnumIndicator.h"

namespace rz {

class Animator;
class SpriteRenderer;
struct Sprite;

/// The status icon above a building: of the kinds that its components have raised it shows the most urgent. While
/// offline time is replayed it only keeps count, and it redraws when the replay ends.
class IndicatorHandler final : public Component {
public:
    /// Gives a dormant entity the child that carries the handler, with its icon, shine and frost overlay.
    static IndicatorHandler& Assemble(SceneObject& entity);

    SpriteRenderer* IconRenderer = nullptr;
    Animator* IconAnimation = nullptr;
    /// Optional, like the overlay.
    SpriteRenderer* ShineRenderer = nullptr;
    Animator* ShineAnimation = nullptr;
    SceneObject* Overlay = nullptr;

    void Indicate(EnumIndicator kind, bool value) {
        if (SetActive(kind, value)) RedrawUnlessOffline();
    }
    /// Without a sprite, the icon of the kind `Custom` shows.
    void IndicateCustom(const Sprite* sprite, bool value);
    std::optional<EnumIndicator> ShownIndicator() const;
    /// Whether the kind is raised, shown or hidden behind one that comes first.
    bool IsRaised(EnumIndicator kind) const { return (IndicatorActive & BitOf(kind)) != 0; }
    void UpdateIndicator();
    /// For a building outside the north, which cannot freeze. It may be called again.
    void RemoveOverlay();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static std::uint32_t BitOf(EnumIndicator kind) { return 1u << ToInt(kind); }
    /// Tells whether the flag changed.
    bool SetActive(EnumIndicator kind, bool value) {
        const std::uint32_t before = IndicatorActive;
        IndicatorActive = value ? before | BitOf(kind) : before & ~BitOf(kind);
        return IndicatorActive != before;
    }
    void RedrawUnlessOffline();
    bool HasShine() const { return ShineRenderer != nullptr; }

    std::uint32_t IndicatorActive = 0;
    const Sprite* CustomIcon = nullptr;
};

}  // namespace rz
