// "Ricerca Statistica": opened from its menu entry and toolbar key, a run rendered (results,
// delay frequencies, hit list, the selected hit's draw with the typed numbers marked, the
// time axis), a refused input, the wheel buttons and the axis positions.
#include "controlli.h"

#include "assetemporale.h"
#include "ricerca.h"
#include "ricercastatistica.h"

#include "grid.h"
#include "help.h"
#include "messagebox.h"
#include "textformat.h"
#include "windowregistry.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace bolv;

using prova::controllo;
using prova::listato;

namespace {

QLabel* numero(QWidget* f, int w, int p) {
    return controllo<QLabel>(f, nomecontrollo(QStringLiteral("Label5"), 5 * (w - 1) + p - 1));
}

// Types the numbers, picks the sorte (1..5) and the wheels (1..10), presses "Elabora".
void elabora(QWidget* f, const QString& numeri, int sorte, const QList<int>& ruote) {
    controllo<QLineEdit>(f, QStringLiteral("Text1"))->setText(numeri);
    controllo<QRadioButton>(f, nomecontrollo(QStringLiteral("Option1"), sorte - 1))
        ->setChecked(true);
    controllo<QPushButton>(f, QStringLiteral("Command3"))->click();
    for (int w : ruote)
        controllo<QCheckBox>(f, nomecontrollo(QStringLiteral("Check1"), w - 1))->setChecked(true);
    controllo<QPushButton>(f, QStringLiteral("Command1"))->click();
}

// Where each control of the window stands and whether it shows; the parts inside a list or a
// grid come and go with what it holds.
QStringList posti(QWidget* f) {
    QStringList t;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        bool dentro = false;
        for (QWidget* su = w->parentWidget(); su != f && !dentro; su = su->parentWidget())
            dentro = qobject_cast<QAbstractScrollArea*>(su) != nullptr;
        if (dentro) continue;
        const QRect r = w->geometry();
        t << QStringLiteral("%1 %2: %3,%4 %5x%6 %7")
                 .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                 .arg(r.x())
                 .arg(r.y())
                 .arg(r.width())
                 .arg(r.height())
                 .arg(w->isVisible() ? QStringLiteral("visibile") : QStringLiteral("nascosto"));
    }
    return t;
}

QString risultato(QWidget* f, int riga) {
    return controllo<platform::Grid>(f, QStringLiteral("MSFlexGrid1"))->textMatrix(riga, 1);
}

} // namespace

class TestRicerca : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void apertura_data();
    void apertura();
    void elaborazione();
    void nessunauscita();
    void scompensoalpareggio();
    void pareggiesatti_data();
    void pareggiesatti();
    void inputrifiutato();
    void fermodietroilmessaggio_data();
    void fermodietroilmessaggio();
    void selezionaruote();
    void posizioni_data();
    void posizioni();
};

void TestRicerca::apertura_data() {
    QTest::addColumn<QString>("voce");
    QTest::newRow("menu entry") << "ricritmenu";
    QTest::newRow("toolbar key") << "ricerca";
}

void TestRicerca::apertura() {
    QFETCH(QString, voce);
    prova::Finte finte;
    prova::Avviato a;
    QVERIFY(a.programma);
    const Stato& s = programma();
    QWidget* f = prova::apertada(a, voce, "ricerca");
    QCOMPARE(f->windowTitle(), QStringLiteral("Ricerca Statistica"));
    QVERIFY(controllo<QRadioButton>(f, QStringLiteral("Option1(1)"))->isChecked());
    for (int i = 0; i < 10; ++i) {
        auto* c = controllo<QCheckBox>(f, nomecontrollo(QStringLiteral("Check1"), i));
        QCOMPARE(c->text(), QString::fromStdString(s.nomiruote[i]));
        QCOMPARE(c->isChecked(), s.configurazione[11 + i] != 0);
    }
    QCOMPARE(controllo<QLabel>(f, QStringLiteral("Label3"))->text(),
             QStringLiteral(" 1 - 01.01.38"));
    QCOMPARE(
        controllo<QLabel>(f, QStringLiteral("Label6"))->text(),
        platform::plainText(s.ultimaestrazione) + QStringLiteral(" - ") +
            platform::formatDate(s.dateestrazioni[s.ultimaestrazione], QStringLiteral("dd.mm.yy")));
    auto* g = controllo<platform::Grid>(f, QStringLiteral("MSFlexGrid1"));
    QCOMPARE(g->textMatrix(0, 0), QStringLiteral("Presenze"));
    QCOMPARE(g->textMatrix(6, 0), QStringLiteral("Scompenso"));
    auto* g2 = controllo<platform::Grid>(f, QStringLiteral("MSFlexGrid2"));
    QCOMPARE(g2->rows(), 1);
    QCOMPARE(g2->textMatrix(0, 0), QStringLiteral("Rit"));
    QCOMPARE(g2->textMatrix(0, 1), QStringLiteral("Fre"));
    controllo<QPushButton>(f, QStringLiteral("Command4"))->click();
    QCOMPARE(finte.guida.requests().size(), 1);
    QCOMPARE(finte.guida.requests()[0].context, 13);
}

