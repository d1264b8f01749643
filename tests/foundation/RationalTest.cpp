/*
 * Checks 64-bit fractions: reduction, rounding, saturation, comparison and the operators that
 * throw. The first tests build values through the constructors, which normalise them. The later
 * ones fill the fields directly, to reach unreduced, negative and zero denominators, and compare
 * the result over equal denominators with the result over different ones. Both routes have to
 * agree, so a shortcut for equal denominators cannot drift from the general sum.
 */
#include "foundation/Rational.h"

#include <gtest/gtest.h>

#include <compare>
#include <cstdlib>
#include <limits>

#include "foundation/collections/ListQueries.h"
#include "platform/base/Error.h"

namespace rz {
namespace {

constexpr std::int64_t LARGEST = std::numeric_limits<std::int64_t>::max();
// Has no positive counterpart in 64 bits, so negating it or taking its absolute value overflows.
constexpr std::int64_t SMALLEST = std::numeric_limits<std::int64_t>::min();

// A zero denominator collapses to 0/1 instead of failing, and so does dividing an integer by zero
// or a fraction by the integer 0. A default value is not an ordinary zero: adding one to it still
// gives 0/1.
TEST(RationalTest, ResultsAreReducedWithTheSignOnTop) {
    const std::pair<Rational, std::string> cases[] = {
        {Rational(6, 4), "3/2"},
        {Rational(1, -2), "-1/2"},
        {Rational(-6, -4), "3/2"},
        {Rational(5, 0), "0/1"},
        {Rational(1, 3) + Rational(1, 6), "1/2"},
        {Rational(1, 2) - Rational(1, 2), "0/1"},
        {Rational(2, 3) * Rational(3, 2), "1/1"},
        {2 - Rational(1, 3), "5/3"},
        {1 / Rational(-2), "-1/2"},
        {Rational(1, 2) / 0, "0/1"},
        {5 / Rational::zero, "0/1"},
        {Rational(-7, 2).Frac(), "-1/2"},
        {Rational(-7, 2).Abs(), "7/2"},
        {Rational(7, 2).Min(3), "3/1"},
        {Rational(7, 2).Max(3), "7/2"},
        {Rational() + Rational::one, "0/1"},
    };
    // Compares the text because equality would also accept an unreduced result such as 2/4 for
    // 1/2.
    for (const auto& [value, expected] : cases) EXPECT_EQ(value.ToString(), expected);
    EXPECT_LT(Rational(1, -2), 0);
}

TEST(RationalTest, OnlyAFractionDividedByAFractionCanFail) {
    EXPECT_THROW(Rational::one / Rational::zero, Error);
    EXPECT_THROW(Rational() / Rational::one, Error);
}

TEST(RationalTest, ConvertsToWholeNumbers) {
    const struct {
        Rational Value;
        int Trunc, Ceiling, Round;
    } cases[] = {{{7, 2}, 3, 4, 4}, {{5, 2}, 2, 3, 2}, {{-7, 2}, -3, -3, -4}, {{6, 2}, 3, 3, 3}, {{}, 0, 0, 0}};
    for (const auto& [value, trunc, ceiling, round] : cases) {
        EXPECT_EQ(std::tuple(value.Trunc(), value.Ceiling(), value.Round()), std::tuple(trunc, ceiling, round));
    }
}

TEST(RationalTest, TheTaxOfALargeTownDoesNotWrap) {
    // Cross-multiplying would need 11078359427 * 864000000, about 9.57e18, which is over the
    // 64-bit limit of about 9.22e18. The tops add up to 11788718854, and halving both parts gives
    // the expected text.
    const Rational sum = Rational(11078359427, 864000000) + Rational(710359427, 864000000);
    EXPECT_EQ(sum.ToString(), "5894359427/432000000");
    // The two differ by so little that a comparison through floating point would call them equal.
    EXPECT_GT(Rational(LARGEST, LARGEST - 1), Rational(LARGEST - 1, LARGEST));
    EXPECT_EQ(Rational(LARGEST, 3) * Rational(3, LARGEST), 1);
}

TEST(RationalTest, WhatCannotBeHeldStaysNearItsValue) {
    EXPECT_EQ((Rational(LARGEST) * 4).Numerator, LARGEST);
    // The true result is one more than LARGEST, so it saturates.
    EXPECT_EQ(Rational(SMALLEST, -1).Numerator, LARGEST);
    EXPECT_EQ(Rational(SMALLEST, 1).Numerator, SMALLEST);
    // The exact denominator needs about 126 bits, so only nearness to 2 can be asked for.
    EXPECT_FLOAT_EQ(static_cast<float>(Rational(LARGEST - 1, LARGEST) + Rational(LARGEST - 3, LARGEST - 2)), 2);
}

// The limit is inclusive: 4 and 6 give 12 under a limit of 12 and 0 under 11. Zero also answers a
// denominator that is zero or negative, and a common multiple too large for 64 bits.
TEST(RationalTest, TheCommonDenominatorIsTheLeastThatFits) {
    const struct {
        std::int64_t A, B, Largest, Common;
    } cases[] = {
        {6, 4, 100, 12}, {4, 6, 12, 12},
        {4, 6, 11, 0},   {5, 5, 5, 5},
        {5, 5, 4, 0},    {100, 57600, LARGEST, 57600},
        {1, 7, 7, 7},    {0, 3, 100, 0},
        {-2, 3, 100, 0}, {LARGEST, LARGEST - 1, LARGEST, 0},
        {12, 4, 12, 12}, {4, 12, 11, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rational::CommonDenominator(c.A, c.B, c.Largest), c.Common) << c.A << ", " << c.B;
}

TEST(RationalTest, SumsAndAveragesAreExact) {
    const auto reciprocal = [](int n) { return Rational(1, n); };
    // 1/2 + 1/3 is 5/6, and half of that is 5/12.
    EXPECT_EQ(AverageF(std::vector{2, 3}, reciprocal).ToString(), "5/12");
    EXPECT_EQ(AverageF(std::vector<int>{}, reciprocal).ToString(), "0/1");
}

}  // namespace
}  // namespace rz

namespace rz {
namespace {

/// The same fraction over twice its denominator, unreduced, so that it meets the other over a different one.
Rational OverTwice(Rational value) {
    // The fields are set one by one because the two-argument constructor would reduce the fraction
    // again.
    Rational doubled;
    doubled.Numerator = value.Numerator * 2;
    doubled.Denominator = value.Denominator * 2;
    return doubled;
}

// Skips normalisation, so the caller can hold a zero or negative denominator or a fraction such as
// 2/4.
Rational Raw(std::int64_t numerator, std::int64_t denominator) {
    Rational value;
    value.Numerator = numerator;
    value.Denominator = denominator;
    return value;
}

// Saturation applies here too: LARGEST + LARGEST stays at LARGEST, and SMALLEST - 1 stays at
// SMALLEST.
TEST(RationalTest, OneDenominatorAddsAsAnyOther) {
    constexpr std::int64_t LARGEST = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t SMALLEST = std::numeric_limits<std::int64_t>::min();
    struct Case {
        Rational a, b, sum, difference;
    };
    const Case cases[] = {
        {Raw(1, 6), Raw(1, 6), Rational(1, 3), Rational::zero},
        {Raw(-5, 6), Raw(1, 6), Rational(-2, 3), Rational(-1, 1)},
        {Raw(0, 7), Raw(3, 7), Rational(3, 7), Rational(-3, 7)},
        {Raw(1, 1), Raw(1, 1), Rational(2), Rational::zero},
        {Raw(3, 0), Raw(4, 0), Rational::zero, Rational::zero},
        {Raw(LARGEST, 1), Raw(LARGEST, 1), Raw(LARGEST, 1), Rational::zero},
        {Raw(SMALLEST, 1), Raw(1, 1), Raw(SMALLEST + 1, 1), Raw(SMALLEST, 1)},
        {Raw(LARGEST - 1, LARGEST), Raw(1, LARGEST), Rational(1), Rational(LARGEST - 2, LARGEST)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " and " + c.b.ToString());
        const Rational sum = c.a + c.b;
        const Rational difference = c.a - c.b;
        // Checked part by part, so that an equal but unreduced result fails.
        EXPECT_EQ(sum.Numerator, c.sum.Numerator);
        EXPECT_EQ(sum.Denominator, c.sum.Denominator);
        EXPECT_EQ(difference.Numerator, c.difference.Numerator);
        EXPECT_EQ(difference.Denominator, c.difference.Denominator);
        // OverTwice doubles both parts, which must not overflow. Rows with a second operand near
        // the limit skip the general route; none of them uses SMALLEST, for which abs itself would
        // overflow.
        if (std::abs(c.b.Denominator) < LARGEST / 2 && std::abs(c.b.Numerator) < LARGEST / 2) {
            const Rational general = c.a + OverTwice(c.b);
            EXPECT_EQ(general.Numerator, sum.Numerator);
            EXPECT_EQ(general.Denominator, sum.Denominator);
            const Rational generalDifference = c.a - OverTwice(c.b);
            EXPECT_EQ(generalDifference.Numerator, difference.Numerator);
            EXPECT_EQ(generalDifference.Denominator, difference.Denominator);
        }
    }
}

TEST(RationalTest, OneDenominatorComparesAsAnyOther) {
    constexpr std::int64_t LARGEST = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t SMALLEST = std::numeric_limits<std::int64_t>::min();
    // Over a negative denominator the tops order the other way, and without a denominator every value is alike.
    const struct {
        Rational a, b;
        std::weak_ordering order;
    } cases[] = {
        {Raw(1, 6), Raw(5, 6), std::weak_ordering::less},
        {Raw(-1, -6), Raw(-5, -6), std::weak_ordering::less},
        {Raw(4, 6), Raw(4, 6), std::weak_ordering::equivalent},
        {Raw(2, 4), Raw(1, 2), std::weak_ordering::equivalent},
        {Raw(3, 0), Raw(4, 0), std::weak_ordering::equivalent},
        {Raw(SMALLEST, 1), Raw(LARGEST, 1), std::weak_ordering::less},
        {Raw(LARGEST, LARGEST - 1), Raw(LARGEST - 1, LARGEST - 1), std::weak_ordering::greater},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " and " + c.b.ToString());
        EXPECT_TRUE((c.a <=> c.b) == c.order);
        // Equality has to agree with the ordering, also for 2/4 and 1/2, whose fields differ.
        EXPECT_EQ(c.a == c.b, c.order == std::weak_ordering::equivalent);
        if (std::abs(c.b.Denominator) < LARGEST / 2 && std::abs(c.b.Numerator) < LARGEST / 2) {
            EXPECT_TRUE((c.a <=> OverTwice(c.b)) == c.order);
        }
    }
}

}  // namespace
}  // namespace rz
