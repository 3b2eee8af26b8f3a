// One round of bench/ring-timing: the running program's ring against paplay
// of the same file started at the ring's due instant. The program was
// started with an alarm due at that instant and plays into the sink
// "program"; this records both sinks' monitors from before the instant, and
// at the instant itself (an absolute sleep on the wall clock) starts paplay
// into "control". It prints how long after the due instant the first sound
// of each came back from its sink's monitor, in milliseconds:
//   program MS paplay MS
// with "-" for one not heard within the limit. Both are upper bounds for
// reaching the server, by the same mixing and monitor latency.
//
// Usage: bench_ring DUE_UNIX_MS FILE [LIMIT_SECONDS]; PULSE_SERVER names
// the server.

#include "SinkRecorder.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include <sys/wait.h>

using namespace bench;

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DUE_UNIX_MS FILE [LIMIT_SECONDS]\n", argv[0]);
        return 2;
    }
    const long long dueMs = std::atoll(argv[1]);
    const std::string file = argv[2];
    const int limitSeconds = argc > 3 ? std::atoi(argv[3]) : 5;
    Recorder recorder;
    if (!recorder.start()) {
        std::fprintf(stderr, "no sound server\n");
        return 1;
    }
    recorder.settle();
    recorder.tracks[0].clear();
    recorder.tracks[1].clear();

    const timespec due{time_t(dueMs / 1000), long(dueMs % 1000) * 1000000};
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec > due.tv_sec || (now.tv_sec == due.tv_sec && now.tv_nsec >= due.tv_nsec)) {
        std::fprintf(stderr, "the due instant had passed before the recording was ready\n");
        return 1;
    }
    while (clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &due, nullptr) != 0) {
    }
    // The due instant on the clock the arrivals are stamped by; read at
    // once after the wake, so it is late by the wake's own delay at most.
    clock_gettime(CLOCK_REALTIME, &now);
    const auto lateBy =
        std::chrono::seconds(now.tv_sec - due.tv_sec) + std::chrono::nanoseconds(now.tv_nsec - due.tv_nsec);
    const Clock::time_point dueAt = Clock::now() - std::chrono::duration_cast<Clock::duration>(lateBy);
    const pid_t pid = spawn({"paplay", "-d", "control", file});

    long heard[2] = {-1, -1};
    while (Clock::now() - dueAt < std::chrono::seconds(limitSeconds)) {
        heard[0] = recorder.tracks[0].first(0.05f);
        heard[1] = recorder.tracks[1].first(0.05f);
        if (heard[0] >= 0 && heard[1] >= 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Only the start is measured: a long file need not play to its end.
    if (pid > 0) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    std::string line;
    for (int i = 0; i < 2; ++i) {
        char figure[32] = "-";
        if (heard[i] >= 0)
            std::snprintf(figure, sizeof figure, "%.1f", ms(recorder.tracks[i].timeOf(std::size_t(heard[i])) - dueAt));
        line += std::string(i ? " paplay " : "program ") + figure;
    }
    recorder.stop();
    std::printf("%s\n", line.c_str());
    return 0;
}
