/*
 * Registers the attributes that decide how an element looks: its panel, picture, text and fade.
 * Panel attributes share one Image that the first of them creates, so they can be written in any
 * order. Text attributes never create anything and throw on an object without a Text.
 */
#include "platform/controls/CanvasGroup.h"
#include "platform/controls/Element.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/screens/ScreenRegistry.h"

namespace rz {
namespace {

using Value = const ScreenValue&;

// How long each entrance lasts; a screen chooses only the offset.
constexpr float ENTRANCE_SECONDS = 0.2f;

/// The object's panel, which is clear until it is given a colour.
Image& Panel(SceneObject& object) {
    Image* image = object.Find<Image>();
    // A picture and a panel are both an Image, and the two lookups would find the same one.
    // Refusing here keeps a radius or border from changing a picture.
    if (image && !image->IsPanel) throw Error("an <Image> has no panel; put it in a <Box> that has");
    if (image) return *image;
    auto& panel = object.AddComponent<Image>();
    panel.IsPanel = true;
    // Clear, so that a border or shadow given without a background does not bring a filled box
    // with it.
    panel.Tint = Color::Clear();
    // Done once, when the panel is made, so a "pointer" attribute applied after that has the last
    // word.
    object.Require<Element>().BlocksPointer = true;
    return panel;
}

TextStyle& Style(SceneObject& object) {
    return object.Require<Text>().EditStyle();
}

// A Text wins over an Image. Unlike "background" this creates no panel, so an element that has
// neither is an error.
void SetColor(SceneObject& object, Value value) {
    if (auto* text = object.Find<Text>()) {
        text->Tint = value.AsColor();
    } else {
        object.Require<Image>().Tint = value.AsColor();
    }
}

// For an input field this sets what the field holds; its "placeholder" is a separate attribute.
void SetText(SceneObject& object, Value value) {
    if (auto* field = object.Find<InputField>()) {
        field->SetContent(value.AsText());
    } else {
        object.Require<Text>().SetContent(value.AsText());
    }
}

void SetRadius(SceneObject& object, Value value) {
    // Only the chosen branch is evaluated, so the word "round" is never read as a number.
    Panel(object).Panel.Radius = value.AsText() == "round" ? PanelLook::Round().Radius : value.AsFloat();
}

void SetEntrance(SceneObject& object, Value value) {
    // The same group serves "opacity", so either attribute may come first and the other finds it.
    auto& group = Ensure<CanvasGroup>(object);
    group.EntranceSeconds = ENTRANCE_SECONDS;
    // The vertical part is flipped: a pair of 0 and 20 is stored as (0, -20). Screens therefore
    // give this offset with down as positive.
    group.EntranceOffset = value.AsPair() * Vec2{1, -1};
}

}  // namespace

void RegisterLookProperties(ScreenRegistry& registry) {
    const auto add = [&](const char* name, ScreenRegistry::Property set) {
        registry.Properties[name] = std::move(set);
    };
    add("background", [](SceneObject& o, Value v) { Panel(o).Tint = v.AsColor(); });
    add("radius", SetRadius);
    add("border", [](SceneObject& o, Value v) { Panel(o).Panel.BorderWidth = v.AsFloat(); });
    add("border-color", [](SceneObject& o, Value v) { Panel(o).Panel.BorderColor = v.AsColor(); });
    add("shadow", [](SceneObject& o, Value v) { Panel(o).Panel.Shadow = v.AsFloat(); });
    add("shade", [](SceneObject& o, Value v) { Panel(o).Panel.Shade = v.AsFloat(); });
    add("opacity", [](SceneObject& o, Value v) { Ensure<CanvasGroup>(o).Alpha = v.AsFloat(); });
    add("enter", SetEntrance);
    add("color", SetColor);

    add("sprite", [](SceneObject& o, Value v) { o.Require<Image>().Sprite = v.AsSprite(); });
    add("cover", [](SceneObject& o, Value v) { o.Require<Image>().Covers = v.AsBool(); });
    // Takes whatever image is there, picture or panel, since `Panel` throws on a picture. A panel
    // is made only where there is no image at all.
    add("fill",
        [](SceneObject& o, Value v) { (o.Find<Image>() ? *o.Find<Image>() : Panel(o)).FillAmount = v.AsFloat(); });
    add("fill-from", [](SceneObject& o, Value v) {
        (o.Find<Image>() ? *o.Find<Image>() : Panel(o)).FillFrom = v.AsChoice<FillOrigin>({"left", "bottom"});
    });

    add("text", SetText);
    // Writes the same content as "text" does on a Text, so the later of the two stands.
    add("glyph", [](SceneObject& o, Value v) { o.Require<Text>().SetContent(v.AsGlyph()); });
    add("font", [](SceneObject& o, Value v) {
        Style(o).Face = v.AsChoice<FontFace>({"regular", "bold", "heavy", "italic"});
    });
    add("lines", [](SceneObject& o, Value v) { Style(o).MaxLines = v.AsInt(); });
    add("shrink", [](SceneObject& o, Value v) { Style(o).LeastScale = v.AsFloat(); });
    add("markup", [](SceneObject& o, Value v) { Style(o).HasMarkup = v.AsBool(); });
    add("outline", [](SceneObject& o, Value v) { o.Require<Text>().Outline = v.AsColor(); });
}

}  // namespace rz
