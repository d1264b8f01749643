#pragma once

#include <string>
#include <string_view>

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/TextView.h"

/// Shorthands for the lookups of `TranslationManager`. Without a language code (none or empty) they use the current
/// language. A text that is missing or does not suit its arguments gives a marker that names its table and key.
namespace rz::Trans {

bool TryTranslate(std::string_view table, std::string_view key, std::string& text, TextView languageCode = {});
std::string Translate(std::string_view table, std::string_view key, TextView languageCode = {});
/// The text, or `defaultValue` when there is none.
std::string TranslateOr(std::string_view table, std::string_view key, std::string_view defaultValue,
                        TextView languageCode = {});

std::string TranslateFormatWith(std::string_view table, std::string_view key, FormatArguments args,
                                TextView languageCode = {});
std::string TranslatePluralizeWith(std::string_view table, std::string_view key, int index, FormatArguments args);

template <class... Values>
std::string TranslateFormat(std::string_view table, std::string_view key, const Values&... values) {
    return TranslateFormatWith(table, key, MakeFormatArguments(values...));
}

inline std::string TranslateFormatWithLanguage(std::string_view table, std::string_view key,
                                               const FormatArgument& value, TextView languageCode = {}) {
    return TranslateFormatWith(table, key, {&value, 1}, languageCode);
}

/// The value at `index`, a whole number, chooses between the singular and the plural of the text.
template <class... Values>
std::string TranslatePluralizeWithIndex(std::string_view table, std::string_view key, int index,
                                        const Values&... values) {
    return TranslatePluralizeWith(table, key, index, MakeFormatArguments(values...));
}

template <class... Values>
std::string TranslatePluralize(std::string_view table, std::string_view key, const Values&... values) {
    return TranslatePluralizeWithIndex(table, key, 0, values...);
}

}  // namespace rz::Trans
