#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace rz {

class DrawList;

/// Base of whatever shows in the world while it is in play. Lower sorting orders are drawn first; within one order,
/// what stands further north; and among equals, what was made first.
class Drawable : public Component {
public:
    int SortingOrder = 0;
    /// Added to the object's y for sorting: negative brings it in front of what it stands beside.
    float SortingOffset = 0;

    static void DrawAll(DrawList& list, Rect visibleArea);

protected:
    /// Subclasses that override these call them.
    void OnEnable() override;
    void OnDisable() override;

    /// Whether anything of it could be seen in the area; a cheap guess that errs towards yes.
    [[nodiscard]] virtual bool MayShowIn(Rect /*visibleArea*/, Vec2 /*position*/) const { return true; }
    virtual void Draw(DrawList& list, const Affine& placement, Rect visibleArea) const = 0;

private:
    size_t Slot = 0;
};

}  // namespace rz
