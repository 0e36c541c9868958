// Keys the windows answer to that Qt gives a plain widget no meaning for.
//
// Escape in a dialog does what its "Esci" or "Annulla" does, as in a QDialog: only an Escape
// that no control of the dialog used (an open list closing, say) reaches it.
//
// In a list of numbers typing a number selects it: "53" selects the item that shows 53,
// whatever blanks stand around it. Digits typed within the application's keyboard input
// interval join into one number, as Qt's own keyboard search joins letters; a digit that
// would make a number the list does not hold starts a new one, and a number no item shows
// selects the first item whose number begins with it ("1" in 2..10 is 10). Any other key
// keeps its Qt meaning, so a list that also holds words ("Nessuno") still finds them.
#pragma once

#include <functional>

class QComboBox;
class QWidget;

namespace platform {

// Escape reaching window (or any of its controls, unused) runs cancel.
void onEscape(QWidget* window, std::function<void()> cancel);

// Typing a number selects it in combo, a drop-down list that takes no typing of its own,
// closed or open.
void selectNumbersByTyping(QComboBox* combo);

} // namespace platform
