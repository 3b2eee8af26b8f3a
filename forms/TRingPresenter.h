#pragma once
// How the program presents a ring the clock hands over: the alarm dialog or
// the "While you were away" notice, each made on first use and standing on
// its own (a window manager would minimise a dialog of the clock window with
// it). It remembers the window the user was in and gives it the focus back
// when the ring ends, brings the clock window forward first when Alarm In
// Front is on and the window can be seen, and with the aggressive option on
// keeps pulling the alarm dialog to the front. A ring is shown whatever the
// clock window's state: shown, minimised, or withdrawn to the notification
// area.

#include "AlarmClock.h"
#include "Foreground.h"

#include <QObject>

class QTimer;
class QWidget;

namespace forms {

class TAlarm_Form;
class TAway_Form;

class TRingPresenter : public QObject {
    Q_OBJECT
public:
    // `window` is the clock window that Alarm In Front brings forward; none
    // leaves it out.
    explicit TRingPresenter(core::AlarmClock &clock, QWidget *window = nullptr, QObject *parent = nullptr);
    ~TRingPresenter() override;

    // Presents a ring the clock handed over: remembers the window the user
    // is in, brings the program forward (Alarm In Front) and shows the
    // dialog, which goes when the clock says the ring ended.
    void ShowAlarmDialog(const core::Delivery &delivery);

    // The windows made on first use (none before).
    TAlarm_Form *AlarmForm() const { return m_alarmForm; }
    TAway_Form *AwayForm() const { return m_awayForm; }
    TAlarm_Form &EnsureAlarmForm();
    TAway_Form &EnsureAwayForm();

    // Aggressive: while the alarm dialog is out and the option is on, it is
    // pulled back to the front four times a second.
    QTimer *TM_FrontTimer;
    void TM_FrontTimerTimer();

signals:
    // A ring's window came out, or went (its ring ended).
    void presented();
    void done();

private:
    void deliveryDone();
    // The front timer runs only while it has something to do.
    void keepInFront();

    core::AlarmClock &m_clock;
    QWidget *m_window;
    TAlarm_Form *m_alarmForm = nullptr;
    TAway_Form *m_awayForm = nullptr;
    // The window that had the focus when the ring was presented.
    platform::WindowId m_foregroundBefore = 0;
};

} // namespace forms
