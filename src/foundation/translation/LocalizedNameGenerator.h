#pragma once

#include <span>
#include <string>

#include "foundation/translation/NameGenerator.h"

namespace rz {

/// Names islands, ships, routes or save slots in the current language.
struct LocalizedNameGenerator {
    std::vector<NameGenerator> localizedNameGenerators;

    /// Falls back to English; without that too, it logs a warning and gives the empty text.
    std::string GenerateName() const;
    /// Draws again while the name repeats one of `taken`, but only so often: the lists may run out, and then a
    /// repeated name is better than none.
    std::string GenerateNameNotIn(std::span<const std::string> taken) const;

    static constexpr int MaxDraws = 100;
};

}  // namespace rz
