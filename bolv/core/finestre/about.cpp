/*
 * Builds the about window as a single column. The logo sits on top, with three centred lines below
 * it: the name, the version text and a description. Escape closes the window.
 */
#include "about.h"

#include "immagini.h"
#include "init.h"
#include "nomifinestre.h"

#include "keyboard.h"

#include <QLabel>
#include <QVBoxLayout>

namespace bolv {

about::about(Stato& s) : Finestra(s, nomi::about) {
    costruisci();
    // Escape: as the close box of its frame.
    platform::onEscape(this, [this] { Esci(); });
}

void about::costruisci() {
    setWindowTitle(QStringLiteral("Informazioni su Bolv"));
    // Created with the window as parent, the layout becomes the window's own; the labels parented
    // to the window are deleted with it.
    auto* colonna = new QVBoxLayout(this);
    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(logo());
    Image1->setAlignment(Qt::AlignCenter);
    colonna->addWidget(Image1);
    const QString testi[] = {
        QStringLiteral("Bolv"), testoversione(),
        QStringLiteral("Programma statistico freeware per il gioco del lotto")};
    for (int i = 0; i < 3; ++i) {
        auto* etichetta = new QLabel(testi[i], this);
        // The index gives the labels the names "Label1(0)" to "Label1(2)", in the order of testi.
        etichetta->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        etichetta->setAlignment(Qt::AlignCenter);
        colonna->addWidget(etichetta);
    }
}

} // namespace bolv
