#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace rz {

/// An exact fraction, so that no part of a good is lost or invented by rounding.
///
/// Results are reduced and have a positive denominator; a zero part anywhere gives 0/1. The default value is 0/0,
/// which swallows whatever is added to it: a field that starts at nothing is set to `Rational::zero`.
struct Rational {
    std::int64_t Numerator = 0;
    std::int64_t Denominator = 0;

    static const Rational zero;
    static const Rational one;

    constexpr Rational() = default;
    template <std::integral Integer>
    constexpr explicit Rational(Integer numerator) : Numerator(numerator), Denominator(1) {}
    Rational(std::int64_t numerator, std::int64_t denominator);

    static std::uint64_t GreatestCommonDivisor(std::int64_t a, std::int64_t b);
    /// The least number that both positive denominators divide; 0 where either is not positive or that number would
    /// exceed `largest`.
    static std::int64_t CommonDenominator(std::int64_t a, std::int64_t b, std::int64_t largest) {
        if (a == b) return a > 0 && a <= largest ? a : 0;
        return CommonOfDifferentDenominators(a, b, largest);
    }
    /// The numerator of the same value over `denominator`, which must be a multiple of this one's; none where its
    /// magnitude would reach `limit`.
    [[nodiscard]] std::optional<std::int64_t> NumeratorOver(std::int64_t denominator, std::int64_t limit) const {
        const std::int64_t scale = Denominator == denominator ? 1 : denominator / Denominator;
        const std::int64_t largest = scale == 1 ? limit : limit / scale;
        if (Numerator <= -largest || Numerator >= largest) return std::nullopt;
        return Numerator * scale;
    }

    Rational Reduce() const { return {Numerator, Denominator}; }
    Rational Abs() const;
    Rational Min(Rational other) const { return other < *this ? other : *this; }
    Rational Max(Rational other) const { return other < *this ? *this : other; }
    Rational Min(int other) const { return Min(Rational(other)); }
    Rational Max(int other) const { return Max(Rational(other)); }
    /// What `Trunc` leaves over, with the sign of the numerator.
    Rational Frac() const;
    /// Towards zero.
    int Trunc() const;
    /// Of the single-precision value, halves to even.
    int Round() const;
    int Ceiling() const;

    explicit operator int() const { return Trunc(); }
    explicit operator float() const { return static_cast<float>(Numerator) / static_cast<float>(Denominator); }
    std::string ToString() const;
    std::size_t GetHashCode() const;

    Rational operator-() const;
    Rational operator+(Rational other) const;
    Rational operator-(Rational other) const;
    Rational operator*(Rational other) const;
    /// Dividing by a zero fraction throws; with an integer on either side the result is zero.
    Rational operator/(Rational other) const;
    /// Fractions over one positive denominator, as those kept over a common one are, compare by their tops alone.
    std::weak_ordering operator<=>(const Rational& other) const {
        if (Denominator == other.Denominator && Denominator > 0) return Numerator <=> other.Numerator;
        return CompareCrosswise(other);
    }
    bool operator==(const Rational& other) const {
        if (Denominator == other.Denominator && Denominator > 0) return Numerator == other.Numerator;
        return CompareCrosswise(other) == 0;
    }

    friend Rational operator+(Rational a, std::integral auto b) { return a + Rational(b); }
    friend Rational operator+(std::integral auto a, Rational b) { return Rational(a) + b; }
    friend Rational operator-(Rational a, std::integral auto b) { return a - Rational(b); }
    friend Rational operator-(std::integral auto a, Rational b) { return Rational(a) - b; }
    friend Rational operator*(Rational a, std::integral auto b) { return a * Rational(b); }
    friend Rational operator*(std::integral auto a, Rational b) { return Rational(a) * b; }
    friend Rational operator/(Rational a, std::integral auto b) { return a.DivideOrZero(Rational(b)); }
    friend Rational operator/(std::integral auto a, Rational b) { return Rational(a).DivideOrZero(b); }
    std::weak_ordering operator<=>(std::integral auto other) const { return *this <=> Rational(other); }
    bool operator==(std::integral auto other) const { return *this == Rational(other); }

    Rational& operator+=(auto other) { return *this = *this + other; }
    Rational& operator-=(auto other) { return *this = *this - other; }
    Rational& operator*=(auto other) { return *this = *this * other; }
    Rational& operator/=(auto other) { return *this = *this / other; }

private:
    std::weak_ordering CompareCrosswise(const Rational& other) const;
    static std::int64_t CommonOfDifferentDenominators(std::int64_t a, std::int64_t b, std::int64_t largest);
    Rational DivideOrZero(Rational divisor) const;
};

inline constexpr Rational Rational::zero{0};
inline constexpr Rational Rational::one{1};

}  // namespace rz
