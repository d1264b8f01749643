/*
 * Registers the attributes that size and place an element, most of which write one field of its
 * LayoutRules. Several mean different things depending on the flow of the element or of its
 * parent. The order of work makes that possible: the flow is a directive, which runs before the
 * properties, and the builder applies a parent's attributes before it assembles the children.
 */
#include "platform/controls/Canvas.h"
#include "platform/controls/Element.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/screens/ScreenBuilder.h"

namespace rz {
namespace {

using Value = const ScreenValue&;

// Every setter that goes through here needs an Element on the object and throws without one. The
// builder adds it before any attribute is applied.
LayoutRules& Rules(SceneObject& object) {
    return object.Require<Element>().EditRules();
}

// True where children are laid out along x first. A column and a stack give false, so their main
// axis counts as vertical.
bool RunsAcross(Flow flow) {
    return flow == Flow::Row || flow == Flow::Wrap || flow == Flow::Grid;
}

// An object with no parent, or whose parent has no Element, counts as lying in a stack.
Flow ParentFlow(const SceneObject& object) {
    const Element* parent = object.Parent() ? object.Parent()->Find<Element>() : nullptr;
    return parent ? parent->Rules().Flow : Flow::Stack;
}

// One attribute with three meanings, chosen by what the object carries: the font size of a Text,
// else that of an InputField, else the width and height of the element as a pair.
void SetSize(SceneObject& object, Value value) {
    if (auto* text = object.Find<Text>()) {
        text->EditStyle().Size = value.AsFloat();
    } else if (auto* field = object.Find<InputField>()) {
        field->FontSize = value.AsFloat();
    } else {
        Rules(object).Width = Length::Of(value.AsPair().x);
        Rules(object).Height = Length::Of(value.AsPair().y);
    }
}

// For a Text this moves the words inside their box. For other elements it places the children
// across the flow: a row sets ChildrenY, a column sets ChildrenX. The rules are fetched first, so
// even a Text needs an Element.
void SetAlign(SceneObject& object, Value value) {
    LayoutRules& rules = Rules(object);
    if (auto* text = object.Find<Text>()) {
        text->EditStyle().AlignX = value.AsAlign();
    } else if (rules.Flow == Flow::Stack) {
        // A stack has no direction to be across, so one value serves both axes.
        rules.ChildrenX = rules.ChildrenY = value.AsAlign();
    } else {
        (RunsAcross(rules.Flow) ? rules.ChildrenY : rules.ChildrenX) = value.AsAlign();
    }
}

// The counterpart of `SetAlign` along the flow: a row sets ChildrenX, a column ChildrenY. A stack
// also sets ChildrenY, so there align "center" followed by justify "end" gives a centred X and an
// end Y, while the reverse order leaves both centred.
void SetJustify(SceneObject& object, Value value) {
    LayoutRules& rules = Rules(object);
    if (auto* text = object.Find<Text>()) {
        text->EditStyle().AlignY = value.AsAlign();
    } else {
        (RunsAcross(rules.Flow) ? rules.ChildrenX : rules.ChildrenY) = value.AsAlign();
    }
}

/// "top" hugs the top edge and stretches along it; "top center" does not stretch.
void SetAt(SceneObject& object, Value value) {
    LayoutRules& rules = Rules(object);
    // An axis stays empty until a word names it, and then takes the fallback. "top left" gives
    // Start on both axes, "top" gives Y Start and X Stretch, "fill" gives Stretch on both, and
    // "center" alone gives Center on both.
    std::optional<Align> x, y;
    Align otherwise = Align::Stretch;
    for (const std::string_view word : Words(value.AsText())) {
        if (word == "left" || word == "right") {
            x = word == "left" ? Align::Start : Align::End;
        } else if (word == "top" || word == "bottom") {
            y = word == "top" ? Align::Start : Align::End;
        } else if (word == "center") {
            // Changes only the fallback and not an axis, so "center top" and "top center" come to
            // the same.
            otherwise = Align::Center;
        } else if (word != "fill") {
            throw Error("'{}' is none of: top, bottom, left, right, center, fill", word);
        }
    }
    rules.SelfX = x.value_or(otherwise);
    rules.SelfY = y.value_or(otherwise);
    // A row, column, wrap or grid would otherwise place the element in its sequence, so there it
    // has to float. In a stack the flag is left as it was.
    if (ParentFlow(object) != Flow::Stack) rules.Floats = true;
}

// Overrides the parent's alignment for this one element. A parent that is a row or wrap sets the
// vertical side; any other flow, grid included, sets the horizontal one.
void SetSelf(SceneObject& object, Value value) {
    const Flow flow = ParentFlow(object);
    (flow == Flow::Row || flow == Flow::Wrap ? Rules(object).SelfY : Rules(object).SelfX) = value.AsAlign();
}

void SetInWorld(SceneObject& object, Value value) {
    object.Require<Element>().FollowsWorld = value.AsBool();
    LayoutRules& rules = Rules(object);
    // Takes the element out of its parent's flow and pins both axes to Start, replacing what an
    // earlier "at" or "self" chose.
    rules.Floats = true;
    rules.SelfX = rules.SelfY = Align::Start;
}

}  // namespace

void RegisterLayoutProperties(ScreenRegistry& registry) {
    const auto add = [&](const char* name, ScreenRegistry::Property set) {
        registry.Properties[name] = std::move(set);
    };
    // What "align" and "justify" mean depends on the flow, so that comes first.
    registry.Directives.emplace_back("flow", [](BuildSite& site, const ScreenAttribute& flow) {
        Rules(site.Object).Flow =
            site.Builder.Read(flow.Value).AsChoice<Flow>({"stack", "row", "column", "wrap", "grid"});
    });
    add("name", [](SceneObject& o, Value v) { o.Name = v.AsText(); });
    // The attribute says hidden while the object stores active, hence the negation.
    add("hidden", [](SceneObject& o, Value v) { o.SetActive(!v.AsBool()); });
    add("size", SetSize);
    add("width", [](SceneObject& o, Value v) { Rules(o).Width = v.AsLength(); });
    add("height", [](SceneObject& o, Value v) { Rules(o).Height = v.AsLength(); });
    // Each of these four writes one half of a pair, so a minimum or maximum can be given for one
    // axis and leave the other alone.
    add("min-width", [](SceneObject& o, Value v) { Rules(o).MinSize.x = v.AsFloat(); });
    add("min-height", [](SceneObject& o, Value v) { Rules(o).MinSize.y = v.AsFloat(); });
    add("max-width", [](SceneObject& o, Value v) { Rules(o).MaxSize.x = v.AsFloat(); });
    add("max-height", [](SceneObject& o, Value v) { Rules(o).MaxSize.y = v.AsFloat(); });
    add("aspect", [](SceneObject& o, Value v) { Rules(o).Aspect = v.AsFloat(); });
    add("grow", [](SceneObject& o, Value v) { Rules(o).Grow = v.AsFloat(); });
    add("margin", [](SceneObject& o, Value v) { Rules(o).Margin = v.AsEdges(); });
    add("padding", [](SceneObject& o, Value v) { Rules(o).Padding = v.AsEdges(); });
    add("gap", [](SceneObject& o, Value v) { Rules(o).Gap = v.AsPair(); });
    add("columns", [](SceneObject& o, Value v) { Rules(o).Columns = v.AsInt(); });
    add("cell", [](SceneObject& o, Value v) { Rules(o).CellSize = v.AsPair(); });
    add("align", SetAlign);
    add("justify", SetJustify);
    add("self", SetSelf);
    add("at", SetAt);
    add("float", [](SceneObject& o, Value v) { Rules(o).Floats = v.AsBool(); });
    // Left and bottom go to the minimum corner, right and top to the maximum, so anchors count
    // upwards from the bottom.
    add("anchor-left", [](SceneObject& o, Value v) { Rules(o).AnchorMin.x = v.AsFloat(); });
    add("anchor-bottom", [](SceneObject& o, Value v) { Rules(o).AnchorMin.y = v.AsFloat(); });
    add("anchor-right", [](SceneObject& o, Value v) { Rules(o).AnchorMax.x = v.AsFloat(); });
    add("anchor-top", [](SceneObject& o, Value v) { Rules(o).AnchorMax.y = v.AsFloat(); });
    add("x", [](SceneObject& o, Value v) { o.LocalPosition.x = v.AsFloat(); });
    add("y", [](SceneObject& o, Value v) { o.LocalPosition.y = v.AsFloat(); });
    add("spread", [](SceneObject& o, Value v) { o.Require<Element>().Spread = v.AsFloat(); });
    add("in-world", SetInWorld);
    add("clip", [](SceneObject& o, Value v) { o.Require<Element>().ClipsChildren = v.AsBool(); });
    // These three need a Canvas on the same object and throw on any other element.
    add("reference", [](SceneObject& o, Value v) { o.Require<Canvas>().SetReferenceResolution(v.AsPair()); });
    add("order", [](SceneObject& o, Value v) { o.Require<Canvas>().SortingOrder = v.AsInt(); });
    add("on-screen", [](SceneObject& o, Value v) { o.Require<Canvas>().IsOnScreen = v.AsBool(); });
}

}  // namespace rz
