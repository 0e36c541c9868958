// The forecast manager: opening, adding with its messages, checking against a draw with
// the slider and "Ultima", deleting, saving and loading (refused files included), a
// ranking-style file checked against the shipped archive, and the question every way of
// closing it asks before a group not saved goes.
#include "archiviodiprova.h"
#include "controlli.h"

#include "pronostici.h"

#include "desktop.h"

#include "filepronostici.h"
#include "grid.h"
#include "textformat.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace bolv;
using prova::allineamento;
using prova::clic;
using prova::controllo;

namespace {

const QString DOMANDA = QString::fromUtf8("Il gruppo di pronostici non è stato salvato. Salvarlo?");

platform::Grid* griglia(QWidget* f) {
    return controllo<platform::Grid>(f, QStringLiteral("Grid"));
}

// Types a forecast and presses "Aggiungi pronostico": wheels 1..10, sorti 1..5.
void aggiungi(QWidget* f, std::initializer_list<int> ruote, const QString& numeri,
              std::initializer_list<int> sorti) {
    clic(f, QStringLiteral("Command4(1)"));
    for (int k = 0; k < 5; ++k)
        controllo<QCheckBox>(f, nomecontrollo(QStringLiteral("Check2"), k))->setChecked(false);
    for (int w : ruote)
        controllo<QCheckBox>(f, nomecontrollo(QStringLiteral("Check1"), w - 1))->setChecked(true);
    for (int k : sorti)
        controllo<QCheckBox>(f, nomecontrollo(QStringLiteral("Check2"), k - 1))->setChecked(true);
    controllo<QLineEdit>(f, QStringLiteral("Text1"))->setText(numeri);
    clic(f, QStringLiteral("Command5"));
}

QStringList riga(QWidget* f, int r) {
    QStringList t;
    for (int c = 0; c < 8; ++c)
        t << griglia(f)->textMatrix(r, c);
    return t;
}

// "G" for a green result cell, "-" for a white one.
QString colori(QWidget* f, int r) {
    QString t;
    for (int c = 3; c < 8; ++c)
        t += griglia(f)->cellBackColor(r, c) == QColor(0, 255, 0) ? QLatin1Char('G')
                                                                  : QLatin1Char('-');
    return t;
}

QString due(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The ten numbers most drawn in the last draw, on every wheel.
QString piuestratti(const Stato& s) {
    std::array<int, 91> volte{};
    for (int w = 1; w <= 10; ++w)
        for (int p = 1; p <= 5; ++p)
            ++volte[s.estr(s.ultimaestrazione, w, p)];
    QList<int> numeri;
    for (int n = 1; n <= 90; ++n)
        numeri << n;
    std::stable_sort(numeri.begin(), numeri.end(),
                     [&](int a, int b) { return volte[a] > volte[b]; });
    QStringList testi;
    for (int n : numeri.first(10))
        testi << due(n);
    return testi.join(u'.');
}

} // namespace

class TestPronostici : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void initTestCase();
    void apertura();
    void aggiunta_data();
    void aggiunta();
    void centounesimo();
    void testiinteri();
    void verifica();
    void ultimadellafinestra();
    void eliminazione_data();
    void eliminazione();
    void salvataggioecaricamento();
    void nomeproposto();
    void salvasulfiledellaclassifica_data();
    void salvasulfiledellaclassifica();
    void filerifiutati_data();
    void filerifiutati();
    void filedellaclassifica();
    void vocieguida();
    void chiusuraconpronostici_data();
    void chiusuraconpronostici();
    void quandochiede_data();
    void quandochiede();
    void nuovoecarica_data();
    void nuovoecarica();
};

// Qt's own questions in Italian, as the program sets them up at its start.
void TestPronostici::initTestCase() {
    prova::Provafinestre::initTestCase();
    QVERIFY(platform::setUpDesktop());
}

void TestPronostici::apertura() {
    prova::Programmadiprova p;
    const Stato& s = programma();
    pronostici f(programma());
    QCOMPARE(f.windowTitle(), QStringLiteral("Gestore Pronostici"));
    QCOMPARE(riga(&f, 0), QStringList({"Ruote", "Numeri", "Sorti", "M", "A", "T", "Q", "C"}));
    QCOMPARE(griglia(&f)->rows(), 1);
    QVERIFY(griglia(&f)->colWidth(0) >= 2400);
    QVERIFY(griglia(&f)->colWidth(7) >= 380);
    QCOMPARE(controllo<QCheckBox>(&f, QStringLiteral("Check1(9)"))->text(),
             QStringLiteral("Venezia"));
    auto* cursore = controllo<QSlider>(&f, QStringLiteral("Slider1"));
    QCOMPARE(cursore->minimum(), s.primaestrazione);
    QCOMPARE(cursore->maximum(), s.ultimaestrazione);
    QCOMPARE(cursore->value(), s.ultimaestrazione);
    QCOMPARE(cursore->tickInterval(), 500);
    QCOMPARE(cursore->pageStep(), 5);
    // An empty group: the slider changes only the label.
    cursore->setValue(5);
    QCOMPARE(controllo<QLabel>(&f, QStringLiteral("Label2"))->text(),
             QStringLiteral("n. 5    ") +
                 platform::formatDate(s.dateestrazioni[5], QStringLiteral("dd.mm.yyyy")));
    QCOMPARE(griglia(&f)->rows(), 1);
}

