// "Gestore Pronostici": one forecast group on screen. Forecasts are composed and added,
// deleted with a double-click, saved to and loaded from ".pro" files, and checked against
// the draw of the analysis window the slider shows. A group that is not empty and differs
// from the one last saved or loaded is not let go, however the window is closed, before
// the user is asked whether to save it.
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
    // "Il gruppo di pronostici non è stato salvato. Salvarlo?": Yes saves as "Salva gruppo"
    // does. A save cancelled or failed keeps the window where the route can step back, else
    // asks again; No lets the group go.
    bool congedo(bool annullabile) override;

  private:
    void costruisci();
    QWidget* costruiscipronostico();
    QWidget* costruisciverifica();
    void mostragruppo();
    void mostraestrazione();
    void Command5_Click(); // "Aggiungi pronostico"
    void Grid_DblClick();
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
