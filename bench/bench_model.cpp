// The alarm model: one schedule computation, one summary, and reading and
// writing whole settings files.

#include "SettingsFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace zelk;

namespace {

// One repeating alarm from 8:00 to 17:00 with interval 15, shared by the schedule and summary
// benchmarks so that both measure the same alarm.
TAlarmSetting officeAlarm()
{
    TAlarmSetting a;
    a.Repeating = true;
    a.StartTime = EncodeTime(8, 0, 0, 0);
    a.EndTime = EncodeTime(17, 0, 0, 0);
    a.Interval = 15;
    a.Message = "Time to stretch";
    return a;
}

void BM_Recalculate(benchmark::State &state)
{
    TestClock clock(EncodeDateTime(SystemTime{2025, 6, 6, 16, 50, 0, 0})); // Friday: walks over the weekend
    TAlarmSetting alarm = officeAlarm();
    for (auto _ : state) {
        // Cleared on each pass so that every computation starts from the same state and not from
        // the previous result.
        alarm.NextTime = 0;
        alarm.Recalculate();
        benchmark::DoNotOptimize(alarm.NextTime);
    }
}
BENCHMARK(BM_Recalculate);

void BM_Summary(benchmark::State &state)
{
    const TAlarmSetting alarm = officeAlarm();
    for (auto _ : state)
        benchmark::DoNotOptimize(alarm.Summary());
}
BENCHMARK(BM_Summary);

// Read the file, then every alarm section, as start-up does.
void BM_LoadSettingsFile(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bench::GeneratedSettingsFile file(count);
    for (auto _ : state) {
        // The store and the alarms are created inside the loop, so each pass reads the file afresh
        // and the time includes freeing them.
        TMemIniFile ini(file.path());
        std::vector<std::unique_ptr<TAlarmSetting>> alarms;
        // Keeps regrowth of the vector out of the measurement.
        alarms.reserve(std::size_t(count));
        const int n = ini.ReadInteger("Application", "AlarmCount", 0);
        for (int i = 1; i <= n; ++i) {
            alarms.push_back(std::make_unique<TAlarmSetting>());
            alarms.back()->LoadFromIni(ini, "Alarm." + std::to_string(i));
            // The check mark is not in the alarm's own section but under [Application], as
            // "Alarm1On" for the first alarm. The value is unused, so DoNotOptimize keeps the read
            // from being dropped.
            benchmark::DoNotOptimize(ini.ReadBool("Application", "Alarm" + std::to_string(i) + "On", true));
        }
        benchmark::DoNotOptimize(alarms.data());
    }
    // Counts alarms, not files, so the rates for 1000 and 10000 can be compared directly.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadSettingsFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Write every alarm and its check mark into the store, then the file, as exit does.
void BM_SaveSettingsFile(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bench::GeneratedSettingsFile file(count);
    TMemIniFile ini(file.path());
    std::vector<TAlarmSetting> alarms(static_cast<std::size_t>(count));
    // Loading happens before the timed loop, so only saving is measured. Sections are numbered
    // from 1: index 0 belongs to "Alarm.1".
    for (int i = 0; i < count; ++i)
        alarms[std::size_t(i)].LoadFromIni(ini, "Alarm." + std::to_string(i + 1));
    for (auto _ : state) {
        // Each pass writes into the same store, under the section names the alarms were loaded
        // from, so the file does not gain alarms from pass to pass.
        for (int i = 0; i < count; ++i) {
            alarms[std::size_t(i)].SaveToIni(ini, "Alarm." + std::to_string(i + 1));
            ini.WriteBool("Application", "Alarm" + std::to_string(i + 1) + "On", true);
        }
        ini.UpdateFile();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SaveSettingsFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main for the benchmarks registered above; no Qt application object is created for them.
BENCHMARK_MAIN();
