// The preferences dialog: filling the alarm list from a large settings file,
// and choosing the next alarm, which the clock does every second.

#include "SettingsFixture.h"
#include "TSettings.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace zelk;

namespace {

// A dialog created over an empty store (it holds only the first-run alarm).
std::unique_ptr<forms::TSettings> emptyDialog()
{
    TMemIniFile empty("/nonexistent/zelk-bench.ini");
    SettingsFile = &empty;
    auto dialog = std::make_unique<forms::TSettings>();
    SettingsFile = nullptr; // nothing is written back when it goes
    return dialog;
}

void BM_LoadSettings(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bench::GeneratedSettingsFile file(count);
    TMemIniFile ini(file.path());
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = emptyDialog();
        SettingsFile = &ini;
        state.ResumeTiming();
        dialog->LoadSettings();
        state.PauseTiming();
        SettingsFile = nullptr;
        benchmark::DoNotOptimize(dialog->AlarmCount());
        dialog.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadSettings)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SelectNextAlarm(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bench::GeneratedSettingsFile file(count);
    TMemIniFile ini(file.path());
    auto dialog = emptyDialog();
    SettingsFile = &ini;
    dialog->LoadSettings();
    SettingsFile = nullptr;
    for (int i = 0; i < dialog->AlarmCount(); ++i)
        dialog->SetChecked(i, true);
    dialog->SelectNextAlarm(); // the first call recalculates what has passed
    for (auto _ : state) {
        dialog->SelectNextAlarm();
        benchmark::DoNotOptimize(dialog->CurrentAlarm);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SelectNextAlarm)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