// A run as the window shows it: every value of the engine's result in its place.
void TestRicerca::elaborazione() {
    prova::Programmadiprova p;
    const Stato& s = programma();
    ricerca f(programma());
    elabora(&f, QStringLiteral("7.18.44"), 1, {1, 10});
    const auto c = readinput("7.18.44", 1,
                             {true, false, false, false, false, false, false, false, false, true});
    QVERIFY(c);
    const Esitoricerca e = ricercaroutine(s, *c);
    QVERIFY(e.uscite.size() > 10);
    QCOMPARE(risultato(&f, 0), platform::plainText(static_cast<long>(e.presenze)));
    QCOMPARE(risultato(&f, 1), platform::plainText(e.ritardoattuale));
    QCOMPARE(risultato(&f, 2), platform::plainText(e.ritardomassimo));
    QCOMPARE(risultato(&f, 3), platform::formatDate(s.dateestrazioni[e.estrazionemassimo],
                                                    QStringLiteral("ddd dd.mm.yyyy")));
    QVERIFY(risultato(&f, 3).contains(QRegularExpression(QStringLiteral("^[a-z]{3} "))));
    QCOMPARE(risultato(&f, 4), QStringLiteral("3,14")); // 1 / P(one of three) / 2 wheels
    QCOMPARE(risultato(&f, 5),
             platform::formatNumber(*e.ciclicitaeffettiva, QStringLiteral("###0.0")));
    QVERIFY(risultato(&f, 5).contains(QLatin1Char(',')));
    QCOMPARE(risultato(&f, 6), platform::formatNumber(*e.scompenso, QStringLiteral("######0.0")));

    auto* g2 = controllo<platform::Grid>(&f, QStringLiteral("MSFlexGrid2"));
    int righe = 1;
    for (size_t r = 1; r < e.frequenzeritardi.size(); ++r) {
        if (e.frequenzeritardi[r] == 0) continue;
        QCOMPARE(g2->textMatrix(righe, 0), platform::plainText(static_cast<long>(r)));
        QCOMPARE(g2->textMatrix(righe, 1), platform::plainText(e.frequenzeritardi[r]));
        ++righe;
    }
    QCOMPARE(g2->rows(), righe);

    const QStringList linee = listato(&f);
    QCOMPARE(linee.size(), static_cast<qsizetype>(e.uscite.size()));
    const Uscita u = e.uscite.front();
    QCOMPARE(linee.front(),
             platform::formatDate(s.dateestrazioni[u.estrazione], QStringLiteral("dd.mm.yyyy")) +
                 QStringLiteral("  ") + QString::fromStdString(s.nomiruote[u.ruota - 1]));
    QVERIFY(controllo<QListView>(&f, QStringLiteral("List1"))->isVisibleTo(&f));
    QCOMPARE(controllo<assetemporale>(&f, QStringLiteral("Line1"))->segni(), e.estrazioniuscita);

    // The first hit is shown: its draw, the typed numbers in yellow on its wheel only.
    QCOMPARE(controllo<QLabel>(&f, QStringLiteral("Label4(9)"))->text(), QStringLiteral("Ve"));
    int gialli = 0;
    for (int w = 1; w <= 10; ++w)
        for (int p = 1; p <= 5; ++p) {
            const int n = s.estr(u.estrazione, w, p);
            QLabel* l = numero(&f, w, p);
            QCOMPARE(l->text(), QString::number(n));
            const bool giallo = l->palette().color(QPalette::Window) == QColor(255, 255, 0);
            const bool cercato = n == 7 || n == 18 || n == 44;
            QCOMPARE(giallo, cercato && w == u.ruota);
            gialli += giallo;
        }
    QVERIFY(gialli >= 1);

    // Another line shows its own draw.
    auto* List1 = controllo<QListView>(&f, QStringLiteral("List1"));
    const Uscita v = e.uscite[5];
    List1->setCurrentIndex(List1->model()->index(5, 0));
    QCOMPARE(numero(&f, v.ruota, 1)->text(), QString::number(s.estr(v.estrazione, v.ruota, 1)));
}

