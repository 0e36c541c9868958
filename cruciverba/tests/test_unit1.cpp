// The main window: the board, the enabling rules, the hints, and the print and export commands
// through a recording platform (message boxes, dialogs and printer).

#include "CalcoliCruciverbaEsporta.h"
#include "FlatCtrls.h"
#include "StampanteQt.h"
#include "StampanteRegistrata.h"
#include "Unit1.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace cruciverba;

namespace {

// Everything the recording platform has seen, and the answers it will give; init replaces it with
// a fresh one before each test, so the counts and lists start empty. The form's platform holds it
// by reference, so it must outlive that form.
struct Registro {
    QStringList errori;
    QList<DialogoCruciverba> dialoghi;
    int richiesteStampa = 0;
    QStringList cartelleProposte;
    // When set, choosePrinter answers as if the user cancelled the printer dialog.
    bool annullaStampa = false;
    QString fileScelto; // empty: the save dialog is cancelled
    QStringList volumi;
    // The printer handed to the form whenever printing is not cancelled; its recorded operations
    // and its avvioRiuscito flag are read and set by the printing tests.
    StampanteRegistrata stampante;
};

// Implements Form1Platform by writing each request into a Registro and answering from its fields,
// so the tests can see what the window asked for without showing real message boxes, dialogs or
// printers.
class PiattaformaRegistrata : public Form1Platform {
  public:
    explicit PiattaformaRegistrata(Registro& r) : r_(r) {}
    void showError(QWidget*, const QString& text) override { r_.errori << text; }
    // Counts every request, cancelled ones too, so a test can tell a cancelled print from one that
    // was never attempted; a null return stands for cancellation.
    PrintSurface* choosePrinter(QWidget*) override {
        ++r_.richiesteStampa;
        return r_.annullaStampa ? nullptr : &r_.stampante;
    }
    // Records the folder the window proposed before answering, so exportThenShops can check the
    // choice of CartellaProposta.
    QString chooseExportFile(QWidget*, const QString& folder) override {
        r_.cartelleProposte << folder;
        return r_.fileScelto;
    }
    QStringList mountedVolumes() const override { return r_.volumi; }
    void openDialog(QWidget*, DialogoCruciverba d) override { r_.dialoghi << d; }

  private:
    Registro& r_;
};

// Looks up a board button by its object name, for example "FlatSpeedButton42"; findChild gives
// null if no such child exists, which boardPositions checks for.
TFlatSpeedButton* NumeroDi(const QWidget& f, int n) {
    return f.findChild<TFlatSpeedButton*>(QStringLiteral("FlatSpeedButton%1").arg(n));
}

// What the window shows of the picked numbers and of what they allow, a line a number and one
// for the rest.
QStringList Stato(const TForm1& f) {
    QStringList stato;
    for (int n = 1; n <= 90; ++n) {
        const TFlatSpeedButton* b = NumeroDi(f, n);
        // One line a number. For example, picked number 42 in pickedLook reads "42: #0000ff 17
        // punti grassetto sottolineato", while an unpicked one shows its normal colour at 8 points
        // with no styles.
        stato << QStringLiteral("%1: %2 %3 punti%4%5")
                     .arg(n)
                     .arg(b->fontColor().name())
                     .arg(b->font().pointSize())
                     .arg(b->font().bold() ? " grassetto" : "")
                     .arg(b->font().underline() ? " sottolineato" : "");
    }
    const auto* lista = f.findChild<QComboBox*>("ComboBox1");
    // A closing line of the count, the list's state and item, and whether print and export are
    // enabled, so comparing two lists of these lines catches any difference in look or enabling.
    stato << QStringLiteral("%1 scelti, lista %2 alla voce %3, comandi %4 %5")
                 .arg(f.NumeriSelezionati())
                 .arg(lista->isEnabled())
                 .arg(lista->currentIndex())
                 .arg(f.findChild<QPushButton*>("BitBtn1")->isEnabled())
                 .arg(f.findChild<QPushButton*>("BitBtn2")->isEnabled());
    return stato;
}

void Premi(Qt::Key tasto) {
    // Sends the key to whatever widget has the focus, so a sequence of presses follows the focus
    // as the window moves it.
    QTest::keyClick(QApplication::focusWidget(), tasto);
}

// Presses Tab until the focus is on bersaglio: true when it gets there.
bool TabFino(const QWidget* bersaglio) {
    // The cap of 20 presses makes a target that Tab never reaches fail the check instead of
    // looping forever.
    for (int volte = 0; volte < 20 && QApplication::focusWidget() != bersaglio; ++volte)
        Premi(Qt::Key_Tab);
    return QApplication::focusWidget() == bersaglio;
}

} // namespace

