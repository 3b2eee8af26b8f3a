// Loading pictures: which reader a file name selects, what each format
// yields, and that every failure leaves the picture as it was.
//
// The fixtures live in tests/data/pictures; make_rasters.sh and
// make_metafiles.py there remake them.

#include "Errors.h"
#include "Picture.h"
#include "TAlarmSetting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "TestData.h"

#include <unistd.h>

using platform::Picture;

namespace {

// Callers add the slash themselves. The messages expected in failureKeepsPicture_data are built
// from this same string, so they match only while LoadFromFile quotes the path exactly as it was
// passed.
QString PicturesDir()
{
    return TestDataDir(QStringLiteral("pictures"));
}

// LoadFromFile takes its name as bytes in a std::string. TryLoad decodes error texts as UTF-8
// again, so a name with umlauts comes back unchanged in the message.
std::string Utf8(const QString &path)
{
    return path.toUtf8().toStdString();
}

std::string Fixture(const QString &name)
{
    return Utf8(PicturesDir() + QLatin1Char('/') + name);
}

// The result of one load as plain values, so that a test can compare success and failure alike
// with QCOMPARE. After a success the message is empty.
struct Outcome {
    QString kind; // "loaded" or the exception class
    QString message;
};

// Loads into the caller's target and turns an exception into an Outcome; the target is not touched
// here afterwards, so the caller sees what the load left in it. The two specific classes are
// caught ahead of zelk::Exception, because handlers are tried in order and a general one placed
// first would hide them. Exceptions of other types pass through to the test.
Outcome TryLoad(zelk::PictureTarget &target, const std::string &fileName)
{
    try {
        target.LoadFromFile(fileName);
        return {QStringLiteral("loaded"), {}};
    } catch (const zelk::EFOpenError &error) {
        return {QStringLiteral("EFOpenError"), QString::fromUtf8(error.what())};
    } catch (const zelk::EInvalidGraphic &error) {
        return {QStringLiteral("EInvalidGraphic"), QString::fromUtf8(error.what())};
    } catch (const zelk::Exception &error) {
        return {QStringLiteral("zelk::Exception"), QString::fromUtf8(error.what())};
    }
}

// JPEG moves colours a little; nothing else may.
bool Near(QRgb actual, QColor expected)
{
    // Counted per channel, on a scale of 0 to 255. Against pure red (255, 0, 0) a pixel of (248,
    // 5, 3) passes, while a red of 246 is 9 away and fails. Alpha has no tolerance: the pixel must
    // be fully opaque.
    constexpr int tolerance = 8;
    return qAlpha(actual) == 255 && qAbs(qRed(actual) - expected.red()) <= tolerance
           && qAbs(qGreen(actual) - expected.green()) <= tolerance
           && qAbs(qBlue(actual) - expected.blue()) <= tolerance;
}

// Eight hex digits, padded with zeros, alpha first: opaque red reads #ffff0000. Used in failure
// messages only.
QString Describe(QRgb pixel)
{
    return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0'));
}


} // namespace

// Qt Test calls the private slots in the order they are declared: initTestCase once at the start,
// then each test, with a test's _data slot filling the rows it is repeated for. All tests run in
// one process and share the scratch folder, so what one loads or writes there is still present for
// the next.
class TestPicture : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object and is deleted with it. Files from earlier rows and tests
    // stay in it, so names must not clash between tests.
    QTemporaryDir m_scratch;

    // Only builds the path; nothing is created.
    QString scratch(const QString &name) const { return m_scratch.filePath(name); }

private slots:
    void initTestCase();

    // Must stay ahead of the tests that load pictures. loadsEachFormat reads both metafile
    // formats, and a library opened there could still be mapped when this test checks that none
    // is.
    void metafileLibrariesOpenOnFirstUse();
    void startsEmpty();
    void loadsEachFormat_data();
    void loadsEachFormat();
    void extensionIgnoresCase_data();
    void extensionIgnoresCase();
    void failureKeepsPicture_data();
    void failureKeepsPicture();
    void unreadableFile();
    void utf8FileNames();
    void assignAndClear();
    void alarmLoadsItsPicture();
};

