#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace rz {

class DrawList;
class Element;

/// The top of an interface. It scales its element so that the reference resolution just fits the screen; along the
/// other axis the canvas is larger than the reference.
class Canvas final : public Component {
public:
    /// A canvas of higher order lies in front.
    int SortingOrder = 0;
    /// Off for a canvas that is only ever drawn into a picture.
    bool IsOnScreen = true;

    /// The canvases that are switched on, from back to front.
    static const std::vector<Canvas*>& Active();

    [[nodiscard]] Vec2 ReferenceResolution() const { return _ReferenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { _ReferenceResolution = resolution; }

    /// Pixels to a canvas unit, as of the last layout.
    [[nodiscard]] float Scale() const { return _Scale; }
    [[nodiscard]] Element& Root() const;

    /// Screen points are pixels from the bottom left; canvas points are units from the top left.
    [[nodiscard]] Vec2 ScreenToCanvas(Vec2 screenPoint) const;
    [[nodiscard]] Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    [[nodiscard]] Vec2 WorldToCanvas(Vec2 worldPoint) const;

    /// Brings the layout up to date for a target of this many pixels.
    void Layout(Vec2i pixelSize);
    /// Lays the canvas out for a target of this many pixels and draws it. The object must be switched on.
    void Draw(DrawList& list, Vec2i pixelSize);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _ReferenceResolution{1080, 1920};
    Vec2 _PixelSize;
    float _Scale = 1;
};

}  // namespace rz
