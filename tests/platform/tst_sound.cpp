// The sound player: which paths reach it and as which file, how it reads the
// samples, that unplayable files stay quiet without a word to the user, and
// (run under run_with_pulse.sh, which records what the server plays) that
// sounds are really heard: the first one right after start-up, the same file
// again at once, a new sound cutting into one still playing, fifty in a row,
// and each sound as whole as paplay's of the same file in the same recording,
// with the sink rendering far ahead or waking from suspend. Last, that the
// player ends promptly, whatever the server, and plays nothing after that.
//
// The fixtures live in tests/data/sounds; make_sounds.sh there remakes them.
// heardAtStart is meant to run alone, as the first sound of its process, and
// heardWholeLikePaplay alone, so that its first row is; shutdownEndsPlaying
// ends the process's player, so it comes last.

#include "AudioState.h"
#include "ErrorReport.h"
#include "Sound.h"
#include "SoundPlayer.h"
#include "SoundTheme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "TestData.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <numbers>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using platform::AudioState;
using platform::Sound;
using platform::SoundPlayer;
using platform::SoundTheme;
using Event = SoundPlayer::Event;
using Request = SoundPlayer::Request;

namespace {


// Long enough for any machine to take up a file, or to play and record a
// one-second one; the tests only ever wait this long when something is wrong.
constexpr int kPatience = 5000;

// Whether this process has asked for a sound yet.
bool s_playedBefore = false;

QString SoundsDir()
{
    return TestDataDir(QStringLiteral("sounds"));
}

QString Fixture(const QString &name)
{
    return SoundsDir() + QLatin1Char('/') + name;
}

// The fixtures in the compressed formats, written at build time.
QString Made(const QString &name)
{
    return QStringLiteral(ZELK_MADE_SOUNDS "/") + name;
}

QByteArray Utf8(const QString &path)
{
    return path.toUtf8();
}

// Runs `call`, and ends the whole run if it does not come back: a hang in
// the audio layer would otherwise only show as the test timing out, with no
// word on what hung.
template <typename Call>
void Watched(const QByteArray &what, Call call)
{
    std::promise<void> returned;
    std::thread watchdog([done = returned.get_future(), what] {
        if (done.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
            std::fprintf(stderr, "%s has not returned after 20 s\n", what.constData());
            std::abort();
        }
    });
    call();
    returned.set_value();
    watchdog.join();
}

void Play(const QByteArray &path)
{
    s_playedBefore = true;
    Watched("Sound::Play(\"" + path + "\")", [&] { Sound::Play(path.toStdString()); });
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

// What a recording holds after byte `from`, in stretches of a hundredth of a
// second: how long the 440 Hz tone and the 880 Hz chime sounded, the longest
// unbroken stretch of the tone, and whether the last tenth of a second is
// quiet; and, whatever the pitch, how long anything sounded, when it first
// did and in how many pieces (parted by more than 50 ms of quiet). The pitch
// is told by counting zero crossings, which is all a pure tone needs. Empty
// for a file that is not a 16-bit PCM wave.
struct Heard {
    double tone = 0;
    double chime = 0;
    double longestTone = 0;
    bool quietAtEnd = false;
    double loud = 0;
    double onset = -1; // seconds after `from`, -1 for silence
    int pieces = 0;
};

std::optional<Heard> HeardSince(const QString &recording, qint64 from)
{
    QFile file(recording);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray wave = file.readAll();
    const qsizetype start = SamplesStart(wave);
    if (start < 0)
        return std::nullopt;
    const int rate = int(Le32(wave, 24));
    const int channels = int(Le32(wave, 20) & 0xFFFF);
    qsizetype at = std::max<qsizetype>(start, qsizetype(from));
    at -= (at - start) % (2 * channels);

    const int window = rate / 100;
    const double step = 0.01;
    Heard heard;
    double toneRun = 0;
    int quietRun = 0;
    double time = 0;
    while (at + 2 * channels * window <= wave.size()) {
        double sum = 0;
        int crossings = 0;
        std::int16_t previous = 0;
        for (int i = 0; i < window; ++i, at += 2 * channels) {
            const auto sample = std::int16_t(std::uint16_t(std::uint8_t(wave[at])) |
                                             std::uint16_t(std::uint8_t(wave[at + 1])) << 8);
            sum += double(sample) * double(sample);
            if (i > 0 && (sample < 0) != (previous < 0))
                ++crossings;
            previous = sample;
        }
        // Both fixtures are at half scale, an RMS of about 0.35.
        const bool loud = std::sqrt(sum / window) / 32768.0 > 0.05;
        const double hz = crossings / 2.0 / step;
        const bool tone = loud && std::abs(hz - 440) < 120;
        if (tone) {
            heard.tone += step;
            toneRun += step;
            heard.longestTone = std::max(heard.longestTone, toneRun);
        } else {
            toneRun = 0;
        }
        if (loud && std::abs(hz - 880) < 200)
            heard.chime += step;
        if (loud) {
            heard.loud += step;
            if (heard.onset < 0)
                heard.onset = time;
            if (heard.pieces == 0 || quietRun > 5)
                ++heard.pieces;
        }
        quietRun = loud ? 0 : quietRun + 1;
        time += step;
    }
    heard.quietAtEnd = quietRun >= 10;
    return heard;
}

// Writes a 16-bit wave file of pure tones, one after the other, each
// `seconds` long at half scale, as the fixtures are.
bool WriteTones(const QString &path, int rate, int channels, const QList<int> &hz, double seconds)
{
    const auto perTone = qsizetype(rate * seconds);
    QByteArray samples;
    for (const int pitch : hz) {
        for (qsizetype i = 0; i < perTone; ++i) {
            const double phase = 2 * std::numbers::pi * pitch * double(i) / rate;
            const auto value = std::int16_t(std::lround(16383 * std::sin(phase)));
            for (int c = 0; c < channels; ++c) {
                samples.append(char(value & 0xFF));
                samples.append(char(value >> 8 & 0xFF));
            }
        }
    }
    const auto le = [](std::uint32_t value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char(value >> (8 * i) & 0xFF));
        return out;
    };
    const auto size = std::uint32_t(samples.size());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write("RIFF" + le(36 + size, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(channels, 2) +
                      le(rate, 4) + le(rate * channels * 2, 4) + le(channels * 2, 2) + le(16, 2) + "data" +
                      le(size, 4) + samples) == 44 + samples.size();
}

// Runs a sound server's tool to its end, or stops it after `timeout` ms.
// Its standard output, or nothing when it failed.
std::optional<QByteArray> RunTool(const QString &program, const QStringList &arguments, int timeout)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeout)) {
        tool.kill();
        tool.waitForFinished(1000);
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput();
}

// How far the recording may trail what the server plays, as run_with_pulse.sh
// set up its recorder.
int CaptureLag()
{
    return qEnvironmentVariableIntValue("ZELK_PULSE_CAPTURE_LAG_MS");
}

bool SinkSuspended()
{
    const std::optional<QByteArray> sinks = RunTool("pactl", {"list", "short", "sinks"}, 5000);
    return sinks && sinks->contains("SUSPENDED");
}

// Spells out a sound for the messages.
QByteArray Describe(const Heard &heard)
{
    return QStringLiteral("%1 s in %2 piece(s) from %3 s")
        .arg(heard.loud, 0, 'f', 2)
        .arg(heard.pieces)
        .arg(heard.onset, 0, 'f', 2)
        .toUtf8();
}

