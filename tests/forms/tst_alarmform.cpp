// The alarm dialog, headless, at exact instants: one delivery presented at a
// time and the signal that ends it, its texts and both countdowns on the
// monotonic clock, its sizing on fixed monitors, its placement, what happens
// when a picture or a dismissal time cannot be used, the requests it makes to
// the window manager, coming back after a minimise or a hide, Close and
// Snooze driven by clicks and keys, and its colours under a dark style. The
// options come from a real alarm clock over a temporary folder. At the end,
// the notice of the alarms missed while the computer was away.

#include "AlarmClock.h"
#include "Environment.h"
#include "ErrorReport.h"
#include "Foreground.h"
#include "FixedScreens.h"
#include "Screens.h"
#include "Language.h"
#include "LongerTexts.h"
#include "TAlarm_Form.h"
#include "TAway_Form.h"
#include "TRingPresenter.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace forms;
using namespace zelk;
using platform::Foreground;
using platform::Screens;
using platform::WindowId;

namespace {

const QString DataDir = QStringLiteral(ZELK_TEST_DATA);

// Monday 2 June 2025, the week the tests use.
TDateTime at(int day, int hour, int minute, int second = 0, int ms = 0)
{
    return AddX(EncodeDate(2025, 6, 2 + day),
                EncodeTime(unsigned(hour), unsigned(minute), unsigned(second), unsigned(ms)));
}

// The instant `ms` milliseconds after `start`; the clock rounds it to the
// millisecond as it reads it.
TDateTime after(TDateTime start, qint64 ms)
{
    return AddX(start, double(ms) / MSecsPerDay);
}

// The drawn picture the dialog shows when an alarm has none of its own, or
// its own cannot be shown.
const QSize PlaceholderSize(484, 381);

// The dialog being tested, for the recording double below.
QWidget *g_dialog = nullptr;

// What the dialog asked of the window manager, and whether its window was
// mapped at that moment.
struct Request {
    enum Kind { Plain, Forced, AllDesktops } kind;
    WindowId window;
    bool mapped;
};

class RecordingForeground final : public Foreground {
public:
    std::vector<Request> requests;
    WindowId active = 0;

    WindowId activeWindow() override { return active; }
    bool requestActivation(WindowId window, Source source) override
    {
        requests.push_back({source == Source::Pager ? Request::Forced : Request::Plain, window, mapped()});
        return true;
    }
    void keepOnAllDesktops(WindowId window) override { requests.push_back({Request::AllDesktops, window, mapped()}); }

    int count(Request::Kind kind) const
    {
        return int(std::count_if(requests.begin(), requests.end(), [kind](const Request &r) { return r.kind == kind; }));
    }

private:
    static bool mapped() { return g_dialog && g_dialog->windowHandle() && g_dialog->windowHandle()->isVisible(); }
};

// One monitor of 1280 × 1024 with a 30-pixel panel along its top.
const QRect PrimaryBounds(0, 0, 1280, 1024);
const QRect PrimaryWork(0, 30, 1280, 994);

struct AlarmFields {
    std::string message = "Wake up";
    bool repeating = false;
    int interval = 15;
    bool autoDismiss = false;
    int dismiss = 0;
    std::string picture = (DataDir + "/pictures/sample.png").toStdString();
    bool snoozed = false; // the delivery is the ring of a snooze
    bool sound = false;   // Play Sound, with no file: the desktop's sound
};

using Setup = std::function<void(AlarmFields &)>;

// How a test ends a showing, or tries to.
enum class Action { EnterKey, EscapeKey, SKey, AltS, WindowClose, ClickClose, ClickSnooze };

// How a window manager, or anyone, takes the dialog out of sight.
enum class Removal { ShowMinimized, WidgetState, WindowState, SpontaneousHide, Hide };

// What happens to the wall clock while the dialog is up.
enum class ClockEvent { SetBack, JumpAhead, JumpBack, NewOffset };

// Drops the events that tell a window it became the active one.
class NoActivation final : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowActivate;
    }
};

// The lightness of a colour, 0 to 255.
int lightness(QColor colour)
{
    return colour.toHsl().lightness();
}

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Removal)
Q_DECLARE_METATYPE(ClockEvent)

