// Plays sounds through the program's own player on request, for the capture
// scripts: each line read from standard input names a wave file to play, and
// each event of the player is printed to standard output with the time since
// the start, so that a script can set the player beside a control (paplay)
// in the same recording. At the end of the input it waits for the last
// sound to end, then shuts the player down and exits.

#include "Sound.h"
#include "SoundPlayer.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>

using platform::SoundPlayer;

namespace {

const char *KindName(SoundPlayer::Event::Kind kind)
{
    switch (kind) {
    case SoundPlayer::Event::Unplayable:
        return "unplayable";
    case SoundPlayer::Event::NoOutput:
        return "no-output";
    case SoundPlayer::Event::Sounding:
        return "sounding";
    case SoundPlayer::Event::Finished:
        return "finished";
    case SoundPlayer::Event::Cut:
        return "cut";
    }
    return "?";
}

} // namespace

int main()
{
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::mutex mutex;
    std::condition_variable changed;
    int asked = 0; // files the player was given: Play passes over a missing one
    int ended = 0;
    platform::SoundsTo observer([&](const std::string &) {
        const std::lock_guard lock(mutex);
        ++asked;
    });
    const platform::Use<platform::SoundObserver> observing(observer);
    platform::Current<SoundPlayer>().setListener([&](const SoundPlayer::Event &event) {
        std::printf("%.3f %s %s\n", seconds(), KindName(event.kind), qPrintable(event.file));
        std::fflush(stdout);
        if (event.kind != SoundPlayer::Event::Sounding) {
            const std::lock_guard lock(mutex);
            ++ended;
            changed.notify_all();
        }
    });
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty())
            continue;
        std::printf("%.3f play %s\n", seconds(), line.c_str());
        std::fflush(stdout);
        platform::Sound::Play(line);
    }
    bool done = false;
    {
        std::unique_lock lock(mutex);
        done = changed.wait_for(lock, std::chrono::seconds(30), [&] { return ended >= asked; });
    }
    platform::Sound::Shutdown();
    return done ? 0 : 1;
}
