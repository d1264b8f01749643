#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace rz {

class JsonValue;

/// The name of a member. A name written out in the source is checked when the program is built and then copied as it
/// stands; any other is checked as it is written.
class JsonName {
public:
    template <std::size_t N>
    consteval JsonName(const char (&name)[N]) : JsonName(std::string_view(name)) {
        isPlain = std::ranges::all_of(Text(), [](char character) {
            const auto byte = static_cast<unsigned char>(character);
            return byte >= ' ' && byte < 0x80 && byte != '"' && byte != '\\';
        });
    }
    constexpr JsonName(std::string_view name) : data(name.data()), size(static_cast<std::uint32_t>(name.size())) {}
    JsonName(const std::string& name) : JsonName(std::string_view(name)) {}

    constexpr std::string_view Text() const { return {data, size}; }
    /// Known to be printable ASCII without a quote or a backslash.
    bool IsPlain() const { return isPlain; }

private:
    // Small enough to be passed in two registers.
    const char* data;
    std::uint32_t size;
    bool isPlain = false;
};

/// Writes JSON text token by token, the same under every locale. Tokens in an order that would not parse throw, so
/// a mistake fails the save that makes it and not the load after it.
class JsonWriter {
public:
    explicit JsonWriter(bool indented = false) : indented(indented) {}
    /// Starts the text with bytes that stand before the document, such as a byte order mark, and makes room for
    /// `capacity` bytes in all, so that a document of about that size is never regrown.
    JsonWriter(bool indented, std::string_view preamble, std::size_t capacity);
    // The cursor points into the text, which may be kept inside the writer.
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void WriteStartObject() { Open('{'); }
    void WriteEndObject() { Close('{', '}'); }
    void WriteStartArray() { Open('['); }
    void WriteEndArray() { Close('[', ']'); }
    [[gnu::always_inline]] void WritePropertyName(JsonName name) {
        if (innermost != '{' || awaitsValue) ThrowMisplacedName(name.Text());
        if (!name.IsPlain() || indented) return WriteAnyPropertyName(name.Text());
        // The separator, the quoted name and the colon in one piece.
        const std::size_t size = name.Text().size();
        Reserve(size + 4);
        char* out = cursor;
        if (!isFirstEntry) *out++ = ',';
        out[0] = '"';
        Copy(out + 1, name.Text());
        out[size + 1] = '"';
        out[size + 2] = ':';
        cursor = out + size + 3;
        isFirstEntry = false;
        awaitsValue = true;
    }

    void WriteNull() { WriteToken("null"); }
    /// Bytes that are not UTF-8 become the replacement character.
    void WriteValue(std::string_view text) {
        cursor = BeginValue(0);
        AppendQuoted(text);
    }
    void WriteValue(const JsonValue& tree);
    /// An array of whole numbers, as `WriteStartArray`, a `WriteValue` for each and `WriteEndArray` write it.
    void WriteIntegers(std::span<const int> values);
    /// Not-a-number and the infinities are no JSON numbers; they are written as texts that read back as floats.
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void WriteValue(T value) {
        if constexpr (std::same_as<T, bool>) {
            WriteToken(value ? std::string_view("true") : std::string_view("false"));
        } else if constexpr (std::floating_point<T>) {
            WriteNumber(value);
        } else {
            WriteInteger(static_cast<std::int64_t>(value));
        }
    }

    std::string_view Text() const { return {text.data(), Length()}; }
    /// Hands over the finished document; throws while an object or array is still open.
    std::string Finish();

private:
    /// Texts up to this long are checked and copied a word at a time.
    static constexpr std::size_t SHORT_TEXT = 16;

    std::size_t Length() const { return static_cast<std::size_t>(cursor - text.data()); }