// The RMS level of a recording after byte `from`, in windows of `seconds`:
// for the shape of a sound over time (a fade, a gap, an end). Empty for a
// file that is not a 16-bit PCM wave.
struct Levels {
    double window = 0; // seconds
    QList<double> rms; // of full scale
    // The first and one past the last window above `floor`, or -1.
    qsizetype first(double floor) const
    {
        for (qsizetype i = 0; i < rms.size(); ++i) {
            if (rms[i] > floor)
                return i;
        }
        return -1;
    }
    qsizetype last(double floor) const
    {
        for (qsizetype i = rms.size(); i > 0; --i) {
            if (rms[i - 1] > floor)
                return i;
        }
        return -1;
    }
    // The mean level over [from, to) seconds after window `origin`.
    double mean(qsizetype origin, double from, double to) const
    {
        double sum = 0;
        int n = 0;
        for (auto i = origin + qsizetype(from / window); i < origin + qsizetype(to / window) && i < rms.size(); ++i) {
            sum += rms[i] * rms[i];
            ++n;
        }
        return n ? std::sqrt(sum / n) : 0;
    }
    // The longest run of windows at or below `floor` between `begin` and `end`.
    double longestQuiet(qsizetype begin, qsizetype end, double floor) const
    {
        qsizetype run = 0;
        qsizetype longest = 0;
        for (qsizetype i = begin; i < end; ++i) {
            run = rms[i] <= floor ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return double(longest) * window;
    }
};

std::optional<Levels> LevelsSince(const QString &recording, qint64 from, double seconds)
{
    QFile file(recording);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray wave = file.readAll();
    const qsizetype start = SamplesStart(wave);
    if (start < 0)
        return std::nullopt;
    const int rate = int(Le32(wave, 24));
    const int channels = int(Le32(wave, 20) & 0xFFFF);
    qsizetype at = std::max<qsizetype>(start, qsizetype(from));
    at -= (at - start) % (2 * channels);
    Levels levels;
    const int window = std::max(1, int(rate * seconds));
    levels.window = double(window) / rate;
    while (at + 2 * channels * window <= wave.size()) {
        double sum = 0;
        for (int i = 0; i < window; ++i, at += 2 * channels) {
            const auto sample = std::int16_t(std::uint16_t(std::uint8_t(wave[at])) |
                                             std::uint16_t(std::uint8_t(wave[at + 1])) << 8);
            sum += double(sample) * double(sample);
        }
        levels.rms << std::sqrt(sum / window) / 32768.0;
    }
    return levels;
}

// Where the recording stands now, in seconds after byte `from`.
double RecordedSince(const QString &recording, qint64 from)
{
    // 16-bit mono at 44.1 kHz, as run_with_pulse.sh records.
    return double(QFileInfo(recording).size() - from) / (2 * 44100);
}

// Sets environment variables for a scope and puts the old values back.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;
    ~ScopedEnvironment()
    {
        for (auto it = m_old.crbegin(); it != m_old.crend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
    }
    void set(const char *name, const QByteArray &value)
    {
        m_old.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, value);
    }

private:
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_old;
};

// A PulseAudio server of the test's own, in a folder of its own, with a null
// sink or none; this process talks to it for the object's life.
class PrivateServer {
public:
    PrivateServer(const QString &folder, bool withSink)
        : m_folder(folder)
    {
        QDir().mkpath(folder + "/home");
        QDir().mkpath(folder + "/runtime");
        QFile::setPermissions(folder + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("HOME", folder + "/home");
        m_environment.insert("XDG_RUNTIME_DIR", folder + "/runtime");
        m_environment.insert("XDG_CONFIG_HOME", folder + "/home");
        m_environment.insert("PULSE_SERVER", "unix:" + folder + "/pulse.sock");
        m_environment.remove("PULSE_SINK");
        QStringList arguments{"--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1", "-n",
                              "--log-target=file:" + folder + "/pulseaudio.log",
                              "--load=module-native-protocol-unix socket=" + folder + "/pulse.sock auth-anonymous=1"};
        if (withSink)
            arguments << "--load=module-null-sink sink_name=null";
        m_daemon.setProcessEnvironment(m_environment);
        m_daemon.start("pulseaudio", arguments);
        if (!m_daemon.waitForStarted(kPatience))
            return;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && m_daemon.state() == QProcess::Running) {
            if (pactl({"info"}))
                break;
            QTest::qWait(100);
        }
        m_up = m_daemon.state() == QProcess::Running && pactl({"info"});
        if (m_up && withSink)
            m_up = pactl({"set-default-sink", "null"});
        m_server.set("PULSE_SERVER", "unix:" + QFile::encodeName(folder + "/pulse.sock"));
    }
    ~PrivateServer()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000)) {
                m_daemon.kill();
                m_daemon.waitForFinished(1000);
            }
        }
    }
    PrivateServer(const PrivateServer &) = delete;
    PrivateServer &operator=(const PrivateServer &) = delete;

    bool isUp() const { return m_up; }
    bool pactl(const QStringList &arguments)
    {
        QProcess tool;
        tool.setProcessEnvironment(m_environment);
        tool.start("pactl", arguments);
        if (!tool.waitForFinished(5000)) {
            tool.kill();
            tool.waitForFinished(1000);
            return false;
        }
        return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

private:
    QString m_folder;
    QProcessEnvironment m_environment;
    QProcess m_daemon;
    bool m_up = false;
    ScopedEnvironment m_server;
};

// Writes `text` to `path`, making its folder.
bool WriteText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A server that takes the connection and never says a word: a hung one.
class SilentServer {
public:
    explicit SilentServer(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (std::size_t(name.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_socket >= 0 && (::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
                              ::listen(m_socket, 8) != 0)) {
            ::close(m_socket);
            m_socket = -1;
        }
    }
    ~SilentServer()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;
    bool isListening() const { return m_socket >= 0; }

private:
    int m_socket = -1;
};

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void heardAtStart();
    void theSoundLibraryOpensWithTheFirstSound();

    void refusedPaths_data();
    void refusedPaths();
    void playedPaths_data();
    void playedPaths();
    void sameFileAgain();
    void aRequestAsASoundEndsIsTakenUp();
    void aPlayerWhoseLoopFailedPlaysAgain();
    void unplayableFilesStayQuiet_data();
    void unplayableFilesStayQuiet();

    void heardInTurn_data();
    void heardInTurn();
    void heardWholeLikePaplay_data();
    void heardWholeLikePaplay();

    void themeLookup_data();
    void themeLookup();
    void desktopTheme_data();
    void desktopTheme();
    void standIn_data();
    void standIn();
    void audioState_data();
    void audioState();

    void formatsHeardLikePaplay_data();
    void formatsHeardLikePaplay();
    void ringRepeats_data();
    void ringRepeats();
    void fadeRises();
    void volumeHeard_data();
    void volumeHeard();
    void previewToggles();

    void shutdownIsPrompt_data();
    void shutdownIsPrompt();
    // Ends the process's player: keep it last.
    void shutdownEndsPlaying();

private:
    QTemporaryDir m_scratch;
    QList<QByteArray> m_played;
    QStringList m_reports;
    platform::SoundsTo m_observer{[this](const std::string &path) { m_played << QByteArray::fromStdString(path); }};
    platform::ReportSink m_sink{[this](const QString &text) { m_reports << text; }};
    std::optional<platform::Use<platform::SoundObserver>> m_observing;
    std::optional<platform::Use<platform::ErrorSink>> m_reporting;
    mutable QMutex m_eventsMutex;
    QList<Event> m_events; // from the player's thread

    QString Scratch(const QString &name) const { return m_scratch.filePath(name); }
    void MakeThemes();
    QList<Event> Events() const;
    // The latest event about `file` (however it was named), if any.
    std::optional<Event> LastEventFor(const QString &file) const;
    // Whether the player has taken `file` up: read it and offered it to the
    // server, whether or not there was one.
    bool TakenUp(const QString &file) const;
};

QList<Event> TestSound::Events() const
{
    const QMutexLocker lock(&m_eventsMutex);
    return m_events;
}

std::optional<Event> TestSound::LastEventFor(const QString &file) const
{
    const QList<Event> events = Events();
    for (auto it = events.crbegin(); it != events.crend(); ++it) {
        if (Canonical(it->file) == Canonical(file))
            return *it;
    }
    return std::nullopt;
}

bool TestSound::TakenUp(const QString &file) const
{
    const std::optional<Event> event = LastEventFor(file);
    return event && event->kind != Event::Unplayable;
}

