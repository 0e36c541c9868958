// The run-time option commands: first as plain functions over the state and a recording
// face of the main window, then through the main window's own entries and toolbar keys.
#include "archiviodiprova.h"

#include "avvio.h"
#include "bolvmain.h"
#include "copiearchivio.h"
#include "elabora.h"
#include "estremi.h"
#include "nuovaestrazione.h"
#include "opzioni.h"

#include "filedialog.h"
#include "messagebox.h"
#include "textformat.h"
#include "windowregistry.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <map>

using namespace bolv;
using prova::Avviato;

namespace {

// Remembers the last state written for every name; names never written are absent.
struct Vocifinte : VociPrincipale {
    // Each map keeps the last value written for an entry name by abilita, spunta or mostra, so a
    // second write replaces the first. A name that was never written stays absent, which lets
    // stato tell "never touched" apart from "set to false".
    std::map<std::string, bool> abilitate, spuntate, visibili;
    // Last text passed to pannellooutput, compared against "Output: file" and "Output: stampante"
    // in outputecarattere.
    std::string pannello;
    // Only a successful impostasfondo changes this, so after a refusal it still shows the previous
    // background.
    Sfondo sfondo = Sfondo::nessuno;
    std::string filesfondo;
    bool caricabile = true; // whether a picture file loads

