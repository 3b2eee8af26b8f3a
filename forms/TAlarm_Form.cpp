#include "TAlarm_Form.h"

#include "ErrorReport.h"
#include "Errors.h"
#include "Foreground.h"
#include "Picture.h"
#include "Screens.h"
#include "StoredSettings.h"
#include "Text.h"
#include "qzRectUtils.h"

#include <QCloseEvent>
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

namespace {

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

// Sizing rounds for a message that wraps further as the dialog narrows.
constexpr int MessageRounds = 3;

TDateTime daysFromMs(int64_t ms)
{
    return static_cast<TDateTime>(static_cast<long double>(ms) / zelk::MSecsPerDay);
}

} // namespace

TAlarm_Form::TAlarm_Form(core::AlarmClock &clock, QWidget *parent)
    : QDialog(parent)
    , m_clock(clock)
{
    setObjectName("Alarm_Form");
    //: The program's name
    setWindowTitle(tr("Zelk Alarm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    buildControls();
    showPicture(placeholderPicture());

    connect(TM_DismissTimer, &QTimer::timeout, this, [this] { Guard([this] { TM_DismissTimerTimer(); }); });
    connect(BT_OK, &QPushButton::clicked, this, [this] { ask(1); });
    connect(BT_Snooze, &QPushButton::clicked, this, [this] { ask(2); });
    // The clock ends the ring (for these buttons, the command line, the
    // desktop's notification, or by itself), and says when its wait is over.
    connect(&m_clock, &core::AlarmClock::deliveryEnded, this, [this](uint64_t id) { ended(id); });
    connect(&m_clock, &core::AlarmClock::deliveryChanged, this, [this](const core::Delivery &delivery) {
        if (m_presenting && delivery.Id == m_delivery.Id) {
            showNoSound();
            Guard([this] { TM_DismissTimerTimer(); });
        }
    });

    Guard([this] { FormCreate(); });
}

TAlarm_Form::~TAlarm_Form()
{
    Guard([this] { FormHide(); });
}

// ---------------------------------------------------------------------------
// Presenting and ending

bool TAlarm_Form::Present(const core::Delivery &delivery)
{
    if (m_presenting)
        return false;
    m_delivery = delivery;
    m_presenting = true;
    ModalResult = 0;
    show(); // FormShow
    return true;
}

void TAlarm_Form::ask(int result)
{
    if (!m_presenting) {
        // Up without a delivery (its showing failed): nothing to end, but
        // the window still goes.
        hide();
        return;
    }
    // The clock decides; during the wait it refuses, and nothing happens.
    ModalResult = result;
    const QString refused = result == 2 ? m_clock.Snooze(m_delivery.Id) : m_clock.Dismiss(m_delivery.Id);
    if (!refused.isEmpty() && m_presenting)
        ModalResult = 0;
}

void TAlarm_Form::ended(uint64_t deliveryId)
{
    if (!m_presenting || deliveryId != m_delivery.Id)
        return;
    if (ModalResult == 0)
        ModalResult = 1; // closed by itself, or from outside
    const int result = ModalResult;
    Guard([this, result] { result == 2 ? BT_SnoozeClick() : BT_OKClick(); });
    m_presenting = false;
    hide();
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

void TAlarm_Form::showEvent(QShowEvent *event)
{
    if (event->spontaneous())
        return; // the window manager mapped it again: nothing to prepare
    if (m_comingBack) {
        // The same showing goes on: its countdowns, texts and place stay.
        platform::KeepOnAllDesktops(platform::WindowIdOf(this));
        return;
    }
    m_foregroundPending = false;
    m_inShowEvent = true;
    Guard([this] { FormShow(); });
    m_inShowEvent = false;
    // Nothing but a failure before the countdown starts can leave it off;
    // without it nothing would ever enable Close.
    if (!TM_DismissTimer->isActive()) {
        BT_OK->setEnabled(true);
        BT_Snooze->setEnabled(true);
    }
    takeFocus();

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

    // A picture that could not be shown is reported once the dialog is up,
    // so that the report names what failed beside the alarm it belongs to.
    // The report belongs to the active window and stands over it: it waits
    // until the window manager has made the dialog active, else the dialog,
    // which stays on top, would cover it. A window manager that does not
    // activate it gets the report a little later all the same.
    if (!m_pictureError.isEmpty()) {
        if (isActiveWindow())
            QTimer::singleShot(0, this, [this] { reportPicture(); });
        else
            QTimer::singleShot(ReportWithoutActivationMs, this, [this] { reportPicture(); });
    }
}

void TAlarm_Form::reportPicture()
{
    const QString text = std::exchange(m_pictureError, QString());
    if (!text.isEmpty())
        platform::ErrorReport::Show(platform::fromQ(text));
}

void TAlarm_Form::hideEvent(QHideEvent *event)
{
    if (m_presenting) {
        // Hidden by a window manager (minimised, or withdrawn): the alarm has
        // not been closed, so the dialog comes back.
        comeBack();
        return;
    }
    Q_UNUSED(event);
    Guard([this] { FormHide(); });
}

void TAlarm_Form::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_pictureError.isEmpty())
        QTimer::singleShot(0, this, [this] { reportPicture(); });
    if (event->type() == QEvent::WindowStateChange && m_presenting && (windowState() & Qt::WindowMinimized))
        comeBack();
}

void TAlarm_Form::comeBack()
{
    // After the window manager has finished what it is doing with the window.
    QTimer::singleShot(100, this, [this] {
        if (!m_presenting)
            return;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        m_comingBack = true;
        show();
        m_comingBack = false;
        raise();
        platform::ForceForegroundWindow(platform::WindowIdOf(this));
    });
}

void TAlarm_Form::closeEvent(QCloseEvent *event)
{
    // The window manager's close (Alt+F4) counts as Close, and like Close it
    // does nothing during the wait.
    event->ignore();
    if (BT_OK->isEnabled())
        ask(1);
}

void TAlarm_Form::keyPressEvent(QKeyEvent *event)
{
    // Escape would end the dialog behind the wait's back.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // S snoozes, as Alt+S does, once Snooze can be used.
    if (event->key() == Qt::Key_S && !(event->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier))) {
        event->accept();
        if (BT_Snooze->isEnabled() && BT_Snooze->isVisible())
            BT_Snooze->click();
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
    m_shownPicture = picture.size();
    imAlarm->setPixmap(QPixmap::fromImage(picture));
}

void TAlarm_Form::showNoSound()
{
    const QString text = m_presenting ? m_clock.NoSoundText(Alarm()) : QString();
    LB_NoSound->setText(text);
    LB_NoSound->adjustSize();
    LB_NoSound->setVisible(!text.isEmpty());
    // A line that comes while the dialog is out widens it as far as it needs.
    if (m_presenting && isVisible() && width() < MinimumDialogSize().width())
        setFixedSize(MinimumDialogSize().width(), height());
    arrangeControls();
}

bool TAlarm_Form::autoDismisses() const
{
    return m_presenting && m_clock.DismissLeftMs().has_value();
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
    if (!m_presenting)
        throw zelk::Exception(platform::fromQ(tr("There is no alarm to show")));
    const TAlarmSetting &alarm = Alarm();
    MessageLB->setText(platform::toQ(alarm.Message));
    NextLB->setText(m_clock.NextAlarmText());
    showNoSound();

    // The clock keeps the deadlines; the dialog shows them.
    const TDateTime now = zelk::Now();
    const bool open = m_clock.CanClose();
    BT_OK->setEnabled(open);
    BT_Snooze->setEnabled(open);
    DismissAt = zelk::AddX(now, daysFromMs(m_clock.DismissLeftMs().value_or(0)));
    LB_AutodismissTime->clear();
    WaitUntil = zelk::AddX(now, daysFromMs(m_clock.WaitLeftMs()));
    //: The alarm dialog's button: Close, or Wait while the alarm cannot be closed yet
    BT_OK->setText(open ? tr("Close") : tr("Wait"));
    // The first draw comes a quarter second after the showing, as it always
    // has (Close reads "Wait" until then); later ones as the texts change.
    TM_DismissTimer->start(FirstDrawMs);

    // A picture that cannot be shown gives the drawn one, and a report that
    // names the file once the dialog is up.
    m_pictureError.clear();
    //: What a screen reader names the alarm's picture when it is the drawn one
    QString pictureName = tr("Picture");
    if (usesBuiltInPicture(alarm.Picture)) {
        showPicture(placeholderPicture());
    } else {
        try {
            platform::Picture loaded;
            alarm.LoadPicture(loaded);
            if (loaded.width() <= 0 || loaded.height() <= 0)
                throw zelk::Exception(platform::fromQ(tr("The picture is empty")));
            showPicture(loaded.image());
            pictureName = QFileInfo(platform::toQ(alarm.Picture)).fileName();
        } catch (const std::exception &error) {
            showPicture(placeholderPicture());
            //: %1 is the picture's file, %2 the alarm's message, %3 the reason
            m_pictureError = tr("The picture \"%1\" of the alarm \"%2\" cannot be shown: %3")
                                 .arg(platform::toQ(alarm.Picture), platform::toQ(alarm.Message),
                                      platform::ErrorReport::TextFor(error.what()));
        }
    }
    describeForReaders(pictureName);

    const QRect work = platform::Screens::WorkAreaNearest(platform::Screens::CursorPos());
    const int workWidth = work.width();
    const int workHeight = work.height();

    // Never narrower than the bottom row, nor lower than one line of message
    // above it; the picture then stands centred in its place. The message's
    // lines past the first come out of the picture's room; a smaller picture
    // can make the dialog narrower and the message wrap once more, so a few
    // rounds settle it, and the last one keeps the width it had.
    const QSize least = MinimumDialogSize();
    int extra = 0;
    int dialogWidth = 0;
    for (int round = 0;; ++round) {
        m_shownPicture = FitPicture(m_picture.size(),
                                    QSize(workWidth - ChromeWidth, std::max(0, workHeight - ChromeHeight - extra)));
        if (round < MessageRounds)
            dialogWidth = std::max(m_shownPicture.width() + ChromeWidth, least.width());
        const int needed = std::min(MessageExtraHeight(dialogWidth), std::max(0, workHeight - ChromeHeight));
        if (needed <= extra || round == MessageRounds)
            break;
        extra = needed;
    }
    setFixedSize(dialogWidth, std::max(m_shownPicture.height() + ChromeHeight + extra, least.height()));
    arrangeControls();

    move(work.left() + (workWidth - width()) / 2, work.top() + (workHeight - height()) / 2);

    if (m_inShowEvent)
        m_foregroundPending = true; // made as soon as the window is mapped
    else
        platform::ForceForegroundWindow(platform::WindowIdOf(this));
}

void TAlarm_Form::TM_DismissTimerTimer()
{
    if (!m_presenting)
        return;

    // What the clock says of the ring: the wait, the auto-dismissal (which
    // the clock carries out), and when it rings next.
    if (m_clock.CanClose()) {
        const bool waited = !BT_OK->isEnabled();
        BT_OK->setEnabled(true);
        BT_Snooze->setEnabled(true);
        BT_OK->setText(tr("Close"));
        if (waited)
            takeFocus();
    } else {
        BT_OK->setText(core::WaitText(m_clock.WaitLeftMs()));
    }
    bool rearrange = false;
    if (const std::optional<int64_t> left = m_clock.DismissLeftMs()) {
        LB_AutodismissTime->setText(core::AutoDismissText(*left));
        rearrange = true;
    }
    const QString next = m_clock.NextAlarmText();
    if (NextLB->text() != next) {
        NextLB->setText(next);
        rearrange = true;
    }
    if (rearrange)
        arrangeControls();
    drawAgainWhenATextChanges();
}

void TAlarm_Form::drawAgainWhenATextChanges()
{
    // A countdown's text changes as its time left passes a whole second:
    // the dialog draws again just past the next such moment, and once more
    // if the timer came a little early. The clock tells of the wait's end
    // itself and closes the ring on time. Without a countdown only "Next
    // alarm in" can change, at a whole minute of the wall clock: the dialog
    // looks again just past each whole second of it.
    int64_t delayMs = 1000 - zelk::Clock::ReadAll().UtcMs % 1000 + 1;
    auto sooner = [&delayMs](int64_t leftMs) {
        if (leftMs > 0)
            delayMs = std::min(delayMs, leftMs % 1000 + 1);
    };
    if (!m_clock.CanClose())
        sooner(m_clock.WaitLeftMs());
    if (const std::optional<int64_t> left = m_clock.DismissLeftMs())
        sooner(*left);
    TM_DismissTimer->start(int(delayMs));
}

void TAlarm_Form::BT_OKClick()
{
    TM_DismissTimer->stop();
}

void TAlarm_Form::BT_SnoozeClick()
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
