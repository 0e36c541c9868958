/*
 * Places a typed date among the draws held. vicina yields a slot with its date only inside
 * 1..numestrazioni, so a draw at either end of the archive has no neighbour on that side.
 * vicinenuova and vicineridatata gather those neighbours and the reference year that annovicino
 * and domandaordine then use.
 */
#include "datedigitate.h"

#include "testo.h"

#include <cstdlib>

namespace bolv {

namespace {

std::optional<Vicina> vicina(const Stato& s, int slot) {
    if (slot < 1 || slot > s.numestrazioni) return std::nullopt;
    return Vicina{slot, s.dateestrazioni[slot]};
}

std::string descritta(const Vicina& v) {
    return "a quella dell'estrazione n. " + std::to_string(v.slot) + " (" +
           formatodata(v.data, "dd.mm.yyyy") + ")";
}

} // namespace

int annovicino(int anno, int riferimento) {
    if (anno < 0 || anno > 99) return anno;
    // Tries the year in the reference's century and in the centuries on either side, keeping the
    // nearest; the strict comparison keeps the earlier on a tie, so 0 beside 2050 gives 2000, not
    // 2100.
    const int base = riferimento - riferimento % 100 + anno;
    int migliore = base - 100;
    for (const int candidato : {base, base + 100})
        if (std::abs(candidato - riferimento) < std::abs(migliore - riferimento))
            migliore = candidato;
    return migliore;
}

Vicine vicinenuova(const Stato& s, int annocorrente) {
    // In append mode punto+1 lies past the last draw, so only prima is set.
    const int punto = s.modoaccoda ? s.numestrazioni : s.puntoinserimento;
    Vicine v{vicina(s, punto), vicina(s, punto + 1), annocorrente};
    if (v.prima)
        v.riferimento = v.prima->data.anno;
    else if (v.dopo)
        v.riferimento = v.dopo->data.anno;
    return v;
}

Vicine vicineridatata(const Stato& s, int d) {
    return {vicina(s, d - 1), vicina(s, d + 1), s.dateestrazioni[d].anno};
}

int annoultima(const Stato& s, int annocorrente) {
    return s.numestrazioni > 0 ? s.dateestrazioni[s.numestrazioni].anno : annocorrente;
}

std::optional<std::string> domandaordine(const Data& data, const Vicine& vicine) {
    std::string fuoriordine;
    // An equal date counts as out of order, and only the first broken side is named.
    if (vicine.prima && !(vicine.prima->data < data))
        fuoriordine = "non è successiva " + descritta(*vicine.prima) + ", che la precede";
    else if (vicine.dopo && !(data < vicine.dopo->data))
        fuoriordine = "non è precedente " + descritta(*vicine.dopo) + ", che la segue";
    else
        return std::nullopt;
    return "La data " + formatodata(data, "dd.mm.yyyy") + " " + fuoriordine +
           " nell'archivio: le estrazioni non sarebbero più in ordine di data.\rProcedere "
           "comunque?";
}

} // namespace bolv
