// Every control the Tab key reaches shows that it has the focus, in each window of Bolv, in
// cruciverba's window and in the help window, with the look each program sets up at its start.
// Each control is pictured from its window, with a few pixels round it, once with the focus
// Tab gave it and once with no focus; a grid or list is pictured again at its current cell.
//
// The measure, on the two pictures of one place. A pixel marks the focus when the focus gave it
// a colour that stands at 3:1 or more against its colour without the focus (the contrast of
// WCAG 2.x: the relative luminances, each plus 0.05, the brighter over the darker), or, where
// the mark crosses a detail of the control (the top of a text in a low cell), when the focus
// changed it from a colour at 3:1 against the ground to another one at 3:1 against it: the
// ground is the colour of most of the picture without the focus. Of the sets of touching
// marking pixels, the one spanning the largest rectangle is the frame; the focus shows when it
// is closed and at least 2 pixels thick:
// - its rectangle is 8 pixels or more each way (a text cursor is no frame);
// - along each side of its rectangle, at 9 places in 10 or more, 2 of the 3 pixels nearest that
//   edge are in it (a faint, broken or 1-pixel line is no frame; a tenth is left for corners);
// - inside its rectangle, 3 pixels in from the edges, no more than 3 pixels in 4 are in it (a
//   patch coloured on focus, as selected text alone, is no frame).
// A pale frame of 1.7:1 on a fill of 1.1:1, or a default button that looks the same with the
// focus and without, fails; a ring 2 pixels wide at 3:1 passes, whatever changes apart from it
// inside or beside it (a text cursor, a selection, the control's own faint hint).
// Beside that measure: the ring of a control that paints a ground of its own stands at 3:1 against
// what borders it on either side, and the ring of a cell covers none of the cell's text.
#include "archiviodiprova.h"
#include "controlli.h"
#include "tuttelefinestre.h"

#include "Ambiente.h"
#include "FlatCtrls.h"
#include "Unit1.h"
#include "desktop.h"
#include "focusring.h"
#include "grid.h"
#include "guida.h"
#include "help.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <vector>

using namespace bolv;

namespace {

constexpr int margine = 4; // pixels round a control, where a ring may stand

// The colour of most pixels of a picture.
QRgb sfondo(const QImage& i) {
    QHash<QRgb, int> volte;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            ++volte[i.pixel(x, y)];
    return std::max_element(volte.cbegin(), volte.cend()).key();
}

// Whether a pixel, the same without the focus and with it, marks the focus: changed by it at 3:1
// or more, or changed from a detail at 3:1 against the ground (text) to another colour at 3:1
// against it.
bool segna(const QColor& prima, const QColor& dopo, const QColor& terra) {
    const bool dettaglio =
        platform::contrastRatio(terra, prima) >= 3 && platform::contrastRatio(terra, dopo) >= 3;
    return prima != dopo && (dettaglio || platform::contrastRatio(prima, dopo) >= 3);
}

// Of the pixels that mark the focus, the set of touching ones that spans the largest rectangle:
// the frame, if any. A smaller set apart from it (a text cursor, a selection, a control's own
// hint) is no part of it.
class Cornice {
  public:
    Cornice(const QImage& senza, const QImage& con)
        : larghezza(con.width()), insieme(size_t(con.width()) * size_t(con.height()), 0) {
        const QColor terra = QColor::fromRgb(sfondo(senza));
        std::vector<bool> segnati(insieme.size());
        for (int y = 0; y < con.height(); ++y)
            for (int x = 0; x < con.width(); ++x)
                segnati[indice(x, y)] = segna(senza.pixelColor(x, y), con.pixelColor(x, y), terra);
        int ultimo = 0;
        for (int y = 0; y < con.height(); ++y)
            for (int x = 0; x < con.width(); ++x)
                if (segnati[indice(x, y)] && !insieme[indice(x, y)]) {
                    const QRect r = riempi(segnati, x, y, ++ultimo, con.rect());
                    if (qint64(r.width()) * r.height() >
                        qint64(riquadro_.width()) * riquadro_.height())
                        riquadro_ = r, scelto = ultimo;
                }
    }
    bool operator()(int x, int y) const { return scelto && insieme[indice(x, y)] == scelto; }
    QRect riquadro() const { return riquadro_; } // the smallest rectangle holding it

