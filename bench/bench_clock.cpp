// The alarm clock: reading a large settings file into it, and the tick it
// runs every second with nothing due, which is almost every tick.

#include "AlarmClock.h"
#include "SettingsFixture.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <filesystem>

using namespace zelk;

namespace {

void BM_Open(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bench::GeneratedSettingsFile file(count);
    const std::string folder = std::filesystem::path(file.path()).parent_path().string();
    for (auto _ : state) {
        core::AlarmClock clock;
        clock.OpenReadOnly(folder);
        benchmark::DoNotOptimize(clock.Alarms().Count());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Open)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Tick(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bench::GeneratedSettingsFile file(count);
    core::AlarmClock clock;
    clock.OpenReadOnly(std::filesystem::path(file.path()).parent_path().string());
    clock.Tick(); // the first tick sets up what the later ones compare with
    for (auto _ : state) {
        clock.Tick();
        benchmark::DoNotOptimize(clock.CurrentAlarm());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Tick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