void TestSound::initTestCase()
{
    for (const char *name : {"tone.wav", "chime.wav", "extra-chunk.wav", "odd-chunk.wav", "u8.wav", "s24.wav",
                             "float.wav", "alaw.wav", "adpcm.wav", "not-a-wave.wav", "empty.wav",
                             "cut-header.wav", "cut-samples.wav"})
        QVERIFY2(QFileInfo(Fixture(QString::fromLatin1(name))).isFile(), name);
    QVERIFY(m_scratch.isValid());

    // Names that a careless conversion to a URL or to 8-bit text would spoil.
    QVERIFY(QFile::copy(Fixture("chime.wav"), Scratch(QString::fromUtf8("réveil ☀ 朝.wav"))));
    QVERIFY(QFile::copy(Fixture("tone.wav"), Scratch("wake #1 at 100%?.wav")));
    QVERIFY(QFile::link(Fixture("tone.wav"), Scratch("link-to-tone.wav")));
    QVERIFY(QFile::link(Scratch("gone.wav"), Scratch("dangling.wav")));
    QVERIFY(QFile::link(SoundsDir(), Scratch("link-to-dir.wav")));
    // Longer than the server's queue: the program feeds it while it plays.
    // At the sink's own rate: a sink that wakes for a sound at another rate
    // switches to it, and the recording's time line then slips.
    QVERIFY(WriteTones(Scratch("four-tones.wav"), 44100, 2, {440, 554, 659, 880}, 1.0));
    // Long enough to be stopped in the middle by any machine.
    QVERIFY(WriteTones(Scratch("long.wav"), 8000, 1, {440}, 30.0));
    // Opening a pipe for reading would wait for a writer that never comes.
    QCOMPARE(::mkfifo(QFile::encodeName(Scratch("pipe.wav")).constData(), 0600), 0);
    MakeThemes();

    m_observing.emplace(m_observer);
    platform::Current<SoundPlayer>().setListener([this](const Event &event) {
        const QMutexLocker lock(&m_eventsMutex);
        m_events << event;
    });
    m_reporting.emplace(m_sink);
    // Nothing has played: the sound libraries are not loaded yet.
    QVERIFY(!LibraryMapped("libpulse.so"));
    QVERIFY(!LibraryMapped("libsndfile.so"));
}

void TestSound::init()
{
    m_played.clear();
    m_reports.clear();
    const QMutexLocker lock(&m_eventsMutex);
    m_events.clear();
}

void TestSound::cleanupTestCase()
{
    m_observing.reset();
    platform::Current<SoundPlayer>().setListener({});
    m_reporting.reset();
}

void TestSound::heardAtStart()
{
    // An alarm due the moment the program starts, as when the computer wakes
    // after its time: the first sound of the process must not be lost.
    const QString recording = qEnvironmentVariable("ZELK_PULSE_CAPTURE");
    if (recording.isEmpty())
        QSKIP("needs an audio server being recorded: run under run_with_pulse.sh");
    if (s_playedBefore)
        QSKIP("must be the first sound of its process: run this case alone");
    QVERIFY2(QFileInfo(recording).isFile(), qPrintable(recording));

    Play(Utf8(Fixture("tone.wav")));
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(Fixture("tone.wav")) &&
                                 LastEventFor(Fixture("tone.wav"))->kind == Event::Finished,
                             kPatience);
    // All of the one-second tone, give or take the edges.
    QTRY_VERIFY_WITH_TIMEOUT(HeardSince(recording, 0).value_or(Heard()).longestTone > 0.9, kPatience);
    qInfo("tone heard for %.2f s", HeardSince(recording, 0)->tone);
}

// libpulse and what it brings cost every start time and memory; the first
// sound opens it.
void TestSound::theSoundLibraryOpensWithTheFirstSound()
{
    Play(Utf8(Fixture("tone.wav")));
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(Fixture("tone.wav")), kPatience);
    QVERIFY(LibraryMapped("libpulse.so"));
    QVERIFY(LibraryMapped("libsndfile.so"));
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
    QTest::newRow("named pipe") << Utf8(Scratch("pipe.wav"));
    // The bytes before the NUL name a real file; the path as a whole does not.
    QTest::newRow("NUL inside") << Utf8(Fixture("tone.wav")) + QByteArray("\0.txt", 5);
}

void TestSound::refusedPaths()
{
    QFETCH(QByteArray, path);

    Play(path);

    QVERIFY2(m_played.isEmpty(), m_played.value(0).constData());
    QCOMPARE(m_reports, QStringList());
}

void TestSound::playedPaths_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("workingDir"); // empty: leave it alone
    QTest::addColumn<QString>("file");       // what the player must take up
    QTest::addColumn<QString>("format");     // how it must read the samples

    const QString tone = QStringLiteral("s16le 1ch 22050 Hz");
    const QString chime = QStringLiteral("s16le 2ch 44100 Hz");
    QTest::newRow("absolute") << Utf8(Fixture("tone.wav")) << QString() << Fixture("tone.wav") << tone;
    QTest::newRow("relative") << QByteArray("chime.wav") << SoundsDir() << Fixture("chime.wav") << chime;
    QTest::newRow("relative, dot-dot") << QByteArray("../sounds/tone.wav") << SoundsDir()
                                       << Fixture("tone.wav") << tone;
    QTest::newRow("with dot-dot") << Utf8(SoundsDir() + "/../sounds/chime.wav") << QString()
                                  << Fixture("chime.wav") << chime;
    const QString nonAscii = Scratch(QString::fromUtf8("réveil ☀ 朝.wav"));
    QTest::newRow("non-ASCII name") << Utf8(nonAscii) << QString() << nonAscii << chime;
    const QString urlish = Scratch("wake #1 at 100%?.wav");
    QTest::newRow("characters special in URLs") << Utf8(urlish) << QString() << urlish << tone;
    QTest::newRow("link to a file") << Utf8(Scratch("link-to-tone.wav")) << QString()
                                    << Fixture("tone.wav") << tone;
    QTest::newRow("chunk before the samples") << Utf8(Fixture("extra-chunk.wav")) << QString()
                                              << Fixture("extra-chunk.wav") << chime;
    QTest::newRow("odd-sized chunk and its pad byte")
        << Utf8(Fixture("odd-chunk.wav")) << QString() << Fixture("odd-chunk.wav") << chime;
    QTest::newRow("8-bit") << Utf8(Fixture("u8.wav")) << QString() << Fixture("u8.wav")
                           << QStringLiteral("u8 1ch 11025 Hz");
    QTest::newRow("24-bit, extensible format") << Utf8(Fixture("s24.wav")) << QString() << Fixture("s24.wav")
                                               << QStringLiteral("s24le 2ch 48000 Hz");
    QTest::newRow("float") << Utf8(Fixture("float.wav")) << QString() << Fixture("float.wav")
                           << QStringLiteral("float32le 1ch 22050 Hz");
    QTest::newRow("A-law") << Utf8(Fixture("alaw.wav")) << QString() << Fixture("alaw.wav")
                           << QStringLiteral("alaw 1ch 8000 Hz");
    QTest::newRow("MS ADPCM") << Utf8(Fixture("adpcm.wav")) << QString() << Fixture("adpcm.wav")
                              << QStringLiteral("ms-adpcm 1ch 22050 Hz");
    QTest::newRow("AIFF") << Utf8(Made("tone.aiff")) << QString() << Made("tone.aiff")
                          << QStringLiteral("s16be 1ch 44100 Hz");
    QTest::newRow("FLAC") << Utf8(Made("tone.flac")) << QString() << Made("tone.flac")
                          << QStringLiteral("flac s16 1ch 44100 Hz");
    QTest::newRow("Ogg Vorbis") << Utf8(Made("tone.ogg")) << QString() << Made("tone.ogg")
                                << QStringLiteral("vorbis 1ch 44100 Hz");
    QTest::newRow("Opus") << Utf8(Made("tone.opus")) << QString() << Made("tone.opus")
                          << QStringLiteral("opus 1ch 48000 Hz");
    QTest::newRow("MP3") << Utf8(Made("tone.mp3")) << QString() << Made("tone.mp3")
                         << QStringLiteral("mp3 1ch 44100 Hz");
}

void TestSound::playedPaths()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, workingDir);
    QFETCH(QString, file);
    QFETCH(QString, format);

    const QString oldDir = QDir::currentPath();
    const auto restoreDir = qScopeGuard([&] { QDir::setCurrent(oldDir); });
    if (!workingDir.isEmpty())
        QVERIFY(QDir::setCurrent(workingDir));

    Play(path);
    // The player must hold the file by an absolute name: the working
    // directory may change before its thread gets round to opening it.
    QDir::setCurrent(oldDir);

    QCOMPARE(m_played, QList<QByteArray>{path});
    QTRY_VERIFY_WITH_TIMEOUT(TakenUp(file), kPatience);
    const Event event = *LastEventFor(file);
    QVERIFY2(QFileInfo(event.file).isAbsolute(), qPrintable(event.file));
    QCOMPARE(event.format, format);
    QCOMPARE(m_reports, QStringList());
}

