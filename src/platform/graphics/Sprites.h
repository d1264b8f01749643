#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/Sprite.h"

/// The sprites of the baked atlas, by name. They live as long as the process.
namespace rz::Sprites {

/// Null when there is no such sprite.
const Sprite* Find(std::string_view name);

/// Never null. A missing picture must not stop a game: it is logged once, with the file and line that asked for it if
/// they are given, and an invisible sprite of that name takes its place.
const Sprite* Get(std::string_view name, std::string_view askedBy = {});

/// Every sprite of the atlas, by name.
std::vector<const Sprite*> All();
/// The invisible sprites that `Get` has handed out, by name.
std::vector<const Sprite*> Missing();

}  // namespace rz::Sprites
