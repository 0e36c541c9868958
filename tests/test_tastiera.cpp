// Every window worked from the keyboard alone. In each window of Bolv, and in cruciverba's
// window and dialogs, Tab from the control that has the focus when the window opens visits every
// visible, enabled control that takes the focus once (a grid once, a group of option buttons once,
// at its checked button) and comes back to it; Shift+Tab walks the same round backwards, and the
// two rounds leave every value the window holds as it was. Three
// everyday tasks done with keys only: reaching the hit list of "Ricerca Statistica", deleting
// a draw in "Archivio Estrazioni", adding a forecast in "Gestore Pronostici".
#include "archiviodiprova.h"
#include "controlli.h"
#include "tuttelefinestre.h"

#include "FlatCtrls.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "UrlLabel.h"
#include "grid.h"
#include "lavorolungo.h"
#include "messagebox.h"
#include "stato.h"
#include "windowregistry.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextEdit>

using namespace bolv;

namespace {

QString chi(const QWidget* w) {
    if (!w) return QStringLiteral("(nothing)");
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// What a control is as a stop of the tab order: itself, or for an option button its group,
// the buttons of one parent.
const QObject* fermata(const QWidget* c) {
    return qobject_cast<const QRadioButton*>(c) ? c->parentWidget() : c;
}

// A control of the window the Tab key must reach: shown, enabled, taking the focus by Tab and
// not passing it to another. An option button counts whatever focus Qt leaves it, since its
// group is reached through one of its buttons.
bool prendetab(const QWidget* c, const QWidget* finestra) {
    return c != finestra && finestra->isAncestorOf(c) && c->isVisibleTo(finestra) &&
           c->isEnabled() && !c->focusProxy() &&
           ((c->focusPolicy() & Qt::TabFocus) || qobject_cast<const QRadioButton*>(c));
}

QSet<const QObject*> fermate(const QWidget* finestra) {
    QSet<const QObject*> tutte;
    for (const QWidget* c : finestra->findChildren<QWidget*>())
        if (prendetab(c, finestra)) tutte << fermata(c);
    return tutte;
}

// The first control of the window's tab order; null: none.
const QObject* primafermata(QWidget* finestra) {
    for (QWidget* c = finestra->nextInFocusChain(); c != finestra; c = c->nextInFocusChain())
        if (prendetab(c, finestra)) return fermata(c);
    return nullptr;
}

// The controls that have the focus after each of n presses of Tab (or Shift+Tab).
QList<QWidget*> giro(int n, bool avanti) {
    QList<QWidget*> visti;
    for (int i = 0; i < n; ++i) {
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco) break;
        if (avanti)
            QTest::keyClick(fuoco, Qt::Key_Tab);
        else
            QTest::keyClick(fuoco, Qt::Key_Backtab, Qt::ShiftModifier);
        QCoreApplication::processEvents(); // as between the user's keys
        visti << QApplication::focusWidget();
    }
    return visti;
}

QString elenco(const QList<QWidget*>& controlli) {
    QStringList nomi;
    for (const QWidget* w : controlli)
        nomi << chi(w);
    return nomi.join(QStringLiteral(", "));
}

// The text of every cell of a grid or list.
QString contenuto(const QAbstractItemModel* m) {
    QStringList celle;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            celle << m->index(r, c).data().toString();
    return celle.join(QLatin1Char('|'));
}

// The value a control holds, as the user reads it; empty: it holds none (a plain button, a
// label, a scroll bar, which only shows where a view is). A number of cruciverba's board tells
// by its colour whether it is picked.
QString valore(const QWidget* c) {
    if (const auto* l = qobject_cast<const QLineEdit*>(c)) return QLatin1Char('=') + l->text();
    if (const auto* n = qobject_cast<const TFlatSpeedButton*>(c)) return n->fontColor().name();
    if (const auto* b = qobject_cast<const QAbstractButton*>(c))
        return b->isCheckable() ? QString::number(b->isChecked()) : QString();
    if (const auto* x = qobject_cast<const QComboBox*>(c))
        return QLatin1Char('=') + x->currentText();
    if (qobject_cast<const QScrollBar*>(c)) return {};
    if (const auto* v = qobject_cast<const QAbstractSlider*>(c)) return QString::number(v->value());
    if (const auto* t = qobject_cast<const QTextEdit*>(c))
        return QLatin1Char('=') + t->toPlainText();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(c))
        return QLatin1Char('=') + t->toPlainText();
    if (const auto* v = qobject_cast<const QAbstractItemView*>(c))
        return v->model() ? QLatin1Char('=') + contenuto(v->model()) : QString();
    return {};
}

