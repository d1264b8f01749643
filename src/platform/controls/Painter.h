#pragma once

#include <span>

#include "platform/controls/PanelLook.h"
#include "platform/controls/QuadBatcher.h"
#include "platform/controls/text/ShapedText.h"

namespace rz {

/// Draws the parts of controls. Boxes are in pixels from the top left. Clipping is done on the quads themselves, so
/// it never splits a batch.
class Painter {
    struct State {
        Box Clip;
        float Alpha = 1;
        float PanelLight = 0;
    };

public:
    /// Undoes clipping, fading and lighting when it ends.
    class StateScope {
    public:
        explicit StateScope(Painter& painter) : _Painter(painter), _Saved(painter._State) {}
        StateScope(const StateScope&) = delete;
        StateScope& operator=(const StateScope&) = delete;
        ~StateScope() { _Painter._State = _Saved; }

    private:
        Painter& _Painter;
        State _Saved;
    };

    Painter(Vec2 targetSize, float scale);

    /// Pixels to a canvas unit.
    [[nodiscard]] float Scale() const { return _Scale; }
    [[nodiscard]] bool IsTransparent() const { return !(_State.Alpha > 0); }
    [[nodiscard]] bool IsInSight(const Box& box) const { return !_State.Clip.Intersection(box).IsEmpty(); }

    void ClipTo(const Box& box) { _State.Clip = _State.Clip.Intersection(box); }
    void Fade(float alpha) { _State.Alpha *= alpha; }
    /// Mixes panels towards white (up to 1) or black (down to -1).
    void SetPanelLight(float light) { _State.PanelLight = light; }

    void DrawPanel(const Box& box, Color color, const PanelLook& look = {});
    /// Nine-sliced over the box if the sprite has borders, else fitted into it.
    void DrawSprite(const Box& box, const Sprite& sprite, Color tint);
    /// As large as is needed to cover the box.
    void DrawSpriteCovering(const Box& box, const Sprite& sprite, Color tint);
    /// Draws from a pen on the baseline and returns where the pen ends. `isFlat` overrules the colours of markup.
    float DrawGlyphs(Vec2 pen, std::span<const TextGlyph> glyphs, float em, Color color, bool isFlat = false);

    void Finish(DrawList& list) const { _Batcher.Finish(list); }

private:
    /// A picture with the part that stretches, as `Inner` on the target and `InnerUv` in the texture.
    struct Slices {
        Box Outer, Inner, OuterUv, InnerUv;
    };

    [[nodiscard]] bool Begin(const Texture* texture, const Box& bounds);
    void AddQuad(const Box& area, const Box& uv, Color top, Color bottom);
    void AddSlices(const Slices& slices, Color top, Color bottom);
    void DrawShape(const Box& box, int radius, float stroke, int blur, Color top, Color bottom);
    void DrawStretched(const Box& box, const Sprite& sprite, Color tint);
    void DrawLetter(Vec2 pen, const TextGlyph& glyph, float em, Color color);

    float _Scale;
    State _State;
    QuadBatcher _Batcher;
};

}  // namespace rz
