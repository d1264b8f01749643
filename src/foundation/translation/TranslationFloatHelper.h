#pragma once

#include "foundation/text/CompositeFormat.h"
#include "foundation/translation/TranslatedText.h"

namespace rz {

/// Shows an authored number with one decimal, in the device's notation.
class TranslationFloatHelper final : public TranslatedText {
public:
    float Value = 0;

private:
    [[nodiscard]] std::string Content() const override { return FormatValue(Value, "N1"); }
};

}  // namespace rz