// A failure here stops the whole run, so missing fixtures are reported once, with the folder that
// was searched, and not again by every test.
void TestPicture::initTestCase()
{
    QVERIFY2(QFile::exists(PicturesDir() + QStringLiteral("/sample.png")),
             qPrintable(QStringLiteral("no fixtures in %1").arg(PicturesDir())));
    QVERIFY(m_scratch.isValid());
    // A directory whose name carries a registered extension gets past the
    // extension check and fails only when read.
    QVERIFY(QDir(m_scratch.path()).mkdir(QStringLiteral("folder.jpg")));
    // Files one byte past the bound, sparse so that they take no disk.
    for (const char *name : {"huge.png", "huge.wmf"}) {
        QFile huge(scratch(QString::fromLatin1(name)));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // Widened before the 1 is added, so the sum is done in 64 bits.
        QVERIFY(huge.resize(qint64(Picture::MaxFileSize) + 1));
    }
}

// The metafile readers cost every start time and memory; they are opened
// by the first picture that needs each.
void TestPicture::metafileLibrariesOpenOnFirstUse()
{
    QVERIFY(!LibraryMapped("libwmf"));
    QVERIFY(!LibraryMapped("libemf2svg"));
    Picture picture;
    picture.LoadFromFile((PicturesDir() + QStringLiteral("/sample.wmf")).toStdString());
    QVERIFY(LibraryMapped("libwmf"));
    // Checked between the two loads: a WMF alone must not pull in the EMF library.
    QVERIFY(!LibraryMapped("libemf2svg"));
    picture.LoadFromFile((PicturesDir() + QStringLiteral("/sample.emf")).toStdString());
    QVERIFY(LibraryMapped("libemf2svg"));
}

void TestPicture::startsEmpty()
{
    const Picture picture;
    QVERIFY(picture.isEmpty());
    QCOMPARE(picture.width(), 0);
    QCOMPARE(picture.height(), 0);
    QVERIFY(picture.image().isNull());
}

// Each row names two points and the colours expected there. In the raster rows they lie two pixels
// inside the edges: a picture 64 wide has columns 0 to 63, so x is 2 and 61. Two places with
// different colours show a picture that is mirrored or only partly decoded, which its size alone
// would not.
void TestPicture::loadsEachFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    // How far the size may fall short: the EMF converter measures the
    // inclusive bounds one pixel short.
    QTest::addColumn<int>("slack");
    QTest::addColumn<QPoint>("firstPoint");
    QTest::addColumn<QColor>("firstColour");
    QTest::addColumn<QPoint>("secondPoint");
    QTest::addColumn<QColor>("secondColour");

    const QColor red(Qt::red);
    const QColor blue(Qt::blue);
    QTest::newRow("bmp, 1-bit palette") << "sample.bmp" << QSize(64, 48) << 0 << QPoint(2, 2) << red
                                        << QPoint(61, 24) << blue;
    QTest::newRow("png") << "sample.png" << QSize(64, 48) << 0 << QPoint(2, 2) << red << QPoint(61, 24)
                         << blue;
    QTest::newRow("jpg") << "sample.jpg" << QSize(64, 48) << 0 << QPoint(2, 2) << red << QPoint(61, 24)
                         << blue;
    QTest::newRow("ico") << "sample.ico" << QSize(48, 48) << 0 << QPoint(2, 2) << red << QPoint(45, 24)
                         << blue;
    QTest::newRow("gif") << "sample.gif" << QSize(64, 48) << 0 << QPoint(2, 2) << red << QPoint(61, 24)
                         << blue;
    QTest::newRow("png, upper-case name") << "WIDE.PNG" << QSize(120, 30) << 0 << QPoint(2, 2)
                                          << QColor(Qt::green) << QPoint(117, 27) << QColor(Qt::green);
    // The metafiles draw a red rectangle with a blue diamond in its middle:
    // the centre shows the drawing was played, not just sized.
    QTest::newRow("wmf") << "sample.wmf" << QSize(80, 60) << 0 << QPoint(2, 2) << red << QPoint(40, 30)
                         << blue;
    // With a slack of 1, widths of 79 and 80 and heights of 59 and 60 pass; 81 or 78 fails.
    QTest::newRow("emf") << "sample.emf" << QSize(80, 60) << 1 << QPoint(2, 2) << red << QPoint(40, 30)
                         << blue;
}

