// SPDX-License-Identifier: MIT
// A 100,000-line favourites file with one name of a megabyte, in the option
// window on the offscreen platform (tools/bench prints the figures): showing
// it and answering a click on the long name's row; and each edit of it, saved,
// against writing the file's bytes in the same run, plainly and as a durable
// replace (temporary file, fsync, rename, fsync of the folder) as a save is.
#include "FavouritesText.h"
#include "ShownWindow.h"

#include "ui/app/ApplicationSetup.h"
#include "ui/app/TForm1.h"
#include "ui/common/TKNAction.h"
#include "ui/lists/TForm2.h"
#include "ui/platform/Platform.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr int LongNameRow = 3;

struct Bench {
    QTemporaryDir folder;
    std::unique_ptr<kolvi::TForm1> form;
    QWidget* option = nullptr;
    QListView* list = nullptr;
    QLineEdit* name = nullptr;

    QString Favourites() const { return folder.filePath("favorite.dat"); }
};

Bench* bench = nullptr;

QByteArray FileBytes() {
    QFile file(bench->Favourites());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ClickRow(int row) {
    const QRect rect = bench->list->visualRect(bench->list->model()->index(row, 0));
    QTest::mouseClick(bench->list->viewport(), Qt::LeftButton, {}, rect.center());
    QApplication::processEvents();
}

// The option window shown by its command, then a click on the long name's row
// answered (its name in the field, painted).
void BM_ShowAndClickLongName(benchmark::State& state) {
    kolvi::TKNAction* show = bench->form->Action(kolvi::ActionId::ActionOptionSub);
    for (auto _ : state) {
        state.PauseTiming();
        show->trigger();
        while (bench->option->isVisible()) {
            QApplication::processEvents();
        }
        bench->list->clearSelection();
        state.ResumeTiming();
        show->trigger();
        ProcessUntilShown(*bench->option);
        ClickRow(LongNameRow);
        if (!bench->name->text().startsWith(QLatin1String("nnnn"))) {
            state.SkipWithError("the click was not answered");
        }
    }
}

// One edit of the favourites, saved before the command returns.
void BM_Edit(benchmark::State& state, kolvi::ActionId command) {
    ClickRow(10);
    for (auto _ : state) {
        bench->form->Action(command)->trigger();
        QApplication::processEvents();
        state.PauseTiming();
        if (command == kolvi::ActionId::ActionSubAdd ||
            command == kolvi::ActionId::ActionSubDelete) {
            ClickRow(10); // Add selects nothing new, Delete clears the selection
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * FileBytes().size());
}

void WriteFloor(benchmark::State& state, bool durable) {
    const QByteArray bytes = FileBytes();
    const std::string path = bench->folder.filePath("floor.dat").toStdString();
    const std::string temporary = path + ".tmp";
    const std::string folder = bench->folder.path().toStdString();
    for (auto _ : state) {
        const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (out < 0 || ::write(out, bytes.constData(), static_cast<std::size_t>(bytes.size())) !=
                           bytes.size()) {
            state.SkipWithError("cannot write");
            break;
        }
        if (durable) {
            ::fsync(out);
        }
        ::close(out);
        ::rename(temporary.c_str(), path.c_str());
        if (durable) {
            const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::fsync(dir);
            ::close(dir);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}

void BM_PlainWriteFloor(benchmark::State& state) {
    WriteFloor(state, false);
}

void BM_DurableWriteFloor(benchmark::State& state) {
    WriteFloor(state, true);
}

} // namespace

BENCHMARK(BM_ShowAndClickLongName)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PlainWriteFloor)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_DurableWriteFloor)->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    kolvi::SetUpApplication();
    // No lock: a kolvi running on the same desktop must not meet the bench.
    setenv("KOLVI_INSTANCE_CHANNEL", "null", 1);
    Bench state;
    bench = &state;
    {
        QFile file(state.Favourites());
        const std::string text = FavouritesText(LongNameRow);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), static_cast<qint64>(text.size())) !=
                static_cast<qint64>(text.size())) {
            return 1;
        }
    }
    const QString settings = state.folder.filePath("kolvi.ini");
    state.form =
        std::make_unique<kolvi::TForm1>(std::vector<std::string>{}, kolvi::CreateInstanceChannel(),
                                        kolvi::SettingsFiles{settings, settings, {}});
    state.form->show();
    ProcessUntilShown(*state.form);
    state.option = &state.form->OptionWindow();
    state.form->Action(kolvi::ActionId::ActionOptionSub)->trigger();
    ProcessUntilShown(*state.option);
    state.list = state.option->findChild<QListView*>("ListBoxColorList");
    state.name = state.option->findChild<QLineEdit*>("EditColorName");
    const std::pair<const char*, kolvi::ActionId> edits[] = {
        {"BM_Edit/add", kolvi::ActionId::ActionSubAdd},
        {"BM_Edit/change", kolvi::ActionId::ActionSubEdit},
        {"BM_Edit/delete", kolvi::ActionId::ActionSubDelete},
        {"BM_Edit/up", kolvi::ActionId::ActionSubUp},
        {"BM_Edit/down", kolvi::ActionId::ActionSubDown},
    };
    for (const auto& [name, command] : edits) {
        benchmark::RegisterBenchmark(name, BM_Edit, command)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    state.form.reset();
    return 0;
}
