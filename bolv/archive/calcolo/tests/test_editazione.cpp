// The archive browser's edits of the draws: moves and swaps written once with the end of
// the archive kept, deletions in the middle and at the end (and from a full archive),
// redating from the three typed answers, the typed slot numbers, the typed correction of one
// number, and nothing written in a weekday mode.
#include "archivio.h"
#include "editazione.h"
#include "elabora.h"
#include "supporto.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bolv {
namespace {

// Each test starts from an archive file of 10 draws loaded through elabora, with the recorder
// cleared so that counts cover only the edit; immagine keeps the file's bytes for comparisons.
class Editazione : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::prepara(s, cartella, ui);
        immagine = prova::immagine(prova::casuali(10, 7, 0));
        prova::scrivi(cartella / "archivio.dat", immagine);
        s.avvioincorso = true;
        // avvioincorso is raised only around the load and lowered before any test body runs.
        ASSERT_TRUE(elabora(s));
        s.avvioincorso = false;
        ui.chiamate.clear();
    }
    // The date and numbers of slot d in a file image.
    static std::vector<uint8_t> slot(const std::vector<uint8_t>& img, int d) {
        // Row 0 contributes positions 1..4 and rows 1..10 positions 1..5, so each slot gives 54
        // bytes.
        std::vector<uint8_t> v;
        for (int r = 0; r <= 10; ++r)
            for (int p = 1; p <= (r == 0 ? 4 : 5); ++p)
                v.push_back(img[indicearchivio(d, r, p)]);
        return v;
    }
    // The file holds the original draws in the order given, then the end of the archive.
    void controllaordine(const std::vector<int>& ordine) {
        const auto file = prova::leggi(cartella / "archivio.dat");
        for (size_t i = 0; i < ordine.size(); ++i)
            EXPECT_EQ(slot(file, int(i) + 1), slot(immagine, ordine[i])) << "slot " << i + 1;
        // The slot after the last must be all zeros, compared against slot 1 of a zeroed image,
        // and numestrazioni must equal the number of draws listed.
        const int fine = int(ordine.size()) + 1;
        EXPECT_EQ(file[indicearchivio(fine, 0, 1)], 0);
        EXPECT_EQ(slot(file, fine), slot(std::vector<uint8_t>(DIMARCHIVIO, 0), 1));
        EXPECT_EQ(s.numestrazioni, int(ordine.size()));
    }
    // Counts the recorded "Scrittura archivio..." messages, the measure of file writes in these
    // tests.
    int scritture() const {
        return int(std::count(ui.chiamate.begin(), ui.chiamate.end(),
                              "mostramessaggio:Scrittura archivio..."));
    }

    prova::Cartella cartella;
    prova::Registratore ui;
    Stato s;
    std::vector<uint8_t> immagine;
};