class tst_AlarmForm : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_pictures;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestClock> m_time;
    std::unique_ptr<core::AlarmClock> m_clock;
    // The presenter, as the clock window holds it, and its dialog.
    std::unique_ptr<TRingPresenter> m_rings;
    TAlarm_Form *m_form = nullptr;
    RecordingForeground m_foreground;
    QStringList m_errors;
    // How each showing ended: "Closed 3", "Snoozed 4".
    QStringList m_ended;
    std::function<void()> m_duringReport;
    platform::ReportSink m_sink{[this](const QString &text) {
        m_errors << text;
        // The report is where a modal message box would run its own
        // loop: the countdown can tick meanwhile.
        if (m_duringReport)
            m_duringReport();
    }};
    inline static platform::FixedScreens s_screens;
    std::optional<platform::Use<platform::Foreground>> m_foregroundInUse;
    std::optional<platform::Use<platform::ErrorSink>> m_reporting;
    inline static std::optional<platform::Use<platform::ScreenSource>> s_screensInUse;
    uint64_t m_lastId = 0;

    QString picturePath(int width, int height)
    {
        const QString path = m_pictures.filePath(QStringLiteral("%1x%2.png").arg(width).arg(height));
        if (!QFile::exists(path)) {
            QImage image(width, height, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(path);
        }
        return path;
    }

    // A delivery the clock never made, to see that the dialog refuses a
    // second while it shows one.
    core::Delivery fabricated(const AlarmFields &fields)
    {
        core::Delivery d;
        d.Id = ++m_lastId;
        d.AlarmId = 1;
        d.Alarm.Message = fields.message;
        d.Alarm.Repeating = fields.repeating;
        d.Alarm.Interval = fields.interval;
        d.Alarm.AutoDismiss = fields.autoDismiss;
        d.Alarm.Dismiss = fields.dismiss;
        d.Alarm.Picture = fields.picture;
        d.Alarm.ShowDialog = true;
        d.DueAt = m_time->Local();
        d.Snoozed = fields.snoozed;
        return d;
    }

    void setOptions(const std::function<void(ApplicationOptions &)> &change)
    {
        ApplicationOptions options = m_clock->Options();
        change(options);
        m_clock->SetOptions(options);
    }

    void setWait(bool on, int seconds)
    {
        setOptions([&](ApplicationOptions &o) {
            o.WaitTime = on;
            o.WaitTimeSeconds = seconds;
        });
    }

    void setAggressive(bool on)
    {
        setOptions([&](ApplicationOptions &o) { o.AlarmAgressive = on; });
    }

    static void useMonitors(const std::vector<Screens::Monitor> &monitors, QPoint cursor)
    {
        s_screens.set(monitors, cursor);
        if (!s_screensInUse)
            s_screensInUse.emplace(s_screens);
    }

    TAlarm_Form &form() { return *m_form; }

    // Rings an alarm with these fields at an instant, through the clock as
    // in the program: the clock hands the ring over and keeps its wait and
    // auto-dismissal, the dialog shows it. The countdowns are then driven
    // tick by tick.
    void showAt(TDateTime instant, const AlarmFields &fields = {})
    {
        // The alarms of earlier showings go.
        for (int i = m_clock->Alarms().Count(); i-- > 0;)
            m_clock->RemoveAlarm(i);
        m_time->Set(after(instant, -501));
        auto alarm = std::make_unique<TAlarmSetting>();
        alarm->Message = fields.message;
        alarm->Repeating = fields.repeating;
        alarm->Days = 0x7F;
        alarm->EndTime = EncodeTime(23, 59, 0, 0);
        alarm->SetInterval(fields.interval);
        alarm->SetAutoDismiss(fields.autoDismiss);
        alarm->Dismiss = fields.dismiss;
        alarm->SetPicture(fields.picture);
        alarm->ShowDialog = true;
        alarm->PlaySound = fields.sound;
        const int index = m_clock->AddAlarm(std::move(alarm), true);
        m_clock->TestAlarm(index); // due a millisecond before the instant
        m_time->Set(instant);
        const uint64_t before = m_lastId;
        m_clock->Tick();
        QVERIFY(m_lastId != before);
        if (fields.snoozed) {
            // Its snooze rings a minute later.
            QCOMPARE(m_clock->Snooze(m_lastId, 1), QString());
            m_time->Pass(60001);
            m_clock->Tick();
        }
        QVERIFY(form().Presenting());
        QCOMPARE(form().Shown().Id, m_lastId);
    }

    // A second passing in the program: the clock's tick (which keeps the
    // ring's deadlines), the dialog's own, which draws them, and the
    // presenter's, which keeps it in front.
    void tickAt(TDateTime instant)
    {
        m_time->Set(instant);
        tick();
    }

    void tick()
    {
        m_clock->Tick();
        form().TM_DismissTimerTimer();
        m_rings->TM_FrontTimerTimer();
    }

    // Ends the showing as the user does: once the wait is over, Close.
    void endShowing()
    {
        if (!form().Presenting())
            return;
        const ApplicationOptions &options = m_clock->Options();
        m_time->Pass(options.WaitTime ? options.WaitTimeSeconds * 1000 + 1 : 1);
        form().TM_DismissTimerTimer();
        if (form().Presenting())
            form().BT_OK->click();
        QVERIFY(!form().Presenting());
        QVERIFY(!form().isVisible());
    }

    QString closedLine() const { return QStringLiteral("Closed %1").arg(m_lastId); }

    bool closedByCountdown() const
    {
        return m_form->ModalResult == 1 && !m_form->TM_DismissTimer->isActive() && !m_form->Presenting() &&
               !m_form->isVisible() && m_ended == QStringList{closedLine()};
    }

    // A dialog that has had its first showing, which is centred on the
    // primary screen, so that the next one is placed as every later one.
    void pastFirstShowing()
    {
        showAt(at(0, 7, 0));
        endShowing();
        m_foreground.requests.clear();
        m_ended.clear();
    }

    // The dialog, as the presenter makes it on first use; the presenter
    // presents what the clock hands over.
    void makeForm()
    {
        m_rings.reset();
        m_rings = std::make_unique<TRingPresenter>(*m_clock);
        m_form = &m_rings->EnsureAlarmForm();
        g_dialog = m_form;
        connect(m_clock.get(), &core::AlarmClock::deliveryReady, this,
                [this](const core::Delivery &d) { m_lastId = d.Id; });
        // After the dialog has heard of the end, as in the program.
        connect(m_clock.get(), &core::AlarmClock::deliveryEnded, this, [this](uint64_t id) {
            m_ended << QStringLiteral("%1 %2").arg(m_form->ModalResult == 2 ? "Snoozed" : "Closed").arg(id);
        });
    }

    static void remove(QWidget &window, Removal removal)
    {
        switch (removal) {
        case Removal::ShowMinimized:
            window.showMinimized();
            break;
        case Removal::WidgetState:
            window.setWindowState(Qt::WindowMinimized);
            break;
        case Removal::WindowState:
            window.windowHandle()->setWindowState(Qt::WindowMinimized);
            break;
        case Removal::SpontaneousHide: {
            // What Qt hands the widget when the window system hides it.
            QHideEvent hide;
            QSpontaneKeyEvent::setSpontaneous(&hide);
            QApplication::instance()->notify(&window, &hide);
            break;
        }
        case Removal::Hide:
            window.hide();
            break;
        }
    }

    void act(Action action)
    {
        switch (action) {
        case Action::EnterKey:
            QTest::keyClick(&form(), Qt::Key_Return);
            break;
        case Action::EscapeKey:
            QTest::keyClick(&form(), Qt::Key_Escape);
            break;
        case Action::SKey:
            QTest::keyClick(&form(), Qt::Key_S);
            break;
        case Action::AltS:
            QTest::keyClick(&form(), Qt::Key_S, Qt::AltModifier);
            break;
        case Action::WindowClose:
            form().close();
            break;
        case Action::ClickClose:
            QTest::mouseClick(form().BT_OK, Qt::LeftButton);
            break;
        case Action::ClickSnooze:
            QTest::mouseClick(form().BT_Snooze, Qt::LeftButton);
            break;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pictures.isValid());
        platform::InstallFontSubstitutes();
        m_reporting.emplace(m_sink);
        m_foregroundInUse.emplace(m_foreground);
    }

    void cleanupTestCase()
    {
        m_foregroundInUse.reset();
        m_reporting.reset();
        s_screensInUse.reset();
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_time = std::make_unique<TestClock>(at(0, 7, 0));
        m_clock = std::make_unique<core::AlarmClock>();
        m_clock->Open(m_dir->path().toStdString());
        // No alarm of the clock's own rings in the middle of a test.
        m_clock->RemoveAlarm(0);
        m_errors.clear();
        m_ended.clear();
        m_duringReport = nullptr;
        m_foreground.requests.clear();
        m_foreground.active = 0;
        m_lastId = 0;
        setWait(false, 0);
        setAggressive(false);
        useMonitors({{PrimaryBounds, PrimaryWork}}, QPoint(600, 500));
        makeForm();
    }

    void cleanup()
    {
        g_dialog = nullptr;
        m_form = nullptr;
        m_rings.reset();
        m_clock.reset();
        m_time.reset();
        m_dir.reset();
    }

    // -----------------------------------------------------------------
    // The dialog as created

    void asCreated()
    {
        TAlarm_Form &d = form();
        QCOMPARE(d.windowTitle(), QString("Zelk Alarm"));
        QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(d.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(d.windowModality(), Qt::ApplicationModal);
        QVERIFY(!d.isVisible());
        QVERIFY(!d.Presenting());
        QCOMPARE(d.size(), QSize(497, 451));
        QCOMPARE(d.ChromeWidth, 13);
        QCOMPARE(d.ChromeHeight, 70);
        QCOMPARE(d.imAlarm->geometry(), QRect(7, 31, 484, 381));
        QCOMPARE(d.BT_OK->geometry(), QRect(407, 420, 85, 25));
        QCOMPARE(d.BT_Snooze->geometry(), QRect(316, 420, 85, 25));
        QCOMPARE(d.MessageLB->geometry(), QRect(7, 7, 483, 20));
        QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::white));
        for (const char *name : {"pImage", "imAlarm", "MessageLB", "LB_AutodismissTime", "NextLB", "BT_Snooze", "BT_OK",
                                 "TM_DismissTimer"})
            QVERIFY2(d.findChild<QObject *>(name), name);

        QVERIFY(d.BT_OK->isDefault());
        QCOMPARE(d.BT_OK->text(), QString("Close"));
        QCOMPARE(d.BT_Snooze->text(), QString("&Snooze"));
        // Enter is Close, whichever button has the focus.
        QVERIFY(!d.BT_Snooze->isDefault());
        QVERIFY(!d.BT_Snooze->autoDefault());
        QCOMPARE(d.TM_DismissTimer->interval(), 250);
        QCOMPARE(d.TM_DismissTimer->timerType(), Qt::PreciseTimer);
        QVERIFY(!d.TM_DismissTimer->isActive());
        QVERIFY(d.MessageLB->font().bold());
        QVERIFY(d.LB_AutodismissTime->font().italic());

        // The drawn placeholder, at its own size, until a picture loads.
        QCOMPARE(d.Picture().size(), PlaceholderSize);
        QCOMPARE(d.imAlarm->pixmap().size(), PlaceholderSize);
    }

    // -----------------------------------------------------------------
    // Presenting a delivery

    void presentShowsAtOnceAndRefusesASecond()
    {
        AlarmFields fields;
        fields.message = "First";
        showAt(at(0, 7, 0), fields);
        const uint64_t first = m_lastId;
        QVERIFY(form().isVisible());
        QVERIFY(form().Presenting());
        QCOMPARE(form().Shown().Id, first);
        QCOMPARE(form().ModalResult, 0);

        // One at a time: the second waits its turn, and changes nothing.
        AlarmFields other;
        other.message = "Second";
        QVERIFY(!form().Present(fabricated(other)));
        QCOMPARE(form().MessageLB->text(), QString("First"));
        QCOMPARE(form().Shown().Id, first);

        endShowing();
        QCOMPARE(m_ended, QStringList{QStringLiteral("Closed %1").arg(first)});
        QCOMPARE(form().ModalResult, 1);
    }

    // -----------------------------------------------------------------
    // Texts

    void texts_data()
    {
        QTest::addColumn<bool>("repeating");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("snoozed");
        QTest::addColumn<QString>("next");

        QTest::newRow("a single alarm leaves the line empty") << false << 1 << false << "";
        QTest::newRow("every minute") << true << 1 << false << "Next alarm in 1 minute";
        QTest::newRow("every 5 minutes") << true << 5 << false << "Next alarm in 5 minutes";
        // The snooze's ring is not the next of the series.
        QTest::newRow("a repeating alarm's snooze leaves it empty") << true << 5 << true << "";
    }

    void texts()
    {
        QFETCH(bool, repeating);
        QFETCH(int, interval);
        QFETCH(bool, snoozed);
        QFETCH(QString, next);
        AlarmFields fields;
        fields.message = "Stretch your legs";
        fields.repeating = repeating;
        fields.interval = interval;
        fields.snoozed = snoozed;
        showAt(at(0, 7, 0), fields);
        QCOMPARE(form().MessageLB->text(), QString("Stretch your legs"));
        QCOMPARE(form().NextLB->text(), next);
        QCOMPARE(form().LB_AutodismissTime->text(), QString());
        // Snooze is offered for every ring, a snooze's own included.
        QVERIFY(form().BT_Snooze->isVisible());
        endShowing();
    }

    // A ring whose sound will not be heard says so in one line, as the
    // clock words it; the line comes and goes as what can be heard changes
    // while the dialog is out.
    void aRingThatCannotBeHeardSaysSo_data()
    {
        using Output = core::AudioFacts::Output;
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("output");
        QTest::addColumn<bool>("themeSound");
        QTest::addColumn<QString>("line");
        QTest::newRow("heard") << true << int(Output::Audible) << true << "";
        QTest::newRow("muted") << true << int(Output::Muted) << true << "No sound: the sound output is muted.";
        QTest::newRow("no audio server") << true << int(Output::NoServer) << true
                                         << "No sound: no audio server is running.";
        QTest::newRow("no file, no theme sound")
            << true << int(Output::Audible) << false
            << "No sound: no sound file, and the desktop's alarm sound is missing.";
        QTest::newRow("no sound asked for: nothing said") << false << int(Output::Muted) << false << "";
    }

    void aRingThatCannotBeHeardSaysSo()
    {
        QFETCH(bool, sound);
        QFETCH(int, output);
        QFETCH(bool, themeSound);
        QFETCH(QString, line);
        const core::AudioFacts facts{core::AudioFacts::Output(output), themeSound};
        AlarmFields fields;
        fields.sound = sound;
        m_clock->SetAudioFacts(facts);
        showAt(at(0, 7, 0), fields);
        QCOMPARE(form().LB_NoSound->text(), line);
        QCOMPARE(form().LB_NoSound->isVisible(), !line.isEmpty());
        // Heard again while it is out, then not.
        m_clock->SetAudioFacts({});
        QCOMPARE(form().LB_NoSound->text(), QString());
        QVERIFY(!form().LB_NoSound->isVisible());
        m_clock->SetAudioFacts(facts);
        QCOMPARE(form().LB_NoSound->text(), line);
        QVERIFY(form().rect().contains(form().LB_NoSound->geometry().translated(form().pImage->pos())));
        endShowing();
        m_clock->SetAudioFacts({});
    }

    // -----------------------------------------------------------------
    // The wait

    void waitCountdown_data()
    {
        QTest::addColumn<bool>("waitOn");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("tickAfterMs");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");

        // Without a wait Close works from the showing on, for the buttons,
        // the keys and the command line alike.
        QTest::newRow("no wait: Close at once") << false << 0 << 0 << "Close" << true;
        QTest::newRow("no wait: Close at the first tick") << false << 0 << 250 << "Close" << true;
        QTest::newRow("wait of 0 s: Close at once") << true << 0 << 0 << "Close" << true;
        QTest::newRow("10 s: the first tick reads Wait 9") << true << 10 << 250 << "Wait 9" << false;
        QTest::newRow("10 s: 1 ms later it already reads Wait 9") << true << 10 << 1 << "Wait 9" << false;
        QTest::newRow("10 s: Wait 0 in the last second") << true << 10 << 9999 << "Wait 0" << false;
        QTest::newRow("10 s: still Wait 0 at the very end") << true << 10 << 10000 << "Wait 0" << false;
        QTest::newRow("10 s: Close just past the wait") << true << 10 << 10001 << "Close" << true;
        QTest::newRow("90 s: minutes and seconds") << true << 90 << 250 << "Wait 1:29" << false;
        QTest::newRow("90 s: under a minute left") << true << 90 << 30500 << "Wait 59" << false;
        QTest::newRow("100 s: seconds padded") << true << 100 << 35000 << "Wait 1:05" << false;
        QTest::newRow("an unchecked wait ignores its seconds") << false << 90 << 250 << "Close" << true;
    }

    void waitCountdown()
    {
        QFETCH(bool, waitOn);
        QFETCH(int, seconds);
        QFETCH(int, tickAfterMs);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        setWait(waitOn, seconds);
        const TDateTime shown = at(0, 7, 0);
        showAt(shown);
        // Until the first tick Close reads Wait, and it and Snooze are
        // disabled, while a wait runs.
        const bool waits = waitOn && seconds > 0;
        QCOMPARE(form().BT_OK->isEnabled(), !waits);
        QCOMPARE(form().BT_Snooze->isEnabled(), !waits);
        QCOMPARE(form().BT_OK->text(), QString(waits ? "Wait" : "Close"));

        tickAt(after(shown, tickAfterMs));
        QCOMPARE(form().BT_OK->text(), caption);
        QCOMPARE(form().BT_OK->isEnabled(), enabled);
        QCOMPARE(form().BT_Snooze->isEnabled(), enabled);
        QCOMPARE(form().BT_Snooze->text(), QString("&Snooze"));
        endShowing();
    }

    void waitNeverShowsItsFullLength()
    {
        setWait(true, 10);
        const TDateTime shown = at(0, 7, 0);
        showAt(shown);
        QStringList captions;
        for (int ms = 250; ms <= 10250; ms += 250) {
            tickAt(after(shown, ms));
            if (captions.isEmpty() || captions.last() != form().BT_OK->text())
                captions << form().BT_OK->text();
        }
        QCOMPARE(captions, QStringList({"Wait 9", "Wait 8", "Wait 7", "Wait 6", "Wait 5", "Wait 4", "Wait 3", "Wait 2",
                                        "Wait 1", "Wait 0", "Close"}));
        endShowing();
    }

    // The dialog draws again when a text of it changes, not on a poll: as a
    // countdown passes its next whole second (the sooner of the two), or,
    // with none running, at the next whole second of the wall clock.
    void drawsWhenATextChanges_data()
    {
        QTest::addColumn<int>("waitSeconds"); // -1: no wait
        QTest::addColumn<int>("dismiss");     // -1: no auto-dismissal
        QTest::addColumn<int>("tickAfterMs");
        QTest::addColumn<int>("nextDrawMs");

        QTest::newRow("as it is shown: a quarter second later") << 10 << -1 << 0 << 250;
        QTest::newRow("the wait passes 9 s") << 10 << -1 << 250 << 751;
        QTest::newRow("just past a whole second") << 10 << -1 << 1001 << 1000;
        QTest::newRow("the auto-dismissal's seconds") << -1 << 90 << 400 << 601;
        QTest::newRow("the sooner of the two") << 10 << 30 << 250 << 751;
        QTest::newRow("the wait over, the auto-dismissal's") << 10 << 30 << 10100 << 901;
        QTest::newRow("no countdown: the wall clock's next second") << -1 << -1 << 250 << 751;
    }

    void drawsWhenATextChanges()
    {
        QFETCH(int, waitSeconds);
        QFETCH(int, dismiss);
        QFETCH(int, tickAfterMs);
        QFETCH(int, nextDrawMs);
        setWait(waitSeconds >= 0, std::max(0, waitSeconds));
        AlarmFields fields;
        fields.autoDismiss = dismiss >= 0;
        fields.dismiss = std::max(0, dismiss);
        const TDateTime shown = at(0, 7, 0);
        showAt(shown, fields);
        if (tickAfterMs > 0)
            tickAt(after(shown, tickAfterMs));
        QVERIFY(form().TM_DismissTimer->isActive());
        QCOMPARE(form().TM_DismissTimer->interval(), nextDrawMs);
        endShowing();
    }

    // The wait is read from the options at each showing.
    void aNewWaitTakesEffectAtTheNextShowing()
    {
        setWait(true, 10);
        const TDateTime first = at(0, 7, 0);
        showAt(first);
        setWait(true, 90); // while the dialog is up: this showing keeps its 10 s
        tickAt(after(first, 250));
        QCOMPARE(form().BT_OK->text(), QString("Wait 9"));
        tickAt(after(first, 10001));
        QCOMPARE(form().BT_OK->text(), QString("Close"));
        endShowing();

        const TDateTime second = at(0, 8, 0);
        showAt(second);
        tickAt(after(second, 250));
        QCOMPARE(form().BT_OK->text(), QString("Wait 1:29"));
        endShowing();
    }

    // -----------------------------------------------------------------
    // The auto-dismissal

    void autoDismiss_data()
    {
        QTest::addColumn<int>("dismiss");
        QTest::addColumn<int>("waitSeconds"); // -1: no wait
        QTest::addColumn<int>("tickAfterMs");
        QTest::addColumn<QString>("text"); // empty: closed

        QTest::newRow("0 s closes at the first tick") << 0 << -1 << 250 << "";
        QTest::newRow("0 s closes even at the same instant") << 0 << -1 << 0 << "";
        QTest::newRow("90 s: the first tick reads 1:29") << 90 << -1 << 250 << "Auto Dismiss in 1:29";
        QTest::newRow("90 s: seconds only in the last minute") << 90 << -1 << 89999 << "Auto Dismiss in 0";
        QTest::newRow("90 s: closed at the very end") << 90 << -1 << 90000 << "";
        QTest::newRow("90 s: closed just after") << 90 << -1 << 90001 << "";
        QTest::newRow("59:59 is the longest") << 3599 << -1 << 250 << "Auto Dismiss in 59:58";
        QTest::newRow("closes while the wait still holds Close") << 5 << 100 << 5001 << "";
    }

    void autoDismiss()
    {
        QFETCH(int, dismiss);
        QFETCH(int, waitSeconds);
        QFETCH(int, tickAfterMs);
        QFETCH(QString, text);
        setWait(waitSeconds >= 0, std::max(0, waitSeconds));
        AlarmFields fields;
        fields.autoDismiss = true;
        fields.dismiss = dismiss;
        const TDateTime shown = at(0, 7, 0);
        showAt(shown, fields);
        tickAt(after(shown, tickAfterMs));
        if (text.isEmpty()) {
            QVERIFY(closedByCountdown());
        } else {
            QCOMPARE(form().ModalResult, 0);
            QVERIFY(form().TM_DismissTimer->isActive());
            QCOMPARE(form().LB_AutodismissTime->text(), text);
            QCOMPARE(m_ended, QStringList());
            endShowing();
        }
    }

    void withoutAutoDismissTheDialogStaysOpen()
    {
        AlarmFields fields;
        fields.dismiss = 5; // kept, but not asked for
        const TDateTime shown = at(0, 7, 0);
        showAt(shown, fields);
        tickAt(after(shown, 3600 * 1000));
        QCOMPARE(form().ModalResult, 0);
        QVERIFY(form().Presenting());
        QCOMPARE(form().LB_AutodismissTime->text(), QString());
        QCOMPARE(m_ended, QStringList());
        endShowing();
    }

    void deadlinesAcrossMidnight()
    {
        setWait(true, 10);
        AlarmFields fields;
        fields.autoDismiss = true;
        fields.dismiss = 20;
        showAt(at(0, 23, 59, 55), fields);
        QCOMPARE(form().WaitUntil, at(1, 0, 0, 5));
        QCOMPARE(form().DismissAt, at(1, 0, 0, 15));

        tickAt(at(1, 0, 0, 4, 900));
        QCOMPARE(form().BT_OK->text(), QString("Wait 0"));
        QCOMPARE(form().LB_AutodismissTime->text(), QString("Auto Dismiss in 10"));
        tickAt(at(1, 0, 0, 5, 1));
        QCOMPARE(form().BT_OK->text(), QString("Close"));
        QVERIFY(form().BT_OK->isEnabled());
        tickAt(at(1, 0, 0, 14, 999));
        QCOMPARE(form().ModalResult, 0);
        tickAt(at(1, 0, 0, 15, 1));
        QVERIFY(closedByCountdown());
    }

    // The wall clock set back or jumping, or a new UTC offset, while the
    // dialog is up: the countdowns run on the monotonic clock, so each keeps
    // its real length.
    void countdownsIgnoreTheWallClock_data()
    {
        QTest::addColumn<ClockEvent>("event");

        QTest::newRow("set back an hour") << ClockEvent::SetBack;
        QTest::newRow("jumps a day ahead") << ClockEvent::JumpAhead;
        QTest::newRow("jumps back a day") << ClockEvent::JumpBack;
        QTest::newRow("summer time begins") << ClockEvent::NewOffset;
    }

    void countdownsIgnoreTheWallClock()
    {
        QFETCH(ClockEvent, event);
        setWait(true, 10);
        AlarmFields fields;
        fields.autoDismiss = true;
        fields.dismiss = 30;
        const TDateTime shown = at(0, 7, 0);
        showAt(shown, fields);
        tickAt(after(shown, 250));
        QCOMPARE(form().BT_OK->text(), QString("Wait 9"));

        switch (event) {
        case ClockEvent::SetBack:
            m_time->Set(after(shown, 250 - 3600 * 1000));
            break;
        case ClockEvent::JumpAhead:
            m_time->Jump(after(shown, 250 + 86400 * 1000LL));
            break;
        case ClockEvent::JumpBack:
            m_time->Jump(after(shown, 250 - 86400 * 1000LL));
            break;
        case ClockEvent::NewOffset:
            m_time->SetUtcOffset(60);
            break;
        }
        tick();
        QCOMPARE(form().BT_OK->text(), QString("Wait 9"));
        QCOMPARE(form().LB_AutodismissTime->text(), QString("Auto Dismiss in 29"));
        QVERIFY(!form().BT_OK->isEnabled());

        m_time->Pass(9750); // 10 s since the showing
        tick();
        QCOMPARE(form().BT_OK->text(), QString("Wait 0"));
        m_time->Pass(1);
        tick();
        QCOMPARE(form().BT_OK->text(), QString("Close"));
        QVERIFY(form().BT_OK->isEnabled());
        m_time->Pass(19998); // 29.999 s
        tick();
        QCOMPARE(form().LB_AutodismissTime->text(), QString("Auto Dismiss in 0"));
        QCOMPARE(m_ended, QStringList());
        m_time->Pass(1);
        tick();
        QVERIFY(closedByCountdown());
    }

    void dismissalEndsTheShowingWithNobodyThere()
    {
        // The real timer's first tick finds the dismissal due: nobody clicks.
        AlarmFields fields;
        fields.autoDismiss = true;
        fields.dismiss = 0;
        showAt(at(0, 7, 0), fields);
        QTRY_COMPARE_WITH_TIMEOUT(m_ended, QStringList{closedLine()}, 5000);
        QVERIFY(closedByCountdown());
    }

    // -----------------------------------------------------------------
    // Close and Snooze by mouse and keyboard

    void actions_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("afterTheWait");
        QTest::addColumn<QString>("ended"); // "", "Closed" or "Snoozed"

        QTest::newRow("click Close during the wait") << Action::ClickClose << false << "";
        QTest::newRow("click Snooze during the wait") << Action::ClickSnooze << false << "";
        QTest::newRow("Enter during the wait") << Action::EnterKey << false << "";
        QTest::newRow("Escape during the wait") << Action::EscapeKey << false << "";
        QTest::newRow("S during the wait") << Action::SKey << false << "";
        QTest::newRow("Alt+S during the wait") << Action::AltS << false << "";
        QTest::newRow("the window manager's close during the wait") << Action::WindowClose << false << "";

        QTest::newRow("click Close") << Action::ClickClose << true << "Closed";
        QTest::newRow("click Snooze") << Action::ClickSnooze << true << "Snoozed";
        QTest::newRow("Enter is Close") << Action::EnterKey << true << "Closed";
        // Escape would end an alarm by a stray key.
        QTest::newRow("Escape does nothing") << Action::EscapeKey << true << "";
        QTest::newRow("S snoozes") << Action::SKey << true << "Snoozed";
        QTest::newRow("Alt+S snoozes") << Action::AltS << true << "Snoozed";
        QTest::newRow("the window manager's close is Close") << Action::WindowClose << true << "Closed";
    }

    void actions()
    {
        QFETCH(Action, action);
        QFETCH(bool, afterTheWait);
        QFETCH(QString, ended);
        setWait(true, 10);
        const TDateTime shown = at(0, 7, 0);
        showAt(shown);
        form().activateWindow();
        tickAt(after(shown, afterTheWait ? 10001 : 250));
        QCOMPARE(form().BT_OK->isEnabled(), afterTheWait);

        act(action);
        if (ended.isEmpty()) {
            QCOMPARE(m_ended, QStringList());
            QVERIFY(form().isVisible());
            QVERIFY(form().Presenting());
            QCOMPARE(form().ModalResult, 0);
            QVERIFY(form().TM_DismissTimer->isActive());
            // Nothing was held back to act later either.
            tickAt(after(shown, 10001));
            QCOMPARE(m_ended, QStringList());
            endShowing();
            return;
        }
        QCOMPARE(m_ended, QStringList{QStringLiteral("%1 %2").arg(ended).arg(m_lastId)});
        QCOMPARE(form().ModalResult, ended == "Snoozed" ? 2 : 1);
        QVERIFY(!form().isVisible());
        QVERIFY(!form().Presenting());
        QVERIFY(!form().TM_DismissTimer->isActive());
        // A second press finds nothing to end.
        act(action);
        QCOMPARE(m_ended.size(), 1);
    }

    // -----------------------------------------------------------------
    // A window manager's minimise or hide

    void minimiseOrHideBringsItBack_data()
    {
        QTest::addColumn<Removal>("removal");

        QTest::newRow("showMinimized") << Removal::ShowMinimized;
        QTest::newRow("the widget's state set to minimised") << Removal::WidgetState;
        QTest::newRow("the window's state, as a window manager reports it") << Removal::WindowState;
        QTest::newRow("a hide event from the window system") << Removal::SpontaneousHide;
        QTest::newRow("hidden by a call") << Removal::Hide;
    }

    void minimiseOrHideBringsItBack()
    {
        QFETCH(Removal, removal);
        setWait(true, 10);
        AlarmFields fields;
        fields.autoDismiss = true;
        fields.dismiss = 30;
        const TDateTime shown = at(0, 7, 0);
        showAt(shown, fields);
        tickAt(after(shown, 5000));
        QCOMPARE(form().BT_OK->text(), QString("Wait 5"));
        m_foreground.requests.clear();

        remove(form(), removal);
        QTRY_VERIFY_WITH_TIMEOUT(m_foreground.count(Request::Forced) > 0, 5000);
        QTRY_VERIFY(form().isVisible() && !form().isMinimized());
        QVERIFY(!(form().windowHandle()->windowState() & Qt::WindowMinimized));
        QCOMPARE(m_ended, QStringList());
        QCOMPARE(form().ModalResult, 0);
        QVERIFY(form().Presenting());

        // The countdowns went on as they were: neither started again nor
        // ended by the trip.
        tickAt(after(shown, 9000));
        QCOMPARE(form().BT_OK->text(), QString("Wait 1"));
        QCOMPARE(form().LB_AutodismissTime->text(), QString("Auto Dismiss in 21"));
        tickAt(after(shown, 30000));
        QVERIFY(closedByCountdown());
        // And it does not come back after it has ended.
        QTest::qWait(300);
        QVERIFY(!form().isVisible());
    }

    // -----------------------------------------------------------------
    // Sizing and placement

    void fitPicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<QString>("error");

        QTest::newRow("limited by the width") << QSize(3000, 2000) << QSize(1267, 924) << QSize(1267, 844) << "";
        QTest::newRow("a scale of one third floors to 999 in extended precision")
            << QSize(3000, 1000) << QSize(1000, 930) << QSize(999, 333) << "";
        QTest::newRow("limited by the height, one third again")
            << QSize(1000, 3000) << QSize(930, 1000) << QSize(333, 999) << "";
        QTest::newRow("exactly the room") << QSize(1267, 924) << QSize(1267, 924) << QSize(1267, 924) << "";
        QTest::newRow("a small picture is not enlarged") << QSize(16, 16) << QSize(1267, 924) << QSize(16, 16) << "";
        // No loader gives a picture of no size; the arithmetic still says
        // what it cannot do.
        QTest::newRow("zero width") << QSize(0, 100) << QSize(1267, 924) << QSize()
                                    << "Floating point division by zero";
        QTest::newRow("zero height") << QSize(100, 0) << QSize(1267, 924) << QSize()
                                     << "Floating point division by zero";
        QTest::newRow("zero width and no room across")
            << QSize(0, 100) << QSize(0, 924) << QSize() << "Invalid floating point operation";
        QTest::newRow("zero height and no room down")
            << QSize(100, 0) << QSize(1267, 0) << QSize() << "Invalid floating point operation";
    }

    void fitPicture()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        QFETCH(QString, error);
        QString raised;
        QSize fitted;
        try {
            fitted = TAlarm_Form::FitPicture(picture, available);
        } catch (const std::exception &e) {
            raised = QString::fromUtf8(e.what());
        }
        QCOMPARE(raised, error);
        if (error.isEmpty())
            QCOMPARE(fitted, expected);
    }

    void sizing_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("shown"); // the picture's place in the dialog
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QPoint>("place");

        QTest::newRow("3000 x 2000 on 1280 x 994") << PrimaryWork << QSize(3000, 2000) << QRect(7, 31, 1267, 844)
                                                  << QSize(1280, 914) << QPoint(0, 70);
        QTest::newRow("3000 x 1000 on 1013 x 1000") << QRect(100, 12, 1013, 1000) << QSize(3000, 1000)
                                                    << QRect(7, 31, 999, 333) << QSize(1012, 403)
                                                    << QPoint(100, 310);
        QTest::newRow("exactly the room keeps its size") << PrimaryWork << QSize(1267, 924)
                                                         << QRect(7, 31, 1267, 924) << QSize(1280, 994)
                                                         << QPoint(0, 30);
        QTest::newRow("200 x 100 keeps its size") << PrimaryWork << QSize(200, 100) << QRect(7, 31, 200, 100)
                                                  << QSize(213, 170) << QPoint(533, 442);
        // Narrower than the bottom row: the dialog keeps the row's width (its
        // two buttons, with no label to show), the picture its own size in
        // the middle of its place.
        QTest::newRow("16 x 16 keeps the width of Snooze and Close")
            << PrimaryWork << QSize(16, 16) << QRect(7 + (183 - 16) / 2, 31, 16, 16) << QSize(196, 86)
            << QPoint(542, 484);
        QTest::newRow("a strip 1 pixel wide") << PrimaryWork << QSize(1, 300) << QRect(7 + 91, 31, 1, 300)
                                              << QSize(196, 370) << QPoint(542, 342);
        // One pixel high: a line of message above and the bottom row below.
        QTest::newRow("a strip 1 pixel high") << PrimaryWork << QSize(600, 1) << QRect(7, 31, 600, 1)
                                              << QSize(613, 71) << QPoint(333, 491);
    }

    void sizing()
    {
        QFETCH(QRect, workArea);
        QFETCH(QSize, picture);
        QFETCH(QRect, shown);
        QFETCH(QSize, dialog);
        QFETCH(QPoint, place);
        useMonitors({{PrimaryBounds, workArea}}, QPoint(600, 500));
        pastFirstShowing();

        AlarmFields fields;
        fields.picture = picturePath(picture.width(), picture.height()).toStdString();
        showAt(at(0, 7, 0), fields);
        QCoreApplication::processEvents();
        QCOMPARE(m_errors, QStringList());
        QCOMPARE(form().Picture().size(), picture);
        QCOMPARE(form().imAlarm->geometry(), shown);
        QCOMPARE(form().size(), dialog);
        QCOMPARE(form().pos(), place);
        // The controls anchored right and bottom follow the dialog's edges.
        QCOMPARE(form().BT_OK->geometry().bottomRight(), QPoint(dialog.width() - 6, dialog.height() - 7));
        QCOMPARE(form().BT_Snooze->geometry().bottomRight(), QPoint(dialog.width() - 97, dialog.height() - 7));
        QVERIFY(form().BT_Snooze->x() >= 0);
        QVERIFY(form().MessageLB->geometry().bottom() < form().BT_OK->y());
        endShowing();
    }

    // The labels of the bottom row stand beside Snooze, never under it: the
    // dialog widens for the texts this showing can write there.
    void theBottomRowHoldsItsLabels_data()
    {
        QTest::addColumn<Setup>("setup");

        QTest::newRow("the next ring") << Setup([](AlarmFields &a) { a.repeating = true; });
        QTest::newRow("the next ring after 600 minutes") << Setup([](AlarmFields &a) {
            a.repeating = true;
            a.interval = 600;
        });
        QTest::newRow("the auto-dismissal") << Setup([](AlarmFields &a) {
            a.autoDismiss = true;
            a.dismiss = 3599;
        });
        QTest::newRow("both") << Setup([](AlarmFields &a) {
            a.repeating = true;
            a.autoDismiss = true;
            a.dismiss = 600;
        });
    }

    void theBottomRowHoldsItsLabels()
    {
        QFETCH(Setup, setup);
        pastFirstShowing();
        AlarmFields fields;
        fields.picture = picturePath(16, 16).toStdString();
        setup(fields);
        const TDateTime shown = at(0, 7, 0);
        showAt(shown, fields);
        tickAt(after(shown, 250)); // the countdown's first, and widest, text
        const QSize least = form().MinimumDialogSize();
        QCOMPARE(form().size(), QSize(least.width(), 86));
        QVERIFY2(least.width() > 196, "the labels take room of their own");
        const int snoozeLeft = form().BT_Snooze->x();
        for (QLabel *label : {form().NextLB, form().LB_AutodismissTime}) {
            if (label->text().isEmpty())
                continue;
            const int textRight = label->x() + label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(textRight <= snoozeLeft, qPrintable(label->text()));
            QVERIFY2(label->geometry().right() < snoozeLeft, qPrintable(label->objectName()));
        }
        // The picture in the middle of its place.
        const int room = form().width() - 13;
        QCOMPARE(form().imAlarm->geometry(), QRect(7 + (room - 16) / 2, 31, 16, 16));
        endShowing();
    }

    // With captions twice as long as the English (short ones grow most:
    // "Schlummern", "Schließen"), Snooze and Close show theirs whole, during
    // the wait and after it, right of the labels; and so they do in every
    // language the program speaks.
    void longerCaptionsShowWhole_data()
    {
        addLanguageRows("twice as long");
    }

    void longerCaptionsShowWhole()
    {
        QFETCH(QString, language);
        const RowTexts texts(language, 100);
        QCOMPARE(texts.Chosen(), language);
        makeForm(); // its captions made in the language in force
        pastFirstShowing();
        setWait(true, 5);
        AlarmFields fields;
        fields.picture = picturePath(16, 16).toStdString();
        fields.repeating = true;
        const TDateTime shown = at(0, 7, 0);
        showAt(shown, fields);
        QVERIFY(form().BT_OK->text() != QStringLiteral("Close"));
        for (const int ms : {250, 5300}) {
            tickAt(after(shown, ms));
            const QString when = QString::number(ms) + " ms: ";
            for (QPushButton *button : {form().BT_Snooze, form().BT_OK})
                QVERIFY2(button->width() >= button->sizeHint().width() &&
                             form().rect().contains(button->geometry()),
                         qPrintable(when + button->text()));
            QVERIFY2(form().BT_Snooze->geometry().right() < form().BT_OK->x(), qPrintable(when));
            const QRect labels = form().NextLB->geometry() | form().LB_AutodismissTime->geometry();
            QVERIFY2(labels.right() < form().BT_Snooze->x(), qPrintable(when));
        }
        endShowing();
    }

    void theMonitorUnderTheCursor_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QPoint>("place");

        // A second monitor of 1024 × 768 to the right of the primary one,
        // with no panel: a 200 × 100 picture makes a 213 × 170 dialog.
        QTest::newRow("on the primary monitor") << QPoint(600, 500) << QPoint(533, 442);
        QTest::newRow("on the second monitor") << QPoint(1500, 100) << QPoint(1280 + 405, 299);
        QTest::newRow("off every monitor, nearest the second") << QPoint(2500, 300) << QPoint(1280 + 405, 299);
    }

    void theMonitorUnderTheCursor()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QPoint, place);
        const QRect second(1280, 0, 1024, 768);
        useMonitors({{PrimaryBounds, PrimaryWork}, {second, second}}, cursor);
        pastFirstShowing();
        AlarmFields fields;
        fields.picture = picturePath(200, 100).toStdString();
        showAt(at(0, 7, 0), fields);
        QCOMPARE(form().pos(), place);
        endShowing();
    }

    void firstShowingIsCentredOnThePrimaryScreen_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QRect>("expected");

        // The work area lies elsewhere: the first showing ignores it.
        QTest::newRow("sized to the picture") << picturePath(200, 100) << QRect(533, 427, 213, 170);
        QTest::newRow("a failed load: sized to the drawn picture")
            << DataDir + "/pictures/missing.png" << QRect(391, 286, 497, 451);
    }

    void firstShowingIsCentredOnThePrimaryScreen()
    {
        QFETCH(QString, picture);
        QFETCH(QRect, expected);
        useMonitors({{PrimaryBounds, QRect(0, 500, 800, 524)}}, QPoint(10, 900));
        AlarmFields fields;
        fields.picture = picture.toStdString();
        showAt(at(0, 7, 0), fields);
        QCOMPARE(form().geometry(), expected);
        endShowing();

        // Every later showing stands where the sizing put it.
        AlarmFields second;
        second.picture = picturePath(200, 100).toStdString();
        showAt(at(0, 7, 1), second);
        QCOMPARE(form().geometry(), QRect(293, 677, 213, 170));
        endShowing();
    }

    // A picture that cannot be shown gives the drawn one, sized and placed as
    // any picture is: not the previous alarm's picture at the previous size.
    void aFailedPictureShowsTheDrawnOneNotThePreviousOne()
    {
        pastFirstShowing();
        AlarmFields big;
        big.picture = picturePath(300, 200).toStdString();
        showAt(at(0, 7, 0), big);
        QCOMPARE(form().Picture().size(), QSize(300, 200));
        endShowing();

        form().move(10, 10); // moved by the user meanwhile
        AlarmFields broken;
        broken.picture = (DataDir + "/pictures/garbage.png").toStdString();
        showAt(at(0, 7, 5), broken);
        QCOMPARE(form().Picture().size(), PlaceholderSize);
        QCOMPARE(form().imAlarm->pixmap().size(), PlaceholderSize);
        QCOMPARE(form().geometry(), QRect(391, 30 + (994 - 451) / 2, 497, 451));
        QTRY_COMPARE(m_errors.size(), 1);
        endShowing();
    }

    // -----------------------------------------------------------------
    // The message

    // The message takes the lines it needs above the picture and never
    // covers it; the dialog grows by those lines within the work area, and a
    // picture that filled the height is scaled down to leave them room.
    void messageStandsAboveThePicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("wraps");

        const QString threeLines = "Take the blue pills with a glass of water, then the white one after lunch";
        QTest::newRow("one line") << QSize(200, 100) << "Short" << false;
        QTest::newRow("three lines over a small picture") << QSize(300, 200) << threeLines << true;
        QTest::newRow("lines over a picture as high as the room")
            << QSize(1267, 924) << QString(threeLines + ". ").repeated(4) << true;
        QTest::newRow("a narrow picture: the message wraps further as it shrinks")
            << QSize(200, 2000) << (threeLines + ", " + threeLines) << true;
        QTest::newRow("a message longer than the screen is high")
            << QSize(200, 100) << QString("word ").repeated(3000) << true;
    }

    void messageStandsAboveThePicture()
    {
        QFETCH(QSize, picture);
        QFETCH(QString, message);
        QFETCH(bool, wraps);
        pastFirstShowing();
        AlarmFields fields;
        fields.picture = picturePath(picture.width(), picture.height()).toStdString();
        fields.message = message.toStdString();
        showAt(at(0, 7, 0), fields);
        const QRect text = form().MessageLB->geometry();
        const QRect shown = form().imAlarm->geometry();
        QCOMPARE(form().MessageLB->width(), form().width() - 14);
        QCOMPARE(text.height() > 20, wraps);
        // The picture starts below the message, and keeps its proportions.
        QVERIFY2(text.bottom() < shown.top(), qPrintable(QString("message to %1, picture from %2")
                                                             .arg(text.bottom())
                                                             .arg(shown.top())));
        if (shown.height() > 1)
            QVERIFY(std::abs(double(shown.width()) / shown.height() - double(picture.width()) / picture.height()) <
                    0.02);
        // Every line the message needs is in it, unless the work area cannot
        // hold them.
        const int needed = form().MessageLB->heightForWidth(text.width());
        if (needed + form().ChromeHeight - 20 <= PrimaryWork.height())
            QCOMPARE(text.height(), std::max(20, needed));
        QVERIFY(PrimaryWork.contains(form().geometry()));
        QVERIFY(shown.bottom() < form().BT_OK->y());
        // The size is fixed for the showing.
        QCOMPARE(form().minimumSize(), form().size());
        QCOMPARE(form().maximumSize(), form().size());
        endShowing();
    }

    void ampersands_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("looksLike"); // drawn as a plain label draws this
        QTest::addColumn<bool>("underlined");

        QTest::newRow("two show one") << "Tom && Jerry"
                                      << "Tom & Jerry" << false;
        QTest::newRow("one is hidden and underlines") << "&Snooze"
                                                      << "Snooze" << true;
    }

    void ampersands()
    {
        QFETCH(QString, message);
        QFETCH(QString, looksLike);
        QFETCH(bool, underlined);
        AlarmFields fields;
        fields.message = message.toStdString();
        showAt(at(0, 7, 0), fields);
        QLabel *label = form().MessageLB;
        QCOMPARE(label->text(), message);

        QLabel plain(looksLike);
        plain.setFont(label->font());
        plain.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        plain.setWordWrap(true);
        QPalette white = plain.palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::WindowText, Qt::black);
        plain.setPalette(white);
        plain.setAutoFillBackground(true);
        plain.resize(label->size());

        const QImage drawn = label->grab().toImage();
        const QImage reference = plain.grab().toImage();
        endShowing();
        QCOMPARE(drawn.size(), reference.size());
        if (!underlined) {
            QCOMPARE(drawn, reference);
            return;
        }
        // The same letters; the only difference is a line below them.
        int firstDifferentRow = -1;
        for (int y = 0; y < drawn.height() && firstDifferentRow < 0; ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != reference.pixel(x, y)) {
                    firstDifferentRow = y;
                    break;
                }
        QVERIFY(firstDifferentRow >= 0);
        QVERIFY2(firstDifferentRow >= label->fontMetrics().ascent(), "the letters themselves differ");
    }

    // -----------------------------------------------------------------
    // Showings that cannot use what the alarm asks for

    // An alarm without a picture of its own shows the drawn one, sized like
    // any picture, and nothing is reported: not even after another alarm's
    // picture was shown.
    void anAlarmWithoutAPictureOfItsOwnShowsTheDrawnOne_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("none named") << QString();
        QTest::newRow("the default name, with no such file") << QStringLiteral("Alarm.bmp");
    }

    void anAlarmWithoutAPictureOfItsOwnShowsTheDrawnOne()
    {
        QFETCH(QString, picture);
        pastFirstShowing();
        AlarmFields other;
        other.picture = picturePath(200, 100).toStdString();
        showAt(at(0, 7, 0), other);
        endShowing();
        QCOMPARE(form().Picture().size(), QSize(200, 100));

        AlarmFields own;
        own.picture = picture.toStdString();
        showAt(at(0, 8, 0), own);
        QCoreApplication::processEvents();
        QCOMPARE(m_errors, QStringList{});
        QCOMPARE(form().Picture().size(), PlaceholderSize);
        QCOMPARE(form().size(), PlaceholderSize + QSize(form().ChromeWidth, form().ChromeHeight));
        endShowing();
    }

    void failures_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("error"); // empty: none; "*": any text naming the picture

        const auto named = [](const QString &picture, const QString &why) {
            return QStringLiteral("The picture \"%1\" of the alarm \"Second alarm\" cannot be shown: %2")
                .arg(picture, why);
        };
        const QString missing = DataDir + "/pictures/missing.png";

        // A time the dialog cannot count leaves it up until it is closed.
        QTest::newRow("auto-dismissal of an hour: no auto-dismissal")
            << Setup([](AlarmFields &a) {
                   a.autoDismiss = true;
                   a.dismiss = 3600;
               })
            << "";
        QTest::newRow("negative auto-dismissal: no auto-dismissal") << Setup([](AlarmFields &a) {
            a.autoDismiss = true;
            a.dismiss = -1;
        }) << "";
        QTest::newRow("picture file missing")
            << Setup([missing](AlarmFields &a) { a.picture = missing.toStdString(); })
            << named(missing, "Cannot open file \"" + missing + "\". No such file or directory.");
        QTest::newRow("picture extension no reader claims")
            << Setup([](AlarmFields &a) { a.picture = "Alarm.xyz"; })
            << named("Alarm.xyz", "Unknown picture file extension (.xyz)");
        QTest::newRow("picture content the reader refuses")
            << Setup([](AlarmFields &a) { a.picture = (DataDir + "/pictures/garbage.png").toStdString(); })
            << "*";
    }

    void failures()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, error);

        // A good showing first leaves its picture, size and texts.
        pastFirstShowing();
        setWait(true, 10);
        AlarmFields good;
        good.picture = picturePath(200, 100).toStdString();
        good.autoDismiss = true;
        good.dismiss = 30;
        const TDateTime first = at(0, 7, 0);
        showAt(first, good);
        tickAt(after(first, 250));
        QCOMPARE(form().LB_AutodismissTime->text(), QString("Auto Dismiss in 29"));
        endShowing();
        m_foreground.requests.clear();
        m_ended.clear();

        AlarmFields bad;
        bad.message = "Second alarm";
        setup(bad);
        // The report comes once the dialog can be seen, with its wait
        // already counting, and stands over it: it belongs to the active
        // window, which is the dialog by then.
        QStringList seenAtReport;
        m_duringReport = [&] {
            if (form().isVisible())
                seenAtReport << "visible";
            if (QApplication::activeWindow() == &form())
                seenAtReport << "active";
            if (form().TM_DismissTimer->isActive())
                seenAtReport << "counting";
            seenAtReport << form().BT_OK->text();
        };
        const TDateTime second = at(0, 8, 0);
        showAt(second, bad);
        QCOMPARE(m_errors, QStringList());
        if (error.isEmpty()) {
            QCoreApplication::processEvents();
            QCOMPARE(m_errors, QStringList());
        } else {
            QTRY_COMPARE(m_errors.size(), 1);
            if (error == "*")
                QVERIFY2(m_errors.first().contains(QString::fromStdString(bad.picture)), qPrintable(m_errors.first()));
            else
                QCOMPARE(m_errors.first(), error);
            QCOMPARE(seenAtReport, QStringList({"visible", "active", "counting", "Wait"}));
        }

        // Shown as any alarm is: the message, a fresh wait, the picture
        // sized and the dialog brought forward.
        QVERIFY(form().isVisible());
        QCOMPARE(form().MessageLB->text(), QString("Second alarm"));
        QVERIFY(form().TM_DismissTimer->isActive());
        QVERIFY(!form().BT_OK->isEnabled());
        QCOMPARE(form().BT_OK->text(), QString("Wait"));
        QCOMPARE(form().LB_AutodismissTime->text(), QString());
        QCOMPARE(m_foreground.count(Request::Forced), 1);
        // A picture that failed gives the drawn one, not the last alarm's.
        const QSize picture = error.isEmpty() ? QSize(64, 48) : PlaceholderSize;
        QCOMPARE(form().Picture().size(), picture);
        QCOMPARE(form().imAlarm->size(), picture);

        // Closable once the wait is over, and not closed by itself before.
        tickAt(after(second, 10001));
        QVERIFY(form().BT_OK->isEnabled());
        tickAt(after(second, 7200 * 1000));
        QCOMPARE(form().LB_AutodismissTime->text(), QString());
        QCOMPARE(m_ended, QStringList());
        QVERIFY(form().Presenting());
        form().BT_OK->click();
        QCOMPARE(m_ended, QStringList{closedLine()});
    }

    // The report of a picture is where a message box runs its own loop; the
    // countdowns go on meanwhile, and an auto-dismissal due then closes the
    // dialog.
    void aDismissalDueDuringTheReportClosesTheDialog_data()
    {
        QTest::addColumn<int>("dismiss");

        QTest::newRow("due at once") << 0;
        QTest::newRow("due while the report is read") << 5;
    }

    void aDismissalDueDuringTheReportClosesTheDialog()
    {
        QFETCH(int, dismiss);
        setWait(true, 100); // Close stays disabled throughout
        AlarmFields fields;
        fields.picture = "Alarm.xyz";
        fields.autoDismiss = true;
        fields.dismiss = dismiss;
        // The user reads the report for a minute while the countdown ticks.
        m_duringReport = [this] { tickAt(after(at(0, 7, 0), 60000)); };
        showAt(at(0, 7, 0), fields);
        QTRY_COMPARE_WITH_TIMEOUT(m_errors.size(), 1, 5000);
        QVERIFY(closedByCountdown());
    }

    // A window manager that does not make the dialog active (or one that
    // refuses for a while) still gets the report, a second later.
    void aPictureIsReportedWithoutActivationAfterASecond()
    {
        // The offscreen platform activates every window it shows: the
        // dialog is kept from hearing of it.
        NoActivation neverActive;
        form().installEventFilter(&neverActive);
        AlarmFields fields;
        fields.picture = "Alarm.xyz";
        showAt(at(0, 7, 0), fields);
        QElapsedTimer waited;
        waited.start();
        QTest::qWait(300);
        QCOMPARE(m_errors, QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(m_errors.size(), 1, 5000);
        QVERIFY(waited.elapsed() >= 900);
        endShowing();
    }

    // Shown without a delivery (nothing in the program does so): the report
    // says so, and the dialog can still be closed.
    void aShowingWithoutADeliveryCanBeClosed()
    {
        form().BT_OK->setEnabled(false);
        form().show();
        QCOMPARE(m_errors, QStringList({"There is no alarm to show."}));
        QVERIFY(form().BT_OK->isEnabled());
        form().BT_OK->click();
        QVERIFY(!form().isVisible());
        QCOMPARE(m_ended, QStringList()); // there was nothing to end
    }

    // -----------------------------------------------------------------
    // The window manager

    void showingAsksForTheFrontOnceMapped()
    {
        showAt(at(0, 7, 0));
        const WindowId self = platform::WindowIdOf(&form());
        QVERIFY(self != 0);
        QCOMPARE(m_foreground.count(Request::AllDesktops), 1);
        QCOMPARE(m_foreground.count(Request::Forced), 1);
        for (const Request &r : m_foreground.requests) {
            QCOMPARE(r.window, self);
            // All desktops is a property read when the window is mapped;
            // the window manager only activates a mapped window.
            QCOMPARE(r.mapped, r.kind != Request::AllDesktops);
        }
        endShowing();
    }

    void aggressive_data()
    {
        QTest::addColumn<bool>("aggressive");
        QTest::addColumn<bool>("turnedOnWhileUp");
        QTest::addColumn<bool>("alreadyActive");
        QTest::addColumn<int>("plainRequests");

        QTest::newRow("another window is active: pulled back") << true << false << false << 1;
        QTest::newRow("already active: nothing asked") << true << false << true << 0;
        QTest::newRow("not aggressive") << false << false << false << 0;
        // The option is read at every tick.
        QTest::newRow("turned on while the dialog is up") << true << true << false << 1;
    }

    // A window of the program's own over the dialog (the report of its
    // picture) keeps the focus: the dialog does not pull it away.
    void aggressiveLeavesTheProgramsOwnWindowAlone()
    {
        setAggressive(true);
        showAt(at(0, 7, 0));
        m_foreground.requests.clear();
        m_foreground.active = platform::WindowIdOf(&form()) + 1;
        QDialog report;
        report.setWindowModality(Qt::ApplicationModal);
        report.show();
        tickAt(after(at(0, 7, 0), 250));
        QCOMPARE(m_foreground.count(Request::Plain), 0);
        report.hide();
        tickAt(after(at(0, 7, 0), 500));
        QCOMPARE(m_foreground.count(Request::Plain), 1);
        endShowing();
    }

    // The presenter's pull to the front runs only while the dialog is out
    // with the option on, turned on or off while it is up.
    void aggressiveRunsOnlyWhileItIsOn()
    {
        showAt(at(0, 7, 0));
        QVERIFY(!m_rings->TM_FrontTimer->isActive());
        setAggressive(true);
        QVERIFY(m_rings->TM_FrontTimer->isActive());
        QCOMPARE(m_rings->TM_FrontTimer->interval(), 250);
        setAggressive(false);
        QVERIFY(!m_rings->TM_FrontTimer->isActive());
        setAggressive(true);
        endShowing();
        QVERIFY(!m_rings->TM_FrontTimer->isActive());
        showAt(at(0, 8, 0));
        QVERIFY(m_rings->TM_FrontTimer->isActive());
        endShowing();
    }

    void aggressive()
    {
        QFETCH(bool, aggressive);
        QFETCH(bool, turnedOnWhileUp);
        QFETCH(bool, alreadyActive);
        QFETCH(int, plainRequests);
        setAggressive(aggressive && !turnedOnWhileUp);
        showAt(at(0, 7, 0));
        setAggressive(aggressive);
        m_foreground.requests.clear();
        const WindowId self = platform::WindowIdOf(&form());
        m_foreground.active = alreadyActive ? self : self + 1;
        tickAt(after(at(0, 7, 0), 250));
        QCOMPARE(m_foreground.count(Request::Plain), plainRequests);
        QCOMPARE(m_foreground.count(Request::Forced), 0);
        endShowing();
    }

    // -----------------------------------------------------------------
    // Colours

    // White behind the message whatever the style's colours; a dark style
    // writes light text, which would not show on it, so the dialog sets dark
    // text for itself.
    void darkStylesKeepTheTextDark_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("paletteFirst"); // the dark palette before the dialog is made

        QTest::newRow("Fusion, dark palette set at start") << "Fusion" << true;
        QTest::newRow("Fusion, dark palette set while it runs") << "Fusion" << false;
        QTest::newRow("Adwaita-Dark") << "Adwaita-Dark" << true;
    }

    void darkStylesKeepTheTextDark()
    {
        QFETCH(QString, style);
        QFETCH(bool, paletteFirst);
        if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
            QSKIP(qPrintable(style + " is not installed (adwaita-qt6)"));
        const QString oldStyle = QApplication::style()->name();
        const QPalette oldPalette = QApplication::palette();
        const auto restore = qScopeGuard([&] {
            QApplication::setStyle(oldStyle);
            QApplication::setPalette(oldPalette);
        });

        QApplication::setStyle(style);
        QPalette dark = QApplication::style()->standardPalette();
        if (style == "Fusion") {
            dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
            dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
            dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
            dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
            dark.setColor(QPalette::Button, QColor(0x45, 0x45, 0x45));
            dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        }
        QVERIFY2(lightness(dark.color(QPalette::WindowText)) > 160, "the style's text is not light");
        QApplication::setPalette(dark);
        if (paletteFirst)
            makeForm();

        AlarmFields fields;
        fields.message = "Wake up";
        fields.repeating = true;
        showAt(at(0, 7, 0), fields);
        for (QLabel *label : {form().MessageLB, form().NextLB, form().LB_AutodismissTime}) {
            const QPalette &p = label->palette();
            QVERIFY2(lightness(p.color(label->foregroundRole())) < 64, qPrintable(label->objectName()));
        }
        QCOMPARE(form().palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form().pImage->palette().color(form().pImage->backgroundRole()), QColor(Qt::white));

        // What the message label paints: dark letters on white.
        const QImage drawn = form().MessageLB->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                darkest = std::min(darkest, lightness(drawn.pixelColor(x, y)));
        QVERIFY2(darkest < 64, qPrintable(QString::number(darkest)));
        QCOMPARE(drawn.pixelColor(1, 1), QColor(Qt::white));
        endShowing();
    }

    // -----------------------------------------------------------------
    // What a screen reader hears

    // The dialog is an alert that carries the alarm's message as the dialog
    // shows it; something that can take the focus has it from the start (the
    // alert itself while the wait runs, Close as soon as it can be used); the
    // picture is named by its file, or "Picture" for the drawn one.
    void aScreenReaderHearsTheAlarm_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("pictureName");
        QTest::addColumn<int>("wait"); // seconds
        const QString sample = DataDir + "/pictures/sample.png";
        QTest::newRow("no wait: Close has the focus")
            << "Stand up and stretch" << "Stand up and stretch" << sample << "sample.png" << 0;
        QTest::newRow("a wait: the alert has the focus, then Close")
            << "Stand up and stretch" << "Stand up and stretch" << sample << "sample.png" << 5;
        QTest::newRow("an ampersand, as the dialog shows it") << "Tea && biscuits" << "Tea & biscuits" << sample
                                                              << "sample.png" << 0;
        QTest::newRow("a mnemonic marker is not said") << "&Stretch" << "Stretch" << sample << "sample.png" << 0;
        QTest::newRow("the drawn picture") << "Wake up" << "Wake up" << "" << "Picture" << 0;
        QTest::newRow("a picture that cannot be shown")
            << "Wake up" << "Wake up" << DataDir + "/pictures/garbage.png" << "Picture" << 0;
    }

    void aScreenReaderHearsTheAlarm()
    {
        QFETCH(QString, message);
        QFETCH(QString, spoken);
        QFETCH(QString, picture);
        QFETCH(QString, pictureName);
        QFETCH(int, wait);
        setWait(wait > 0, wait);
        AlarmFields fields;
        fields.message = message.toStdString();
        fields.picture = picture.toStdString();
        const TDateTime shown = at(0, 7, 0);
        showAt(shown, fields);
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&form());
        QVERIFY(dialog);
        QCOMPARE(dialog->role(), QAccessible::AlertMessage);
        QCOMPARE(dialog->text(QAccessible::Name), QString("Zelk Alarm"));
        QCOMPARE(dialog->text(QAccessible::Description), spoken);
        QAccessibleInterface *messageLabel = QAccessible::queryAccessibleInterface(form().MessageLB);
        QCOMPARE(messageLabel->text(QAccessible::Name), spoken);
        // Related to the alert, so that a reader that reads the alert's
        // unrelated labels and then its description says the message once.
        const auto related = messageLabel->relations(QAccessible::Labelled);
        QVERIFY(std::any_of(related.begin(), related.end(), [dialog](const auto &relation) {
            return relation.first == dialog && relation.second == QAccessible::Labelled;
        }));
        QCOMPARE(QAccessible::queryAccessibleInterface(form().imAlarm)->text(QAccessible::Name), pictureName);
        QCOMPARE(form().focusWidget(), wait > 0 ? static_cast<QWidget *>(&form()) : form().BT_OK);
        QVERIFY(QAccessible::queryAccessibleInterface(form().focusWidget())->state().focusable);
        if (wait > 0) {
            tickAt(after(shown, wait * 1000 + 1));
            QCOMPARE(form().focusWidget(), form().BT_OK);
        }
        endShowing();
        // The next showing starts over: its wait puts the focus on the
        // alert again.
        setWait(true, 5);
        showAt(at(0, 8, 0), fields);
        QCOMPARE(form().focusWidget(), &form());
        endShowing();
    }

    // The notice is an alert that lists what was missed, and Close has the
    // focus.
    void aScreenReaderHearsTheNotice()
    {
        m_time->Set(at(0, 11, 0));
        QVERIFY(away().Present(awayNotice(7)));
        QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(&away());
        QVERIFY(notice);
        QCOMPARE(notice->role(), QAccessible::AlertMessage);
        QCOMPARE(notice->text(QAccessible::Name), QString("While you were away"));
        QCOMPARE(notice->text(QAccessible::Description),
                 QString("While you were away: 12:30pm, 01 Jun   Lunch; 7:00am   Wake up; "
                         "10:30am   Take a break (snoozed)"));
        QCOMPARE(away().focusWidget(), away().BT_OK);
    }