void TestSound::sameFileAgain()
{
    const QByteArray tone = Utf8(Fixture("tone.wav"));

    Play(tone);
    QTRY_VERIFY_WITH_TIMEOUT(TakenUp(Fixture("tone.wav")), kPatience);
    const qsizetype first = Events().size();
    Play(tone);

    // Taken up again, not taken for done.
    QCOMPARE(m_played, (QList<QByteArray>{tone, tone}));
    QTRY_VERIFY_WITH_TIMEOUT(Events().size() > first && TakenUp(Fixture("tone.wav")), kPatience);
}

void TestSound::aRequestAsASoundEndsIsTakenUp()
{
    // The player's thread tells how a sound ended just before it waits
    // again. A request made then, here by the listener itself, must wake it
    // all the same, or it would wait for a server that has nothing to say.
    SoundPlayer player;
    const QString file = Fixture("tone.wav");
    std::atomic<int> ended = 0;
    player.setListener([&](const Event &event) {
        if (event.kind != Event::Sounding && ended.fetch_add(1) == 0)
            player.play(file);
    });
    player.play(file);
    QTRY_VERIFY_WITH_TIMEOUT(ended.load() == 2, kPatience);
}

void TestSound::aPlayerWhoseLoopFailedPlaysAgain()
{
    // The player's loop fails (a broken poll): its thread ends. The next
    // sound must start it again, or every later sound would be silent. Each
    // round breaks the loop at another moment: idle, and just before the
    // next request.
    SoundPlayer player;
    const QString file = Fixture("tone.wav");
    std::atomic<int> ended = 0;
    player.setListener([&](const Event &event) {
        if (event.kind != Event::Sounding)
            ++ended;
    });
    player.play(file);
    QTRY_COMPARE_WITH_TIMEOUT(ended.load(), 1, kPatience);
    for (const bool idle : {true, false}) {
        const int before = ended.load();
        player.simulateBrokenLoop();
        if (idle)
            QTest::qWait(200);
        Watched("SoundPlayer::play after a failure", [&] { player.play(file); });
        QTRY_COMPARE_WITH_TIMEOUT(ended.load(), before + 1, kPatience);
    }
}

void TestSound::unplayableFilesStayQuiet_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("text") << QStringLiteral("not-a-wave.wav");
    QTest::newRow("empty") << QStringLiteral("empty.wav");
    QTest::newRow("cut inside the header") << QStringLiteral("cut-header.wav");
    QTest::newRow("cut inside the samples") << QStringLiteral("cut-samples.wav");
    // Cut off halfway: each container says how long it should be.
    QTest::newRow("FLAC, cut") << Made("cut-tone.flac");
    QTest::newRow("Ogg Vorbis, cut") << Made("cut-tone.ogg");
    QTest::newRow("Opus, cut") << Made("cut-tone.opus");
    QTest::newRow("MP3, cut") << Made("cut-tone.mp3");
    QTest::newRow("AIFF, cut") << Made("cut-tone.aiff");
}

void TestSound::unplayableFilesStayQuiet()
{
    QFETCH(QString, name);
    const QString file = QFileInfo(name).isAbsolute() ? name : Fixture(name);
    const QByteArray path = Utf8(file);

    Play(path);
    QCOMPARE(m_played, QList<QByteArray>{path});
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(file).has_value(), kPatience);
    QCOMPARE(LastEventFor(file)->kind, Event::Unplayable);
    // Silence, and no word about it.
    QCOMPARE(m_reports, QStringList());
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);

    // The player is not stuck on it.
    Play(Utf8(Fixture("chime.wav")));
    QTRY_VERIFY_WITH_TIMEOUT(TakenUp(Fixture("chime.wav")), kPatience);
}

void TestSound::heardInTurn_data()
{
    QTest::addColumn<QStringList>("plays");    // fixture names, in turn
    QTest::addColumn<int>("gap");              // milliseconds between them
    QTest::addColumn<double>("minTone");       // seconds of 440 Hz at least
    QTest::addColumn<double>("maxTone");       // and at most (0: no limit)
    QTest::addColumn<double>("minLongestTone"); // the longest unbroken stretch
    QTest::addColumn<double>("minChime");      // seconds of 880 Hz at least
    QTest::addColumn<bool>("firstCut");        // the first sound must be cut short
    QTest::addColumn<int>("lastKind");         // how the last one must end

    const QString tone = QStringLiteral("tone.wav");
    const QString chime = QStringLiteral("chime.wav");
    // Heard from the start again: a tenth of a second, then all of it.
    QTest::newRow("same file again within 100 ms")
        << QStringList{tone, tone} << 100 << 1.0 << 0.0 << 0.9 << 0.0 << true << int(Event::Finished);
    QTest::newRow("same file again after 1 s")
        << QStringList{tone, tone} << 1000 << 1.8 << 0.0 << 0.9 << 0.0 << false << int(Event::Finished);
    // The tone stops where the chime comes in.
    QTest::newRow("another file while one sounds")
        << QStringList{tone, chime} << 300 << 0.2 << 0.55 << 0.2 << 0.05 << true << int(Event::Finished);
    QTest::newRow("a file that cannot be played stops the sound")
        << QStringList{tone, QStringLiteral("not-a-wave.wav")} << 300 << 0.2 << 0.55 << 0.2 << 0.0 << true
        << int(Event::Unplayable);
    // Ending on the tone, heard whole after the forty-nine bits before it.
    QStringList fifty;
    for (int i = 0; i < 50; ++i)
        fifty << (i % 2 ? tone : chime);
    QTest::newRow("fifty in a row") << fifty << 20 << 0.9 << 0.0 << 0.9 << 0.0 << false << int(Event::Finished);
}

void TestSound::heardInTurn()
{
    QFETCH(QStringList, plays);
    QFETCH(int, gap);
    QFETCH(double, minTone);
    QFETCH(double, maxTone);
    QFETCH(double, minLongestTone);
    QFETCH(double, minChime);
    QFETCH(bool, firstCut);
    QFETCH(int, lastKind);

    const QString recording = qEnvironmentVariable("ZELK_PULSE_CAPTURE");
    if (recording.isEmpty())
        QSKIP("needs an audio server being recorded: run under run_with_pulse.sh");
    QVERIFY2(QFileInfo(recording).isFile(), qPrintable(recording));

    // Whatever an earlier row played has reached the recording and ended.
    QTRY_VERIFY_WITH_TIMEOUT(HeardSince(recording, 0).value_or(Heard()).quietAtEnd, kPatience);
    const qint64 from = QFileInfo(recording).size();

    for (int i = 0; i < plays.size(); ++i) {
        if (i > 0)
            QTest::qWait(gap);
        Play(Utf8(Fixture(plays[i])));
    }
    const QString last = Fixture(plays.last());
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(last) && LastEventFor(last)->kind == lastKind, kPatience);
    if (firstCut) {
        const QList<Event> events = Events();
        const auto firstEnd = std::find_if(events.cbegin(), events.cend(), [](const Event &event) {
            return event.kind == Event::Finished || event.kind == Event::Cut;
        });
        QVERIFY(firstEnd != events.cend());
        QCOMPARE(firstEnd->kind, Event::Cut);
    }

    // Everything played has been recorded once the recording is quiet again.
    const bool settled = QTest::qWaitFor(
        [&] {
            const std::optional<Heard> heard = HeardSince(recording, from);
            return heard && heard->quietAtEnd && heard->tone >= minTone && heard->chime >= minChime;
        },
        kPatience);
    const Heard heard = HeardSince(recording, from).value_or(Heard());
    const QByteArray figures = QStringLiteral("tone %1 s (longest %2 s), chime %3 s")
                                   .arg(heard.tone, 0, 'f', 2)
                                   .arg(heard.longestTone, 0, 'f', 2)
                                   .arg(heard.chime, 0, 'f', 2)
                                   .toUtf8();
    qInfo("heard: %s", figures.constData());
    QVERIFY2(heard.tone >= minTone, figures.constData());
    QVERIFY2(maxTone == 0 || heard.tone <= maxTone, figures.constData());
    QVERIFY2(heard.longestTone >= minLongestTone, figures.constData());
    QVERIFY2(heard.chime >= minChime, figures.constData());
    QVERIFY2(settled, "the recording did not fall quiet");
}

