#pragma once
// Reads the samples of a RIFF wave file for the sound player, a piece at a
// time. Only a whole, uncompressed file is taken: one whose header can be
// read, whose samples are in a layout the audio server takes as it is, and
// whose file holds every sample the header promises. Anything else is
// refused at open, so the player never sounds half a file or noise.

#include <QFile>
#include <QString>

#include <cstdint>

namespace platform {

class WaveFile {
public:
    enum class Encoding { Unsigned8, Signed16, Signed24, Signed32, Float32, ALaw, MuLaw };

    struct Format {
        Encoding encoding = Encoding::Signed16;
        bool bigEndian = false; // a RIFX file
        int channels = 0;
        std::uint32_t rate = 0;
        int frameBytes = 0;
    };

    // False for a file that is not a complete wave file in one of the
    // encodings above. Regular files only: a named pipe would block.
    bool open(const QString &path);
    const Format &format() const { return m_format; }
    // Up to `size` bytes of whole frames, 0 at the end of the samples or
    // when the file can no longer be read.
    qint64 read(char *buffer, qint64 size);
    // "s16le 2ch 44100 Hz": how the samples were understood.
    QString describe() const;

private:
    bool readFormat(const char *chunk, qint64 size);

    QFile m_file;
    Format m_format;
    qint64 m_left = 0;
};

} // namespace platform
