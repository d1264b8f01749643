#pragma once

#include <string>

#include "foundation/translation/NameGenerator.h"

namespace rz {

/// Names islands, ships, routes or save slots in the current language.
struct LocalizedNameGenerator {
    std::vector<NameGenerator> localizedNameGenerators;

    /// Falls back to English; without that too, it logs a warning and gives the empty text.
    std::string GenerateName() const;
};

}  // namespace rz
