#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/SlotPool.h"
#include "platform/scene/SceneObject.h"
#include "ui/indicators/EnumIndicator.h"

namespace rz {

class Animator;
class SpriteRenderer;
struct Sprite;

/// The kinds that a status icon has raised, one bit each. The words of all icons lie side by side, so that a building's
/// components see whether a call would change the icon without reaching into the icon's own memory. A copy is a word of
/// its own with the same bits.
class RaisedIndicators {
public:
    RaisedIndicators() : Slot(SlotPool<std::uint32_t>::Take()) {}
    RaisedIndicators(const RaisedIndicators& other) : RaisedIndicators() { *Slot = *other.Slot; }
    RaisedIndicators& operator=(const RaisedIndicators& other) {
        *Slot = *other.Slot;
        return *this;
    }
    ~RaisedIndicators() { SlotPool<std::uint32_t>::GiveBack(Slot); }

    [[nodiscard]] std::uint32_t Bits() const { return *Slot; }
    void SetBits(std::uint32_t bits) { *Slot = bits; }
    /// Lasts as long as this.
    [[nodiscard]] const std::uint32_t* Word() const { return Slot; }

private:
    std::uint32_t* Slot;
};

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
    bool IsRaised(EnumIndicator kind) const { return IsRaisedIn(Raised.Bits(), kind); }
    static bool IsRaisedIn(std::uint32_t bits, EnumIndicator kind) { return (bits & BitOf(kind)) != 0; }
    /// The raised kinds' bits, for `IsRaisedIn`; it lasts as long as the handler.
    const std::uint32_t* RaisedBits() const { return Raised.Word(); }
    void UpdateIndicator();
    /// For a building outside the north, which cannot freeze. It may be called again.
    void RemoveOverlay();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static std::uint32_t BitOf(EnumIndicator kind) { return 1u << ToInt(kind); }
    /// Tells whether the flag changed.
    bool SetActive(EnumIndicator kind, bool value) {
        const std::uint32_t before = Raised.Bits();
        const std::uint32_t after = value ? before | BitOf(kind) : before & ~BitOf(kind);
        Raised.SetBits(after);
        return after != before;
    }
    void RedrawUnlessOffline();
    bool HasShine() const { return ShineRenderer != nullptr; }

    RaisedIndicators Raised;
    const Sprite* CustomIcon = nullptr;
};

}  // namespace rz
