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

/// A game draws one look, empty for the plain one, and the atlas gives each look pages of its own: a sprite that
/// every look draws has a place on each. This moves every sprite to its place in that look, and lets the pages that
/// served the look before go out of the renderer, which takes them up again only if something still draws from them.
void UseLook(std::string_view look);

}  // namespace rz::Sprites
