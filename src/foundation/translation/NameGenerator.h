#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/TextAsset.h"

namespace rz {

/// Draws names from the word lists of one language. A name is a prefix and a suffix with nothing between them, so
/// the lists carry their own spaces.
struct NameGenerator {
    std::string languageCode;
    /// One word or phrase per line. The suffix list at an index belongs to the prefix list at that index.
    std::vector<TextAsset> prefixes;
    std::vector<TextAsset> suffixes;

    /// Every prefix line is equally likely, so a longer list gives more of the names.
    std::string GenerateName() const;

    /// The lines that are not empty.
    static std::vector<std::string> TextToLines(std::string_view text);
    /// A line of the first text followed by a line of the second.
    static std::string RandomString(std::string_view prefixLines, std::string_view suffixLines);
};

}  // namespace rz
