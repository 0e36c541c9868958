// What Bolv remembers from one run to the next: the folder where each kind of file was last
// chosen, and the main window's place. A restart is a new start-up over the same settings.
#include "archiviodiprova.h"
#include "avvio.h"
#include "bolvmain.h"
#include "provafinestre.h"
#include "servizi.h"

#include "filedialog.h"
#include "messagebox.h"
#include "settings.h"

#include <QDir>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

using namespace bolv;
using prova::Avviato;

class TestPosti : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void ognitipoapredoveerarimasto();
    void postodellafinestra_data();
    void postodellafinestra();
    void backupdellinstallato_data();
    void backupdellinstallato();
};

// A backup saved elsewhere: the backup dialogs open there from then on, in this run and the
// next, the text reports keep opening in the program folder.
void TestPosti::ognitipoapredoveerarimasto() {
    QTemporaryDir altrove;
    Rapportotesto rapporto;
    rapporto.titolo = QStringLiteral("Salva tabella su file di testo");
    rapporto.proposto = QStringLiteral("Ambi.txt");
    rapporto.linee = {QStringLiteral("Bolv")};
    {
        platform::BoxSeam scatole;
        platform::FileDialogSeam dialogo;
        Avviato a;
        QVERIFY(a.programma);
        dialogo.queueChoice(altrove.filePath(QStringLiteral("copia.bolv")));
        a.voce("creab")->trigger();
        QVERIFY(QFileInfo::exists(altrove.filePath(QStringLiteral("copia.bolv"))));
        a.voce("creab")->trigger(); // nothing queued: cancelled from now on
        a.voce("ripristinab")->trigger();
        salvatesto(rapporto);
        const auto& r = dialogo.requests();
        QCOMPARE(r.size(), 4);
        QCOMPARE(r[0].initialFolder, a.p.cartella.radice());
        QCOMPARE(r[1].initialFolder, altrove.path());
        QCOMPARE(r[2].initialFolder, altrove.path());
        QCOMPARE(r[3].initialFolder, a.p.cartella.radice());
    }
    platform::BoxSeam scatole;
    platform::FileDialogSeam dialogo;
    Avviato riavviato;
    QVERIFY(riavviato.programma);
    riavviato.voce("ripristinab")->trigger();
    salvatesto(rapporto);
    QCOMPARE(dialogo.requests().size(), 2);
    QCOMPARE(dialogo.requests()[0].initialFolder, altrove.path());
    QCOMPARE(dialogo.requests()[1].initialFolder, riavviato.p.cartella.radice());
}

void TestPosti::postodellafinestra_data() {
    QTest::addColumn<QRect>("posto"); // given before the exit
    QTest::addColumn<bool>("ingrandita");
    QTest::newRow("normal") << QRect(40, 30, 640, 480) << false;
    QTest::newRow("maximised") << QRect(40, 30, 640, 480) << true;
    QTest::newRow("half off the screen") << QRect(500, 600, 640, 480) << false;
    QTest::newRow("off every screen") << QRect(9000, 7000, 640, 480) << false;
    QTest::newRow("larger than the screen") << QRect(0, 40, 3000, 2000) << false;
}

// The place at the exit is the place at the next start; one that no longer fits on the
// screen is brought whole onto it, shrunk if need be.
void TestPosti::postodellafinestra() {
    QFETCH(QRect, posto);
    QFETCH(bool, ingrandita);
    {
        platform::BoxSeam scatole;
        Avviato a;
        QVERIFY(a.programma);
        a.m().setGeometry(posto);
        if (ingrandita) a.m().showMaximized();
        scatole.queueAnswer(platform::Answer::Yes);
        QVERIFY(a.m().close());
    }
    platform::BoxSeam scatole;
    Avviato riavviato;
    QVERIFY(riavviato.programma);
    const bolvmain& m = riavviato.m();
    QCOMPARE(m.isMaximized(), ingrandita);
    const QRect schermo = m.screen()->availableGeometry();
    if (schermo.contains(posto)) {
        QCOMPARE(m.normalGeometry(), posto);
    } else { // room left above for the title bar
        QVERIFY(schermo.contains(m.geometry()));
        QVERIFY(m.geometry().top() > schermo.top());
        if (posto.width() < schermo.width()) QCOMPARE(m.size(), posto.size());
    }
}

void TestPosti::backupdellinstallato_data() {
    QTest::addColumn<bool>("installato"); // the data in the per-user folder
    QTest::addColumn<bool>("ricordata");  // a backup was saved elsewhere before
    QTest::newRow("run from its own folder") << false << false;
    QTest::newRow("installed: the documents folder") << true << false;
    QTest::newRow("installed, a folder remembered") << true << true;
}

// Installed, the data folder is hidden in the user's data: the backup is proposed among the
// user's documents instead, until the user chooses a folder of his own.
void TestPosti::backupdellinstallato() {
    QFETCH(bool, installato);
    QFETCH(bool, ricordata);
    QTemporaryDir casa, altrove;
    QVERIFY(QDir(casa.path()).mkpath(QStringLiteral("Documents")));
    const QByteArray primacasa = qgetenv("HOME");
    qputenv("HOME", casa.path().toLocal8Bit());
    const auto ripristina = qScopeGuard([&] { qputenv("HOME", primacasa); });
    if (ricordata) platform::rememberFolder(QStringLiteral("backup"), altrove.path());
    platform::BoxSeam scatole;
    platform::FileDialogSeam dialogo;
    prova::Programmadiprova p;
    QTemporaryDir blocchi;
    auto avviato = avvia(programma(), {p.cartella.radice(), {blocchi.path()}, installato});
    QVERIFY(avviato);
    avviato->principale().voce(QStringLiteral("creab"))->trigger();
    QCOMPARE(dialogo.requests().size(), 1);
    const QString attesa = ricordata    ? altrove.path()
                           : installato ? casa.filePath(QStringLiteral("Documents"))
                                        : p.cartella.radice();
    QCOMPARE(dialogo.requests()[0].initialFolder, attesa);
}

QTEST_MAIN(TestPosti)
#include "test_posti.moc"
