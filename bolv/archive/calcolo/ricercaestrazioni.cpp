/*
 * Turns the archive browser's step buttons, typed dates and typed numbers into a slot to show.
 * passo moves a position within prima..ultima. leggidatacercata reads fixed-column date fields and
 * checks that they compose a date, which cercadata then looks for in dateestrazioni from
 * primaestrazione on. cercanumero validates a typed slot number and gathers the messages to give.
 */
#include "ricercaestrazioni.h"

#include "datedigitate.h"
#include "testo.h"

#include <cmath>
#include <cstdlib>

namespace bolv {

namespace {

// The years a calendar date can be composed in.
constexpr int ANNOMINIMO = 100;
constexpr int ANNOMASSIMO = 9999;

// A field starting past the end of the text reads 0; substr clips a field cut short by the end.
double campo(const std::string& testo, size_t inizio, size_t lunghezza) {
    if (inizio >= testo.size()) return 0;
    return std::nearbyint(Val(testo.substr(inizio, lunghezza)));
}

} // namespace

int passo(int p, int indice, int prima, int ultima) {
    switch (indice) {
    case 0:
        // Case 1 jumps 50 back but never below prima: with prima 1, "<<" from 30 gives 1, and from
        // 80 gives 30. Case 2 mirrors it toward ultima.
        return p <= prima ? p : p - 1;
    case 1:
        return p <= prima + 50 ? prima : p - 50;
    case 2:
        return p >= ultima - 49 ? ultima : p + 50;
    default:
        return p >= ultima ? p : p + 1;
    }
}

std::optional<Datacercata> leggidatacercata(const std::string& risposta, int riferimento) {
    const double giorno = campo(risposta, 0, 2);
    const double mese = campo(risposta, 3, 2);
    // Four characters hold no number an int cannot.
    const double anno = annovicino(static_cast<int>(campo(risposta, 6, 4)), riferimento);
    // Calendar carry moves the year by at most a few: beyond these bounds no date exists.
    const Data composta = Data::normalizzata(static_cast<int>(anno), static_cast<int>(mese),
                                             static_cast<int>(giorno));
    // Only the composed date is range-checked; the fields are returned as typed, so 31.02.2001
    // passes with day 31.
    if (composta.anno < ANNOMINIMO || composta.anno > ANNOMASSIMO) return std::nullopt;
    return Datacercata{static_cast<int>(giorno), static_cast<int>(mese), static_cast<int>(anno)};
}

int cercadata(const Stato& s, const Datacercata& data) {
    const Data esatta{data.anno, data.mese, data.giorno};
    for (int d = s.primaestrazione; d <= s.numestrazioni; ++d)
        if (s.dateestrazioni[d] == esatta) return d;
    int d = s.primaestrazione;
    const auto avanza = [&](auto&& trovata) {
        while (d <= s.numestrazioni && !trovata(s.dateestrazioni[d]))
            ++d;
        return d <= s.numestrazioni;
    };
    // Each stage continues from where the previous one stopped and does not recheck the earlier
    // fields, so the month match may lie in a later year. A typed day of 10 accepts days 6..14.
    if (!avanza([&](const Data& x) { return x.anno == data.anno; })) return 0;
    if (!avanza([&](const Data& x) { return x.mese == data.mese; })) return 0;
    if (!avanza([&](const Data& x) { return std::abs(x.giorno - data.giorno) < 5; })) return 0;
    return d;
}

Esitonumero cercanumero(const Stato& s, const std::string& risposta) {
    Esitonumero esito;
    const double v = Val(risposta);
    if (v >= s.primaestrazione && v <= s.numestrazioni) {
        esito.slot = static_cast<int>(std::nearbyint(v));
        return esito;
    }
    // The messages stack: with primaestrazione 3, -4 gets both the range message and the negative
    // one. The range is tested on the unrounded value.
    if (v < s.primaestrazione)
        esito.messaggi.push_back("Valore non compreso nell'intervallo indicato.\rNon si possono "
                                 "visualizzare estrazioni precedenti a quella settata come "
                                 "iniziale.");
    if (v < 1) esito.messaggi.push_back("E' stato inserito un valore negativo.");
    if (v > s.numestrazioni)
        esito.messaggi.push_back(
            "E' stato inserito un valore che eccede il numero di estrazioni memorizzate.");
    return esito;
}

} // namespace bolv
