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
//
// A group of option buttons is one stop of the tab order, and Tab or Shift+Tab into it lands
// on the checked button, whichever of the group had the focus last; the arrow keys then move
// the choice, as Qt's own option buttons do.
#pragma once

#include <functional>

class QComboBox;
class QRadioButton;
class QWidget;

namespace platform {

// Escape reaching window (or any of its controls, unused) runs cancel.
void onEscape(QWidget* window, std::function<void()> cancel);

// Typing a number selects it in combo, a drop-down list that takes no typing of its own,
// closed or open.
void selectNumbersByTyping(QComboBox* combo);

// Tab or Shift+Tab onto option, while another button of its group is checked, lands on that
// one (option's group: the option buttons of its parent, which exclude each other).
void tabToCheckedOption(QRadioButton* option);

} // namespace platform
