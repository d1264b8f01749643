/*
 * Builds JSON text in one buffer, written through a cursor up to a limit. Tokens pass through
 * BeginValue or a name check, which use the innermost bracket, the first-entry flag and the
 * awaited value to decide what may stand next and what separates it. Here are the longer paths
 * behind the inline ones: growing, line breaks, fractions and escapes. Growing may move the
 * buffer, so a pointer taken before a Reserve must not be used after it.
 */
#include "platform/json/JsonWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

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
    // Holds any finite float or double, whose shortest text has at most 24 characters.
    char buffer[32];
    std::size_t length;
};

/// A float that is a whole number of at most four digits; the shortest form of any other may be shorter than its
/// digits, or written with an exponent.
std::optional<int> SmallWholeNumber(float value) {
    constexpr float LIMIT = 10'000;
    // NaN fails both comparisons and so is turned away before the cast to int, which would be
    // undefined for it. Negative zero would lose its sign as an int.
    if (!(value > -LIMIT && value < LIMIT) || (value == 0 && std::signbit(value))) return std::nullopt;
    const int whole = static_cast<int>(value);
    return static_cast<float>(whole) == value ? std::optional(whole) : std::nullopt;
}

}  // namespace

JsonWriter::JsonWriter(bool indented, std::string_view preamble, std::size_t capacity) : indented(indented) {
    text.reserve(std::max(capacity, preamble.size()));
    // Reserving leaves the size at zero, so cursor and limit meet and the first write goes through
    // Grow.
    cursor = limit = text.data();
    Append(preamble);
    // BeginValue compares the length with this to see whether a top-level value is the first; the
    // preamble must not count as one.
    documentStart = Length();
}

