#pragma once

#include "foundation/Rational.h"

namespace rz {

/// Adds what was made to the kept remainder, takes the whole units out and keeps the fraction for next time.
inline int Accrue(Rational& remainder, Rational produced) {
    const Rational total = remainder + produced;
    remainder = total.Frac();
    return total.Trunc();
}

}  // namespace rz
