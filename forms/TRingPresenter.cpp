#include "TRingPresenter.h"

#include "ErrorReport.h"
#include "TAlarm_Form.h"
#include "TAway_Form.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

using platform::Guard;

namespace forms {

TRingPresenter::TRingPresenter(core::AlarmClock &clock, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_window(window)
{
    TM_FrontTimer = new QTimer(this);
    TM_FrontTimer->setObjectName("TM_FrontTimer");
    TM_FrontTimer->setTimerType(Qt::PreciseTimer);
    TM_FrontTimer->setInterval(250);
    connect(TM_FrontTimer, &QTimer::timeout, this, [this] { Guard([this] { TM_FrontTimerTimer(); }); });

    connect(&m_clock, &core::AlarmClock::deliveryReady, this,
            [this](const core::Delivery &delivery) { Guard([&] { ShowAlarmDialog(delivery); }); });
    connect(&m_clock, &core::AlarmClock::deliveryEnded, this, &TRingPresenter::deliveryDone);
    // The option may be turned on or off while the dialog is out.
    connect(&m_clock, &core::AlarmClock::optionsChanged, this, &TRingPresenter::keepInFront);
    connect(&m_clock, &core::AlarmClock::settingsReloaded, this, &TRingPresenter::keepInFront);
}

TRingPresenter::~TRingPresenter()
{
    delete m_alarmForm;
    delete m_awayForm;
}

TAlarm_Form &TRingPresenter::EnsureAlarmForm()
{
    if (!m_alarmForm)
        m_alarmForm = new TAlarm_Form(m_clock);
    return *m_alarmForm;
}

TAway_Form &TRingPresenter::EnsureAwayForm()
{
    if (!m_awayForm)
        m_awayForm = new TAway_Form(m_clock);
    return *m_awayForm;
}

void TRingPresenter::ShowAlarmDialog(const core::Delivery &delivery)
{
    m_foregroundBefore = platform::ForegroundWindow();
    if (m_window && m_clock.Options().AlarmInFront && m_window->isVisible() && !m_window->isMinimized()) {
        m_window->raise();
        platform::SetForegroundWindow(platform::WindowIdOf(m_window));
    }
    // Each window hides itself when the clock says the ring ended.
    if (delivery.IsAwayNotice())
        EnsureAwayForm().Present(delivery);
    else
        EnsureAlarmForm().Present(delivery);
    keepInFront();
    emit presented();
}

void TRingPresenter::deliveryDone()
{
    // The window the user was in gets the focus back. The program asks as
    // the user's pager would: it is giving the focus back, not taking it.
    if (m_foregroundBefore)
        platform::ForceForegroundWindow(m_foregroundBefore);
    m_foregroundBefore = 0;
    // One ring is out at a time, and this one ended.
    TM_FrontTimer->stop();
    emit done();
}

void TRingPresenter::keepInFront()
{
    const bool needed = m_alarmForm && m_alarmForm->Presenting() && m_clock.Options().AlarmAgressive;
    if (!needed)
        TM_FrontTimer->stop();
    else if (!TM_FrontTimer->isActive())
        TM_FrontTimer->start();
}

void TRingPresenter::TM_FrontTimerTimer()
{
    if (!m_alarmForm || !m_alarmForm->Presenting() || !m_clock.Options().AlarmAgressive)
        return;
    // Not while a window of the program's own stands over the dialog (the
    // report of its picture): pulling the focus away would leave that
    // window without the keys.
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != m_alarmForm)
        return;
    const platform::WindowId self = platform::WindowIdOf(m_alarmForm);
    if (platform::ForegroundWindow() != self)
        platform::SetForegroundWindow(self);
}

} // namespace forms
