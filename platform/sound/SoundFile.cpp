/*
 * Opens a sound file through libsndfile, loaded on first use, and gives out its samples as floats.
 * Opening is strict: the file is decoded to its end once and rewound, so one that is damaged, cut
 * or empty is refused before any of it is played. After a successful open, read walks forward
 * through the frames and rewind goes back to the start for a repeat. The object owns both the
 * libsndfile handle and the descriptor under it, and close releases the two.
 */
#include "SoundFile.h"

#include "LazyLibrary.h"

#include <QFile>

#include <sndfile.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct SndFile {
    decltype(&::sf_close) sf_close;
    decltype(&::sf_command) sf_command;
    decltype(&::sf_error) sf_error;
    decltype(&::sf_open_fd) sf_open_fd;
    decltype(&::sf_readf_float) sf_readf_float;
    decltype(&::sf_seek) sf_seek;
};

// libsndfile and the codecs it brings are loaded by the first sound.
const SndFile &sndfile()
{
    static LazyLibrary library(ZELK_SNDFILE_SONAME);
    static const SndFile functions{
        ZELK_LAZY_SYMBOL(library, sf_close),       ZELK_LAZY_SYMBOL(library, sf_command),
        ZELK_LAZY_SYMBOL(library, sf_error),       ZELK_LAZY_SYMBOL(library, sf_open_fd),
        ZELK_LAZY_SYMBOL(library, sf_readf_float), ZELK_LAZY_SYMBOL(library, sf_seek),
    };
    return functions;
}

SNDFILE *handle(void *file)
{
    return static_cast<SNDFILE *>(file);
}

// libsndfile reads a WAV or AIFF file that ends inside its samples as a
// shorter sound, and only says so in its log ("data : 44100 (should be
// 956)"): such a file was cut, not written short.
bool cutShort(SNDFILE *file)
{
    // The buffer starts zeroed and its last byte is kept out of the call, so the text ends in a
    // null even when the log fills it.
    std::vector<char> log(8192);
    sndfile().sf_command(file, SFC_GET_LOG_INFO, log.data(), int(log.size()) - 1);
    const QByteArray text(log.data());
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        // The samples are in the "data" chunk of a WAV file and in the "SSND" chunk of an AIFF
        // file.
        if ((trimmed.startsWith("data") || trimmed.startsWith("SSND")) && trimmed.contains("(should be"))
            return true;
    }
    return false;
}

const char *subtypeName(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
        return "s8";
    case SF_FORMAT_PCM_U8:
        return "u8";
    case SF_FORMAT_PCM_16:
        return "s16";
    case SF_FORMAT_PCM_24:
        return "s24";
    case SF_FORMAT_PCM_32:
        return "s32";
    case SF_FORMAT_FLOAT:
        return "float32";
    case SF_FORMAT_DOUBLE:
        return "float64";
    case SF_FORMAT_ULAW:
        return "ulaw";
    case SF_FORMAT_ALAW:
        return "alaw";
    case SF_FORMAT_IMA_ADPCM:
        return "ima-adpcm";
    case SF_FORMAT_MS_ADPCM:
        return "ms-adpcm";
    case SF_FORMAT_GSM610:
        return "gsm";
    case SF_FORMAT_VORBIS:
        return "vorbis";
    case SF_FORMAT_OPUS:
        return "opus";
    case SF_FORMAT_MPEG_LAYER_I:
        return "mp1";
    case SF_FORMAT_MPEG_LAYER_II:
        return "mp2";
    case SF_FORMAT_MPEG_LAYER_III:
        return "mp3";
    default:
        return "encoded";
    }
}

} // namespace

SoundFile::~SoundFile()
{
    close();
}