  private:
    size_t indice(int x, int y) const { return size_t(y) * size_t(larghezza) + size_t(x); }
    // Gives set n to the marking pixels that touch (x, y), through each other; their rectangle.
    QRect riempi(const std::vector<bool>& segnati, int x, int y, int n, const QRect& tutto) {
        QRect r;
        std::vector<QPoint> pila{{x, y}};
        insieme[indice(x, y)] = n;
        while (!pila.empty()) {
            const QPoint p = pila.back();
            pila.pop_back();
            r |= QRect(p, QSize(1, 1));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint q = p + QPoint(dx, dy);
                    if (tutto.contains(q) && segnati[indice(q.x(), q.y())] &&
                        !insieme[indice(q.x(), q.y())]) {
                        insieme[indice(q.x(), q.y())] = n;
                        pila.push_back(q);
                    }
                }
        }
        return r;
    }
    int larghezza;
    std::vector<int> insieme; // of each pixel: 0 none, else its set
    int scelto = 0;
    QRect riquadro_;
};

// Whether frame c lines side lato (0 top, 1 right, 2 bottom, 3 left) of its rectangle r 2 pixels
// thick, at 9 places in 10 or more.
bool lato(const Cornice& c, const QRect& r, int lato) {
    const bool orizzontale = lato % 2 == 0;
    const int lunghezza = orizzontale ? r.width() : r.height();
    int pieni = 0;
    for (int i = 0; i < lunghezza; ++i) {
        int spessore = 0;
        for (int d = 0; d < 3; ++d) {
            const int x = orizzontale ? r.left() + i : lato == 1 ? r.right() - d : r.left() + d;
            const int y = !orizzontale ? r.top() + i : lato == 2 ? r.bottom() - d : r.top() + d;
            spessore += c(x, y);
        }
        pieni += spessore >= 2;
    }
    return pieni * 10 >= lunghezza * 9;
}

// What keeps the two pictures of one place, without and with the focus, from showing the
// focus (see the top of this file); empty: they show it.
QString mostrafuoco(const QImage& senza, const QImage& con) {
    const Cornice c(senza, con);
    const QRect r = c.riquadro();
    if (r.isEmpty()) return QStringLiteral("nothing changes at 3:1");
    if (r.width() < 8 || r.height() < 8)
        return QStringLiteral("only %1x%2 pixels change at 3:1").arg(r.width()).arg(r.height());
    const char* const lati[] = {"top", "right", "bottom", "left"};
    for (int i = 0; i < 4; ++i)
        if (!lato(c, r, i))
            return QStringLiteral("the %1 side of the %2x%3 frame is not 2 pixels at 3:1")
                .arg(QLatin1String(lati[i]))
                .arg(r.width())
                .arg(r.height());
    const QRect dentro = r.adjusted(3, 3, -3, -3);
    int pieni = 0;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            pieni += c(x, y);
    if (pieni * 4 > dentro.width() * dentro.height() * 3)
        return QStringLiteral("a %1x%2 patch changes, not a frame").arg(r.width()).arg(r.height());
    return {};
}

