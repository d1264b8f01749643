#include "platform/json/JsonWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/Error.h"
#include "platform/base/Utf8.h"
#include "platform/json/JsonValue.h"

namespace rz {
namespace {

constexpr std::size_t INDENT_WIDTH = 2;

/// The shortest text that stands for a number, on the stack.
class NumberText {
public:
    template <class T>
    explicit NumberText(T value) : length(std::to_chars(buffer, std::end(buffer), value).ptr - buffer) {}

    std::string_view View() const { return {buffer, length}; }

private:
    char buffer[32];
    std::size_t length;
};

/// Where the bytes from `position` on stop being printable ASCII that needs no escape.
std::size_t PlainStretchEnd(std::string_view value, std::size_t position) {
    while (position < value.size()) {
        const auto byte = static_cast<unsigned char>(value[position]);
        if (byte < ' ' || byte >= 0x80 || byte == '"' || byte == '\\') break;
        ++position;
    }
    return position;
}

}  // namespace

JsonWriter::JsonWriter(bool indented, std::string_view preamble, std::size_t capacity) : indented(indented) {
    text.reserve(std::max(capacity, preamble.size()));
    text = preamble;
    documentStart = text.size();
}

void JsonWriter::WritePropertyName(std::string_view name) {
    if (!openBrackets.ends_with('{') || awaitsValue) throw Error("JSON member \"{}\" is out of place", name);
    BeginEntry();
    AppendQuoted(name);
    text += indented ? ": " : ":";
    awaitsValue = true;
}

void JsonWriter::WriteValue(std::string_view value) {
    BeginValue();
    AppendQuoted(value);
}

void JsonWriter::WriteValue(const JsonValue& tree) {
    const auto write = [this]<class T>(const T& content) {
        if constexpr (std::same_as<T, JsonValue::Object>) {
            WriteStartObject();
            for (const auto& [name, member] : content) {
                WritePropertyName(name);
                WriteValue(member);
            }
            WriteEndObject();
        } else if constexpr (std::same_as<T, JsonValue::Array>) {
            WriteStartArray();
            for (const JsonValue& item : content) WriteValue(item);
            WriteEndArray();
        } else if constexpr (std::same_as<T, std::nullptr_t>) {
            WriteNull();
        } else {
            WriteValue(content);
        }
    };
    std::visit(write, tree.Raw());
}

std::string JsonWriter::Finish() {
    if (!openBrackets.empty()) throw Error("The JSON document ends inside an object or array");
    return std::move(text);
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    text += bracket;
    openBrackets += bracket;
    isFirstEntry = true;
}

void JsonWriter::Close(char opening, char closing) {
    if (!openBrackets.ends_with(opening) || awaitsValue) throw Error("JSON bracket '{}' is out of place", closing);
    openBrackets.pop_back();
    if (!isFirstEntry) BreakLine();
    text += closing;
    isFirstEntry = false;
}

void JsonWriter::BeginValue() {
    if (awaitsValue) {
        awaitsValue = false;
    } else if (openBrackets.ends_with('[')) {
        BeginEntry();
    } else if (text.size() != documentStart) {
        throw Error("A JSON value lacks its member name");
    }
}

void JsonWriter::BeginEntry() {
    if (!isFirstEntry) text += ',';
    isFirstEntry = false;
    BreakLine();
}

void JsonWriter::BreakLine() {
    if (!indented) return;
    text += '\n';
    text.append(openBrackets.size() * INDENT_WIDTH, ' ');
}

void JsonWriter::WriteToken(std::string_view token) {
    BeginValue();
    text += token;
}

void JsonWriter::WriteInteger(std::int64_t value) {
    WriteToken(NumberText(value).View());
}

void JsonWriter::WriteNumber(float value) {
    const NumberText shortest(value);
    const std::string_view digits = shortest.View();
    // The reader goes through a double, and for a rare float that second rounding lands on its neighbour.
    double reread = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), reread);
    if (std::isfinite(value) && static_cast<float>(reread) == value) {
        WriteDecimal(digits);
    } else {
        WriteNumber(static_cast<double>(value));
    }
}

void JsonWriter::WriteNumber(double value) {
    if (std::isnan(value)) {
        WriteValue("NaN");
    } else if (std::isinf(value)) {
        WriteValue(value > 0 ? "Infinity" : "-Infinity");
    } else {
        WriteDecimal(NumberText(value).View());
    }
}

void JsonWriter::WriteDecimal(std::string_view digits) {
    WriteToken(digits);
    if (digits.find_first_of(".e") == std::string_view::npos) text += ".0";
}

void JsonWriter::AppendQuoted(std::string_view value) {
    text += '"';
    for (std::size_t position = 0; position < value.size();) {
        // Names and identifiers are plain ASCII; such a stretch stands as it is, in one piece.
        const std::size_t plainEnd = PlainStretchEnd(value, position);
        if (plainEnd != position) {
            text.append(value.data() + position, plainEnd - position);
            position = plainEnd;
            continue;
        }
        const char32_t character = Utf8::Decode(value, position);
        switch (character) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                if (character < ' ') {
                    text += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
                } else {
                    Utf8::Append(text, character);
                }
        }
    }
    text += '"';
}

}  // namespace rz
