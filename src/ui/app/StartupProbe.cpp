// SPDX-License-Identifier: MIT
#include "ui/app/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace kolvi {

namespace {

class FirstPaintWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Removing itself at the first paint makes the time print only once. Returning false lets that
    // paint go ahead.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("%lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            // Flushed at once, since stdout piped to a measuring tool is buffered and the program
            // is about to quit.
            std::fflush(stdout);
            // Queued rather than called directly, so the quit runs after the current paint has
            // finished.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

void QuitAfterFirstPaintIfAsked(QWidget* window) {
    if (std::getenv("KOLVI_QUIT_AFTER_FIRST_PAINT") != nullptr) {
        // Parented to the window, so the watcher is deleted along with it.
        window->installEventFilter(new FirstPaintWatcher(window));
    }
}

} // namespace kolvi
