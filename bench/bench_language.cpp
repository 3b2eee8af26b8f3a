// What choosing the language costs the start: the user's languages read and
// matched against the program's, for an English user (nothing is loaded)
// and for a German one (the program's translation and Qt's are loaded), and
// an alarm's summary worded in each.

#include "DateTime.h"
#include "Language.h"
#include "TAlarmSetting.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void chooseLanguage(benchmark::State &state, const QStringList &languages)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::InstallLanguage(languages));
    platform::RemoveLanguage();
}

void BM_ChooseEnglish(benchmark::State &state)
{
    chooseLanguage(state, {"en-US", "en"});
}
BENCHMARK(BM_ChooseEnglish);

void BM_ChooseGerman(benchmark::State &state)
{
    chooseLanguage(state, {"de-DE", "de"});
}
BENCHMARK(BM_ChooseGerman);

void summary(benchmark::State &state, const QStringList &languages)
{
    platform::InstallLanguage(languages);
    const zelk::TestClock clock(zelk::EncodeDate(2025, 6, 2));
    zelk::TAlarmSetting alarm;
    alarm.Repeating = true;
    alarm.SetInterval(15);
    alarm.Message = "Stretch";
    alarm.Reset();
    for (auto _ : state)
        benchmark::DoNotOptimize(alarm.Summary());
    platform::RemoveLanguage();
}

void BM_SummaryInEnglish(benchmark::State &state)
{
    summary(state, {"en"});
}
BENCHMARK(BM_SummaryInEnglish);

void BM_SummaryInGerman(benchmark::State &state)
{
    summary(state, {"de"});
}
BENCHMARK(BM_SummaryInGerman);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
