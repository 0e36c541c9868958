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
    void postoscritto_data();
    void postoscritto();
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

namespace {
enum class Esito { stesso, spostato, primadimensione };

// The size the main window takes at a start with nothing kept.
QSize primadimensione() {
    platform::SettingsSeam vuote;
    platform::BoxSeam scatole;
    Avviato a;
    return a.programma ? a.m().size() : QSize();
}

// prima: the first size, measured before.
void verificaposto(const bolvmain& m, const QRect& posto, Esito esito, QSize prima) {
    const QRect schermo = m.screen()->availableGeometry();
    switch (esito) {
    case Esito::stesso:
        QCOMPARE(m.normalGeometry(), posto);
        break;
    case Esito::spostato: // room left above for the title bar
        QVERIFY(schermo.contains(m.geometry()));
        QVERIFY(m.geometry().top() > schermo.top());
        if (posto.width() < schermo.width()) QCOMPARE(m.size(), posto.size());
        break;
    case Esito::primadimensione:
        QCOMPARE(m.size(), prima);
        break;
    }
}
} // namespace

void TestPosti::postodellafinestra_data() {
    QTest::addColumn<QRect>("posto"); // given before the exit
    QTest::addColumn<bool>("ingrandita");
    QTest::addColumn<Esito>("esito");
    QTest::newRow("normal") << QRect(40, 30, 640, 480) << false << Esito::stesso;
    QTest::newRow("maximised") << QRect(40, 30, 640, 480) << true << Esito::stesso;
    QTest::newRow("half off the screen") << QRect(500, 600, 640, 480) << false << Esito::spostato;
    QTest::newRow("larger than the screen") << QRect(0, 40, 3000, 2000) << false << Esito::spostato;
    QTest::newRow("off every screen")
        << QRect(9000, 7000, 640, 480) << false << Esito::primadimensione;
    QTest::newRow("menus cut") << QRect(40, 30, 196, 187) << false << Esito::primadimensione;
}

// The place at the exit is the place at the next start; one that no longer fits on the
// screen is brought whole onto it, shrunk if need be; one on no screen, or too small for the
// menus, is forgotten: the window takes its first size.
void TestPosti::postodellafinestra() {
    QFETCH(QRect, posto);
    QFETCH(bool, ingrandita);
    QFETCH(Esito, esito);
    const QSize prima = primadimensione();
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
    QCOMPARE(riavviato.m().isMaximized(), ingrandita);
    verificaposto(riavviato.m(), posto, esito, prima);
}

void TestPosti::postoscritto_data() {
    QTest::addColumn<QString>("testo"); // as found in the settings file
    QTest::addColumn<Esito>("esito");
    const struct {
        const char* riga;
        const char* testo; // frame x y w h, client area x y w h, maximised
        Esito esito;
    } casi[] = {
        {"a place", "38 28 644 484 40 30 640 480 0", Esito::stesso},
        {"INT_MIN to INT_MAX", "-2147483648 -2147483648 4294967295 4294967295 40 30 640 480 0",
         Esito::primadimensione},
        {"INT_MIN corner", "-2147483648 -2147483648 644 484 -2147483646 -2147483646 640 480 0",
         Esito::primadimensione},
        {"INT_MAX size", "0 0 2147483647 2147483647 2 2 2147483643 2147483643 0",
         Esito::primadimensione},
        {"inverted", "682 512 -644 -484 680 510 -640 -480 0", Esito::primadimensione},
        {"empty", "38 28 0 0 40 30 0 0 0", Esito::primadimensione},
        {"client area out of its frame", "38 28 644 484 10 30 640 480 0", Esito::primadimensione},
        {"a frame of a thousand pixels", "38 28 1644 1484 540 530 640 480 0",
         Esito::primadimensione},
        {"truncated", "38 28 644 484 40", Esito::primadimensione},
        {"not numbers", "a b c d e f g h i", Esito::primadimensione},
        {"a tenth number", "38 28 644 484 40 30 640 480 0 7", Esito::primadimensione},
        {"maximised neither 0 nor 1", "38 28 644 484 40 30 640 480 2", Esito::primadimensione},
        {"an earlier program's bytes", "@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3)",
         Esito::primadimensione},
    };
    for (const auto& c : casi)
        QTest::newRow(c.riga) << QString::fromLatin1(c.testo) << c.esito;
}

// A place as the settings file holds it, whatever wrote it there: only a sane rectangle on
// the screen is used.
void TestPosti::postoscritto() {
    QFETCH(QString, testo);
    QFETCH(Esito, esito);
    const QSize prima = primadimensione();
    QFile file(platform::settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[finestre]\nprincipale=" + testo.toUtf8() + "\n");
    file.close();
    platform::BoxSeam scatole;
    Avviato a;
    QVERIFY(a.programma);
    QVERIFY(!a.m().isMaximized());
    verificaposto(a.m(), QRect(40, 30, 640, 480), esito, prima);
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
    auto avviato =
        avvia(programma(), prova::parametriavvio(p.cartella.radice(), blocchi.path(), installato));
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