QString chi(const QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

QRect intorno(const QRect& r) {
    return r.adjusted(-margine, -margine, margine, margine);
}

// Rectangle r of w in the coordinates of w's window, within it.
QRect nellafinestra(const QWidget* w, const QRect& r) {
    return r.translated(w->mapTo(w->window(), QPoint())) & w->window()->rect();
}

// The current cell of a grid or list, with the margin round it, within the part of the view's
// viewport that no fixed rows or columns cover; empty: none.
QRect cellacorrente(const QWidget* w) {
    const auto* vista = qobject_cast<const QAbstractItemView*>(w);
    if (!vista || !vista->currentIndex().isValid()) return {};
    QRegion libera(vista->viewport()->geometry());
    for (const QAbstractItemView* fissa :
         vista->findChildren<QAbstractItemView*>(QString(), Qt::FindDirectChildrenOnly))
        if (fissa->isVisible()) libera -= fissa->geometry();
    const QRect cella =
        vista->visualRect(vista->currentIndex()).translated(vista->viewport()->pos());
    if (!libera.intersects(cella)) return {};
    return nellafinestra(vista, intorno(cella) & libera.boundingRect());
}

// What keeps control c, which has the focus, from showing it; empty: nothing.
QStringList mostra(QWidget* c) {
    QWidget* finestra = c->window();
    const QRect zone[] = {nellafinestra(c, intorno(c->rect())), cellacorrente(c)};
    QImage con[2], senza[2];
    for (int i = 0; i < 2; ++i)
        if (!zone[i].isEmpty()) con[i] = finestra->grab(zone[i]).toImage();
    c->clearFocus();
    for (int i = 0; i < 2; ++i)
        if (!zone[i].isEmpty()) senza[i] = finestra->grab(zone[i]).toImage();
    c->setFocus(Qt::TabFocusReason);
    QStringList errori;
    const QString dove[] = {QString(), QStringLiteral(", its current cell")};
    for (int i = 0; i < 2; ++i)
        if (const QString e = zone[i].isEmpty() ? QString() : mostrafuoco(senza[i], con[i]);
            !e.isEmpty())
            errori << chi(c) + dove[i] + QStringLiteral(": ") + e;
    return errori;
}

// What keeps any control Tab reaches in finestra, from the focus round to it again, from
// showing the focus.
QStringList girofuoco(QWidget* finestra) {
    QWidget* primo = QApplication::focusWidget();
    if (!primo || !finestra->isAncestorOf(primo)) return {};
    QStringList errori;
    QSet<QWidget*> visti;
    for (int volte = 0; volte < 500; ++volte) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* c = QApplication::focusWidget();
        if (!c) return errori << QStringLiteral("Tab left no focus");
        if (c != finestra && !visti.contains(c)) errori << mostra(c);
        visti << c;
        if (c == primo) break;
    }
    return errori;
}

// Each control of the window that does not show the focus, a line each; true: none.
bool tuttimostrano(QWidget* finestra) {
    const QStringList errori = girofuoco(finestra);
    for (const QString& e : errori)
        qWarning().noquote() << e;
    return errori.isEmpty();
}

// What of the text of grid g's current cell, which has the focus, the ring covers: the pixels
// the focus changes within the rectangle of the text, the pixels of the cell without the focus
// that are not of the colour of most of it, its ground.
QString coperto(platform::Grid* g) {
    const QRect cella = g->visualRect(g->currentIndex());
    const QImage con = g->viewport()->grab(cella).toImage();
    g->clearFocus();
    const QImage senza = g->viewport()->grab(cella).toImage();
    g->setFocus(Qt::TabFocusReason);
    const QRgb terra = sfondo(senza);
    QRect scritta;
    for (int y = 0; y < senza.height(); ++y)
        for (int x = 0; x < senza.width(); ++x)
            if (senza.pixel(x, y) != terra) scritta |= QRect(x, y, 1, 1);
    if (scritta.isEmpty()) return QStringLiteral("the cell shows no text");
    if (con == senza) return QStringLiteral("the cell shows no ring");
    int coperti = 0;
    for (int y = scritta.top(); y <= scritta.bottom(); ++y)
        for (int x = scritta.left(); x <= scritta.right(); ++x)
            coperti += con.pixel(x, y) != senza.pixel(x, y);
    if (coperti == 0) return {};
    return QStringLiteral("the ring covers %1 pixels of the %2x%3 text in a %4x%5 cell")
        .arg(coperti)
        .arg(scritta.width())
        .arg(scritta.height())
        .arg(cella.width())
        .arg(cella.height());
}

// The colour of most of the given pixels of a picture.
QColor prevalente(const QImage& i, const QList<QPoint>& punti) {
    QHash<QRgb, int> volte;
    for (const QPoint& p : punti)
        ++volte[i.pixel(p)];
    return volte.isEmpty() ? QColor() : std::max_element(volte.cbegin(), volte.cend()).key();
}

// The lower of the ring's contrasts with what borders it outside and inside: the colour of most
// of the pixels that touch the frame from outside its rectangle, and from within. The ring's
// colour is the colour of most of its pixels.
double contrastointorno(const QImage& senza, const QImage& con) {
    const Cornice c(senza, con);
    const QRect r = c.riquadro();
    QList<QPoint> anello, fuori, dentro;
    for (int y = 0; y < con.height(); ++y)
        for (int x = 0; x < con.width(); ++x) {
            if (c(x, y)) {
                anello << QPoint(x, y);
                continue;
            }
            bool tocca = false;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                tocca |= con.rect().contains(QPoint(x, y) + d) && c(x + d.x(), y + d.y());
            if (tocca) (r.contains(x, y) ? dentro : fuori) << QPoint(x, y);
        }
    const QColor colore = prevalente(con, anello);
    return std::min(platform::contrastRatio(colore, prevalente(con, fuori)),
                    platform::contrastRatio(colore, prevalente(con, dentro)));
}

