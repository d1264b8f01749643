/*
 * Chooses, stores and switches the language and the override set, and maps the language names of
 * devices and of the store to the game's codes. At startup a stored pick wins if it is available;
 * otherwise the device is followed, with English as the last resort. Both ways end in
 * SetCurrentLanguage, which stores the choice and raises OnLanguageChanged only if the language
 * differs.
 */
#include <algorithm>

#include "foundation/Helper.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/translation/TranslationManager.h"
#include "platform/system/Culture.h"
#include "platform/system/Preferences.h"

namespace rz {
namespace {

using Alias = std::pair<std::string_view, std::string_view>;

// Codes that pass through unchanged. GetSystemLanguageCultureCode tries these first and the
// aliases after them.
constexpr std::string_view DEVICE_LANGUAGES[] = {
    "af", "ar", "eu", "be", "bg", "ca", "zh-CN", "cs", "da", "nl", "en", "et", "fo",      "fi",
    "fr", "de", "el", "he", "hu", "is", "id",    "it", "ja", "ko", "lv", "lt", "no",      "pl",
    "pt", "ro", "ru", "hr", "sk", "sl", "es",    "sv", "th", "tr", "uk", "vi", "zh-hans", "zh-hant"};

/// Languages that devices report under more than one code.
constexpr Alias DEVICE_ALIASES[] = {{"nb", "no"}, {"nn", "no"}, {"sr", "hr"}, {"bs", "hr"}, {"zh", "zh-CN"}};

// Several store names may share a code, as "spanish" and "latam" do with "es", so the table cannot
// be read backwards.
constexpr Alias STORE_LANGUAGES[] = {
    {"english", "en"},    {"german", "de"},     {"french", "fr"},    {"italian", "it"},       {"spanish", "es"},
    {"latam", "es"},      {"portuguese", "pt"}, {"brazilian", "pt"}, {"dutch", "nl"},         {"danish", "da"},
    {"swedish", "sv"},    {"norwegian", "no"},  {"finnish", "fi"},   {"polish", "pl"},        {"czech", "cs"},
    {"hungarian", "hu"},  {"romanian", "ro"},   {"bulgarian", "bg"}, {"greek", "el"},         {"russian", "ru"},
    {"ukrainian", "uk"},  {"turkish", "tr"},    {"arabic", "ar"},    {"thai", "th"},          {"vietnamese", "vi"},
    {"indonesian", "id"}, {"japanese", "ja"},   {"koreana", "ko"},   {"schinese", "zh-hans"}, {"tchinese", "zh-hant"}};

std::string CodeOf(std::span<const Alias> aliases, std::string_view name) {
    // The first match wins, and an unknown name gives the empty text.
    const auto alias = std::ranges::find(aliases, name, &Alias::first);
    return alias == aliases.end() ? std::string() : std::string(alias->second);
}

}  // namespace

void TranslationManager::InitCurrentLanguage() {
    // This has to come first, because FollowDeviceLanguage reads the member.
    _ExternalLanguageCode = GetSystemLanguageCultureCode(Culture::DeviceLanguage());
    const std::string picked = Preferences::GetString(LanguagePlayerPrefKey, "");
    if (ContainsF(AvailableLanguages, picked)) {
        SetCurrentLanguage(picked, false);
    } else {
        FollowDeviceLanguage();
    }
}

void TranslationManager::FollowDeviceLanguage() {
    // A device set to "nb" yields "no"; if "no" is not among the available languages, English is
    // used, still marked as following the device.
    const bool isAvailable = ContainsF(AvailableLanguages, _ExternalLanguageCode);
    SetCurrentLanguage(isAvailable ? _ExternalLanguageCode : std::string(DefaultLanguage), true);
}

void TranslationManager::SetCurrentLanguage(std::string languageCode, bool fromExternal) {
    _CurrentLanguageIsFromExternal = fromExternal;
    // Stored before the early return below: going from a pick to following the device may keep the
    // same language, yet the preference must change. The empty text means that there is no pick.
    Preferences::SetString(LanguagePlayerPrefKey, fromExternal ? std::string() : languageCode);
    if (languageCode == _CurrentLanguage) return;
    _CurrentLanguage = std::move(languageCode);
    OnLanguageChanged.Raise();
}

void TranslationManager::SetCurrentOverride(TextView overrideCode) {
    if (overrideCode == TextView(_CurrentOverride)) return;
    // Assigned before the event is raised, because the listeners fetch their texts again at once
    // and must see the new override.
    _CurrentOverride = overrideCode.Copy();
    OnLanguageChanged.Raise();
}

std::string TranslationManager::GetSystemLanguageCultureCode(std::string_view lang) {
    return ContainsF(DEVICE_LANGUAGES, lang) ? std::string(lang) : CodeOf(DEVICE_ALIASES, lang);
}

std::string TranslationManager::GetSteamLanguageCultureCode(std::string_view steamLang) {
    return CodeOf(STORE_LANGUAGES, steamLang);
}

std::string TranslationManager::GetLanguageName(std::string_view languageCode) {
    const std::string name = Culture::NativeLanguageName(languageCode);
    // Some languages write their own names in lower case, such as "français", so the first letter
    // is raised for display.
    return name.empty() ? std::string(languageCode) : Helper::CapitalizeFirstLetter(name);
}

}  // namespace rz
