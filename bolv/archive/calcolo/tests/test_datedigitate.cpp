// Dates typed beside the draws: the year a two-digit year stands for, the draws a new or a
// redated draw comes between, and the question asked before the archive's order breaks.
#include "datedigitate.h"

#include <gtest/gtest.h>

namespace bolv {
namespace {

// Only two-digit years move; 100, 1890, 2026 and -1 come back unchanged, and 60 beside 1871 gives
// 1860, before the archive's first year.
TEST(Datedigitate, ATwoDigitYearIsTheNearestOfItsCenturies) {
    struct Caso {
        int anno, riferimento, atteso;
    };
    const Caso casi[] = {
        {26, 2026, 2026},   {99, 1999, 1999}, {39, 1938, 1939}, {99, 2001, 1999},
        {1, 1999, 2001},    {0, 1950, 1900},  {50, 2000, 1950}, // as near as 2050: the earlier
        {49, 2000, 2049},   {71, 1871, 1871}, {60, 1871, 1860}, {1890, 2026, 1890},
        {2026, 1938, 2026}, {100, 2026, 100}, {-1, 2026, -1},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(annovicino(k.anno, k.riferimento), k.atteso)
            << k.anno << " beside " << k.riferimento;
}

// Draws of 1938, 1999 and 2026 in slots 1..3.
Stato archivio() {
    // Only slots 1..3 and the count are set; every other field keeps Stato's defaults.
    Stato s;
    s.dateestrazioni[1] = {1938, 12, 31};
    s.dateestrazioni[2] = {1999, 1, 6};
    s.dateestrazioni[3] = {2026, 8, 22};
    s.numestrazioni = 3;
    return s;
}

std::string descritte(const Vicine& v) {
    // Renders the neighbours as "before after reference", with "-" for a missing side.
    const auto slot = [](const std::optional<Vicina>& x) {
        return x ? std::to_string(x->slot) : std::string("-");
    };
    return slot(v.prima) + " " + slot(v.dopo) + " " + std::to_string(v.riferimento);
}

TEST(Datedigitate, TheDrawsADateComesBetween) {
    Stato s = archivio();
    s.modoaccoda = true;
    s.puntoinserimento = 1; // not read in append mode
    // In append mode the new draw follows slot 3, and the reference is that draw's year.
    EXPECT_EQ(descritte(vicinenuova(s, 2030)), "3 - 2026");
    s.modoaccoda = false;
    // After slot 1 the draw sits between 1 and 2, read beside 1938, the year of the draw before
    // it.
    EXPECT_EQ(descritte(vicinenuova(s, 2030)), "1 2 1938");
    s.puntoinserimento = 0;
    EXPECT_EQ(descritte(vicinenuova(s, 2030)), "- 1 1938");
    s.puntoinserimento = 3;
    EXPECT_EQ(descritte(vicinenuova(s, 2030)), "3 - 2026");
    // A redated draw's neighbours are the slots around it, and its own year is the reference.
    EXPECT_EQ(descritte(vicineridatata(s, 1)), "- 2 1938");
    EXPECT_EQ(descritte(vicineridatata(s, 2)), "1 3 1999");
    EXPECT_EQ(descritte(vicineridatata(s, 3)), "2 - 2026");
    EXPECT_EQ(annoultima(s, 2030), 2026);
    const Stato vuoto;
    // With no draws, the given year itself is the reference.
    EXPECT_EQ(descritte(vicinenuova(vuoto, 2030)), "- - 2030");
    EXPECT_EQ(annoultima(vuoto, 2030), 2030);
}

TEST(Datedigitate, TheQuestionNamesBothDates) {
    const Stato s = archivio();
    const Vicine ridatata = vicineridatata(s, 2);
    EXPECT_FALSE(domandaordine({1999, 1, 9}, ridatata));
    EXPECT_EQ(domandaordine({1926, 8, 25}, ridatata),
              "La data 25.08.1926 non è successiva a quella dell'estrazione n. 1 (31.12.1938), "
              "che la precede nell'archivio: le estrazioni non sarebbero più in ordine di "
              "data.\rProcedere comunque?");
    EXPECT_EQ(domandaordine({2026, 8, 22}, ridatata),
              "La data 22.08.2026 non è precedente a quella dell'estrazione n. 3 (22.08.2026), "
              "che la segue nell'archivio: le estrazioni non sarebbero più in ordine di "
              "data.\rProcedere comunque?");
    // A date equal to the one before is still asked about, since it is not later.
    EXPECT_TRUE(domandaordine({1938, 12, 31}, ridatata)); // the same day as the one before
    // Without neighbours nothing can break the order, even for 1800.
    EXPECT_FALSE(domandaordine({1800, 1, 1}, Vicine{{}, {}, 2026}));
}

} // namespace
} // namespace bolv
