// The hyperlink label: how an address is read (scheme, link type, prefix), what it shows and
// hints, the placeholders, and when a click opens the link. A test double stands in for the
// desktop, so no browser ever starts.

#include "RispostaModale.h"
#include "UrlLabel.h"

#include <QTest>

namespace {

// Test double for the desktop: it answers from its flags whether a link kind can be opened and
// records each address it is asked to open, without starting a program.
class FakeOpener : public LinkOpener {
  public:
    // The answers canOpen gives for web links and for every other kind; tests set them to make a
    // label live or passive.
    bool web = true;
    bool mail = true;
    // Each address passed to open, in call order; tests clear it before acting and compare it
    // whole.
    QStringList opened;

    // Only http is told apart: mailto, and any other kind, gets the mail flag.
    bool canOpen(TUrlLinkType kind) const override {
        return kind == TUrlLinkType::http ? web : mail;
    }
    bool starts = true; // false: no browser or mail program starts
    // Records the address even when it then reports failure, so a test can check both the attempt
    // and the message that follows.
    bool open(const QString& address) override {
        opened << address;
        return starts;
    }
};

} // namespace

// addColumn and QFETCH need the two enums registered as metatypes to carry them in data rows.
Q_DECLARE_METATYPE(TUrlLinkType)
Q_DECLARE_METATYPE(TUrlLabelType)

class TestUrlLabel : public QObject {
    Q_OBJECT

  private slots:
    // Every test uses the same opener; its flags are not reset here, so a test that changes web,
    // mail or starts sets them back itself.
    void init() { installLinkOpener(&opener); }
    // nullptr is installed in its place after each test.
    void cleanup() { installLinkOpener(nullptr); }

    void readsAddress_data();
    void readsAddress();
    void newLabelShowsWebPlaceholder();
    void linkTypeSwapsPlaceholders();
    void prefixAndHint();
    void explicitCaptionStays();
    void click_data();
    void click();
    void releaseOutsideDoesNotClick();
    void keys_data();
    void keys();
    void sameFontLiveOrDead();
    void noProgramStarts_data();
    void noProgramStarts();

  private:
    FakeOpener opener;
};

// Each row gives the text passed to setURL, then the expected url(), linkType() and address(), the
// last being what a click opens.
void TestUrlLabel::readsAddress_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("url");
    QTest::addColumn<TUrlLinkType>("type");
    QTest::addColumn<QString>("opens");

    const auto web = TUrlLinkType::http;
    const auto mail = TUrlLinkType::mailto;
    QTest::newRow("bare host stays web") << "www.sito.it"
                                         << "www.sito.it" << web << "http://www.sito.it";
    QTest::newRow("e-mail") << "mario@sito.it"
                            << "mario@sito.it" << mail << "mailto:mario@sito.it";
    // A known prefix is taken out of url() and put back by address(); the next row shows that its
    // case does not matter.
    QTest::newRow("e-mail with prefix") << "mailto:mario@sito.it"
                                        << "mario@sito.it" << mail << "mailto:mario@sito.it";
    QTest::newRow("prefix in mixed case") << "MailTo:mario@sito.it"
                                          << "mario@sito.it" << mail << "mailto:mario@sito.it";
    QTest::newRow("upper-case web prefix and a path")
        << "HTTP://www.sito.it/pagina.htm"
        << "www.sito.it/pagina.htm" << web << "http://www.sito.it/pagina.htm";
    // A '/' keeps the link web even when an '@' follows it in the path.
    QTest::newRow("both @ and / make a web link")
        << "www.sito.it/~mario@casa"
        << "www.sito.it/~mario@casa" << web << "http://www.sito.it/~mario@casa";
    QTest::newRow("another scheme is kept whole")
        << "ftp://sito.it"
        << "ftp://sito.it" << web << "http://ftp://sito.it";
}

void TestUrlLabel::readsAddress() {
    QFETCH(QString, given);
    QFETCH(QString, url);
    QFETCH(TUrlLinkType, type);
    QFETCH(QString, opens);
    TUrlLabel label;
    label.setURL(given);
    QCOMPARE(label.url(), url);
    QCOMPARE(label.linkType(), type);
    // With no caption set, the label shows url(), not address().
    QCOMPARE(label.text(), url);
    QCOMPARE(label.address(), opens);
}