// Every value the window's controls hold, by control.
QStringList valori(const QWidget* finestra) {
    QStringList tutti;
    for (const QWidget* c : finestra->findChildren<QWidget*>())
        if (const QString v = valore(c); !v.isEmpty()) tutti << chi(c) + QLatin1Char(' ') + v;
    return tutti;
}

// Every box the user can type in holds a valid value: a number where it holds no digit.
void riempi(QWidget* finestra) {
    static const QRegularExpression cifra(QStringLiteral("\\d"));
    for (QLineEdit* l : finestra->findChildren<QLineEdit*>())
        if (l->isVisibleTo(finestra) && l->isEnabled() && !l->isReadOnly() &&
            !l->text().contains(cifra))
            l->setText(QStringLiteral("12"));
}

// The values that a Tab round and a Shift+Tab round changed; empty: none.
QString cambiati(const QStringList& prima, const QStringList& dopo) {
    QStringList diversi;
    for (qsizetype i = 0; i < std::max(prima.size(), dopo.size()); ++i)
        if (prima.value(i) != dopo.value(i))
            diversi << prima.value(i).left(120) + QStringLiteral(" -> ") + dopo.value(i).left(120);
    return diversi.join(QLatin1Char('\n'));
}

// Tab goes from a control to one wholly left of it in the same row of the same parent: the
// user reads a row from left to right. The given order of "Inserimento estrazioni" ("ANNULLA"
// before "INSERISCI") is the one exception.
QStringList controcorrente(QWidget* finestra, const QList<QWidget*>& giro) {
    QStringList errori;
    for (qsizetype i = 0; i + 1 < giro.size(); ++i) {
        const QWidget* a = giro[i];
        const QWidget* b = giro[i + 1];
        if (!a || !b || a->parentWidget() != b->parentWidget() ||
            finestra->objectName() == QLatin1String(nomi::inserimento))
            continue;
        const QRect ra = a->geometry(), rb = b->geometry();
        if (std::abs(ra.center().y() - rb.center().y()) <= 4 && rb.right() < ra.left())
            errori << QStringLiteral("Tab goes right to left from %1 to %2").arg(chi(a), chi(b));
    }
    return errori;
}

// What is wrong with the round of Tab (and of Shift+Tab) from the focus in finestra; empty:
// nothing.
QString tabulazione(QWidget* finestra) {
    QWidget* primo = QApplication::focusWidget();
    if (!primo || !finestra->isAncestorOf(primo))
        return QStringLiteral("the focus is not in the window: ") + chi(primo);
    const QSet<const QObject*> attese = fermate(finestra);
    if (attese.isEmpty()) // a window of captions only holds the focus itself
        return primo == finestra && giro(1, true) == QList<QWidget*>{finestra}
                   ? QString()
                   : QStringLiteral("the focus is on %1, not the window").arg(chi(primo));
    const int n = int(attese.size());
    const QList<QWidget*> avanti = giro(n, true);
    QSet<const QObject*> raggiunte;
    QStringList errori;
    for (const QWidget* w : avanti) {
        if (!w || !attese.contains(fermata(w)))
            errori << QStringLiteral("Tab reached %1, not a stop of the window").arg(chi(w));
        else if (raggiunte.contains(fermata(w)))
            errori << QStringLiteral("Tab reached %1 twice").arg(chi(w));
        const auto* opzione = qobject_cast<const QRadioButton*>(w);
        if (opzione && !opzione->isChecked() && opzione->group() == nullptr)
            for (const QRadioButton* b : opzione->parentWidget()->findChildren<QRadioButton*>(
                     QString(), Qt::FindDirectChildrenOnly))
                if (b->isChecked())
                    errori << QStringLiteral("Tab reached %1, not the checked %2")
                                  .arg(chi(opzione), chi(b));
        raggiunte << fermata(w);
    }
    for (const QObject* o : attese)
        if (!raggiunte.contains(o))
            errori
                << QStringLiteral("Tab never reached %1").arg(chi(qobject_cast<const QWidget*>(o)));
    if (avanti.isEmpty() || avanti.last() != primo)
        errori
            << QStringLiteral("after %1 Tabs the focus is not back on %2").arg(n).arg(chi(primo));
    errori << controcorrente(finestra, QList<QWidget*>{primo} + avanti);
    if (!errori.isEmpty())
        return errori.join(QLatin1Char('\n')) + QStringLiteral("\nTab: ") + elenco(avanti);
    const QList<QWidget*> indietro = giro(n, false);
    QList<QWidget*> atteso;
    for (int i = n - 2; i >= 0; --i)
        atteso << avanti[i];
    atteso << primo;
    if (indietro != atteso)
        return QStringLiteral("Shift+Tab: ") + elenco(indietro) + QStringLiteral("\nexpected: ") +
               elenco(atteso);
    return {};
}

