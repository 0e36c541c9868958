#include "progressioni.h"

#include "calcolovincite.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace bolv {

namespace {

constexpr int64_t PASSOPOSTA = 1000;

struct Scommessa {
    float p;    // win per lira for one winning combination
    int64_t b;  // bets per draw
    bool tutte; // on all ten wheels together: a tenth of the payout
};

// What a win pays: p x posta x 97 / 100, a tenth of it on all wheels, exactly, to the nearest
// lira with halves to the even neighbour (terno on 10 numbers, all wheels, a stake of 1000:
// 3637.5 lire, paid 3638). None where the calculator refuses the payout too: a payout that is no
// number, a win beyond 64 bits.
std::optional<int64_t> vincita(const Scommessa& s, int64_t posta) {
    return prodottoesatto(s.p, __int128{posta} * PAGATOPERCENTO, s.tutte ? 1000 : 100);
}

// The bets of a draw cost more than a win pays per lira: b > p x 97 / 100 (a tenth of it on
// all wheels), compared exactly, as a float times 97 and a whole number times 1000 both fit a
// double.
bool nonremunerativa(const Scommessa& s) {
    const double costo = static_cast<double>(s.b) * (s.tutte ? 1000 : 100);
    return static_cast<double>(s.p) * PAGATOPERCENTO < costo;
}

// Raises the stake of one draw until it meets its condition: pronto, or why the plan ends.
Esitopiano pianificatappa(const Giocata& g, const Scommessa& s, int64_t giainvestito, bool recupero,
                          Tappa& t) {
    do {
        t.posta += PASSOPOSTA;
        t.investito = giainvestito + t.posta * s.b;
        if (t.investito > g.capitale) return Esitopiano::capitaleinsufficiente;
        const auto v = vincita(s, t.posta);
        if (!v) return Esitopiano::importieccessivi;
        t.vincita = *v;
        t.utile = t.vincita - t.investito;
        t.utilepercento = static_cast<double>(t.utile) / static_cast<double>(t.investito);
    } while (recupero
                 ? t.utile < 0
                 : !(t.utilepercento >= g.guadagnopercento / 100 && t.utile >= g.guadagnominimo));
    return Esitopiano::pronto;
}

} // namespace

Piano pianifica(const Giocata& g, const std::array<float, NUMVINCITE>& tabellavincite) {
    if (g.capitale > CAPITALEMASSIMO) return {Esitopiano::capitaleeccessivo, {}};
    if (g.sorte > g.numeri) return {Esitopiano::sortealta, {}};
    if (g.capitale == 0 || g.guadagnominimo == 0) return {Esitopiano::nonimpostati, {}};
    const bool tutte = g.ruote == 10;
    const Scommessa s{vincitaunitaria(tabellavincite, g.sorte, g.numeri),
                      tutte ? g.bollette : g.bollette * g.ruote, tutte};
    // A payout the calculator refuses is refused before its worth is weighed: the first stake's
    // win tells, whatever the payout (no number, an infinity, one whose win passes 64 bits).
    if (!vincita(s, PASSOPOSTA)) return {Esitopiano::importieccessivi, {}};
    if (nonremunerativa(s)) return {Esitopiano::nonremunerativo, {}};

    // Draw 1 always seeks the gain, also when every draw is a recovery draw.
    const int guadagno = std::max(1, g.estrazionigioco - g.estrazionirecupero);
    Piano piano;
    int64_t investito = 0;
    for (int i = 1; i <= g.estrazionigioco; ++i) {
        Tappa t;
        if (const Esitopiano e = pianificatappa(g, s, investito, i > guadagno, t);
            e != Esitopiano::pronto)
            return {e, {}};
        investito = t.investito;
        piano.tappe.push_back(t);
    }
    return piano;
}

} // namespace bolv
