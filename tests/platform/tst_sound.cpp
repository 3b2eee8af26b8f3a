// The sound player: which paths reach the audio output, what the one shared
// effect holds afterwards, that unplayable files stay quiet without a word to
// the user, and (run under run_with_pulse.sh) that a tone really comes out.
//
// The fixtures live in tests/data/sounds; make_sounds.sh there remakes them.
// The capture case is meant to run alone (run_with_pulse.sh tst_sound
// toneIsHeard): against a real server, Qt 6.4's PulseAudio output locks up
// after a dozen or so quick changes of file, as the other cases make.

#include "ErrorReport.h"
#include "Sound.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QPointer>
#include <QtTest>

#include "TestData.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

using platform::Sound;

namespace {

// Long enough for any machine to load a one-second wave file; the tests only
// ever wait this long when something is wrong.
constexpr int kPatience = 5000;

QString SoundsDir()
{
    return TestDataDir(QStringLiteral("sounds"));
}

QString Fixture(const QString &name)
{
    return SoundsDir() + QLatin1Char('/') + name;
}

QByteArray Utf8(const QString &path)
{
    return path.toUtf8();
}

// Plays, and ends the whole run if Play does not come back: a hang in the
// audio layer would otherwise only show as the test timing out, with no word
// on which file caused it.
void Play(const QByteArray &path)
{
    std::promise<void> returned;
    std::thread watchdog([done = returned.get_future(), path] {
        if (done.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
            std::fprintf(stderr, "Sound::Play(\"%s\") has not returned after 20 s\n", path.constData());
            std::abort();
        }
    });
    Sound::Play(path.toStdString());
    returned.set_value();
    watchdog.join();
}

// The same file, however it was named.
QString Canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

std::uint32_t Le32(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return std::uint32_t(std::uint8_t(bytes[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

// Where the samples of a 16-bit PCM wave file start, or -1. The recorder is
// still writing, so the sizes in the header are not to be trusted: the
// samples run to the end of the file.
qsizetype SamplesStart(const QByteArray &wave)
{
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE")
        return -1;
    bool pcm16 = false;
    qsizetype at = 12;
    while (at + 8 <= wave.size()) {
        const QByteArray id = wave.mid(at, 4);
        const std::uint32_t size = Le32(wave, at + 4);
        if (id == "fmt " && at + 24 <= wave.size())
            pcm16 = Le32(wave, at + 8) % 0x10000 == 1 && Le32(wave, at + 20) >> 16 == 16;
        if (id == "data")
            return pcm16 ? at + 8 : -1;
        at += 8 + qsizetype(size) + qsizetype(size % 2);
    }
    return -1;
}

// The RMS amplitude (full scale 1.0) of the loudest stretch of a few hundredths
// of a second that the recording gained after byte `from`; -1 for a file that
// is not a 16-bit PCM wave.
double LoudestSince(const QString &recording, qint64 from)
{
    QFile file(recording);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray wave = file.readAll();
    const qsizetype start = SamplesStart(wave);
    if (start < 0)
        return -1;
    qsizetype at = std::max<qsizetype>(start, qsizetype(from));
    at -= (at - start) % 2;

    constexpr int window = 1024;
    double loudest = 0;
    while (at + 2 * window <= wave.size()) {
        double sum = 0;
        for (int i = 0; i < window; ++i, at += 2) {
            const auto sample = std::int16_t(std::uint16_t(std::uint8_t(wave[at])) |
                                             std::uint16_t(std::uint8_t(wave[at + 1])) << 8);
            sum += double(sample) * double(sample);
        }
        loudest = std::max(loudest, std::sqrt(sum / window) / 32768.0);
    }
    return loudest;
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void refusedPaths_data();
    void refusedPaths();
    void playedPaths_data();
    void playedPaths();
    void secondPlayReplacesFirst_data();
    void secondPlayReplacesFirst();
    void sameFileAgain();
    void unplayableFilesStayQuiet_data();
    void unplayableFilesStayQuiet();
    void toneIsHeard();

private:
    QTemporaryDir m_scratch;
    QList<QByteArray> m_played;
    QStringList m_reports;

    QString Scratch(const QString &name) const { return m_scratch.filePath(name); }
};

void TestSound::initTestCase()
{
    for (const char *name : {"tone.wav", "chime.wav", "extra-chunk.wav", "odd-chunk.wav", "float.wav",
                             "not-a-wave.wav", "empty.wav", "cut-header.wav", "cut-samples.wav"})
        QVERIFY2(QFileInfo(Fixture(QString::fromLatin1(name))).isFile(), name);
    QVERIFY(m_scratch.isValid());

    // Names that a careless conversion to a URL or to 8-bit text would spoil.
    QVERIFY(QFile::copy(Fixture("chime.wav"), Scratch(QString::fromUtf8("réveil ☀ 朝.wav"))));
    QVERIFY(QFile::copy(Fixture("tone.wav"), Scratch("wake #1 at 100%?.wav")));
    QVERIFY(QFile::link(Fixture("tone.wav"), Scratch("link-to-tone.wav")));
    QVERIFY(QFile::link(Scratch("gone.wav"), Scratch("dangling.wav")));
    QVERIFY(QFile::link(SoundsDir(), Scratch("link-to-dir.wav")));

    Sound::SetObserver([this](const std::string &path) { m_played << QByteArray::fromStdString(path); });
    platform::ErrorReport::SetSink([this](const QString &text) { m_reports << text; });
}

void TestSound::init()
{
    // Every case starts from a silent effect that holds no file.
    m_played.clear();
    m_reports.clear();
    Sound::Effect()->stop();
    Sound::Effect()->setSource(QUrl());
    QCOMPARE(Sound::Effect()->status(), QSoundEffect::Null);
}

void TestSound::cleanupTestCase()
{
    Sound::SetObserver({});
    platform::ErrorReport::SetSink({});
}

void TestSound::refusedPaths_data()
{
    QTest::addColumn<QByteArray>("path");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("missing file") << Utf8(Fixture("no-such-sound.wav"));
    QTest::newRow("in a missing directory") << Utf8(Fixture("no-such-dir/tone.wav"));
    QTest::newRow("directory") << Utf8(SoundsDir());
    QTest::newRow("directory, trailing slash") << Utf8(SoundsDir() + '/');
    QTest::newRow("file used as a directory") << Utf8(Fixture("tone.wav/"));
    QTest::newRow("link to nothing") << Utf8(Scratch("dangling.wav"));
    QTest::newRow("link to a directory") << Utf8(Scratch("link-to-dir.wav"));
    // The bytes before the NUL name a real file; the path as a whole does not.
    QTest::newRow("NUL inside") << Utf8(Fixture("tone.wav")) + QByteArray("\0.txt", 5);
}

void TestSound::refusedPaths()
{
    QFETCH(QByteArray, path);

    Play(path);

    QVERIFY2(m_played.isEmpty(), m_played.value(0).constData());
    QCOMPARE(Sound::Effect()->source(), QUrl());
    QCOMPARE(Sound::Effect()->status(), QSoundEffect::Null);
    QVERIFY(!Sound::Effect()->isPlaying());
    QCOMPARE(m_reports, QStringList());
}

void TestSound::playedPaths_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("workingDir"); // empty: leave it alone
    QTest::addColumn<QString>("file");       // what the effect must end up holding

    QTest::newRow("absolute") << Utf8(Fixture("tone.wav")) << QString() << Fixture("tone.wav");
    QTest::newRow("relative") << QByteArray("chime.wav") << SoundsDir() << Fixture("chime.wav");
    QTest::newRow("relative, dot-dot") << QByteArray("../sounds/tone.wav") << SoundsDir()
                                       << Fixture("tone.wav");
    QTest::newRow("with dot-dot") << Utf8(SoundsDir() + "/../sounds/chime.wav") << QString()
                                  << Fixture("chime.wav");
    const QString nonAscii = Scratch(QString::fromUtf8("réveil ☀ 朝.wav"));
    QTest::newRow("non-ASCII name") << Utf8(nonAscii) << QString() << nonAscii;
    const QString urlish = Scratch("wake #1 at 100%?.wav");
    QTest::newRow("characters special in URLs") << Utf8(urlish) << QString() << urlish;
    QTest::newRow("link to a file") << Utf8(Scratch("link-to-tone.wav")) << QString()
                                    << Fixture("tone.wav");
    QTest::newRow("chunk before the samples") << Utf8(Fixture("extra-chunk.wav")) << QString()
                                              << Fixture("extra-chunk.wav");
}

void TestSound::playedPaths()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, workingDir);
    QFETCH(QString, file);

    const QString oldDir = QDir::currentPath();
    const auto restoreDir = qScopeGuard([&] { QDir::setCurrent(oldDir); });
    if (!workingDir.isEmpty())
        QVERIFY(QDir::setCurrent(workingDir));

    Play(path);
    // The effect must hold the file by an absolute name: the working
    // directory may change before it gets round to loading it.
    QDir::setCurrent(oldDir);

    QCOMPARE(m_played, QList<QByteArray>{path});
    const QUrl source = Sound::Effect()->source();
    QVERIFY2(source.isLocalFile(), qPrintable(source.toString()));
    QVERIFY2(QFileInfo(source.toLocalFile()).isAbsolute(), qPrintable(source.toLocalFile()));
    QCOMPARE(Canonical(source.toLocalFile()), Canonical(file));
    // Loading succeeds only if the effect found and decoded that very file.
    QTRY_COMPARE_WITH_TIMEOUT(Sound::Effect()->status(), QSoundEffect::Ready, kPatience);
    QCOMPARE(m_reports, QStringList());
}

void TestSound::secondPlayReplacesFirst_data()
{
    QTest::addColumn<bool>("firstLoaded");

    QTest::newRow("first still loading") << false;
    QTest::newRow("first loaded") << true;
}

void TestSound::secondPlayReplacesFirst()
{
    QFETCH(bool, firstLoaded);
    const QByteArray tone = Utf8(Fixture("tone.wav"));
    const QByteArray chime = Utf8(Fixture("chime.wav"));

    Play(tone);
    const QPointer<QSoundEffect> first = Sound::Effect();
    if (firstLoaded)
        QTRY_COMPARE_WITH_TIMEOUT(first->status(), QSoundEffect::Ready, kPatience);
    Play(chime);

    QCOMPARE(m_played, (QList<QByteArray>{tone, chime}));
    // The first sound is stopped and its effect goes: one effect sounds at a time.
    QVERIFY(first.isNull() || !first->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), kPatience);
    QCOMPARE(qApp->findChildren<QSoundEffect *>().size(), 1);
    QSoundEffect *const effect = Sound::Effect();
    QVERIFY(effect != nullptr);
    QCOMPARE(Canonical(effect->source().toLocalFile()), Canonical(Fixture("chime.wav")));
    QTRY_COMPARE_WITH_TIMEOUT(effect->status(), QSoundEffect::Ready, kPatience);
}

void TestSound::sameFileAgain()
{
    const QByteArray tone = Utf8(Fixture("tone.wav"));

    Play(tone);
    QTRY_COMPARE_WITH_TIMEOUT(Sound::Effect()->status(), QSoundEffect::Ready, kPatience);
    Play(tone);

    // Heard again from the start.
    QCOMPARE(m_played, (QList<QByteArray>{tone, tone}));
    QCOMPARE(Canonical(Sound::Effect()->source().toLocalFile()), Canonical(Fixture("tone.wav")));
    QTRY_COMPARE_WITH_TIMEOUT(Sound::Effect()->status(), QSoundEffect::Ready, kPatience);
}

void TestSound::unplayableFilesStayQuiet_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("text") << QStringLiteral("not-a-wave.wav");
    QTest::newRow("empty") << QStringLiteral("empty.wav");
    QTest::newRow("cut inside the header") << QStringLiteral("cut-header.wav");
    QTest::newRow("cut inside the samples") << QStringLiteral("cut-samples.wav");
    QTest::newRow("odd-sized chunk") << QStringLiteral("odd-chunk.wav");
    QTest::newRow("float samples") << QStringLiteral("float.wav");
}

