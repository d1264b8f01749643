#pragma once

namespace rz {

struct Sprite;

/// The picture for the look that the player has chosen. The human one stands in where there is no orc picture.
const Sprite* Reskinned(const Sprite* human, const Sprite* orc);

}  // namespace rz
