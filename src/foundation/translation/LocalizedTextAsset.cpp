/*
 * Looks up the authored text for the current language. The first mapping with exactly that code
 * wins, and no other language is tried in its place.
 */
#include "foundation/translation/LocalizedTextAsset.h"

#include "foundation/translation/TranslationManager.h"
#include "platform/system/Log.h"

namespace rz {

std::string LocalizedTextAsset::text() const {
    const std::string& language = TranslationManager::Instance()->CurrentLanguage();
    for (const LocalizationTextAssetMapping& mapping : localizedAssets) {
        if (mapping.languageCode == language) return mapping.textAsset.Text;
    }
    Log::Warning("Missing asset for language {}", language);
    return {};
}

}  // namespace rz
