#pragma once
// The picture an alarm shows. The model fills it through PictureTarget
// without knowing Qt; the windows draw image().

#include "PictureTarget.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <string>

namespace platform {

// The kinds of picture file Picture reads, as a file chooser groups them.
enum class PictureKind { Bitmap, Icon, Metafile, Png, Jpeg, Gif };

struct PictureFormat {
    const char *extension; // lower case
    PictureKind kind;
};

// Every format Picture reads, by its extension, in the order they were
// registered (a chooser lists the newest first).
inline constexpr std::array<PictureFormat, 8> PictureFormats{{
    {"bmp", PictureKind::Bitmap},
    {"ico", PictureKind::Icon},
    {"emf", PictureKind::Metafile},
    {"wmf", PictureKind::Metafile},
    {"png", PictureKind::Png},
    {"jpeg", PictureKind::Jpeg},
    {"jpg", PictureKind::Jpeg},
    {"gif", PictureKind::Gif},
}};

class Picture : public zelk::PictureTarget {
public:
    // The largest picture file read: a photograph straight from a camera
    // takes a fraction of it, and the whole file is held in memory while it
    // is decoded.
    static constexpr std::uint64_t MaxFileSize = std::uint64_t(64) * 1024 * 1024;

    // Reads the file with the reader its extension names (bmp, gif, ico, jpg,
    // jpeg, png, wmf, emf, in any letter case); the content must be what the
    // extension says. fileName holds UTF-8 bytes. Throws EInvalidGraphic for
    // an unknown extension or content the reader rejects, and EFOpenError for
    // a file that cannot be read or holds more than MaxFileSize; either way
    // the picture stays as it was.
    void LoadFromFile(const std::string &fileName) override;

    bool isEmpty() const { return m_image.isNull(); }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const QImage &image() const { return m_image; }

    void assign(const Picture &other) { m_image = other.m_image; }
    void clear() { m_image = QImage(); }

private:
    QImage m_image;
};

} // namespace platform