void TestPronostici::aggiunta_data() {
    QTest::addColumn<QString>("numeri");
    QTest::addColumn<QList<int>>("ruote");
    QTest::addColumn<QList<int>>("sorti");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QStringList>("testi");
    QTest::newRow("ambo su Bari, Napoli e Roma")
        << "5.12.33" << QList<int>{8, 1, 6} << QList<int>{3, 2} << QString()
        << QStringList{"Ba.Na.Ro", "05.12.33", "A.T"};
    QTest::newRow("ambo su Bari: two numbers are no decimal number")
        << "5.12" << QList<int>{1} << QList<int>{2} << QString() << QStringList{"Ba", "05.12", "A"};
    QTest::newRow("campo vuoto") << "05..12" << QList<int>{1} << QList<int>{2}
                                 << "Sono stati introdotti dei numeri non validi." << QStringList();
    QTest::newRow("numeri uguali") << "5.5" << QList<int>{1} << QList<int>{2}
                                   << "Sono stati introdotti dei numeri uguali." << QStringList();
    QTest::newRow("terno con due numeri")
        << "5.12" << QList<int>{1} << QList<int>{3}
        << "Il numero di numeri indicati non e' sufficiente per giocare per la sorte scelta."
        << QStringList();
    QTest::newRow("prima la sorte, poi la ruota")
        << "5.12" << QList<int>{} << QList<int>{}
        << "Non e' stata specificata la sorte per il pronostico." << QStringList();
    QTest::newRow("nessuna ruota")
        << "5.12" << QList<int>{} << QList<int>{1}
        << "Non e' stata specificata alcuna ruota per il pronostico." << QStringList();
    QTest::newRow("undici numeri")
        << "1.2.3.4.5.6.7.8.9.10.11" << QList<int>{1} << QList<int>{1}
        << "Un pronostico non puo' contenere piu' di 10 numeri." << QStringList();
}