// Presses Tab until the focus is on bersaglio: true when it gets there.
bool tabfino(const QWidget* bersaglio) {
    for (int volte = 0; volte < 200 && QApplication::focusWidget() != bersaglio; ++volte)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == bersaglio;
}

// A desktop that can open every link, and opens none, for as long as it lives.
class Desktopfinto : public LinkOpener {
  public:
    Desktopfinto() { installLinkOpener(this); }
    ~Desktopfinto() override { installLinkOpener(nullptr); }
    Desktopfinto(const Desktopfinto&) = delete;
    Desktopfinto& operator=(const Desktopfinto&) = delete;
    bool canOpen(TUrlLinkType) const override { return true; }
    bool open(const QString&) override { return true; }
};

// cruciverba's main window (dialogo < 0) or one of its dialogs.
std::unique_ptr<QWidget> finestracruciverba(int dialogo) {
    switch (dialogo) {
    case int(cruciverba::DialogoCruciverba::Ricevitorie):
        return std::make_unique<cruciverba::TfrmRicevitorie>();
    case int(cruciverba::DialogoCruciverba::Aiuto):
        return std::make_unique<cruciverba::TAiutoDlg>();
    case int(cruciverba::DialogoCruciverba::ChiSiamo):
        return std::make_unique<cruciverba::TAboutBox>();
    default:
        return std::make_unique<cruciverba::TForm1>();
    }
}

// What makes every control of a cruciverba window take the focus: a region chosen in "Dove
// giocare ?", ten numbers picked and the first size chosen in the main window.
void sceglitutto(QWidget* f) {
    if (auto* regioni = f->findChild<QComboBox*>(QStringLiteral("ComboBox2")))
        return regioni->setCurrentIndex(19);
    for (int n = 1; n <= 10; ++n)
        prova::controllo<TFlatSpeedButton>(f, QStringLiteral("FlatSpeedButton%1").arg(n))->click();
    prova::controllo<QComboBox>(f, "ComboBox1")->setCurrentIndex(1);
}

void digita(const QString& testo) {
    QTest::keyClicks(QApplication::focusWidget(), testo);
}

void premi(Qt::Key tasto) {
    QTest::keyClick(QApplication::focusWidget(), tasto);
}

} // namespace

class TestTastiera : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void ognifinestra();
    void finestre_data();
    void finestre();
    void cruciverba_data();
    void cruciverba();
    void ricercaelista();
    void cancellaestrazione();
    void aggiungipronostico();
};

// The table below holds every window the program defines.
void TestTastiera::ognifinestra() {
    prova::Avviato a(false, prova::archiviospedito());
    QVERIFY(a.programma);
    QSet<QString> provate;
    for (const prova::Finestradaaprire& r : prova::tuttelefinestre)
        provate << QString::fromLatin1(r.nome);
    for (const QString& nome : platform::registry().definedNames())
        if (nome != QLatin1String(nomi::init))
            QVERIFY2(provate.contains(nome), qPrintable(nome + QStringLiteral(" is not tried")));
}

void TestTastiera::finestre_data() {
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("numeri");
    QTest::addColumn<QString>("primo"); // the control that has the focus first; "": the first
    const auto primo = [](const char* nome) {
        return nome == nomi::ricerca || nome == nomi::inserimento ? QStringLiteral("Text1")
                                                                  : QString();
    };
    for (const prova::Finestradaaprire& r : prova::tuttelefinestre)
        QTest::newRow(r.nome) << QString::fromLatin1(r.nome) << QString::fromLatin1(r.voce)
                              << QString::fromLatin1(r.comando) << QString::fromLatin1(r.numeri)
                              << primo(r.nome);
}

