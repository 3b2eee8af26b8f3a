#include "PictureMetafile.h"

#include "Errors.h"
#include "LazyLibrary.h"
#include "Translate.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <emf2svg.h>

namespace platform::metafile {

namespace {

// A hostile header can claim any size; past this the picture is refused
// rather than allocated. It is far beyond anything a screen shows.
constexpr qint64 MaxSide = 16384;
constexpr qint64 MaxPixels = qint64(8192) * 8192;

[[noreturn]] void invalid(const std::string &detail)
{
    throw zelk::EInvalidGraphic(zelk::WithArgs(zelk::translate("Picture", "Invalid metafile: %1"), {detail}));
}

void checkSize(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        invalid(zelk::translate("Picture", "the picture has no area"));
    if (width > MaxSide || height > MaxSide || width * height > MaxPixels)
        invalid(zelk::WithArgs(zelk::translate("Picture", "the picture is too large (%1 x %2 pixels)"),
                               {std::to_string(width), std::to_string(height)}));
}

// ---------------------------------------------------------------- WMF

// libwmf, opened by the first WMF picture.
struct Wmf {
    decltype(&::wmf_api_create) api_create;
    decltype(&::wmf_api_destroy) api_destroy;
    decltype(&::wmf_mem_open) mem_open;
    decltype(&::wmf_mem_close) mem_close;
    decltype(&::wmf_scan) scan;
    decltype(&::wmf_display_size) display_size;
    decltype(&::wmf_play) play;
    decltype(&::wmf_gd_function) gd_function;
};

const Wmf &wmf()
{
    static LazyLibrary library(ZELK_LIBWMF_SONAME);
    static const Wmf functions{
        ZELK_LAZY_SYMBOL(library, wmf_api_create), ZELK_LAZY_SYMBOL(library, wmf_api_destroy),
        ZELK_LAZY_SYMBOL(library, wmf_mem_open),   ZELK_LAZY_SYMBOL(library, wmf_mem_close),
        ZELK_LAZY_SYMBOL(library, wmf_scan),       ZELK_LAZY_SYMBOL(library, wmf_display_size),
        ZELK_LAZY_SYMBOL(library, wmf_play),       ZELK_LAZY_SYMBOL(library, wmf_gd_function),
    };
    return functions;
}

struct WmfApiDeleter {
    void operator()(wmfAPI *api) const { wmf().api_destroy(api); }
};
using WmfApi = std::unique_ptr<wmfAPI, WmfApiDeleter>;

std::string wmfReason(wmf_error_t error)
{
    switch (error) {
    case wmf_E_InsMem:
        return zelk::translate("Picture", "not enough memory to draw the picture");
    case wmf_E_EOF:
        return zelk::translate("Picture", "the WMF data ends too early");
    case wmf_E_BadFormat:
        return zelk::translate("Picture", "the file is not a WMF picture, or it is damaged");
    case wmf_E_BadFile:
        // With the data in memory, this is what a failed font search reports.
        return zelk::translate("Picture", "no fonts were found to draw WMF pictures with");
    default:
        return zelk::translate("Picture", "the WMF picture cannot be drawn");
    }
}

void checkWmf(wmf_error_t error)
{
    if (error != wmf_E_None)
        invalid(wmfReason(error));
}

// libwmf draws text with the 35 standard PostScript fonts and refuses to
// play any metafile, even one without text, when it finds none of them. The
// Type 1 files it looks for by default are seldom installed, so the names it
// asks for are pointed at metric-compatible TrueType fonts.
char LiberationDir[] = "/usr/share/fonts/truetype/liberation";
char Liberation2Dir[] = "/usr/share/fonts/truetype/liberation2";
char DejaVuDir[] = "/usr/share/fonts/truetype/dejavu";
char *FontDirs[] = {LiberationDir, Liberation2Dir, DejaVuDir, nullptr};

struct FontFile {
    const char *postScriptName;
    const char *file;
};

constexpr FontFile FontFiles[] = {
    {"Times-Roman", "LiberationSerif-Regular.ttf"},
    {"Times-Italic", "LiberationSerif-Italic.ttf"},
    {"Times-Bold", "LiberationSerif-Bold.ttf"},
    {"Times-BoldItalic", "LiberationSerif-BoldItalic.ttf"},
    {"Helvetica", "LiberationSans-Regular.ttf"},
    {"Helvetica-Oblique", "LiberationSans-Italic.ttf"},
    {"Helvetica-Bold", "LiberationSans-Bold.ttf"},
    {"Helvetica-BoldOblique", "LiberationSans-BoldItalic.ttf"},
    {"Helvetica-Narrow", "LiberationSansNarrow-Regular.ttf"},
    {"Helvetica-Narrow-Oblique", "LiberationSansNarrow-Italic.ttf"},
    {"Helvetica-Narrow-Bold", "LiberationSansNarrow-Bold.ttf"},
    {"Helvetica-Narrow-BoldOblique", "LiberationSansNarrow-BoldItalic.ttf"},
    {"Courier", "LiberationMono-Regular.ttf"},
    {"Courier-Oblique", "LiberationMono-Italic.ttf"},
    {"Courier-Bold", "LiberationMono-Bold.ttf"},
    {"Courier-BoldOblique", "LiberationMono-BoldItalic.ttf"},
    {"Symbol", "DejaVuSans.ttf"},
    {"ZapfDingbats", "DejaVuSans.ttf"},
};

// libwmf takes the table through non-const pointers; it is built once and
// only read afterwards.
wmfMapping *fontMapping()
{
    static std::vector<wmfMapping> mapping = [] {
        std::vector<wmfMapping> table;
        for (const FontFile &font : FontFiles)
            table.push_back(
                wmfMapping{const_cast<char *>(font.postScriptName), const_cast<char *>(font.file), FT_ENCODING_NONE});
        table.push_back(wmfMapping{nullptr, nullptr, FT_ENCODING_NONE});
        return table;
    }();
    return mapping.data();
}

// libwmf's own raster images cannot be freed from outside the library, so
// the picture is taken as an encoded PNG that the library streams to us and
// frees itself.
int collectPng(void *context, char *buffer, int length)
{
    // Nothing may unwind through the C library; a short write makes it fail.
    try {
        static_cast<QByteArray *>(context)->append(buffer, length);
        return length;
    } catch (...) {
        return 0;
    }
}

} // namespace

QImage DecodeWmf(const QByteArray &content)
{
    if (content.isEmpty())
        invalid(zelk::translate("Picture", "the file is empty"));

    const Wmf &library = wmf();
    wmfAPI_Options options{};
    options.function = library.gd_function;
    options.fontdirs = FontDirs;
    options.font.ps = fontMapping();
    // The library would otherwise print its complaints to stderr; the caller
    // reports the failure instead.
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_FONTDIRS | WMF_OPT_FONTMAP | WMF_OPT_IGNORE_NONFATAL |
                                WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;

    wmfAPI *created = nullptr;
    const wmf_error_t createError = library.api_create(&created, flags, &options);
    WmfApi api(created);
    checkWmf(createError);
    if (!api)
        invalid(wmfReason(wmf_E_Glitch));

    auto *device = WMF_GD_GetData(api.get());
    if (!(device->flags & WMF_GD_SUPPORTS_PNG))
        invalid(zelk::translate("Picture", "this build of libwmf cannot produce raster images"));

    // The library reads from the buffer while it plays, and wants it writable.
    QByteArray input(content.constData(), content.size());
    checkWmf(library.mem_open(api.get(), reinterpret_cast<unsigned char *>(input.data()), input.size()));

    wmfD_Rect bbox{};
    checkWmf(library.scan(api.get(), 0, &bbox));

    unsigned int width = 0;
    unsigned int height = 0;
    checkWmf(library.display_size(api.get(), &width, &height, ScreenDpi, ScreenDpi));
    checkSize(width, height);

    QByteArray png;
    device->type = wmf_gd_png;
    // Memory output with a buffer of our own is what routes the PNG through
    // the sink.
    device->flags &= ~WMF_GD_OUTPUT_FILE;
    device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
    device->sink.context = &png;
    device->sink.function = collectPng;
    device->width = width;
    device->height = height;
    device->bbox = bbox;
    checkWmf(library.play(api.get(), 0, &bbox));
    library.mem_close(api.get());
    api.reset();

    QImage image;
    if (!image.loadFromData(png, "PNG") || image.isNull())
        invalid(wmfReason(wmf_E_DeviceError));
    return image;
}

// ---------------------------------------------------------------- EMF

namespace {

struct MallocDeleter {
    void operator()(char *text) const { std::free(text); }
};

} // namespace

QImage DecodeEmf(const QByteArray &content)
{
    if (content.isEmpty())
        invalid(zelk::translate("Picture", "the file is empty"));

    // The converter takes a writable buffer even though it only reads it.
    QByteArray input(content.constData(), content.size());

    char emptyNamespace[] = "";
    generatorOptions options{};
    options.nameSpace = emptyNamespace;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    // Zero keeps the size the metafile's own header gives.
    options.imgWidth = 0;
    options.imgHeight = 0;

    char *svgText = nullptr;
    size_t svgLength = 0;
    // libemf2svg, opened by the first EMF picture.
    static LazyLibrary library(ZELK_EMF2SVG_SONAME);
    static const auto convert = ZELK_LAZY_SYMBOL(library, emf2svg);
    const int converted = convert(input.data(), size_t(input.size()), &svgText, &svgLength, &options);
    const std::unique_ptr<char, MallocDeleter> svgOwner(svgText);
    if (!converted || !svgText || svgLength == 0)
        invalid(zelk::translate("Picture", "the file is not an EMF picture, or it is damaged"));

    QSvgRenderer renderer(QByteArray(svgText, qsizetype(svgLength)));
    if (!renderer.isValid())
        invalid(zelk::translate("Picture", "the EMF picture cannot be drawn"));

    const QSize natural = renderer.defaultSize();
    checkSize(natural.width(), natural.height());

    QImage image(natural, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace platform::metafile