    void Open(char bracket) {
        char* const out = BeginValue(1);
        *out = bracket;
        cursor = out + 1;
        if (depth == openBrackets.size()) DeepenBrackets();
        openBrackets[depth++] = bracket;
        innermost = bracket;
        isFirstEntry = true;
    }
    void Close(char opening, char closing) {
        if (innermost != opening || awaitsValue) ThrowMisplacedBracket(closing);
        --depth;
        innermost = depth == 0 ? '\0' : openBrackets[depth - 1];
        if (!isFirstEntry && indented) BreakLine();
        Append(closing);
        isFirstEntry = false;
    }
    // Called for every token, and so kept where they can be inlined.
    /// Checks that a value may stand here and writes what separates it from the one before. Returns where the value
    /// goes, with room for `room` bytes; the caller moves the cursor past those it writes.
    char* BeginValue(std::size_t room) {
        Reserve(room + 1);
        char* out = cursor;
        if (awaitsValue) {
            awaitsValue = false;
        } else if (innermost == '[') {
            if (!isFirstEntry) *out++ = ',';
            isFirstEntry = false;
            if (indented) return BreakLineBefore(out, room);
        } else if (Length() != documentStart) {
            ThrowMissingName();
        }
        return out;
    }
    char* BreakLineBefore(char* out, std::size_t room);
    void BeginEntry() {
        if (!isFirstEntry) Append(',');
        isFirstEntry = false;
        if (indented) BreakLine();
    }
    void WriteAnyPropertyName(std::string_view name);
    void DeepenBrackets();
    void BreakLine();
    [[noreturn]] static void ThrowMissingName();
    [[noreturn]] static void ThrowMisplacedName(std::string_view name);
    [[noreturn]] static void ThrowMisplacedBracket(char bracket);
    void WriteToken(std::string_view token) {
        char* const out = BeginValue(token.size());
        cursor = std::copy_n(token.data(), token.size(), out);
    }
    void WriteInteger(std::int64_t value) {
        constexpr std::size_t LONGEST = 20;
        char* const out = BeginValue(LONGEST);
        // Most numbers of a save are counts, coordinates and small identifiers.
        if (static_cast<std::uint64_t>(value) < 100) {
            if (value < 10) {
                out[0] = static_cast<char>('0' + value);
                cursor = out + 1;
            } else {
                out[0] = static_cast<char>('0' + value / 10);
                out[1] = static_cast<char>('0' + value % 10);
                cursor = out + 2;
            }
        } else {
            cursor = WriteDigits(out, out + LONGEST, value);
        }
    }
    static char* WriteDigits(char* out, char* end, std::int64_t value);
    void WriteNumber(float value);
    void WriteNumber(double value);
    void WriteDecimal(std::string_view digits);