void TestSound::heardWholeLikePaplay_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("programFirst");

    // Each after the sink has been idle (asleep, where the sink suspends).
    QTest::newRow("1 s tone, the first sound of the process") << Fixture("tone.wav") << true;
    QTest::newRow("0.1 s chime, shorter than the server's queue") << Fixture("chime.wav") << false;
    QTest::newRow("4 s of four tones, longer than the queue") << Scratch("four-tones.wav") << true;
}

void TestSound::heardWholeLikePaplay()
{
    // The server may render well ahead of what it plays, and a sink that was
    // idle wakes first: paplay's sound comes out whole all the same, and so
    // must an alarm's. Both are played in turn into the same recording.
    QFETCH(QString, file);
    QFETCH(bool, programFirst);

    const QString recording = qEnvironmentVariable("ZELK_PULSE_CAPTURE");
    if (recording.isEmpty())
        QSKIP("needs an audio server being recorded: run under run_with_pulse.sh");
    QVERIFY2(QFileInfo(recording).isFile(), qPrintable(recording));
    const bool suspends = qEnvironmentVariableIsSet("ZELK_PULSE_SUSPENDS");

    Heard control;
    Heard program;
    for (const bool byProgram : {programFirst, !programFirst}) {
        QTRY_VERIFY_WITH_TIMEOUT(HeardSince(recording, 0).value_or(Heard()).quietAtEnd, kPatience);
        if (suspends)
            QTRY_VERIFY_WITH_TIMEOUT(SinkSuspended(), kPatience);
        else
            QTest::qWait(1000);
        const qint64 from = QFileInfo(recording).size();
        if (byProgram) {
            Play(Utf8(file));
            QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(file) && LastEventFor(file)->kind != Event::Sounding, 2 * kPatience);
            QCOMPARE(LastEventFor(file)->kind, Event::Finished);
        } else {
            QVERIFY2(RunTool("paplay", {file}, 2 * kPatience), "paplay failed");
        }
        // Until the recording holds the end of the sound and a little quiet.
        QTest::qWait(CaptureLag() + 300);
        QTRY_VERIFY_WITH_TIMEOUT(HeardSince(recording, from).value_or(Heard()).quietAtEnd, kPatience);
        (byProgram ? program : control) = *HeardSince(recording, from);
    }

    const QByteArray figures = "paplay " + Describe(control) + "; the program " + Describe(program);
    qInfo("heard %s", figures.constData());
    QVERIFY2(control.pieces == 1, "the recording did not hold paplay's sound whole: " + figures);
    QVERIFY2(program.pieces == 1, "the program's sound was broken or silent: " + figures);
    QVERIFY2(program.loud >= control.loud - 0.05, "the program's sound was cut short: " + figures);
    // Within what the recorder's own timing allows.
    QVERIFY2(program.onset <= control.onset + 0.25 + CaptureLag() / 1000.0,
             "the program's sound came late: " + figures);
}

// The theme fixtures: a data home and a data folder with themes in them, and
// folders of their own for a theme without a full name and unthemed sounds.
void TestSound::MakeThemes()
{
    const QString root = Scratch("themes");
    const auto index = [&](const QString &base, const QString &theme, const QByteArray &extra,
                           const QByteArray &directories) {
        QByteArray text = "[Sound Theme]\nName=" + theme.toUtf8() + "\n" + extra + "Directories=" + directories + "\n";
        for (const QByteArray &directory : directories.split(','))
            text += "\n[" + directory + "]\nOutputProfile=" + (directory == "surround" ? "5.1" : "stereo") + "\n";
        QVERIFY(WriteText(root + "/" + base + "/sounds/" + theme + "/index.theme", text));
    };
    const auto sound = [&](const QString &path) {
        QDir().mkpath(QFileInfo(root + "/" + path).path());
        QVERIFY(QFile::copy(Fixture("tone.wav"), root + "/" + path));
    };
    index("dirs", "freedesktop", "", "stereo");
    sound("dirs/sounds/freedesktop/stereo/alarm-clock-elapsed.oga");
    index("dirs", "parent", "", "stereo");
    sound("dirs/sounds/parent/stereo/alarm-clock-elapsed.ogg");
    index("home", "child", "Inherits=parent\n", "stereo");
    index("dirs", "profiles", "", "surround,stereo");
    sound("dirs/sounds/profiles/surround/alarm-clock-elapsed.wav");
    sound("dirs/sounds/profiles/stereo/alarm-clock-elapsed.wav");
    index("dirs", "own", "", "stereo");
    sound("dirs/sounds/own/stereo/alarm-clock-elapsed.oga");
    sound("home/sounds/own/stereo/alarm-clock-elapsed.oga");
    index("dirs", "extensions", "", "stereo");
    sound("dirs/sounds/extensions/stereo/alarm-clock-elapsed.wav");
    sound("dirs/sounds/extensions/stereo/alarm-clock-elapsed.ogg");
    index("dirs", "loop-a", "Inherits=loop-b\n", "stereo");
    index("dirs", "loop-b", "Inherits=loop-a\n", "stereo");
    index("short", "freedesktop", "", "stereo");
    sound("short/sounds/freedesktop/stereo/alarm-clock.oga");
    sound("bare/sounds/alarm-clock-elapsed.wav");
    QDir().mkpath(root + "/empty/sounds");
}

void TestSound::themeLookup_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QStringList>("bases");  // under the fixtures, in order
    QTest::addColumn<QString>("expected");   // under the fixtures, empty for none

    const QStringList both{"home/sounds", "dirs/sounds"};
    QTest::newRow("freedesktop") << "freedesktop" << both
                                 << "dirs/sounds/freedesktop/stereo/alarm-clock-elapsed.oga";
    QTest::newRow("a theme without it falls back to freedesktop")
        << "extensions-not" << both << "dirs/sounds/freedesktop/stereo/alarm-clock-elapsed.oga";
    QTest::newRow("from the theme it inherits") << "child" << both
                                                << "dirs/sounds/parent/stereo/alarm-clock-elapsed.ogg";
    QTest::newRow("stereo before another profile")
        << "profiles" << both << "dirs/sounds/profiles/stereo/alarm-clock-elapsed.wav";
    QTest::newRow("the data home before the data folders")
        << "own" << both << "home/sounds/own/stereo/alarm-clock-elapsed.oga";
    QTest::newRow("Ogg before WAV") << "extensions" << both
                                    << "dirs/sounds/extensions/stereo/alarm-clock-elapsed.ogg";
    QTest::newRow("themes that inherit from each other")
        << "loop-a" << both << "dirs/sounds/freedesktop/stereo/alarm-clock-elapsed.oga";
    QTest::newRow("the name without its last part") << "freedesktop" << QStringList{"short/sounds"}
                                                    << "short/sounds/freedesktop/stereo/alarm-clock.oga";
    QTest::newRow("unthemed") << "freedesktop" << QStringList{"bare/sounds"} << "bare/sounds/alarm-clock-elapsed.wav";
    QTest::newRow("nowhere") << "freedesktop" << QStringList{"empty/sounds", "no-such/sounds"} << QString();
}

void TestSound::themeLookup()
{
    QFETCH(QString, theme);
    QFETCH(QStringList, bases);
    QFETCH(QString, expected);

    const QString root = Scratch("themes");
    QStringList baseDirs;
    for (const QString &base : bases)
        baseDirs << root + "/" + base;
    QCOMPARE(SoundTheme::Find(SoundTheme::kAlarmSound, theme, baseDirs),
             expected.isEmpty() ? QString() : root + "/" + expected);
}

