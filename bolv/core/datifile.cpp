/*
 * Decodes the fixed-size little-endian images of the configuration, payout and formation files
 * into Stato, and encodes the configuration back into bytes. Each reader asks leggifile for
 * exactly the layout size, so a file of any other size fails before a byte is decoded. A Stato
 * table is touched only once that check has passed, and the payouts only once every value has
 * passed too.
 */
#include "datifile.h"

#include "filesicuri.h"
#include "formazioni.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace bolv {

namespace {

std::optional<std::vector<uint8_t>> leggiesatto(const Stato& s, const char* nome, int dimensione) {
    return leggifile(s.percorso(nome), static_cast<size_t>(dimensione));
}

// Element i is byte 2i (low) and byte 2i+1 (high): 0x34, 0x12 give 0x1234, and 0xFF, 0xFF give -1
// through the int16_t cast.
int16_t valore16(const std::vector<uint8_t>& dati, size_t i) {
    return static_cast<int16_t>(dati[2 * i] | (dati[2 * i + 1] << 8));
}

// Reads as many values as the table holds, from bytes whose size leggiesatto has already checked
// against the layout.
template <typename Tabella> void leggi16(const std::vector<uint8_t>& dati, Tabella& tabella) {
    for (size_t i = 0; i < tabella.size(); ++i)
        tabella[i] = valore16(dati, i);
}

} // namespace

bool leggiconfigurazione(Stato& s) {
    const auto dati = leggiesatto(s, FILECONFIGURAZIONE, DIMCONFIG);
    if (!dati) return false;
    leggi16(*dati, s.configurazione);
    return true;
}

std::vector<uint8_t> immagineconfigurazione(const std::array<int16_t, NUMCONFIG>& c) {
    std::vector<uint8_t> dati(DIMCONFIG);
    for (size_t i = 0; i < c.size(); ++i) {
        // Going through uint16_t makes the shift take the high byte of the two's complement
        // pattern: -1 is written as 0xFF, 0xFF, and valore16 reads it back as -1.
        const auto v = static_cast<uint16_t>(c[i]);
        dati[2 * i] = static_cast<uint8_t>(v & 0xff);
        dati[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    return dati;
}

bool leggivincite(Stato& s) {
    const auto dati = leggiesatto(s, FILEVINCITE, DIMVINCITE);
    if (!dati) return false;
    // Filled in a local table so that a bad payout anywhere in the file leaves s.tabellavincite as
    // it was.
    std::array<float, NUMVINCITE> tabella;
    for (size_t i = 0; i < tabella.size(); ++i) {
        const uint8_t* b = dati->data() + 4 * i;
        const uint32_t bit =
            b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
        float vincita;
        // memcpy reinterprets the assembled 32 bits as a float without reading a uint32_t through
        // a float pointer.
        std::memcpy(&vincita, &bit, 4);
        if (!std::isfinite(vincita) || vincita < 0) return false;
        // -0 is no negative sum; adding 0 makes it 0, so that no sign reaches a division.
        tabella[i] = vincita + 0.0f;
    }
    s.tabellavincite = tabella;
    return true;
}

bool leggiformazioni(Stato& s) {
    const auto dati = leggiesatto(s, FILEFORMAZIONI, DIMFORMAZIONI);
    if (!dati) return false;
    s.tabformazioni.resize(NUMFORMAZIONI);
    leggi16(*dati, s.tabformazioni);
    validaformazioni(s.tabformazioni);
    return true;
}

} // namespace bolv