private:
    // -----------------------------------------------------------------
    // The notice of the alarms missed while the computer was away

    // Three alarms missed: one yesterday, one this morning, a snooze.
    core::Delivery awayNotice(uint64_t id)
    {
        core::Delivery d;
        d.Id = id;
        d.Away = {{"Lunch", at(-1, 12, 30), false},
                  {"Wake up", at(0, 7, 0), false},
                  {"Take a break", at(0, 10, 30), true}};
        return d;
    }

    // The notice, as the presenter makes it on first use.
    TAway_Form &away()
    {
        if (!m_rings->AwayForm())
            g_dialog = &m_rings->EnsureAwayForm();
        return *m_rings->AwayForm();
    }

    // The clock's notice of one alarm missed in a sleep; its id.
    uint64_t ringNotice()
    {
        for (int i = m_clock->Alarms().Count(); i-- > 0;)
            m_clock->RemoveAlarm(i);
        m_time->Set(at(0, 6, 0));
        auto alarm = std::make_unique<TAlarmSetting>();
        alarm->Message = "Wake up";
        alarm->Days = 0x7F;
        alarm->SetStartTime(EncodeTime(7, 0, 0, 0));
        alarm->ShowDialog = true;
        m_clock->AddAlarm(std::move(alarm), true);
        m_clock->Tick();
        m_time->Jump(at(0, 9, 0));
        m_clock->Tick();
        return m_lastId;
    }