    // Overwrites earlier writes: only the final enabled state of each name survives a sequence of
    // calls.
    void abilita(const std::string& n, bool a) override { abilitate[n] = a; }
    void spunta(const std::string& n, bool s) override { spuntate[n] = s; }
    // A name that was never marked reads as unchecked, exactly like one that was marked false.
    bool spuntata(const std::string& n) const override {
        const auto i = spuntate.find(n);
        return i != spuntate.end() && i->second;
    }
    void mostra(const std::string& n, bool v) override { visibili[n] = v; }
    void pannellooutput(const std::string& t) override { pannello = t; }
    // Only a Sfondo::file request can be refused, and only when caricabile is false. A refusal
    // returns false and leaves sfondo and filesfondo untouched, so the test sees what the caller
    // falls back to.
    bool impostasfondo(Sfondo s, const std::string& f) override {
        if (s == Sfondo::file && !caricabile) return false;
        sfondo = s;
        filesfondo = f;
        return true;
    }
    // -1 never written, else 0 or 1.
    static int stato(const std::map<std::string, bool>& m, const std::string& n) {
        const auto i = m.find(n);
        return i == m.end() ? -1 : i->second;
    }
};

// Entry names for the three start years, spelled "opz" followed by the year, as annoinizio builds
// them with std::to_string.
const char* const ANNIVOCI[] = {"opz1871", "opz1939", "opz1945"};
// Insertion entries that the weekday modes switch off together; modi expects all five to receive
// the same state.
const char* const INSERIMENTI[] = {"insmenu", "insintmenu", "insfondo", "insint", "incolla"};

// The draw in slot d of the state, and whether it is the first of its year or later.
bool primodellanno(const Stato& s, int d, int anno) {
    // For 1871 only slot 1 qualifies, whatever date is stored there.
    if (anno == 1871) return d == 1;
    // The slot must be in the year or later, and the slot before it must be earlier. For 1939 that
    // means slot d is dated 1939 or after and slot d-1 is 1938 or before. The d == 1 test stops
    // slot 0 from being read.
    return s.dateestrazioni[d].anno >= anno && (d == 1 || s.dateestrazioni[d - 1].anno < anno);
}

// Decodes the UTF-8 literals so that accented messages compare equal to the QStrings built from
// the registry and the boxes.
QString testo(const char* t) {
    return QString::fromUtf8(t);
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
class TestOpzioni : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void annoinizio_data();
    void annoinizio();
    void modi_data();
    void modi();
    void nessunascritturainunmodoalterno_data();
    void nessunascritturainunmodoalterno();
    void attivazioni();
    void outputecarattere();
    void barre();
    void caricasfondo_data();
    void caricasfondo();
    void visualizzasfondo();
    void caricasfondoapretralefoto();
    void intermedio_data();
    void intermedio();

    void intermediodamenuebarra_data();
    void intermediodamenuebarra();
    void annoconnoperdamenuebarra();
    void modidallafinestra();
    void attivazionidallafinestra();
};

// Six rows: each year in modes 0 and 1. Mode 2 is left out because modidallafinestra shows the
// year entries greyed in that mode.
void TestOpzioni::annoinizio_data() {
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("anno");
    for (int anno : {1871, 1939, 1945}) {
        QTest::addRow("tutte %d", anno) << 0 << anno;
        QTest::addRow("sabato %d", anno) << 1 << anno;
    }
}

// The start year is found in the archive held, in every mode it can be chosen in.
void TestOpzioni::annoinizio() {
    QFETCH(int, modo);
    QFETCH(int, anno);
    prova::Programmadiprova p;
    Stato& s = programma();
    Vocifinte v;
    s.modoestrazioni = modo;
    // Recomputes in the chosen mode first, so that the registry reset on the next line leaves only
    // sceglianno's own recomputation to count.
    elabora(s);
    p.registro = {};
    sceglianno(s, v, anno);
    QVERIFY(primodellanno(s, s.primaestrazione, anno));
    // Choosing a start year also moves the end to the last draw held.
    QCOMPARE(s.ultimaestrazione, s.numestrazioni);
    for (const char* voce : ANNIVOCI)
        QCOMPARE(Vocifinte::stato(v.spuntate, voce), int(voce == "opz" + std::to_string(anno)));
    QCOMPARE(p.registro.ricalcoli, 1);
    // Choosing a year works on memory only; the archive file must match the one written at setup.
    QVERIFY(p.archiviointatto());
}

void TestOpzioni::modi_data() {
    QTest::addColumn<QList<int>>("prima"); // modes chosen first, from "Tutte"
    QTest::addColumn<int>("anno");         // start year chosen after them, 0 none
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("cambia");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<int>("inserimento"); // -1 untouched, else enabled or not
    // Expected state of "inifinmenu": -1 untouched, 0 disabled, 1 enabled.
    QTest::addColumn<int>("estremi");
    // Expected state of every entry in ANNIVOCI, with the same encoding.
    QTest::addColumn<int>("anni");

    // The texts are compared character for character with the warning shown, so they must stay
    // exactly as written here.
    const QString finale = testo("L'estrazione finale verrà impostata automaticamente "
                                 "all'ultima disponibile. L'estrazione iniziale verra' "
                                 "impostata alla prima.");
    // The Saturday warning is followed by the final-draw sentence, while the Wednesday warning
    // stands alone.
    const QString sabato = testo("Non sarà possibile inserire nuove estrazioni fino a che non "
                                 "si ripristinerà il modo continuo dell'archivio.") +
                           finale;
    const QString mercoledi =
        testo("Come estrazione iniziale viene impostata la prima estrazione avvenuta di "
              "mercoledi. Non sarà possibile inserire nuove estrazioni fino a che non si "
              "ripristinerà il modo contiinuo dell'archivio.");
    // From "Tutte" to Saturday: the insertion entries are disabled (0), and the start/end entry
    // and the year entries are enabled (1).
    QTest::newRow("tutte -> sabato") << QList<int>{} << 0 << 1 << true << sabato << 0 << 1 << 1;
    // Wednesday disables the start/end entry (0) and writes nothing to the year entries (-1).
    QTest::newRow("tutte -> mercoledi")
        << QList<int>{} << 0 << 2 << true << mercoledi << 0 << -1 << 0;
    QTest::newRow("sabato -> tutte") << QList<int>{1} << 0 << 0 << true << finale << 1 << 1 << 1;
    QTest::newRow("sabato, 1939 -> tutte")
        << QList<int>{1} << 1939 << 0 << true << finale << 1 << 1 << 1;
    QTest::newRow("mercoledi -> sabato")
        << QList<int>{2} << 0 << 1 << true << sabato << 0 << 1 << 1;
    // Choosing the mode already in force returns false and writes no entry at all, even after a
    // start year was picked in between.
    QTest::newRow("sabato twice, 1939 meanwhile")
        << QList<int>{1} << 1939 << 1 << false << QString() << -1 << -1 << -1;
    QTest::newRow("tutte again") << QList<int>{} << 0 << 0 << false << QString() << -1 << -1 << -1;
}

void TestOpzioni::modi() {
    QFETCH(QList<int>, prima);
    QFETCH(int, anno);
    QFETCH(int, modo);
    QFETCH(bool, cambia);
    QFETCH(QString, messaggio);
    QFETCH(int, inserimento);
    QFETCH(int, estremi);
    QFETCH(int, anni);
    prova::Programmadiprova p;
    Stato& s = programma();
    Vocifinte v;
    // Each preparatory mode must count as a change, so every list starts from mode 0 and moves to
    // a different mode.
    for (int m : prima)
        QVERIFY(sceglimodo(s, v, m));
    if (anno) sceglianno(s, v, anno);
    // Remembered so that the no-change rows can prove the start draw was left alone.
    const int inizio = s.primaestrazione;
    // The fake and the registry are cleared so that only the call under test is checked.
    v = {};
    p.registro = {};

    QCOMPARE(sceglimodo(s, v, modo), cambia);
    QCOMPARE(s.modoestrazioni, modo);
    QCOMPARE(p.registro.ricalcoli, cambia ? 1 : 0);
    // One warning when the mode changes, none otherwise; size_t(bool) gives 1 or 0.
    QCOMPARE(p.registro.avvisi.size(), size_t(cambia));
    if (cambia) QCOMPARE(QString::fromStdString(p.registro.avvisi[0]), messaggio);
    for (const char* voce : INSERIMENTI)
        QCOMPARE(Vocifinte::stato(v.abilitate, voce), inserimento);
    QCOMPARE(Vocifinte::stato(v.abilitate, "inifinmenu"), estremi);
    for (const char* voce : ANNIVOCI)
        QCOMPARE(Vocifinte::stato(v.abilitate, voce), anni);
    // An unchanged mode keeps the start draw and writes no checkmark.
    if (!cambia) {
        QCOMPARE(s.primaestrazione, inizio);
        QVERIFY(v.spuntate.empty());
        return;
    }
    // A new mode always analyses its whole archive, from the first draw to the last.
    QCOMPARE(s.primaestrazione, 1);
    QCOMPARE(s.ultimaestrazione, s.numestrazioni);
    QVERIFY(!s.reimpostaultima);
    // Exactly one of the three mode entries is checked; std::array deduces an array of three const
    // char* here.
    for (int m = 0; m <= 2; ++m)
        QCOMPARE(v.spuntata(std::array{"tuttemenu", "sabatomenu", "solomercoledimenu"}[m]),
                 m == modo);
    // Wednesday writes no year marks. The other modes check only opz1871, because the start draw
    // is reset to 1.
    if (modo == 2) {
        for (const char* voce : ANNIVOCI)
            QCOMPARE(Vocifinte::stato(v.spuntate, voce), -1);
    } else {
        for (const char* voce : ANNIVOCI)
            QCOMPARE(Vocifinte::stato(v.spuntate, voce), int(voce == std::string("opz1871")));
    }
    QVERIFY(p.archiviointatto());
}

void TestOpzioni::nessunascritturainunmodoalterno_data() {
    QTest::addColumn<int>("modo");
    QTest::newRow("solo sabato") << 1;
    QTest::newRow("solo mercoledi") << 2;
}

// In a weekday mode memory holds only part of the archive: whatever the user does with the
// options, the estremi dialog and the file commands, the archive file stays as it was.
void TestOpzioni::nessunascritturainunmodoalterno() {
    QFETCH(int, modo);
    prova::Programmadiprova p;
    Stato& s = programma();
    Vocifinte v;
    // Each step below reads or writes memory, exports, or copies. The final archiviointatto proves
    // that none of them rewrote the archive from the partial data.
    QVERIFY(sceglimodo(s, v, modo));
    for (int anno : {1939, 1945, 1871})
        sceglianno(s, v, anno);
    attivaambi(s, v);
    attivaterni(s, v);
    // Narrows the range to slots 2 through numestrazioni-1 before activating the triples again, so
    // they are computed over a range other than the full one.
    impostaestremi(s, 2, s.numestrazioni - 1);
    attivaterni(s, v);
    sceglioutput(s, v, true);
    sceglicarattere(s, v, 10);
    // Export goes through a formatter that writes "x" for every date and must succeed.
    QVERIFY(esportaarchivio(s, [](const Data&) { return std::string("x"); }));
    // A backup copy into the test folder is expected to return std::nullopt.
    QCOMPARE(copiabackup(s, p.percorso("copia.bolv").toStdString()), std::nullopt);
    QVERIFY(sceglimodo(s, v, modo == 1 ? 2 : 1));
    QVERIFY(p.archiviointatto());
}

void TestOpzioni::attivazioni() {
    prova::Programmadiprova p;
    Stato& s = programma();
    Vocifinte v;
    // Activating the pairs fills ritardiambi with one update and no full recomputation. It leaves
    // the triples inactive.
    attivaambi(s, v);
    QVERIFY(s.ambiattivi && !s.ternattivi);
    QVERIFY(!s.ritardiambi.empty());
    QCOMPARE(p.registro.aggiornamenti, 1);
    QCOMPARE(p.registro.ricalcoli, 0);
    QCOMPARE(Vocifinte::stato(v.abilitate, "maxritmenu"), 1);
    QCOMPARE(Vocifinte::stato(v.abilitate, "classifica"), 1);
    // The pairs' own menu entry is disabled and their toolbar key hidden once they are active.
    QCOMPARE(Vocifinte::stato(v.abilitate, "attambi_menu"), 0);
    QCOMPARE(Vocifinte::stato(v.visibili, "attivaa"), 0);
    // The triples' entry is not touched by activating the pairs.
    QCOMPARE(Vocifinte::stato(v.abilitate, "ternimenu"), -1);

    // Chosen again (a key pressed twice before the window caught up): nothing is rebuilt.
    attivaambi(s, v);
    // The update count stays at 1: a second activation rebuilds nothing.
    QCOMPARE(p.registro.aggiornamenti, 1);

    // Cleared so the writes made by the triples are seen on their own.
    v = {};
    attivaterni(s, v);
    QVERIFY(s.ternattivi);
    QVERIFY(!s.ritarditerni.empty());
    QCOMPARE(p.registro.aggiornamenti, 2);
    QCOMPARE(Vocifinte::stato(v.abilitate, "ternimenu"), 1);
    QCOMPARE(Vocifinte::stato(v.abilitate, "tvergini"), 1);
    QCOMPARE(Vocifinte::stato(v.abilitate, "classifica"), 1);
    QCOMPARE(Vocifinte::stato(v.abilitate, "attterni_menu"), 0);
    QCOMPARE(Vocifinte::stato(v.visibili, "attivat"), 0);
    // The ranking entry is the pairs' alone.
    QCOMPARE(Vocifinte::stato(v.abilitate, "maxritmenu"), -1);

    // The next recomputation drops both.
    sceglianno(s, v, 1939);
    QVERIFY(!s.ambiattivi && !s.ternattivi);
}

void TestOpzioni::outputecarattere() {
    prova::Programmadiprova p;
    Stato& s = programma();
    Vocifinte v;
    // True comes first, so the false pass proves the file entry gets unchecked again.
    for (bool sufile : {true, false}) {
        sceglioutput(s, v, sufile);
        QCOMPARE(s.stampasufile, sufile);
        QCOMPARE(v.spuntata("stfilemenu"), sufile);
        QCOMPARE(v.spuntata("stampantemenu"), !sufile);
        QCOMPARE(v.pannello, std::string(sufile ? "Output: file" : "Output: stampante"));
    }
    // Each size from 5 to 10 checks its own "f<d>menu" entry and unchecks the other five.
    for (int d = 5; d <= 10; ++d) {
        sceglicarattere(s, v, d);
        QCOMPARE(s.dimensionecarattere, d);
        for (int e = 5; e <= 10; ++e)
            QCOMPARE(v.spuntata("f" + std::to_string(e) + "menu"), e == d);
    }
}

void TestOpzioni::barre() {
    Vocifinte v;
    mostrabarra(v, 1, false);
    mostrabarra(v, 2, true);
    // Map lookups are case-sensitive, so "Toolbar1" and "toolbar2" are matched exactly as spelled.
    QCOMPARE(Vocifinte::stato(v.visibili, "Toolbar1"), 0);
    QCOMPARE(Vocifinte::stato(v.visibili, "toolbar2"), 1);
    QVERIFY(!v.spuntata("barramenu1"));
    QVERIFY(v.spuntata("barramenu2"));
}

void TestOpzioni::caricasfondo_data() {
    QTest::addColumn<QString>("scelto"); // a file name in the program folder
    QTest::addColumn<bool>("caricabile");
    QTest::addColumn<bool>("riuscito");
    QTest::addColumn<QByteArray>("sfondodopo");
    QTest::newRow("another picture") << "nuovo.jpg" << true << true << QByteArray("nuovo");
    // Choosing the program's own sfondo.jpg succeeds and leaves its content as it was.
    QTest::newRow("sfondo.jpg itself") << "sfondo.jpg" << true << true << QByteArray("vecchio");
    // A missing file fails and keeps the old picture.
    QTest::newRow("missing file") << "manca.jpg" << true << false << QByteArray("vecchio");
    // A file that does not decode is still copied over sfondo.jpg ("nuovo"), but the call reports
    // failure and the entry stays unchecked.
    QTest::newRow("not a picture") << "nuovo.jpg" << false << false << QByteArray("nuovo");
}

void TestOpzioni::caricasfondo() {
    QFETCH(QString, scelto);
    QFETCH(bool, caricabile);
    QFETCH(bool, riuscito);
    QFETCH(QByteArray, sfondodopo);
    prova::Programmadiprova p;
    // File contents act as markers, so the test can tell which picture ended up in sfondo.jpg.
    p.cartella.scrivi(QStringLiteral("sfondo.jpg"), "vecchio");
    p.cartella.scrivi(QStringLiteral("nuovo.jpg"), "nuovo");
    Vocifinte v;
    v.caricabile = caricabile;
    // The bolv:: qualifier is needed because the slot named caricasfondo hides the free function
    // of the same name.
    QCOMPARE(bolv::caricasfondo(programma(), v, p.percorso(scelto).toStdString()), riuscito);
    QCOMPARE(p.cartella.leggi(QStringLiteral("sfondo.jpg")), sfondodopo);
    QCOMPARE(v.spuntata("sfondomenu"), riuscito);
    // On success the window is given the copy in the program folder, not the file the user picked.
    if (riuscito) QCOMPARE(QString::fromStdString(v.filesfondo), p.percorso("sfondo.jpg"));
    // No temporary copy is left behind, whether the load succeeds or fails.
    QVERIFY(!QFile::exists(p.percorso("sfondo.jpg.tmp")));
}

void TestOpzioni::visualizzasfondo() {
    using Sfondo = VociPrincipale::Sfondo;
    prova::Programmadiprova p;
    const Stato& s = programma();
    Vocifinte v;
    mostrasfondo(s, v, true);
    // With no sfondo.jpg in the program folder, showing the background falls back to the built-in
    // one.
    QCOMPARE(v.sfondo, Sfondo::incorporato); // no "sfondo.jpg" yet
    mostrasfondo(s, v, false);
    QCOMPARE(v.sfondo, Sfondo::nessuno);
    QVERIFY(!v.spuntata("sfondomenu"));
    p.cartella.scrivi(QStringLiteral("sfondo.jpg"), "immagine");
    mostrasfondo(s, v, true);
    QCOMPARE(v.sfondo, Sfondo::file);
    QVERIFY(v.spuntata("sfondomenu"));
    v.caricabile = false; // a picture that does not decode
    // When the file is refused, showing the background again falls back to the built-in picture.
    mostrasfondo(s, v, true);
    QCOMPARE(v.sfondo, Sfondo::incorporato);
}

// The answers to "Inserimento Intermedio", from appending mode and an insertion point of 7:
// a row that changes nothing leaves both. "@" stands for the last draw held. Only a number
// as a whole is one: a text that merely begins with digits is refused like any other.
struct Risposta {
    const char* nome;
    bool annullata;
    const char* risposta;
    bool mostra;    // the entry window is shown, in insert mode
    int punto;      // -1: the last draw held
    bool nonvalido; // "Il valore inserito non è valido."
};
// Cancel and an empty answer keep point 7 with no warning. A leading space is accepted, but a
// trailing letter is refused. A decimal is rounded with ties to even: "2.5" gives 2 and "3.5"
// gives 4.
const Risposta RISPOSTE[] = {
    {"cancel", true, "", false, 7, false},
    {"empty", false, "", false, 7, false},
    {"0", false, "0", true, 0, false},
    {"the last draw", false, "@", true, -1, false},
    {"one past it", false, "@+1", false, 7, true},
    {"negative", false, "-1", false, 7, true},
    {"abc", false, "abc", false, 7, true},
    {"an Arabic-Indic digit", false, "٣", false, 7, true},
    {"hexadecimal", false, "0x10", false, 7, true},
    {"points", false, "....", false, 7, true},
    {" 12", false, " 12", true, 12, false},
    {" 12x", false, " 12x", false, 7, true},
    {"2.5", false, "2.5", true, 2, false},
    {"3.5", false, "3.5", true, 4, false},
};

// One shared column list keeps both data functions pushing values in the same order.
// intermediodamenuebarra_data appends "voce" after these columns.
static void colonnerisposte() {
    QTest::addColumn<bool>("annullata");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<bool>("mostra");
    QTest::addColumn<int>("punto");
    QTest::addColumn<bool>("nonvalido");
}

void TestOpzioni::intermedio_data() {
    colonnerisposte();
    for (const Risposta& r : RISPOSTE)
        QTest::newRow(r.nome) << r.annullata << QString::fromUtf8(r.risposta) << r.mostra << r.punto
                              << r.nonvalido;
}

// "@" is the last draw held, "@+1" one past it.
static QString risolvi(QString risposta, int numestrazioni) {
    // "@+1" is replaced before "@". Otherwise "@+1" would become "N+1" text instead of a number:
    // with 5000 draws it gives "5001".
    return risposta.replace(QStringLiteral("@+1"), QString::number(numestrazioni + 1))
        .replace(QStringLiteral("@"), QString::number(numestrazioni));
}

void TestOpzioni::intermedio() {
    QFETCH(bool, annullata);
    QFETCH(QString, risposta);
    QFETCH(bool, mostra);
    QFETCH(int, punto);
    QFETCH(bool, nonvalido);
    prova::Programmadiprova p;
    Stato& s = programma();
    // Starting from 7 lets the rows that change nothing show that the point was kept.
    s.puntoinserimento = 7;
    // A cancelled answer is passed as std::nullopt, which is distinct from an empty string.
    const auto data =
        annullata ? std::nullopt : std::optional(risolvi(risposta, s.numestrazioni).toStdString());
    QCOMPARE(inserimentointermedio(s, data), mostra);
    // Leaving appending mode and showing the entry window go together.
    QCOMPARE(s.modoaccoda, !mostra);
    // A negative expected point stands for the last draw held.
    QCOMPARE(s.puntoinserimento, punto < 0 ? s.numestrazioni : punto);
    QCOMPARE(p.registro.avvisi.size(), size_t(nonvalido));
    if (nonvalido) QCOMPARE(p.registro.avvisi[0], std::string("Il valore inserito non è valido."));
}

// ---- Through the main window ----

void TestOpzioni::intermediodamenuebarra_data() {
    colonnerisposte();
    QTest::addColumn<QString>("voce");
    // Every answer runs twice, once through the menu entry and once through the toolbar key. Rows
    // are named, for example, "insint cancel".
    for (const char* voce : {"insintmenu", "insint"})
        for (const Risposta& r : RISPOSTE)
            QTest::addRow("%s %s", voce, r.nome)
                << r.annullata << QString::fromUtf8(r.risposta) << r.mostra << r.punto
                << r.nonvalido << QString::fromLatin1(voce);
}

// The menu entry and the toolbar key behave alike: only a valid answer leaves appending
// mode, so nothing can be inserted at slot 1 by a cancelled or mistyped answer.
void TestOpzioni::intermediodamenuebarra() {
    QFETCH(QString, voce);
    QFETCH(bool, annullata);
    QFETCH(QString, risposta);
    QFETCH(bool, mostra);
    QFETCH(int, punto);
    QFETCH(bool, nonvalido);
    // Records the boxes the window shows and answers them from the queued inputs and answers.
    platform::BoxSeam scatole;
    Avviato a;
    QVERIFY(a.programma);
    Stato& s = programma();
    s.puntoinserimento = 7;
    QAction* azione = a.m().voce(voce);
    // The entry must be enabled; the program starts in "Tutte".
    QVERIFY(azione && azione->isEnabled());
    // With no input queued, the question goes unanswered, as the cancel rows expect.
    if (!annullata) scatole.queueInput(risolvi(risposta, s.numestrazioni));
    // Clears the boxes left from startup so that only this command's boxes are counted.
    scatole.clearShown();
    azione->trigger();

    // The question itself, plus a second box when the answer is refused.
    QCOMPARE(scatole.shown().size(), nonvalido ? 2 : 1);
    const platform::ShownBox& domanda = scatole.shown().front();
    QCOMPARE(domanda.kind, platform::ShownBox::Input);
    QCOMPARE(domanda.title, QStringLiteral("Inserimento intermedio di estrazione"));
    QCOMPARE(domanda.text, testo("Indicare il numero dell'estrazione dopo la quale ne verrà "
                                 "inserita una nuova:"));
    if (nonvalido) QCOMPARE(scatole.shown().back().text, testo("Il valore inserito non è valido."));
    QCOMPARE(a.aperta("inserimento"), mostra);
    QCOMPARE(s.modoaccoda, !mostra);
    QCOMPARE(s.puntoinserimento, punto < 0 ? s.numestrazioni : punto);
}

// A No to the start-year question changes nothing, not even the mark of the entry clicked.
void TestOpzioni::annoconnoperdamenuebarra() {
    platform::BoxSeam scatole;
    Avviato a;
    QVERIFY(a.programma);
    Stato& s = programma();
    const int inizio = s.primaestrazione;
    QVERIFY(a.voce("opz1871")->isChecked());
    // No answer is queued, so every question ends in No. That includes triggering opz1871, which
    // is already checked: it must stay checked, and the start draw must not move.
    for (const char* voce : {"opz1939", "ini1939", "opz1871", "ini1871"}) {
        scatole.clearShown();
        a.voce(voce)->trigger();
        QCOMPARE(scatole.shown().size(), 1);
        QCOMPARE(scatole.shown()[0].title, QStringLiteral("Attenzione"));
        QCOMPARE(scatole.shown()[0].text, testo(DOMANDACAMBIOINIZIO));
        QCOMPARE(s.primaestrazione, inizio);
        QVERIFY2(a.voce("opz1871")->isChecked(), voce);
        QVERIFY2(!a.voce("opz1939")->isChecked(), voce);
    }
    // Only this question gets a Yes, so only the change to 1945 happens.
    scatole.queueAnswer(platform::Answer::Yes);
    a.voce("ini1945")->trigger();
    QVERIFY(primodellanno(s, s.primaestrazione, 1945));
    QVERIFY(a.voce("opz1945")->isChecked());
    QVERIFY(!a.voce("opz1871")->isChecked());
    // The status panel begins with the new start draw's number, followed by " (".
    QVERIFY(a.m().pannello(3)->text().startsWith(platform::plainText(s.primaestrazione) + " ("));
}

// The weekday modes from their entries: which commands stay available, what the status bar
// says afterwards.
void TestOpzioni::modidallafinestra() {
    platform::BoxSeam scatole;
    Avviato a;
    QVERIFY(a.programma);
    Stato& s = programma();
    // "incolla" is not required to be enabled at startup.
    for (const char* voce : INSERIMENTI)
        if (QString(voce) != "incolla") QVERIFY2(a.voce(voce)->isEnabled(), voce);

    a.voce("sabatomenu")->trigger();
    QCOMPARE(s.modoestrazioni, 1);
    for (const char* voce : INSERIMENTI)
        QVERIFY2(!a.voce(voce)->isEnabled(), voce);
    QVERIFY(a.voce("inifinmenu")->isEnabled());
    QVERIFY(a.voce("opz1939")->isEnabled());
    // The status panel ends with the name of the chosen mode.
    QVERIFY(a.m().pannello(3)->text().endsWith(QStringLiteral(" estrazioni > SABATO")));

    a.voce("solomercoledimenu")->trigger();
    QCOMPARE(s.modoestrazioni, 2);
    QVERIFY(!a.voce("opz1939")->isEnabled());
    // Greying the year entries keeps their checkmarks.
    QVERIFY(a.voce("opz1871")->isChecked()); // greyed, marks kept
    QVERIFY(a.voce("ini1939")->isEnabled()); // the toolbar keys stay
    QVERIFY(a.voce("estremi")->isEnabled());
    QVERIFY(a.m().pannello(3)->text().endsWith(QStringLiteral(" estrazioni > MERCOLEDI")));
    // In Wednesday mode, slot 1 holds a draw whose giornosettimana() is 4.
    QCOMPARE(s.dateestrazioni[1].giornosettimana(), 4);

    // Back to "Tutte": the whole range comes back, from the first draw to the last.
    a.voce("tuttemenu")->trigger();
    QCOMPARE(s.modoestrazioni, 0);
    QCOMPARE(s.primaestrazione, 1);
    QCOMPARE(s.ultimaestrazione, s.numestrazioni);
    // "incolla" is again left out of the enabled check.
    for (const char* voce : {"insmenu", "insintmenu", "insfondo", "insint"})
        QVERIFY2(a.voce(voce)->isEnabled(), voce);
    QVERIFY(a.voce("opz1939")->isEnabled());
    QVERIFY(a.m().pannello(3)->text().endsWith(QStringLiteral(" estrazioni > TUTTE")));
    QVERIFY(a.p.archiviointatto());
}

// The program's own entry window gives the insertion entries from the start, and they come
// back with the whole archive.
void TestOpzioni::attivazionidallafinestra() {
    platform::BoxSeam scatole;
    Avviato a(false);
    QVERIFY(a.programma);
    Stato& s = programma();
    for (const char* voce : INSERIMENTI)
        QVERIFY2(a.voce(voce)->isEnabled(), voce);
    // A round trip through Saturday and back to "Tutte" must give every insertion entry back.
    a.voce("sabatomenu")->trigger();
    a.voce("tuttemenu")->trigger();
    for (const char* voce : INSERIMENTI)
        QVERIFY2(a.voce(voce)->isEnabled(), voce);

    a.voce("attivaa")->trigger();
    QVERIFY(s.ambiattivi);
    QVERIFY(!a.voce("attambi_menu")->isEnabled());
    QVERIFY(!a.voce("attivaa")->isVisible());
    // The pairs' status panel becomes enabled once they are active.
    QVERIFY(a.m().pannello(4)->isEnabled());
    a.voce("attterni_menu")->trigger();
    QVERIFY(s.ternattivi);
    QVERIFY(!a.voce("attivat")->isVisible());
    QVERIFY(a.m().pannello(5)->isEnabled());

    a.voce("stfilemenu")->trigger();
    QVERIFY(s.stampasufile);
    QCOMPARE(a.m().pannello(6)->text(), QStringLiteral("Output: file"));
    a.voce("f6menu")->trigger();
    QCOMPARE(s.dimensionecarattere, 6);
    QVERIFY(!a.voce("f8menu")->isChecked());
    a.voce("barramenu2")->trigger();
    // Toolbar 2's visibility follows the entry's checkmark, whichever state it started in.
    QCOMPARE(a.m().toolbar2()->isVisibleTo(&a.m()), a.voce("barramenu2")->isChecked());

    // Any recomputation drops the tables and gives their commands back.
    scatole.queueAnswer(platform::Answer::Yes);
    a.voce("opz1939")->trigger();
    QVERIFY(!s.ambiattivi && !s.ternattivi);
    QVERIFY(a.voce("attivaa")->isVisible() && a.voce("attambi_menu")->isEnabled());
    // The pairs' status panel is disabled again.
    QVERIFY(!a.m().pannello(4)->isEnabled());
}

// "Carica sfondo..." opens among the user's pictures with no name typed in, whatever the
// backup left in the dialog, then where the last picture was; the backup still opens in
// the program folder.
void TestOpzioni::caricasfondoapretralefoto() {
    QTemporaryDir casa, altrove;
    QVERIFY(QDir(casa.path()).mkpath(QStringLiteral("Pictures")));
    // HOME is redirected to a temporary folder so the picture folder is casa/Pictures. The old
    // value is restored after the block, once the window is gone.
    const QByteArray primacasa = qgetenv("HOME");
    qputenv("HOME", casa.path().toLocal8Bit());
    const QString foto = altrove.filePath(QStringLiteral("foto.jpg"));
    // A real 8x8 JPEG, so that loading it as the background succeeds.
    QImage immagine(8, 8, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    QVERIFY(immagine.save(foto, "JPG"));
    {
        platform::BoxSeam scatole;
        platform::FileDialogSeam dialogo;
        Avviato a;
        QVERIFY(a.programma);
        dialogo.queueCancel();
        // The four requests, in order: backup, the "Carica sfondo" entry, the "sfondo" toolbar
        // key, then backup again. Every one except the second is cancelled.
        a.voce("cbmenu")->trigger();
        dialogo.queueChoice(foto);
        a.voce("menucaricasf")->trigger();
        dialogo.queueCancel();
        a.voce("sfondo")->trigger();
        dialogo.queueCancel();
        a.voce("cbmenu")->trigger();
        const auto& r = dialogo.requests();
        QCOMPARE(r.size(), 4);
        QCOMPARE(r[1].title, QStringLiteral("Carica immagine di sfondo"));
        // No file name is offered, even though a backup dialog was opened just before.
        QCOMPARE(r[1].fileName, QString());
        QCOMPARE(r[1].initialFolder, casa.filePath(QStringLiteral("Pictures")));
        QCOMPARE(r[2].fileName, QStringLiteral("foto.jpg")); // the picture last chosen
        QCOMPARE(r[2].initialFolder, altrove.path());
        // Both backup dialogs open in the program folder; the pictures folder does not affect
        // them.
        QCOMPARE(r[3].initialFolder, r[0].initialFolder);
        QCOMPARE(r[3].initialFolder, a.p.cartella.radice());
        QVERIFY(!a.m().sfondo().isNull());
    }
    qputenv("HOME", primacasa);
}

// Generates the main function that runs every slot of TestOpzioni.
QTEST_MAIN(TestOpzioni)
#include "test_opzioni.moc"
