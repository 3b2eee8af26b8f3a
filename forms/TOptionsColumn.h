#pragma once
// The options column of the preferences dialog's Alarms page: what the
// clock window and the taskbar show, whether minimising goes to the
// notification area, how forcefully an alarm comes to the front, how long
// an alarm dialog holds its Close button, how long Snooze waits,
// whether rings are posted to the desktop's notifications too, and how
// long a repeating sound plays before it stops by itself (Ring For). It
// shows the alarm clock's options and hands every change to the clock at
// once, which keeps and saves them; there is no apply step.
//
// Where each control stands is in TOptionsColumn_Layout.cpp; the places
// count from the column's left edge, which stands at 296 on the page.

#include "ApplicationOptions.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace core {
class AlarmClock;
} // namespace core

namespace forms {

class TRadioGroup;
class TUpDown;

class TOptionsColumn : public QWidget {
    Q_OBJECT
public:
    // Where the column stands on its page as designed, and its width.
    static constexpr int DesignLeft = 296;
    static constexpr int DesignWidth = 121;

    TOptionsColumn(core::AlarmClock &clock, QWidget *parent);

    // The width the captions need: the designed width or more.
    int NeededWidth() const;
    // Makes the column this wide; the two groups take the whole width.
    void SetWidth(int width);

    // The options as the controls hold them now.
    zelk::ApplicationOptions Options() const;
    // Sets the controls to the clock's options, the enabling rules running
    // for every box whose state changes.
    void LoadSettings();

    // Handlers, named after their control and event.
    void CB_AlarmInFrontClick();
    void ckWaitTimeClick();

    TRadioGroup *rgWindowCaption;
    TRadioGroup *rgApplicationCaption;
    QCheckBox *CB_AlarmInFront;
    QCheckBox *CB_Agressive;
    QCheckBox *CB_MinToTray;
    QCheckBox *ckWaitTime;
    QLineEdit *eWait;
    TUpDown *spWait;
    QLabel *lSnooze;
    QLineEdit *eSnooze;
    TUpDown *spSnooze;
    QCheckBox *CB_NotifyDesktop;
    QLabel *lRingFor;
    QLineEdit *eRingFor;
    TUpDown *spRingFor;

private:
    void buildColumn();
    // A control changed: the clock takes the options (not while loading).
    void changed();

    core::AlarmClock &m_clock;
    bool m_loading = false;
};

} // namespace forms