void TestPicture::loadsEachFormat()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, slack);
    QFETCH(QPoint, firstPoint);
    QFETCH(QColor, firstColour);
    QFETCH(QPoint, secondPoint);
    QFETCH(QColor, secondColour);

    // Something of another size is loaded first, so a load that keeps stale
    // state shows.
    Picture picture;
    // WIDE.PNG is 120 by 30 and serves every row but its own, which starts from the 48 by 48 icon.
    // Neither size equals the one the row expects afterwards.
    picture.LoadFromFile(Fixture(file == QStringLiteral("WIDE.PNG") ? QStringLiteral("sample.ico")
                                                                    : QStringLiteral("WIDE.PNG")));
    QVERIFY(!picture.isEmpty());

    const Outcome outcome = TryLoad(picture, Fixture(file));
    // The message is compared before the kind, so that a failed load prints the reader's reason
    // and not just the exception class.
    QCOMPARE(outcome.message, QString());
    QCOMPARE(outcome.kind, QStringLiteral("loaded"));
    QVERIFY(!picture.isEmpty());
    QCOMPARE(picture.image().size(), QSize(picture.width(), picture.height()));
    // The slack only works downwards; a picture larger than expected always fails.
    QVERIFY2(picture.width() <= size.width() && picture.width() >= size.width() - slack,
             qPrintable(QStringLiteral("width %1").arg(picture.width())));
    QVERIFY2(picture.height() <= size.height() && picture.height() >= size.height() - slack,
             qPrintable(QStringLiteral("height %1").arg(picture.height())));

    // The size checks above come first because QImage::pixel needs a point inside the image. Even
    // an EMF one pixel short, 79 by 59, still contains (40, 30).
    const QRgb first = picture.image().pixel(firstPoint);
    const QRgb second = picture.image().pixel(secondPoint);
    QVERIFY2(Near(first, firstColour), qPrintable(Describe(first)));
    QVERIFY2(Near(second, secondColour), qPrintable(Describe(second)));
}

// Besides case, the rows cover .jpeg as a second spelling for the JPEG reader, an upper-case
// fixture copied to a lower-case name, and a name with several dots, of which only the last starts
// the extension.
void TestPicture::extensionIgnoresCase_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("copyName");

    QTest::newRow("BMP") << "sample.bmp" << "upper.BMP";
    QTest::newRow("Png") << "sample.png" << "mixed.Png";
    QTest::newRow("JPG") << "sample.jpg" << "upper.JPG";
    QTest::newRow("JpEg") << "sample.jpg" << "mixed.JpEg";
    QTest::newRow("jpeg") << "sample.jpg" << "lower.jpeg";
    QTest::newRow("ICO") << "sample.ico" << "upper.ICO";
    QTest::newRow("Gif") << "sample.gif" << "mixed.Gif";
    QTest::newRow("WMF") << "sample.wmf" << "upper.WMF";
    QTest::newRow("Emf") << "sample.emf" << "mixed.Emf";
    QTest::newRow("png from upper case") << "WIDE.PNG" << "lower.png";
    QTest::newRow("dots before the extension") << "sample.png" << "holiday.2024.v2.PNG";
}

// The same content under another spelling of its extension gives the same
// picture.
void TestPicture::extensionIgnoresCase()
{
    QFETCH(QString, source);
    QFETCH(QString, copyName);

    const QString copy = scratch(copyName);
    // QFile::copy refuses to overwrite, so a leftover of the same name goes first. Usually there
    // is none, and the result is not checked.
    QFile::remove(copy);
    QVERIFY(QFile::copy(PicturesDir() + QLatin1Char('/') + source, copy));

    Picture original;
    original.LoadFromFile(Fixture(source));
    Picture renamed;
    const Outcome outcome = TryLoad(renamed, Utf8(copy));
    QCOMPARE(outcome.message, QString());
    QVERIFY(!renamed.isEmpty());
    // QImage compares pixels here, with no tolerance even for JPEG: the same bytes through the
    // same reader must give the same picture.
    QCOMPARE(renamed.image(), original.image());
}

