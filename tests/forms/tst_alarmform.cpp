// The alarm dialog, headless, at exact instants: its texts and both
// countdowns, its sizing on fixed monitors, its placement, the three ways a
// showing can fail and that the dialog stays closable after each, the
// requests it makes to the window manager, and Close driven by clicks and
// keys.

#include "Environment.h"
#include "ErrorReport.h"
#include "Foreground.h"
#include "Screens.h"
#include "TAlarm_Form.h"
#include "TSettings.h"
#include "TUpDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>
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
    void keepOnAllDesktops(WindowId window) override
    {
        requests.push_back({Request::AllDesktops, window, mapped()});
    }

    int count(Request::Kind kind) const
    {
        return int(std::count_if(requests.begin(), requests.end(), [kind](const Request &r) { return r.kind == kind; }));
    }

private:
    static bool mapped()
    {
        return Alarm_Form && Alarm_Form->windowHandle() && Alarm_Form->windowHandle()->isVisible();
    }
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
};

using Setup = std::function<void(AlarmFields &)>;

} // namespace

Q_DECLARE_METATYPE(Setup)

class tst_AlarmForm : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TAlarm_Form> m_form;
    RecordingForeground m_foreground;
    QStringList m_errors;
    std::function<void()> m_duringReport;

    QString picturePath(int width, int height)
    {
        const QString path = m_dir.filePath(QStringLiteral("%1x%2.png").arg(width).arg(height));
        if (!QFile::exists(path)) {
            QImage image(width, height, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(path);
        }
        return path;
    }

    // Makes the alarm that fires and the options the dialog reads.
    TAlarmSetting *fire(const AlarmFields &fields)
    {
        auto alarm = std::make_unique<TAlarmSetting>();
        alarm->Message = fields.message;
        alarm->Repeating = fields.repeating;
        alarm->Interval = fields.interval;
        alarm->AutoDismiss = fields.autoDismiss;
        alarm->Dismiss = fields.dismiss;
        alarm->Picture = fields.picture;
        alarm->ShowDialog = true;
        TAlarmSetting *raw = alarm.get();
        m_settings->AddAlarm(std::move(alarm));
        m_settings->CurrentAlarm = raw;
        return raw;
    }

    void setWait(bool on, int seconds)
    {
        m_settings->findChild<QCheckBox *>("ckWaitTime")->setChecked(on);
        m_settings->findChild<TUpDown *>("spWait")->SetPosition(seconds);
    }

    void setAggressive(bool on)
    {
        m_settings->findChild<QCheckBox *>("CB_Agressive")->setChecked(on);
    }

    static void useMonitors(const std::vector<Screens::Monitor> &monitors, QPoint cursor)
    {
        Screens::SetFixed(monitors, cursor);
    }

    TAlarm_Form &form() { return *m_form; }

    // Shows the dialog without a modal run, so that ticks can be driven one
    // by one; hide() ends the showing.
    void showAt(TDateTime instant)
    {
        Clock::SetFixed(instant);
        form().show();
    }

    void tickAt(TDateTime instant)
    {
        Clock::SetFixed(instant);
        form().TM_DismissTimerTimer();
    }

    bool closedByCountdown() const { return m_form->ModalResult == 1 && !m_form->TM_DismissTimer->isActive(); }

    // A dialog that has had its first showing, which is centred on the
    // primary screen, so that the next one is placed as every later one.
    void pastFirstShowing()
    {
        fire({});
        showAt(at(0, 7, 0));
        form().hide();
        m_foreground.requests.clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        platform::InstallFontSubstitutes();
        platform::ErrorReport::SetSink([this](const QString &text) {
            m_errors << text;
            // The report is where a modal message box would run its own
            // loop: the countdown can tick meanwhile.
            if (m_duringReport)
                m_duringReport();
        });
        Foreground::Install(&m_foreground);
        m_settings = std::make_unique<TSettings>();
    }

    void cleanupTestCase()
    {
        m_form.reset();
        m_settings.reset();
        Foreground::Install(nullptr);
        platform::ErrorReport::SetSink(nullptr);
        Screens::UseSystem();
        Clock::UseSystemClock();
    }

    void init()
    {
        m_errors.clear();
        m_duringReport = nullptr;
        m_foreground.requests.clear();
        m_foreground.active = 0;
        setWait(false, 0);
        setAggressive(false);
        useMonitors({{PrimaryBounds, PrimaryWork}}, QPoint(600, 500));
        Clock::SetFixed(at(0, 7, 0));
        m_form = std::make_unique<TAlarm_Form>();
    }

    void cleanup()
    {
        m_form.reset();
        Clock::UseSystemClock();
    }

    // -----------------------------------------------------------------
    // The dialog as created

    void asCreated()
    {
        TAlarm_Form &d = form();
        QCOMPARE(Alarm_Form, &d);
        QCOMPARE(d.windowTitle(), QString("Zelk Alarm"));
        QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(d.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(d.size(), QSize(497, 451));
        QCOMPARE(d.ChromeWidth, 13);
        QCOMPARE(d.ChromeHeight, 70);
        QCOMPARE(d.imAlarm->geometry(), QRect(7, 31, 484, 381));
        QCOMPARE(d.BT_OK->geometry(), QRect(407, 420, 85, 25));
        QCOMPARE(d.MessageLB->geometry(), QRect(7, 7, 483, 20));
        QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::white));
        for (const char *name : {"pImage", "imAlarm", "MessageLB", "LB_AutodismissTime", "NextLB", "BT_OK",
                                 "TM_DismissTimer"})
            QVERIFY2(d.findChild<QObject *>(name), name);

        QVERIFY(d.BT_OK->isDefault());
        QCOMPARE(d.BT_OK->text(), QString("Close"));
        QCOMPARE(d.TM_DismissTimer->interval(), 250);
        QCOMPARE(d.TM_DismissTimer->timerType(), Qt::PreciseTimer);
        QVERIFY(!d.TM_DismissTimer->isActive());
        QVERIFY(d.MessageLB->font().bold());
        QVERIFY(d.LB_AutodismissTime->font().italic());

        // The drawn placeholder, at its own size, until a picture loads.
        QCOMPARE(d.Picture().size(), QSize(484, 381));
        QCOMPARE(d.imAlarm->pixmap().size(), QSize(484, 381));
    }

    // -----------------------------------------------------------------
    // Texts

    void texts_data()
    {
        QTest::addColumn<bool>("repeating");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("next");

        QTest::newRow("a single alarm leaves the line empty") << false << 1 << "";
        QTest::newRow("every minute") << true << 1 << "Next alarm in 1 minute";
        QTest::newRow("every 5 minutes") << true << 5 << "Next alarm in 5 minutes";
    }

    void texts()
    {
        QFETCH(bool, repeating);
        QFETCH(int, interval);
        QFETCH(QString, next);
        AlarmFields fields;
        fields.message = "Stretch your legs";
        fields.repeating = repeating;
        fields.interval = interval;
        fire(fields);
        showAt(at(0, 7, 0));
        QCOMPARE(form().MessageLB->text(), QString("Stretch your legs"));
        QCOMPARE(form().NextLB->text(), next);
        QCOMPARE(form().LB_AutodismissTime->text(), QString());
        form().hide();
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

        QTest::newRow("no wait: the first tick enables Close") << false << 0 << 250 << "Close" << true;
        // The caption counts down whether the wait is on or not; only a tick
        // at the very instant of showing could see that.
        QTest::newRow("no wait: a tick at the same instant does not") << false << 0 << 0 << "Wait 0" << false;
        QTest::newRow("wait of 0 s: Close at the first tick") << true << 0 << 250 << "Close" << true;
        QTest::newRow("wait of 0 s: Wait until then") << true << 0 << 0 << "Wait 0" << false;
        QTest::newRow("10 s: the first tick reads Wait 9") << true << 10 << 250 << "Wait 9" << false;
        QTest::newRow("10 s: 1 ms later it already reads Wait 9") << true << 10 << 1 << "Wait 9" << false;
        QTest::newRow("10 s: Wait 0 in the last second") << true << 10 << 9999 << "Wait 0" << false;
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
        fire({});
        const TDateTime shown = at(0, 7, 0);
        showAt(shown);
        // Until the first tick Close is disabled, and reads Wait with a wait.
        QVERIFY(!form().BT_OK->isEnabled());
        QCOMPARE(form().BT_OK->text(), QString(waitOn ? "Wait" : "Close"));

        tickAt(after(shown, tickAfterMs));
        QCOMPARE(form().BT_OK->text(), caption);
        QCOMPARE(form().BT_OK->isEnabled(), enabled);
        form().hide();
    }

    void waitNeverShowsItsFullLength()
    {
        setWait(true, 10);
        fire({});
        const TDateTime shown = at(0, 7, 0);
        showAt(shown);
        QStringList captions;
        for (int ms = 250; ms <= 10250; ms += 250) {
            tickAt(after(shown, ms));
            if (captions.isEmpty() || captions.last() != form().BT_OK->text())
                captions << form().BT_OK->text();
        }
        QCOMPARE(captions, QStringList({"Wait 9", "Wait 8", "Wait 7", "Wait 6", "Wait 5", "Wait 4", "Wait 3",
                                        "Wait 2", "Wait 1", "Wait 0", "Close"}));
        form().hide();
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
        fire(fields);
        const TDateTime shown = at(0, 7, 0);
        showAt(shown);
        tickAt(after(shown, tickAfterMs));
        if (text.isEmpty()) {
            QVERIFY(closedByCountdown());
        } else {
            QCOMPARE(form().ModalResult, 0);
            QVERIFY(form().TM_DismissTimer->isActive());
            QCOMPARE(form().LB_AutodismissTime->text(), text);
        }
        form().hide();
    }

    void withoutAutoDismissTheDialogStaysOpen()
    {
        fire({});
        const TDateTime shown = at(0, 7, 0);
        showAt(shown);
        tickAt(after(shown, 3600 * 1000));
        QCOMPARE(form().ModalResult, 0);
        QCOMPARE(form().LB_AutodismissTime->text(), QString());
        form().hide();
    }

    void deadlinesAcrossMidnight()
    {
        setWait(true, 10);
        AlarmFields fields;
        fields.autoDismiss = true;
        fields.dismiss = 20;
        fire(fields);
        showAt(at(0, 23, 59, 55));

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
        form().hide();
    }

    void dismissalEndsTheModalRun()
    {
        // The real timer's first tick finds the dismissal due: nobody clicks.
        AlarmFields fields;
        fields.autoDismiss = true;
        fields.dismiss = 0;
        fire(fields);
        QCOMPARE(form().ShowModal(), 1);
        QVERIFY(!form().isVisible());
        QVERIFY(!form().TM_DismissTimer->isActive());
    }

    // -----------------------------------------------------------------
    // Close by mouse and keyboard

    void closeWithTheMouse()
    {
        fire({});
        bool enabledBeforeTick = true;
        QTimer::singleShot(0, this, [&] {
            enabledBeforeTick = form().BT_OK->isEnabled();
            QTest::mouseClick(form().BT_OK, Qt::LeftButton); // disabled: nothing
            tickAt(after(at(0, 7, 0), 250));
            QTest::mouseClick(form().BT_OK, Qt::LeftButton);
        });
        Clock::SetFixed(at(0, 7, 0));
        QCOMPARE(form().ShowModal(), 1);
        QVERIFY(!enabledBeforeTick);
        QVERIFY(!form().isVisible());
        QVERIFY(!form().TM_DismissTimer->isActive());
    }

    void keysDuringTheWait()
    {
        setWait(true, 10);
        fire({});
        QStringList stillOpen;
        QTimer::singleShot(0, this, [&] {
            const auto check = [&](const char *what) {
                if (form().isVisible() && form().ModalResult == 0)
                    stillOpen << what;
            };
            QTest::keyClick(&form(), Qt::Key_Return);
            check("Enter while disabled");
            QTest::keyClick(&form(), Qt::Key_Escape);
            check("Escape");
            form().close();
            check("the window manager's close while disabled");
            tickAt(after(at(0, 7, 0), 10001));
            QTest::keyClick(&form(), Qt::Key_Return);
            if (form().isVisible()) // do not hang the run on a failure
                form().BT_OK->click();
        });
        Clock::SetFixed(at(0, 7, 0));
        QCOMPARE(form().ShowModal(), 1);
        QCOMPARE(stillOpen, QStringList({"Enter while disabled", "Escape", "the window manager's close while disabled"}));
    }

    void windowManagerCloseOnceEnabled()
    {
        fire({});
        QTimer::singleShot(0, this, [&] {
            tickAt(after(at(0, 7, 0), 250));
            form().close();
            if (form().isVisible())
                form().BT_OK->click();
        });
        Clock::SetFixed(at(0, 7, 0));
        QCOMPARE(form().ShowModal(), 1);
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
        QTest::newRow("limited by the height, one third again") << QSize(1000, 3000) << QSize(930, 1000) << QSize(333, 999) << "";
        QTest::newRow("exactly the room") << QSize(1267, 924) << QSize(1267, 924) << QSize(1267, 924) << "";
        QTest::newRow("a small picture is not enlarged") << QSize(16, 16) << QSize(1267, 924) << QSize(16, 16) << "";
        QTest::newRow("zero width") << QSize(0, 100) << QSize(1267, 924) << QSize() << "Floating point division by zero";
        QTest::newRow("zero height") << QSize(100, 0) << QSize(1267, 924) << QSize() << "Floating point division by zero";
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
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QPoint>("place");

        QTest::newRow("3000 x 2000 on 1280 x 994")
            << PrimaryWork << QSize(3000, 2000) << QSize(1267, 844) << QSize(1280, 914) << QPoint(0, 70);
        QTest::newRow("3000 x 1000 on 1013 x 1000")
            << QRect(100, 12, 1013, 1000) << QSize(3000, 1000) << QSize(999, 333) << QSize(1012, 403)
            << QPoint(100, 310);
        QTest::newRow("exactly the room keeps its size")
            << PrimaryWork << QSize(1267, 924) << QSize(1267, 924) << QSize(1280, 994) << QPoint(0, 30);
        QTest::newRow("200 x 100 keeps its size")
            << PrimaryWork << QSize(200, 100) << QSize(200, 100) << QSize(213, 170) << QPoint(533, 442);
        QTest::newRow("16 x 16 is narrower than Close")
            << PrimaryWork << QSize(16, 16) << QSize(16, 16) << QSize(29, 86) << QPoint(625, 484);
    }

    void sizing()
    {
        QFETCH(QRect, workArea);
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        QFETCH(QSize, dialog);
        QFETCH(QPoint, place);
        useMonitors({{PrimaryBounds, workArea}}, QPoint(600, 500));
        pastFirstShowing();

        AlarmFields fields;
        fields.picture = picturePath(picture.width(), picture.height()).toStdString();
        fire(fields);
        showAt(at(0, 7, 0));
        QCOMPARE(m_errors, QStringList());
        QCOMPARE(form().Picture().size(), picture);
        QCOMPARE(form().imAlarm->size(), shown);
        QCOMPARE(form().size(), dialog);
        QCOMPARE(form().pos(), place);
        // The controls anchored right and bottom follow the dialog's edges.
        QCOMPARE(form().BT_OK->geometry().bottomRight(), QPoint(dialog.width() - 6, dialog.height() - 7));
        form().hide();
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
        fire(fields);
        showAt(at(0, 7, 0));
        QCOMPARE(form().pos(), place);
        form().hide();
    }

    void firstShowingIsCentredOnThePrimaryScreen_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QRect>("expected");

        // The work area lies elsewhere: the first showing ignores it.
        QTest::newRow("sized to the picture") << picturePath(200, 100) << QRect(533, 427, 213, 170);
        QTest::newRow("a failed load keeps the layout size") << DataDir + "/pictures/missing.png"
                                                             << QRect(391, 286, 497, 451);
    }

    void firstShowingIsCentredOnThePrimaryScreen()
    {
        QFETCH(QString, picture);
        QFETCH(QRect, expected);
        useMonitors({{PrimaryBounds, QRect(0, 500, 800, 524)}}, QPoint(10, 900));
        AlarmFields fields;
        fields.picture = picture.toStdString();
        fire(fields);
        showAt(at(0, 7, 0));
        QCOMPARE(form().geometry(), expected);
        form().hide();

        // Every later showing stands where the sizing put it.
        AlarmFields second;
        second.picture = picturePath(200, 100).toStdString();
        fire(second);
        showAt(at(0, 7, 1));
        QCOMPARE(form().geometry(), QRect(293, 677, 213, 170));
        form().hide();
    }

    void pictureAndPlaceCarryOver()
    {
        pastFirstShowing();
        AlarmFields big;
        big.picture = picturePath(300, 200).toStdString();
        fire(big);
        showAt(at(0, 7, 0));
        form().hide();
        const QRect placed = form().geometry();

        // Moved by the user meanwhile, then a picture that fails: both stay.
        form().move(10, 10);
        AlarmFields broken;
        broken.picture = (DataDir + "/pictures/garbage.png").toStdString();
        fire(broken);
        showAt(at(0, 7, 5));
        QCOMPARE(m_errors.size(), 1);
        QCOMPARE(form().Picture().size(), QSize(300, 200));
        QCOMPARE(form().geometry(), QRect(QPoint(10, 10), placed.size()));
        form().hide();
    }

    // -----------------------------------------------------------------
    // The message

    void messageWrapsOverThePicture()
    {
        pastFirstShowing();
        AlarmFields fields;
        fields.picture = picturePath(200, 100).toStdString();
        fields.message = "Short";
        fire(fields);
        showAt(at(0, 7, 0));
        QCOMPARE(form().MessageLB->height(), 20);
        QVERIFY(form().MessageLB->geometry().bottom() < form().imAlarm->geometry().top());
        form().hide();

        fields.message = "A message far too long for one line of a dialog this narrow, so it wraps";
        fire(fields);
        showAt(at(0, 7, 0));
        QCOMPARE(form().MessageLB->width(), 213 - 14);
        QVERIFY(form().MessageLB->height() > 20);
        QVERIFY(form().MessageLB->geometry().bottom() > form().imAlarm->geometry().top());
        // Drawn over the picture, not under it.
        const QWidgetList stack = form().pImage->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QVERIFY(stack.indexOf(form().MessageLB) > stack.indexOf(form().imAlarm));
        form().hide();
    }

    void ampersands_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("looksLike");   // drawn as a plain label draws this
        QTest::addColumn<bool>("underlined");

        QTest::newRow("two show one") << "Tom && Jerry" << "Tom & Jerry" << false;
        QTest::newRow("one is hidden and underlines") << "&Snooze" << "Snooze" << true;
    }

    void ampersands()
    {
        QFETCH(QString, message);
        QFETCH(QString, looksLike);
        QFETCH(bool, underlined);
        QLabel *label = form().MessageLB;
        label->setText(message);

        QLabel plain(looksLike);
        plain.setFont(label->font());
        plain.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        plain.setWordWrap(true);
        QPalette white = plain.palette();
        white.setColor(QPalette::Window, Qt::white);
        plain.setPalette(white);
        plain.setAutoFillBackground(true);
        plain.resize(label->size());

        const QImage drawn = label->grab().toImage();
        const QImage reference = plain.grab().toImage();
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
    // Failures while showing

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
        fire(other);
        showAt(at(0, 7, 0));
        form().hide();
        QCOMPARE(form().Picture().size(), QSize(200, 100));

        AlarmFields own;
        own.picture = picture.toStdString();
        fire(own);
        showAt(at(0, 8, 0));
        QCOMPARE(m_errors, QStringList{});
        QCOMPARE(form().Picture().size(), QSize(484, 381));
        QCOMPARE(form().size(), QSize(484 + form().ChromeWidth, 381 + form().ChromeHeight));
    }

    // The wall clock set back an hour while the dialog is up: the wait and
    // the auto-dismissal keep their real length instead of an hour more.
    void countdownsKeepTheirLengthWhenTheClockIsSetBack()
    {
        pastFirstShowing();
        setWait(true, 10);
        AlarmFields fields;
        fields.autoDismiss = true;
        fields.dismiss = 30;
        fire(fields);
        const TDateTime shown = at(0, 7, 0);
        showAt(shown);
        tickAt(after(shown, 250));
        QCOMPARE(form().BT_OK->text(), QString("Wait 9"));
        const TDateTime setBack = after(shown, 500 - 3600 * 1000);
        tickAt(setBack);
        QCOMPARE(form().BT_OK->text(), QString("Wait 9"));
        QCOMPARE(form().LB_AutodismissTime->text(), QString("Auto Dismiss in 29"));
        // The quarter second in which the clock jumped is not counted.
        tickAt(after(setBack, 9750));
        QCOMPARE(form().BT_OK->text(), QString("Wait 0"));
        tickAt(after(setBack, 10000));
        QCOMPARE(form().BT_OK->text(), QString("Close"));
        QVERIFY(form().BT_OK->isEnabled());
        tickAt(after(setBack, 29500));
        QVERIFY(!closedByCountdown());
        tickAt(after(setBack, 30000));
        QVERIFY(closedByCountdown());
    }

    void failures_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("deadlinesSet");

        QTest::newRow("auto-dismissal of an hour is refused")
            << Setup([](AlarmFields &a) { a.autoDismiss = true; a.dismiss = 3600; })
            << "Invalid argument to time encode." << false;
        QTest::newRow("negative auto-dismissal is refused")
            << Setup([](AlarmFields &a) { a.autoDismiss = true; a.dismiss = -1; })
            << "Invalid argument to time encode." << false;
        QTest::newRow("picture file missing")
            << Setup([](AlarmFields &a) { a.picture = (DataDir + "/pictures/missing.png").toStdString(); })
            << "Cannot open file \"" + DataDir + "/pictures/missing.png\". No such file or directory." << true;
        QTest::newRow("picture extension no reader claims")
            << Setup([](AlarmFields &a) { a.picture = "Alarm.xyz"; })
            << "Unknown picture file extension (.xyz)" << true;
        QTest::newRow("picture content the reader refuses")
            << Setup([](AlarmFields &a) { a.picture = (DataDir + "/pictures/garbage.png").toStdString(); })
            << "" << true;
    }

    void failures()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, error);
        QFETCH(bool, deadlinesSet);

        // A good showing first leaves its picture, size, place and texts.
        pastFirstShowing();
        setWait(true, 10);
        AlarmFields good;
        good.picture = picturePath(200, 100).toStdString();
        good.autoDismiss = true;
        good.dismiss = 30;
        fire(good);
        const TDateTime first = at(0, 7, 0);
        showAt(first);
        tickAt(after(first, 250));
        form().hide();
        const TDateTime oldDismissAt = form().DismissAt;
        const TDateTime oldWaitUntil = form().WaitUntil;
        const QRect oldGeometry = form().geometry();
        const QString oldCaption = form().BT_OK->text();
        QCOMPARE(form().LB_AutodismissTime->text(), QString("Auto Dismiss in 29"));
        m_foreground.requests.clear();

        AlarmFields bad;
        bad.message = "Second alarm";
        setup(bad);
        fire(bad);
        const TDateTime second = at(0, 8, 0);
        showAt(second);

        QCOMPARE(m_errors.size(), 1);
        if (!error.isEmpty())
            QCOMPARE(m_errors.first(), error);
        // Done before the failing step.
        QCOMPARE(form().MessageLB->text(), QString::fromStdString(bad.message));
        QVERIFY(form().TM_DismissTimer->isActive());
        QVERIFY(!form().BT_OK->isEnabled());
        // Left as they were.
        QCOMPARE(form().Picture().size(), QSize(200, 100));
        QCOMPARE(form().geometry(), oldGeometry);
        QCOMPARE(m_foreground.count(Request::Forced), 0);
        if (deadlinesSet) {
            QCOMPARE(form().BT_OK->text(), QString("Wait"));
            QCOMPARE(form().LB_AutodismissTime->text(), QString());
        } else {
            QCOMPARE(form().DismissAt, oldDismissAt);
            QCOMPARE(form().WaitUntil, oldWaitUntil);
            QCOMPARE(form().BT_OK->text(), oldCaption);
            QCOMPARE(form().LB_AutodismissTime->text(), QString("Auto Dismiss in 29"));
        }

        // Closable: the countdown still enables Close, or closes the dialog.
        tickAt(after(second, 10001));
        QVERIFY(form().BT_OK->isEnabled() || closedByCountdown());
        form().hide();
    }

    void aDismissalDueDuringTheReportClosesTheDialog_data()
    {
        QTest::addColumn<Setup>("setup");

        QTest::newRow("picture fails, dismissal due at once")
            << Setup([](AlarmFields &a) { a.picture = "Alarm.xyz"; a.autoDismiss = true; a.dismiss = 0; });
        QTest::newRow("picture fails, dismissal due while the report is read")
            << Setup([](AlarmFields &a) { a.picture = "Alarm.xyz"; a.autoDismiss = true; a.dismiss = 5; });
        QTest::newRow("dismissal refused: the old deadline is long past")
            << Setup([](AlarmFields &a) { a.autoDismiss = true; a.dismiss = 7200; });
    }

    void aDismissalDueDuringTheReportClosesTheDialog()
    {
        QFETCH(Setup, setup);
        setWait(true, 100); // Close stays disabled throughout
        AlarmFields fields;
        setup(fields);
        fire(fields);
        // The user reads the report for a minute while the countdown ticks.
        m_duringReport = [this] { tickAt(after(at(0, 7, 0), 60000)); };
        Clock::SetFixed(at(0, 7, 0));
        // Should the dialog stay open, this closes it and fails the case
        // instead of hanging the run.
        bool rescued = false;
        QTimer rescue;
        rescue.setSingleShot(true);
        connect(&rescue, &QTimer::timeout, this, [&] {
            rescued = true;
            form().BT_OK->setEnabled(true);
            form().BT_OK->click();
        });
        rescue.start(5000);
        QCOMPARE(form().ShowModal(), 1);
        QVERIFY2(!rescued, "the dialog stayed open");
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(!form().isVisible());
    }

    void aShowingWithoutAnAlarmCanBeClosed()
    {
        form().BT_OK->setEnabled(false);
        m_settings->CurrentAlarm = nullptr;
        showAt(at(0, 7, 0));
        QCOMPARE(m_errors, QStringList({"There is no alarm to show."}));
        QVERIFY(form().BT_OK->isEnabled());
        form().hide();
    }

    // -----------------------------------------------------------------
    // The window manager

    void showingAsksForTheFrontOnceMapped()
    {
        fire({});
        QTimer::singleShot(0, this, [&] {
            tickAt(after(at(0, 7, 0), 250));
            form().BT_OK->click();
        });
        Clock::SetFixed(at(0, 7, 0));
        QCOMPARE(form().ShowModal(), 1);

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
    }

    void aggressive_data()
    {
        QTest::addColumn<bool>("aggressive");
        QTest::addColumn<bool>("alreadyActive");
        QTest::addColumn<int>("plainRequests");

        QTest::newRow("another window is active: pulled back") << true << false << 1;
        QTest::newRow("already active: nothing asked") << true << true << 0;
        QTest::newRow("not aggressive") << false << false << 0;
    }

    void aggressive()
    {
        QFETCH(bool, aggressive);
        QFETCH(bool, alreadyActive);
        QFETCH(int, plainRequests);
        setAggressive(aggressive);
        fire({});
        showAt(at(0, 7, 0));
        m_foreground.requests.clear();
        const WindowId self = platform::WindowIdOf(&form());
        m_foreground.active = alreadyActive ? self : self + 1;
        tickAt(after(at(0, 7, 0), 250));
        QCOMPARE(m_foreground.count(Request::Plain), plainRequests);
        QCOMPARE(m_foreground.count(Request::Forced), 0);
        form().hide();
    }
};

QTEST_MAIN(tst_AlarmForm)
#include "tst_alarmform.moc"
