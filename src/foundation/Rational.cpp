#include "foundation/Rational.h"

#include <limits>
#include <numeric>

#include "platform/base/Error.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

// Cross-products need twice the width of the parts: the reduced result often fits where they do not.
__extension__ using Wide = __int128;
__extension__ using WideMagnitude = unsigned __int128;

constexpr WideMagnitude LARGEST_PART = std::numeric_limits<std::int64_t>::max();

WideMagnitude Magnitude(Wide value) {
    return value < 0 ? -static_cast<WideMagnitude>(value) : static_cast<WideMagnitude>(value);
}

bool FitsWord(WideMagnitude a, WideMagnitude b) {
    return ((a | b) >> 64) == 0;
}

/// Wide division is slow, so it is used only until both numbers fit a machine word.
WideMagnitude CommonDivisor(WideMagnitude a, WideMagnitude b) {
    while (!FitsWord(a, b)) {
        if (b == 0) return a;
        const WideMagnitude remainder = a % b;
        a = b;
        b = remainder;
    }
    return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
}

Rational Normalize(Wide numerator, Wide denominator) {
    if (numerator == 0 || denominator == 0) return Rational::zero;
    const bool isNegative = (numerator < 0) != (denominator < 0);
    WideMagnitude top = Magnitude(numerator);
    WideMagnitude bottom = Magnitude(denominator);

    if (FitsWord(top, bottom)) {
        // The usual case: reduced in a machine word, and a whole number not at all.
        auto wordTop = static_cast<std::uint64_t>(top);
        auto wordBottom = static_cast<std::uint64_t>(bottom);
        if (wordBottom != 1) {
            if (const std::uint64_t divisor = std::gcd(wordTop, wordBottom); divisor != 1) {
                wordTop /= divisor;
                wordBottom /= divisor;
            }
        }
        top = wordTop;
        bottom = wordBottom;
    } else if (const WideMagnitude divisor = CommonDivisor(top, bottom); divisor != 1) {
        top /= divisor;
        bottom /= divisor;
    }

    // A fraction that cannot be held exactly gives up its lowest bits, and saturates at the very end.
    const WideMagnitude largestTop = isNegative ? LARGEST_PART + 1 : LARGEST_PART;
    if (top > largestTop || bottom > LARGEST_PART) {
        const Wide nearTop = static_cast<Wide>(bottom > 1 ? top / 2 : largestTop);
        return Normalize(isNegative ? -nearTop : nearTop, static_cast<Wide>(bottom > 1 ? bottom / 2 : 1));
    }

    Rational result;
    result.Numerator = static_cast<std::int64_t>(isNegative ? -static_cast<Wide>(top) : static_cast<Wide>(top));
    result.Denominator = static_cast<std::int64_t>(bottom);
    return result;
}

Wide Times(std::int64_t a, std::int64_t b) {
    return static_cast<Wide>(a) * b;
}

constexpr Wide MOST_NEGATIVE_PART = std::numeric_limits<std::int64_t>::min();

/// `Normalize` for parts of a word with a positive denominator and a numerator whose magnitude fits, as nearly all
/// are: reduced as they stand, without the wide numbers.
Rational ReduceInWord(std::int64_t numerator, std::int64_t denominator) {
    Rational result = Rational::zero;
    if (numerator == 0) return result;
    result.Numerator = numerator;
    result.Denominator = denominator;
    if (denominator == 1) return result;
    const auto magnitude = static_cast<std::uint64_t>(numerator < 0 ? -numerator : numerator);
    if (const std::uint64_t divisor = std::gcd(magnitude, static_cast<std::uint64_t>(denominator)); divisor != 1) {
        result.Numerator /= static_cast<std::int64_t>(divisor);
        result.Denominator /= static_cast<std::int64_t>(divisor);
    }
    return result;
}

/// The reduced fraction, in a word where the parts fit one.
Rational Reduced(Wide numerator, Wide denominator) {
    const bool fitsWord = numerator > MOST_NEGATIVE_PART && numerator <= static_cast<Wide>(LARGEST_PART) &&
                          denominator > 0 && denominator <= static_cast<Wide>(LARGEST_PART);
    if (fitsWord) return ReduceInWord(static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator));
    return Normalize(numerator, denominator);
}

}  // namespace

