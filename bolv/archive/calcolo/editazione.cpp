/*
 * Changes the draws in memory slot by slot: each draw fills rows 0..NUMRIGHE-1 of estr, and its
 * date is kept apart in dateestrazioni, so every helper moves both together. Swaps and moves go
 * through a Slot buffer so that a source is not lost before it is written back. The parsing
 * helpers turn typed text into dates, numbers and slot numbers, and give nullopt or a message
 * rather than change anything.
 */
#include "editazione.h"

#include "datedigitate.h"
#include "nuovaestrazione.h"
#include "testo.h"

#include <algorithm>
#include <cmath>

namespace bolv {

namespace {

// The largest year whose century still fits the byte the file keeps it in.
constexpr int ANNOMASSIMO = 25599;

// Copies the date and numbers (positions 1..5 of rows 0..10) of slot da to slot a.
void copiaslot(Stato& s, int da, int a) {
    // Position 0 of each row is not copied and stays with its slot.
    for (int r = 0; r < NUMRIGHE; ++r)
        for (int p = 1; p < NUMPOSIZIONI; ++p)
            s.estr(a, r, p) = s.estr(da, r, p);
    s.dateestrazioni[a] = s.dateestrazioni[da];
}

struct Slot {
    std::array<int16_t, NUMRIGHE * NUMPOSIZIONI> valori{};
    Data data;
};

Slot leggislot(const Stato& s, int d) {
    Slot c;
    for (int r = 0; r < NUMRIGHE; ++r)
        for (int p = 1; p < NUMPOSIZIONI; ++p)
            c.valori[r * NUMPOSIZIONI + p] = s.estr(d, r, p);
    c.data = s.dateestrazioni[d];
    return c;
}

void scrivislot(Stato& s, int d, const Slot& c) {
    for (int r = 0; r < NUMRIGHE; ++r)
        for (int p = 1; p < NUMPOSIZIONI; ++p)
            s.estr(d, r, p) = c.valori[r * NUMPOSIZIONI + p];
    s.dateestrazioni[d] = c.data;
}

bool interoin(double v, int minimo, int massimo) {
    return v >= minimo && v <= massimo;
}

} // namespace

bool archiviomodificabile(const Stato& s) {
    if (s.modoestrazioni == 0) return true;
    s.interfaccia().avviso("Con le estrazioni alterne attive la memoria contiene solo una parte "
                           "dell'archivio, che quindi non può essere modificato. Ripristinare il "
                           "modo continuo (Estrazioni alterne: Tutte) e ripetere l'operazione.");
    return false;
}

// Clearing modoaccoda makes vicinenuova place the new draw after puntoinserimento instead of after
// the last draw.
void inserimentodopo(Stato& s, int d) {
    s.puntoinserimento = d;
    s.modoaccoda = false;
}

void cancellaestrazione(Stato& s, int c) {
    // Reads slot d+1 up to NUMSLOT, so slot NUMSLOT must exist; it is zeroed below.
    for (int d = c; d < NUMSLOT; ++d) {
        for (int r = 0; r < NUMRIGHE; ++r)
            for (int p = 0; p < NUMPOSIZIONI; ++p) {
                s.estr(d, r, p) = s.estr(d + 1, r, p);
                s.ritardiuscita[indicearchivio(d, r, p)] =
                    s.ritardiuscita[indicearchivio(d + 1, r, p)];
            }
        s.dateestrazioni[d] = s.dateestrazioni[d + 1];
    }
    for (int r = 0; r < NUMRIGHE; ++r)
        for (int p = 0; p < NUMPOSIZIONI; ++p) {
            s.estr(NUMSLOT, r, p) = 0;
            s.ritardiuscita[indicearchivio(NUMSLOT, r, p)] = 0;
        }
    s.dateestrazioni[NUMSLOT] = Data{};
}

Scritturaarchivio scritturacancellazione(int c) {
    const Scritturaarchivio scrivi =
        modificaestrazioni([c](Stato& st) { cancellaestrazione(st, c); });
    return [scrivi](Stato& s) {
        // The delays are copied before the write and put back only when the write reports failure.
        auto ritardi = s.ritardiuscita;
        if (scrivi(s)) return true;
        s.ritardiuscita = std::move(ritardi);
        return false;
    };
}

void scambiaestrazioni(Stato& s, int a, int b) {
    // The copy of a is taken first, because copying b into a overwrites it.
    const Slot copia = leggislot(s, a);
    copiaslot(s, b, a);
    scrivislot(s, b, copia);
}

void spostaestrazione(Stato& s, int a, int b) {
    const Slot copia = leggislot(s, a);
    // For a=5, b=2, slots 4, 3 and 2 shift up one place and the copy lands in 2. For a=2, b=5,
    // slots 3, 4 and 5 shift down one place and the copy lands in 5.
    if (b <= a)
        for (int d = a; d > b; --d)
            copiaslot(s, d - 1, d);
    else
        for (int d = a; d < b; ++d)
            copiaslot(s, d + 1, d);
    scrivislot(s, b, copia);
}

std::optional<Data> nuovadata(const std::string& giorno, const std::string& mese,
                              const std::string& anno, int riferimento) {
    if (giorno.empty() || mese.empty() || anno.empty()) return std::nullopt;
    // nearbyint uses the current rounding mode, which rounds halves to even by default.
    const double g = std::nearbyint(Val(giorno));
    const double m = std::nearbyint(Val(mese));
    double a = std::nearbyint(Val(anno));
    // Only a rounded year in 0..99 is widened, so 26 beside 2025 becomes 2026.
    if (interoin(a, 0, 99)) a = annovicino(static_cast<int>(a), riferimento);
    if (!interoin(g, 1, 31) || !interoin(m, 1, 12) || !interoin(a, 1870, ANNOMASSIMO))
        return std::nullopt;
    const Data data = Data::normalizzata(int(a), int(m), int(g));
    // A day beyond the end of its month would carry over: not a real date.
    if (data.giorno != int(g)) return std::nullopt;
    return data;
}

void ridataestrazione(Stato& s, int d, const Data& data) {
    // Positions 1..4 of row 0 take the day, the month, the year's last two digits and its century,
    // so 2026 is kept as 26 and 20.
    s.estr(d, 0, 1) = static_cast<int16_t>(data.giorno);
    s.estr(d, 0, 2) = static_cast<int16_t>(data.mese);
    s.estr(d, 0, 3) = static_cast<int16_t>(data.anno % 100);
    s.estr(d, 0, 4) = static_cast<int16_t>(data.anno / 100);
    s.dateestrazioni[d] = data;
}

Numerodigitato numerodigitato(const Stato& s, int d, int w, int p, const std::string& risposta) {
    const double x = Val(risposta);
    if (!numerico(risposta) || !interoin(x, 0, 90))
        return {std::nullopt, "Valore immesso non valido."};
    const int n = static_cast<int>(std::nearbyint(x));
    // Repeated zeros clash only on a drawn wheel. When p is 1 the new value decides whether the
    // wheel is drawn, so putting 0 first on a wheel with zeros elsewhere is allowed.
    const bool estratta = (p == 1 ? n : s.estr(d, w, 1)) != 0;
    for (int q = 1; q <= 5; ++q)
        if (q != p && s.estr(d, w, q) == n && (n != 0 || estratta))
            return {std::nullopt, "Il numero " + std::to_string(n) +
                                      " è già presente sulla ruota di " + s.nomiruote[w - 1] +
                                      " di questa estrazione: il valore non è stato "
                                      "modificato."};
    return {n, {}};
}

void modificanumero(Stato& s, int d, int w, int p, int n) {
    s.estr(d, w, p) = static_cast<int16_t>(n);
}

std::optional<int> slotdigitato(const Stato& s, const std::string& risposta) {
    const double v = Val(risposta);
    // The range is checked before rounding, and the negated form also refuses NaN.
    if (!(v >= s.primaestrazione && v <= s.numestrazioni)) return std::nullopt;
    return static_cast<int>(std::nearbyint(v));
}

} // namespace bolv
