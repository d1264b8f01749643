/*
 * Builds one set of texts per available language from the comma-separated tables and answers
 * lookups from them. Parsing comes before the choice of language, because that choice can raise
 * OnLanguageChanged and listeners look texts up at once. The lookups share Find, which settles
 * language, override and English fallback and returns a pointer into the stored texts or null; its
 * callers turn null into a visible marker or a false result. The counting methods read only the
 * plain texts and take English as the yardstick.
 */
#include "foundation/translation/TranslationManager.h"

#include <algorithm>

#include "foundation/text/TextOperations.h"
#include "foundation/translation/CSV.h"
#include "platform/base/Error.h"

namespace rz {
namespace {

// The caller's problem text opens the first brace and this closes it: "Missing translation {" with
// key "Title" and table "Strings" gives "Missing translation {Title} in table {Strings}".
std::string Marker(std::string_view problem, std::string_view table, std::string_view key) {
    return std::string(problem).append(key).append("} in table {").append(table).append("}");
}

int SpaceCount(std::string_view text) {
    return static_cast<int>(std::ranges::count(text, ' '));
}

}  // namespace

void TranslationManager::OnCreate() {
    Singleton::OnCreate();
    ParseLanguageTables();
    InitCurrentLanguage();
}

void TranslationManager::ParseLanguageTables() {
    Translations.Clear();
    // The entries must exist before any table is parsed, since ParseLanguageTable skips each
    // column whose language it cannot find here.
    for (const std::string& code : AvailableLanguages) Translations.Add(code, Translation(code));
    for (const TextAsset& table : LanguageTables) ParseLanguageTable(table);
}

void TranslationManager::ParseLanguageTable(const TextAsset& table) {
    CSV csv;
    const std::vector<CSV::Row>& rows = csv.LoadFromString(table.Text).Data;
    // The header is read from the first row below, so a table without rows has to stop here.
    if (rows.empty()) return;

    // Where the texts of each column go; null for the keys and for languages that are not available.
    std::vector<Translation::Texts*> columns(rows[0].size());
    for (std::size_t j = 1; j < columns.size(); ++j) {
        // The header "en" leads to the plain texts of English, while "en_orc" splits into "en" and
        // "orc" and leads to its override set "orc".
        const std::vector<std::string_view> codes = Split(rows[0][j], '_');
        if (Translation* language = Translations.Find(codes[0])) {
            columns[j] = codes.size() == 1 ? &language->Strings : &language->Overrides.GetOrAdd(codes[1]);
        }
    }

    for (const CSV::Row& row : std::span(rows).subspan(1)) {
        // Table "Strings" and key "AddOns/Northern/Title" become "Strings/AddOns/Northern/Title",
        // the same address that Find builds for a lookup.
        const std::string address = Translation::Address(table.Name, row[0]);
        for (std::size_t j = 1; j < row.size(); ++j) {
            // This test comes before the width check, so surplus empty cells at the end of a row
            // are accepted and only a filled one throws.
            if (row[j].empty()) continue;
            if (j >= columns.size()) throw Error("The row of {} has more cells than its table has columns", address);
            if (columns[j]) columns[j]->Add(address, row[j]);
        }
    }
}

const std::string* TranslationManager::Find(std::string_view table, std::string_view key, TextView languageCode,
                                            bool defaultToEnglish) const {
    // An empty code stands for the current language.
    const std::string_view language = languageCode.View().empty() ? _CurrentLanguage : languageCode.View();
    const std::string address = Translation::Address(table, key);
    const std::string* text = Translations[language].TryTranslate(address, _CurrentOverride);
    if (text || !defaultToEnglish || IsAlwaysComplete(language)) return text;
    // The override applies to the fallback too. With "fr" and "orc" the order is French orc text,
    // plain French, English orc text, plain English.
    return Translations[DefaultLanguage].TryTranslate(address, _CurrentOverride);
}

bool TranslationManager::TryTranslate(std::string_view table, std::string_view key, std::string& text,
                                      TextView languageCode, bool defaultToEnglish) const {
    const std::string* found = Find(table, key, languageCode, defaultToEnglish);
    // The output is overwritten on failure as well, so a caller cannot keep a default in it.
    text = found ? *found : std::string();
    return found != nullptr;
}

std::string TranslationManager::Translate(std::string_view table, std::string_view key, TextView languageCode) const {
    const std::string* text = Find(table, key, languageCode);
    return text ? *text : Marker("Missing translation {", table, key);
}

std::string TranslationManager::TranslateFormat(std::string_view table, std::string_view key, FormatArguments args,
                                                TextView languageCode) const {
    const std::string* format = Find(table, key, languageCode);
    // A missing text and a format that does not fit its arguments end in the same marker.
    const std::optional<std::string> text = format ? TryFormatText(*format, args) : std::nullopt;
    return text ? *text : Marker("Broken format translation {", table, key);
}

std::string TranslationManager::TranslatePluralize(std::string_view table, std::string_view key, int index,
                                                   FormatArguments args) const {
    const std::string* format = Find(table, key, {});
    // The index names the argument that decides the plural. The range is tested before the access,
    // and an argument that is no count leads to the marker instead of an exception.
    const std::optional<int> count = index >= 0 && index < std::ssize(args) ? args[index].AsCount() : std::nullopt;
    const std::optional<std::string> text =
        format && count ? TryFormatText(ResolvePlurals(*format, index, *count), args) : std::nullopt;
    return text ? *text : Marker("Broken plural translation {", table, key);
}

bool TranslationManager::IsAlwaysComplete(std::string_view languageCode) {
    return languageCode == DefaultLanguage || languageCode == "de";
}

int TranslationManager::TranslatedStringCount(std::string_view languageCode) const {
    const Translation* language = Translations.Find(languageCode);
    return language ? language->Strings.Count() : 0;
}

bool TranslationManager::IsTranslationComplete(std::string_view languageCode) const {
    // The count is 0 for an unknown language, which would pass if English had no texts either,
    // hence the separate test for the key. Only the numbers of texts are compared, not their
    // addresses.
    return Translations.ContainsKey(languageCode) && TranslatedStringCount(languageCode) >= StringCount();
}

float TranslationManager::TranslationProgress(std::string_view languageCode) const {
    return static_cast<float>(TranslatedStringCount(languageCode)) / static_cast<float>(StringCount());
}

int TranslationManager::WordCount() const {
    int words = 0;
    // Spaces stand in for words: "Build a ship" counts 2, and a text without a space counts 1.
    for (const auto& [address, text] : Translations[DefaultLanguage].Strings) words += std::max(1, SpaceCount(text));
    return words;
}

int TranslationManager::TranslatedWordCount(std::string_view languageCode) const {
    const Translation* language = Translations.Find(languageCode);
    if (!language) return 0;
    int words = 0;
    // The walk goes over the English texts, so the spaces counted are those of the English
    // wording.
    for (const auto& [address, text] : Translations[DefaultLanguage].Strings) {
        if (language->Strings.ContainsKey(address)) words += SpaceCount(text);
    }
    return words;
}

}  // namespace rz