// The wheel of "Tabelle Formazioni Omogenee" painted on a ground of its own; null: none.
QRadioButton* ruotamarcata(QWidget* f) {
    for (int i = 0; i < 11; ++i) {
        auto* b = prova::controllo<QRadioButton>(f, nomecontrollo(QStringLiteral("Option1"), i));
        if (b->autoFillBackground()) return b;
    }
    return nullptr;
}

// A white cell, its surroundings included.
QImage fondo() {
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(Qt::white);
    return i;
}

// A picture of the ground with a frame of the given width round 4..35 x 4..25.
QImage cornice(const QColor& colore, int spessore) {
    QImage i = fondo();
    QPainter p(&i);
    p.setPen(colore);
    for (int k = 0; k < spessore; ++k)
        p.drawRect(QRect(4, 4, 32, 22).adjusted(k, k, -k - 1, -k - 1));
    return i;
}

// The picture with a block of selected text inside the frame's place.
QImage selezione(QImage i) {
    QPainter(&i).fillRect(10, 9, 16, 12, QColor(0x30, 0x8C, 0xC6));
    return i;
}

} // namespace

class TestFuoco : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void initTestCase();
    void misura_data();
    void misura();
    void finestre_data();
    void finestre();
    void terrascura();
    void testolibero_data();
    void testolibero();
    void cruciverba();
    void guida();
};

// Both programs' own start-up.
void TestFuoco::initTestCase() {
    prova::Provafinestre::initTestCase();
    platform::setUpDesktop();
    cruciverba::PreparaProgramma(*qApp);
}

void TestFuoco::misura_data() {
    QTest::addColumn<QImage>("senza");
    QTest::addColumn<QImage>("con");
    QTest::addColumn<bool>("mostra");
    const QColor scuro(0x0F, 0x2D, 0x40);
    QImage pallida = cornice(QColor(0xB1, 0xC8, 0xD7), 1); // a current cell as Fusion marks it
    QPainter(&pallida).fillRect(5, 5, 30, 20, QColor(0xE7, 0xF3, 0xFA));
    QTest::newRow("nothing") << fondo() << fondo() << false;
    QTest::newRow("pale frame on a pale fill") << fondo() << pallida << false;
    QTest::newRow("1 px dark frame") << fondo() << cornice(scuro, 1) << false;
    QTest::newRow("2 px mid-grey frame")
        << fondo() << cornice(QColor(0x99, 0x99, 0x99), 2) << false;
    QTest::newRow("2 px dark frame") << fondo() << cornice(scuro, 2) << true;
    QImage testo = fondo(); // black strokes reaching the frame's top
    for (int x = 8; x < 32; x += 3)
        QPainter(&testo).fillRect(x, 4, 2, 8, Qt::black);
    QImage sopra = cornice(scuro, 2);
    QPainter(&sopra).drawImage(QRect(8, 6, 24, 6), testo, QRect(8, 6, 24, 6));
    QTest::newRow("2 px dark frame crossing a text") << testo << sopra << true;
    QTest::newRow("2 px dark frame round a selection")
        << fondo() << selezione(cornice(scuro, 2)) << true;
    QTest::newRow("a selection alone") << fondo() << selezione(fondo()) << false;
    QImage cursore = fondo();
    QPainter(&cursore).fillRect(10, 6, 1, 18, Qt::black);
    QTest::newRow("text cursor") << fondo() << cursore << false;
    QImage tagliata = cornice(scuro, 2);
    QPainter(&tagliata).fillRect(30, 0, 10, 30, Qt::white);
    QTest::newRow("2 px frame without its right side") << fondo() << tagliata << false;
}

void TestFuoco::misura() {
    QFETCH(QImage, senza);
    QFETCH(QImage, con);
    QFETCH(bool, mostra);
    const QString perche = mostrafuoco(senza, con);
    QVERIFY2(perche.isEmpty() == mostra, qPrintable(perche));
}

void TestFuoco::finestre_data() {
    QTest::addColumn<int>("riga"); // of tuttelefinestre
    for (int i = 0; i < int(std::size(prova::tuttelefinestre)); ++i)
        QTest::newRow(prova::tuttelefinestre[i].nome) << i;
}