void TestTastiera::finestre() {
    QFETCH(QString, finestra);
    QFETCH(QString, voce);
    QFETCH(QString, comando);
    QFETCH(QString, numeri);
    QFETCH(QString, primo);
    prova::Finte finte;
    prova::Avviato a(false, prova::archiviospedito());
    QVERIFY(prova::attivo(a));
    a.voce("attambi_menu")->trigger();
    a.voce("attterni_menu")->trigger();
    QWidget* f = prova::apertada(a, voce, qPrintable(finestra));
    QTRY_VERIFY(f->isAncestorOf(QApplication::focusWidget()));
    const QObject* atteso = primo.isEmpty() ? primafermata(f) : f->findChild<QWidget*>(primo);
    QVERIFY2(fermata(QApplication::focusWidget()) == (atteso ? atteso : f),
             qPrintable(QStringLiteral("first focus: ") + chi(QApplication::focusWidget())));
    if (!numeri.isEmpty()) prova::controllo<QLineEdit>(f, "Text1")->setText(numeri);
    if (!comando.isEmpty()) prova::clic(f, comando);
    // What the window does once open is done, the computation the command started has ended,
    // and the window is active again (the offscreen platform leaves a wait window that came
    // and went the active one).
    QCoreApplication::processEvents();
    QTRY_VERIFY(!Lavorolungo::corrente());
    QVERIFY(prova::attiva(f->window()));
    riempi(f);
    const QStringList prima = valori(f);
    const QString errori = tabulazione(f);
    QVERIFY2(errori.isEmpty(), qPrintable(errori));
    const QString diversi = cambiati(prima, valori(f));
    QVERIFY2(diversi.isEmpty(), qPrintable(diversi));
}

void TestTastiera::cruciverba_data() {
    QTest::addColumn<int>("dialogo"); // -1: the main window
    QTest::addColumn<bool>("tutto");  // every control made to take the focus: see sceglitutto
    QTest::addColumn<QString>("primo");
    QTest::addColumn<QStringList>("tappe"); // what Tab reaches from primo, back to it
    const int ricevitorie = int(cruciverba::DialogoCruciverba::Ricevitorie);
    QTest::newRow("main window") << -1 << false << "BitBtn3"
                                 << QStringList{"BitBtn4", "BitBtn5", "FlatSpeedButton1",
                                                "BitBtn3"};
    QTest::newRow("main window, ten numbers and a size")
        << -1 << true << "BitBtn3"
        << QStringList{"BitBtn4", "BitBtn5", "FlatSpeedButton1", "ComboBox1",
                       "BitBtn1", "BitBtn2", "BitBtn3"};
    QTest::newRow("Dove giocare ?")
        << ricevitorie << false << "ComboBox2" << QStringList{"btnOk", "ComboBox2"};
    QTest::newRow("Dove giocare ?, a region chosen")
        << ricevitorie << true << "ComboBox2" << QStringList{"BitBtn3", "btnOk", "ComboBox2"};
    QTest::newRow("Aiuto") << int(cruciverba::DialogoCruciverba::Aiuto) << false << "btnOk"
                           << QStringList{"UrlLabel1", "btnOk"};
    QTest::newRow("Chi siamo ?") << int(cruciverba::DialogoCruciverba::ChiSiamo) << false << "btnOk"
                                 << QStringList{"UrlLabel1", "UrlLabel2", "btnOk"};
}

// cruciverba's main window opens with the focus on its help button, and Tab reaches the board
// of numbers as one stop, at its current number; a dialog opens on its OK button, and Tab
// reaches its links where the desktop can open them.
void TestTastiera::cruciverba() {
    QFETCH(int, dialogo);
    QFETCH(bool, tutto);
    QFETCH(QString, primo);
    QFETCH(QStringList, tappe);
    Desktopfinto desktop;
    const std::unique_ptr<QWidget> f = finestracruciverba(dialogo);
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    if (tutto) sceglitutto(f.get());
    QCOMPARE(QApplication::focusWidget(), f->findChild<QWidget*>(primo));
    riempi(f.get());
    const QStringList prima = valori(f.get());
    QStringList raggiunti;
    for (const QWidget* w : giro(int(tappe.size()), true))
        raggiunti << (w ? w->objectName() : QStringLiteral("(nothing)"));
    QCOMPARE(raggiunti, tappe);
    const QString errori = tabulazione(f.get());
    QVERIFY2(errori.isEmpty(), qPrintable(errori));
    const QString diversi = cambiati(prima, valori(f.get()));
    QVERIFY2(diversi.isEmpty(), qPrintable(diversi));
}

