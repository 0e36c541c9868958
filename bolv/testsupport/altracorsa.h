// A long run of some other window, held going while a test acts in the window it tests, as
// a user who clicks there while another window computes.
#pragma once

#include "lavorolungo.h"

#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace prova {

// Runs azione during that run; the run ends once azione has returned.
inline void duranteunaltracorsa(const std::function<void()>& azione) {
    QWidget altra;
    bolv::Lavorolungo lavoro(&altra, new QProgressBar(&altra), nullptr);
    std::atomic<bool> fatto = false;
    QTimer::singleShot(0, &altra, [&] {
        azione();
        fatto = true;
    });
    lavoro.esegui([&fatto](bolv::Avanzamento& a) {
        while (!fatto && !a.interrotto())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 0;
    });
}

} // namespace prova