void JsonWriter::WriteValue(const JsonValue& tree) {
    const auto write = [this]<class T>(const T& content) {
        if constexpr (std::same_as<T, JsonValue::Object>) {
            WriteStartObject();
            // Members are written in their stored order, repeated names included.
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

void JsonWriter::WriteIntegers(std::span<const int> values) {
    if (indented) {
        WriteStartArray();
        for (const int value : values) WriteValue(value);
        WriteEndArray();
        return;
    }
    // The numbers of a history or a coordinate, with their brackets and commas, in one stretch of room. The array
    // closes where it opens, so the brackets open around it stay as they are.
    constexpr std::size_t LONGEST = 11;
    // Eleven characters hold -2147483648. With a comma for each number and two brackets, three
    // numbers reserve 38 bytes, and the loop needs no further check.
    char* out = BeginValue(values.size() * (LONGEST + 1) + 2);
    *out++ = '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0) *out++ = ',';
        const int value = values[i];
        // A negative number becomes at least 2^31 here, so it skips the short cases and goes to
        // to_chars.
        const auto digits = static_cast<unsigned>(value);
        if (digits < 10) {
            *out++ = static_cast<char>('0' + digits);
        } else if (digits < 100) {
            out[0] = static_cast<char>('0' + digits / 10);
            out[1] = static_cast<char>('0' + digits % 10);
            out += 2;
        } else if (digits < 10'000) {
            // 305 splits into 3 and 05 and gives three digits; 1234 splits into 12 and 34, and its
            // first digit is written ahead of the other three.
            const unsigned high = digits / 100;
            const unsigned low = digits % 100;
            if (high >= 10) *out++ = static_cast<char>('0' + high / 10);
            out[0] = static_cast<char>('0' + high % 10);
            out[1] = static_cast<char>('0' + low / 10);
            out[2] = static_cast<char>('0' + low % 10);
            out += 3;
        } else {
            out = std::to_chars(out, out + LONGEST, value).ptr;
        }
    }
    *out++ = ']';
    cursor = out;
    // As Close leaves it.
    isFirstEntry = false;
}

std::string JsonWriter::Finish() {
    if (depth != 0) throw Error("The JSON document ends inside an object or array");
    // Cuts off the room behind the cursor, which is not part of the document.
    text.resize(Length());
    std::string document = std::move(text);
    // A moved-from string has unspecified content, and the old pointers may lead into the document
    // handed over.
    text.clear();
    cursor = limit = text.data();
    return document;
}

void JsonWriter::Grow(std::size_t count) {
    // The room is cleared a stretch at a time as it is taken, so that its lines are still at hand when they are
    // written; the text's capacity grows by doubling as ever.
    constexpr std::size_t SMALLEST = 256;
    constexpr std::size_t STRETCH = 16 * 1024;
    // Taken before the resize, which may move the bytes away from under the cursor.
    const std::size_t length = Length();
    // The size goes from 0 to 256 and doubles up to 32 KiB, then grows by 16 KiB at a time, to 48
    // and 64. A request larger than that step gets what it needs.
    text.resize(std::max({SMALLEST, std::min(2 * text.size(), text.size() + STRETCH), length + count}));
    cursor = text.data() + length;
    limit = text.data() + text.size();
}

void JsonWriter::WriteAnyPropertyName(std::string_view name) {
    BeginEntry();
    AppendQuoted(name);
    Append(indented ? ": " : ":");
    awaitsValue = true;
}

// Called when each slot is taken, so doubling leaves a free one: 0 becomes 16, then 32.
void JsonWriter::DeepenBrackets() {
    constexpr std::size_t SHALLOWEST = 16;
    openBrackets.resize(std::max(SHALLOWEST, 2 * depth));
}

char* JsonWriter::BreakLineBefore(char* out, std::size_t room) {
    // Stores the caller's position first, so that a comma just written is kept. Room is reserved
    // again after the break, which used some and may have moved the buffer.
    cursor = out;
    BreakLine();
    Reserve(room);
    return cursor;
}

void JsonWriter::BreakLine() {
    // Close lowers the depth before it breaks the line, so a closing bracket stands one level
    // further out than the entries.
    const std::size_t width = depth * INDENT_WIDTH;
    Reserve(1 + width);
    *cursor++ = '\n';
    cursor = std::fill_n(cursor, width, ' ');
}

void JsonWriter::ThrowMissingName() {
    throw Error("A JSON value lacks its member name");
}

void JsonWriter::ThrowMisplacedName(std::string_view name) {
    throw Error("JSON member \"{}\" is out of place", name);
}

void JsonWriter::ThrowMisplacedBracket(char bracket) {
    throw Error("JSON bracket '{}' is out of place", bracket);
}

char* JsonWriter::WriteDigits(char* out, char* end, std::int64_t value) {
    return std::to_chars(out, end, value).ptr;
}

void JsonWriter::WriteNumber(float value) {
    if (const std::optional<int> whole = SmallWholeNumber(value)) {
        WriteInteger(*whole);
        // The fraction makes the parser read a double and not an integer.
        Append(".0");
        return;
    }
    const NumberText shortest(value);
    const std::string_view digits = shortest.View();
    // The reader goes through a double, and for a rare float that second rounding lands on its neighbour.
    double reread = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), reread);
    if (std::isfinite(value) && static_cast<float>(reread) == value) {
        WriteDecimal(digits);
    } else {
        // Reached by NaN and the infinities, which the other overload writes as texts, and by a
        // float that did not survive the double rounding. A double holds each float exactly, so
        // its own shortest digits lead back to the same float.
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
    // "1" becomes "1.0", while "1e+20" already reads as a floating number.
    if (std::ranges::none_of(digits, [](char character) { return character == '.' || character == 'e'; })) {
        Append(".0");
    }
}

std::size_t JsonWriter::PlainStretchEnd(std::string_view value, std::size_t position) {
    constexpr std::size_t WORD = sizeof(std::uint64_t);
    const std::size_t size = value.size();
    for (; position + WORD <= size; position += WORD) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, value.data() + position, WORD);
        if (NeedsEscapeOrDecoding(bytes)) break;
    }
    // After a break at least eight bytes are left, so this part is skipped and the byte loop finds
    // the exact place.
    if (size - position < WORD) {
        // The rest in one word: the last eight bytes, or a shorter text padded with a plain letter.
        std::uint64_t bytes = 0x6161'6161'6161'6161;
        if (size >= WORD) {
            // With 11 bytes and the position at 8, this loads bytes 3 to 10. If one from before
            // the position needs an escape, the test fails and the byte loop decides.
            std::memcpy(&bytes, value.data() + size - WORD, WORD);
        } else {
            std::memcpy(&bytes, value.data() + position, size - position);
        }
        if (!NeedsEscapeOrDecoding(bytes)) return size;
    }
    while (position < size) {
        const auto byte = static_cast<unsigned char>(value[position]);
        if (byte < ' ' || byte >= 0x80 || byte == '"' || byte == '\\') break;
        ++position;
    }
    return position;
}

// Starts again from the opening quote: the quick attempt left the cursor where it was, so its
// bytes are overwritten.
void JsonWriter::AppendQuotedSlowly(std::string_view value) {
    Append('"');
    for (std::size_t position = 0; position < value.size();) {
        // A plain stretch stands as it is, in one piece.
        const std::size_t plainEnd = PlainStretchEnd(value, position);
        if (plainEnd != position) {
            Append(value.substr(position, plainEnd - position));
            position = plainEnd;
            continue;
        }
        // Moves the position past the character; nothing else in this branch does.
        const char32_t character = Utf8::Decode(value, position);
        switch (character) {
            case '"': Append("\\\""); break;
            case '\\': Append("\\\\"); break;
            case '\n': Append("\\n"); break;
            case '\r': Append("\\r"); break;
            case '\t': Append("\\t"); break;
            default:
                if (character < ' ') {
                    Append(fmt::format("\\u{:04x}", static_cast<unsigned>(character)));
                } else {
                    // Encoded anew from the decoded character, not copied, so that damaged bytes
                    // do not reach the document.
                    std::string encoded;
                    Utf8::Append(encoded, character);
                    Append(encoded);
                }
        }
    }
    Append('"');
}

}  // namespace rz
