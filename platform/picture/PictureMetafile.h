#pragma once
// Vector pictures that Qt cannot read on its own. Each decoder takes the
// whole file content and returns a raster image at the picture's own size,
// or throws zelk::EInvalidGraphic with a message the user can read.

#include <QByteArray>
#include <QImage>

namespace platform::metafile {

// The resolution a metafile's physical size is turned into pixels at.
inline constexpr double ScreenDpi = 96.0;

QImage DecodeWmf(const QByteArray &content);
QImage DecodeEmf(const QByteArray &content);

} // namespace platform::metafile