private slots:
    void awayNoticeListsEachMissedAlarm()
    {
        m_time->Set(at(0, 11, 0));
        QVERIFY(away().Present(awayNotice(7)));
        QVERIFY(away().isVisible());
        QCOMPARE(away().windowTitle(), QString("While you were away"));
        QVERIFY(away().windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(away().LB_Missed->text(), QString("12:30pm, 01 Jun   Lunch\n"
                                                   "7:00am   Wake up\n"
                                                   "10:30am   Take a break (snoozed)"));
        // In sight on every desktop, and brought forward once mapped.
        QCOMPARE(m_foreground.count(Request::AllDesktops), 1);
        QTRY_COMPARE(m_foreground.count(Request::Forced), 1);
        QVERIFY(!away().Present(awayNotice(8))); // one at a time
        QVERIFY(away().LB_Missed->text().startsWith("12:30pm, 01 Jun"));
    }

    void awayNoticeEndings_data()
    {
        QTest::addColumn<Action>("action");

        QTest::newRow("Close") << Action::ClickClose;
        QTest::newRow("Enter") << Action::EnterKey;
        QTest::newRow("Escape") << Action::EscapeKey;
        QTest::newRow("the window manager's close") << Action::WindowClose;
    }

    void awayNoticeEndings()
    {
        QFETCH(Action, action);
        const uint64_t id = ringNotice();
        QVERIFY(away().Presenting());
        away().activateWindow();
        switch (action) {
        case Action::ClickClose:
            QTest::mouseClick(away().BT_OK, Qt::LeftButton);
            break;
        case Action::EnterKey:
            QTest::keyClick(&away(), Qt::Key_Return);
            break;
        case Action::EscapeKey:
            QTest::keyClick(&away(), Qt::Key_Escape);
            break;
        default:
            away().close();
            break;
        }
        QCOMPARE(m_ended, QStringList{QStringLiteral("Closed %1").arg(id)});
        QVERIFY(!away().isVisible());
        QVERIFY(!away().Presenting());
        QVERIFY(!m_clock->Showing());
        // It stays away, and the next notice can be shown.
        QTest::qWait(300);
        QVERIFY(!away().isVisible());
        QCOMPARE(m_ended.size(), 1);
        QVERIFY(away().Present(awayNotice(8)));
    }

    // The notice is as large as its list, but never larger than the work
    // area (with room for a window manager's frame): a long list scrolls,
    // and Close stays in sight. Its size is fixed for the showing.
    void awayNoticeFitsTheWorkArea_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("messageLength");
        QTest::addColumn<bool>("scrollsDown");
        QTest::addColumn<bool>("scrollsAcross");

        QTest::newRow("three: the whole list") << 3 << 10 << false << false;
        QTest::newRow("150: the list scrolls") << 150 << 10 << true << false;
        QTest::newRow("a message wider than the screen") << 2 << 400 << false << true;
        QTest::newRow("both") << 150 << 400 << true << true;
    }

    void awayNoticeFitsTheWorkArea()
    {
        QFETCH(int, count);
        QFETCH(int, messageLength);
        QFETCH(bool, scrollsDown);
        QFETCH(bool, scrollsAcross);
        useMonitors({{PrimaryBounds, PrimaryWork}}, QPoint(600, 500));
        m_time->Set(at(0, 11, 0));
        core::Delivery notice;
        notice.Id = 9;
        for (int i = 0; i < count; ++i)
            notice.Away.push_back({std::string(std::size_t(messageLength), 'm'), at(0, 7, 0), false});
        QVERIFY(away().Present(notice));
        QCoreApplication::processEvents();
        QCOMPARE(away().minimumSize(), away().size());
        QCOMPARE(away().maximumSize(), away().size());
        // With the window's frame around it.
        const QRect outer = away().frameGeometry();
        QVERIFY2(PrimaryWork.contains(outer), qPrintable(QString("%1 x %2 at %3, %4")
                                                             .arg(outer.width())
                                                             .arg(outer.height())
                                                             .arg(outer.x())
                                                             .arg(outer.y())));
        QVERIFY(away().rect().contains(away().BT_OK->geometry()));
        QCOMPARE(away().SB_Missed->verticalScrollBar()->isVisible(), scrollsDown);
        QCOMPARE(away().SB_Missed->horizontalScrollBar()->isVisible(), scrollsAcross);
        if (!scrollsDown && !scrollsAcross)
            QCOMPARE(away().SB_Missed->viewport()->size(), away().LB_Missed->sizeHint());
        // The first missed alarm is in sight.
        QCOMPARE(away().SB_Missed->verticalScrollBar()->value(), 0);
    }

    void awayNoticeComesBack_data()
    {
        QTest::addColumn<Removal>("removal");

        QTest::newRow("showMinimized") << Removal::ShowMinimized;
        QTest::newRow("the window's state, as a window manager reports it") << Removal::WindowState;
        QTest::newRow("a hide event from the window system") << Removal::SpontaneousHide;
        QTest::newRow("hidden by a call") << Removal::Hide;
    }

    void awayNoticeComesBack()
    {
        QFETCH(Removal, removal);
        QVERIFY(away().Present(awayNotice(7)));
        QTRY_COMPARE(m_foreground.count(Request::Forced), 1);
        remove(away(), removal);
        QTRY_VERIFY_WITH_TIMEOUT(m_foreground.count(Request::Forced) > 1, 5000);
        QTRY_VERIFY(away().isVisible() && !away().isMinimized());
        QCOMPARE(m_ended, QStringList());
        QVERIFY(away().Presenting());
    }
};

QTEST_MAIN(tst_AlarmForm)
#include "tst_alarmform.moc"
