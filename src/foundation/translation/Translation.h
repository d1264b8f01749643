#pragma once

#include <string>
#include <string_view>

#include "foundation/collections/Dictionary.h"
#include "foundation/text/TextView.h"

namespace rz {

/// The texts of one language, each under its address: table, "/" and key.
class Translation {
public:
    using Texts = Dictionary<std::string, std::string>;

    explicit Translation(std::string languageCode) : LanguageCode(std::move(languageCode)) {}

    std::string LanguageCode;
    Texts Strings;
    /// By override code, the texts that stand in for `Strings` while that override is active.
    Dictionary<std::string, Texts> Overrides;

    static std::string Address(std::string_view table, std::string_view key) {
        return std::string(table).append("/").append(key);
    }

    /// The text of the override set, else the language's own, else null.
    const std::string* TryTranslate(std::string_view address, TextView overrideCode) const {
        const Texts* overrides = overrideCode.HasValue() ? Overrides.Find(overrideCode.View()) : nullptr;
        const std::string* text = overrides ? overrides->Find(address) : nullptr;
        return text ? text : Strings.Find(address);
    }
};

}  // namespace rz
