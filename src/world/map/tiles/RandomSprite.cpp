/*
 * Picks one entry by chance, weighted by its probability, and hands back just its sprite.
 */
#include "world/map/tiles/RandomSprite.h"

#include "foundation/collections/RandomChoice.h"

namespace rz {

const Sprite* RandomSprite::Draw(const std::vector<RandomSprite>& sprites) {
    return RandomItem(sprites, [](const RandomSprite& entry) { return entry.probability; }).sprite;
}

}  // namespace rz