TEST_F(Editazione, SwapsAndMovesAreWrittenOnceWithTheEndKept) {
    struct Caso {
        const char* cosa;
        bool scambio;
        int a, b;
        std::vector<int> ordine;
    };
    // ordine lists which original draw each slot holds afterwards. Moving 10 to 5 puts it fifth
    // and pushes 5..9 up one; moving 5 to 10 pulls 6..10 down one.
    const Caso casi[] = {
        {"swap 2 and 7", true, 2, 7, {1, 7, 3, 4, 5, 6, 2, 8, 9, 10}},
        {"swap first and last", true, 10, 1, {10, 2, 3, 4, 5, 6, 7, 8, 9, 1}},
        {"swap with itself", true, 4, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"move 10 to 5", false, 10, 5, {1, 2, 3, 4, 10, 5, 6, 7, 8, 9}},
        {"move 5 to 10", false, 5, 10, {1, 2, 3, 4, 6, 7, 8, 9, 10, 5}},
        {"move 1 to 2", false, 1, 2, {2, 1, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"move to its own place", false, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.cosa);
        // Called for every case so that each starts from the untouched ten-draw file, not from the
        // previous case's result.
        SetUp();
        const int a = k.a, b = k.b;
        // Wrapping the first lambda in std::function gives both arms of ?: a common type; two
        // lambdas alone have distinct types.
        const auto modifica =
            k.scambio ? std::function<void(Stato&)>([=](Stato& st) { scambiaestrazioni(st, a, b); })
                      : [=](Stato& st) { spostaestrazione(st, a, b); };
        // Every edit goes through modificaestrazioni and cambiaarchivio, and must write the file
        // exactly once.
        ASSERT_TRUE(cambiaarchivio(s, modificaestrazioni(modifica)));
        EXPECT_EQ(scritture(), 1);
        controllaordine(k.ordine);
    }
}

TEST_F(Editazione, ADeletionClosesUpTheLaterDraws) {
    // A deletion in the middle, at the end and at the start; the expected order is 1..10 without
    // c.
    for (int c : {4, 10, 1}) {
        SCOPED_TRACE(c);
        SetUp();
        std::vector<int> ordine;
        for (int d = 1; d <= 10; ++d)
            if (d != c) ordine.push_back(d);
        ASSERT_TRUE(cambiaarchivio(s, scritturacancellazione(c)));
        EXPECT_EQ(scritture(), 1);
        controllaordine(ordine);
    }
}

TEST_F(Editazione, ADeletionMovesDatesAndDelaysAndEmptiesTheLastSlot) {
    // A full archive built in memory only, with values derived from d so that every slot is
    // recognizable after the shift.
    Stato pieno;
    for (int d = 1; d <= NUMSLOT; ++d) {
        pieno.estr(d, 0, 1) = static_cast<int16_t>(d % 28 + 1);
        pieno.estr(d, 1, 1) = static_cast<int16_t>(d % 90 + 1);
        pieno.ritardiuscita[indicearchivio(d, 1, 1)] = static_cast<int16_t>(d % 200);
        pieno.dateestrazioni[d] = Data::normalizzata(1900, 1, d);
    }
    // Deleting slot 7000 moves each later slot down one, numbers, ritardiuscita and dates alike,
    // up to slot 8000 landing in 7999.
    cancellaestrazione(pieno, 7000);
    EXPECT_EQ(pieno.estr(6999, 1, 1), 6999 % 90 + 1);
    EXPECT_EQ(pieno.estr(7000, 1, 1), 7001 % 90 + 1);
    EXPECT_EQ(pieno.ritardiuscita[indicearchivio(7000, 1, 1)], 7001 % 200);
    EXPECT_EQ(pieno.dateestrazioni[7999], Data::normalizzata(1900, 1, 8000));
    EXPECT_EQ(pieno.estr(7999, 0, 1), 8000 % 28 + 1);
    // The last slot is emptied, not left holding the last draw a second time.
    EXPECT_EQ(pieno.estr(NUMSLOT, 0, 1), 0);
    EXPECT_EQ(pieno.estr(NUMSLOT, 1, 1), 0);
    EXPECT_EQ(pieno.ritardiuscita[indicearchivio(NUMSLOT, 1, 1)], 0);
}

TEST_F(Editazione, AFailedDeletionLeavesMemoryAndFileAsTheyWere) {
    const auto estrazioni = s.estrazioni;
    const auto ritardi = s.ritardiuscita;
    // A program folder that does not exist makes the write fail, and exactly one warning follows.
    s.cartellaprogramma = (cartella / "non-esiste").string();
    EXPECT_FALSE(cambiaarchivio(s, scritturacancellazione(3)));
    EXPECT_EQ(s.estrazioni, estrazioni);
    EXPECT_EQ(s.ritardiuscita, ritardi);
    EXPECT_EQ(prova::leggi(cartella / "archivio.dat"), immagine);
    EXPECT_EQ(ui.contaavvisi(), 1);
}

TEST_F(Editazione, NothingIsWrittenInAWeekdayMode) {
    // With modoestrazioni 1, archiviomodificabile refuses with one warning, and each kind of
    // change below, even one that does nothing, is refused.
    s.modoestrazioni = 1;
    EXPECT_FALSE(archiviomodificabile(s));
    EXPECT_EQ(ui.contaavvisi(), 1);
    const Scritturaarchivio modifiche[] = {
        scritturacancellazione(2),
        modificaestrazioni([](Stato& st) { scambiaestrazioni(st, 1, 2); }),
        modificaestrazioni([](Stato& st) { spostaestrazione(st, 1, 2); }),
        modificaestrazioni([](Stato&) {}),
    };
    for (const auto& scrivi : modifiche)
        EXPECT_FALSE(cambiaarchivio(s, scrivi));
    // None of them writes, and the file keeps its bytes.
    EXPECT_EQ(scritture(), 0);
    EXPECT_EQ(prova::leggi(cartella / "archivio.dat"), immagine);
    s.modoestrazioni = 0;
    EXPECT_TRUE(archiviomodificabile(s));
}

TEST(Nuovadata, TheThreeAnswersMakeADateOrNothing) {
    struct Caso {
        const char *giorno, *mese, *anno;
        std::optional<Data> attesa;
        int riferimento = 1990; // the year of the draw redated
    };
    // riferimento defaults to 1990. "97" is 1997 beside both 1990 and 2026, and "60" beside 1871
    // becomes 1860 and is refused like 1869, while 1870 and a leading blank are accepted.
    // 29.02.1900 fails because 1900 is not a leap year.
    const Caso casi[] = {
        {"12", "3", "2001", Data{2001, 3, 12}},
        {"5", "6", "97", Data{1997, 6, 5}},
        {"5", "6", "97", Data{1997, 6, 5}, 2026},
        {"29", "8", "26", Data{2026, 8, 29}, 2026},
        {"10", "1", "99", Data{1999, 1, 10}, 1999},
        {"1", "1", "39", Data{1939, 1, 1}, 1938},
        {"5", "1", "1890", Data{1890, 1, 5}, 2026},
        {"6", "1", "2026", Data{2026, 1, 6}, 1938},
        {"6", "1", "60", std::nullopt, 1871}, // 1860
        {" 29", "2", "2000", Data{2000, 2, 29}},
        {"1", "1", "1870", Data{1870, 1, 1}},
        {"", "3", "2001", std::nullopt}, // a cancelled prompt
        {"12", "3", "", std::nullopt},
        {"0", "3", "2001", std::nullopt}, // would end the archive here
        {"abc", "3", "2001", std::nullopt},
        {"31", "2", "1990", std::nullopt},
        {"29", "2", "1900", std::nullopt},
        {"1", "13", "1990", std::nullopt},
        {"1", "0", "1990", std::nullopt},
        {"1", "1", "1869", std::nullopt},
        {"-1", "1", "1990", std::nullopt},
        {"1", "1", "99999", std::nullopt},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.giorno) + "/" + k.mese + "/" + k.anno + " beside " +
                     std::to_string(k.riferimento));
        EXPECT_EQ(nuovadata(k.giorno, k.mese, k.anno, k.riferimento), k.attesa);
    }
}

