// Where each control of the options column stands: left, top, width and
// height in pixels from the column's own top-left corner (the page's 296, 0
// as designed). The snooze length stands under the wait time, the
// desktop's notifications under it, and Ring For last, in the room the
// column had left below them.

#include "TOptionsColumn.h"

#include "LayoutHelpers.h"
#include "StoredSettings.h"
#include "TRadioGroup.h"
#include "TUpDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace forms {

using namespace layout;

void TOptionsColumn::buildColumn()
{
    setObjectName("OptionsColumn");
    const QStringList choices = {tr("Time of next alarm"), tr("Time til next alarm")};
    //: The group of what the clock window shows
    rgWindowCaption = place(new TRadioGroup(tr("Window"), choices, this), "rgWindowCaption", 0, 0, 121, 65);
    rgWindowCaption->setToolTip(tr("What is shown in the Zelk Alarm window?"));
    rgWindowCaption->SetItemIndex(1);
    //: The group of what the program's taskbar entry shows
    rgApplicationCaption = place(new TRadioGroup(tr("Taskbar"), choices, this), "rgApplicationCaption", 0, 72, 121, 65);
    rgApplicationCaption->setToolTip(tr("What is shown on the Taskbar for Zelk Alarm?"));
    rgApplicationCaption->SetItemIndex(1);

    CB_AlarmInFront = checkBox(this, "CB_AlarmInFront", tr("Alarm In Front"), 8, 144, 97);
    CB_AlarmInFront->setToolTip(tr("Does the Alarm force its way in front of other applications?"));
    CB_Agressive = checkBox(this, "CB_Agressive", tr("Aggressive"), 8, 168, 97);
    CB_Agressive->setToolTip(tr("Does Zelk Alarm aggressively interrupt you?"));
    CB_Agressive->setEnabled(false);
    CB_MinToTray = checkBox(this, "CB_MinToTray", tr("Minimize to Tray"), 8, 192, 97);
    CB_MinToTray->setToolTip(tr("Should Zelk Alarm minimize to the System Tray instead of the Taskbar?"));
    CB_MinToTray->setChecked(true);
    ckWaitTime = checkBox(this, "ckWaitTime", tr("Wait Time"), 8, 216, 113);
    ckWaitTime->setToolTip(tr("Prevent immediate dismissal of an alarm."));
    eWait = numberBox(this, "eWait", 30, 234, 33, 100);
    eWait->setAccessibleName(tr("Wait Time in seconds"));
    spWait = place(new TUpDown(this), "spWait", eWait->geometry().right() + 1, 234, 16, 21);
    spWait->Associate(eWait);
    eWait->setEnabled(false);
    spWait->setEnabled(false);
    label(this, "lSecWait", tr("sec", "after the seconds of Wait Time"), spWait->geometry().right() + 6, 237);

    //: Above the minutes Snooze waits before the alarm rings again
    lSnooze = label(this, "lSnooze", tr("Snooze"), 8, 262);
    lSnooze->setToolTip(tr("How long Snooze in an alarm dialog waits before the alarm rings again."));
    eSnooze = numberBox(this, "eSnooze", 30, 278, 33, 120);
    eSnooze->setAccessibleName(tr("Snooze in minutes"));
    lSnooze->setBuddy(eSnooze);
    spSnooze = place(new TUpDown(this), "spSnooze", eSnooze->geometry().right() + 1, 278, 16, 21);
    spSnooze->SetRange(1, 120);
    spSnooze->Associate(eSnooze);
    label(this, "lMinSnooze", tr("min", "after the minutes of Snooze"), spSnooze->geometry().right() + 6, 281);

    CB_NotifyDesktop = checkBox(this, "CB_NotifyDesktop", tr("Notify the Desktop"), 8, 306, 113);
    CB_NotifyDesktop->setToolTip(tr("Post each alarm to the desktop's notifications too."));
    CB_NotifyDesktop->setChecked(true);

    //: Above the minutes a repeating sound plays before it stops
    lRingFor = label(this, "lRingFor", tr("Ring &For"), 8, 330);
    lRingFor->setToolTip(tr("How long a repeating sound plays before it stops by itself."));
    eRingFor = numberBox(this, "eRingFor", 30, 346, 33, 60);
    eRingFor->setAccessibleName(tr("Ring For in minutes"));
    lRingFor->setBuddy(eRingFor);
    spRingFor = place(new TUpDown(this), "spRingFor", eRingFor->geometry().right() + 1, 346, 16, 21);
    spRingFor->SetRange(zelk::MinRingMinutes, zelk::MaxRingMinutes);
    spRingFor->Associate(eRingFor);
    spRingFor->SetPosition(zelk::ApplicationOptions{}.RingMinutes);
    label(this, "lMinRingFor", tr("min", "after the minutes of Ring For"), spRingFor->geometry().right() + 6, 349);

    resize(NeededWidth(), 433);
}

int TOptionsColumn::NeededWidth() const
{
    int column = DesignWidth;
    for (const TRadioGroup *group : {rgWindowCaption, rgApplicationCaption})
        column = std::max(column, group->minimumSizeHint().width());
    for (const QCheckBox *box : {CB_AlarmInFront, CB_Agressive, CB_MinToTray, ckWaitTime, CB_NotifyDesktop})
        column = std::max(column, box->width() + 8);
    for (const QWidget *child : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        column = std::max(column, child->geometry().right() + 1);
    return column;
}

// Only the two groups stretch; their resizeEvent() then lays out the radio buttons anew. The width
// is taken unchecked, so it should be at least NeededWidth().
void TOptionsColumn::SetWidth(int width)
{
    for (TRadioGroup *group : {rgWindowCaption, rgApplicationCaption})
        group->resize(width, group->height());
    resize(width, height());
}

} // namespace forms
