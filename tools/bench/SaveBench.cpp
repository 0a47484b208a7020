// The save record of a full cafe, 2,000 placed items, to the file's bytes and back.
#include "game/save/SaveStream.hpp"

#include <benchmark/benchmark.h>

namespace {

// Two items in three are "pc-gaming" and the rest "table" (1,333 and 667), and the 20 poster names
// come round 100 times each, so the record holds many repeated strings beside its 150 distinct
// quest names.
kav::PlayerSaveData FullCafe() {
    kav::PlayerSaveData r;
    for (int i = 0; i < 2000; ++i) {
        kav::KaveloObjectData item{
            i % 3 == 0 ? "table" : "pc-gaming", {i * 0.5f, 0.75f, -2.5f}, {0.8f, 0, 0.6f, 0}, ""};
        r.KaveloObjects.push_back(item);
        r.ListPosters.push_back("poster-" + std::to_string(i % 20));
    }
    for (int i = 0; i < 150; ++i) r.QuestDatas.push_back({"Chapter1-" + std::to_string(i), i, i % 2 == 0});
    return r;
}

void SaveWrite(benchmark::State& state) {
    kav::PlayerSaveData record = FullCafe();
    for (auto _ : state) benchmark::DoNotOptimize(kav::SaveToBytes(record));
}

void SaveRead(benchmark::State& state) {
    // The bytes are made once, outside the timed loop, so that the figure is of reading alone;
    // their count is reported beside it.
    std::vector<std::uint8_t> bytes = kav::SaveToBytes(FullCafe());
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(kav::SaveFromBytes(bytes, &error));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

}  // namespace

BENCHMARK(SaveWrite)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(SaveRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);
