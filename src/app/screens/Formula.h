#pragma once

#include <deque>
#include <functional>

#include "app/screens/BindingPath.h"

namespace rz {

/// A value of a screen file that is worked out from several nodes: a condition such as ".A and !.B", or a text with
/// holes such as "{#.Count} / {#.Max}" or "{.IsPaused ? @Resume : @Pause}". docs/screens.md has the grammar.
class Formula {
public:
    enum class Kind { Bool, Int, Float, Text };

    struct Input {
        BindingPath Path;
        Kind Reads;
        /// Must be set before the formula is evaluated.
        LiveBindingNode* Node = nullptr;
    };

    /// Evaluates to "true" or "false".
    static std::unique_ptr<Formula> OfCondition(const BuildSite& site, std::string_view text);
    static std::unique_ptr<Formula> OfValue(const BuildSite& site, std::string_view text);
    /// Whether an attribute's value is more than a constant.
    static bool IsNeededFor(std::string_view value);

    [[nodiscard]] std::string Evaluate() const { return _Evaluate(); }

    std::deque<Input> Inputs;
    bool IsTranslated = false;
    /// The branches that are constants, so that they can be checked before they are ever taken.
    std::vector<std::string> Constants;

private:
    class Parser;

    std::function<std::string()> _Evaluate;
};

/// A key of the table "Strings", or "Table:Key".
struct TextKey {
    explicit TextKey(std::string_view written);

    std::string Table, Key;
};

}  // namespace rz
