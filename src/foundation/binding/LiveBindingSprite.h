#pragma once

#include "foundation/binding/LiveBindingBase.h"

namespace rz {

class Image;

/// Shows the node's sprite, or the image's authored one while the node holds none.
class LiveBindingSprite final : public LiveBindingBase {
public:
    bool ControlsImage = true;

private:
    void Register(NodePath path) override;
    void Deregister(NodePath path) override;
    void OnSpriteChange(const Sprite* newValue);

    Handle<Image> ImageComponent;
    const Sprite* OriginalSprite = nullptr;
};

}  // namespace rz
