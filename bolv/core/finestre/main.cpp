/*
 * Starts the program: sets up the Qt application and its desktop identity, loads the help, then
 * calls avvia with the data-folder lookups. A failed start exits with status 1; otherwise the Qt
 * event loop runs until the program closes.
 */
#include "avvio.h"

#include "datafolder.h"
#include "desktop.h"
#include "filedati.h"
#include "guida.h"

#include <QApplication>

namespace {
QStringList filedati() {
    QStringList nomi;
    for (const std::string& nome : bolv::nomifiledati())
        nomi << QString::fromStdString(nome);
    return nomi;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bolv"));
    QApplication::setOrganizationName(QStringLiteral("Bolv"));
    // The name of its menu entry (packaging/), by which the desktop knows its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("arpa.home.bolv.bolv"));
    platform::setUpDesktop();
    bolv::usaguida();
    // dataFolder is wrapped in a lambda so it runs when avvia asks for it, while writtenDataFolder
    // is computed right here.
    auto avviato = bolv::avvia(bolv::programma(), {[] { return platform::dataFolder(filedati()); },
                                                   {},
                                                   platform::writtenDataFolder(filedati())});
    if (!avviato) return 1;
    return QApplication::exec();
}
