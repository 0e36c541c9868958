// Preloaded (LD_PRELOAD) into a program started by the package test. The programs read no
// command line and no environment, so this is how the test sees what they show: once the
// event loop runs, every tenth of a second it looks at the top-level windows. A message box
// means start-up has stopped with a message: its text is printed and the program ends with 2.
// The main window shown means the program has started: what the user gets is printed (the
// window's title and status-bar panels, the desktop file name, the texts of Qt's own file
// dialog, the faces that stand for the fonts the layouts name, and the plugins, translations
// and fonts loaded). On the offscreen platform the program then ends with 0, or runs on with
// SONDA_RESTA set, holding what a running copy holds until the test ends it; on X11 the test
// reads the window's properties and ends the program itself. Nothing after a minute ends it
// with 3.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void finish(int code) {
    std::fflush(stdout);
    std::_Exit(code); // nothing of the program runs after the report
}

void print(const char* what, const QString& text) {
    std::printf("%s: %s\n", what, qPrintable(text));
}

// The labels and buttons of Qt's own file dialog, as a save dialog shows them.
void reportDialog() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    for (auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType,
                       QFileDialog::Accept, QFileDialog::Reject})
        texts << dialog.labelText(label);
    print("dialog", texts.join(QLatin1String(" | ")));
}

// The face each font the layouts name resolves to, drawn once so that its file is loaded.
void reportFonts() {
    for (const char* family : {"Arial", "Courier New", "Times New Roman"}) {
        const QFont font{QLatin1String(family)};
        QFontMetrics(font).horizontalAdvance(QStringLiteral("Lotto"));
        print("font", QLatin1String(family) + QLatin1String(" = ") + QFontInfo(font).family());
    }
}

// The files the process has mapped that no link shows: Qt's plugins and translations, and
// font files.
void reportLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return;
    static const QRegularExpression wanted(
        QStringLiteral("/plugins/.*\\.so$|\\.qm$|\\.(ttf|otf|pfb|pcf(\\.gz)?)$"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> seen;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0) continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        if (wanted.match(path).hasMatch() && !seen.contains(path)) {
            seen.insert(path);
            print("loaded", path);
        }
    }
}

void report(QMainWindow* main) {
    print("window", main->windowTitle());
    for (QLabel* panel : main->statusBar()->findChildren<QLabel*>())
        print("panel", panel->text());
    print("desktop file", QGuiApplication::desktopFileName());
    print("plugins path", QLibraryInfo::path(QLibraryInfo::PluginsPath));
    reportDialog();
    reportFonts();
    reportLoaded();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        if (!qEnvironmentVariableIsSet("SONDA_RESTA")) finish(0);
        std::fflush(stdout);
        return;
    }
    print("window id", QString::number(main->winId()));
    std::fflush(stdout);
}

void look() {
    static int rounds = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            print("message", box->text());
            finish(2);
        }
        if (auto* main = qobject_cast<QMainWindow*>(w)) {
            report(main);
            return;
        }
    }
    if (++rounds == 600) {
        std::printf("nothing shown\n");
        finish(3);
    }
    QTimer::singleShot(100, look);
}

void start() {
    QTimer::singleShot(0, look);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
