/*
 * Runs every archive change in a fixed order: write, announce before or after the data windows
 * close, then recompute. It also wraps an in-memory edit so that a failed write puts the draws
 * back.
 */
#include "cambioarchivio.h"

#include "archivio.h"
#include "elabora.h"

namespace bolv {

bool cambiaarchivio(Stato& s, const Scritturaarchivio& scrivi, const Annuncio& annuncio,
                    Momentoannuncio momento) {
    if (!scrivi(s)) return false;
    const bool primadichiudere = momento == Momentoannuncio::primadichiudere;
    if (annuncio && primadichiudere) annuncio(s);
    s.interfaccia().chiudianalisi();
    if (annuncio && !primadichiudere) annuncio(s);
    elabora(s);
    return true;
}

Scritturaarchivio modificaestrazioni(std::function<void(Stato&)> modifica) {
    return [modifica = std::move(modifica)](Stato& s) {
        // These copies are taken before modifica runs and are what a refused write restores, so
        // memory never holds draws the file does not.
        auto estrazioni = s.estrazioni;
        auto date = s.dateestrazioni;
        modifica(s);
        if (scriviarchivio(s)) return true;
        s.estrazioni = std::move(estrazioni);
        s.dateestrazioni = std::move(date);
        return false;
    };
}

} // namespace bolv
