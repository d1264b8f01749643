/*
 * Shows one whole number of a node on a slider, a text, an image and a button. Register finds the
 * controls and subscribes OnIntChange, which gets the number at once if the node already holds
 * one. Apart from the slider, the controls look the number up in tables, and each has its own rule
 * for a number without a row.
 */
#include "foundation/binding/LiveBindingInt.h"

#include "foundation/text/DisplayText.h"
#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Text.h"

namespace rz {
namespace {

template <class Row>
const Row* RowOf(const std::vector<Row>& table, int value) {
    // Null means no row. The pointer leads into the table, so it is good only until the table
    // changes.
    const auto found = std::ranges::find(table, value, &Row::Value);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

void LiveBindingInt::Register(NodePath path) {
    SliderComponent = FindIf<Slider>(ControlsSlider);
    TextComponent = FindIf<Text>(ControlsText);
    ImageComponent = FindIf<Image>(ControlsImageColor || ControlsImage);
    ButtonComponent = FindIf<Button>(ControlsButton);
    LiveBindingManager::Instance()->RegisterLiveBinding(
        path, OnLiveBindingHandler<int>::Bind<&LiveBindingInt::OnIntChange>(this));
}

void LiveBindingInt::Deregister(NodePath path) {
    LiveBindingManager::Instance()->DeregisterLiveBinding(
        path, OnLiveBindingHandler<int>::Bind<&LiveBindingInt::OnIntChange>(this));
}

void LiveBindingInt::OnIntChange(int newValue) {
    if (SliderComponent) {
        if (SliderValue) SliderComponent->Value = static_cast<float>(newValue);
        if (SliderMax) SliderComponent->Max = static_cast<float>(newValue);
        if (SliderMin) SliderComponent->Min = static_cast<float>(newValue);
    }
    if (TextComponent) {
        // With a single row that maps 0 to Free, 0 shows Free and 5 shows 5.
        const auto* row = RowOf(IntToText, newValue);
        TextComponent->SetContent(row ? Helper::ParseUnicodeChars(row->Text) : std::to_string(newValue));
    }
    if (ImageComponent && ControlsImageColor) {
        const auto* row = RowOf(IntToColor, newValue);
        // A number without a row resets the tint to white, so no earlier colour lingers.
        ImageComponent->Tint = row ? row->Color : Color::White();
    }
    if (ImageComponent && ControlsImage) {
        // Rows without a sprite are passed over, so a later row with the same number can match.
        // With no match the old sprite stays.
        const auto row = std::ranges::find_if(IntToSprite, [&](auto& r) { return r.Value == newValue && r.Sprite; });
        if (row != IntToSprite.end()) ImageComponent->Sprite = row->Sprite;
    }
    if (ButtonComponent) {
        const auto* row = RowOf(IntToBool, newValue);
        // No row means enabled, so the table need list just the numbers that disable the button.
        ButtonComponent->Interactable = !row || row->Bool;
    }
}

}  // namespace rz
