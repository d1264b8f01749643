#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/Numbers.h"

namespace rz {

/// Channels from 0 to 1, not premultiplied. White by default, which leaves a sprite as it is.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color Mix(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static constexpr std::uint8_t ToByte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f) : 0;
    }

    /// The colour with its alpha multiplied.
    [[nodiscard]] constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

}  // namespace rz
