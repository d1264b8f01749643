/*
 * Reads the text of an attribute as a number, length, colour, sprite, glyph or choice. Most
 * readers build on Number, Words or IndexAmong, which throw an Error that quotes the text but no
 * place; ScreenPlace::Blame can add that. A ScreenValue holds only a view and references, so the
 * text, library and place must outlive it.
 */
#include "platform/screens/ScreenValue.h"

#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/graphics/Sprites.h"
#include "platform/screens/ScreenLibrary.h"

namespace rz {
namespace {

constexpr float PERCENT = 100;

template <class T>
T Number(std::string_view text) {
    const std::optional<T> number = ParseNumber<T>(text);
    if (!number) throw Error("'{}' is not a number", text);
    return *number;
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words = Split(text, ' ');
    // Runs of spaces leave empty parts: "4  8" splits into "4", "" and "8". The words remain views
    // into the text.
    std::erase(words, std::string_view());
    return words;
}

bool ScreenValue::AsBool() const {
    // The position becomes the value, so "false" must stay first.
    return AsChoice<bool>({"false", "true"});
}

int ScreenValue::AsInt() const {
    return Number<int>(_Text);
}

float ScreenValue::AsFloat() const {
    return Number<float>(_Text);
}

std::vector<float> ScreenValue::Numbers() const {
    std::vector<float> numbers;
    for (const std::string_view word : Words(_Text)) numbers.push_back(Number<float>(word));
    return numbers;
}

Vec2 ScreenValue::AsPair() const {
    const std::vector<float> numbers = Numbers();
    if (numbers.empty() || numbers.size() > 2) throw Error("'{}' should be one or two numbers", _Text);
    // With a single number front and back are the same: "8" gives 8 and 8.
    return {numbers.front(), numbers.back()};
}

Edges ScreenValue::AsEdges() const {
    const std::vector<float> n = Numbers();
    // Edges are filled as left, top, right, bottom: "10 20" becomes 20, 10, 20, 10.
    if (n.size() == 1 || n.size() == 2) return {n.back(), n.front(), n.back(), n.front()};
    if (n.size() != 4) throw Error("'{}' should be one, two or four numbers", _Text);
    // The text starts at the top and Edges at the left, so "1 2 3 4" becomes 4, 1, 2, 3.
    return {n[3], n[0], n[1], n[2]};
}

Length ScreenValue::AsLength() const {
    if (_Text == "auto") return {};
    if (!_Text.ends_with('%')) return Length::Of(AsFloat());
    // Shares are stored as fractions: "50%" becomes 0.5.
    return {Length::Unit::Share, Number<float>(_Text.substr(0, _Text.size() - 1)) / PERCENT};
}

Color ScreenValue::AsColor() const {
    const size_t slash = _Text.find('/');
    const std::string_view name = _Text.substr(0, slash);
    const std::optional<Color> color = name.starts_with('#') ? Color::Parse(name) : _Library.FindColor(name);
    if (!color) throw Error("there is no colour '{}'", name);
    // "ink/40" looks up "ink" and passes 0.4 to Faded. Without a slash, npos makes the name the
    // whole text.
    return slash == _Text.npos ? *color : color->Faded(Number<float>(_Text.substr(slash + 1)) / PERCENT);
}

const Sprite* ScreenValue::AsSprite() const {
    if (_Text == "none") return nullptr;
    return Sprites::Get(_Text, _Place ? fmt::format("{}:{}", *_Place->File, _Place->Line) : "");
}

std::string ScreenValue::AsGlyph() const {
    const std::optional<char32_t> code = _Library.FindGlyph(_Text);
    if (!code) throw Error("there is no glyph '{}'", _Text);
    std::string character;
    // The code point becomes UTF-8, so one glyph may take several bytes: 0xE900 takes three.
    Utf8::Append(character, *code);
    return character;
}

Align ScreenValue::AsAlign() const {
    // The words must stand in the order of the values of Align, since the position is cast to it.
    return AsChoice<Align>({"start", "center", "end", "stretch", "between"});
}

size_t ScreenValue::IndexAmong(std::initializer_list<std::string_view> choices) const {
    const auto found = std::ranges::find(choices, _Text);
    if (found == choices.end()) throw Error("'{}' is none of: {}", _Text, fmt::join(choices, ", "));
    return static_cast<size_t>(found - choices.begin());
}

}  // namespace rz