void TestPronostici::aggiunta() {
    QFETCH(QString, numeri);
    QFETCH(QList<int>, ruote);
    QFETCH(QList<int>, sorti);
    QFETCH(QString, messaggio);
    QFETCH(QStringList, testi);
    prova::Programmadiprova p;
    prova::Finte finte;
    pronostici f(programma());
    clic(&f, QStringLiteral("Command4(1)"));
    for (int w : ruote)
        controllo<QCheckBox>(&f, nomecontrollo(QStringLiteral("Check1"), w - 1))->setChecked(true);
    for (int k : sorti)
        controllo<QCheckBox>(&f, nomecontrollo(QStringLiteral("Check2"), k - 1))->setChecked(true);
    controllo<QLineEdit>(&f, QStringLiteral("Text1"))->setText(numeri);
    clic(&f, QStringLiteral("Command5"));
    QCOMPARE(finte.scatole.texts(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
    QCOMPARE(griglia(&f)->rows(), testi.isEmpty() ? 1 : 2);
    if (!testi.isEmpty()) QCOMPARE(riga(&f, 1), testi + QStringList(5, QString()));
    // The forecast's texts at the left, its results at the right.
    for (int c = 0; c < 8 && !testi.isEmpty(); ++c)
        QCOMPARE(allineamento(griglia(&f), 1, c), c < 3 ? Qt::AlignLeft : Qt::AlignRight);
    // The inputs stay as typed.
    QCOMPARE(controllo<QLineEdit>(&f, QStringLiteral("Text1"))->text(), numeri);
}

void TestPronostici::centounesimo() {
    prova::Programmadiprova p;
    prova::Finte finte;
    pronostici f(programma());
    for (int i = 1; i <= MAXPRONOSTICI + 1; ++i)
        aggiungi(&f, {1}, QString::number(i % 90 + 1), {1});
    QCOMPARE(griglia(&f)->rows(), MAXPRONOSTICI + 1);
    QCOMPARE(finte.scatole.texts(), QStringList{"Il gruppo contiene gia' 100 pronostici."});
}

// The last of 50 draws: Bari holds 5, 12, 33; Napoli and Roma hold 5 and 12 each with
// numbers of 60 and above; Cagliari is not drawn.
std::vector<uint8_t> archiviodiverifica() {
    auto img = prova::immaginediprova(50);
    const int ruote[4][6] = {
        {1, 33, 1, 5, 12, 80}, {2, 0, 0, 0, 0, 0}, {6, 12, 60, 5, 61, 62}, {8, 63, 5, 64, 12, 65}};
    for (const auto& r : ruote)
        for (int pos = 1; pos <= 5; ++pos)
            prova::metti(img, 50, r[0], pos, r[pos]);
    return img;
}

// The longest forecast, on every wheel with ten numbers and every sorte, shows its texts and
// its results in the last draw whole, in columns that were already that wide, all in view,
// before it was added.
void TestPronostici::testiinteri() {
    prova::Programmadiprova p;
    prova::Finte finte;
    pronostici f(programma());
    platform::Grid* g = griglia(&f);
    QList<int> larghezze;
    for (int c = 0; c < 8; ++c)
        larghezze << g->colWidth(c);
    aggiungi(&f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, piuestratti(programma()), {1, 2, 3, 4, 5});
    clic(&f, QStringLiteral("Command3")); // checked against the last draw
    QVERIFY(finte.scatole.texts().isEmpty());
    QCOMPARE(riga(&f, 1)[0], QStringLiteral("Ba.Ca.Fi.Ge.Mi.Na.Pa.Ro.To.Ve"));
    QVERIFY(riga(&f, 1)[3].size() >= 3); // an ambata of two digits at least
    for (int c = 0; c < 8; ++c) {
        QVERIFY2(g->twipsFor(g->textMatrix(1, c)) <= g->colWidth(c), qPrintable(riga(&f, 1)[c]));
        QCOMPARE(g->colWidth(c), larghezze[c]);
    }
    QVERIFY(g->minimumWidth() >= g->widthShowingAllColumns());
}

void TestPronostici::verifica() {
    prova::Programmadiprova p(archiviodiverifica());
    const Stato& s = programma();
    QCOMPARE(s.ultimaestrazione, 50);
    pronostici f(programma());
    aggiungi(&f, {1}, QStringLiteral("5.12.33"), {2});
    aggiungi(&f, {6, 8}, QStringLiteral("5.12"), {2});
    aggiungi(&f, {2}, QStringLiteral("5.12"), {1, 2});
    aggiungi(&f, {1, 2, 3}, QStringLiteral("5.12.33"), {1, 3});
    QCOMPARE(riga(&f, 1).mid(3), QStringList(5, QString()));
    clic(&f, QStringLiteral("Command3"));
    QCOMPARE(riga(&f, 1).mid(3), QStringList({" 3", " 3", " 1", "", ""}));
    QCOMPARE(colori(&f, 1), QStringLiteral("-G---"));
    QCOMPARE(riga(&f, 2).mid(3), QStringList({" 4", " 2", "", "", ""}));
    QCOMPARE(colori(&f, 2), QStringLiteral("-G---"));
    QCOMPARE(riga(&f, 3).mid(3), QStringList(5, QString()));
    QCOMPARE(colori(&f, 3), QStringLiteral("-----"));
    // Firenze adds what its own numbers hit; Cagliari nothing.
    int firenze = 0;
    for (int pos = 1; pos <= 5; ++pos)
        for (int n : {5, 12, 33})
            firenze += s.estr(50, 3, pos) == n;
    QCOMPARE(griglia(&f)->textMatrix(4, 3), platform::plainText(3 + firenze));
    QCOMPARE(colori(&f, 4), QStringLiteral("G-G--"));
    // The check follows the slider: a draw without those numbers on Bari clears the cells.
    auto* cursore = controllo<QSlider>(&f, QStringLiteral("Slider1"));
    for (int e = 49; e >= 1; --e) {
        bool presente = false;
        for (int pos = 1; pos <= 5; ++pos)
            for (int n : {5, 12, 33})
                presente |= s.estr(e, 1, pos) == n;
        if (presente) continue;
        cursore->setValue(e);
        QCOMPARE(riga(&f, 1).mid(3), QStringList(5, QString()));
        QCOMPARE(colori(&f, 1), QStringLiteral("-----"));
        return;
    }
    QFAIL("no draw without those numbers");
}

// The analysis window ends before the last draw held: "Ultima" stops at its end.
void TestPronostici::ultimadellafinestra() {
    prova::Programmadiprova p;
    Stato& s = programma();
    s.ultimaestrazione = s.numestrazioni - 10;
    pronostici f(programma());
    auto* cursore = controllo<QSlider>(&f, QStringLiteral("Slider1"));
    cursore->setValue(s.primaestrazione);
    clic(&f, QStringLiteral("Command3"));
    QCOMPARE(cursore->value(), s.ultimaestrazione);
    QVERIFY(controllo<QLabel>(&f, QStringLiteral("Label2"))
                ->text()
                .startsWith(QStringLiteral("n.") + platform::plainText(s.ultimaestrazione) +
                            QStringLiteral("    ")));
}

void TestPronostici::eliminazione_data() {
    QTest::addColumn<bool>("tasto");
    QTest::newRow("doppio clic") << false;
    QTest::newRow("Canc") << true;
}

// The double-click on a row, or Delete with the row current, asks and deletes it.
void TestPronostici::eliminazione() {
    QFETCH(bool, tasto);
    prova::Programmadiprova p;
    prova::Finte finte;
    pronostici f(programma());
    const auto elimina = [&](int r) {
        griglia(&f)->setCurrentCell(r, 0);
        if (tasto)
            QTest::keyClick(griglia(&f), Qt::Key_Delete);
        else
            emit griglia(&f)->cellDoubleClicked(r, 0);
    };
    // With no forecast it asks nothing.
    elimina(0);
    QVERIFY(finte.scatole.shown().isEmpty());
    for (const char* numeri : {"1.2", "3.4", "5.6"})
        aggiungi(&f, {1}, QString::fromLatin1(numeri), {2});
    finte.scatole.queueAnswer(platform::Answer::No);
    elimina(2);
    QCOMPARE(griglia(&f)->rows(), 4);
    finte.scatole.queueAnswer(platform::Answer::Yes);
    elimina(2);
    QCOMPARE(griglia(&f)->rows(), 3);
    QCOMPARE(griglia(&f)->textMatrix(1, 1), QStringLiteral("01.02"));
    QCOMPARE(griglia(&f)->textMatrix(2, 1), QStringLiteral("05.06"));
    const auto& domanda = finte.scatole.shown().last();
    QCOMPARE(domanda.text, QStringLiteral("Si desidera eliminare il pronostico dal gruppo?"));
    QCOMPARE(domanda.title, QStringLiteral("Conferma eliminazione pronostico"));
    QCOMPARE(domanda.buttons, platform::Buttons::YesNo);
    // Saving now writes exactly the remaining forecasts in grid order.
    const QString nome = p.percorso(QStringLiteral("resto.pro"));
    finte.file.queueChoice(nome);
    clic(&f, QStringLiteral("Command7"));
    QCOMPARE(leggigruppo(nome.toStdString()),
             (std::vector<Pronostico>{{"Ba", "01.02", "A"}, {"Ba", "05.06", "A"}}));
}

void TestPronostici::salvataggioecaricamento() {
    prova::Programmadiprova p;
    prova::Finte finte;
    const QString nome = p.percorso(QStringLiteral("gruppo.pro"));
    {
        pronostici f(programma());
        aggiungi(&f, {1, 6}, QStringLiteral("5.12.33"), {2, 3});
        aggiungi(&f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, QStringLiteral("90"), {1});
        aggiungi(&f, {10}, QStringLiteral("1.2.3.4.5"), {5});
        finte.file.queueCancel();
        clic(&f, QStringLiteral("Command7"));
        QVERIFY(!QFile::exists(nome));
        finte.file.queueChoice(nome);
        clic(&f, QStringLiteral("Command7"));
        const auto& richiesta = finte.file.requests().last();
        QCOMPARE(richiesta.mode, platform::FileDialog::Mode::Save);
        QCOMPARE(richiesta.title, QStringLiteral("Salva gruppo di pronostici"));
        QCOMPARE(richiesta.filter, QStringLiteral("File di pronostici (*.pro)|*.pro"));
    }
    // A forecast not saved, let go (No) before each load; the first load is cancelled.
    pronostici f(programma());
    aggiungi(&f, {1}, QStringLiteral("7"), {1});
    finte.file.queueCancel();
    clic(&f, QStringLiteral("Command1"));
    QCOMPARE(griglia(&f)->rows(), 2);
    finte.file.queueChoice(nome);
    clic(&f, QStringLiteral("Command1"));
    QCOMPARE(finte.file.requests().last().title, QStringLiteral("Leggi gruppo di pronostici"));
    QCOMPARE(finte.file.requests().last().mode, platform::FileDialog::Mode::Open);
    QCOMPARE(griglia(&f)->rows(), 4);
    QCOMPARE(riga(&f, 1).mid(0, 3), QStringList({"Ba.Na", "05.12.33", "A.T"}));
    QCOMPARE(riga(&f, 2).mid(0, 3), QStringList({"Ba.Ca.Fi.Ge.Mi.Na.Pa.Ro.To.Ve", "90", "M"}));
    QCOMPARE(riga(&f, 3).mid(0, 3), QStringList({"Ve", "01.02.03.04.05", "C"}));
    QCOMPARE(finte.scatole.texts(), QStringList(2, DOMANDA));
}

// The forecast dialogs propose the forecast file last chosen, never the backup chosen since.
void TestPronostici::nomeproposto() {
    prova::Programmadiprova p;
    prova::Finte finte;
    pronostici f(programma());
    aggiungi(&f, {1}, QStringLiteral("7"), {1});
    finte.file.queueChoice(p.percorso(QStringLiteral("gruppo.pro")));
    clic(&f, QStringLiteral("Command7"));
    platform::FileDialog& d = platform::commonDialog();
    d.setKind(QStringLiteral("backup"));
    d.setFileName(QStringLiteral("backup.bolv"));
    finte.file.queueChoice(p.percorso(QStringLiteral("backup.bolv")));
    QVERIFY(d.showSave());
    for (const char* comando : {"Command7", "Command1"}) {
        finte.file.queueCancel();
        clic(&f, QString::fromLatin1(comando));
        QCOMPARE(finte.file.requests().last().fileName, QStringLiteral("gruppo.pro"));
    }
}

void TestPronostici::salvasulfiledellaclassifica_data() {
    QTest::addColumn<bool>("si");
    QTest::newRow("Sì: il gruppo lo sostituisce") << true;
    QTest::newRow("No: il file resta com'era") << false;
}

// The ranking window's file of ten forecasts is proposed again by "Salva gruppo"; saving two
// forecasts over it asks Qt's question first, and No leaves it byte for byte.
void TestPronostici::salvasulfiledellaclassifica() {
    QFETCH(bool, si);
    prova::Programmadiprova p;
    prova::Finte finte;
    const QString nome = p.percorso(QStringLiteral("pronostico.pro"));
    platform::FileDialog& d = platform::commonDialog(); // the ranking window chooses it...
    d.setKind(QStringLiteral("pronostici"));
    finte.file.queueChoice(nome);
    QVERIFY(d.showSave());
    std::vector<Pronostico> classifica; // ...and writes its ten forecasts
    for (int n = 1; n <= 10; ++n)
        classifica.push_back({"Ba", "01." + due(n + 1).toStdString(), "A"});
    QVERIFY(scrivigruppo(nome.toStdString(), classifica));
    const QByteArray prima = p.cartella.leggi(QStringLiteral("pronostico.pro"));
    pronostici f(programma());
    aggiungi(&f, {1}, QStringLiteral("7"), {1});
    aggiungi(&f, {2}, QStringLiteral("8.9"), {2});
    finte.file.queueChoice(nome); // Enter on the name proposed
    finte.scatole.queueAnswer(si ? platform::Answer::Yes : platform::Answer::No);
    clic(&f, QStringLiteral("Command7"));
    QCOMPARE(finte.file.requests().last().fileName, QStringLiteral("pronostico.pro"));
    QCOMPARE(finte.scatole.texts(), QStringList{"pronostico.pro esiste già.\nVuoi sostituirlo?"});
    QCOMPARE(finte.scatole.shown().last().title, QStringLiteral("Salva gruppo di pronostici"));
    QCOMPARE(finte.scatole.shown().last().defaultButton, platform::Answer::No);
    if (si)
        QCOMPARE(leggigruppo(nome.toStdString()),
                 (std::vector<Pronostico>{{"Ba", "07", "M"}, {"Ca", "08.09", "A"}}));
    else
        QCOMPARE(p.cartella.leggi(QStringLiteral("pronostico.pro")), prima);
}

void TestPronostici::filerifiutati_data() {
    QTest::addColumn<QByteArray>("contenuto");
    const auto buono = codificagruppo({{"Ba", "05.12", "A"}});
    QTest::newRow("tagliato") << prova::dati({buono.begin(), buono.end() - 3});
    QTest::newRow("vuoto") << QByteArray();
    QTest::newRow("estraneo") << QByteArray("Questo non e' un gruppo di pronostici.\r\n");
    QTest::newRow("numero 95") << prova::dati(codificagruppo({{"Ba", "05.95", "A"}}));
}

void TestPronostici::filerifiutati() {
    QFETCH(QByteArray, contenuto);
    prova::Programmadiprova p;
    prova::Finte finte;
    p.cartella.scrivi(QStringLiteral("rotto.pro"), contenuto);
    pronostici f(programma());
    aggiungi(&f, {1}, QStringLiteral("7.8"), {2});
    clic(&f, QStringLiteral("Command3"));
    const QStringList prima = riga(&f, 1);
    finte.file.queueChoice(p.percorso(QStringLiteral("rotto.pro")));
    finte.scatole.queueAnswer(platform::Answer::No); // the forecast not saved may go
    clic(&f, QStringLiteral("Command1"));
    QCOMPARE(finte.scatole.texts(), (QStringList{DOMANDA, "Nome di file non valido."}));
    QCOMPARE(griglia(&f)->rows(), 2);
    QCOMPARE(riga(&f, 1), prima);
}

// A file as the ranking window writes it (one wheel or all ten, ambo or terno) loads and
// checks against a draw of the shipped archive.
void TestPronostici::filedellaclassifica() {
    QFile spedito(QStringLiteral(BOLV_DATA_DIR "/archivio.dat"));
    QVERIFY(spedito.open(QIODevice::ReadOnly));
    prova::Programmadiprova p(prova::byte(spedito.readAll()));
    prova::Finte finte;
    const Stato& s = programma();
    const int d = s.ultimaestrazione;
    const auto n = [&](int w, int pos) { return due(s.estr(d, w, pos)).toStdString(); };
    const std::vector<Pronostico> classifica = {
        {"To", n(9, 1) + "." + n(9, 2), "A"},
        {"Ba.Ca.Fi.Ge.Mi.Na.Pa.Ro.To.Ve", n(3, 1) + "." + n(3, 2) + "." + n(3, 3), "T"},
    };
    const QString nome = p.percorso(QStringLiteral("pronostico.pro"));
    QVERIFY(scrivigruppo(nome.toStdString(), classifica));
    pronostici f(programma());
    finte.file.queueChoice(nome);
    clic(&f, QStringLiteral("Command1"));
    QCOMPARE(griglia(&f)->rows(), 3);
    clic(&f, QStringLiteral("Command3"));
    QCOMPARE(riga(&f, 1).mid(3, 2), QStringList({" 2", " 1"}));
    QCOMPARE(colori(&f, 1), QStringLiteral("-G---"));
    // Firenze gives the terno; the other wheels may add more hits, never fewer.
    QVERIFY(griglia(&f)->textMatrix(2, 5).trimmed().toInt() >= 1);
    QCOMPARE(colori(&f, 2).at(2), QLatin1Char('G'));
}

void TestPronostici::vocieguida() {
    prova::Avviato a;
    prova::Finte finte;
    a.voce("pronomenu")->trigger();
    QVERIFY(a.aperta(nomi::pronostici));
    QWidget* f = platform::registry().existing(QString::fromLatin1(nomi::pronostici));
    a.voce("prono")->trigger();
    QCOMPARE(platform::registry().existing(QString::fromLatin1(nomi::pronostici)), f);
    clic(f, QStringLiteral("Command8"));
    QCOMPARE(finte.guida.requests().size(), 1);
    QCOMPARE(finte.guida.requests()[0].context, 18);
    // A recomputation closes the manager.
    chiudianalisi();
    QVERIFY(!a.aperta(nomi::pronostici));
}

namespace {

const QString PRONOSTICI = QString::fromLatin1(nomi::pronostici);

// The group the closing tests leave unsaved.
void componigruppo(QWidget* f) {
    aggiungi(f, {1, 6}, QStringLiteral("5.12.33"), {2, 3});
    aggiungi(f, {10}, QStringLiteral("90"), {1});
}

// What "Salva gruppo" writes for that group, from a manager of its own.
QByteArray comesalvagruppo(const prova::Programmadiprova& p, prova::Finte& finte) {
    pronostici g(programma());
    componigruppo(&g);
    finte.file.queueChoice(p.percorso(QStringLiteral("atteso.pro")));
    clic(&g, QStringLiteral("Command7"));
    return p.cartella.leggi(QStringLiteral("atteso.pro"));
}

// The manager opened from its menu entry in a started program.
QWidget* aprigestore(const prova::Avviato& a) {
    a.voce("pronomenu")->trigger();
    return platform::registry().existing(PRONOSTICI);
}

// One of the ways the manager is closed: its frame closed by Ctrl+F4 or its close button,
// the activation of the pair tables (menu entry) or triple tables (toolbar key), the restore of an
// archive (the recomputation of an archive already written), the main window's "Esci" or its close.
void percorri(const QString& rotta, prova::Avviato& a) {
    if (rotta == QLatin1String("Ctrl+F4"))
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    else if (rotta == QLatin1String("chiusura della cornice"))
        platform::registry().subWindow(PRONOSTICI)->close();
    else if (rotta == QLatin1String("Attiva Ambi"))
        a.voce("attambi_menu")->trigger();
    else if (rotta == QLatin1String("Attiva Terni"))
        a.voce("attivat")->trigger();
    else if (rotta == QLatin1String("ripristino"))
        a.voce("rbmenu")->trigger();
    else if (rotta == QLatin1String("Esci"))
        a.voce("escmenu")->trigger();
    else
        a.m().close();
}

// Whether the route went on to its end.
bool proseguita(const QString& rotta, const prova::Avviato& a) {
    if (rotta == QLatin1String("Attiva Ambi")) return programma().ambiattivi;
    if (rotta == QLatin1String("Attiva Terni")) return programma().ternattivi;
    if (rotta == QLatin1String("Esci") || rotta == QLatin1String("chiusura di Bolv"))
        return !a.m().isVisible();
    return !a.aperta(nomi::pronostici);
}

} // namespace

void TestPronostici::chiusuraconpronostici_data() {
    using platform::Answer;
    QTest::addColumn<QString>("rotta");
    QTest::addColumn<bool>("annullabile");       // the question offers Annulla
    QTest::addColumn<QList<Answer>>("risposte"); // one for each time it is asked
    QTest::addColumn<bool>("primosalvataggioannullato");
    QTest::addColumn<bool>("resta"); // the window stays with its group, the route steps back
    QTest::addColumn<bool>("salvato");
    const auto nuovariga = [](const QString& rotta, const char* caso, bool annullabile,
                              QList<Answer> risposte, bool annullato, bool resta, bool salvato) {
        QTest::addRow("%s: %s", qPrintable(rotta), caso)
            << rotta << annullabile << risposte << annullato << resta << salvato;
    };
    for (const char* r : {"Ctrl+F4", "chiusura della cornice", "Attiva Ambi", "Attiva Terni",
                          "Esci", "chiusura di Bolv"}) {
        const QString rotta = QString::fromLatin1(r);
        nuovariga(rotta, "Sì salva", true, {Answer::Yes}, false, false, true);
        nuovariga(rotta, "No scarta", true, {Answer::No}, false, false, false);
        nuovariga(rotta, "Annulla resta", true, {Answer::Cancel}, false, true, false);
        nuovariga(rotta, "Sì, salvataggio annullato: resta", true, {Answer::Yes}, true, true,
                  false);
    }
    const QString ripristino = QStringLiteral("ripristino");
    nuovariga(ripristino, "Sì salva", false, {Answer::Yes}, false, false, true);
    nuovariga(ripristino, "No scarta", false, {Answer::No}, false, false, false);
    nuovariga(ripristino, "Sì, salvataggio annullato: chiede ancora", false,
              {Answer::Yes, Answer::Yes}, true, false, true);
    // Escape or the box's close button, which the box answers with Cancel.
    nuovariga(ripristino, "Escape: chiede ancora, Sì salva", false, {Answer::Cancel, Answer::Yes},
              false, false, true);
    nuovariga(ripristino, "Escape: chiede ancora, No scarta", false, {Answer::Cancel, Answer::No},
              false, false, false);
}

// Every way that closes the manager with a group not saved asks first, and only that: Yes
// saves as "Salva gruppo" does, No lets the group go; Annulla, or a save that did not
// happen, keeps the window, its group and what the route would have changed, where the
// route can still step back. A recomputation of an archive already written cannot: it asks,
// with Sì and No only, until the group is saved or let go by an explicit No.
void TestPronostici::chiusuraconpronostici() {
    QFETCH(QString, rotta);
    QFETCH(bool, annullabile);
    QFETCH(QList<platform::Answer>, risposte);
    QFETCH(bool, primosalvataggioannullato);
    QFETCH(bool, resta);
    QFETCH(bool, salvato);
    prova::Avviato a;
    prova::Finte finte;
    const QByteArray atteso = comesalvagruppo(a.p, finte);
    QVERIFY(QTest::qWaitForWindowActive(&a.m()));
    QWidget* f = aprigestore(a);
    componigruppo(f);
    const QStringList prima = riga(f, 1) + riga(f, 2);
    QTRY_VERIFY(f->isAncestorOf(QApplication::focusWidget()));
    if (rotta == QLatin1String("ripristino")) {
        a.p.cartella.scrivi(QStringLiteral("copia.bolv"), prova::dati(a.p.archivio));
        finte.file.queueChoice(a.p.percorso(QStringLiteral("copia.bolv")));
    }
    if (primosalvataggioannullato) finte.file.queueCancel();
    const QString nome = a.p.percorso(QStringLiteral("gruppo.pro"));
    finte.file.queueChoice(nome);
    for (platform::Answer r : risposte)
        finte.scatole.queueAnswer(r);
    finte.scatole.clearShown();
    percorri(rotta, a);
    QStringList domande;
    for (const platform::ShownBox& b : finte.scatole.shown()) {
        if (b.buttons == platform::Buttons::Ok) continue;
        domande << b.text;
        QCOMPARE(b.buttons,
                 annullabile ? platform::Buttons::YesNoCancel : platform::Buttons::YesNoRequired);
    }
    QCOMPARE(domande, QStringList(risposte.size(), DOMANDA));
    if (salvato) {
        QCOMPARE(finte.file.requests().last().title, QStringLiteral("Salva gruppo di pronostici"));
        QCOMPARE(a.p.cartella.leggi(QStringLiteral("gruppo.pro")), atteso);
    } else {
        QVERIFY(!QFile::exists(nome));
    }
    QCOMPARE(proseguita(rotta, a), !resta);
    QCOMPARE(a.aperta(nomi::pronostici) && a.m().isVisible(), resta);
    if (resta) QCOMPARE(riga(f, 1) + riga(f, 2), prima);
}

void TestPronostici::quandochiede_data() {
    QTest::addColumn<QStringList>("passi");
    QTest::addColumn<bool>("chiede");
    QTest::newRow("gruppo vuoto") << QStringList() << false;
    QTest::newRow("aggiunto") << QStringList{"aggiungi"} << true;
    QTest::newRow("aggiunto e tolto") << QStringList{"aggiungi", "elimina"} << false;
    QTest::newRow("svuotato da Nuovo gruppo") << QStringList{"aggiungi", "nuovo"} << false;
    QTest::newRow("salvato") << QStringList{"aggiungi", "salva"} << false;
    QTest::newRow("salvato, poi aggiunto") << QStringList{"aggiungi", "salva", "aggiungi"} << true;
    QTest::newRow("salvataggio annullato") << QStringList{"aggiungi", "annulla"} << true;
    QTest::newRow("salvataggio non riuscito") << QStringList{"aggiungi", "nonriesce"} << true;
    QTest::newRow("caricato") << QStringList{"carica"} << false;
    QTest::newRow("caricato, poi eliminato") << QStringList{"carica", "elimina"} << true;
    QTest::newRow("aggiunto, poi caricato") << QStringList{"aggiungi", "carica"} << false;
}

// A group that is empty, or as it was last saved or loaded, lets the program end with its
// own question; any other puts the forecast question in its place.
void TestPronostici::quandochiede() {
    QFETCH(QStringList, passi);
    QFETCH(bool, chiede);
    prova::Avviato a;
    prova::Finte finte;
    QWidget* f = aprigestore(a);
    const QString caricato = a.p.percorso(QStringLiteral("caricato.pro"));
    QVERIFY(scrivigruppo(caricato.toStdString(), {{"Ba", "01.02", "A"}, {"Ca", "03", "M"}}));
    int aggiunti = 0;
    for (const QString& passo : passi) {
        if (passo == QLatin1String("aggiungi")) {
            aggiungi(f, {1}, QString::number(++aggiunti), {1});
        } else if (passo == QLatin1String("elimina")) {
            griglia(f)->setCurrentCell(1, 0);
            finte.scatole.queueAnswer(platform::Answer::Yes);
            emit griglia(f)->cellDoubleClicked(1, 0);
        } else if (passo == QLatin1String("nuovo")) {
            clic(f, QStringLiteral("Command6"));
        } else if (passo == QLatin1String("carica")) {
            finte.file.queueChoice(caricato);
            clic(f, QStringLiteral("Command1"));
        } else {
            if (passo == QLatin1String("annulla"))
                finte.file.queueCancel();
            else
                finte.file.queueChoice(a.p.percorso(passo == QLatin1String("salva")
                                                        ? QStringLiteral("gruppo.pro")
                                                        : QStringLiteral("manca/gruppo.pro")));
            clic(f, QStringLiteral("Command7"));
        }
    }
    finte.scatole.clearShown();
    finte.scatole.queueAnswer(chiede ? platform::Answer::Cancel : platform::Answer::No);
    a.voce("escmenu")->trigger();
    QCOMPARE(finte.scatole.texts(), QStringList{chiede ? DOMANDA : "Sicuro di voler uscire?"});
    QVERIFY(a.m().isVisible());
    QVERIFY(a.aperta(nomi::pronostici));
}

namespace {

// Every text of the grid, row by row.
QStringList tuttelerighe(QWidget* f) {
    QStringList t;
    for (int r = 0; r < griglia(f)->rows(); ++r)
        t += riga(f, r);
    return t;
}

} // namespace

void TestPronostici::nuovoecarica_data() {
    using platform::Answer;
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("gruppo");            // "vuoto", "salvato" or "nonsalvato"
    QTest::addColumn<QList<Answer>>("risposte");    // one for each time it is asked
    QTest::addColumn<bool>("salvataggioannullato"); // the save Sì asks for
    QTest::addColumn<bool>("prosegue");
    for (const char* c : {"Command6", "Command1"}) {
        const QString comando = QString::fromLatin1(c);
        const auto nuovariga = [&](const char* caso, const char* gruppo, QList<Answer> risposte,
                                   bool annullato, bool prosegue) {
            QTest::addRow("%s: %s", c, caso)
                << comando << QString::fromLatin1(gruppo) << risposte << annullato << prosegue;
        };
        nuovariga("Annulla resta", "nonsalvato", {Answer::Cancel}, false, false);
        nuovariga("No prosegue", "nonsalvato", {Answer::No}, false, true);
        nuovariga("Sì salva e prosegue", "nonsalvato", {Answer::Yes}, false, true);
        nuovariga("Sì, salvataggio annullato: resta", "nonsalvato", {Answer::Yes}, true, false);
        nuovariga("gruppo vuoto: non chiede", "vuoto", {}, false, true);
        nuovariga("gruppo salvato: non chiede", "salvato", {}, false, true);
    }
}

// "Nuovo gruppo" and "Carica gruppo" ask first of a group not saved, with Sì, No and
// Annulla: Sì saves as "Salva gruppo" does, and Annulla, or a save that did not happen,
// keeps the group, "Carica gruppo" then asking for no file.
void TestPronostici::nuovoecarica() {
    QFETCH(QString, comando);
    QFETCH(QString, gruppo);
    QFETCH(QList<platform::Answer>, risposte);
    QFETCH(bool, salvataggioannullato);
    QFETCH(bool, prosegue);
    prova::Programmadiprova p;
    prova::Finte finte;
    const QString caricato = p.percorso(QStringLiteral("caricato.pro"));
    QVERIFY(scrivigruppo(caricato.toStdString(), {{"Ba", "01.02", "A"}}));
    pronostici f(programma());
    if (gruppo != QLatin1String("vuoto")) componigruppo(&f);
    if (gruppo == QLatin1String("salvato")) {
        finte.file.queueChoice(p.percorso(QStringLiteral("prima.pro")));
        clic(&f, QStringLiteral("Command7"));
    }
    const QStringList prima = tuttelerighe(&f);
    const bool salva = risposte == QList<platform::Answer>{platform::Answer::Yes};
    const QString nome = p.percorso(QStringLiteral("gruppo.pro"));
    if (salva && salvataggioannullato)
        finte.file.queueCancel();
    else if (salva)
        finte.file.queueChoice(nome);
    finte.file.queueChoice(caricato);
    for (platform::Answer r : risposte)
        finte.scatole.queueAnswer(r);
    const qsizetype chiesteprima = finte.file.requests().size();
    clic(&f, comando);
    QCOMPARE(finte.scatole.texts(), QStringList(risposte.size(), DOMANDA));
    for (const platform::ShownBox& b : finte.scatole.shown())
        QCOMPARE(b.buttons, platform::Buttons::YesNoCancel);
    if (salva && !salvataggioannullato)
        QCOMPARE(leggigruppo(nome.toStdString()),
                 (std::vector<Pronostico>{{"Ba.Na", "05.12.33", "A.T"}, {"Ve", "90", "M"}}));
    else
        QVERIFY(!QFile::exists(nome));
    const bool carica = comando == QLatin1String("Command1");
    const auto richieste = finte.file.requests().mid(chiesteprima);
    QCOMPARE(
        std::count_if(richieste.begin(), richieste.end(),
                      [](const auto& r) { return r.mode == platform::FileDialog::Mode::Open; }),
        carica && prosegue ? 1 : 0);
    if (!prosegue)
        QCOMPARE(tuttelerighe(&f), prima);
    else if (carica)
        QCOMPARE(tuttelerighe(&f).mid(8), (QStringList{"Ba", "01.02", "A"} + QStringList(5, {})));
    else
        QCOMPARE(griglia(&f)->rows(), 1);
}

QTEST_MAIN(TestPronostici)
#include "test_pronostici.moc"
