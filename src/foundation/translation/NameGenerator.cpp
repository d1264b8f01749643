/*
 * Builds random names by joining a line from a prefix list to one from a suffix list, ignoring
 * empty lines.
 */
#include "foundation/translation/NameGenerator.h"

#include "foundation/collections/RandomChoice.h"
#include "foundation/text/TextOperations.h"
#include "platform/base/Error.h"

namespace rz {

std::string NameGenerator::GenerateName() const {
    std::vector<std::pair<std::string, std::size_t>> pool;
    for (std::size_t list = 0; list < prefixes.size(); ++list) {
        // Each line keeps the index of its list, so the suffix comes from the matching one. Lists
        // of 30 and 10 lines supply three quarters and one quarter of the names.
        for (std::string& line : TextToLines(prefixes[list].Text)) pool.emplace_back(std::move(line), list);
    }
    const auto [prefix, list] = RandomItem(pool);
    if (list >= suffixes.size()) throw Error("Prefix list {} of language {} has no suffix list", list, languageCode);
    return prefix + RandomItem(TextToLines(suffixes[list].Text));
}

std::vector<std::string> NameGenerator::TextToLines(std::string_view text) {
    std::vector<std::string> lines = SplitLines(text);
    // A line break at the end of a file would otherwise add an empty word to the draw.
    std::erase(lines, "");
    return lines;
}

std::string NameGenerator::RandomString(std::string_view prefixLines, std::string_view suffixLines) {
    const std::string prefix = RandomItem(TextToLines(prefixLines));
    return prefix + RandomItem(TextToLines(suffixLines));
}

}  // namespace rz
