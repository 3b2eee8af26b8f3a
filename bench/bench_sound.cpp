// Times the sound player against paplay in the same run, on a server of its
// own with two null sinks (bench/sound-timing starts it): the program plays
// into one, paplay into the other, both asked at the same instant, and both
// sinks' monitors are recorded here with the time each piece arrived.
//   (a) from the request to the first sound reaching the server, for the
//       program and for paplay of the same file;
//   (b) the longest quiet between the plays of a repeating sound, for the
//       program's repeat and for paplay playing the file twice in a row.
//
// Usage: bench_sound FILE [ROUNDS]; PULSE_SERVER names the server, whose
// sinks are "program" and "control".

#include "SinkRecorder.h"
#include "SoundPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

using namespace bench;

namespace {

// The longest run of quiet (1 ms windows at or below a hundredth of full
// scale) between the track's first and last sound.
double longestGap(Track &track)
{
    const std::lock_guard lock(track.mutex);
    const std::size_t window = kRate / 1000;
    std::vector<bool> loud;
    for (std::size_t i = 0; i + window <= track.samples.size(); i += window) {
        double sum = 0;
        for (std::size_t j = i; j < i + window; ++j)
            sum += double(track.samples[j]) * track.samples[j];
        loud.push_back(std::sqrt(sum / window) > 0.01);
    }
    const auto begin = std::find(loud.begin(), loud.end(), true);
    const auto end = std::find(loud.rbegin(), loud.rend(), true).base();
    int run = 0;
    int longest = 0;
    for (auto it = begin; it < end; ++it) {
        run = *it ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

void percentiles(const char *what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return;
    std::printf("%-34s median %6.1f ms, best %6.1f, worst %6.1f (%zu rounds)\n", what, values[values.size() / 2],
                values.front(), values.back(), values.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [ROUNDS]\n", argv[0]);
        return 2;
    }
    const std::string file = argv[1];
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 10;
    setenv("PULSE_SINK", "program", 1); // the player's stream; paplay is told its sink
    Recorder recorder;
    if (!recorder.start()) {
        std::fprintf(stderr, "no sound server\n");
        return 1;
    }
    auto &player = platform::Current<platform::SoundPlayer>();
    std::vector<double> program, control;
    for (int round = 0; round < rounds; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        recorder.tracks[0].clear();
        recorder.tracks[1].clear();
        const bool paplayFirst = round % 2;
        const auto asked = Clock::now();
        pid_t pid = -1;
        if (paplayFirst)
            pid = spawn({"paplay", "-d", "control", file});
        player.play(QString::fromStdString(file));
        if (!paplayFirst)
            pid = spawn({"paplay", "-d", "control", file});
        int status = 0;
        waitpid(pid, &status, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const long a = recorder.tracks[0].first(0.05f);
        const long b = recorder.tracks[1].first(0.05f);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "round %d: %s was not heard\n", round, a < 0 ? "the program" : "paplay");
            continue;
        }
        program.push_back(ms(recorder.tracks[0].timeOf(std::size_t(a)) - asked));
        control.push_back(ms(recorder.tracks[1].timeOf(std::size_t(b)) - asked));
    }
    percentiles("(a) request to sound, the program", program);
    percentiles("(a) request to sound, paplay", control);

    // (b): five seconds of the program repeating the file; paplay twice.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    recorder.tracks[0].clear();
    recorder.tracks[1].clear();
    platform::SoundPlayer::Request request;
    request.file = QString::fromStdString(file);
    request.repeat = true;
    player.play(request);
    for (int i = 0; i < 2; ++i) {
        int status = 0;
        waitpid(spawn({"paplay", "-d", "control", file}), &status, 0);
    }
    std::this_thread::sleep_for(std::chrono::seconds(5));
    player.stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::printf("(b) longest gap between plays: the program's repeat %.0f ms, paplay run twice %.0f ms\n",
                longestGap(recorder.tracks[0]), longestGap(recorder.tracks[1]));
    player.shutdown();
    return 0;
}
