// The commands of the windows as a keyboard user meets them: Enter pressed where the focus
// lands when a window opens runs the window's main command.
#include "archiviodiprova.h"
#include "controlli.h"

#include "messagebox.h"
#include "windowregistry.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace bolv;
using prova::controllo;

namespace {

// The window of entry voce open, the pair and triple tables active.
QWidget* apri(const prova::Avviato& a, const QString& voce, const QString& finestra) {
    a.voce("attivaa")->trigger();
    a.voce("attivat")->trigger();
    return prova::apertada(a, voce, finestra.toLatin1().constData());
}

} // namespace

class TestComandi : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void invio_data();
    void invio();
};

void TestComandi::invio_data() {
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("messaggio"); // the first the command says, with the inputs
                                            // the window opens with
    QTest::newRow("ranking") << "classifica"
                             << "massimi"
                             << "Command1" << QString();
    QTest::newRow("statistics search")
        << "ricritmenu"
        << "ricerca"
        << "Command1"
        << "Errore nell'inserimento dei dati. Numeri non inseriti correttamente o "
           "insufficienti per la sorte scelta.";
    QTest::newRow("template search") << "riceestrazmenu"
                                     << "estrazionale"
                                     << "Command1" << QString();
    QTest::newRow("head number") << "capomenu"
                                 << "capogioco"
                                 << "Command1" << QString();
    QTest::newRow("never-drawn triples")
        << "ternimenu"
        << "terni"
        << "Command1"
        << "I terni vergini, con le impostazioni correnti, sono troppi per essere visualizzati "
           "nella lista. Modificare i limiti dell'archivio, estendendoli, per eseguire "
           "correttamente questa funzione.";
    QTest::newRow("winnings") << "calcvincmenu"
                              << "calcvinc"
                              << "Command1"
                              << "Indicare le puntate.";
    QTest::newRow("progressions") << "progress_menu"
                                  << "progress"
                                  << "Command1"
                                  << "Il capitale e il guadagno minimo devono essere impostati.";
    QTest::newRow("forecasts") << "pronomenu"
                               << "pronostici"
                               << "Command5"
                               << "Sono stati introdotti dei numeri non validi.";
    QTest::newRow("simulation") << "simulmenu"
                                << "simul"
                                << "Command1"
                                << "Errore: è stato inserito un valore nullo o un punto finale.";
    QTest::newRow("systems") << "sistemimenu"
                             << "sistemi"
                             << "Command1"
                             << "La sequenza dei numeri  non è stata introdotta.";
    QTest::newRow("analysis window")
        << "inifinmenu"
        << "estremi"
        << "Command1"
        << "Il cambio dell'estrazione iniziale causerà la disattivazione degli ambi e dei terni, "
           "se sono attivi, e sarà successivamente necessaria una riattivazione. Procedere "
           "comunque?";
    QTest::newRow("configuration")
        << "configmenu"
        << "cfgform"
        << "Command1"
        << "Le impostazioni di configurazione sono state salvate. Per rendere attivi i "
           "cambiamenti chiudere e riavviare il programma.";
}

void TestComandi::invio() {
    QFETCH(QString, voce);
    QFETCH(QString, finestra);
    QFETCH(QString, comando);
    QFETCH(QString, messaggio);
    prova::Finte finte;
    prova::Avviato a;
    QWidget* f = apri(a, voce, finestra);
    auto* principale = controllo<QPushButton>(f, comando);
    QVERIFY(principale->isDefault());
    QSignalSpy premuto(principale, &QPushButton::clicked);
    // Where typing goes in the window; a dialog of its own that the offscreen platform never
    // focused takes it itself.
    QWidget* fuoco = f->focusWidget() ? f->focusWidget() : f;
    QTest::keyClick(fuoco, Qt::Key_Return);
    QCOMPARE(premuto.count(), 1);
    QCOMPARE(finte.scatole.texts().value(0), messaggio);
}

QTEST_MAIN(TestComandi)
#include "test_comandi.moc"
