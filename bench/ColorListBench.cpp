// SPDX-License-Identifier: MIT
// Reading a 100,000-line favourites file and filtering its lines, against
// reading the same bytes into memory in the same run (tools/bench prints the
// ratio).
#include "FavouritesText.h"

#include "core/lists/ColorLines.h"
#include "ui/platform/KolviFile.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

using namespace kolvi;

const std::string& FavouritesFile() {
    static const std::string path = [] {
        const std::string file = "/tmp/kolvi-bench-favorite.dat";
        std::ofstream(file, std::ios::binary) << FavouritesText();
        return file;
    }();
    return path;
}

void BM_ReadBytesFloor(benchmark::State& state) {
    for (auto _ : state) {
        const FileRead read = ReadKolviFile(FavouritesFile(), NoSizeLimit);
        benchmark::DoNotOptimize(read.bytes.data());
    }
}
BENCHMARK(BM_ReadBytesFloor)->Unit(benchmark::kMillisecond);

void BM_ReadAndFilterFavourites(benchmark::State& state) {
    for (auto _ : state) {
        FileRead read = ReadKolviFile(FavouritesFile(), NoSizeLimit);
        const ColorLines lines = ColorLines::FromFileText(std::move(read.bytes));
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_ReadAndFilterFavourites)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
