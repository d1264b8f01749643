/*
 * Measures, arranges, paints and hit-tests the rectangle of an interface object, recursing through
 * its children. A change drops the cached sizes from the element up to the root. The next layout
 * then enters through Arrange, where FlowLayout asks the children for their extents, sets each
 * one's _Corner and calls its Arrange in turn. Paint and Pick walk the same list of shown
 * children, Paint from back to front and Pick from front to back, and both build on the sizes of
 * the last layout.
 */
#include "platform/controls/Element.h"

#include "platform/controls/Canvas.h"
#include "platform/controls/CanvasGroup.h"
#include "platform/controls/FlowLayout.h"
#include "platform/controls/Painter.h"
#include "platform/controls/ScrollView.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

/// Badges and shadows reach out of their element, so one that lies just out of sight is still painted.
constexpr float OVERHANG = 64;

Extent Limited(Extent extent, const Length& length, float least, float most) {
    if (length.Kind == Length::Unit::Units) extent = {length.Value, length.Value};
    // The lower limit is applied last and wins a conflict: 300 with a least of 200 and a most of
    // 100 becomes 200.
    const auto limit = [&](float value) { return std::max(least, std::min(value, most)); };
    return {limit(extent.Least), limit(extent.Preferred)};
}

Extent Larger(Extent a, Extent b) {
    return {std::max(a.Least, b.Least), std::max(a.Preferred, b.Preferred)};
}

}  // namespace

LayoutRules& Element::EditRules() {
    // Marks the layout once, at the call. A reference that is kept and written to after a later
    // layout goes unnoticed, so call EditRules again for each change.
    Invalidate();
    return _Rules;
}

void Element::SetCollapsed(bool collapsed) {
    if (collapsed == _Collapsed) return;
    _Collapsed = collapsed;
    InvalidateSiblings();
}

// Climbs the tree because the size of a parent is derived from its children. The children are not
// marked; they are arranged again if their own size changes.
void Element::Invalidate() {
    // An element that is not shown tells its parent when it comes back.
    for (Element* element = this; element; element = element->IsShown() ? element->Parent() : nullptr) {
        element->_ArrangementStale = true;
        element->_WidthExtent.reset();
        element->_MeasuredAtWidth.reset();
    }
}

void Element::OnEnable() {
    // The children's activity depends on this object, so a list gathered while it was off may lack
    // them.
    _ChildrenStale = true;
    InvalidateSiblings();
}

void Element::OnDisable() {
    InvalidateSiblings();
}

void Element::InvalidateSiblings() {
    Element* parent = Parent();
    if (!parent) return;
    parent->_ChildrenStale = true;
    parent->Invalidate();
}

// A parent that was found is kept in the handle. A search that found nothing is remembered too,
// and is repeated only when the object above differs or the adoption count has moved on.
Element* Element::Parent() const {
    if (_Parent) return _Parent.Get();
    const SceneObject* above = Object().Parent();
    // The top element of a canvas is asked on every change below it; its object above gains no element meanwhile.
    if (!above || (above == _SearchedParent && _SearchedAt == SceneObject::AdoptionCount())) return nullptr;
    _Parent = above->Find<Element>();
    _SearchedParent = _Parent ? nullptr : above;
    _SearchedAt = SceneObject::AdoptionCount();
    return _Parent.Get();
}

Canvas* Element::Canvas() const {
    const Element* top = this;
    while (top->Parent()) top = top->Parent();
    return top->Object().Find<rz::Canvas>();
}

bool Element::IsShown() const {
    return !_Collapsed && Object().IsActiveInTree();
}

std::span<Element* const> Element::Children() {
    if (_ChildrenStale) {
        _ChildrenStale = false;
        _Children.clear();
        for (int i = 0; i < Object().ChildCount(); ++i) {
            const SceneObject& child = Object().Child(i);
            auto* element = child.IsActiveInTree() ? child.Find<Element>() : nullptr;
            if (element && !element->_Collapsed) _Children.push_back(element);
        }
    }
    return _Children;
}

Vec2 Element::Offset() const {
    const Vec2 position = Object().LocalPosition * Spread;
    // Half the size is taken off so that the element is centred on the point instead of starting
    // there.
    if (FollowsWorld) return Canvas()->WorldToCanvas(position) + _Corner - _Size * 0.5f;
    const Element* parent = Parent();
    const Vec2 scrolled = parent && parent->_Scroll ? parent->_Scroll->Offset() : Vec2{};
    // The local position has y up and the layout y down, hence the sign. A scroll view moves its
    // children and not itself, so the parent's scrolling is subtracted here.
    return _Corner + Vec2{position.x, -position.y} - scrolled;
}

Box Element::CanvasBox() const {
    Vec2 corner;
    for (const Element* element = this; element; element = element->Parent()) corner += element->Offset();
    return Box::At(corner, _Size);
}

