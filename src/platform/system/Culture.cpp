/*
 * Formats numbers and dates, changes case and compares text by the rules of one ICU locale. A
 * single State holds that locale and the formatters made for it, each built on first use. SetName
 * replaces the State as a whole, so no formatter of the former locale lives on. Text comes in as
 * UTF-8, and what ICU returns goes out through ToUtf8; for numbers and dates ToShownText comes
 * before it.
 */
#include "platform/system/Culture.h"

#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>
#include <map>
#include <memory>
#include <tuple>

#include "platform/base/Error.h"
#include "platform/system/DateTime.h"

namespace rz::Culture {
namespace {

using NumberFormatter = icu::number::LocalizedNumberFormatter;

/// The culture with its formatters, which are slow to make and quick to use.
struct State {
    explicit State(const icu::Locale& locale) : Locale(locale) {}

    icu::Locale Locale;
    // Keyed by the minimum and maximum decimals, the grouping and the minimum integer digits: each
    // field of NumberStyle that MakeFormatter reads.
    std::map<std::tuple<int, int, bool, int>, NumberFormatter> NumberFormatters;
    std::map<std::pair<int, int>, std::unique_ptr<icu::DateFormat>> DateFormats;
    // Null until the first Compare.
    std::unique_ptr<icu::Collator> Collator;
};

/// A desktop without a locale reports a programmer's one, which groups no digits and sorts by byte.
icu::Locale DeviceLocale() {
    const icu::Locale& device = icu::Locale::getDefault();
    // ICU names such a locale with the variant POSIX, as in en_US_POSIX, or plainly "c".
    const bool isUnset = std::string_view(device.getVariant()) == "POSIX" || std::string_view(device.getName()) == "c";
    return isUnset ? icu::Locale::getUS() : device;
}

State& Current() {
    static State state(DeviceLocale());
    return state;
}

void Check(UErrorCode status) {
    // ICU's warnings, such as falling back to a parent locale's data, are no failures and pass.
    if (U_FAILURE(status)) throw Error("The culture data failed: {}", u_errorName(status));
}

// Borrows the bytes: the text must outlive the piece.
icu::StringPiece Piece(std::string_view text) {
    return {text.data(), static_cast<std::int32_t>(text.size())};
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(Piece(text));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// Typographers' narrow spaces are missing from many fonts.
std::string ToShownText(icu::UnicodeString text) {
    // The ordinary no-break space still keeps a number or a time on one line.
    return ToUtf8(text.findAndReplace(u"\u202f", u"\u00a0"));
}

// With 0 to 2 decimals 2.5 stays "2.5"; with none, -2.5 becomes "-3" and -0.4 becomes "0". A
// minimum of two integer digits writes 7 as "07". The aligned grouping also splits four-digit
// numbers in locales that by habit leave them whole.
NumberFormatter MakeFormatter(NumberStyle style) {
    return icu::number::NumberFormatter::withLocale(Current().Locale)
        .precision(icu::number::Precision::minMaxFraction(style.MinDecimals, style.MaxDecimals))
        .integerWidth(icu::number::IntegerWidth::zeroFillTo(style.MinIntegerDigits))
        .grouping(style.Grouping ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF)
        .roundingMode(UNUM_ROUND_HALFUP)
        .sign(UNUM_SIGN_NEGATIVE);
}

// The reference points into the map. Later insertions leave it valid, but SetName ends it.
const NumberFormatter& FormatterFor(NumberStyle style) {
    const auto key = std::tuple(style.MinDecimals, style.MaxDecimals, style.Grouping, style.MinIntegerDigits);
    auto& formatters = Current().NumberFormatters;
    auto found = formatters.find(key);
    if (found == formatters.end()) found = formatters.emplace(key, MakeFormatter(style)).first;
    return found->second;
}

/// The wall clock's reading as if it were a moment in UTC.
UDate LocalMilliseconds(const DateTime& time) {
    using namespace std::chrono;
    // Taking the local reading for UTC makes the result independent of the zone: a clock showing
    // 1970-01-02 00:00:00 gives 86,400,000 everywhere. Fractions of a second are dropped.
    const LocalTime local = time.Local();
    const auto moment = sys_days(year(local.Year) / local.Month / local.Day) + hours(local.Hour) +
                        minutes(local.Minute) + seconds(local.Second);
    return duration<UDate, std::milli>(moment.time_since_epoch()).count();
}

std::string FormatDate(const DateTime& time, icu::DateFormat::EStyle dateStyle, icu::DateFormat::EStyle timeStyle) {
    // Indexing adds a null entry for a new pair of styles, which the test below then fills.
    auto& format = Current().DateFormats[{dateStyle, timeStyle}];
    if (!format) {
        format.reset(icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, Current().Locale));
        if (!format) throw Error("The culture {} has no date format", Name());
        // The calendar shifts to local time itself, so that all of the game agrees on the zone.
        format->setTimeZone(*icu::TimeZone::getGMT());
    }
    icu::UnicodeString text;
    return ToShownText(format->format(LocalMilliseconds(time), text));
}

}  // namespace

std::string Name() {
    return Current().Locale.getName();
}

void SetName(std::string_view name) {
    // ICU wants a C string, and a view need not end in a zero, hence the copy.
    Current() = State(icu::Locale(std::string(name).c_str()));
}

// Finite numbers reach ICU as text, because a double would turn 9007199254740993 into
// 9007199254740992.
std::string FormatNumber(std::string_view decimal, NumberStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    const NumberFormatter& formatter = FormatterFor(style);
    // Of the accepted forms only "nan" and "inf" contain an "n"; an exponent brings just an "e".
    const bool isFinite = decimal.find('n') == std::string_view::npos;
    const icu::UnicodeString text = (isFinite ? formatter.formatDecimal(Piece(decimal), status)
                                              : formatter.formatDouble(std::stod(std::string(decimal)), status))
                                        .toString(status);
    // One check covers both steps, since ICU calls do nothing once the status holds a failure.
    Check(status);
    return ToShownText(text);
}

std::string ShortDate(const DateTime& time) {
    return FormatDate(time, icu::DateFormat::kShort, icu::DateFormat::kNone);
}

std::string ShortTime(const DateTime& time) {
    return FormatDate(time, icu::DateFormat::kNone, icu::DateFormat::kShort);
}

std::string DateAndTime(const DateTime& time) {
    return FormatDate(time, icu::DateFormat::kShort, icu::DateFormat::kMedium);
}

// Depends on the culture: Turkish turns "i" into a dotted capital.
std::string ToUpper(std::string_view text) {
    return ToUtf8(FromUtf8(text).toUpper(Current().Locale));
}

std::string ToLowerInvariant(std::string_view text) {
    return ToUtf8(FromUtf8(text).toLower(icu::Locale::getRoot()));
}

int Compare(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    auto& collator = Current().Collator;
    if (!collator) collator.reset(icu::Collator::createInstance(Current().Locale, status));
    // Must come before the use, as a failed creation leaves no collator.
    Check(status);
    return collator->compareUTF8(Piece(a), Piece(b), status);
}

std::string NativeLanguageName(std::string_view languageCode) {
    const icu::Locale locale(std::string(languageCode).c_str());
    // ICU has no three-letter code for an unknown language. Without this test the display name
    // would merely echo the code.
    if (*locale.getISO3Language() == '\0') return {};
    icu::UnicodeString name;
    return ToUtf8(locale.getDisplayName(locale, name));
}

std::string DeviceLanguage() {
    icu::Locale locale = Current().Locale;
    if (std::string_view(locale.getLanguage()) != "zh") return locale.getLanguage();
    UErrorCode status = U_ZERO_ERROR;
    // Fills in the script that the region implies, so "zh_TW" gives "zh-hant". It changes the
    // locale in place, hence the copy above.
    locale.addLikelySubtags(status);
    return "zh-" + ToLowerInvariant(locale.getScript());
}

}  // namespace rz::Culture
