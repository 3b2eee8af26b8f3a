#include "TSettings.h"

#include "AlarmClock.h"
#include "ErrorReport.h"
#include "LayoutHelpers.h"
#include "TAlarmDetailPage.h"
#include "TAlarmsPage.h"

#include <QKeyEvent>
#include <QListView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimeEdit>

#include <algorithm>

using platform::Guard;

namespace forms {

TSettings::TSettings(core::AlarmClock &clock, QWidget *parent)
    : QDialog(parent)
    , m_clock(clock)
{
    setObjectName("Settings");
    setWindowTitle(tr("Zelk Alarm Preferences"));
    // A fixed dialog with only a close box: no minimise, no maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Modal for the clock window, not for the whole program: the icon in
    // the notification area must still answer, so that a program minimised
    // with this dialog can be brought back.
    setWindowModality(Qt::WindowModal);
    setFont(QFont("MS Sans Serif", 8));

    PageControl1 = layout::place(new QStackedWidget(this), "PageControl1", 0, 0, DesignWidth, DesignHeight);
    TS_Alarms = new TAlarmsPage(clock, PageControl1);
    TS_AlarmDetail = new TAlarmDetailPage(clock, PageControl1);
    PageControl1->addWidget(TS_Alarms);
    PageControl1->addWidget(TS_AlarmDetail);
    // As designed, or wider where a style makes the editor's Timing row
    // wider: both pages then take the width.
    const int grow = TS_AlarmDetail->NeededWidth() - TAlarmDetailPage::DesignWidth;
    TS_AlarmDetail->SetWidth(TS_AlarmDetail->NeededWidth());
    TS_Alarms->SetWidth(TAlarmsPage::DesignWidth + grow);
    // Taller where the editor's rows of days need it.
    const int height = DesignHeight + TS_AlarmDetail->NeededGrowth();
    PageControl1->resize(DesignWidth + grow, height);
    setFixedSize(DesignWidth + grow, height);

    connect(TS_Alarms, &TAlarmsPage::editRequested, this, [this](uint64_t id) { Guard([&] { aEditExecute(id); }); });
    connect(TS_AlarmDetail, &TAlarmDetailPage::done, this, &TSettings::backToList);
}

TSettings::~TSettings() = default;

void TSettings::fitToScreen()
{
    if (const QScreen *shownOn = screen())
        FitInto(shownOn->availableGeometry());
}

void TSettings::FitInto(const QRect &room)
{
    // On a screen too small for the dialog (a laptop's at a high scale) the
    // pages scroll inside a dialog that fits, so that no control is out of
    // reach; otherwise the dialog stays as designed.
    // The window manager's frame; before the first showing, a caption's worth.
    const int frameWidth = std::max(frameGeometry().width() - width(), 0);
    const int frameHeight = std::max(frameGeometry().height() - height(), 32);
    const QSize full = PageControl1->size();
    const QSize most(room.width() - frameWidth, room.height() - frameHeight);
    if (!m_scroll && full.width() <= most.width() && full.height() <= most.height())
        return;
    if (!m_scroll) {
        m_scroll = new QScrollArea(this);
        m_scroll->setObjectName("ScrollBox");
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidget(PageControl1);
        // Made as the dialog shows: shown with it.
        m_scroll->show();
        PageControl1->show();
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    QSize fits = full.boundedTo(most);
    if (fits.height() < full.height())
        fits.setWidth(std::min(full.width() + bar, most.width()));
    if (fits.width() < full.width())
        fits.setHeight(std::min(fits.height() + bar, most.height()));
    setFixedSize(fits);
    m_scroll->setGeometry(0, 0, fits.width(), fits.height());
    // Kept on the screen, frame and all.
    const QRect outer(pos(), fits + QSize(frameWidth, frameHeight));
    move(std::clamp(outer.left(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
         std::clamp(outer.top(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
}

void TSettings::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        fitToScreen();
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Guard([this] { FormShow(); });
}

void TSettings::FormShow()
{
    PageControl1->setCurrentWidget(TS_Alarms);
    // A single alarm's line shows its date, which moves on as it rings.
    m_clock.RefreshTexts();
    TS_Alarms->lbAlarms->setFocus();
}

void TSettings::aEditExecute(uint64_t alarmId)
{
    if (TS_AlarmDetail->Edit(alarmId)) {
        PageControl1->setCurrentWidget(TS_AlarmDetail);
        // The editor starts at its first field, whichever control of the
        // page had the focus when it was left, so that the time typed right
        // away goes into Start.
        TS_AlarmDetail->ED_TimeStart->setFocus(Qt::OtherFocusReason);
    }
}

void TSettings::backToList()
{
    PageControl1->setCurrentWidget(TS_Alarms);
    TS_Alarms->ShowAfterEdit(TS_AlarmDetail->EditedId());
    TS_Alarms->lbAlarms->setFocus();
}

void TSettings::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    // Closing the dialog drops an edit that was not saved; a new alarm that
    // was never saved goes with it.
    if (PageControl1->currentWidget() == TS_AlarmDetail) {
        TS_AlarmDetail->Abandon();
        backToList();
    }
}

void TSettings::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible() && (windowState() & Qt::WindowMinimized))
        emit minimized();
}

void TSettings::keyPressEvent(QKeyEvent *event)
{
    // Escape on the editor page is Cancel; on the Alarms page it closes the
    // dialog, as the system's close keystroke.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        PageControl1->currentWidget() == TS_AlarmDetail) {
        event->accept();
        Guard([this] { TS_AlarmDetail->BT_CancelClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace forms
