#include "Picture.h"

#include "Errors.h"
#include "PictureMetafile.h"
#include "Translate.h"
#include "qzFILE.h"
#include "qzSTRING.h"

#include <QBuffer>
#include <QImageReader>

#include <array>
#include <string_view>
#include <utility>

namespace platform {

namespace {

enum class Decoder { Qt, Wmf, Emf };

struct Reader {
    Decoder decoder;
    const char *qtFormat;
};

Reader readerFor(const PictureFormat &format)
{
    switch (format.kind) {
    case PictureKind::Bitmap:
        return {Decoder::Qt, "bmp"};
    case PictureKind::Icon:
        return {Decoder::Qt, "ico"};
    case PictureKind::Png:
        return {Decoder::Qt, "png"};
    case PictureKind::Jpeg:
        return {Decoder::Qt, "jpeg"};
    case PictureKind::Gif:
        return {Decoder::Qt, "gif"};
    case PictureKind::Metafile:
        break;
    }
    return {std::string_view(format.extension) == "emf" ? Decoder::Emf : Decoder::Wmf, nullptr};
}

// The text after the last dot of the name part; a dot inside a directory
// name does not count.
std::string extensionOf(const std::string &fileName)
{
    const std::size_t slash = fileName.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return {};
    return fileName.substr(dot + 1);
}

Reader readerFor(const std::string &fileName)
{
    const std::string extension = extensionOf(fileName);
    // Only ASCII letters are folded: every registered extension is ASCII, and a
    // locale-aware fold could turn a foreign letter into a match.
    const std::string key = qz::AsciiLowerCase(extension);
    for (const PictureFormat &format : PictureFormats) {
        if (format.extension == key)
            return readerFor(format);
    }
    throw zelk::EInvalidGraphic(
        zelk::WithArgs(zelk::translate("Picture", "Unknown picture file extension (.%1)"), {extension}));
}

QImage decodeWithQt(const QByteArray &content, const char *qtFormat)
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
            reason = QString::fromStdString(zelk::translate("Picture", "The picture cannot be read as %1"))
                         .arg(QLatin1String(qtFormat));
        throw zelk::EInvalidGraphic(reason.toStdString());
    }
    return image;
}

} // namespace

void Picture::LoadFromFile(const std::string &fileName)
{
    const Reader format = readerFor(fileName);
    // The whole file is read up front: the decoders work on memory, and a
    // directory or an unreadable file is reported with the system's own reason
    // instead of as a bad picture. A file too large is refused before it is
    // read, so that a wrong choice (a disk image named .png) cannot take the
    // memory away.
    const QByteArray content = QByteArray::fromStdString(qz::ReadWholeFile(fileName, MaxFileSize));

    QImage loaded;
    switch (format.decoder) {
    case Decoder::Qt:
        loaded = decodeWithQt(content, format.qtFormat);
        break;
    case Decoder::Wmf:
        loaded = metafile::DecodeWmf(content);
        break;
    case Decoder::Emf:
        loaded = metafile::DecodeEmf(content);
        break;
    }
    m_image = std::move(loaded);
}

} // namespace platform
