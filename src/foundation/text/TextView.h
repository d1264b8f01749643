#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rz {

/// A parameter that takes any kind of text, or none. No text and the empty text are different things.
class TextView {
public:
    TextView() = default;
    TextView(std::nullopt_t) {}
    TextView(std::string_view text) : text(text) {}
    TextView(const std::string& text) : text(text) {}
    TextView(const char* characters) {
        if (characters) text = characters;
    }
    TextView(const std::optional<std::string>& text) : text(text) {}
    TextView(std::optional<std::string_view> text) : text(text) {}

    bool HasValue() const { return text.has_value(); }
    /// The text; none reads as the empty text.
    std::string_view View() const { return text.value_or(std::string_view()); }
    std::optional<std::string> Copy() const { return std::optional<std::string>(text); }

    bool operator==(const TextView&) const = default;

private:
    std::optional<std::string_view> text;
};

}  // namespace rz