void TestSound::desktopTheme_data()
{
    QTest::addColumn<QString>("file"); // under the configuration folder
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("theme");

    QTest::newRow("GTK 3") << "gtk-3.0/settings.ini" << QByteArray("[Settings]\ngtk-sound-theme-name=child\n")
                           << "child";
    QTest::newRow("GTK 4, quoted") << "gtk-4.0/settings.ini"
                                   << QByteArray("[Settings]\ngtk-sound-theme-name = \"own\"\n") << "own";
    QTest::newRow("KDE") << "kdeglobals" << QByteArray("[General]\nTheme=no\n[Sounds]\nTheme=ocean\n") << "ocean";
    QTest::newRow("a path is no theme name")
        << "gtk-3.0/settings.ini" << QByteArray("[Settings]\ngtk-sound-theme-name=../x\n") << "freedesktop";
    QTest::newRow("nothing said") << "gtk-3.0/settings.ini" << QByteArray("[Settings]\n") << "freedesktop";
}

void TestSound::desktopTheme()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(QString, theme);

    const QString config = Scratch("config-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(WriteText(config + "/" + file, text));
    ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", QFile::encodeName(config));
    environment.set("XDG_CONFIG_DIRS", QFile::encodeName(Scratch("no-such-config")));
    QCOMPARE(SoundTheme::DesktopTheme(), theme);
}

void TestSound::standIn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("standIn");   // the request allows the stand-in
    QTest::addColumn<bool>("themed");    // the theme's sound is there
    QTest::addColumn<QString>("plays");  // "own", "theme" or "nothing"

    QTest::newRow("no file") << QString() << true << true << "theme";
    QTest::newRow("missing file") << Fixture("no-such-sound.wav") << true << true << "theme";
    QTest::newRow("a file that cannot be decoded") << Fixture("not-a-wave.wav") << true << true << "theme";
    QTest::newRow("a file cut short") << Fixture("cut-samples.wav") << true << true << "theme";
    QTest::newRow("a file that plays") << Fixture("chime.wav") << true << true << "own";
    QTest::newRow("no stand-in asked for") << QString() << false << true << "nothing";
    QTest::newRow("the theme's sound missing too") << Fixture("no-such-sound.wav") << true << false << "nothing";
}

void TestSound::standIn()
{
    QFETCH(QString, file);
    QFETCH(bool, standIn);
    QFETCH(bool, themed);
    QFETCH(QString, plays);

    const QString root = Scratch("themes");
    ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", QFile::encodeName(root + "/home"));
    environment.set("XDG_DATA_DIRS", QFile::encodeName(root + (themed ? "/dirs" : "/empty")));
    environment.set("XDG_CONFIG_HOME", QFile::encodeName(Scratch("no-such-config")));
    environment.set("XDG_CONFIG_DIRS", QFile::encodeName(Scratch("no-such-config")));

    SoundPlayer player;
    QMutex mutex;
    QList<Event> seen;
    player.setListener([&](const Event &event) {
        const QMutexLocker lock(&mutex);
        if (event.kind != Event::Sounding)
            seen << event;
    });
    Request request;
    request.file = file;
    request.standIn = standIn;
    const SoundPlayer::RequestId id = player.play(request);
    QVERIFY(id != 0);
    const auto told = [&] {
        const QMutexLocker lock(&mutex);
        return !seen.isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(told(), kPatience);
    player.shutdown();
    const Event event = seen.first();
    QCOMPARE(event.id, id);
    if (plays == "nothing") {
        QCOMPARE(event.kind, Event::Unplayable);
        QCOMPARE(event.file, file);
    } else {
        QVERIFY2(event.kind != Event::Unplayable, qPrintable(event.file));
        QCOMPARE(event.standIn, plays == "theme");
        QCOMPARE(event.file, plays == "theme" ? root + "/dirs/sounds/freedesktop/stereo/alarm-clock-elapsed.oga" : file);
        QCOMPARE(event.format, QString::fromLatin1(plays == "theme" ? "s16le 1ch 22050 Hz" : "s16le 2ch 44100 Hz"));
    }
}

void TestSound::audioState_data()
{
    QTest::addColumn<QString>("server"); // what the test sets up
    QTest::addColumn<bool>("themed");
    QTest::addColumn<int>("output");

    QTest::newRow("no server") << "none" << true << int(AudioState::Output::NoServer);
    QTest::newRow("a server that never answers") << "silent" << true << int(AudioState::Output::NoServer);
    QTest::newRow("no output device") << "no sink" << true << int(AudioState::Output::NoDevice);
    QTest::newRow("muted") << "muted" << true << int(AudioState::Output::Muted);
    QTest::newRow("at zero volume") << "zero" << true << int(AudioState::Output::ZeroVolume);
    QTest::newRow("heard") << "sink" << true << int(AudioState::Output::Audible);
    QTest::newRow("heard, but no theme sound") << "sink" << false << int(AudioState::Output::Audible);
}

void TestSound::audioState()
{
    QFETCH(QString, server);
    QFETCH(bool, themed);
    QFETCH(int, output);

    const QString root = Scratch("themes");
    ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", QFile::encodeName(root + "/home"));
    environment.set("XDG_DATA_DIRS", QFile::encodeName(root + (themed ? "/dirs" : "/empty")));
    environment.set("XDG_CONFIG_HOME", QFile::encodeName(Scratch("no-such-config")));
    environment.set("XDG_CONFIG_DIRS", QFile::encodeName(Scratch("no-such-config")));

    std::optional<SilentServer> silent;
    std::optional<PrivateServer> daemon;
    if (server == "none") {
        environment.set("PULSE_SERVER", "unix:" + QFile::encodeName(Scratch("no-server.socket")));
    } else if (server == "silent") {
        silent.emplace(Scratch("state-silent.socket"));
        QVERIFY(silent->isListening());
        environment.set("PULSE_SERVER", "unix:" + QFile::encodeName(Scratch("state-silent.socket")));
    } else {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty() || QStandardPaths::findExecutable("pactl").isEmpty())
            QSKIP("needs pulseaudio and pactl");
        static int servers = 0;
        daemon.emplace(Scratch(QStringLiteral("pa%1").arg(++servers)), server != "no sink");
        QVERIFY2(daemon->isUp(), "the private sound server did not start");
        if (server == "muted")
            QVERIFY(daemon->pactl({"set-sink-mute", "null", "1"}));
        if (server == "zero")
            QVERIFY(daemon->pactl({"set-sink-volume", "null", "0"}));
    }

    QElapsedTimer timer;
    timer.start();
    AudioState state;
    Watched("AudioState::Query", [&] { state = AudioState::Query(std::chrono::milliseconds(500)); });
    QVERIFY2(timer.elapsed() < 1500, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
    QCOMPARE(int(state.output), output);
    QCOMPARE(state.themeSound, themed);
    QCOMPARE(state.heard(false), output == int(AudioState::Output::Audible) && themed);
    QVERIFY(state.heard(true) == (output == int(AudioState::Output::Audible)));

    // The same answer without waiting for it.
    timer.restart();
    std::future<AudioState> later = AudioState::QueryInBackground(std::chrono::milliseconds(500));
    QVERIFY(timer.elapsed() < 100);
    QVERIFY(later.wait_for(std::chrono::milliseconds(1500)) == std::future_status::ready);
    QCOMPARE(int(later.get().output), output);
}

void TestSound::formatsHeardLikePaplay_data()
{
    QTest::addColumn<QString>("file");    // what the program is asked to play
    QTest::addColumn<QString>("control"); // what paplay plays; empty: the theme's sound

    QTest::newRow("FLAC") << Made("tone.flac") << Made("tone.flac");
    QTest::newRow("Ogg Vorbis") << Made("tone.ogg") << Made("tone.ogg");
    QTest::newRow("Opus") << Made("tone.opus") << Made("tone.opus");
    QTest::newRow("MP3") << Made("tone.mp3") << Made("tone.mp3");
    QTest::newRow("no file: the theme's alarm sound") << QString() << QString();
    QTest::newRow("a missing file: the theme's alarm sound") << Fixture("no-such-sound.ogg") << QString();
}

void TestSound::formatsHeardLikePaplay()
{
    QFETCH(QString, file);
    QFETCH(QString, control);

    const QString recording = qEnvironmentVariable("ZELK_PULSE_CAPTURE");
    if (recording.isEmpty())
        QSKIP("needs an audio server being recorded: run under run_with_pulse.sh");
    if (control.isEmpty())
        control = SoundTheme::AlarmSound();
    QVERIFY2(!control.isEmpty(), "no alarm-clock-elapsed in the sound theme: install sound-theme-freedesktop");

    Heard heard[2];
    for (const bool byProgram : {true, false}) {
        QTRY_VERIFY_WITH_TIMEOUT(HeardSince(recording, 0).value_or(Heard()).quietAtEnd, kPatience);
        QTest::qWait(500);
        const qint64 from = QFileInfo(recording).size();
        if (byProgram) {
            Request request;
            request.file = file;
            const SoundPlayer::RequestId id = platform::Current<SoundPlayer>().play(request);
            QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(control) && LastEventFor(control)->id == id &&
                                         LastEventFor(control)->kind != Event::Sounding,
                                     2 * kPatience);
            QCOMPARE(LastEventFor(control)->kind, Event::Finished);
            QCOMPARE(LastEventFor(control)->standIn, file != control);
        } else {
            QVERIFY2(RunTool("paplay", {control}, 2 * kPatience), "paplay failed");
        }
        QTest::qWait(CaptureLag() + 300);
        QTRY_VERIFY_WITH_TIMEOUT(HeardSince(recording, from).value_or(Heard()).quietAtEnd, kPatience);
        heard[byProgram ? 0 : 1] = *HeardSince(recording, from);
    }
    const QByteArray figures = "paplay " + Describe(heard[1]) + "; the program " + Describe(heard[0]);
    qInfo("heard %s", figures.constData());
    QVERIFY2(heard[1].loud > 0.2, "paplay was not heard: " + figures);
    QVERIFY2(heard[0].pieces == heard[1].pieces, "the program's sound was broken: " + figures);
    QVERIFY2(heard[0].loud >= heard[1].loud - 0.05, "the program's sound was cut short: " + figures);
}

