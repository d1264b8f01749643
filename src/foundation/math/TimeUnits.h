/*
 * Lengths of larger time units in seconds: 60, 3600 and 86400.
 */
#pragma once

namespace rz {

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;
inline constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

}  // namespace rz
