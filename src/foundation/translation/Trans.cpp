/*
 * Forwards each lookup to the one translation manager, fetched anew on every call, so nothing is
 * kept here. The templates in the header pack their values into format arguments and end in the
 * two functions whose names end in "With".
 */
#include "foundation/translation/Trans.h"

#include "foundation/translation/TranslationManager.h"

namespace rz::Trans {

bool TryTranslate(std::string_view table, std::string_view key, std::string& text, TextView languageCode) {
    return TranslationManager::Instance()->TryTranslate(table, key, text, languageCode);
}

std::string Translate(std::string_view table, std::string_view key, TextView languageCode) {
    return TranslationManager::Instance()->Translate(table, key, languageCode);
}

std::string TranslateOr(std::string_view table, std::string_view key, std::string_view defaultValue,
                        TextView languageCode) {
    std::string text;
    // The default replaces only a failed lookup; a text that is found but empty is returned as it
    // is.
    return TryTranslate(table, key, text, languageCode) ? text : std::string(defaultValue);
}

std::string TranslateFormatWith(std::string_view table, std::string_view key, FormatArguments args,
                                TextView languageCode) {
    return TranslationManager::Instance()->TranslateFormat(table, key, args, languageCode);
}

std::string TranslatePluralizeWith(std::string_view table, std::string_view key, int index, FormatArguments args) {
    return TranslationManager::Instance()->TranslatePluralize(table, key, index, args);
}

}  // namespace rz::Trans
