// The payout-table reader on any file: it takes exactly the 50 values of a file of 200 bytes
// whose payouts are all finite and at least 0, bit for bit (a -0 as 0), and nothing of any
// other file.
#include "cartellafuzz.h"
#include "datifile.h"

#include <cmath>
#include <cstring>

namespace {

uint32_t bitletti(const uint8_t* dati, size_t i) {
    return dati[4 * i] | (dati[4 * i + 1] << 8) | (dati[4 * i + 2] << 16) |
           (static_cast<uint32_t>(dati[4 * i + 3]) << 24);
}

bool vincite(const uint8_t* dati, size_t quanti) {
    if (quanti != bolv::DIMVINCITE) return false;
    for (size_t i = 0; i < bolv::NUMVINCITE; ++i) {
        const uint32_t bit = bitletti(dati, i);
        float v;
        std::memcpy(&v, &bit, 4);
        if (!std::isfinite(v) || v < 0) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t quanti) {
    bolv::Stato& s = fuzz::stato();
    s.tabellavincite.fill(-1);
    fuzz::metti("vincite.dat", dati, quanti);
    const bool letto = bolv::leggivincite(s);
    if (letto != vincite(dati, quanti))
        fuzz::violata("only 200 bytes of finite payouts of at least 0 are read");
    for (size_t i = 0; i < s.tabellavincite.size(); ++i) {
        uint32_t bit;
        std::memcpy(&bit, &s.tabellavincite[i], 4);
        uint32_t atteso = 0xbf800000u; // -1.0f, left as it was
        if (letto) atteso = bitletti(dati, i) == 0x80000000u ? 0 : bitletti(dati, i);
        if (bit != atteso) fuzz::violata("each value is its four bytes, low byte first");
    }
    return 0;
}
