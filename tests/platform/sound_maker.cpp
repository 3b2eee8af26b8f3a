// Writes the sound fixtures in the compressed formats, for tst_sound: one
// second of 440 Hz at half scale in each (as tests/data/sounds/tone.wav), and
// the same cut off in the middle of the file. Made at build time by
// libsndfile itself, so no recording of anyone's is kept in the tree.
//
// Usage: sound_maker FOLDER

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Kind {
    const char *name;
    int format;
    int rate;
};

bool Write(const std::string &path, const Kind &kind)
{
    SF_INFO info{};
    info.samplerate = kind.rate;
    info.channels = 1;
    info.format = kind.format;
    SNDFILE *file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    std::vector<float> samples(std::size_t(kind.rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(0.5 * std::sin(2 * std::numbers::pi * 440 * double(i) / kind.rate));
    const bool written = sf_writef_float(file, samples.data(), sf_count_t(samples.size())) == sf_count_t(samples.size());
    return sf_close(file) == 0 && written;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    const Kind kinds[] = {
        {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100},
        {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100},
        {"tone.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000},
        {"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100},
        {"tone.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 44100},
    };
    for (const Kind &kind : kinds) {
        const std::filesystem::path path = folder / kind.name;
        if (!Write(path.string(), kind))
            return 1;
        // The same, cut off halfway through.
        const std::filesystem::path cut = folder / ("cut-" + std::string(kind.name));
        std::filesystem::copy_file(path, cut, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(cut, std::filesystem::file_size(path) / 2);
    }
    return 0;
}
