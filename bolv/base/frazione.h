// A ratio of whole numbers kept exact. A value shown rounded that is a ratio of counts can
// sit on a decimal tie: 373 draws over 20 presences less 18 is 0.65 exactly, which the
// difference of two doubles holds as 0.6499999999999986, too far off for any reading of its
// digits to find the tie again. Kept as a fraction, it rounds as the tie it is.
#pragma once

#include <cstdint>

namespace bolv {

struct Frazione {
    int64_t numeratore = 0;
    int64_t denominatore = 1; // above 0

    // The value times 10^decimali rounded to a whole number, half away from zero: 13/20 to one
    // decimal is 7, -13/20 is -7. The result must fit in 64 bits.
    int64_t arrotondata(int decimali) const;
};

// The difference in lowest terms; the cross products of the terms must fit in 64 bits.
Frazione operator-(const Frazione& a, const Frazione& b);
// The same value, whatever the terms: 36/2 equals 18/1.
bool operator==(const Frazione& a, const Frazione& b);

} // namespace bolv