void TestSound::unplayableFilesStayQuiet()
{
    QFETCH(QString, name);
    const QByteArray tone = Utf8(Fixture("tone.wav"));
    const QByteArray path = Utf8(Fixture(name));

    // Something sounding already, which the bad file must still stop.
    Play(tone);
    QTRY_COMPARE_WITH_TIMEOUT(Sound::Effect()->status(), QSoundEffect::Ready, kPatience);

    // Twice: the second time the effect may already know the file is bad.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        Play(path);
        QCOMPARE(m_played.size(), 1 + attempt);
        QCOMPARE(m_played.last(), path);
        QVERIFY(Sound::Effect()->source() != QUrl::fromLocalFile(Fixture("tone.wav")));
        if (attempt == 1) {
            QTRY_VERIFY_WITH_TIMEOUT(Sound::Effect()->status() == QSoundEffect::Error ||
                                         Sound::Effect()->status() == QSoundEffect::Null,
                                     kPatience);
        } else {
            // A new effect for a file Qt already failed to decode shares that
            // cached failure and may never say so; it must stay silent all the same.
            QTest::qWait(200);
            QVERIFY(Sound::Effect()->status() != QSoundEffect::Ready);
        }
        QVERIFY(!Sound::Effect()->isPlaying());
    }
    // Silence, and no word about it.
    QCOMPARE(m_reports, QStringList());
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);

    // Moving on to a good file neither blocks (Play watches for that) nor
    // finds the effect stuck.
    Play(Utf8(Fixture("chime.wav")));
    QTRY_COMPARE_WITH_TIMEOUT(Sound::Effect()->status(), QSoundEffect::Ready, kPatience);
    QCOMPARE(Canonical(Sound::Effect()->source().toLocalFile()), Canonical(Fixture("chime.wav")));
}

void TestSound::toneIsHeard()
{
    const QString recording = qEnvironmentVariable("ZELK_PULSE_CAPTURE");
    if (recording.isEmpty())
        QSKIP("needs an audio server being recorded: run under run_with_pulse.sh");
    QVERIFY2(QFileInfo(recording).isFile(), qPrintable(recording));

    const qint64 before = QFileInfo(recording).size();
    Play(Utf8(Fixture("tone.wav")));
    QTRY_COMPARE_WITH_TIMEOUT(Sound::Effect()->status(), QSoundEffect::Ready, kPatience);
    // The tone is at half scale (RMS about 0.35); anything well clear of the
    // noise floor will do.
    QTRY_VERIFY_WITH_TIMEOUT(LoudestSince(recording, before) > 0.05, kPatience);
    qInfo("loudest stretch recorded: RMS %.3f", LoudestSince(recording, before));
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
