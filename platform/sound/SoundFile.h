#pragma once
// Reads the samples of a sound file for the sound player, a piece at a time,
// as 32-bit floats, through libsndfile: WAV in its many encodings, FLAC, Ogg
// Vorbis, Opus, MP3 and the rest libsndfile knows. libsndfile is opened by
// the first file, not at start (LazyLibrary).
//
// Only a file that decodes whole is taken: open() reads it through once and
// refuses one that ends before its header says, or that fails to decode
// anywhere, so the player never sounds half a file and then stops. Reading
// again from the start (for a sound that repeats) gives the same samples.

#include <QString>

#include <cstdint>

namespace platform {

class SoundFile {
public:
    SoundFile() = default;
    ~SoundFile();
    SoundFile(const SoundFile &) = delete;
    SoundFile &operator=(const SoundFile &) = delete;

    // False for a file that is not a regular file libsndfile decodes whole,
    // or that holds no samples.
    bool open(const QString &path);
    int channels() const { return m_channels; }
    std::uint32_t rate() const { return m_rate; }
    std::int64_t frames() const { return m_frames; }
    // Up to `frames` frames of interleaved samples; 0 at the end.
    std::int64_t read(float *buffer, std::int64_t frames);
    // Back to the first frame; false if the file cannot be read again.
    bool rewind();
    // "s16le 2ch 44100 Hz", "vorbis 1ch 48000 Hz": how the file was read.
    QString describe() const;

private:
    void close();

    void *m_file = nullptr; // SNDFILE
    int m_fd = -1;          // the file's, closed after libsndfile is done with it
    int m_format = 0;
    int m_channels = 0;
    std::uint32_t m_rate = 0;
    std::int64_t m_frames = 0;
};

} // namespace platform
