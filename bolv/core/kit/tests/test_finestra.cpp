// The main command of a window: Enter wherever the focus is runs it, unless the control with
// the focus takes Enter itself.
#include "controlli.h"
#include "finestra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace bolv;

namespace {

// A window with a control of each kind and its main command "Command1".
class Prova : public Finestra {
  public:
    // A window holding one control of each kind in a vertical layout, with Command1 made its main
    // command.
    Prova() : Finestra(programma(), "prova") {
        auto* l = new QVBoxLayout(this);
        l->addWidget(casellatesto(QStringLiteral("Text1")));
        QLineEdit* propria = casellatesto(QStringLiteral("Text2"));
        // Text2 keeps Enter for itself, so the "a box that keeps Enter" row expects no run.
        tieniinvio(propria);
        l->addWidget(propria);
        l->addWidget(casella(QStringLiteral("Check1"), QStringLiteral("Casella")));
        // A plain text box takes Enter as a new line; invio checks that its text becomes "\n".
        auto* note = new QPlainTextEdit(this);
        note->setObjectName(QStringLiteral("Text3"));
        l->addWidget(note);
        auto* lista = new QComboBox(this);
        lista->setObjectName(QStringLiteral("Combo1"));
        lista->addItems({QStringLiteral("uno"), QStringLiteral("due")});
        l->addWidget(lista);
        // A 2×2 table, so cell (0,0) can be opened for editing in the "cella" row.
        auto* tabella = new QTableWidget(2, 2, this);
        tabella->setObjectName(QStringLiteral("Grid1"));
        l->addWidget(tabella);
        l->addWidget(pulsante(QStringLiteral("Command2"), QStringLiteral("Altro"), {}));
        l->addWidget(pulsanteprincipale(
            pulsante(QStringLiteral("Command1"), QStringLiteral("Elabora"), {})));
    }
    // The child of type W with object name nome, looked up through prova::controllo.
    template <class W> W* c(const char* nome) { return prova::controllo<W>(this, nome); }
};

} // namespace

class TestFinestra : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void invio_data();
    void invio();
};

// Each row gives the control with the focus, the key and modifiers, the state of Command1, and how
// many clicks Command1 and Command2 should each get; "popup" and "cella" are not object names but
// pick the open list and the cell editor in invio.
void TestFinestra::invio_data() {
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<QString>("principale"); // "", "disabled" or "hidden"
    QTest::addColumn<int>("elabora");        // times the main command ran
    QTest::addColumn<int>("altro");          // times "Altro" was pressed
    // Return and keypad Enter are separate keys; the keypad row also carries KeypadModifier, as a
    // real keypad press does.
    const int invio = Qt::Key_Return, tastierino = Qt::Key_Enter, nessuno = Qt::NoModifier;
    QTest::newRow("line of text") << "Text1" << invio << nessuno << "" << 1 << 0;
    QTest::newRow("keypad Enter") << "Text1" << tastierino << int(Qt::KeypadModifier) << "" << 1
                                  << 0;
    QTest::newRow("check box") << "Check1" << invio << nessuno << "" << 1 << 0;
    QTest::newRow("closed list") << "Combo1" << invio << nessuno << "" << 1 << 0;
    QTest::newRow("grid not edited") << "Grid1" << invio << nessuno << "" << 1 << 0;
    QTest::newRow("the main command itself") << "Command1" << invio << nessuno << "" << 1 << 0;
    // Enter presses the button that has the focus, not the main command.
    QTest::newRow("another button is pressed") << "Command2" << invio << nessuno << "" << 0 << 1;
    QTest::newRow("Ctrl+Return") << "Text1" << invio << int(Qt::ControlModifier) << "" << 0 << 0;
    QTest::newRow("a box that keeps Enter") << "Text2" << invio << nessuno << "" << 0 << 0;
    QTest::newRow("lines of text") << "Text3" << invio << nessuno << "" << 0 << 0;
    QTest::newRow("open list") << "popup" << invio << nessuno << "" << 0 << 0;
    QTest::newRow("cell being edited") << "cella" << invio << nessuno << "" << 0 << 0;
    // A disabled or hidden main command is not run by Enter.
    QTest::newRow("main command disabled") << "Text1" << invio << nessuno << "disabled" << 0 << 0;
    QTest::newRow("main command hidden") << "Text1" << invio << nessuno << "hidden" << 0 << 0;
}

void TestFinestra::invio() {
    QFETCH(QString, controllo);
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QFETCH(QString, principale);
    QFETCH(int, elabora);
    QFETCH(int, altro);
    Prova f;
    f.show();
    // The window must be active, or the key would not reach the focused control.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto* Command1 = f.c<QPushButton>("Command1");
    // Precondition: pulsanteprincipale must have made Command1 the default button.
    QVERIFY(Command1->isDefault());
    Command1->setEnabled(principale != QLatin1String("disabled"));
    Command1->setVisible(principale != QLatin1String("hidden"));
    // The spies count clicked signals only after the row's state has been set.
    QSignalSpy elaborato(Command1, &QPushButton::clicked);
    QSignalSpy altrove(f.c<QPushButton>("Command2"), &QPushButton::clicked);

    QWidget* bersaglio = nullptr;
    auto* Combo1 = f.c<QComboBox>("Combo1");
    auto* Grid1 = f.c<QTableWidget>("Grid1");
    if (controllo == QLatin1String("popup")) {
        // With the list open, its popup view takes the key instead of the combo box.
        Combo1->showPopup();
        bersaglio = Combo1->view();
        QVERIFY(bersaglio->isVisible());
    } else if (controllo == QLatin1String("cella")) {
        Grid1->setCurrentCell(0, 0);
        // Editing opens a QLineEdit in the viewport, and that editor gets the key.
        Grid1->edit(Grid1->currentIndex());
        bersaglio = Grid1->viewport()->findChild<QLineEdit*>();
    } else {
        bersaglio = f.findChild<QWidget*>(controllo);
    }
    QVERIFY(bersaglio);
    bersaglio->setFocus();
    // keyClick sends both the press and the release to the target.
    QTest::keyClick(bersaglio, Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    QCOMPARE(elaborato.count(), elabora);
    QCOMPARE(altrove.count(), altro);
    // Text3 took Enter as typed text instead of running the main command.
    if (controllo == QLatin1String("Text3"))
        QCOMPARE(f.c<QPlainTextEdit>("Text3")->toPlainText(), QStringLiteral("\n"));
}

QTEST_MAIN(TestFinestra)
#include "test_finestra.moc"