void TestSound::ringRepeats_data()
{
    QTest::addColumn<double>("seconds");

    QTest::newRow("4 s") << 4.0;
    // Run by tst_sound_capture_long.
    QTest::newRow("20 s") << 20.0;
}

void TestSound::ringRepeats()
{
    // A one-second tone again and again: one unbroken sound, however often
    // the file starts again, until it is stopped, and then quiet at once.
    QFETCH(double, seconds);

    const QString recording = qEnvironmentVariable("ZELK_PULSE_CAPTURE");
    if (recording.isEmpty())
        QSKIP("needs an audio server being recorded: run under run_with_pulse.sh");
    if (seconds > 10 && !qEnvironmentVariableIsSet("ZELK_SOUND_LONG"))
        QSKIP("the long run is tst_sound_capture_long's");
    QTRY_VERIFY_WITH_TIMEOUT(HeardSince(recording, 0).value_or(Heard()).quietAtEnd, kPatience);
    const qint64 from = QFileInfo(recording).size();

    Request request;
    request.file = Fixture("tone.wav");
    request.repeat = true;
    const SoundPlayer::RequestId id = platform::Current<SoundPlayer>().play(request);
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(request.file) && LastEventFor(request.file)->id == id, kPatience);
    QCOMPARE(LastEventFor(request.file)->kind, Event::Sounding);
    QTest::qWait(int(seconds * 1000));
    QVERIFY(platform::Current<SoundPlayer>().isActive(id));
    const double stoppedAt = RecordedSince(recording, from);
    platform::Current<SoundPlayer>().stop(id);
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(request.file)->kind == Event::Cut, kPatience);
    QVERIFY(!platform::Current<SoundPlayer>().isActive(id));
    QTest::qWait(CaptureLag() + 500);

    const Levels levels = LevelsSince(recording, from, 0.005).value_or(Levels());
    const qsizetype first = levels.first(0.05);
    const qsizetype last = levels.last(0.05);
    QVERIFY2(first >= 0, "nothing was heard");
    const double heardFor = double(last - first) * levels.window;
    const double gap = levels.longestQuiet(first, last, 0.05);
    const double stopTook = double(last) * levels.window - stoppedAt;
    const QByteArray figures = QStringLiteral("heard %1 s, longest gap %2 ms, stopped %3 ms after stop()")
                                   .arg(heardFor, 0, 'f', 2)
                                   .arg(gap * 1000, 0, 'f', 0)
                                   .arg(stopTook * 1000, 0, 'f', 0)
                                   .toUtf8();
    qInfo("%s", figures.constData());
    QVERIFY2(heardFor >= seconds - 0.3, figures.constData());
    QVERIFY2(gap <= 0.02, figures.constData());
    QVERIFY2(stopTook <= 0.3, figures.constData());
}

void TestSound::fadeRises()
{
    // A fade of 3 s over a repeating tone stopped after 4 s: it rises from
    // silence once, not at each play of the file, and ends by itself.
    const QString recording = qEnvironmentVariable("ZELK_PULSE_CAPTURE");
    if (recording.isEmpty())
        QSKIP("needs an audio server being recorded: run under run_with_pulse.sh");
    QTRY_VERIFY_WITH_TIMEOUT(HeardSince(recording, 0).value_or(Heard()).quietAtEnd, kPatience);
    const qint64 from = QFileInfo(recording).size();

    Request request;
    request.file = Fixture("tone.wav");
    request.repeat = true;
    request.fadeInSeconds = 3;
    request.stopAfter = std::chrono::milliseconds(4000);
    const SoundPlayer::RequestId id = platform::Current<SoundPlayer>().play(request);
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(request.file) && LastEventFor(request.file)->id == id &&
                                 LastEventFor(request.file)->kind != Event::Sounding,
                             3 * kPatience);
    QCOMPARE(LastEventFor(request.file)->kind, Event::Finished);
    QTest::qWait(CaptureLag() + 500);

    // From where it ends, back: the recording's start of the sound is too
    // quiet to find.
    const Levels levels = LevelsSince(recording, from, 0.01).value_or(Levels());
    const qsizetype last = levels.last(0.05);
    // The server starts at once: the sound may begin in the first window.
    QVERIFY2(last >= 390, qPrintable(QStringLiteral("the sound was not heard for 4 s: it ended after %1 s")
                                         .arg(double(last) * levels.window)));
    const qsizetype start = std::max<qsizetype>(0, last - 400);
    const double seconds[4] = {levels.mean(start, 0, 1), levels.mean(start, 1, 2), levels.mean(start, 2, 3),
                               levels.mean(start, 3, 4)};
    const QByteArray figures = QStringLiteral("by second: %1 %2 %3 %4")
                                   .arg(seconds[0], 0, 'f', 4)
                                   .arg(seconds[1], 0, 'f', 4)
                                   .arg(seconds[2], 0, 'f', 4)
                                   .arg(seconds[3], 0, 'f', 4)
                                   .toUtf8();
    qInfo("%s", figures.constData());
    QVERIFY2(seconds[0] < 0.1 * seconds[3], figures.constData());
    QVERIFY2(seconds[0] < seconds[1] && seconds[1] < seconds[2] && seconds[2] < seconds[3], figures.constData());
    // Full volume once the fade is over: the tone's half scale.
    QVERIFY2(seconds[3] > 0.3, figures.constData());
    // Nothing before the 4 s it was given.
    if (start > 20)
        QVERIFY2(levels.mean(0, 0, double(start) * levels.window - 0.1) < 0.01, figures.constData());
}

void TestSound::volumeHeard_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<QString>("sink");    // the sink's volume meanwhile, for pactl
    QTest::addColumn<double>("decibels"); // below the same sound at 100 % on a sink at 0 dB

    QTest::newRow("50 %") << 50 << "0dB" << 6.02;
    QTest::newRow("25 %") << 25 << "0dB" << 12.04;
    QTest::newRow("10 %") << 10 << "0dB" << 20.0;
    // Out of range: brought to the nearer bound.
    QTest::newRow("0 % plays at 1 %") << 0 << "0dB" << 40.0;
    QTest::newRow("150 % plays at 100 %") << 150 << "0dB" << 0.0;
    // The stream's volume, not the sink's: the desktop's still applies.
    QTest::newRow("50 % on a sink at -6 dB") << 50 << "-6dB" << 12.04;
}

