#include "WaveFile.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Format tags of the wave format chunk.
constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kALaw = 6;
constexpr int kMuLaw = 7;
constexpr int kExtensible = 0xFFFE;

// A format chunk beyond this is not a wave file's.
constexpr qint64 kLargestFormat = 1024;

} // namespace

bool WaveFile::open(const QString &path)
{
    m_file.close();
    m_left = 0;
    // Opening a named pipe or a device waits for a writer or reads for ever.
    if (!QFileInfo(path).isFile())
        return false;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly) || m_file.isSequential())
        return false;

    const qint64 fileSize = m_file.size();
    char riff[12];
    if (m_file.read(riff, sizeof riff) != qint64(sizeof riff))
        return false;
    m_format.bigEndian = std::memcmp(riff, "RIFX", 4) == 0;
    if ((!m_format.bigEndian && std::memcmp(riff, "RIFF", 4) != 0) || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;

    bool haveFormat = false;
    qint64 at = sizeof riff;
    while (at + 8 <= fileSize) {
        char header[8];
        if (!m_file.seek(at) || m_file.read(header, sizeof header) != qint64(sizeof header))
            return false;
        const qint64 size =
            m_format.bigEndian ? qFromBigEndian<quint32>(header + 4) : qFromLittleEndian<quint32>(header + 4);
        const qint64 body = at + qint64(sizeof header);
        if (body + size > fileSize) {
            // A file that ends early is damaged; it is not played in part.
            return false;
        }
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (size < 16 || size > kLargestFormat)
                return false;
            char chunk[kLargestFormat];
            if (m_file.read(chunk, size) != size || !readFormat(chunk, size))
                return false;
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat)
                return false;
            m_left = size - size % m_format.frameBytes;
            // No samples is silence: there is nothing to play.
            return m_left > 0 && m_file.seek(body);
        }
        // Chunks of odd size are followed by a pad byte.
        at = body + size + size % 2;
    }
    return false;
}

bool WaveFile::readFormat(const char *chunk, qint64 size)
{
    const auto u16 = [&](int at) {
        return m_format.bigEndian ? qFromBigEndian<quint16>(chunk + at) : qFromLittleEndian<quint16>(chunk + at);
    };
    const auto u32 = [&](int at) {
        return m_format.bigEndian ? qFromBigEndian<quint32>(chunk + at) : qFromLittleEndian<quint32>(chunk + at);
    };
    int tag = u16(0);
    m_format.channels = u16(2);
    m_format.rate = u32(4);
    const int blockAlign = u16(12);
    const int bits = u16(14);
    if (tag == kExtensible) {
        // The first two bytes of the sub-format name the real tag.
        if (size < 40)
            return false;
        tag = u16(24);
    }

    switch (tag) {
    case kPcm:
        if (bits == 8)
            m_format.encoding = Encoding::Unsigned8;
        else if (bits == 16)
            m_format.encoding = Encoding::Signed16;
        else if (bits == 24)
            m_format.encoding = Encoding::Signed24;
        else if (bits == 32)
            m_format.encoding = Encoding::Signed32;
        else
            return false;
        break;
    case kFloat:
        if (bits != 32)
            return false;
        m_format.encoding = Encoding::Float32;
        break;
    case kALaw:
    case kMuLaw:
        if (bits != 8)
            return false;
        m_format.encoding = tag == kALaw ? Encoding::ALaw : Encoding::MuLaw;
        break;
    default:
        return false; // compressed samples
    }
    // The server's own limits on channels and rate are checked by the player.
    m_format.frameBytes = m_format.channels * bits / 8;
    return m_format.channels > 0 && m_format.rate > 0 && blockAlign == m_format.frameBytes;
}

qint64 WaveFile::read(char *buffer, qint64 size)
{
    size = std::min(size, m_left);
    size -= size % m_format.frameBytes;
    if (size <= 0)
        return 0;
    qint64 got = m_file.read(buffer, size);
    if (got <= 0) {
        m_left = 0;
        return 0;
    }
    got -= got % m_format.frameBytes;
    m_left -= got;
    return got;
}

QString WaveFile::describe() const
{
    static const char *const names[] = {"u8", "s16", "s24", "s32", "float32", "alaw", "ulaw"};
    const auto encoding = int(m_format.encoding);
    QString text = QString::fromLatin1(names[encoding]);
    if (encoding >= int(Encoding::Signed16) && encoding <= int(Encoding::Float32))
        text += m_format.bigEndian ? QLatin1String("be") : QLatin1String("le");
    return QStringLiteral("%1 %2ch %3 Hz").arg(text).arg(m_format.channels).arg(m_format.rate);
}

} // namespace platform
