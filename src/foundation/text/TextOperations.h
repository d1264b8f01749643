#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Strings.h"

namespace rz {

/// The pieces between line breaks (CR LF, LF CR, LF or CR), the empty ones included.
std::vector<std::string> SplitLines(std::string_view text);

std::string Replace(std::string_view text, std::string_view wanted, std::string_view replacement);

/// Without every occurrence of each of the texts, one text after the other.
std::string Remove(std::string_view value, std::initializer_list<std::string_view> removed);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// A decimal integer with an optional sign and white space around it.
std::optional<int> ParseInt(std::string_view text);

}  // namespace rz
