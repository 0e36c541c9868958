/*
 * Validates the stakes of a play, works out the winnings for each prize class, and lays out the
 * report as text columns. calcolavincite reads each stake with importo, checks the rules in a
 * fixed order and returns at the first failure, then computes each win exactly through
 * prodottoesatto. All sums run in 128 bits and are narrowed by in64bit, so an overflow becomes the
 * IMPORTITROPPOGRANDI message instead of a wrong figure. rapportovincite turns the results into
 * column and text pairs, and righetesto lays those pairs out as padded lines.
 */
#include "calcolovincite.h"

#include "combinatoria.h"
#include "testo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace bolv {

const char* const NOMISORTI[5] = {"Ambata", "Ambo", "Terno", "Quaterna", "Cinquina"};
const char* const SORTIPLURALI[5] = {"Ambate", "Ambi", "Terni", "Quaterne", "Cinquine"};
const char* const IMPORTITROPPOGRANDI = "Gli importi sono troppo grandi per il calcolo.";

namespace {

// A result that carries only the message; every figure keeps its default.
Calcolovincite rifiuto(const char* messaggio) {
    Calcolovincite c;
    c.messaggio = messaggio;
    return c;
}

const char* const SENZAPUNTATE = "Indicare le puntate.";
const char* const NONMILLE = "Il totale deve essere un multiplo di 1.000.";
const char* const NONDIECI = "Gli importi devono essere approssimati alle 10 lire.";
const char* const NEGATIVI = "Gli importi non possono essere negativi.";

int giocabili(int giocati) {
    return giocati < 5 ? giocati : 5;
}

// Characters, not bytes: a locale's digit grouping may be a character of several bytes.
size_t caratteri(const std::string& t) {
    // Counts the bytes that do not start with the bits 10, so each UTF-8 sequence counts once.
    return static_cast<size_t>(
        std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// v when it fits in 64 bits.
std::optional<int64_t> in64bit(__int128 v) {
    if (v > INT64_MAX || v < INT64_MIN) return std::nullopt;
    return static_cast<int64_t>(v);
}

// n / d (d > 0) rounded to the nearest whole number, a half going to the even neighbour.
__int128 arrotondata(__int128 n, __int128 d) {
    // Works on the magnitude and puts the sign back afterwards, so negatives round symmetrically:
    // 7/2 gives 4, 5/2 gives 2, -7/2 gives -4.
    const __int128 m = n < 0 ? -n : n;
    __int128 q = m / d;
    const __int128 r = m % d;
    if (2 * r > d || (2 * r == d && q % 2 != 0)) ++q;
    return n < 0 ? -q : q;
}

// The number a stake's text begins with in whole lire, a half going to the even
// neighbour, taken from the digits themselves so that no digit of a long stake is lost.
std::optional<int64_t> importo(const std::string& testo) {
    // Rounds on the first decimal digit, and any non-zero digit after it breaks a tie: "12.5"
    // gives 12, "13.5" gives 14, "12.51" gives 13. The integer part is checked after each digit,
    // so a stake beyond 64 bits is refused instead of wrapping.
    const Numeroiniziale n = numeroiniziale(testo);
    __int128 lire = 0;
    for (const char c : n.cifre.substr(0, n.punto)) {
        lire = lire * 10 + (c - '0');
        if (lire > INT64_MAX) return std::nullopt;
    }
    const std::string_view decimali = n.cifre.substr(std::min(n.punto + 1, n.cifre.size()));
    if (!decimali.empty()) {
        const bool oltremeta = decimali.find_first_not_of('0', 1) != std::string_view::npos;
        const char prima = decimali[0];
        if (prima > '5' || (prima == '5' && (oltremeta || lire % 2 != 0))) ++lire;
    }
    return in64bit(n.negativo ? -lire : lire);
}

} // namespace

// Computes pagamento × moltiplicatore / divisore from the float's exact bits, with no double
// rounding. For example, 11.0 splits into 0.6875 × 2^4, giving mantissa 11534336 and scala -20.
// The divisor then becomes divisore << 20, and the quotient is exactly 11 × moltiplicatore /
// divisore.
std::optional<int64_t> prodottoesatto(float pagamento, __int128 moltiplicatore, int divisore) {
    if (!std::isfinite(pagamento)) return std::nullopt;
    int esponente = 0;
    const float frazione = std::frexp(pagamento, &esponente);
    // pagamento = mantissa x 2^scala, the mantissa a whole number of 24 bits.
    const auto mantissa = static_cast<int32_t>(std::ldexp(frazione, 24));
    const int scala = esponente - 24;
    __int128 prodotto = __int128{mantissa} * moltiplicatore; // below 2^96
    if (prodotto == 0) return 0;
    __int128 d = divisore;
    if (scala < 0) {
        // Scaled down by more than 2^100, the product is less than half a lira.
        if (-scala > 100) return 0;
        d <<= -scala;
    } else {
        const auto massimo = static_cast<__int128>(~static_cast<unsigned __int128>(0) >> 1);
        if (scala > 100 || (prodotto < 0 ? -prodotto : prodotto) > (massimo >> scala))
            return std::nullopt; // at least 2^126 / divisore
        prodotto <<= scala;
    }
    return in64bit(arrotondata(prodotto, d));
}

// Writes seven significant digits, with a leading blank for a non-negative value: 0.175f becomes "
// .175" and -0.5f becomes "-.5".
std::string Strsingolo(float valore) {
    char t[32];
    // to_chars writes "." whatever the C locale, which the Qt program sets from the user's.
    char* fine =
        std::to_chars(t, t + sizeof t, static_cast<double>(valore), std::chars_format::general, 7)
            .ptr;
    std::string s(t, fine);
    // Capitals as the "%G" conversion writes them: "1.5E+07" beyond 7 digits, "INF". The zero
    // before the point is dropped.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return (valore < 0 ? "" : " ") + s;
}

// Gives one row for each pair of n numbers played (1 to 10) and prize class k (1 to 5) whose
// combination count is non-zero.
std::vector<Rigavincite> righevincite(const std::array<float, 50>& tabella) {
    std::vector<Rigavincite> righe;
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= 5; ++k)
            if (const int64_t c = numcombinazioni(n, k); c != 0)
                righe.push_back({n, c, k, vincitaunitaria(tabella, k, n)});
    return righe;
}

// Sums only the first min(giocati, 5) stakes, in 128 bits. A stake that cannot be read, or a total
// beyond 64 bits, gives no value.
std::optional<int64_t> totalepuntate(const Puntate& puntate, int giocati) {
    __int128 totale = 0;
    for (int i = 0; i < giocabili(giocati); ++i) {
        const auto v = importo(puntate[i]);
        if (!v) return std::nullopt;
        totale += *v;
    }
    return in64bit(totale);
}

Calcolovincite calcolavincite(const std::array<float, 50>& tabella, int giocati, int sortiti,
                              const Puntate& puntate) {
    Calcolovincite c;
    std::array<int64_t, 5> poste{};
    // Checks each stake for size and sign first; the total's checks come next, then the 10-lire
    // rule. That order decides which message the user sees. Stakes beyond those played stay 0 and
    // always pass the 10-lire test.
    for (int i = 0; i < giocabili(giocati); ++i) {
        const auto v = importo(puntate[i]);
        if (!v) return rifiuto(IMPORTITROPPOGRANDI);
        if (*v < 0) return rifiuto(NEGATIVI);
        poste[i] = *v;
    }
    const auto totale = totalepuntate(puntate, giocati);
    if (!totale) return rifiuto(IMPORTITROPPOGRANDI);
    if (*totale == 0) return rifiuto(SENZAPUNTATE);
    if (*totale % 1000 != 0) return rifiuto(NONMILLE);
    for (int64_t posta : poste)
        if (posta % 10 != 0) return rifiuto(NONDIECI);
    __int128 lorda = 0;
    for (int i = 0; i < 5; ++i) {
        const int k = i + 1;
        // Winning combinations are C(sortiti, k) when k does not exceed the numbers played or
        // drawn, else 0. A class above the numbers played shows "---" and gets no win.
        const int64_t conta = k > giocati ? 0 : k > sortiti ? 0 : numcombinazioni(sortiti, k);
        c.combinazioni[i] = k > giocati ? "---" : Str(static_cast<long>(conta));
        if (k > giocati) continue;
        const auto v =
            prodottoesatto(vincitaunitaria(tabella, k, giocati), __int128{poste[i]} * conta, 1);
        if (!v) return rifiuto(IMPORTITROPPOGRANDI);
        c.vincite[i] = *v;
        lorda += *v;
    }
    // The net amount is the percentage of the gross, rounded half to even. The result is that net
    // minus the total staked, and either can be negative.
    const __int128 netta = arrotondata(lorda * PAGATOPERCENTO, 100); // exactly
    const auto l = in64bit(lorda);
    const auto r = in64bit(netta - *totale);
    if (!l || !r) return rifiuto(IMPORTITROPPOGRANDI);
    c.lorda = *l;
    c.netta = static_cast<int64_t>(netta); // no larger than lorda
    c.risultato = *r;
    return c;
}

// Each row holds pairs of a 1-based column and a text, where column 0 means right after the
// previous text.
std::vector<Rigarapporto> rapportovincite(const Rapportovincite& r) {
    std::vector<Rigarapporto> righe = {
        {{0, "Bolv 3.2"}},
        {{0, std::string(21, '-')}},
        {{0, "Numeri giocati:  " + Str(r.giocati)}},
        {{0, "Numeri sortiti:  " + Str(r.sortiti)}},
        {},
        {{10, "Puntate"}, {20, "Comb. usc."}, {35, "Vincita"}},
    };
    for (int i = 0; i < 5; ++i)
        righe.push_back(
            {{0, NOMISORTI[i]}, {10, r.puntate[i]}, {20, r.combinazioni[i]}, {35, r.vincite[i]}});
    righe.push_back({{35, std::string(14, '-')}});
    righe.push_back({{20, "V. lorda:"}, {35, r.lorda}});
    righe.push_back({{20, "- 3 % :"}, {35, r.netta}});
    righe.push_back({{20, "- cap.inv.:"}, {35, r.risultato}});
    return righe;
}

std::vector<std::string> righetesto(const std::vector<Rigarapporto>& rapporto) {
    std::vector<std::string> righe;
    for (const Rigarapporto& r : rapporto) {
        std::string riga;
        for (const auto& [colonna, testo] : r) {
            const size_t usati = caratteri(riga);
            // When the line already reaches past the column, it is emitted and the text starts a
            // fresh line padded to that column. For example, a 12-character line and column 10
            // give a new line of 9 spaces followed by the text.
            const size_t inizio = colonna < 1 ? usati : static_cast<size_t>(colonna - 1);
            if (usati > inizio) {
                righe.push_back(riga);
                riga.clear();
            }
            riga += std::string(inizio - caratteri(riga), ' ') + testo;
        }
        righe.push_back(riga);
    }
    return righe;
}

} // namespace bolv