void TestRicerca::nessunauscita() {
    // Cinquina of 1..5 on Bari: no draw of the test archive has it.
    prova::Programmadiprova p;
    const Stato& s = programma();
    ricerca f(programma());
    elabora(&f, QStringLiteral("1.2.3.4.5"), 5, {1});
    QCOMPARE(risultato(&f, 0), QStringLiteral(" 0"));
    QCOMPARE(risultato(&f, 2), QStringLiteral("(") +
                                   platform::plainText(s.ultimaestrazione - s.primaestrazione) +
                                   QStringLiteral(" )"));
    for (int r : {3, 5, 6})
        QCOMPARE(risultato(&f, r), QStringLiteral("---"));
    QVERIFY(listato(&f).isEmpty());
    QVERIFY(controllo<assetemporale>(&f, QStringLiteral("Line1"))->segni().empty());
}

// 7 on Bari in 20 of 519 draws: an effective cyclicity of 519 / 20 = 25,95 against a
// theoretical 18, so the imbalance is 7,95, which binary holds as 7.9499999999999993.
void TestRicerca::scompensoalpareggio() {
    std::vector<uint8_t> archivio = prova::immaginediprova(519);
    const auto bari = [&](int d, int p) -> uint8_t& { return archivio[indicearchivio(d, 1, p)]; };
    const auto presente = [&](int d, int n) {
        for (int p = 1; p <= 5; ++p)
            if (bari(d, p) == n) return true;
        return false;
    };
    for (int d = 1; d <= 519; ++d)
        for (int p = 1; p <= 5; ++p)
            if (bari(d, p) == 7) {
                int altro = 8;
                while (presente(d, altro))
                    ++altro;
                bari(d, p) = static_cast<uint8_t>(altro);
            }
    for (int uscita = 0; uscita < 20; ++uscita)
        bari(10 + 25 * uscita, 1) = 7;
    prova::Programmadiprova p(archivio);
    ricerca f(programma());
    elabora(&f, QStringLiteral("7"), 1, {1});
    QCOMPARE(risultato(&f, 0), QStringLiteral(" 20"));
    QCOMPARE(risultato(&f, 4), QStringLiteral("18,00"));
    QCOMPARE(risultato(&f, 5), QStringLiteral("26,0"));
    QCOMPARE(risultato(&f, 6), QStringLiteral("8,0"));
}

void TestRicerca::pareggiesatti_data() {
    QTest::addColumn<QString>("numeri");
    QTest::addColumn<int>("sorte");
    QTest::addColumn<QList<int>>("ruote");
    QTest::addColumn<int>("ultima"); // the analysis window is 1..ultima
    // "Presenze", "Ciclicità Teorica", "Ciclicità Media Effettiva", "Scompenso".
    QTest::addColumn<QStringList>("valori");
    // Found by an exact computation in fractions over the draws of the shipped archive; the
    // difference of doubles showed the imbalance one tenth nearer zero.
    const QList<int> bari{1}, baca{1, 2}, bacafi{1, 2, 3}, quattro{1, 3, 5, 7};
    QTest::newRow("373 / 20 - 18 = 0,65")
        << QStringLiteral("3") << 1 << bari << 373 << QStringList{" 20", "18,00", "18,7", "0,7"};
    QTest::newRow("3751 / 220 - 18 = -0,95")
        << QStringLiteral("1") << 1 << bari << 3751 << QStringList{" 220", "18,00", "17,1", "-1,0"};
    QTest::newRow("two wheels: 189 / 20 - 9 = 0,45")
        << QStringLiteral("1") << 1 << baca << 189 << QStringList{" 20", "9,00", "9,5", "0,5"};
    QTest::newRow("three wheels: 119 / 20 - 6 = -0,05")
        << QStringLiteral("1") << 1 << bacafi << 119 << QStringList{" 20", "6,00", "6,0", "-0,1"};
    QTest::newRow("three wheels: 2178 / 360 - 6 = 0,05")
        << QStringLiteral("2") << 1 << bacafi << 2178 << QStringList{" 360", "6,00", "6,1", "0,1"};
    // 400,5 draws per ambo of two numbers, over four wheels: a tie of the theoretical one too.
    QTest::newRow("ambo: 4059 / 40 - 801 / 8 = 1,35")
        << QStringLiteral("1.2") << 2 << quattro << 4059
        << QStringList{" 40", "100,13", "101,5", "1,4"};
    QTest::newRow("cinquina of twelve: 3685 - 110983 / 8")
        << QStringLiteral("1.2.3.4.5.6.7.8.9.10.11.12") << 5 << quattro << 7370
        << QStringList{" 2", "13872,88", "3685,0", "-10187,9"};
}

