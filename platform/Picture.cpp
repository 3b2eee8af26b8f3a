#include "Picture.h"

#include "Errors.h"
#include "PictureMetafile.h"

#include <QBuffer>
#include <QImageReader>

#include <array>
#include <cerrno>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

enum class Decoder { Qt, Wmf, Emf };

struct Format {
    std::string_view extension; // lower case
    Decoder decoder;
    const char *qtFormat;
};

constexpr std::array<Format, 7> Formats{{
    {"bmp", Decoder::Qt, "bmp"},
    {"ico", Decoder::Qt, "ico"},
    {"jpg", Decoder::Qt, "jpeg"},
    {"jpeg", Decoder::Qt, "jpeg"},
    {"png", Decoder::Qt, "png"},
    {"wmf", Decoder::Wmf, nullptr},
    {"emf", Decoder::Emf, nullptr},
}};

// The text after the last dot of the name part; a dot inside a directory
// name does not count.
std::string ExtensionOf(const std::string &fileName)
{
    const std::size_t slash = fileName.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return {};
    return fileName.substr(dot + 1);
}

// Only ASCII letters are folded: every registered extension is ASCII, and a
// locale-aware fold could turn a foreign letter into a match.
std::string AsciiLower(std::string text)
{
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

const Format &FormatFor(const std::string &fileName)
{
    const std::string extension = ExtensionOf(fileName);
    const std::string key = AsciiLower(extension);
    for (const Format &format : Formats) {
        if (format.extension == key)
            return format;
    }
    throw zelk::EInvalidGraphic("Unknown picture file extension (." + extension + ")");
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void CannotOpen(const std::string &fileName, int errorNumber)
{
    throw zelk::EFOpenError(zelk::FileOpenMessage(fileName, zelk::SystemReason(errorNumber)));
}

// The whole file is read up front: the decoders work on memory, and a
// directory or an unreadable file is reported with the system's own reason
// instead of as a bad picture.
QByteArray ReadWholeFile(const std::string &fileName)
{
    // Non-blocking so that a named pipe chosen by mistake cannot hang the
    // alarm; regular files ignore the flag.
    const FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        CannotOpen(fileName, errno);

    QByteArray content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            CannotOpen(fileName, errno);
        }
        if (got == 0)
            break;
        content.append(buffer, qsizetype(got));
    }
    return content;
}

QImage DecodeWithQt(const QByteArray &content, const char *qtFormat)
{
    QByteArray data = content;
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, qtFormat);
    // The extension decides the reader; a PNG named .bmp is not a BMP.
    reader.setAutoDetectImageFormat(false);

    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        QString reason = reader.errorString();
        if (reason.isEmpty())
            reason = QStringLiteral("The picture cannot be read as %1").arg(QLatin1String(qtFormat));
        throw zelk::EInvalidGraphic(reason.toStdString());
    }
    return image;
}

} // namespace

void Picture::LoadFromFile(const std::string &fileName)
{
    const Format &format = FormatFor(fileName);
    const QByteArray content = ReadWholeFile(fileName);

    QImage loaded;
    switch (format.decoder) {
    case Decoder::Qt:
        loaded = DecodeWithQt(content, format.qtFormat);
        break;
    case Decoder::Wmf:
        loaded = metafile::DecodeWmf(content);
        break;
    case Decoder::Emf:
        loaded = metafile::DecodeEmf(content);
        break;
    }
    image_ = std::move(loaded);
}

} // namespace platform
