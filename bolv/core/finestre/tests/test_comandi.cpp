// The commands of the windows as a keyboard user meets them: Enter pressed where the focus
// lands when a window opens runs the window's main command, and the commands that print or
// save what a run computed wait for a result, before the first run and after a refused one.
#include "archiviodiprova.h"
#include "controlli.h"

#include "messagebox.h"
#include "printer.h"
#include "windowregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace bolv;
using prova::controllo;

namespace {

void scrivi(QWidget* f, const char* casella, const char* testo) {
    controllo<QLineEdit>(f, QString::fromLatin1(casella))->setText(QString::fromUtf8(testo));
}

// A window whose commands print or save a result, and the inputs with which its main command
// "Command1" is refused, and gives a result.
struct Risultati {
    const char* voce;
    const char* finestra;
    QStringList stampe; // the commands that hand the result on
    std::function<void(QWidget*)> darifiutare;
    std::function<void(QWidget*)> dariuscire;
};

const Risultati RISULTATI[] = {
    {"classifica",
     "massimi",
     {"Command2", "Command3"},
     [](QWidget* f) { scrivi(f, "Text1", "5,17"); },
     [](QWidget* f) {
         controllo<QCheckBox>(f, QStringLiteral("Check1(0)"))->setChecked(true);
         scrivi(f, "Text1", "");
     }},
    {"calcvincmenu",
     "calcvinc",
     {"Command2"},
     [](QWidget* f) { scrivi(f, "Text1(0)", ""); },
     [](QWidget* f) { scrivi(f, "Text1(0)", "1000"); }},
    {"progress_menu",
     "progress",
     {"Command3"},
     [](QWidget* f) { scrivi(f, "Text1(0)", ""); },
     [](QWidget* f) {
         scrivi(f, "Text1(0)", "1000000");
         scrivi(f, "Text1(1)", "1000000");
         scrivi(f, "Text1(2)", "0");
     }},
    {"sistemimenu",
     "sistemi",
     {"Command2"},
     [](QWidget* f) { scrivi(f, "Text1", ""); },
     [](QWidget* f) {
         scrivi(f, "Text1", "1.2.3");
         controllo<QComboBox>(f, QStringLiteral("Combo1"))->setCurrentIndex(1);
     }},
};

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
    void stampe_data();
    void stampe();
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

void TestComandi::stampe_data() {
    QTest::addColumn<int>("caso");
    for (int i = 0; i < int(std::size(RISULTATI)); ++i)
        QTest::newRow(RISULTATI[i].finestra) << i;
}

// Off until a run gives a result, off again after a refused run, which prints nothing.
void TestComandi::stampe() {
    QFETCH(int, caso);
    const Risultati& r = RISULTATI[caso];
    prova::Finte finte;
    prova::Avviato a;
    QWidget* f = apri(a, QString::fromLatin1(r.voce), QString::fromLatin1(r.finestra));
    programma().stampasufile = false;
    const auto esegui = [f](const std::function<void(QWidget*)>& ingressi) {
        ingressi(f);
        controllo<QPushButton>(f, QStringLiteral("Command1"))->click();
    };
    const auto attivi = [&] {
        QList<bool> stati;
        for (const QString& nome : r.stampe)
            stati << controllo<QPushButton>(f, nome)->isEnabled();
        return stati;
    };
    const QList<bool> spenti(r.stampe.size(), false), accesi(r.stampe.size(), true);
    QCOMPARE(attivi(), spenti);
    esegui(r.darifiutare);
    QCOMPARE(attivi(), spenti);
    esegui(r.dariuscire);
    QCOMPARE(attivi(), accesi);
    esegui(r.darifiutare);
    QCOMPARE(attivi(), spenti);
    controllo<QPushButton>(f, r.stampe.front())->click();
    QVERIFY(finte.stampe.jobs().empty());
    esegui(r.dariuscire);
    controllo<QPushButton>(f, r.stampe.front())->click();
    QCOMPARE(finte.stampe.jobs().size(), size_t(1));
}

QTEST_MAIN(TestComandi)
#include "test_comandi.moc"
