/*
 * Offers the languages in a drop-down and passes the choice on to the translation manager. Entry 0
 * stands for the device's language, and the available languages follow in the manager's order.
 * LocaleSelected turns an index back into a language by that order, so `AvailableLanguages` must
 * not be rearranged while the entries are shown.
 */
#include "foundation/translation/LocaleDropdown.h"

#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "foundation/translation/TranslationManager.h"
#include "platform/controls/Dropdown.h"

namespace rz {
namespace {

/// The language's name; of an incomplete one with its progress between `before` and `after`.
std::string Describe(const std::string& code, std::string_view before, std::string_view after) {
    const TranslationManager& translations = *TranslationManager::Instance();
    const std::string name = TranslationManager::GetLanguageName(code);
    if (translations.IsTranslationComplete(code)) return name;
    return fmt::format("{}{}{}{}", name, before, Helper::Percentage(translations.TranslationProgress(code)), after);
}

}  // namespace

void LocaleDropdown::OnStart() {
    const TranslationManager& translations = *TranslationManager::Instance();
    std::vector<std::string> entries{Trans::TranslateFormat("Strings", "Settings/Gameplay/SystemLanguage",
                                                            Describe(translations.ExternalLanguageCode(), ", ", ""))};
    int selected = 0;
    for (const std::string& code : translations.AvailableLanguages) {
        // The size before the push is the index that this entry will get. When the device's
        // language is being followed, the selection stays at 0.
        if (code == translations.CurrentLanguage() && !translations.CurrentLanguageIsFromExternal())
            selected = static_cast<int>(entries.size());
        entries.push_back(Describe(code, " (", ")"));
    }
    dropdown = &Object().Require<Dropdown>();
    dropdown->SetEntries(std::move(entries), selected);
    // Subscribed after the entries are set, so filling the list cannot reach LocaleSelected.
    dropdown->SelectionChanged.Subscribe<&LocaleDropdown::LocaleSelected>(this);
}

void LocaleDropdown::OnDestroy() {
    // The handle is set in OnStart; without it there is no subscription to undo.
    if (dropdown) dropdown->SelectionChanged.Unsubscribe<&LocaleDropdown::LocaleSelected>(this);
}

void LocaleDropdown::LocaleSelected(int index) {
    TranslationManager& translations = *TranslationManager::Instance();
    if (index == 0) return translations.FollowDeviceLanguage();
    // Entry 0 shifts the languages by one, so index 2 means `AvailableLanguages[1]`.
    translations.SetCurrentLanguage(translations.AvailableLanguages.at(static_cast<size_t>(index - 1)), false);
}

}  // namespace rz
