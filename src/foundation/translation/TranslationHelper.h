#pragma once

#include "foundation/translation/Trans.h"
#include "foundation/translation/TranslatedText.h"

namespace rz {

/// Shows one text of a table in the current language. Without a table or a key it leaves the authored text alone.
class TranslationHelper final : public TranslatedText {
public:
    std::string Table;
    std::string Key;

    [[nodiscard]] bool IsValid() const { return !Table.empty() && !Key.empty(); }

private:
    [[nodiscard]] std::string Content() const override { return Trans::Translate(Table, Key); }

    void OnStart() override {
        if (IsValid()) TranslatedText::OnStart();
    }
};

}  // namespace rz