void TestUrlLabel::newLabelShowsWebPlaceholder() {
    TUrlLabel label;
    QCOMPARE(label.url(), TUrlLabel::WebPlaceholder);
    QCOMPARE(label.linkType(), TUrlLinkType::http);
    QCOMPARE(label.text(), TUrlLabel::WebPlaceholder);
    QCOMPARE(label.toolTip(), TUrlLabel::WebPlaceholder);
    // A new label is expected to look like a link: underlined, blue text, pointing hand.
    QVERIFY(label.font().underline());
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
}

// Changing the link type swaps one placeholder for the other only while url() still holds a
// placeholder.
void TestUrlLabel::linkTypeSwapsPlaceholders() {
    TUrlLabel label;
    label.setLinkType(TUrlLinkType::mailto);
    QCOMPARE(label.url(), TUrlLabel::MailPlaceholder);
    label.setLinkType(TUrlLinkType::http);
    QCOMPARE(label.url(), TUrlLabel::WebPlaceholder);
    // A real address is never replaced by a placeholder.
    label.setURL(QStringLiteral("www.sito.it"));
    label.setLinkType(TUrlLinkType::mailto);
    QCOMPARE(label.url(), QStringLiteral("www.sito.it"));
}

// setShowPrefix puts the scheme back into the shown text, and the hint uses the same full form.
void TestUrlLabel::prefixAndHint() {
    TUrlLabel label;
    label.setURL(QStringLiteral("mario@sito.it"));
    label.setShowPrefix(true);
    QCOMPARE(label.text(), QStringLiteral("mailto:mario@sito.it"));
    QCOMPARE(label.toolTip(), QStringLiteral("mailto:mario@sito.it"));
    // Turning the hint off leaves the tooltip empty.
    label.setURLAsHint(false);
    QVERIFY(label.toolTip().isEmpty());
}

// A caption set before the address is kept by setURL; the address then shows only as the hint.
void TestUrlLabel::explicitCaptionStays() {
    TUrlLabel label;
    label.setCaption(QStringLiteral("Scrivici"));
    label.setURL(QStringLiteral("mario@sito.it"));
    QCOMPARE(label.text(), QStringLiteral("Scrivici"));
    QCOMPARE(label.toolTip(), QStringLiteral("mario@sito.it"));
}

// Each row pairs a label type with the opener's answer; opens says whether the click reaches the
// opener and whether the label keeps its link look.
void TestUrlLabel::click_data() {
    QTest::addColumn<TUrlLabelType>("labelType");
    QTest::addColumn<bool>("desktopCanOpen");
    QTest::addColumn<bool>("opens");
    QTest::newRow("auto, desktop can open") << TUrlLabelType::Auto << true << true;
    QTest::newRow("auto, no handler: passive") << TUrlLabelType::Auto << false << false;
    QTest::newRow("passive never opens") << TUrlLabelType::Passive << true << false;
    // Link opens even when canOpen is false: this label type overrides the opener's answer.
    QTest::newRow("link always opens") << TUrlLabelType::Link << false << true;
}

