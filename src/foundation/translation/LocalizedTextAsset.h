#pragma once

#include <string>
#include <vector>

#include "foundation/text/TextAsset.h"

namespace rz {

struct LocalizationTextAssetMapping {
    TextAsset textAsset;
    std::string languageCode;
};

/// One authored text per language.
struct LocalizedTextAsset {
    std::vector<LocalizationTextAssetMapping> localizedAssets;

    /// The text in the current language; without one, it logs a warning and gives the empty text.
    std::string text() const;
};

}  // namespace rz
