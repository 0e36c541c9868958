/*
 * Qt Test calls initTestCase once, then init and cleanup around each test function, then
 * cleanupTestCase; the window registry is reset at each of these points, and the scratch settings
 * seam exists only between init and cleanup.
 */
#include "provafinestre.h"

#include "catalogo.h"

#include "windowregistry.h"

#include <QGuiApplication>
#include <QLocale>

namespace prova {

void Provafinestre::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Bolv"));
    bolv::aggiungitabelle();
    platform::registry().reset();
}

void Provafinestre::init() {
    platform::registry().reset();
    impostazioni.emplace();
}

void Provafinestre::cleanup() {
    platform::registry().reset();
    impostazioni.reset();
}

void Provafinestre::cleanupTestCase() {
    platform::registry().reset();
}

} // namespace prova
