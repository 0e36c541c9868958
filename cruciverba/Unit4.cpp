/*
 * Builds the help dialog's controls in fixed pixel positions inside a 547 by 346 window. The
 * constructor hands all the work to CreaControlli, which sizes and titles the window first and
 * then lays out the controls from top to bottom. These are a sunken frame, the hand-broken help
 * text, a caption and a link to the shops' page on the producer's host, with an OK button below
 * the frame.
 */
#include "Unit4.h"

#include "DialoghiComuni.h"
#include "Produttore.h"
#include "UrlLabel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace cruciverba {

namespace {

// Lines are broken by hand with \n because Label1 does not wrap words, so each line must fit
// within the label's 515-pixel width.
const QString TestoAiuto = QStringLiteral(
    "Il cruciverba è uno schema quadrato o rettangolare di numeri,\n"
    "disposti in righe e colonne come le parole di un cruciverba.\n"
    "Ogni riga e ogni colonna si gioca con tutte le sue combinazioni di 6 numeri:\n"
    "si vince quando almeno una riga o una colonna contiene almeno 3 numeri esatti,\n"
    "il minimo per vincere (la vincita di quinta categoria).\n"
    "\n"
    "Dopo aver scelto i numeri sul tabellone, scegli il tipo di cruciverba\n"
    "nella lista in alto a destra: dal semplice 6 righe per 6 colonne\n"
    "fino al 10 righe per 10 colonne (100 numeri, che costa oltre 3 milioni di lire).\n"
    "Più il cruciverba è grande, più combinazioni gioca e più costa.\n"
    "\n"
    "Il cruciverba si può stampare su un prospetto oppure copiare su un floppy disk\n"
    "da portare in una delle nostre Ricevitorie, dove verrà stampato e giocato.\n"
    "Buona fortuna !");

} // namespace

TAiutoDlg::TAiutoDlg(QWidget* parent) : QDialog(parent) {
    CreaControlli();
}

void TAiutoDlg::CreaControlli() {
    PreparaDialogo(*this, QStringLiteral("Aiuto"), QSize(547, 346));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Leaves an 8-pixel margin on each side (8 + 531 = 539 = 547 - 8), and the frame ends at 298,
    // above the button at 308.
    Bevel1->setGeometry(8, 8, 531, 290);

    Label1 = new QLabel(TestoAiuto, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The label sits 8 pixels inside the frame on each side; its 226-pixel height ends at 242,
    // just above Label2 at 248.
    Label1->setGeometry(16, 16, 515, 226);

    Label2 = new QLabel(
        QStringLiteral("Gli indirizzi delle Ricevitorie Orvanta sono su Internet a :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignHCenter);
    Label2->setGeometry(16, 248, 515, 18);

    UrlLabel1 = new TUrlLabel(this);
    UrlLabel1->setObjectName(QStringLiteral("UrlLabel1"));
    UrlLabel1->setLinkType(TUrlLinkType::http);
    UrlLabel1->setShowPrefix(true);
    // The shops' page address is the producer's host followed by a fixed path.
    UrlLabel1->setURL(QLatin1String(HostProduttore) + QStringLiteral("/ricevit/index.htm"));
    UrlLabel1->setAlignment(Qt::AlignHCenter);
    UrlLabel1->setGeometry(16, 268, 515, 20);
    StringiAlTesto(*UrlLabel1);

    // Centred in the dialog: 230 + 86 / 2 = 273, which is half of 547 rounded down.
    btnOk = CreaPulsanteOk(*this, QRect(230, 308, 86, 28));
    btnOk->setFocus(); // the box opens on OK, so Return closes it; Tab goes on to the link
}

} // namespace cruciverba