// The cyclicities and the imbalance on a decimal tie round half away from zero, as the exact
// ratios of counts they are.
void TestRicerca::pareggiesatti() {
    QFETCH(QString, numeri);
    QFETCH(int, sorte);
    QFETCH(QList<int>, ruote);
    QFETCH(int, ultima);
    QFETCH(QStringList, valori);
    prova::Programmadiprova p(prova::archiviospedito());
    Stato& s = programma();
    QCOMPARE(s.numestrazioni, 7370);
    s.ultimaestrazione = ultima;
    ricerca f(s);
    elabora(&f, numeri, sorte, ruote);
    QCOMPARE((QStringList{risultato(&f, 0), risultato(&f, 4), risultato(&f, 5), risultato(&f, 6)}),
             valori);
}

// A refused input says so; the list and the frequencies are emptied, the results stay.
void TestRicerca::inputrifiutato() {
    prova::Programmadiprova p;
    platform::BoxSeam scatole;
    ricerca f(programma());
    elabora(&f, QStringLiteral("7"), 1, {1});
    const QString presenze = risultato(&f, 0);
    QVERIFY(!listato(&f).isEmpty());
    QVERIFY(controllo<platform::Grid>(&f, QStringLiteral("MSFlexGrid2"))->rows() > 1);
    QVERIFY(scatole.shown().isEmpty());
    elabora(&f, QStringLiteral("5.300"), 1, {1});
    QCOMPARE(scatole.texts(), QStringList{QString::fromUtf8(ERRORERICERCA)});
    QCOMPARE(scatole.shown()[0].buttons, platform::Buttons::Ok);
    QVERIFY(listato(&f).isEmpty());
    QVERIFY(controllo<QListView>(&f, QStringLiteral("List1"))->isVisibleTo(&f));
    QCOMPARE(controllo<platform::Grid>(&f, QStringLiteral("MSFlexGrid2"))->rows(), 1);
    QVERIFY(controllo<assetemporale>(&f, QStringLiteral("Line1"))->segni().empty());
    QCOMPARE(risultato(&f, 0), presenze);
    // No wheel ticked: the same message.
    controllo<QPushButton>(&f, QStringLiteral("Command3"))->click();
    controllo<QPushButton>(&f, QStringLiteral("Command1"))->click();
    QCOMPARE(scatole.texts().size(), 2);
}

void TestRicerca::fermodietroilmessaggio_data() {
    QTest::addColumn<QString>("prima"); // the numbers of a run before the refused one
    QTest::newRow("just opened") << QString();
    QTest::newRow("over the hits of a run") << QStringLiteral("7");
}

// While the message of a refused input is open, nothing of the window behind it moves.
void TestRicerca::fermodietroilmessaggio() {
    QFETCH(QString, prima);
    prova::Programmadiprova p;
    platform::BoxSeam scatole;
    ricerca f(programma());
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    if (!prima.isEmpty()) elabora(&f, prima, 1, {1});
    QCoreApplication::processEvents();
    const QStringList attesi = posti(&f);
    QStringList durante;
    scatole.setWhileShown([&] {
        QCoreApplication::processEvents(); // the box's own event loop
        durante = posti(&f);
    });
    elabora(&f, QStringLiteral("5.300"), 1, {1});
    QCOMPARE(scatole.texts(), QStringList{QString::fromUtf8(ERRORERICERCA)});
    QCOMPARE(durante, attesi);
}

void TestRicerca::selezionaruote() {
    prova::Programmadiprova p;
    ricerca f(programma());
    for (const char* pulsante : {"Command2", "Command3"}) {
        controllo<QPushButton>(&f, QString::fromLatin1(pulsante))->click();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(
                controllo<QCheckBox>(&f, nomecontrollo(QStringLiteral("Check1"), i))->isChecked(),
                pulsante == QLatin1String("Command2"));
    }
}

void TestRicerca::posizioni_data() {
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("prima");
    QTest::addColumn<int>("ultima");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<int>("x");
    QTest::newRow("first draw, one step in") << 1 << 1 << 100 << 500 << 5;
    QTest::newRow("last draw at the end") << 100 << 1 << 100 << 500 << 500;
    QTest::newRow("window not from 1") << 150 << 101 << 200 << 1000 << 500;
    QTest::newRow("8000 draws on a wide axis") << 8000 << 1 << 8000 << 6780 << 6780;
    QTest::newRow("beyond 32 bits") << 8000 << 1 << 8000 << 400000 << 400000;
    QTest::newRow("one draw") << 7 << 7 << 7 << 460 << 460;
}

// Far beyond what 16 bits hold (8000 x 6780), the last draw still lands at the end.
void TestRicerca::posizioni() {
    QFETCH(int, d);
    QFETCH(int, prima);
    QFETCH(int, ultima);
    QFETCH(int, larghezza);
    QFETCH(int, x);
    QCOMPARE(assetemporale::posizione(d, prima, ultima, larghezza), x);
}

QTEST_MAIN(TestRicerca)
#include "test_ricerca.moc"
