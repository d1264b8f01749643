#pragma once

#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace rz {

class Animator;
class SpriteRenderer;
struct Sprite;

/// The figure of a walker. The manager pools them and lends one to each task that is on screen.
class Inhabitant final : public Component {
public:
    rz::Animator* Animator = nullptr;
    SpriteRenderer* Shirt = nullptr;
    /// The good being carried.
    SpriteRenderer* Icon = nullptr;
    int PoolIndex = 0;

    /// Plays the animation facing along `delta`, in the look of the group.
    void Play(Vec2 delta, std::string_view animation, std::string_view animationGroup);
    void PlayAnimation(std::string_view animationName);
    /// Null hides the icon.
    void ShowIcon(const Sprite* sprite);
    void SetShirtColor(Color color);
    void PlaceAt(Vec2 position);
    void Reset();

private:
    int LastDeltaSignX = 0;
    int LastDeltaSignY = 0;
    std::string LastAnimation;
    std::string LastAnimationGroup;
};

}  // namespace rz
