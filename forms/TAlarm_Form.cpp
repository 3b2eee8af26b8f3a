#include "TAlarm_Form.h"

#include "ErrorReport.h"
#include "Errors.h"
#include "Foreground.h"
#include "Picture.h"
#include "Screens.h"
#include "TSettings.h"
#include "Text.h"
#include "qzRectUtils.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>

#include <algorithm>
#include <cmath>

using platform::Guard;
using zelk::TAlarmSetting;
using zelk::TDateTime;

namespace forms {

TAlarm_Form *Alarm_Form = nullptr;

namespace {

// The alarm that fires; the clock stands still while the dialog is up, so
// it stays the same alarm for the whole showing.
const TAlarmSetting &currentAlarm()
{
    if (!Settings || !Settings->CurrentAlarm)
        throw zelk::Exception("There is no alarm to show");
    return *Settings->CurrentAlarm;
}

const TAlarmSetting *currentAlarmOrNone()
{
    return Settings ? Settings->CurrentAlarm : nullptr;
}

ApplicationOptions options()
{
    return Settings ? Settings->Options() : ApplicationOptions{};
}

// The drawn picture the dialog shows until an alarm's own picture loads.
const QImage &placeholderPicture()
{
    static const QImage image = [] {
        QSvgRenderer renderer(QStringLiteral(":/alarm-placeholder.svg"));
        QImage drawn(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        return drawn;
    }();
    return image;
}

// The name every alarm has until the user picks a picture (the first-run
// alarm's, and a settings file's default).
constexpr char DefaultPicture[] = "Alarm.bmp";

// An alarm without a picture of its own shows the drawn one, without a
// report at every ring: none is named, or the default name is and no such
// file is there (the program ships no such file beside the user's folder).
bool usesBuiltInPicture(const std::string &picture)
{
    return picture.empty() || (picture == DefaultPicture && !QFileInfo::exists(QString::fromLatin1(DefaultPicture)));
}

// A countdown's time left as minutes and seconds: the span is rounded to
// whole milliseconds, whole hours are dropped, and so is the rest of the
// second.
struct TimeLeft {
    int minutes;
    int seconds;
};

TimeLeft timeLeft(TDateTime until, TDateTime now)
{
    const auto span = static_cast<TDateTime>(static_cast<long double>(until) - static_cast<long double>(now));
    const zelk::DateTimeParts parts = zelk::DecodeDateTime(span);
    return {parts.Minute, parts.Second};
}

QString countdownText(const char *prefix, TimeLeft left)
{
    if (left.minutes > 0)
        return QStringLiteral("%1 %2:%3")
            .arg(QLatin1String(prefix))
            .arg(left.minutes)
            .arg(left.seconds, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(left.seconds);
}

} // namespace

TAlarm_Form::TAlarm_Form(QWidget *parent)
    : QDialog(parent)
{
    Alarm_Form = this;
    setObjectName("Alarm_Form");
    setWindowTitle("Zelk Alarm");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    buildControls();
    showPicture(placeholderPicture());

    connect(TM_DismissTimer, &QTimer::timeout, this, [this] { Guard([this] { TM_DismissTimerTimer(); }); });
    connect(BT_OK, &QPushButton::clicked, this, [this] { pressClose(); });

    Guard([this] { FormCreate(); });
}

TAlarm_Form::~TAlarm_Form()
{
    Guard([this] { FormHide(); });
    if (Alarm_Form == this)
        Alarm_Form = nullptr;
}

// ---------------------------------------------------------------------------
// Showing and closing

int TAlarm_Form::ShowModal()
{
    if (m_modalRun)
        return 0; // already up: the alarm that fired is the one it shows
    ModalResult = 0;
    show(); // FormShow, with the report of a failure if there is one
    // A dismissal that fell due while the dialog was being shown (its
    // countdown ticks while a failure report is open) ends the run at once.
    if (ModalResult == 0 && isVisible()) {
        QEventLoop run;
        m_modalRun = &run;
        run.exec(QEventLoop::DialogExec);
        m_modalRun = nullptr;
    }
    hide();
    return ModalResult;
}

void TAlarm_Form::pressClose()
{
    // Close's modal result. Before the modal run has begun it waits there.
    ModalResult = 1;
    if (m_modalRun)
        m_modalRun->exit();
    Guard([this] { BT_OKClick(); });
}

void TAlarm_Form::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // The window manager only brings forward a window it has mapped.
    if (visible && m_foregroundPending) {
        m_foregroundPending = false;
        platform::ForceForegroundWindow(platform::WindowIdOf(this));
    }
}

void TAlarm_Form::showEvent(QShowEvent *)
{
    m_foregroundPending = false;
    m_inShowEvent = true;
    Guard([this] { FormShow(); });
    m_inShowEvent = false;
    // Nothing but a missing alarm stops the preparation before the countdown
    // starts; without the countdown nothing would ever enable Close.
    if (!TM_DismissTimer->isActive())
        BT_OK->setEnabled(true);

    // The first showing after start stands in the middle of the primary
    // screen; later ones where FormShow placed them.
    if (!m_shownBefore) {
        m_shownBefore = true;
        const QRect screen = platform::Screens::PrimaryScreenRect();
        move(screen.left() + std::max(0, (screen.width() - width()) / 2),
             screen.top() + std::max(0, (screen.height() - height()) / 2));
    }
    // A due alarm is seen on whichever virtual desktop the user is on; the
    // window manager reads this when the window is mapped, right after.
    platform::KeepOnAllDesktops(platform::WindowIdOf(this));
}

void TAlarm_Form::hideEvent(QHideEvent *)
{
    Guard([this] { FormHide(); });
    // Hidden by anything but Close (the program ending, say): the run ends too.
    if (m_modalRun)
        m_modalRun->exit();
}

void TAlarm_Form::closeEvent(QCloseEvent *event)
{
    // The window manager's close (Alt+F4) counts as Close, and like Close it
    // does nothing during the wait.
    event->ignore();
    if (BT_OK->isEnabled())
        pressClose();
}

void TAlarm_Form::keyPressEvent(QKeyEvent *event)
{
    // Escape would end the dialog behind the wait's back.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAlarm_Form::resizeEvent(QResizeEvent *event)
{
    arrangeControls();
    QDialog::resizeEvent(event);
}

void TAlarm_Form::showPicture(const QImage &picture)
{
    m_picture = picture;
    imAlarm->setPixmap(QPixmap::fromImage(picture));
}

// ---------------------------------------------------------------------------
// Handlers

void TAlarm_Form::FormCreate()
{
    ChromeWidth = width() - imAlarm->width();
    ChromeHeight = height() - imAlarm->height();
}

void TAlarm_Form::FormShow()
{
    const TAlarmSetting &alarm = currentAlarm();
    MessageLB->setText(platform::toQ(alarm.Message));
    if (alarm.Repeating)
        NextLB->setText(QStringLiteral("Next alarm in %1 %2")
                            .arg(alarm.Interval)
                            .arg(alarm.Interval == 1 ? QStringLiteral("minute") : QStringLiteral("minutes")));
    else
        NextLB->clear();
    arrangeControls(); // the message's lines and the label's width

    m_lastTickNow = zelk::Now();
    TM_DismissTimer->setInterval(250);
    TM_DismissTimer->start();
    BT_OK->setEnabled(false);

    if (alarm.AutoDismiss) {
        // Minutes and seconds must each lie in 0..59: one hour or more, or
        // a negative time, is refused.
        const int32_t minutes = alarm.Dismiss / 60;
        const int32_t seconds = alarm.Dismiss % 60;
        DismissAt = zelk::AddX(zelk::Now(), zelk::EncodeTime(0, unsigned(minutes), unsigned(seconds), 0));
    } else {
        DismissAt = zelk::Now();
    }

    LB_AutodismissTime->clear();
    arrangeControls();

    const ApplicationOptions opts = options();
    if (opts.WaitTime) {
        WaitUntil = static_cast<TDateTime>(static_cast<long double>(zelk::Now()) +
                                           static_cast<long double>(opts.WaitTimeSeconds) / 86400.0L);
        BT_OK->setText("Wait");
        BT_OK->setEnabled(false);
    } else {
        WaitUntil = zelk::Now();
    }

    if (usesBuiltInPicture(alarm.Picture)) {
        showPicture(placeholderPicture());
    } else {
        // Loaded aside, so that a picture that fails leaves the shown one.
        platform::Picture loaded;
        alarm.LoadPicture(loaded);
        showPicture(loaded.image());
    }

    const QRect work = platform::Screens::WorkAreaNearest(platform::Screens::CursorPos());
    const int workWidth = work.width();
    const int workHeight = work.height();
    const QSize shown = FitPicture(
        m_picture.size(), QSize(workWidth + imAlarm->width() - width(), workHeight + imAlarm->height() - height()));

    resize(shown.width() + ChromeWidth, shown.height() + ChromeHeight);

    move(work.left() + (workWidth - width()) / 2, work.top() + (workHeight - height()) / 2);

    if (m_inShowEvent)
        m_foregroundPending = true; // made as soon as the window is mapped
    else
        platform::ForceForegroundWindow(platform::WindowIdOf(this));
}

void TAlarm_Form::TM_DismissTimerTimer()
{
    const ApplicationOptions opts = options();
    if (opts.AlarmAgressive) {
        const platform::WindowId self = platform::WindowIdOf(this);
        if (platform::ForegroundWindow() != self)
            platform::SetForegroundWindow(self);
    }

    // A wall clock set back (by hand, by a time server, at the end of summer
    // time) would hold Close for as long again: the deadlines move back with
    // it, so the countdowns keep their real length.
    const TDateTime tickNow = zelk::Now();
    if (tickNow < m_lastTickNow) {
        const long double back = static_cast<long double>(m_lastTickNow) - tickNow;
        WaitUntil = static_cast<TDateTime>(WaitUntil - back);
        DismissAt = static_cast<TDateTime>(DismissAt - back);
    }
    m_lastTickNow = tickNow;

    // Each countdown reads the clock once, so that its test and its text
    // agree.
    const TDateTime waitNow = zelk::Now();
    if (waitNow > WaitUntil) {
        BT_OK->setEnabled(true);
        BT_OK->setText("Close");
    } else {
        BT_OK->setText(countdownText("Wait", timeLeft(WaitUntil, waitNow)));
    }

    const TAlarmSetting *alarm = currentAlarmOrNone();
    if (alarm && alarm->AutoDismiss) {
        const TDateTime dismissNow = zelk::Now();
        if (dismissNow >= DismissAt) {
            // Acts like a click on Close, even while Close is disabled.
            pressClose();
        } else {
            LB_AutodismissTime->setText(countdownText("Auto Dismiss in", timeLeft(DismissAt, dismissNow)));
            arrangeControls();
        }
    }
}

void TAlarm_Form::BT_OKClick()
{
    TM_DismissTimer->stop();
}

void TAlarm_Form::FormHide()
{
    TM_DismissTimer->stop();
}

QSize TAlarm_Form::FitPicture(const QSize &picture, const QSize &available)
{
    int pw = picture.width();
    int ph = picture.height();
    const auto sx = static_cast<double>(qz::Divide(available.width(), pw));
    const auto sy = static_cast<double>(qz::Divide(available.height(), ph));
    const double scale = sx > sy ? sy : sx;
    if (scale < 1) {
        ph = static_cast<int>(std::floor(static_cast<long double>(ph) * scale));
        pw = static_cast<int>(std::floor(static_cast<long double>(pw) * scale));
    }
    return QSize(pw, ph);
}

} // namespace forms