Rational::Rational(std::int64_t numerator, std::int64_t denominator) {
    const bool fitsWord = denominator > 0 && numerator != std::numeric_limits<std::int64_t>::min();
    *this = fitsWord ? ReduceInWord(numerator, denominator) : Normalize(numerator, denominator);
}

std::uint64_t Rational::GreatestCommonDivisor(std::int64_t a, std::int64_t b) {
    return static_cast<std::uint64_t>(CommonDivisor(Magnitude(a), Magnitude(b)));
}

std::int64_t Rational::CommonOfDifferentDenominators(std::int64_t a, std::int64_t b, std::int64_t largest) {
    if (a <= 0 || b <= 0) return 0;
    // Most often one is a multiple of the other already, as a sum kept over a common denominator is of what is added.
    if (a % b == 0) return a <= largest ? a : 0;
    if (b % a == 0) return b <= largest ? b : 0;
    // The factor that takes `b` there, checked before it is multiplied.
    const std::int64_t factor = a / static_cast<std::int64_t>(std::gcd(a, b));
    return factor <= largest / b ? factor * b : 0;
}

Rational Rational::Abs() const {
    return Normalize(static_cast<Wide>(Magnitude(Numerator)), static_cast<Wide>(Magnitude(Denominator)));
}

// With a positive denominator, as every result has, the quotient and the remainder fit a word; only -1 can overflow.

Rational Rational::Frac() const {
    if (Denominator > 0) return Reduced(Numerator % Denominator, Denominator);
    return Denominator == 0 ? zero : Normalize(static_cast<Wide>(Numerator) % Denominator, Denominator);
}

int Rational::Trunc() const {
    if (Denominator > 0) return static_cast<int>(Numerator / Denominator);
    return Denominator == 0 ? 0 : static_cast<int>(static_cast<Wide>(Numerator) / Denominator);
}

int Rational::Round() const {
    return RoundToInt(static_cast<float>(*this));
}

int Rational::Ceiling() const {
    if (Denominator > 0) return static_cast<int>(Numerator / Denominator + (Numerator % Denominator > 0 ? 1 : 0));
    if (Denominator == 0) return 0;
    const Wide numerator = Numerator;
    return static_cast<int>(numerator / Denominator + (numerator % Denominator > 0 ? 1 : 0));
}

std::string Rational::ToString() const {
    return fmt::format("{0}/{1}", Numerator, Denominator);
}

std::size_t Rational::GetHashCode() const {
    const Rational reduced = Reduce();
    return static_cast<std::size_t>(reduced.Numerator) * 31 + static_cast<std::size_t>(reduced.Denominator);
}

Rational Rational::operator-() const {
    return Reduced(-static_cast<Wide>(Numerator), Denominator);
}

Rational Rational::operator+(Rational other) const {
    // Over one denominator the sum of the tops is the whole sum; it fits a word, and so reduces cheaply.
    if (Denominator == other.Denominator) return Reduced(static_cast<Wide>(Numerator) + other.Numerator, Denominator);
    return Reduced(Times(Numerator, other.Denominator) + Times(Denominator, other.Numerator),
                   Times(Denominator, other.Denominator));
}

Rational Rational::operator-(Rational other) const {
    if (Denominator == other.Denominator) return Reduced(static_cast<Wide>(Numerator) - other.Numerator, Denominator);
    return Reduced(Times(Numerator, other.Denominator) - Times(Denominator, other.Numerator),
                   Times(Denominator, other.Denominator));
}

Rational Rational::operator*(Rational other) const {
    return Reduced(Times(Numerator, other.Numerator), Times(Denominator, other.Denominator));
}

Rational Rational::operator/(Rational other) const {
    if (Denominator == 0 || other.Numerator == 0) throw Error("Cannot divide {} by {}", ToString(), other.ToString());
    return DivideOrZero(other);
}

Rational Rational::DivideOrZero(Rational divisor) const {
    return Reduced(Times(Numerator, divisor.Denominator), Times(Denominator, divisor.Numerator));
}

std::weak_ordering Rational::CompareCrosswise(const Rational& other) const {
    return Times(Numerator, other.Denominator) <=> Times(Denominator, other.Numerator);
}

}  // namespace rz
