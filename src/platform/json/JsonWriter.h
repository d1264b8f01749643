#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace rz {

class JsonValue;

/// Writes JSON text token by token, the same under every locale. Tokens in an order that would not parse throw, so
/// a mistake fails the save that makes it and not the load after it.
class JsonWriter {
public:
    explicit JsonWriter(bool indented = false) : indented(indented) {}
    /// Starts the text with bytes that stand before the document, such as a byte order mark, and makes room for
    /// `capacity` bytes in all, so that a document of about that size is never regrown.
    JsonWriter(bool indented, std::string_view preamble, std::size_t capacity);

    void WriteStartObject() { Open('{'); }
    void WriteEndObject() { Close('{', '}'); }
    void WriteStartArray() { Open('['); }
    void WriteEndArray() { Close('[', ']'); }
    void WritePropertyName(std::string_view name);

    void WriteNull() { WriteToken("null"); }
    /// Bytes that are not UTF-8 become the replacement character.
    void WriteValue(std::string_view text);
    void WriteValue(const JsonValue& tree);
    /// Not-a-number and the infinities are no JSON numbers; they are written as texts that read back as floats.
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void WriteValue(T value) {
        if constexpr (std::same_as<T, bool>) {
            WriteToken(value ? "true" : "false");
        } else if constexpr (std::floating_point<T>) {
            WriteNumber(value);
        } else {
            WriteInteger(static_cast<std::int64_t>(value));
        }
    }

    std::string_view Text() const { return {text.data(), length}; }
    /// Hands over the finished document; throws while an object or array is still open.
    std::string Finish();

private:
    void Open(char bracket);
    void Close(char opening, char closing);
    // Called for every token, and so kept where they can be inlined.
    void BeginValue() {
        if (awaitsValue) {
            awaitsValue = false;
        } else if (openBrackets.ends_with('[')) {
            BeginEntry();
        } else if (length != documentStart) {
            ThrowMissingName();
        }
    }
    void BeginEntry() {
        if (!isFirstEntry) Append(',');
        isFirstEntry = false;
        if (indented) BreakLine();
    }
    void BreakLine();
    [[noreturn]] static void ThrowMissingName();
    void WriteToken(std::string_view token);
    void WriteInteger(std::int64_t value);
    void WriteNumber(float value);
    void WriteNumber(double value);
    void WriteDecimal(std::string_view digits);
    void AppendQuoted(std::string_view value);

    /// Makes room for `count` more bytes behind the written ones.
    void Reserve(std::size_t count) {
        if (text.size() - length < count) Grow(count);
    }
    void Grow(std::size_t count);
    void Append(char byte) {
        Reserve(1);
        text[length++] = byte;
    }
    void Append(std::string_view bytes) {
        Reserve(bytes.size());
        std::copy_n(bytes.data(), bytes.size(), text.data() + length);
        length += bytes.size();
    }

    /// Room to write into: only the first `length` bytes are the document, so that a byte costs no bookkeeping.
    std::string text;
    std::size_t length = 0;
    std::size_t documentStart = 0;
    std::string openBrackets;
    bool indented;
    bool isFirstEntry = true;
    bool awaitsValue = false;
};

}  // namespace rz