void TestSound::volumeHeard()
{
    QFETCH(int, volume);
    QFETCH(QString, sink);
    QFETCH(double, decibels);

    const QString recording = qEnvironmentVariable("ZELK_PULSE_CAPTURE");
    if (recording.isEmpty())
        QSKIP("needs an audio server being recorded: run under run_with_pulse.sh");
    const auto restoreSink = qScopeGuard([] { RunTool("pactl", {"set-sink-volume", "null", "0dB"}, 5000); });
    double level[2] = {0, 0};
    for (const int turn : {0, 1}) {
        QTRY_VERIFY_WITH_TIMEOUT(HeardSince(recording, 0).value_or(Heard()).quietAtEnd, kPatience);
        QVERIFY(RunTool("pactl", {"set-sink-volume", "null", turn == 0 ? QStringLiteral("0dB") : sink}, 5000));
        const qint64 from = QFileInfo(recording).size();
        Request request;
        request.file = Fixture("tone.wav");
        request.volume = turn == 0 ? 100 : volume;
        const SoundPlayer::RequestId id = platform::Current<SoundPlayer>().play(request);
        QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(request.file) && LastEventFor(request.file)->id == id &&
                                     LastEventFor(request.file)->kind != Event::Sounding,
                                 kPatience);
        QCOMPARE(LastEventFor(request.file)->kind, Event::Finished);
        QTest::qWait(CaptureLag() + 300);
        const Levels levels = LevelsSince(recording, from, 0.01).value_or(Levels());
        // The null sink's silence is exactly zero.
        const qsizetype first = levels.first(0.001);
        QVERIFY2(first >= 0, "nothing was heard");
        // The middle of the one-second tone, away from its edges.
        level[turn] = levels.mean(first, 0.2, 0.8);
        // The sink keeps the volume it was given.
        const QByteArray volumes = RunTool("pactl", {"get-sink-volume", "null"}, 5000).value_or(QByteArray());
        QVERIFY2(volumes.contains(turn == 0 ? "0.00 dB" : sink == "0dB" ? "0.00 dB" : "-6.00 dB"),
                 volumes.constData());
    }
    const double heard = 20 * std::log10(level[0] / level[1]);
    qInfo("%d %% is %.2f dB below 100 %%", volume, heard);
    QVERIFY2(std::abs(heard - decibels) < 1.0, qPrintable(QStringLiteral("%1 dB").arg(heard)));
}

void TestSound::previewToggles()
{
    // The editor's play button: pressed, the sound plays; pressed again, it
    // stops; pressed a third time, it plays again.
    const QString recording = qEnvironmentVariable("ZELK_PULSE_CAPTURE");
    if (recording.isEmpty())
        QSKIP("needs an audio server being recorded: run under run_with_pulse.sh");
    SoundPlayer &player = platform::Current<SoundPlayer>();
    const QString file = Scratch("long.wav");

    const SoundPlayer::RequestId first = player.togglePreview(file, 50);
    QVERIFY(first != 0);
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(file) && LastEventFor(file)->kind == Event::Sounding, kPatience);
    QVERIFY(LastEventFor(file)->preview);
    QCOMPARE(player.togglePreview(file, 50), SoundPlayer::RequestId(0));
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(file)->kind == Event::Cut, kPatience);
    QCOMPARE(LastEventFor(file)->id, first);
    QVERIFY(!player.isActive(first));

    const SoundPlayer::RequestId again = player.togglePreview(file, 50);
    QVERIFY(again != 0 && again != first);
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(file)->id == again && LastEventFor(file)->kind == Event::Sounding,
                             kPatience);
    // A ring replaces a preview, and the button then starts a preview again
    // rather than stopping the ring.
    Request ring;
    ring.file = file;
    const SoundPlayer::RequestId ringId = player.play(ring);
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(file)->id == ringId && LastEventFor(file)->kind == Event::Sounding,
                             kPatience);
    const SoundPlayer::RequestId third = player.togglePreview(file, 50);
    QVERIFY(third != 0);
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(file)->id == third, kPatience);
    player.stop();
    QTRY_VERIFY_WITH_TIMEOUT(LastEventFor(file)->id == third && LastEventFor(file)->kind == Event::Cut, kPatience);
}

void TestSound::shutdownIsPrompt_data()
{
    QTest::addColumn<QString>("server"); // "none", "silent", or "recorded": run_with_pulse.sh's
    QTest::addColumn<QString>("file");   // played first, if any
    QTest::addColumn<int>("before");     // the event waited for before the shutdown, -1: none

    const QString long30s = Scratch("long.wav");
    QTest::newRow("nothing played yet") << "none" << QString() << -1;
    QTest::newRow("no server") << "none" << long30s << int(Event::NoOutput);
    QTest::newRow("a server that never answers") << "silent" << long30s << -1;
    QTest::newRow("a long sound playing") << "recorded" << long30s << int(Event::Sounding);
}

void TestSound::shutdownIsPrompt()
{
    QFETCH(QString, server);
    QFETCH(QString, file);
    QFETCH(int, before);

    const QString recording = qEnvironmentVariable("ZELK_PULSE_CAPTURE");
    const QByteArray oldServer = qgetenv("PULSE_SERVER");
    const auto restoreServer = qScopeGuard([&] { qputenv("PULSE_SERVER", oldServer); });
    std::optional<SilentServer> silent;
    if (server == "recorded") {
        if (recording.isEmpty())
            QSKIP("needs an audio server being recorded: run under run_with_pulse.sh");
    } else if (server == "silent") {
        silent.emplace(Scratch("silent.socket"));
        QVERIFY(silent->isListening());
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(Scratch("silent.socket")));
    } else {
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(Scratch("no-server.socket")));
    }

    QMutex mutex;
    QList<Event> seen;
    const auto kinds = [&] {
        const QMutexLocker lock(&mutex);
        QList<int> list;
        for (const Event &event : seen)
            list << event.kind;
        return list;
    };
    SoundPlayer player;
    player.setListener([&](const Event &event) {
        const QMutexLocker lock(&mutex);
        seen << event;
    });
    const qint64 from = recording.isEmpty() ? 0 : QFileInfo(recording).size();
    if (!file.isEmpty())
        player.play(file);
    if (before >= 0)
        QTRY_VERIFY_WITH_TIMEOUT(kinds().contains(before), kPatience);
    else if (!file.isEmpty())
        QTest::qWait(300); // well into connecting
    if (server == "recorded")
        QTRY_VERIFY_WITH_TIMEOUT(HeardSince(recording, from).value_or(Heard()).loud > 0.3, kPatience);

    QElapsedTimer timer;
    timer.start();
    Watched("SoundPlayer::shutdown()", [&] { player.shutdown(); });
    const qint64 took = timer.elapsed();
    QVERIFY2(took < 1000, qPrintable(QStringLiteral("shutdown took %1 ms").arg(took)));
    QVERIFY(player.isShutDown());

    if (before == Event::Sounding) {
        // The sound stopped, and the listener was told.
        QCOMPARE(kinds().last(), int(Event::Cut));
        QTRY_VERIFY_WITH_TIMEOUT(HeardSince(recording, from).value_or(Heard()).quietAtEnd, kPatience);
        const double heard = HeardSince(recording, from)->loud;
        QTest::qWait(CaptureLag() + 500);
        QCOMPARE(HeardSince(recording, from)->loud, heard);
    }
    // A later play is not taken up.
    const QList<int> told = kinds();
    player.play(Fixture("tone.wav"));
    QTest::qWait(200);
    QCOMPARE(kinds(), told);
}

void TestSound::shutdownEndsPlaying()
{
    // As the program ends: the process's player stops, and a sound asked for
    // after that is not played, nor seen as asked.
    Play(Utf8(Fixture("tone.wav")));
    QTRY_VERIFY_WITH_TIMEOUT(TakenUp(Fixture("tone.wav")), kPatience);
    Watched("Sound::Shutdown()", [] { Sound::Shutdown(); });
    QVERIFY(platform::Current<SoundPlayer>().isShutDown());

    init();
    Play(Utf8(Fixture("chime.wav")));
    QVERIFY2(m_played.isEmpty(), m_played.value(0).constData());
    QTest::qWait(200);
    QCOMPARE(Events().size(), 0);
    Watched("Sound::Shutdown(), again", [] { Sound::Shutdown(); });
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
