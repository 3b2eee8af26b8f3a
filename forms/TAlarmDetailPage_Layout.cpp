// Where each control of the editor page stands: left, top, width and height
// in pixels within the control's parent.

#include "TAlarmDetailPage.h"

#include "Accessibility.h"
#include "LayoutHelpers.h"
#include "TUpDown.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>

#include <algorithm>

namespace forms {

using namespace layout;

void TAlarmDetailPage::buildPage()
{
    setObjectName("TS_AlarmDetail");
    setWindowTitle(tr("Alarm Detail"));
    QWidget *page = this;

    // The Timing row: the start, the repeat group and three columns of
    // days, each at its designed place or, where the style makes a control
    // before it wider, moved right as far as that one reaches.
    GB_Timing = place(new QGroupBox(tr("Timing"), page), "GB_Timing", 0, 0, DesignWidth, 73);
    //: Above the time an alarm rings at
    label(GB_Timing, "Label3", tr("Start"), 8, 24);
    ED_TimeStart = timePicker(GB_Timing, "ED_TimeStart", tr("Time to Start Alarm signals"), 8, 37);
    //: The field of the time an alarm rings at, as a screen reader names it
    ED_TimeStart->setAccessibleName(tr("Start"));
    const int repeatLeft = std::max(101, ED_TimeStart->geometry().right() + 5);
    GB_Repeating = place(new QGroupBox(GB_Timing), "GB_Repeating", repeatLeft, 10, 161, 57);
    //: Above the minutes between the rings of a repeating alarm
    const QLabel *repeatLabel = label(GB_Repeating, "Label4", tr("Repeat"), 8, 13);
    ED_Interval = numberBox(GB_Repeating, "ED_Interval", 8, 26, 36, 600);
    ED_Interval->setAccessibleName(tr("Repeat every so many minutes"));
    UD_Interval = place(new TUpDown(GB_Repeating), "UD_Interval", ED_Interval->geometry().right() + 1, 26, 15, 21);
    UD_Interval->Associate(ED_Interval);
    UD_Interval->SetRange(1, 600); // minutes, as the alarm keeps them
    // The end's column stands clear of the interval and of a longer caption above it.
    const int endLeft =
        std::max({64, UD_Interval->geometry().right() + 6, repeatLabel->x() + repeatLabel->sizeHint().width() + 6});
    label(GB_Repeating, "Label2", tr("End Time"), endLeft, 13);
    ED_TimeEnd = timePicker(GB_Repeating, "ED_TimeEnd", tr("Time to end Alarm signals"), endLeft, 26);
    ED_TimeEnd->setAccessibleName(tr("End Time"));
    GB_Repeating->resize(std::max(161, ED_TimeEnd->geometry().right() + 9), GB_Repeating->height());
    // The box sits on the group's top edge as its title.
    CB_Repeating = checkBox(GB_Timing, "CB_Repeating", tr("Repeating"), repeatLeft + 6, 7);
    CB_Repeating->raise();
    CB_Repeating->setAutoFillBackground(true);
    CB_Monday = checkBox(GB_Timing, "CB_Monday", tr("Mon", "Monday"), 272, 16);
    CB_Tuesday = checkBox(GB_Timing, "CB_Tuesday", tr("Tue", "Tuesday"), 272, 32);
    CB_Wednesday = checkBox(GB_Timing, "CB_Wednesday", tr("Wed", "Wednesday"), 272, 48);
    CB_Thursday = checkBox(GB_Timing, "CB_Thursday", tr("Thur", "Thursday"), 320, 16);
    CB_Friday = checkBox(GB_Timing, "CB_Friday", tr("Fri", "Friday"), 320, 32);
    CB_Saturday = checkBox(GB_Timing, "CB_Saturday", tr("Sat", "Saturday"), 368, 16);
    CB_Sunday = checkBox(GB_Timing, "CB_Sunday", tr("Sun", "Sunday"), 368, 32);
    // Rows 16 pixels apart as designed, or as far as a style's larger check
    // marks need to stand clear of each other (Adwaita's are 22 pixels).
    const int mark = CB_Monday->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, CB_Monday);
    const int dayHeight = std::max(17, mark + 1);
    const int dayPitch = std::max(16, mark + 2);
    for (const auto &[box, bit] : dayBoxes())
        box->resize(box->width(), dayHeight);
    for (const auto &column : {std::initializer_list<QCheckBox *>{CB_Monday, CB_Tuesday, CB_Wednesday},
                               std::initializer_list<QCheckBox *>{CB_Thursday, CB_Friday},
                               std::initializer_list<QCheckBox *>{CB_Saturday, CB_Sunday}}) {
        int top = 16;
        for (QCheckBox *box : column) {
            box->move(box->x(), top);
            top += dayPitch;
        }
    }
    const int daysRight =
        checkBoxColumns({{std::max(272, GB_Repeating->geometry().right() + 11), {CB_Monday, CB_Tuesday, CB_Wednesday}},
                         {320, {CB_Thursday, CB_Friday}},
                         {368, {CB_Saturday, CB_Sunday}}});
    // The group grows where the rows need more height than it has; what
    // stands below it moves down with it.
    m_neededGrowth = std::max(0, CB_Wednesday->geometry().bottom() - GB_Timing->contentsRect().bottom());
    GB_Timing->resize(GB_Timing->width(), GB_Timing->height() + m_neededGrowth);
    // What the row needs: the days inside the group's frame.
    m_neededWidth = std::max(DesignWidth, daysRight + DesignWidth - GB_Timing->contentsRect().right() - 1);

