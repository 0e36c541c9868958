// What every window of Bolv shares: its name and help context from the window tables, the
// program state to read, the one door through which it changes the state, and the buttons
// and controls every window has.
//
// A window derives from Finestra, passes its name (a constant of nomifinestre.h) and builds
// its controls with the builders below, which name them as a form designer of the window
// would: single controls by kind and number ("Command1", "Text4"), members of a control
// array by their index in brackets ("Check1(3)", "Option1(0)").
#pragma once

#include "servizi.h"
#include "stato.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class GridContent;
}

namespace bolv {

// "Check1" and 3 give "Check1(3)".
QString nomecontrollo(const QString& base, int indice);

class Finestra : public QWidget {
  public:
    Finestra(Stato& s, const char* nome, QWidget* genitore = nullptr);

    const char* nome() const { return nomefinestra; }
    int contesto() const;

    // Whether the window holds work of the user's, kept nowhere else, that closing it now
    // would lose.
    virtual bool dasalvare() const { return false; }
    // Asked before the window goes with what it shows (the close of its frame, a
    // recomputation closing the data windows, the program's exit): true when it may go. A
    // window holding work to save asks whether to save it; annullabile says whether the
    // route closing it can still step back, and the window stays only then. Where it cannot,
    // the work goes once saved or let go by an explicit No, Escape being no answer. Once it
    // has let its work go it asks nothing more until that work changes again.
    virtual bool congedo(bool /*annullabile*/) { return true; }

  protected:
    // Runs an engine function that changes the program state. Refused, with a message, while
    // a long computation reads the state; false then.
    bool cambia(const std::function<void(Stato&)>& cambiamento);
    // The question of congedo, asked while dasalvare() holds: true when the work may go, saved
    // by salva (true when it saved) or let go by an explicit No; false when the window stays
    // (Annulla, or a save not done, where the route can step back). Where it cannot, the box
    // shows Sì and No only, and Escape or a save not done asks again.
    bool chiedicongedo(const QString& domanda, bool annullabile,
                       const std::function<bool()>& salva);

    // "Esci": closes the window and gives the focus back to the main window. During a run of
    // this window the run is stopped first and the window closes once it has ended.
    void Esci();
    // "?": the help topic of the window's context.
    void guida() const;
    // "Stampa": the grid report on the printer or appended to a text file, by the current
    // output setting.
    void stampaosalva(const platform::GridContent& griglia, const Righe& righe,
                      const std::vector<int>& colonne) const;
    // A text report, the same way.
    void stampaosalva(const Rapportotesto& rapporto) const;

    // Builders: the control, named, parented to padre (the window when null).
    QLabel* etichetta(const QString& nome, const QString& testo = {}, QWidget* padre = nullptr);
    QPushButton* pulsante(const QString& nome, const QString& testo,
                          const std::function<void()>& azione, QWidget* padre = nullptr);
    QPushButton* pulsanteguida(const QString& nome, QWidget* padre = nullptr); // "?"
    QPushButton* pulsanteesci(const QString& nome, QWidget* padre = nullptr);  // "Esci"
    QCheckBox* casella(const QString& nome, const QString& testo, QWidget* padre = nullptr);
    // The option buttons of one parent are a group: Tab into it lands on the checked one.
    QRadioButton* opzione(const QString& base, int indice, const QString& testo,
                          QWidget* padre = nullptr);
    QLineEdit* casellatesto(const QString& nome, QWidget* padre = nullptr);

    // The command the window exists to run, drawn as the default button: Enter or Return
    // pressed anywhere in the window presses it while it is enabled and visible, unless the
    // control with the focus takes Enter itself. A text box of several lines, an open list
    // and a cell being edited take it; a push button with the focus is pressed itself; a
    // control marked with tieniinvio keeps it. Gives back the button.
    QPushButton* pulsanteprincipale(QPushButton* pulsante);
    // The control gives Enter a meaning of its own (moving on to the next box, say): Enter
    // pressed there never reaches the window's main command.
    static void tieniinvio(QWidget* controllo);

    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

    const Stato& s;

  private:
    QWidget* contenitore(QWidget* padre) { return padre ? padre : this; }
    // Closes the window as its frame's close button does.
    void chiudicornice();

    Stato& modificabile;
    const char* nomefinestra;
    QPointer<QPushButton> comandoprincipale;
};

} // namespace bolv
