#pragma once

#include <vector>

namespace rz {

struct Sprite;

/// One of the looks between which a tile chooses by chance.
struct RandomSprite {
    /// A weight; those of a list need not add up to 1.
    float probability = 1;
    const Sprite* sprite = nullptr;

    /// Draws from the global generator. Null for an empty list.
    [[nodiscard]] static const Sprite* Draw(const std::vector<RandomSprite>& sprites);
};

}  // namespace rz