TEST_F(Editazione, ARedatedDrawIsWrittenWithItsCentury) {
    // 2001 is stored as year byte 1 and century byte 20 in row 0, after the day and month.
    const Data nuova{2001, 3, 12};
    ASSERT_TRUE(
        cambiaarchivio(s, modificaestrazioni([&](Stato& st) { ridataestrazione(st, 10, nuova); })));
    const auto file = prova::leggi(cartella / "archivio.dat");
    EXPECT_EQ(file[indicearchivio(10, 0, 1)], 12);
    EXPECT_EQ(file[indicearchivio(10, 0, 2)], 3);
    EXPECT_EQ(file[indicearchivio(10, 0, 3)], 1);
    EXPECT_EQ(file[indicearchivio(10, 0, 4)], 20);
    EXPECT_EQ(s.dateestrazioni[10], nuova);
}

TEST(Slotdigitato, OnlySlotsOfTheAnalysisWindowAreTaken) {
    Stato s;
    s.primaestrazione = 3;
    s.numestrazioni = 10;
    // With the window at 3..10, halves round to the even one ("4.5" to 4, "5.5" to 6), and a
    // leading number before letters is taken. "2.9" is refused although it would round to 3.
    const std::pair<const char*, std::optional<int>> casi[] = {
        {"3", 3},
        {"10", 10},
        {" 7abc", 7},
        {"4.5", 4},
        {"5.5", 6},
        {"2", std::nullopt},
        {"11", std::nullopt},
        {"", std::nullopt},
        {"-4", std::nullopt},
        {"2.9", std::nullopt},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(slotdigitato(s, testo), atteso) << testo;
}

TEST(Numerodigitato, OnlyANumberTheWheelCanHoldIsTaken) {
    // In atteso, -1 marks that nothing is stored; in ripetuto, it marks that the refusal is for an
    // invalid value rather than a repeat.
    constexpr int RIFIUTATO = -1;
    struct Caso {
        const char* perche;
        std::array<int, 5> ruota; // Firenze before the edit
        int p;                    // the position edited
        const char* risposta;
        int atteso;   // the number stored, or RIFIUTATO
        int ripetuto; // the number refused as a repeat; RIFIUTATO: as an invalid value
    };
    const std::array<int, 5> estratta = {10, 20, 30, 40, 50};
    // A second 0 is refused only on a drawn wheel: a 0 put as the first number, or a 0 on a wheel
    // of zeros, is taken. Other numbers are refused as repeats even behind a first 0, and the
    // answer is rounded first, so "29.6" clashes with 30.
    const Caso casi[] = {
        {"a new number", estratta, 2, "60", 60, RIFIUTATO},
        {"blanks around it", estratta, 2, " 60 ", 60, RIFIUTATO},
        {"its own number again", estratta, 2, "20", 20, RIFIUTATO},
        {"a half to the even one", estratta, 2, "3.5", 4, RIFIUTATO},
        {"0 on a drawn wheel", estratta, 2, "0", 0, RIFIUTATO},
        {"90", estratta, 2, "90", 90, RIFIUTATO},
        {"91", estratta, 2, "91", RIFIUTATO, RIFIUTATO},
        {"-1", estratta, 2, "-1", RIFIUTATO, RIFIUTATO},
        {"letters", estratta, 2, "abc", RIFIUTATO, RIFIUTATO},
        {"a number then letters", estratta, 2, "12abc", RIFIUTATO, RIFIUTATO},
        {"hexadecimal", estratta, 2, "0x10", RIFIUTATO, RIFIUTATO},
        {"points", estratta, 2, "....", RIFIUTATO, RIFIUTATO},
        {"an Arabic-Indic digit", estratta, 2, "٣", RIFIUTATO, RIFIUTATO},
        {"blanks only", estratta, 2, "  ", RIFIUTATO, RIFIUTATO},
        {"a number of the wheel", estratta, 2, "30", RIFIUTATO, 30},
        {"one that rounds to it", estratta, 2, "29.6", RIFIUTATO, 30},
        {"a second 0 on a drawn wheel", {10, 0, 30, 40, 50}, 3, "0", RIFIUTATO, 0},
        {"0 first, with a 0 after it", {10, 0, 30, 40, 50}, 1, "0", 0, RIFIUTATO},
        {"0 again on a wheel not drawn", {0, 0, 0, 0, 0}, 3, "0", 0, RIFIUTATO},
        {"the first number of a wheel not drawn", {0, 0, 0, 0, 0}, 1, "5", 5, RIFIUTATO},
        {"a repeat behind a first 0", {0, 7, 9, 0, 0}, 5, "7", RIFIUTATO, 7},
    };
    Stato s;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.perche);
        // Slot 4, wheel 3 is rewritten for each case, so the shared Stato carries nothing from one
        // case to the next.
        for (int q = 1; q <= 5; ++q)
            s.estr(4, 3, q) = static_cast<int16_t>(k.ruota[q - 1]);
        const Numerodigitato r = numerodigitato(s, 4, 3, k.p, k.risposta);
        if (k.atteso != RIFIUTATO) {
            EXPECT_EQ(r.numero, k.atteso);
            continue;
        }
        EXPECT_FALSE(r.numero);
        // Invalid values get one fixed text; a repeat names the number and the wheel, Firenze for
        // wheel 3.
        EXPECT_EQ(r.messaggio, k.ripetuto == RIFIUTATO
                                   ? std::string("Valore immesso non valido.")
                                   : "Il numero " + std::to_string(k.ripetuto) +
                                         " è già presente sulla ruota di Firenze di questa "
                                         "estrazione: il valore non è stato modificato.");
    }
}

} // namespace
} // namespace bolv
