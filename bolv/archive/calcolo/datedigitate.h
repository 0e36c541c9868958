// Dates the user types beside the draws of the archive (a new draw, a redated one, the date
// to go to): the year a two-digit year stands for, and the question asked before a date
// breaks the archive's order.
#pragma once

#include "data.h"
#include "stato.h"

#include <optional>
#include <string>

namespace bolv {

// A year typed below 100 stands for the year ending in those two digits nearest to
// riferimento, the earlier of two as near (26 beside 2026 is 2026, 99 beside 2001 is 1999);
// any other year stands as typed.
int annovicino(int anno, int riferimento);

// A draw of the archive: its slot and its date.
struct Vicina {
    int slot = 0;
    Data data;
};

// Where a date goes in the archive: the draws it comes between, where there are any, and the
// year a two-digit year is read beside.
struct Vicine {
    std::optional<Vicina> prima, dopo;
    int riferimento = 0;
};

// The new draw of the entry window: after the last draw in append mode, else between draw
// puntoinserimento and the next one. The year is read beside the draw before it (the one
// after it when it goes first); in an empty archive beside annocorrente.
Vicine vicinenuova(const Stato& s, int annocorrente);
// Draw d redated: between its neighbours, the year read beside its own date.
Vicine vicineridatata(const Stato& s, int d);
// The year a date to go to is read beside: that of the last draw held, annocorrente when
// there is none.
int annoultima(const Stato& s, int annocorrente);

// The question asked before a date is stored where it breaks the archive's order (not after
// the draw before it, not before the draw after it), naming both dates; nothing when the
// order holds.
std::optional<std::string> domandaordine(const Data& data, const Vicine& vicine);

} // namespace bolv
