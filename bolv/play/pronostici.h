// "Gestore Pronostici": one forecast group on screen. Forecasts are composed and added,
// deleted with a double-click or Delete, saved to and loaded from ".pro" files, and checked
// against the draw of the analysis window the slider shows. A group that is not empty and
// differs from the one last saved or loaded is not let go, however the window is closed and
// whether "Nuovo gruppo" or "Carica gruppo" replaces it, before the user is asked whether to
// save it; only an explicit No lets it go unsaved.
#pragma once

#include "finestra.h"
#include "gestorepronostici.h"

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace platform {
class Grid;
}

namespace bolv {

class pronostici : public Finestra {
  public:
    explicit pronostici(Stato& s);

    // Checks every forecast against the draw the slider shows.
    void verifica();

    bool dasalvare() const override;
    // Asks as lasciagruppo does; once the group may go, it is let go.
    bool congedo(bool annullabile) override;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    // "Il gruppo di pronostici non è stato salvato. Salvarlo?", asked of a group not saved:
    // true when what follows may lose it, once it is saved (Yes saves as "Salva gruppo"
    // does) or the answer is No. Annulla, or a save cancelled or failed, keeps it where the
    // caller can step back (annullabile); else the question is asked again, Escape and the
    // frame's close button being no answer.
    bool lasciagruppo(bool annullabile);
    void costruisci();
    QWidget* costruiscipronostico();
    QWidget* costruisciverifica();
    void mostragruppo();
    void mostraestrazione();
    void Command5_Click(); // "Aggiungi pronostico"
    void Grid_DblClick();  // and Delete on the grid
    void Command6_Click(); // "Nuovo gruppo"
    bool Command7_Click(); // "Salva gruppo": true once the group is written
    void Command1_Click(); // "Carica gruppo"
    void Command4_Click(int indice);
    void Command3_Click(); // "Ultima"

    // The group, in display order, and what the last check found for each forecast
    // (nothing for one added since).
    std::vector<Pronostico> gruppo;
    std::vector<Verificapronostico> esiti;
    // The group as last saved, loaded or let go: closing with it on screen loses nothing.
    std::vector<Pronostico> tenuto;

    platform::Grid* Grid = nullptr;
    QCheckBox* Check1[10] = {};
    QCheckBox* Check2[5] = {};
    QLineEdit* Text1 = nullptr;
    QSlider* Slider1 = nullptr;
    QLabel* Label2 = nullptr;
};

} // namespace bolv
