#pragma once

#include <string_view>

#include "platform/base/Enum.h"

namespace rz {

/// The mood of an island's inhabitants, from worst to best. `None` is an island without any.
RZ_ENUM(EnumSatistfactionLevel, None = 0, Angry = 1, Meh = 2, Pleased = 3, Happy = 4);

namespace EnumSatistfactionLevelHelper {

/// A face of the icon font.
constexpr std::string_view Icon(EnumSatistfactionLevel level) {
    switch (level) {
        case EnumSatistfactionLevel::Angry: return "\uF556";
        case EnumSatistfactionLevel::Meh: return "\uF11A";
        case EnumSatistfactionLevel::Pleased: return "\uF581";
        case EnumSatistfactionLevel::Happy: return "\uF59A";
        default: return "\uF5A4";
    }
}

}  // namespace EnumSatistfactionLevelHelper

}  // namespace rz
