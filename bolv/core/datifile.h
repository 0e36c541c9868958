// "bolv.cfg", "vincite.dat" and "tab.dat": fixed-size little-endian images.
//
// Start-up checks these files before reading them and shows its own message,
// so the readers say nothing: each refuses a file it cannot read or of the
// wrong size (false) and then leaves its table as it was. "vincite.dat" is refused too when
// a payout is not a finite number of at least 0 (an infinity, a NaN, a negative sum). A
// family of "tab.dat" that does not fit its table is read as empty (validaformazioni).
#pragma once

#include "stato.h"

#include <array>
#include <cstdint>
#include <vector>

namespace bolv {

// The files the readers below read, in the program's folder.
inline constexpr char FILECONFIGURAZIONE[] = "bolv.cfg";
inline constexpr char FILEVINCITE[] = "vincite.dat";
inline constexpr char FILEFORMAZIONI[] = "tab.dat";

bool leggiconfigurazione(Stato& s);
bool leggivincite(Stato& s);
bool leggiformazioni(Stato& s);

std::vector<uint8_t> immagineconfigurazione(const std::array<int16_t, NUMCONFIG>& c);

} // namespace bolv
