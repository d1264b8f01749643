#include "platform/base/TextEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string_view>

#include "platform/base/Error.h"

namespace rz::TextEncoding {
namespace {

/// What a mark may select. The converters find further marks, of encodings that no editor of ours writes, and bytes
/// that start with one of those are more likely UTF-8 that happens to begin so.
constexpr std::array<std::string_view, 4> WIDE_ENCODINGS{"UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE"};
/// The longest mark that the converters look for.
constexpr std::size_t LONGEST_MARK = 5;

struct CloseConverter {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

void Check(UErrorCode status, std::string_view encoding) {
    if (U_FAILURE(status)) throw Error("The text is not valid {}: {}", encoding, u_errorName(status));
}

/// Strict: the first unit that does not decode stops the conversion with an error, instead of a replacement.
std::string Decode(std::string_view units, std::string_view encoding) {
    // The converters count in 32 bits.
    if (units.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw Error("The text is too long for {}", encoding);
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, CloseConverter> converter(ucnv_open(std::string(encoding).c_str(), &status));
    Check(status, encoding);
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    Check(status, encoding);

    // Every 16-bit unit of the result takes at least two bytes, in either encoding.
    icu::UnicodeString text;
    const auto capacity = static_cast<std::int32_t>(units.size() / 2 + 1);
    const std::int32_t length = ucnv_toUChars(converter.get(), text.getBuffer(capacity), capacity, units.data(),
                                              static_cast<std::int32_t>(units.size()), &status);
    text.releaseBuffer(U_SUCCESS(status) ? length : 0);
    Check(status, encoding);

    std::string result;
    return text.toUTF8String(result);
}

}  // namespace

std::string ToUtf8(std::string bytes) {
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t markLength = 0;
    const char* found = ucnv_detectUnicodeSignature(
        bytes.data(), static_cast<std::int32_t>(std::min(bytes.size(), LONGEST_MARK)), &markLength, &status);
    const std::string_view encoding = U_SUCCESS(status) && found ? found : "";
    if (encoding == "UTF-8") bytes.erase(0, static_cast<std::size_t>(markLength));
    if (std::ranges::find(WIDE_ENCODINGS, encoding) == WIDE_ENCODINGS.end()) return bytes;
    return Decode(std::string_view(bytes).substr(static_cast<std::size_t>(markLength)), encoding);
}

}  // namespace rz::TextEncoding