void TestPicture::failureKeepsPicture_data()
{
    // Names are fixtures unless they start with "scratch:" (the test's own
    // directory). An empty message stands for the reader's own text, which
    // only has to be there.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    const QString invalid = QStringLiteral("EInvalidGraphic");
    const QString open = QStringLiteral("EFOpenError");
    const QString dir = PicturesDir();

    // The extension is judged before the file is touched: most of these
    // files do not exist.
    QTest::newRow("tga, which the program does not show") << "missing.tga" << invalid
                                                          << "Unknown picture file extension (.tga)";
    QTest::newRow("no extension") << "noextension" << invalid << "Unknown picture file extension (.)";
    QTest::newRow("nothing after the dot") << "missing." << invalid << "Unknown picture file extension (.)";
    QTest::newRow("dot only in a directory") << "folder.png/picture" << invalid
                                             << "Unknown picture file extension (.)";
    QTest::newRow("extension keeps its case") << "missing.Tiff" << invalid
                                              << "Unknown picture file extension (.Tiff)";
    QTest::newRow("last dot counts") << "missing.png.gz" << invalid << "Unknown picture file extension (.gz)";
    QTest::newRow("registered name inside the extension") << "missing.pngx" << invalid
                                                          << "Unknown picture file extension (.pngx)";

    QTest::newRow("missing file") << "missing.png" << open
                                  << "Cannot open file \"" + dir + "/missing.png\". No such file or directory";
    QTest::newRow("missing metafile") << "missing.wmf" << open
                                      << "Cannot open file \"" + dir + "/missing.wmf\". No such file or directory";
    QTest::newRow("directory") << "scratch:folder.jpg" << open
                               << "Cannot open file \"" + scratch("folder.jpg") + "\". Is a directory";
    // The file has no data written to it and reads as zeros, which no reader accepts. Getting
    // EFOpenError with the size message, and not EInvalidGraphic, therefore shows that the bound
    // is checked before decoding.
    QTest::newRow("larger than the bound") << "scratch:huge.png" << open
                                           << "Cannot open file \"" + scratch("huge.png")
                                                  + "\". The file is larger than 64 MiB";
    QTest::newRow("metafile larger than the bound") << "scratch:huge.wmf" << open
                                                    << "Cannot open file \"" + scratch("huge.wmf")
                                                           + "\". The file is larger than 64 MiB";

    QTest::newRow("empty jpg") << "empty.jpg" << invalid << "";
    QTest::newRow("text in a png") << "garbage.png" << invalid << "";
    QTest::newRow("truncated png") << "truncated.png" << invalid << "";
    // The extension alone chooses the reader: valid PNG data must still fail when the name asks
    // for BMP.
    QTest::newRow("png content under a bmp name") << "png_content.bmp" << invalid << "";

    QTest::newRow("empty wmf") << "empty.wmf" << invalid << "Invalid metafile: the file is empty";
    QTest::newRow("text in a wmf") << "garbage.wmf" << invalid
                                   << "Invalid metafile: the file is not a WMF picture, or it is damaged";
    QTest::newRow("truncated wmf") << "truncated.wmf" << invalid
                                   << "Invalid metafile: the WMF data ends too early";
    QTest::newRow("empty emf") << "empty.emf" << invalid << "Invalid metafile: the file is empty";
    QTest::newRow("text in an emf") << "garbage.emf" << invalid
                                    << "Invalid metafile: the file is not an EMF picture, or it is damaged";
    // Same text as for garbage, whereas a truncated WMF has a message of its own.
    QTest::newRow("truncated emf") << "truncated.emf" << invalid
                                   << "Invalid metafile: the file is not an EMF picture, or it is damaged";
}

// Runs each failing name twice: against a loaded picture, which must stay as it was, and against
// an empty one, which must stay empty.
void TestPicture::failureKeepsPicture()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, message);

    const QString scratchPrefix = QStringLiteral("scratch:");
    // The prefix is cut off before the path is built: "scratch:huge.png" becomes huge.png in the
    // scratch folder.
    const std::string fileName = name.startsWith(scratchPrefix)
                                     ? Utf8(scratch(name.mid(scratchPrefix.size())))
                                     : Fixture(name);

    Picture loaded;
    loaded.LoadFromFile(Fixture(QStringLiteral("sample.png")));
    const QImage before = loaded.image();

    const Outcome outcome = TryLoad(loaded, fileName);
    QCOMPARE(outcome.kind, kind);
    if (message.isEmpty()) {
        QVERIFY2(!outcome.message.trimmed().isEmpty(), "the reader's reason is missing");
        // Rows without a fixed text are meant to fail inside the reader. A rejected extension has
        // the same exception class, so only the text tells the two apart.
        QVERIFY2(!outcome.message.startsWith(QStringLiteral("Unknown picture file extension")),
                 qPrintable(outcome.message));
    } else {
        QCOMPARE(outcome.message, message);
    }
    // Copies of a QImage share their data and cache key until one is changed. An equal key shows
    // that the picture still holds the very same image, not an equal one loaded or copied again.
    QCOMPARE(loaded.image().cacheKey(), before.cacheKey());
    QCOMPARE(loaded.image(), before);

    Picture empty;
    QCOMPARE(TryLoad(empty, fileName).kind, kind);
    QVERIFY(empty.isEmpty());
}