    GroupBox1 = place(new QGroupBox(tr("Visual Alert"), page), "GroupBox1", 0, 80, DesignWidth, 257);
    // The seconds box keeps its right edge; where the style needs it wider,
    // it takes that width from the message.
    ED_Dismiss = numberBox(GroupBox1, "ED_Dismiss", 326, 34, 33, 3599);
    const int dismissLeft = 326 - (ED_Dismiss->width() - 33);
    CB_Dialog = headBox(GroupBox1, "CB_Dialog", tr("Show Dialog"), 8);
    CB_Dismiss = headBox(GroupBox1, "CB_Dismiss", tr("Auto Dismiss"), dismissLeft);
    CB_Dismiss->setToolTip(tr("Should this Alarm automatically dismiss itself?"));
    const int rowTop = belowHead(CB_Dialog, 34);
    ED_Message = textBox(GroupBox1, "ED_Message", "ED_Message", 8, rowTop, dismissLeft - 5 - 8);
    ED_Message->setToolTip(tr("Alarm Message"));
    ED_Message->setAccessibleName(tr("Message"));
    ED_Dismiss->move(dismissLeft, rowTop);
    ED_Dismiss->setAccessibleName(tr("Auto Dismiss after so many seconds"));
    UD_Dismiss = place(new TUpDown(GroupBox1), "UD_Dismiss", ED_Dismiss->geometry().right() + 1, rowTop, 15, 21);
    UD_Dismiss->Associate(ED_Dismiss);
    UD_Dismiss->SetRange(0, 3599); // seconds; the alarm dialog takes less than an hour
    label(GroupBox1, "lSeconds", tr("sec", "after the seconds of Auto Dismiss"), UD_Dismiss->geometry().right() + 8,
          rowTop + 3);
    shImage = place(new QFrame(GroupBox1), "shImage", 8, 64, 401, 145);
    shImage->setFrameShape(QFrame::Box);
    // A line drawn round the preview, not a window a reader would name.
    accessibility::SetRole(shImage, QAccessible::Pane);
    imPicture = place(new QLabel(GroupBox1), "imPicture", 152, 96, 77, 81);
    imPicture->setScaledContents(true);
    imPicture->setAccessibleName(tr("Picture preview"));
    label(GroupBox1, "Label5", tr("Picture File"), 8, 212);
    ePicture = textBox(GroupBox1, "ePicture", "ePicture", 8, 225, 337);
    ePicture->setAccessibleName(tr("Picture File"));
    SB_ChoosePicture = place(new QToolButton(GroupBox1), "SB_ChoosePicture", 349, 226, 59, 20);
    //: The button that opens the chooser of the picture file
    SB_ChoosePicture->setText(tr("Choose ..."));
    // A longer caption takes its room from the file name's box, so that the
    // button keeps its right edge.
    if (const int wider = captionWidth(SB_ChoosePicture, SB_ChoosePicture->width()) - SB_ChoosePicture->width();
        wider > 0) {
        SB_ChoosePicture->setGeometry(SB_ChoosePicture->x() - wider, SB_ChoosePicture->y(),
                                      SB_ChoosePicture->width() + wider, SB_ChoosePicture->height());
        ePicture->resize(ePicture->width() - wider, ePicture->height());
    }
    SB_ChoosePicture->setAccessibleName(tr("Choose a picture file"));
    SB_ChoosePicture->setAutoRaise(true);

