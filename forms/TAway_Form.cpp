/*
 * Present takes in a delivery, remembers its id and shows its missed alarms. Close, Escape and the
 * window's close button end in finish, which hides nothing itself but asks the clock to dismiss
 * that id. The notice goes once the clock's deliveryEnded names the same id. Until then
 * m_presenting stays true, and by it the event handlers tell a hide or minimise from outside,
 * which comeBack undoes, from the notice's proper end.
 */
#include "TAway_Form.h"

#include "Accessibility.h"
#include "ErrorReport.h"
#include "Foreground.h"
#include "Screens.h"
#include "Text.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace forms {

namespace {

// What a window manager adds around a window before it has said so: a title
// bar and thin borders.
constexpr QMargins UsualFrame(4, 32, 4, 4);

} // namespace

TAway_Form::TAway_Form(core::AlarmClock &clock, QWidget *parent)
    : QDialog(parent)
    , m_clock(clock)
{
    setObjectName("Away_Form");
    setWindowTitle(tr("While you were away"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);

    LB_Heading = new QLabel(tr("While you were away"), this);
    LB_Heading->setObjectName("LB_Heading");
    QFont heading = LB_Heading->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    LB_Heading->setFont(heading);

    SB_Missed = new QScrollArea(this);
    SB_Missed->setObjectName("SB_Missed");
    SB_Missed->setAccessibleName(tr("Missed alarms"));
    SB_Missed->setFrameShape(QFrame::NoFrame);
    SB_Missed->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SB_Missed->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SB_Missed->setWidgetResizable(true);
    SB_Missed->viewport()->setAutoFillBackground(false);

    // Made without a parent, since setWidget below hands it to the scroll area, which then owns
    // it.
    LB_Missed = new QLabel;
    LB_Missed->setObjectName("LB_Missed");
    LB_Missed->setTextFormat(Qt::PlainText);
    LB_Missed->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LB_Missed->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SB_Missed->setWidget(LB_Missed);

    auto *buttons = new QDialogButtonBox(this);
    BT_OK = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    BT_OK->setObjectName("BT_OK");
    BT_OK->setDefault(true);
    connect(BT_OK, &QPushButton::clicked, this, &TAway_Form::finish);

    // A reader announces the notice as an alert that lists what was missed,
    // and starts at Close.
    accessibility::SetRole(this, QAccessible::AlertMessage);
    BT_OK->setFocus(Qt::OtherFocusReason);

    auto *layout = new QVBoxLayout(this);
    // The dialog is held at its layout's size hint, so giving SB_Missed a fixed size is what
    // resizes the whole window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(LB_Heading);
    layout->addWidget(SB_Missed);
    layout->addWidget(buttons);

    // The flag is cleared before hide(), because hideEvent would otherwise take this for a hide
    // from outside and bring the notice back.
    connect(&m_clock, &core::AlarmClock::deliveryEnded, this, [this](uint64_t id) {
        if (m_presenting && id == m_deliveryId) {
            m_presenting = false;
            hide();
        }
    });
    connect(&m_clock, &core::AlarmClock::deliveryChanged, this, [this](const core::Delivery &delivery) {
        if (m_presenting && delivery.Id == m_deliveryId)
            showMissed(delivery);
    });
}

void TAway_Form::fitToWorkArea()
{
    // The list's own size, then as much of it as the work area leaves room
    // for beside the heading, Close and the window's frame; a scroll bar
    // takes its width (or height) beside what it scrolls.
    const QRect work = platform::Screens::WorkAreaNearest(platform::Screens::CursorPos());
    // Before the native window exists there is no handle, and its margins may still be null after
    // that; either way UsualFrame stands in.
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame = UsualFrame;
    // With the list at full size, the layout's hint less the list is what everything else needs.
    // For a 300x1200 list, others of 20x90, the usual frame and a 1920x1040 work area, room is
    // 1892x914.
    const QSize list = LB_Missed->sizeHint();
    SB_Missed->setFixedSize(list);
    layout()->activate();
    const QSize others = layout()->sizeHint() - list;
    const QSize room(std::max(0, work.width() - frame.left() - frame.right() - others.width()),
                     std::max(0, work.height() - frame.top() - frame.bottom() - others.height()));
    QSize shown = list;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, SB_Missed);
    // Height comes first, because a vertical bar widens the area and may make it too wide in turn.
    // The 300x1200 list with a 15 pixel bar becomes 315x914, which the width test leaves alone.
    if (shown.height() > room.height())
        shown = QSize(shown.width() + bar, room.height());
    if (shown.width() > room.width())
        shown = QSize(room.width(), std::min(room.height(), shown.height() + bar));
    SB_Missed->setFixedSize(shown);
    layout()->activate();
    // move() places the frame's corner while size() leaves the frame out, so the frame is added
    // before centring.
    const QSize outer = size().grownBy(frame);
    move(work.left() + (work.width() - outer.width()) / 2, work.top() + (work.height() - outer.height()) / 2);
}

bool TAway_Form::Present(const core::Delivery &delivery)
{
    // A refused delivery leaves the shown one's id and list untouched.
    if (m_presenting)
        return false;
    m_deliveryId = delivery.Id;
    m_presenting = true;
    showMissed(delivery);
    // Only a new notice starts at the top; a deliveryChanged refresh does not reset the scroll
    // position.
    SB_Missed->verticalScrollBar()->setValue(0);
    show();
    return true;
}

void TAway_Form::showMissed(const core::Delivery &delivery)
{
    // The lines serve both the label and the spoken description. A single arg call fills both
    // places there, so a "%1" inside a line stays as it is.
    const QStringList lines = core::MissedLines(delivery, zelk::Now());
    LB_Missed->setText(lines.join('\n'));
    //: %1 is the heading, %2 the missed alarms, each after a semicolon
    setAccessibleDescription(tr("%1: %2").arg(LB_Heading->text(), lines.join(tr("; ", "between missed alarms"))));
    fitToWorkArea();
}

void TAway_Form::finish()
{
    if (m_presenting)
        platform::Guard([this] { m_clock.Dismiss(m_deliveryId); });
}

void TAway_Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    platform::KeepOnAllDesktops(platform::WindowIdOf(this));
    // Put off until control is back in the event loop, after the show under way has finished.
    QTimer::singleShot(0, this, [this] { platform::ForceForegroundWindow(platform::WindowIdOf(this)); });
}

void TAway_Form::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (m_presenting)
        comeBack();
}

void TAway_Form::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_presenting && (windowState() & Qt::WindowMinimized))
        comeBack();
}

void TAway_Form::comeBack()
{
    // The delivery may end during these 100 ms, so the flag is tested again when the timer fires.
    QTimer::singleShot(100, this, [this] {
        if (!m_presenting)
            return;
        // Only the minimised bit is cleared, keeping any other window state; show() then covers
        // the case where the window was hidden instead.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        platform::ForceForegroundWindow(platform::WindowIdOf(this));
    });
}

void TAway_Form::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open until the clock reports the delivery's end.
    event->ignore();
    finish();
}

void TAway_Form::reject()
{
    // QDialog's own would only hide the notice, and it would come back.
    finish();
}

} // namespace forms
