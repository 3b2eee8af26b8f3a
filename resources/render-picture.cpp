// Draws an SVG into a PNG of a given side at build time, as the SVG icon
// engine would draw it at run time, so that a window that shows it at start
// needs neither that engine nor an SVG parse.
//
// Usage: render-picture SVG SIDE PNG

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool isNumber = false;
    const int side = args.size() == 4 ? args[2].toInt(&isNumber) : 0;
    if (!isNumber || side <= 0) {
        std::fprintf(stderr, "usage: render-picture SVG SIDE PNG\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render-picture: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(args[3], "PNG")) {
        std::fprintf(stderr, "render-picture: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
