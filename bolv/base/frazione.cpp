/*
 * Rounds, subtracts and compares exact ratios; rounding and comparison widen to 128 bits, so the
 * scaled numerator and the cross products do not wrap.
 */
#include "frazione.h"

#include <numeric>

namespace bolv {

int64_t Frazione::arrotondata(int decimali) const {
    // Works on the magnitude, so the remainder test rounds half away from zero for both signs:
    // 13/20 to one decimal scales to 130, 130/20 is 6 remainder 10, 2*10 >= 20 makes it 7, and the
    // sign then gives -7 for -13/20.
    __int128 scalato = numeratore < 0 ? -static_cast<__int128>(numeratore) : numeratore;
    for (int i = 0; i < decimali; ++i)
        scalato *= 10;
    auto intero = static_cast<int64_t>(scalato / denominatore);
    if (2 * (scalato % denominatore) >= denominatore) ++intero;
    return numeratore < 0 ? -intero : intero;
}

Frazione operator-(const Frazione& a, const Frazione& b) {
    const int64_t numeratore = a.numeratore * b.denominatore - b.numeratore * a.denominatore;
    const int64_t denominatore = a.denominatore * b.denominatore;
    // std::gcd is never negative and the denominator is above 0, so the sign stays on the
    // numerator; a zero difference gives gcd(0, d) = d and comes out as 0/1.
    const int64_t comune = std::gcd(numeratore, denominatore);
    return {numeratore / comune, denominatore / comune};
}

bool operator==(const Frazione& a, const Frazione& b) {
    return static_cast<__int128>(a.numeratore) * b.denominatore ==
           static_cast<__int128>(b.numeratore) * a.denominatore;
}

} // namespace bolv
