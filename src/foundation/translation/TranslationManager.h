#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/TextAsset.h"
#include "foundation/translation/Translation.h"
#include "platform/base/Event.h"

namespace rz {

/// Holds every text of the game in every language, and the choice of language. The game looks texts up through
/// `Trans`.
///
/// A table is comma-separated: a header row of language codes ("en", or "en_orc" for an override set), then a row
/// per key. An empty cell leaves that language to the fallback.
class TranslationManager final : public Singleton<TranslationManager> {
public:
    static constexpr std::string_view DefaultLanguage = "en";
    static constexpr std::string_view LanguagePlayerPrefKey = "lang";

    /// Authored: the languages in the order shown to the player, English among them.
    std::vector<std::string> AvailableLanguages;
    /// Authored: an asset's name is its table's name.
    std::vector<TextAsset> LanguageTables;

    /// Raised after the language or the override set has changed.
    static inline Event<> OnLanguageChanged;

    // The choice of language.

    const std::string& CurrentLanguage() const { return _CurrentLanguage; }
    /// Whether the language follows the device rather than a pick of the player's.
    bool CurrentLanguageIsFromExternal() const { return _CurrentLanguageIsFromExternal; }
    /// The device's language; empty when the game has no code for it.
    const std::string& ExternalLanguageCode() const { return _ExternalLanguageCode; }
    const std::optional<std::string>& CurrentOverride() const { return _CurrentOverride; }

    void SetCurrentLanguage(std::string languageCode, bool fromExternal);
    /// Takes the device's language if it is available, else English, and goes on following the device.
    void FollowDeviceLanguage();
    void SetCurrentOverride(TextView overrideCode);

    /// The game's code for a language code of the device (`Culture::DeviceLanguage`), or the empty text.
    static std::string GetSystemLanguageCultureCode(std::string_view lang);
    /// The game's code for a language name of the desktop store, or the empty text.
    static std::string GetSteamLanguageCultureCode(std::string_view steamLang);
    /// What the language calls itself, or the code when it is unknown.
    static std::string GetLanguageName(std::string_view languageCode);

    // Lookups.

    bool TryTranslate(std::string_view table, std::string_view key, std::string& text, TextView languageCode = {},
                      bool defaultToEnglish = true) const;
    std::string Translate(std::string_view table, std::string_view key, TextView languageCode = {}) const;
    std::string TranslateFormat(std::string_view table, std::string_view key, FormatArguments args,
                                TextView languageCode = {}) const;
    std::string TranslatePluralize(std::string_view table, std::string_view key, int index, FormatArguments args) const;

    // Completeness, measured against English. Override texts do not count.

    /// English and German ship complete, so they never fall back and are never questioned.
    static bool IsAlwaysComplete(std::string_view languageCode);
    int StringCount() const { return TranslatedStringCount(DefaultLanguage); }
    int TranslatedStringCount(std::string_view languageCode) const;
    bool IsTranslationComplete(std::string_view languageCode) const;
    bool IsCurrentTranslationComplete() const { return IsTranslationComplete(_CurrentLanguage); }
    float TranslationProgress(std::string_view languageCode) const;
    int WordCount() const;
    /// The words of the English texts that the language has translated.
    int TranslatedWordCount(std::string_view languageCode) const;

private:
    void OnCreate() override;
    void ParseLanguageTables();
    void ParseLanguageTable(const TextAsset& table);
    void InitCurrentLanguage();
    const std::string* Find(std::string_view table, std::string_view key, TextView languageCode,
                            bool defaultToEnglish = true) const;

    std::string _CurrentLanguage{DefaultLanguage};
    std::optional<std::string> _CurrentOverride;
    bool _CurrentLanguageIsFromExternal = false;
    std::string _ExternalLanguageCode{DefaultLanguage};
    Dictionary<std::string, Translation> Translations;
};

}  // namespace rz