void SoundFile::close()
{
    // The handle goes first, as it still uses the descriptor, which it does not close itself
    // because open passed SF_FALSE. Resetting both members makes a second call harmless.
    if (m_file)
        sndfile().sf_close(handle(m_file));
    m_file = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool SoundFile::open(const QString &path)
{
    // The former file is let go before anything can fail, so a failed open leaves the object
    // closed, not on the old file.
    close();
    // Without blocking: a named pipe would wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    // Asked of the open descriptor, not the path, so the file checked is the one that is read.
    // Directories, pipes and devices are refused.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    SF_INFO info{};
    SNDFILE *file = nullptr;
    try {
        file = sndfile().sf_open_fd(fd, SFM_READ, &info, SF_FALSE);
    } catch (const std::exception &error) {
        ::close(fd);
        // A missing library would fail for each sound, so the message is printed once in a run.
        static bool told = false;
        if (!told) {
            told = true;
            std::fprintf(stderr, "zelk-alarm: no sound: %s\n", error.what());
        }
        return false;
    }
    if (!file) {
        ::close(fd);
        return false;
    }
    // From here on the members own the handle and descriptor, so the failures below need just
    // close().
    m_file = file;
    m_fd = fd;
    m_format = info.format;
    m_channels = info.channels;
    m_rate = std::uint32_t(info.samplerate);
    // The channel count is checked before it sizes the buffer below.
    if (m_channels <= 0 || info.samplerate <= 0 || cutShort(file)) {
        close();
        return false;
    }
    // Decoded through once, so that a file broken further in is refused now
    // rather than cut off while it plays.
    std::vector<float> buffer(std::size_t(4096) * std::size_t(m_channels));
    std::int64_t total = 0;
    for (;;) {
        // Counted in frames, one sample for each channel: 4096 stereo frames fill 8192 floats.
        const sf_count_t got = sndfile().sf_readf_float(file, buffer.data(), 4096);
        if (got <= 0)
            break;
        total += got;
    }
    // A header that promises 44100 frames when 44000 can be decoded fails here. SF_COUNT_MAX
    // stands for a length libsndfile does not know, so there is nothing to compare.
    const bool whole = sndfile().sf_error(file) == SF_ERR_NO_ERROR && total > 0 &&
                       (info.frames == SF_COUNT_MAX || total == info.frames);
    // Decoding left the position at the end; without the rewind the first read would return 0.
    if (!whole || !rewind()) {
        close();
        return false;
    }
    // The counted length, which holds even where the header gave none.
    m_frames = total;
    return true;
}

// Returns the frames read, and 0 at the end, on an error or with no file open. The buffer must
// have room for frames times channels floats.
std::int64_t SoundFile::read(float *buffer, std::int64_t frames)
{
    if (!m_file)
        return 0;
    const sf_count_t got = sndfile().sf_readf_float(handle(m_file), buffer, frames);
    return got > 0 ? got : 0;
}

bool SoundFile::rewind()
{
    return m_file && sndfile().sf_seek(handle(m_file), 0, SEEK_SET) == 0;
}

// A 16-bit stereo WAV at 44100 Hz gives "s16le 2ch 44100 Hz", the same sound as FLAC "flac s16 2ch
// 44100 Hz". Byte order is named for uncompressed samples wider than one byte.
QString SoundFile::describe() const
{
    QString name = QString::fromLatin1(subtypeName(m_format));
    const int subtype = m_format & SF_FORMAT_SUBMASK;
    const int major = m_format & SF_FORMAT_TYPEMASK;
    if (major == SF_FORMAT_FLAC)
        name = QStringLiteral("flac ") + name;
    else if (subtype == SF_FORMAT_PCM_16 || subtype == SF_FORMAT_PCM_24 || subtype == SF_FORMAT_PCM_32 ||
             subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE) {
        const int endian = m_format & SF_FORMAT_ENDMASK;
        // SF_ENDIAN_FILE means the container's own order, which is big for AIFF and AU; the rest
        // are taken as little.
        const bool big =
            endian == SF_ENDIAN_BIG || (endian == SF_ENDIAN_FILE && (major == SF_FORMAT_AIFF || major == SF_FORMAT_AU));
        name += big ? QStringLiteral("be") : QStringLiteral("le");
    }
    return QStringLiteral("%1 %2ch %3 Hz").arg(name).arg(m_channels).arg(m_rate);
}

} // namespace platform