    GroupBox2 = place(new QGroupBox(tr("Audible Alert"), page), "GroupBox2", 0, 343, DesignWidth, 62 + SoundRowHeight);
    CB_Sound = headBox(GroupBox2, "CB_Sound", tr("Play Sound"), 8);
    const int soundTop = belowHead(CB_Sound, 34);
    ED_Sound = textBox(GroupBox2, "ED_Sound", "ED_Sound", 8, soundTop, 355);
    ED_Sound->setAccessibleName(tr("Sound file"));
    SB_ChooseSound = place(new QToolButton(GroupBox2), "SB_ChooseSound", 367, soundTop, 21, 21);
    SB_ChooseSound->setText("...");
    SB_ChooseSound->setToolTip(tr("Choose a sound file"));
    SB_ChooseSound->setAccessibleName(tr("Choose a sound file"));
    SB_ChooseSound->setAutoRaise(true);
    BT_PlaySound = place(new QToolButton(GroupBox2), "BT_PlaySound", 390, soundTop, 21, 21);
    BT_PlaySound->setIcon(QIcon(":/icons/play.svg"));
    BT_PlaySound->setToolTip(tr("Play the sound"));
    BT_PlaySound->setAccessibleName(tr("Play the sound"));
    BT_PlaySound->setAutoRaise(true);
    // How the sound plays: again until the ring ends, its volume, its rise.
    const int howTop = soundTop + SoundRowHeight;
    CB_RepeatSound = checkBox(GroupBox2, "CB_RepeatSound", tr("Repeat Sound"), 8, howTop + 2);
    CB_RepeatSound->setToolTip(tr("Play the sound again and again until the alarm is answered"));
    //: Before the sound's volume in percent
    QLabel *lVolume = label(GroupBox2, "lVolume", tr("Volume"), 132, howTop + 3);
    ED_Volume = numberBox(GroupBox2, "ED_Volume", 176, howTop, 33, 100);
    ED_Volume->setAccessibleName(tr("Volume in percent"));
    UD_Volume = place(new TUpDown(GroupBox2), "UD_Volume", ED_Volume->geometry().right() + 1, howTop, 15, 21);
    UD_Volume->Associate(ED_Volume);
    UD_Volume->SetRange(1, 100); // percent of the stream
    QLabel *lPercent =
        label(GroupBox2, "lPercent", tr("%", "after the volume"), UD_Volume->geometry().right() + 4, howTop + 3);
    //: Before the seconds the sound rises over from silence
    QLabel *lFadeIn = label(GroupBox2, "lFadeIn", tr("Fade In"), 262, howTop + 3);
    ED_FadeIn = numberBox(GroupBox2, "ED_FadeIn", 306, howTop, 33, 300);
    ED_FadeIn->setAccessibleName(tr("Fade In over so many seconds"));
    ED_FadeIn->setToolTip(tr("Rise from silence to the volume over so many seconds (0: at once)"));
    UD_FadeIn = place(new TUpDown(GroupBox2), "UD_FadeIn", ED_FadeIn->geometry().right() + 1, howTop, 15, 21);
    UD_FadeIn->Associate(ED_FadeIn);
    UD_FadeIn->SetRange(0, 300); // seconds
    QLabel *lFadeSeconds = label(GroupBox2, "lFadeSeconds", tr("sec", "after the seconds of Fade In"),
                                 UD_FadeIn->geometry().right() + 4, howTop + 3);
    // Each part of the row at its designed place, or as far right of the one
    // before it as a longer caption needs; the page grows to hold the row.
    int howRight = CB_RepeatSound->geometry().right() + 1;
    for (const auto &[widget, gap] : std::initializer_list<std::pair<QWidget *, int>>{{lVolume, 8},
                                                                                      {ED_Volume, 4},
                                                                                      {UD_Volume, 0},
                                                                                      {lPercent, 3},
                                                                                      {lFadeIn, 8},
                                                                                      {ED_FadeIn, 4},
                                                                                      {UD_FadeIn, 0},
                                                                                      {lFadeSeconds, 3}}) {
        widget->move(std::max(widget->x(), howRight + gap), widget->y());
        howRight = widget->geometry().right() + 1;
    }
    m_neededWidth = std::max(m_neededWidth, howRight + 8 + DesignWidth - GroupBox2->contentsRect().right() - 1);

