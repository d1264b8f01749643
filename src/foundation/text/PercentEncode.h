#pragma once

#include <string>
#include <string_view>

namespace rz {

/// The text as part of a link: every byte becomes "%XX", but for ASCII letters, digits and those in `keptAsIs`.
std::string PercentEncode(std::string_view text, std::string_view keptAsIs);

}  // namespace rz