void TestUrlLabel::click() {
    QFETCH(TUrlLabelType, labelType);
    QFETCH(bool, desktopCanOpen);
    QFETCH(bool, opens);
    // Both flags are set, so the row's answer holds whichever link kind the label asks about.
    opener.web = opener.mail = desktopCanOpen;
    opener.opened.clear();
    TUrlLabel label;
    label.setURL(QStringLiteral("www.sito.it/pagina.htm"));
    label.setLabelType(labelType);
    int clicks = 0;
    connect(&label, &TUrlLabel::OnClick, &label, [&] { ++clicks; });
    QTest::mouseClick(&label, Qt::LeftButton);
    // OnClick is emitted once in every row, whether or not the link opens.
    QCOMPARE(clicks, 1);
    QCOMPARE(opener.opened,
             opens ? QStringList{QStringLiteral("http://www.sito.it/pagina.htm")} : QStringList{});
    // A label that does not open drops the underline and the pointing hand.
    QCOMPARE(label.font().underline(), opens);
    QCOMPARE(label.cursor().shape(), opens ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Press inside a label 100 pixels wide, release at x = 150, outside it: nothing is opened.
void TestUrlLabel::releaseOutsideDoesNotClick() {
    opener.opened.clear();
    TUrlLabel label;
    label.resize(100, 20);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(150, 5));
    QVERIFY(opener.opened.isEmpty());
}

// A live label is a stop of the Tab key and opens on the space bar, Return or Enter, as on a
// click; one that cannot open its link is plain text, which the focus passes by.
void TestUrlLabel::keys_data() {
    QTest::addColumn<bool>("desktopCanOpen");
    QTest::addColumn<int>("key");
    QTest::newRow("space bar") << true << int(Qt::Key_Space);
    QTest::newRow("Return") << true << int(Qt::Key_Return);
    QTest::newRow("Enter") << true << int(Qt::Key_Enter);
    QTest::newRow("no handler: no stop") << false << int(Qt::Key_Space);
}

void TestUrlLabel::keys() {
    QFETCH(bool, desktopCanOpen);
    QFETCH(int, key);
    opener.web = desktopCanOpen;
    opener.opened.clear();
    TUrlLabel label;
    // The flag is set back to true after the label is built, yet the expected focus policy still
    // follows the row, so the label is expected to keep the liveness it had when it was
    // constructed.
    opener.web = true;
    label.setURL(QStringLiteral("www.sito.it"));
    // A live label takes the focus by Tab and by click (StrongFocus); one that cannot open takes
    // none.
    QCOMPARE(label.focusPolicy(), desktopCanOpen ? Qt::StrongFocus : Qt::NoFocus);
    int clicks = 0;
    connect(&label, &TUrlLabel::OnClick, &label, [&] { ++clicks; });
    // QTest delivers the key straight to the widget even without focus; the label that cannot open
    // is expected to ignore it.
    QTest::keyClick(&label, Qt::Key(key));
    QCOMPARE(clicks, desktopCanOpen ? 1 : 0);
    QCOMPARE(opener.opened,
             desktopCanOpen ? QStringList{QStringLiteral("http://www.sito.it")} : QStringList{});
}

// A large link font, as the about box sets: a label that cannot open its link takes the same
// room and baseline, only not underlined and in the passive colour.
void TestUrlLabel::sameFontLiveOrDead() {
    // Builds both labels the same way: a 20-pixel link font, then the address.
    auto prepara = [&](TUrlLabel& label) {
        LabelFont collegamento = label.linkFont();
        collegamento.font.setPixelSize(20);
        label.setLinkFont(collegamento);
        label.setURL(QStringLiteral("www.sito.it"));
    };
    opener.web = true;
    TUrlLabel viva;
    prepara(viva);
    // The opener refuses web links before the second label is built, so that one comes out passive
    // and the first stays live.
    opener.web = false;
    TUrlLabel spenta;
    prepara(spenta);
    QVERIFY(viva.isLive() && !spenta.isLive());
    QCOMPARE(spenta.font().pixelSize(), 20);
    QCOMPARE(spenta.font().family(), viva.font().family());
    // Equal size hints show that the passive font keeps the link font's size and family, so going
    // passive moves nothing.
    QCOMPARE(spenta.sizeHint(), viva.sizeHint());
    QVERIFY(!spenta.font().underline());
    QCOMPARE(spenta.palette().color(QPalette::WindowText), spenta.passiveFont().color);
    // Restores the flag for the tests that follow.
    opener.web = true;
}

// Each row pairs an address with the words the message should use for the program that failed to
// start.
void TestUrlLabel::noProgramStarts_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("missing");
    QTest::newRow("web page") << "www.sito.it/pagina.htm"
                              << "un browser web";
    QTest::newRow("e-mail") << "mario@sito.it"
                            << "un programma di posta elettronica";
}

// A live link whose program does not start tells the user so, over the label's window.
void TestUrlLabel::noProgramStarts() {
    QFETCH(QString, url);
    QFETCH(QString, missing);
    // open now returns false, as if no program had started.
    opener.starts = false;
    TUrlLabel label;
    label.setURL(url);
    // risposte exists before the click; its testi list is expected to hold the single message the
    // click produces.
    RispostaModale risposte;
    QTest::mouseClick(&label, Qt::LeftButton);
    // Set back before the checks, which return on failure, so a failing compare cannot leave later
    // tests with an opener that refuses to start.
    opener.starts = true;
    // The message is built from address(), which carries the prefix, not from the url() that the
    // label shows.
    QCOMPARE(risposte.testi, QStringList{cannotOpenMessage(label.address())});
    QVERIFY(risposte.testi[0].startsWith(QStringLiteral("Attenzione. ")));
    QVERIFY(risposte.testi[0].contains(missing));
    QVERIFY(risposte.testi[0].contains(label.address()));
}

QTEST_MAIN(TestUrlLabel)
#include "test_urllabel.moc"