    // Under the sound, a row of its own; the group grows by it.
    const int wakeTop = howTop + SoundRowHeight;
    CB_WakeComputer = checkBox(GroupBox2, "CB_WakeComputer", tr("Wake the Computer"), 8, wakeTop);
    CB_WakeComputer->setToolTip(tr("Wake the computer from suspend a minute before this alarm"));
    LB_WakeWhyNot = label(GroupBox2, "LB_WakeWhyNot", "", CB_WakeComputer->geometry().right() + 8, wakeTop + 1);
    LB_WakeWhyNot->hide();
    const int wakeGrowth = std::max(0, CB_WakeComputer->geometry().bottom() + 6 - GroupBox2->contentsRect().bottom());
    GroupBox2->resize(GroupBox2->width(), GroupBox2->height() + wakeGrowth);

    BT_Save = place(new QPushButton(tr("&Save"), page), "BT_Save", 157, 408 + SoundRowHeight, 85, 25);
    BT_Revert = place(new QPushButton(tr("&Revert"), page), "BT_Revert", 245, 408 + SoundRowHeight, 85, 25);
    BT_Cancel = place(new QPushButton(tr("Cancel"), page), "BT_Cancel", 333, 408 + SoundRowHeight, 85, 25);
    // As wide as designed, or as a longer caption needs, the row keeping its
    // right edge and its gaps.
    int buttonsRight = BT_Cancel->geometry().right() + 1;
    for (QPushButton *button : {BT_Cancel, BT_Revert, BT_Save}) {
        const int width = std::max(button->width(), button->sizeHint().width());
        button->setGeometry(buttonsRight - width, button->y(), width, button->height());
        buttonsRight -= width + 3;
    }
    for (QWidget *widget : std::initializer_list<QWidget *>{GroupBox1, GroupBox2})
        widget->move(widget->x(), widget->y() + m_neededGrowth);
    // The page grows by the wake row too.
    m_neededGrowth += wakeGrowth;
    for (QWidget *widget : std::initializer_list<QWidget *>{BT_Save, BT_Revert, BT_Cancel})
        widget->move(widget->x(), widget->y() + m_neededGrowth);
    BT_Cancel->setToolTip(tr("Leave the alarm as it was (Escape)"));
    for (QPushButton *button : {BT_Save, BT_Revert, BT_Cancel}) {
        button->setEnabled(false);
        button->setAutoDefault(false);
    }

    // The state the enabling rules give for unchecked Repeating and Auto Dismiss.
    setBoxEnabled(ED_TimeEnd, false);
    setBoxEnabled(ED_Interval, false);
    setBoxEnabled(ED_Dismiss, false);

    SetWidth(m_neededWidth);

    // The Repeating box comes before the interval and end time it governs,
    // and Auto Dismiss before its seconds.
    tabOrder({ED_TimeStart,   CB_Repeating, ED_Interval,      ED_TimeEnd,      CB_Monday, CB_Tuesday,     CB_Wednesday,
              CB_Thursday,    CB_Friday,    CB_Saturday,      CB_Sunday,       CB_Dialog, ED_Message,     CB_Dismiss,
              ED_Dismiss,     ePicture,     SB_ChoosePicture, CB_Sound,        ED_Sound,  SB_ChooseSound, BT_PlaySound,
              CB_RepeatSound, ED_Volume,    ED_FadeIn,        CB_WakeComputer, BT_Save,   BT_Revert,      BT_Cancel});
}

void TAlarmDetailPage::SetWidth(int width)
{
    // The groups and the long boxes take the width beyond the design; what
    // stands at their right edge moves with it.
    const int grow = width - GB_Timing->width();
    if (grow == 0)
        return;
    for (QWidget *widget :
         std::initializer_list<QWidget *>{GB_Timing, GroupBox1, GroupBox2, shImage, ED_Message, ePicture, ED_Sound})
        widget->resize(widget->width() + grow, widget->height());
    for (QWidget *widget : std::initializer_list<QWidget *>{
             CB_Dismiss, ED_Dismiss, UD_Dismiss, GroupBox1->findChild<QLabel *>("lSeconds"), SB_ChoosePicture,
             SB_ChooseSound, BT_PlaySound, BT_Save, BT_Revert, BT_Cancel})
        widget->move(widget->x() + grow, widget->y());
    imPicture->move(imPicture->x() + grow / 2, imPicture->y());
}

} // namespace forms
