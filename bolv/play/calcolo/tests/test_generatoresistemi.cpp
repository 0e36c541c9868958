// The systems generator: the typed list's checks in their order, the size refused before
// anything is built, the examples of integral and orthogonal systems, and the orthogonal
// covering checked against a plain greedy enumeration on random small inputs.
#include "combinatoria.h"
#include "generatoresistemi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace bolv {
namespace {

// Renders each row through testoriga, so expectations compare as text with numbers padded to two
// digits, e.g. "01.02".
std::vector<std::string> righe(const Sistema& s) {
    std::vector<std::string> t;
    for (size_t i = 0; i < s.righe(); ++i)
        t.push_back(testoriga(s.riga(i)));
    return t;
}

// The reading error is checked with EXPECT, not ASSERT, so a failed reading is reported and
// generation still runs on whatever request came back.
std::vector<std::string> sviluppa(const std::string& testo, int k, int sorte, Tiposistema tipo) {
    const Letturasistema l = leggisistema(testo, k, sorte, tipo);
    EXPECT_EQ(l.errore, Erroresistema::nessuno) << testo;
    Avanzamento a;
    return righe(generasistema(l.richiesta, a));
}

// "1.2. ... .ultimo".
std::string dauno(int ultimo) {
    std::string t = "1";
    for (int i = 2; i <= ultimo; ++i)
        t += "." + std::to_string(i);
    return t;
}

// The table fixes the order of the checks: "95.0" gives nullo, not nonvalidi, so a zero field is
// found before the range check. "7.8.07" gives uguali, so repeats are compared as values, not as
// text.
TEST(Generatoresistemi, LetturaRifiutata) {
    const std::string novantuno = dauno(91);
    const struct {
        const char* nome;
        std::string testo;
        int k, sorte;
        Tiposistema tipo;
        Erroresistema errore;
    } casi[] = {
        {"empty", "", 2, 2, Tiposistema::integrale, Erroresistema::vuota},
        {"letter", "1.2a", 2, 2, Tiposistema::integrale, Erroresistema::caratteri},
        {"blank", "1. 2", 2, 2, Tiposistema::integrale, Erroresistema::caratteri},
        {"minus", "-1.2", 2, 2, Tiposistema::integrale, Erroresistema::caratteri},
        // The count of fields is judged before any field, so the 91 would not be reached.
        {"91 fields", novantuno, 2, 2, Tiposistema::integrale, Erroresistema::oltre90},
        {"final point", "1.2.", 2, 2, Tiposistema::integrale, Erroresistema::nullo},
        {"leading point", ".1.2", 2, 2, Tiposistema::integrale, Erroresistema::nullo},
        {"double point", "1..2", 2, 2, Tiposistema::integrale, Erroresistema::nullo},
        {"zeros", "1.000.2", 2, 2, Tiposistema::integrale, Erroresistema::nullo},
        {"null before a 95", "95.0", 2, 2, Tiposistema::integrale, Erroresistema::nullo},
        {"above 90", "10.20.95", 2, 2, Tiposistema::integrale, Erroresistema::nonvalidi},
        {"very long field", "1.99999999999999999999", 2, 2, Tiposistema::integrale,
         Erroresistema::nonvalidi},
        {"repeat", "7.8.7", 2, 2, Tiposistema::integrale, Erroresistema::uguali},
        {"repeat with leading zero", "7.8.07", 2, 2, Tiposistema::integrale, Erroresistema::uguali},
        {"k below ambo", "1.2.3", 1, 2, Tiposistema::ortogonale, Erroresistema::eccede},
        {"k below terno", "1.2.3", 2, 3, Tiposistema::ortogonale, Erroresistema::eccede},
    };
    // Each case calls leggisistema on its own text, k, sorte and type, and only the error is
    // compared. The case name is streamed so a failing row can be identified.
    for (const auto& c : casi)
        EXPECT_EQ(leggisistema(c.testo, c.k, c.sorte, c.tipo).errore, c.errore) << c.nome;
}

// Sizes are exact in 64 bits: C(90, 7) is beyond 32 bits and still told as it is.
TEST(Generatoresistemi, TroppoGrandeConLaSuaDimensione) {
    // The expected sizes are C(90, k), e.g. 90 × 89 / 2 = 4005 for k = 2. They show the refusal
    // limit lies between 117480 (accepted) and 2555190 (refused).
    const std::string novanta = dauno(90);
    const struct {
        int k;
        int64_t dimensione;
        bool rifiutato;
    } casi[] = {
        {2, 4005, false},        {3, 117480, false},          {4, 2555190, true},
        {7, 7471375560LL, true}, {10, 5720645481903LL, true},
    };
    for (const auto& c : casi) {
        const Letturasistema l = leggisistema(novanta, c.k, 2, Tiposistema::integrale);
        // The size is reported whether or not the system is refused, so the refusal can state how
        // large the system would be.
        EXPECT_EQ(l.dimensione, c.dimensione) << c.k;
        EXPECT_EQ(l.errore == Erroresistema::troppogrande, c.rifiutato) << c.k;
    }
    // The orthogonal system of the same numbers is never too large.
    EXPECT_EQ(leggisistema(novanta, 10, 3, Tiposistema::ortogonale).errore, Erroresistema::nessuno);
}

// Integral rows follow the order in which the numbers were typed, not numeric order. Orthogonal
// rows come from the greedy covering spelled out by ortogonalepiano below.
TEST(Generatoresistemi, Esempi) {
    using V = std::vector<std::string>;
    const struct {
        const char* nome;
        std::string testo;
        int k, sorte;
        Tiposistema tipo;
        V righe;
    } casi[] = {
        {"integral", "1.2.3.4", 2, 2, Tiposistema::integrale,
         V{"01.02", "01.03", "01.04", "02.03", "02.04", "03.04"}},
        {"typed order kept", "45.3.12", 2, 2, Tiposistema::integrale, V{"45.03", "45.12", "03.12"}},
        {"integral, k above n", "1.2", 3, 2, Tiposistema::integrale, V{}},
        {"integral, k = n", "9.8.7", 3, 2, Tiposistema::integrale, V{"09.08.07"}},
        {"orthogonal ambo", "1.2.3.4", 3, 2, Tiposistema::ortogonale,
         V{"01.02.03", "01.04", "02.04", "03.04"}},
        {"orthogonal ambata", "1.2.3.4.5.6", 2, 1, Tiposistema::ortogonale,
         V{"01.02", "03.04", "05.06"}},
        {"orthogonal ambata, odd", "1.2.3", 2, 1, Tiposistema::ortogonale, V{"01.02", "03"}},
        {"orthogonal terno, k = s", "1.2.3.4", 3, 3, Tiposistema::ortogonale,
         V{"01.02.03", "01.02.04", "01.03.04", "02.03.04"}},
        {"orthogonal, fewer numbers than the sorte", "1.2", 3, 3, Tiposistema::ortogonale, V{}},
    };
    // Each case is read, checked for no error and generated with a fresh Avanzamento. The rows are
    // compared as text, and an empty expected list means no rows at all.
    for (const auto& c : casi)
        EXPECT_EQ(sviluppa(c.testo, c.k, c.sorte, c.tipo), c.righe) << c.nome;
}

// The greedy covering as plainly as it can be said: every m-subset in lexicographic order,
// for m = k down to s, taken when none of its s-subsets is taken yet.
std::vector<std::vector<int>> ortogonalepiano(int n, int k, int s) {
    // prese holds the lines taken, in order. coperti holds every s-subset that a taken line
    // already contains.
    std::vector<std::vector<int>> prese;
    std::set<std::vector<int>> coperti;
    // Enumerates the m-subsets by bitmask, keeping v's order inside each one. Mask order is not
    // lexicographic, hence the sort afterwards, and the shift needs v to have fewer than 32
    // elements (here at most 13).
    const auto sottoinsiemi = [](const std::vector<int>& v, int m) {
        std::vector<std::vector<int>> tutti;
        for (unsigned maschera = 0; maschera < (1u << v.size()); ++maschera) {
            if (__builtin_popcount(maschera) != m) continue;
            std::vector<int> sub;
            for (size_t i = 0; i < v.size(); ++i)
                if (maschera & (1u << i)) sub.push_back(v[i]);
            tutti.push_back(sub);
        }
        return tutti;
    };
    std::vector<int> tutte(n);
    for (int i = 0; i < n; ++i)
        tutte[i] = i;
    // Longer lines are tried first, then shorter ones. For n = 4, k = 3, s = 2: {0,1,2} is taken,
    // and {0,1,3}, {0,2,3}, {1,2,3} each share a covered pair. At m = 2, {0,3}, {1,3}, {2,3} are
    // taken, matching the "orthogonal ambo" example.
    for (int m = k; m >= s; --m) {
        if (m > n) continue;
        auto linee = sottoinsiemi(tutte, m);
        std::sort(linee.begin(), linee.end());
        for (const auto& l : linee) {
            const auto parti = sottoinsiemi(l, s);
            // A line is taken only if none of its s-subsets is covered, so no s-subset is covered
            // twice. At m = s every s-subset still uncovered is taken alone, so each ends up
            // covered exactly once.
            if (std::any_of(parti.begin(), parti.end(), [&](auto& p) { return coperti.count(p); }))
                continue;
            prese.push_back(l);
            coperti.insert(parti.begin(), parti.end());
        }
    }
    return prese;
}

TEST(Generatoresistemi, OrtogonaleComeLaEnumerazionePianaECopreOgniSottoinsiemeUnaVolta) {
    // A fixed seed makes every trial, and so any failure, repeat exactly.
    std::mt19937 caso(20261211);
    for (int prova = 0; prova < 120; ++prova) {
        const int n = std::uniform_int_distribution<int>(1, 13)(caso);
        const int s = std::uniform_int_distribution<int>(1, 3)(caso);
        // k can exceed n. The reference then skips every m > n, and when n < s it takes nothing at
        // all.
        const int k = std::uniform_int_distribution<int>(s, 10)(caso);
        std::vector<int> pool(90);
        std::iota(pool.begin(), pool.end(), 1);
        // The n numbers are drawn from 1..90 in shuffled order. The reference's positions are
        // mapped through r.numeri, so the check also proves that rows follow typed order rather
        // than numeric order.
        std::shuffle(pool.begin(), pool.end(), caso);
        Richiestasistema r{{pool.begin(), pool.begin() + n}, k, s, Tiposistema::ortogonale};
        Avanzamento a;
        const Sistema sistema = generasistema(r, a);
        const std::string traccia =
            "n=" + std::to_string(n) + " k=" + std::to_string(k) + " s=" + std::to_string(s);

        std::vector<std::vector<int>> attese;
        for (const auto& l : ortogonalepiano(n, k, s)) {
            std::vector<int> numeri;
            for (int p : l)
                numeri.push_back(r.numeri[p]);
            attese.push_back(numeri);
        }
        // ASSERT ends the trial on a count mismatch, because attese[i] below would otherwise be
        // read out of range.
        ASSERT_EQ(sistema.righe(), attese.size()) << traccia;
        std::map<std::set<int>, int> volte;
        for (size_t i = 0; i < sistema.righe(); ++i) {
            const auto riga = sistema.riga(i);
            ASSERT_EQ(std::vector<int>(riga.begin(), riga.end()), attese[i]) << traccia;
            // Every s-subset of the line, counted.
            std::vector<int> v(riga.begin(), riga.end());
            // Every s-subset of each generated row is counted as a set, in the same bitmask way as
            // the reference.
            for (unsigned m = 0; m < (1u << v.size()); ++m) {
                if (__builtin_popcount(m) != s) continue;
                std::set<int> sub;
                for (size_t j = 0; j < v.size(); ++j)
                    if (m & (1u << j)) sub.insert(v[j]);
                ++volte[sub];
            }
        }
        // The distinct s-subsets found must number C(n, s), and each must appear once: an exact
        // covering.
        EXPECT_EQ(static_cast<int64_t>(volte.size()), numcombinazioni(n, s)) << traccia;
        for (const auto& [sub, quante] : volte)
            EXPECT_EQ(quante, 1) << traccia;
    }
}

// A stopped system says so, a whole one does not.
TEST(Generatoresistemi, InterrottoTieneLeRigheTrovateESiDice) {
    // An Avanzamento stopped before the call yields no rows and sets interrotto. A fresh one
    // yields a whole system with interrotto false, for both types.
    for (Tiposistema tipo : {Tiposistema::integrale, Tiposistema::ortogonale}) {
        Richiestasistema r{{1, 2, 3, 4, 5, 6, 7, 8}, 3, 2, tipo};
        Avanzamento fermato;
        fermato.interrompi();
        const Sistema parziale = generasistema(r, fermato);
        EXPECT_EQ(parziale.righe(), 0u);
        EXPECT_TRUE(parziale.interrotto);
        Avanzamento a;
        const Sistema intero = generasistema(r, a);
        EXPECT_GT(intero.righe(), 0u);
        EXPECT_FALSE(intero.interrotto);
    }
}

} // namespace
} // namespace bolv
