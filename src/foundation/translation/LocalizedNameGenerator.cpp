/*
 * Picks the name generator whose language code matches exactly and lets it draw the name.
 */
#include "foundation/translation/LocalizedNameGenerator.h"

#include "foundation/translation/TranslationManager.h"
#include "platform/system/Log.h"

namespace rz {

std::string LocalizedNameGenerator::GenerateName() const {
    const std::string_view current = TranslationManager::Instance()->CurrentLanguage();
    // Languages form the outer loop, so a generator for the current language wins even when the
    // English one stands before it.
    for (const std::string_view target : {current, TranslationManager::DefaultLanguage}) {
        for (const NameGenerator& generator : localizedNameGenerators) {
            if (generator.languageCode == target) return generator.GenerateName();
        }
    }
    Log::Warning("Missing asset for language {}", TranslationManager::DefaultLanguage);
    return {};
}

}  // namespace rz