// Qt Test runs each private slot as a test, calling init before and cleanup after each one and
// initTestCase once; a slot ending in _data supplies the rows for the slot of the same name.
class TestUnit1 : public QObject {
    Q_OBJECT

    Registro registro;
    std::unique_ptr<TForm1> form;

    TFlatSpeedButton* Numero(int n) { return NumeroDi(*form, n); }
    QComboBox* ComboBox1() { return form->findChild<QComboBox*>("ComboBox1"); }
    QPushButton* Tasto(const char* nome) { return form->findChild<QPushButton*>(nome); }
    // A click on a picked number unpicks it (see pickedLook), so clicking the same number twice
    // leaves it unpicked.
    void Scegli(std::initializer_list<int> numeri) {
        for (int n : numeri)
            Numero(n)->click();
    }
    void ScegliDa1A(int ultimo) {
        for (int n = 1; n <= ultimo; ++n)
            Numero(n)->click();
    }

  private slots:
    // Runs once, before any test, so that anything the window formats with the default locale
    // matches the Italian texts the tests expect, such as list items that use '.' to group
    // thousands.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void init() {
        // The record is reset before the new form is built, so the new platform refers to empty
        // lists and a fresh printer.
        registro = Registro{};
        form = std::make_unique<TForm1>(std::make_unique<PiattaformaRegistrata>(registro));
        form->show();
        // Geometry, focus and mouse clicks are only meaningful on a window that is actually shown.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void boardPositions() {
        // Pixel lefts of the ten columns and tops of the nine rows. Number n sits in column
        // (n-1)%10 and row (n-1)/10; for example, 47 is at column 6 and row 4, that is at (259,
        // 179), always 41 by 41.
        const int sinistra[10] = {0, 43, 86, 130, 173, 216, 259, 303, 346, 389};
        const int alto[9] = {0, 45, 89, 134, 179, 224, 268, 313, 358};
        for (int n = 1; n <= 90; ++n) {
            TFlatSpeedButton* b = Numero(n);
            QVERIFY2(b, qPrintable(QString::number(n)));
            QCOMPARE(b->geometry(), QRect(sinistra[(n - 1) % 10], alto[(n - 1) / 10], 41, 41));
            QCOMPARE(b->caption(), QString::number(n));
            QVERIFY(b->flat());
        }
        QCOMPARE(form->centralWidget()->mapTo(form.get(), QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(form->size(), QSize(614, 424));
        // The last row ends at 358 + 41 = 399, so the status bar must start at or below the board.
        QVERIFY(form->statusBar()->geometry().top() >= 399);
    }

    void sizeList() {
        // Item 0 is the prompt and the other 25 are sizes. At start the list and both commands are
        // off, and only BitBtn5, the exit button in exitCloses, can be pressed.
        QCOMPARE(ComboBox1()->count(), 26);
        QCOMPARE(ComboBox1()->itemText(0), QString("Scegli il cruciverba !"));
        QCOMPARE(ComboBox1()->itemText(25), QString("10 x 10 = 3.360.000 Lire"));
        QVERIFY(!ComboBox1()->isEnabled());
        QVERIFY(!Tasto("BitBtn1")->isEnabled());
        QVERIFY(!Tasto("BitBtn2")->isEnabled());
        QVERIFY(Tasto("BitBtn5")->isEnabled());
    }

    void enablingRules_data() {
        // Per row: how many numbers to pick from 1 upward, which item to select (-1 for none), and
        // how many to unpick from 1 upward; then the expected list state, the shown item and the
        // state of both commands.
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("unpicked");
        QTest::addColumn<bool>("listEnabled");
        QTest::addColumn<int>("shownItem");
        QTest::addColumn<bool>("commandsEnabled");
        QTest::newRow("nine numbers: no list") << 9 << -1 << 0 << false << -1 << false;
        QTest::newRow("tenth number: list on item 0") << 10 << -1 << 0 << true << 0 << false;
        QTest::newRow("a size enables the commands") << 10 << 19 << 0 << true << 19 << true;
        QTest::newRow("item 0 again disables them") << 12 << 0 << 0 << true << 0 << false;
        // Going from ten to eight picked numbers turns the list off, but item 3 stays shown and
        // both commands stay enabled.
        QTest::newRow("unpicking below ten keeps item and commands")
            << 10 << 3 << 2 << false << 3 << true;
    }

    void enablingRules() {
        QFETCH(int, picked);
        QFETCH(int, item);
        QFETCH(int, unpicked);
        QFETCH(bool, listEnabled);
        QFETCH(int, shownItem);
        QFETCH(bool, commandsEnabled);
        ScegliDa1A(picked);
        if (item >= 0) {
            // Passing through item 5 first means that selecting item 0, already current, still
            // changes the index; QComboBox signals only real changes.
            ComboBox1()->setCurrentIndex(5);
            ComboBox1()->setCurrentIndex(item);
        }
        for (int n = 1; n <= unpicked; ++n)
            Numero(n)->click();
        QCOMPARE(ComboBox1()->isEnabled(), listEnabled);
        QCOMPARE(ComboBox1()->currentIndex(), shownItem);
        QCOMPARE(Tasto("BitBtn1")->isEnabled(), commandsEnabled);
        QCOMPARE(Tasto("BitBtn2")->isEnabled(), commandsEnabled);
    }

    void pickedLook() {
        TFlatSpeedButton* b = Numero(42);
        // The normal colour is not fixed by the test, so it is read before the pick and compared
        // after the second click.
        const QColor normale = b->fontColor();
        b->click();
        QCOMPARE(b->fontColor(), QColor(0, 0, 255));
        QCOMPARE(b->font().pointSize(), 17);
        QVERIFY(b->font().bold() && b->font().underline());
        QCOMPARE(form->NumeriSelezionati(), 1);
        b->click();
        QCOMPARE(b->fontColor(), normale);
        QCOMPARE(b->font().pointSize(), 8);
        QVERIFY(!b->font().bold() && !b->font().underline());
        QCOMPARE(form->NumeriSelezionati(), 0);
    }

    void clickOnTheBoard() {
        TFlatSpeedButton* b = Numero(17);
        // A real mouse press at the centre of the 41 by 41 button, unlike click(), goes through
        // the board's own mouse handling.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(b->fontColor(), QColor(0, 0, 255));
        QCOMPARE(form->NumeriSelezionati(), 1);
    }

    // The board is one stop of the Tab key, at its current number: the arrows move the focus
    // as the numbers stand, left and right through them in order, up and down a column, Home
    // and End to the ends of a row, and stay at the board's edges. Moving picks nothing.
    void arrowsOnTheBoard_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // Numbers run row by row, ten to a row: Down adds 10 (47 to 57), Up subtracts 10, Home
        // goes to the row's first number (41) and End to its last (50).
        QTest::newRow("right") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("right at a row's end: next row") << 10 << int(Qt::Key_Right) << 11;
        QTest::newRow("left at a row's start: row before") << 11 << int(Qt::Key_Left) << 10;
        QTest::newRow("left of 1: stays") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("right of 90: stays") << 90 << int(Qt::Key_Right) << 90;
        QTest::newRow("down") << 47 << int(Qt::Key_Down) << 57;
        QTest::newRow("up") << 47 << int(Qt::Key_Up) << 37;
        QTest::newRow("up from the top row: stays") << 5 << int(Qt::Key_Up) << 5;
        QTest::newRow("down from the bottom row: stays") << 85 << int(Qt::Key_Down) << 85;
        QTest::newRow("home") << 47 << int(Qt::Key_Home) << 41;
        QTest::newRow("end") << 47 << int(Qt::Key_End) << 50;
    }
    void arrowsOnTheBoard() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        // Key presses only reach the focus widget once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Numero(from)->setFocus();
        Premi(Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), Numero(to));
        // Only the number reached keeps the Tab focus policy, so the board stays a single Tab stop
        // that follows the arrows.
        for (int n = 1; n <= 90; ++n)
            QCOMPARE(bool(Numero(n)->focusPolicy() & Qt::TabFocus), n == to);
        QCOMPARE(form->NumeriSelezionati(), 0);
    }

    // Every number picked with the space bar, going through the board with the arrows, then
    // a size chosen in the list by keys, Shift+Tab back to the board and every number unpicked:
    // after each press the window is as one clicked with the mouse, and its status bar tells
    // the count as it does for the number under the pointer.
    void everyNumberByKeys() {
        // The expected states come from a second window driven by the mouse: 90 picks, then item
        // 19, then 90 unpicks, for 180 states in all. The block destroys that window before the
        // keys drive form.
        QList<QStringList> colMouse;
        {
            // Declared before topo, so it is destroyed after the platform that refers to it.
            Registro altro;
            TForm1 topo(std::make_unique<PiattaformaRegistrata>(altro));
            topo.show();
            QVERIFY(QTest::qWaitForWindowExposed(&topo));
            for (int n = 1; n <= 90; ++n) {
                QTest::mouseClick(NumeroDi(topo, n), Qt::LeftButton);
                colMouse << Stato(topo);
            }
            topo.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(19);
            for (int n = 90; n >= 1; --n) {
                QTest::mouseClick(NumeroDi(topo, n), Qt::LeftButton);
                colMouse << Stato(topo);
            }
        }
        // Showing the second window can take the activation away, so form is activated again
        // before any keys are sent.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(TabFino(Numero(1)));
        QList<QStringList> coiTasti;
        const auto premiSpazio = [&] {
            Premi(Qt::Key_Space);
            coiTasti << Stato(*form);
            // The part of the hint after the first '|' is the status bar text; with no '|',
            // indexOf gives -1 and mid(0) keeps the whole hint.
            const QString conteggio = SuggerimentoNumeri(form->NumeriSelezionati());
            QCOMPARE(form->statusBar()->currentMessage(),
                     conteggio.mid(conteggio.indexOf('|') + 1));
        };
        for (int n = 1; n <= 90; ++n) {
            premiSpazio();
            // Right on 90 stays on 90, so after this loop the board's Tab stop is 90, which is
            // where Shift+Tab returns below.
            Premi(Qt::Key_Right);
        }
        QVERIFY(TabFino(ComboBox1()));
        // Starting from item 0, nineteen Down presses reach item 19, the same item the mouse pass
        // chose.
        for (int volte = 0; volte < 19; ++volte)
            Premi(Qt::Key_Down);
        // Shift+Tab arrives as Key_Backtab with the Shift modifier, and it is sent that way here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Numero(90));
        for (int n = 90; n >= 1; --n) {
            premiSpazio();
            Premi(Qt::Key_Left);
        }
        // Comparing the sizes first makes a missing or extra state fail plainly before the
        // line-by-line comparison.
        QCOMPARE(coiTasti.size(), colMouse.size());
        for (qsizetype i = 0; i < coiTasti.size(); ++i)
            QCOMPARE(coiTasti[i], colMouse[i]);
    }

    // A scheme made with keys alone: Tab to the board, ten numbers picked, Tab to the list and
    // Down to its first size, Tab to "Stampa Cruciverba" and the space bar prints it.
    void schemeByKeys() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(TabFino(Numero(1)));
        for (int n = 1; n <= 10; ++n) {
            Premi(Qt::Key_Space);
            Premi(Qt::Key_Right);
        }
        QVERIFY(TabFino(ComboBox1()));
        // One Down moves the list from the prompt to item 1, the first size, which gives the 6 by
        // 6 scheme checked below.
        Premi(Qt::Key_Down);
        QVERIFY(TabFino(Tasto("BitBtn1")));
        Premi(Qt::Key_Space);
        QCOMPARE(registro.richiesteStampa, 1);
        QCOMPARE(form->RigheCruciverba(), 6);
        QCOMPARE(form->ColonneCruciverba(), 6);
        // The indexing starts at zero, so [9] is the tenth number in play; with 1 to 10 picked,
        // that is 10.
        QCOMPARE(form->NumeriInGiocoCorrenti()[9], 10);
        QVERIFY(SchemaValido(form->GrigliaCorrente(), 6, 6));
    }

    void hintOnEnter() {
        ScegliDa1A(7);
        // Calls the enter handler directly instead of moving the pointer. With 7 picked, the hint
        // asks for 3 more, that is 10 - 7.
        form->FlatSpeedButton1MouseEnter(Numero(50));
        QCOMPARE(Numero(50)->toolTip(), QString("7 numeri"));
        QCOMPARE(form->statusBar()->currentMessage(),
                 QString("Selezionati 7 numeri per il cruciverba MA NE SERVONO ALMENO ALTRI 3 !"));
        Scegli({8, 9, 10});
        form->FlatSpeedButton1MouseEnter(Numero(50));
        QCOMPARE(form->statusBar()->currentMessage(),
                 QString("Selezionati 10 numeri per il cruciverba"));
        // Back on the bare window: the window's own hint.
        QStatusTipEvent vuoto{QString()};
        QCoreApplication::sendEvent(Numero(50), &vuoto);
        QCOMPARE(form->statusBar()->currentMessage(),
                 QString("Gioca il tuo cruciverba presso le Ricevitorie Orvanta !"));
        QStatusTipEvent lista(ComboBox1()->statusTip());
        QCoreApplication::sendEvent(ComboBox1(), &lista);
        QCOMPARE(form->statusBar()->currentMessage(),
                 QString("Scegli dalla lista il cruciverba che vuoi giocare !"));
    }

    // Item 19 gives 7 rows by 10 columns, printed under its own title.
    void printItem19() {
        ScegliDa1A(20);
        ComboBox1()->setCurrentIndex(19);
        Tasto("BitBtn1")->click();
        QCOMPARE(form->RigheCruciverba(), 7);
        QCOMPARE(form->ColonneCruciverba(), 10);
        QCOMPARE(registro.richiesteStampa, 1);
        QVERIFY(registro.errori.isEmpty());
        // The title is the third text printed (index 2), and the seven rows of the scheme follow
        // it at indexes 3 to 9.
        const auto testi = registro.stampante.Di(Operazione::Testo);
        QCOMPARE(QString::fromStdString(testi[2].testo),
                 QString("CRUCIVERBA 7 x 10 = 1.232.000 Lire"));
        for (int r = 1; r <= 7; ++r)
            QCOMPARE(testi[2 + r].testo, RigaSchema(form->GrigliaCorrente(), r, 10));
        QVERIFY(SchemaValido(form->GrigliaCorrente(), 7, 10));
    }

    void printCancelledPrintsNothing() {
        ScegliDa1A(10);
        ComboBox1()->setCurrentIndex(1);
        // The printer dialog is still asked for once, but nothing reaches the printer and no error
        // is shown.
        registro.annullaStampa = true;
        Tasto("BitBtn1")->click();
        QCOMPARE(registro.richiesteStampa, 1);
        QVERIFY(registro.stampante.operazioni.empty());
        QVERIFY(registro.errori.isEmpty());
    }

    // A printer that cannot start the document: the user is told, nothing is printed.
    void printThatCannotStart() {
        ScegliDa1A(10);
        ComboBox1()->setCurrentIndex(1);
        // Makes the recording printer refuse to start the document.
        registro.stampante.avvioRiuscito = false;
        Tasto("BitBtn1")->click();
        QCOMPARE(registro.errori, QStringList(QString::fromUtf8(MessaggioStampaNonAvviata)));
        QVERIFY(registro.errori[0].startsWith("Attenzione. "));
        QVERIFY(registro.stampante.operazioni.empty());
    }

    void unpickedNumberLeftOut() {
        // Twelve numbers on a 6 by 6 scheme include 7. After 7 is unpicked and the scheme printed
        // again, 7 is absent and the seventh number in play becomes 8, leaving 11 picked.
        ScegliDa1A(12);
        ComboBox1()->setCurrentIndex(1);
        Tasto("BitBtn1")->click();
        auto contiene = [&](int32_t x) {
            for (int r = 1; r <= 6; ++r)
                for (int c = 1; c <= 6; ++c)
                    if (form->GrigliaCorrente()(r, c) == x) return true;
            return false;
        };
        QVERIFY(contiene(7));
        Numero(7)->click();
        Tasto("BitBtn1")->click();
        QVERIFY(!contiene(7));
        QCOMPARE(form->NumeriInGiocoCorrenti()[6], 8);
        QCOMPARE(form->NumeriSelezionati(), 11);
    }

    // Once a size was chosen, unpicking leaves too few numbers, or none at all: the generator's
    // failure message, and no dialog opens.
    void generationFailure_data() {
        // Unpicking 5 leaves five numbers and unpicking 10 leaves none. The commands stay enabled,
        // as in enablingRules, so print and export each reach the generator and each shows the
        // failure message, two in all.
        QTest::addColumn<int>("unpick");
        QTest::newRow("five numbers left") << 5;
        QTest::newRow("no number left") << 10;
    }
    void generationFailure() {
        QFETCH(int, unpick);
        ScegliDa1A(10);
        ComboBox1()->setCurrentIndex(1);
        for (int n = 1; n <= unpick; ++n)
            Numero(n)->click();
        Tasto("BitBtn1")->click();
        Tasto("BitBtn2")->click();
        QCOMPARE(registro.errori, QStringList(2, QString::fromUtf8(MessaggioGenerazioneFallita)));
        QCOMPARE(registro.richiesteStampa, 0);
        QVERIFY(registro.cartelleProposte.isEmpty());
        // The override cursor must be restored on the failure path too.
        QVERIFY(!QApplication::overrideCursor()); // the hourglass is gone
    }

    void missingNumbersStillPrinted() {
        // Forty numbers with the first size: the missing-numbers message is shown once, and the
        // printer is still asked for once.
        ScegliDa1A(40);
        ComboBox1()->setCurrentIndex(1);
        Tasto("BitBtn1")->click();
        QCOMPARE(registro.errori, QStringList(QString::fromUtf8(MessaggioNumeriMancanti)));
        QCOMPARE(registro.richiesteStampa, 1);
    }

    void exportThenShops() {
        QTemporaryDir cartella;
        registro.fileScelto = cartella.filePath("SCHEMA.SCH");
        // Of the mounted volumes, only the one under /media is proposed as the export folder.
        registro.volumi = {"/", "/media/utente/CHIAVETTA"};
        ScegliDa1A(15);
        ComboBox1()->setCurrentIndex(9);
        Tasto("BitBtn2")->click();
        QCOMPARE(registro.cartelleProposte, QStringList("/media/utente/CHIAVETTA"));
        QFile file(registro.fileScelto);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray letti = file.readAll();
        // The file holds exactly the bytes of ImmagineColonne for the 8 by 8 scheme that item 9
        // gives; the shops dialog opens once, after the export.
        const auto attesi = ImmagineColonne(form->GrigliaCorrente(), 8, 8);
        QCOMPARE(letti, QByteArray(reinterpret_cast<const char*>(attesi.data()),
                                   static_cast<qsizetype>(attesi.size())));
        QCOMPARE(registro.dialoghi, QList<DialogoCruciverba>{DialogoCruciverba::Ricevitorie});
        QVERIFY(registro.errori.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    void exportCancelledOrFailing() {
        ScegliDa1A(10);
        ComboBox1()->setCurrentIndex(1);
        // fileScelto is still empty at this point, so the save dialog counts as cancelled.
        Tasto("BitBtn2")->click(); // cancelled: nothing at all
        QVERIFY(registro.errori.isEmpty());
        QVERIFY(registro.dialoghi.isEmpty());

        QTemporaryDir cartella;
        // A file inside a subfolder that does not exist, so writing fails; the error names the
        // file, no dialog follows, and no file is left behind.
        registro.fileScelto = cartella.filePath("manca/SCHEMA.SCH");
        Tasto("BitBtn2")->click();
        QCOMPARE(registro.errori.size(), 1);
        QVERIFY(registro.errori[0].startsWith("Attenzione. "));
        QVERIFY(registro.errori[0].contains("SCHEMA.SCH"));
        QVERIFY(registro.dialoghi.isEmpty()); // no shops dialog after a failed export
        QVERIFY(!QFile::exists(registro.fileScelto));
    }

    void proposedFolder_data() {
        QTest::addColumn<QStringList>("volumes");
        QTest::addColumn<QString>("expected");
        // Only "/" mounted falls back to the home folder, and "/mnt/dati" is not proposed; of two
        // candidates, the first in list order wins; "/mediateca" shows that the match needs a
        // whole "/media" path component, not just a text prefix.
        QTest::newRow("nothing mounted") << QStringList{"/"} << "/home/utente";
        QTest::newRow("a medium under /media")
            << QStringList{"/", "/mnt/dati", "/media/u/USB"} << "/media/u/USB";
        QTest::newRow("the first of two")
            << QStringList{"/run/media/u/SD", "/media/u/USB"} << "/run/media/u/SD";
        QTest::newRow("not /mediateca") << QStringList{"/mediateca"} << "/home/utente";
    }
    void proposedFolder() {
        QFETCH(QStringList, volumes);
        QFETCH(QString, expected);
        QCOMPARE(CartellaProposta(volumes, "/home/utente"), expected);
    }

    void dialogButtons() {
        // BitBtn3 opens Aiuto and BitBtn4 opens ChiSiamo, recorded in that order.
        Tasto("BitBtn3")->click();
        Tasto("BitBtn4")->click();
        QCOMPARE(registro.dialoghi,
                 (QList<DialogoCruciverba>{DialogoCruciverba::Aiuto, DialogoCruciverba::ChiSiamo}));
    }

    void exitCloses() {
        Tasto("BitBtn5")->click();
        QVERIFY(!form->isVisible());
    }

    // The listing on a real QPrinter, written as a PDF: it must come out as a document.
    void qtPrinterWritesADocument() {
        QTemporaryDir cartella;
        // High resolution gives a page width well over 1000 device units, which the check below
        // relies on.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(cartella.filePath("prospetto.pdf"));
        QtPrintSurface surface(printer);
        QVERIFY(surface.pageWidth() > 1000);
        Griglia g;
        // Fills the 6 by 6 grid with 1 to 36 row by row; for example, row 2, column 3 holds 6 * 1
        // + 3 = 9.
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 6; ++c)
                g(r, c) = 6 * (r - 1) + c;
        StampaCruciverba(surface, g, 6, 6, "6 x 6 = 9.600 Lire");
        QFile pdf(printer.outputFileName());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file starts with the "%PDF" signature.
        QVERIFY(pdf.read(4) == "%PDF");
    }
};

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestUnit1)
#include "test_unit1.moc"
