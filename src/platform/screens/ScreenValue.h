#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/controls/LayoutRules.h"

namespace rz {

class ScreenLibrary;
struct ScreenPlace;
struct Sprite;

/// The parts of a text between its spaces.
std::vector<std::string_view> Words(std::string_view text);

/// The text of an attribute, read as whatever its property needs. A text of the wrong form throws.
class ScreenValue {
public:
    /// `place` is named when a sprite is missing, which is logged and does not throw.
    ScreenValue(std::string_view text, const ScreenLibrary& library, const ScreenPlace* place = nullptr)
        : _Text(text), _Library(library), _Place(place) {}

    [[nodiscard]] std::string_view AsText() const { return _Text; }
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] int AsInt() const;
    [[nodiscard]] float AsFloat() const;
    /// "x y", or one number for both.
    [[nodiscard]] Vec2 AsPair() const;
    /// "all", "vertical horizontal" or "top right bottom left".
    [[nodiscard]] Edges AsEdges() const;
    /// "auto", a number, or a percentage.
    [[nodiscard]] Length AsLength() const;
    /// A colour of the theme or #rrggbb[aa], with an optional opacity: "ink/40".
    [[nodiscard]] Color AsColor() const;
    /// "none" gives null.
    [[nodiscard]] const Sprite* AsSprite() const;
    /// The character of a glyph that the theme names.
    [[nodiscard]] std::string AsGlyph() const;
    [[nodiscard]] Align AsAlign() const;

    /// The position of the text among the choices, as a `T`.
    template <class T>
    [[nodiscard]] T AsChoice(std::initializer_list<std::string_view> choices) const {
        return static_cast<T>(IndexAmong(choices));
    }

private:
    [[nodiscard]] size_t IndexAmong(std::initializer_list<std::string_view> choices) const;
    [[nodiscard]] std::vector<float> Numbers() const;

    std::string_view _Text;
    const ScreenLibrary& _Library;
    const ScreenPlace* _Place;
};

}  // namespace rz