Extent Element::MeasureWidth() {
    if (_WidthExtent) return *_WidthExtent;
    Extent content = FlowLayout(*this).Width();
    for (Graphic* graphic : _Graphics) content = Larger(content, graphic->ContentWidth());
    // A view that scrolls sideways may become narrower than its content.
    if (_Scroll && _Scroll->Horizontal) content.Least = 0;
    const float padding = _Rules.Padding.Horizontal();
    _WidthExtent = Limited({content.Least + padding, content.Preferred + padding}, _Rules.Width, _Rules.MinSize.x,
                           _Rules.MaxSize.x);
    return *_WidthExtent;
}

// Depends on the width, since text may wrap and children may flow differently, and keeps the
// result for one width at a time. An Aspect above 0 replaces the content: 400 wide at aspect 2
// gives 200. With a height in fixed units the content is not measured, because Limited overwrites
// the extent.
Extent Element::MeasureHeight(float width) {
    if (_MeasuredAtWidth == width) return _HeightExtent;
    Extent extent;
    if (_Rules.Aspect > 0) {
        extent = {width / _Rules.Aspect, width / _Rules.Aspect};
    } else if (_Rules.Height.Kind != Length::Unit::Units) {
        const float inner = InnerWidth(width);
        extent = FlowLayout(*this).Height(inner);
        for (Graphic* graphic : _Graphics) {
            const float height = graphic->ContentHeight(inner);
            extent = Larger(extent, {height, height});
        }
        if (_Scroll && _Scroll->Vertical) extent.Least = 0;
        extent = {extent.Least + _Rules.Padding.Vertical(), extent.Preferred + _Rules.Padding.Vertical()};
    }
    _MeasuredAtWidth = width;
    _HeightExtent = Limited(extent, _Rules.Height, _Rules.MinSize.y, _Rules.MaxSize.y);
    return _HeightExtent;
}

float Element::InnerWidth(float width) {
    const float inner = std::max(0.0f, width - _Rules.Padding.Horizontal());
    // A view that scrolls sideways gives its children at least what they prefer: at a width of 400
    // with 40 of padding, children that prefer 900 get 900 and not 360.
    return _Scroll && _Scroll->Horizontal ? std::max(inner, FlowLayout(*this).Width().Preferred) : inner;
}

void Element::Arrange(Vec2 size) {
    // Skips the whole subtree when neither the size nor anything below has changed.
    if (!_ArrangementStale && size == _Size) return;
    // Cleared before the children are arranged, so that an Invalidate during the layout still
    // counts for the next one.
    _ArrangementStale = false;
    _Size = _ContentSize = size;
    FlowLayout layout(*this);
    if (_Scroll) {
        const float inner = InnerWidth(size.x);
        _ContentSize.x = inner + _Rules.Padding.Horizontal();
        if (_Scroll->Vertical)
            _ContentSize.y = std::max(size.y, layout.Height(inner).Preferred + _Rules.Padding.Vertical());
    }
    layout.Arrange(_ContentSize);
}

void Element::Paint(Painter& painter, Vec2 corner) {
    const Painter::StateScope restore(painter);
    // The shifts of group and control carry over to the children, but only in painting; Pick
    // leaves them out.
    if (_Group) corner += _Group->Apply(painter);
    if (_Control) corner += _Control->ApplyLook(painter);
    if (painter.IsTransparent()) return;

    // The corner is in canvas units, the box in pixels.
    const Box box = Box::At(corner, _Size).Scaled(painter.Scale());
    // An element without area may still carry children that float around it.
    if (!box.IsEmpty() && !painter.IsInSight(box.Inset(-OVERHANG * painter.Scale()))) return;
    for (Graphic* graphic : _Graphics) graphic->Paint(painter, box);
    // Set after the element's own graphics, so it cuts off the children and the overlays but not
    // the background.
    if (Clips()) painter.ClipTo(box);
    for (Element* child : Children()) child->Paint(painter, corner + child->Offset());
    for (Graphic* graphic : _Graphics) graphic->PaintOverlay(painter, box);
}

Element* Element::Pick(Vec2 point) {
    const bool inside = Box::At({}, _Size).Contains(point);
    // A child that reaches out of its parent can still be picked unless the parent clips.
    if (IgnoresPointer || (Clips() && !inside)) return nullptr;
    // The scroll bar comes before the children, as it has to win over those that lie under it.
    if (inside && _Scroll && _Scroll->IsOnBar(point)) return this;
    const auto children = Children();
    // The child drawn last lies in front and is asked first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Element* picked = (*child)->Pick(point - (*child)->Offset())) return picked;
    }
    return inside && (BlocksPointer || _Control) ? this : nullptr;
}

}  // namespace rz