void TestFuoco::finestre() {
    QFETCH(int, riga);
    const prova::Finestradaaprire& r = prova::tuttelefinestre[riga];
    prova::Finte finte;
    prova::Avviato a(false, prova::archiviospedito());
    QVERIFY(prova::attivo(a));
    a.voce("attambi_menu")->trigger();
    a.voce("attterni_menu")->trigger();
    QWidget* f = prova::apertada(a, QString::fromLatin1(r.voce), r.nome);
    if (*r.numeri) prova::controllo<QLineEdit>(f, "Text1")->setText(QString::fromLatin1(r.numeri));
    if (*r.comando) prova::clic(f, QString::fromLatin1(r.comando));
    QTRY_VERIFY(f == QApplication::focusWidget() || f->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(tuttimostrano(f));
}

// "Tabelle Formazioni Omogenee" ordered by delay marks the wheel of the maximum on a dark blue
// ground of its own; that wheel checked, Tab reaches it.
void TestFuoco::terrascura() {
    prova::Finte finte;
    prova::Avviato a(false, prova::archiviospedito());
    QVERIFY(prova::attivo(a));
    QWidget* f = prova::apertada(a, QStringLiteral("gemmenu"), nomi::tabform);
    prova::scegli(f, "Option4", 1);
    QRadioButton* marcata = nullptr;
    QTRY_VERIFY((marcata = ruotamarcata(f)));
    marcata->click();
    QVERIFY(tuttimostrano(f));
    // Its ring, white on that ground, is surrounded by it: the window's grey round the button
    // would stand at 1.2:1 against white.
    marcata->setFocus(Qt::TabFocusReason);
    const QRect zona = nellafinestra(marcata, intorno(marcata->rect()));
    const QImage con = marcata->window()->grab(zona).toImage();
    marcata->clearFocus();
    const QImage senza = marcata->window()->grab(zona).toImage();
    const double contrasto = contrastointorno(senza, con);
    QVERIFY2(contrasto >= 3, qPrintable(QString::number(contrasto)));
}

// The ring at the current cell of a short row leaves its text whole ("81" with its top covered
// read "61"): set against the top of the cell, as "Situazione estrazionale" sets its numbers, or
// centred in a row squeezed to the height of its text, where the ring grows thinner beside the
// text rather than cover it.
void TestFuoco::testolibero_data() {
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("griglia");
    QTest::addColumn<bool>("strette"); // rows made as high as the text's line
    QTest::newRow("situ") << "tabanamenu" << nomi::situ << "MSFlexGrid1" << false;
    QTest::newRow("situ, rows as high as the text")
        << "tabanamenu" << nomi::situ << "MSFlexGrid1" << true;
    QTest::newRow("extended archive, rows as high as the text")
        << "estrannomenu" << nomi::archesteso << "esteso" << true;
}

void TestFuoco::testolibero() {
    QFETCH(QString, voce);
    QFETCH(QString, nome);
    QFETCH(QString, griglia);
    QFETCH(bool, strette);
    prova::Finte finte;
    prova::Avviato a(false, prova::archiviospedito());
    QVERIFY(prova::attivo(a));
    QWidget* f = prova::apertada(a, voce, qPrintable(nome));
    auto* g = prova::controllo<platform::Grid>(f, griglia);
    if (strette) g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height());
    g->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(g->hasFocus() && g->currentIndex().isValid());
    const QString perche = coperto(g);
    QVERIFY2(perche.isEmpty(), qPrintable(perche));
}

// Ten numbers picked and a scheme chosen, so that the list of schemes and every command take
// the focus.
void TestFuoco::cruciverba() {
    cruciverba::TForm1 form;
    form.show();
    QVERIFY(prova::attiva(&form));
    for (int n = 1; n <= 10; ++n)
        prova::controllo<TFlatSpeedButton>(&form, QStringLiteral("FlatSpeedButton%1").arg(n))
            ->click();
    prova::controllo<QComboBox>(&form, QStringLiteral("ComboBox1"))->setCurrentIndex(1);
    QVERIFY(tuttimostrano(&form));
}

// The results of a search listed, the focus in the search field.
void TestFuoco::guida() {
    usaguida();
    platform::HelpWindow guida;
    guida.show();
    QVERIFY(prova::attiva(&guida));
    guida.focusSearch();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ambo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(tuttimostrano(&guida));
}

QTEST_MAIN(TestFuoco)
#include "test_fuoco.moc"