// "Ricerca Statistica": the numbers typed, Enter searches, Tab reaches the hit list, whose
// arrows go through the hits.
void TestTastiera::ricercaelista() {
    prova::Avviato a(false, prova::archiviospedito());
    QVERIFY(prova::attivo(a));
    QWidget* f = prova::apertada(a, QStringLiteral("ricritmenu"), nomi::ricerca);
    QTRY_COMPARE(QApplication::focusWidget(), f->findChild<QWidget*>(QStringLiteral("Text1")));
    digita(QStringLiteral("7.18"));
    premi(Qt::Key_Return);
    auto* lista = prova::controllo<QAbstractItemView>(f, QStringLiteral("List1"));
    QCOMPARE(lista->model()->rowCount(), 180);
    QVERIFY(tabfino(lista));
    QCOMPARE(lista->currentIndex().row(), 0);
    premi(Qt::Key_Down);
    QCOMPARE(lista->currentIndex().row(), 1);
}

// "Archivio Estrazioni" opened with F5, the focus in its draw grid: Tab reaches "<", which shows
// the draw before the last, then "Cancella Estrazione", which deletes it once confirmed.
void TestTastiera::cancellaestrazione() {
    prova::Avviato a;
    prova::Finte finte;
    QVERIFY(prova::attivo(a));
    const int numero = programma().numestrazioni;
    QTest::keyClick(&a.m(), Qt::Key_F5);
    QWidget* f = platform::registry().existing(QString::fromLatin1(nomi::archivio2));
    QVERIFY(f);
    QTRY_COMPARE(QApplication::focusWidget(), f->findChild<QWidget*>(QStringLiteral("tabestr")));
    QVERIFY(tabfino(f->findChild<QWidget*>(QStringLiteral("Command9(0)"))));
    premi(Qt::Key_Space);
    QVERIFY(tabfino(f->findChild<QWidget*>(QStringLiteral("Command4"))));
    finte.scatole.queueAnswer(platform::Answer::Yes);
    premi(Qt::Key_Space);
    QVERIFY(finte.scatole.texts().first().endsWith(QStringLiteral("(n. %1)?").arg(numero - 1)));
    QCOMPARE(programma().numestrazioni, numero - 1);
}

// "Gestore Pronostici", the focus in its empty grid: Tab to Bari and the space bar ticks it, Tab
// to "Numeri" and "12.34" typed there, Tab to the ambo and ticked, Enter adds the forecast.
void TestTastiera::aggiungipronostico() {
    prova::Avviato a(false, prova::archiviospedito());
    QVERIFY(prova::attivo(a));
    QWidget* f = prova::apertada(a, QStringLiteral("pronomenu"), nomi::pronostici);
    auto* griglia = prova::controllo<platform::Grid>(f, QStringLiteral("Grid"));
    QTRY_COMPARE(QApplication::focusWidget(), griglia);
    QVERIFY(tabfino(f->findChild<QWidget*>(QStringLiteral("Check1(0)"))));
    premi(Qt::Key_Space);
    QVERIFY(tabfino(f->findChild<QWidget*>(QStringLiteral("Text1"))));
    digita(QStringLiteral("12.34"));
    QVERIFY(tabfino(f->findChild<QWidget*>(QStringLiteral("Check2(1)"))));
    premi(Qt::Key_Space);
    premi(Qt::Key_Return);
    QCOMPARE(griglia->rows(), 2);
    QCOMPARE(griglia->textMatrix(1, 0), QStringLiteral("Ba"));
    QCOMPARE(griglia->textMatrix(1, 1), QStringLiteral("12.34"));
}

QTEST_MAIN(TestTastiera)
#include "test_tastiera.moc"
