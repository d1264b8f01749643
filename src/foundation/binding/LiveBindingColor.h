/*
 * Declares a widget for colours, with a flag and a handle for each of the two controls it can tint
 * and a handler for new values.
 */
#pragma once

#include "foundation/binding/LiveBindingBase.h"

namespace rz {

class Image;
class Text;

/// Colours a text or an image.
class LiveBindingColor final : public LiveBindingBase {
public:
    bool ControlsTextColor = false;
    bool ControlsImageColor = false;

private:
    void Register(NodePath path) override;
    void Deregister(NodePath path) override;
    void OnColorChange(Color newValue);

    Handle<Text> TextComponent;
    Handle<Image> ImageComponent;
};

}  // namespace rz