void TestPicture::unreadableFile()
{
    if (::geteuid() == 0)
        QSKIP("root reads files whatever their permissions");

    const QString locked = scratch(QStringLiteral("locked.png"));
    QVERIFY(QFile::copy(PicturesDir() + QStringLiteral("/sample.png"), locked));
    // An empty set of permissions: not even the owner may read the file.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));

    Picture picture;
    const Outcome outcome = TryLoad(picture, Utf8(locked));
    // Restored before the checks, since a failing QCOMPARE returns at once and would leave the
    // file locked.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(outcome.kind, QStringLiteral("EFOpenError"));
    QCOMPARE(outcome.message, "Cannot open file \"" + locked + "\". Permission denied");
    QVERIFY(picture.isEmpty());
}

// Takes names outside ASCII through the three ways a load can end: loaded, not opened, and
// extension unknown. One picture is used throughout, so the last width check also shows that both
// failures left the 64-pixel sample in place.
void TestPicture::utf8FileNames()
{
    const QString name = scratch(QStringLiteral("Wecker \u00e4\u00f6\u00fc \u6642\u8a08.png"));
    QVERIFY(QFile::copy(PicturesDir() + QStringLiteral("/sample.png"), name));

    Picture picture;
    const Outcome loaded = TryLoad(picture, Utf8(name));
    QCOMPARE(loaded.message, QString());
    QCOMPARE(picture.width(), 64);

    // The upper-case extension is a known one, so the load gets as far as opening the file and
    // reports the name.
    const QString missing = scratch(QStringLiteral("fehlt \u00df.PNG"));
    const Outcome failed = TryLoad(picture, Utf8(missing));
    QCOMPARE(failed.kind, QStringLiteral("EFOpenError"));
    QCOMPARE(failed.message, "Cannot open file \"" + missing + "\". No such file or directory");

    // The letter after the dot takes two bytes in UTF-8; the message must carry the extension
    // whole.
    const Outcome unknown = TryLoad(picture, Utf8(scratch(QStringLiteral("bild.\u00e4png"))));
    QCOMPARE(unknown.message, QStringLiteral("Unknown picture file extension (.\u00e4png)"));
    QCOMPARE(picture.width(), 64);
}

void TestPicture::assignAndClear()
{
    Picture source;
    source.LoadFromFile(Fixture(QStringLiteral("WIDE.PNG")));

    Picture copy;
    copy.LoadFromFile(Fixture(QStringLiteral("sample.bmp")));
    // Assigns over a picture that already holds 64 by 48 pixels, so the new width of 120 can only
    // come from the source.
    copy.assign(source);
    QCOMPARE(copy.image(), source.image());
    QCOMPARE(copy.width(), 120);

    source.clear();
    QVERIFY(source.isEmpty());
    QCOMPARE(source.width(), 0);
    // The copy must not depend on its source: clearing one leaves the other's image alone.
    QCOMPARE(copy.width(), 120);

    // Assigning an empty picture empties the target; it does not keep the old image.
    copy.assign(source);
    QVERIFY(copy.isEmpty());
}

// An alarm fills a picture through the model's interface: its own file on
// success, and an empty name is an unknown extension that changes nothing.
void TestPicture::alarmLoadsItsPicture()
{
    zelk::TAlarmSetting alarm;
    Picture picture;
    alarm.SetPicture(Fixture(QStringLiteral("WIDE.PNG")));
    alarm.LoadPicture(picture);
    QCOMPARE(picture.width(), 120);

    alarm.SetPicture(std::string());
    // Caught by hand because the text is checked as well as the class. Should the load succeed,
    // QFAIL ends the test there.
    try {
        alarm.LoadPicture(picture);
        QFAIL("an empty picture name was loaded");
    } catch (const zelk::EInvalidGraphic &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Unknown picture file extension (.)"));
    }
    QCOMPARE(picture.width(), 120);
}

// The class with Q_OBJECT is defined in this .cpp and not in a header, so moc's output has to be
// included below, after the class.
QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
