// SPDX-License-Identifier: MIT
// The option window on the offscreen platform (tools/bench prints the
// figures): its first show with a 100,000-line favourites file and with none,
// beside showing a bare window of the same size in the same run; and one
// docking step (the picker moved, the option window placed beside it),
// against moving a bare window.
#include "FavouritesText.h"
#include "ShownWindow.h"

#include "ui/app/ApplicationSetup.h"
#include "ui/app/TForm1.h"
#include "ui/common/TKNAction.h"
#include "ui/platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Median sorts its own copy and takes the element at size/2: the sixth of 11 runs, or the 501st of
// 1000 steps.
double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Wall time of one call to work, in milliseconds, on the steady clock.
double Milliseconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Finds the option window among the top-level widgets by its object name, or returns null if no
// such widget exists yet.
QWidget* OptionWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form2")) {
            return window;
        }
    }
    return nullptr;
}

void WriteFavourites(const QString& path) {
    QFile file(path);
    const std::string text = FavouritesText();
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        // A failed open or short write ends the process with 1, so no figure is ever taken against
        // a partial favourites file.
        std::exit(1);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    kolvi::SetUpApplication();
    const QTemporaryDir folder;
    const QString settings = folder.filePath("kolvi.ini");
    // favorite.dat is written next to this folder's kolvi.ini. A form given that settings path
    // therefore has the 100,000 lines, while one given the path in emptyFolder has no favourites
    // file.
    WriteFavourites(folder.filePath("favorite.dat"));
    // No lock: a kolvi running on the same desktop must not meet the bench.
    setenv("KOLVI_INSTANCE_CHANNEL", "null", 1);
    constexpr int Runs = 11;

    const QTemporaryDir emptyFolder;
    const QString noFavourites = emptyFolder.filePath("kolvi.ini");
    // Each call builds a fresh TForm1, so its option window is shown for the first time. Only the
    // command and the wait until the window is exposed and painted are timed; the main window's
    // own show is not.
    const auto firstShow = [](const QString& settingsFile) {
        kolvi::TForm1 form({}, kolvi::CreateInstanceChannel(), {settingsFile, settingsFile, {}});
        form.show();
        ProcessUntilShown(form);
        return Milliseconds([&] {
            form.Action(kolvi::ActionId::ActionOptionSub)->trigger();
            ProcessUntilShown(*OptionWindow());
        });
    };
    std::vector<double> bareShows;
    std::vector<double> emptyShows;
    std::vector<double> fullShows;
    for (int run = 0; run < Runs; ++run) {
        {
            QMainWindow bare;
            bare.resize(233, 400);
            bareShows.push_back(Milliseconds([&] {
                bare.show();
                ProcessUntilShown(bare);
            }));
        }
        // Bare, empty and full shows alternate within every run, so any drift over the runs falls
        // on all three medians alike.
        emptyShows.push_back(firstShow(noFavourites));
        fullShows.push_back(firstShow(settings));
    }
    const double bareShow = Median(bareShows);
    const double emptyShow = Median(emptyShows);
    const double fullShow = Median(fullShows);
    std::printf("  first show: median %.2f ms with 100,000 favourites, %.2f ms with none "
                "(a bare window's show: %.2f ms)\n",
                fullShow, emptyShow, bareShow);

    kolvi::TForm1 form({}, kolvi::CreateInstanceChannel(), {settings, settings, {}});
    form.show();
    ProcessUntilShown(form);
    form.Action(kolvi::ActionId::ActionOptionSub)->trigger();
    QWidget* option = OptionWindow();
    ProcessUntilShown(*option);
    // The picker is made active and the loop waits for that, so activation events are handled
    // before the first timed step.
    form.activateWindow();
    while (!form.isActiveWindow()) {
        QApplication::processEvents();
    }
    constexpr int Steps = 1000;
    std::vector<double> steps;
    for (int i = 0; i < Steps; ++i) {
        // Targets cycle x over 100..299 and y over 100..149. Consecutive targets always differ,
        // since both remainders change on each step; for example, i = 250 gives (150, 100).
        const QPoint to(100 + i % 200, 100 + i % 50);
        steps.push_back(Milliseconds([&] {
            form.move(to);
            // QRect::right() is left + width - 1, so the step ends when the option window's frame
            // starts on the first column past the picker's frame.
            while (option->frameGeometry().left() != form.frameGeometry().right() + 1) {
                QApplication::processEvents();
            }
        }));
    }
    QMainWindow bare;
    bare.resize(233, 400);
    bare.show();
    ProcessUntilShown(bare);
    std::vector<double> bareMoves;
    for (int i = 0; i < Steps; ++i) {
        const QPoint to(100 + i % 200, 100 + i % 50);
        bareMoves.push_back(Milliseconds([&] {
            bare.move(to);
            // The bare move is timed until its position reaches the same target used by the
            // docking step, giving a like-for-like floor.
            while (bare.pos() != to) {
                QApplication::processEvents();
            }
        }));
    }
    const double step = Median(steps);
    const double bareMove = Median(bareMoves);
    // The ratio compares the two medians, not individual steps.
    std::printf("  docking step: median %.4f ms (%.1fx a bare window's move, %.4f ms)\n", step,
                step / bareMove, bareMove);
    return 0;
}
