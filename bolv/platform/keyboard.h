// Keys the windows answer to that Qt gives a plain widget no meaning for.
//
// Escape in a dialog does what its "Esci" or "Annulla" does, as in a QDialog: only an Escape
// that no control of the dialog used (an open list closing, say) reaches it.
#pragma once

#include <functional>

class QWidget;

namespace platform {

// Escape reaching window (or any of its controls, unused) runs cancel.
void onEscape(QWidget* window, std::function<void()> cancel);

} // namespace platform
