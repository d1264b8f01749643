/*
 * Keeps an image in step with the sprite at a node path, from `Register` until `Deregister`.
 */
#include "foundation/binding/LiveBindingSprite.h"

#include "platform/controls/Image.h"

namespace rz {

void LiveBindingSprite::Register(NodePath path) {
    ImageComponent = FindIf<Image>(ControlsImage);
    // The fallback is whatever the image shows at this moment, so it has to be read before the
    // handler first writes the image.
    if (ImageComponent) OriginalSprite = ImageComponent->Sprite;
    LiveBindingManager::Instance()->RegisterLiveBindingSprite(
        path, OnLiveBindingHandler<const Sprite*>::Bind<&LiveBindingSprite::OnSpriteChange>(this));
}

void LiveBindingSprite::Deregister(NodePath path) {
    LiveBindingManager::Instance()->DeregisterLiveBindingSprite(
        path, OnLiveBindingHandler<const Sprite*>::Bind<&LiveBindingSprite::OnSpriteChange>(this));
}

void LiveBindingSprite::OnSpriteChange(const Sprite* newValue) {
    if (ImageComponent) ImageComponent->Sprite = newValue ? newValue : OriginalSprite;
}

}  // namespace rz