    /// Whether one of eight bytes is a control character, not ASCII, a quote or a backslash. A byte below the space
    /// borrows in the subtraction, and so may mark the bytes above it too; that only sends the eight the slow way.
    static constexpr bool NeedsEscapeOrDecoding(std::uint64_t bytes) {
        constexpr std::uint64_t ONES = 0x0101'0101'0101'0101;
        constexpr std::uint64_t HIGH_BITS = 0x8080'8080'8080'8080;
        const auto anyZero = [](std::uint64_t word) { return (word - ONES) & ~word & HIGH_BITS; };
        return (((bytes - ONES * ' ') | bytes) & HIGH_BITS) != 0 || anyZero(bytes ^ (ONES * '"')) != 0 ||
               anyZero(bytes ^ (ONES * '\\')) != 0;
    }
    template <class Word>
    struct Ends {
        Word First = 0;
        Word Last = 0;
    };
    /// Copies `size` bytes, at least one word's and at most two words', as the first word and the last, which overlap,
    /// and hands back those words.
    template <class Word>
    static Ends<Word> CopyOverlapping(char* out, const char* in, std::size_t size) {
        Ends<Word> ends;
        std::memcpy(&ends.First, in, sizeof(Word));
        std::memcpy(&ends.Last, in + size - sizeof(Word), sizeof(Word));
        std::memcpy(out, &ends.First, sizeof(Word));
        std::memcpy(out + size - sizeof(Word), &ends.Last, sizeof(Word));
        return ends;
    }
    /// Copies the bytes to `out`, those of a short text in a few overlapping words.
    static void Copy(char* out, std::string_view bytes) {
        const char* const in = bytes.data();
        const std::size_t size = bytes.size();
        if (size > SHORT_TEXT) {
            std::memcpy(out, in, size);
        } else if (size >= 8) {
            CopyOverlapping<std::uint64_t>(out, in, size);
        } else if (size >= 4) {
            CopyOverlapping<std::uint32_t>(out, in, size);
        } else if (size > 0) {
            const char first = in[0];
            const char middle = in[size / 2];
            const char last = in[size - 1];
            out[0] = first;
            out[size / 2] = middle;
            out[size - 1] = last;
        }
    }
    /// Copies a text of at most `SHORT_TEXT` bytes to `out` in a few overlapping words, and tells whether it stands
    /// as it is. Writes nothing beyond its size.
    static bool CopyIfPlain(char* out, std::string_view value) {
        // Padding with a plain letter, so that a part word is checked as a whole one.
        constexpr std::uint64_t PLAIN = 0x6161'6161'6161'6161;
        const char* const in = value.data();
        const std::size_t size = value.size();
        if (size >= 8) {
            const auto [first, last] = CopyOverlapping<std::uint64_t>(out, in, size);
            return !NeedsEscapeOrDecoding(first) && !NeedsEscapeOrDecoding(last);
        }
        if (size >= 4) {
            const auto [first, last] = CopyOverlapping<std::uint32_t>(out, in, size);
            return !NeedsEscapeOrDecoding((PLAIN << 32) | first) && !NeedsEscapeOrDecoding((PLAIN << 32) | last);
        }
        if (size == 0) return true;
        // One to three bytes: the first, the middle and the last.
        const auto first = static_cast<unsigned char>(in[0]);
        const auto middle = static_cast<unsigned char>(in[size / 2]);
        const auto last = static_cast<unsigned char>(in[size - 1]);
        out[0] = static_cast<char>(first);
        out[size / 2] = static_cast<char>(middle);
        out[size - 1] = static_cast<char>(last);
        return !NeedsEscapeOrDecoding((PLAIN << 24) | (std::uint64_t{last} << 16) | (std::uint64_t{middle} << 8) |
                                      first);
    }
    void AppendQuoted(std::string_view value) {
        // Names and identifiers are short and plain ASCII; they are copied as they stand.
        if (value.size() <= SHORT_TEXT) {
            Reserve(SHORT_TEXT + 2);
            char* const out = cursor;
            out[0] = '"';
            if (CopyIfPlain(out + 1, value)) {
                out[value.size() + 1] = '"';
                cursor = out + value.size() + 2;
                return;
            }
        }
        AppendQuotedSlowly(value);
    }
    void AppendQuotedSlowly(std::string_view value);
    /// Where the bytes from `position` on stop being printable ASCII that needs no escape.
    static std::size_t PlainStretchEnd(std::string_view value, std::size_t position);

    /// Makes room for `count` more bytes behind the written ones.
    void Reserve(std::size_t count) {
        if (static_cast<std::size_t>(limit - cursor) < count) Grow(count);
    }
    void Grow(std::size_t count);
    void Append(char byte) {
        Reserve(1);
        *cursor++ = byte;
    }
    void Append(std::string_view bytes) {
        Reserve(bytes.size());
        cursor = std::copy_n(bytes.data(), bytes.size(), cursor);
    }

    /// Room to write into: only the bytes before the cursor are the document, so that a byte costs no bookkeeping.
    std::string text;
    char* cursor = text.data();
    char* limit = text.data();
    std::size_t documentStart = 0;
    /// The first `depth` bytes are the brackets open, the innermost last.
    std::string openBrackets;
    std::size_t depth = 0;
    /// The last of the open brackets, or none.
    char innermost = '\0';
    bool indented;
    bool isFirstEntry = true;
    bool awaitsValue = false;
};

}  // namespace rz
