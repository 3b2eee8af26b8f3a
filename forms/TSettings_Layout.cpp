// Where each control of the preferences dialog stands: the window, the
// Alarms page with its list and option column, and the editor page. Places
// are left, top, width and height in pixels within the control's parent.

#include "TSettings.h"

#include "TAlarmListModel.h"
#include "TRadioGroup.h"
#include "TSingleLineValidator.h"
#include "TUpDown.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace forms {

namespace {

template <typename W>
W *place(W *widget, const char *name, int left, int top, int width = -1, int height = -1)
{
    widget->setObjectName(QString::fromLatin1(name));
    if (width < 0) {
        widget->adjustSize();
        widget->move(left, top);
    } else {
        widget->setGeometry(left, top, width, height);
    }
    return widget;
}

QLabel *label(QWidget *parent, const char *name, const char *text, int left, int top)
{
    return place(new QLabel(QString::fromLatin1(text), parent), name, left, top);
}

// A check box as wide as designed, or as its caption needs where the
// program's font is wider than the one the design was made with.
QCheckBox *checkBox(QWidget *parent, const char *name, const char *text, int left, int top, int width = -1,
                    int height = 17)
{
    auto *box = new QCheckBox(QString::fromLatin1(text), parent);
    return place(box, name, left, top, std::max(width, box->sizeHint().width()), height);
}

// A check box heading a group's contents. It stands just below the frame's
// top line, which runs along the top of the contents: the group's title
// stands above that line, so the box cannot stand in it.
QCheckBox *headBox(QGroupBox *group, const char *name, const char *text, int left)
{
    const QRect contents = group->contentsRect();
    QCheckBox *box = checkBox(group, name, text, left, contents.top() + 1, -1, 16);
    // Kept inside the frame where the caption is wider than designed.
    if (box->geometry().right() > contents.right())
        box->move(contents.right() + 1 - box->width(), box->y());
    return box;
}

// The top of the row below a group's head boxes: as designed, or lower where
// the head boxes had to move down.
int belowHead(const QWidget *head, int designedTop)
{
    return std::max(designedTop, head->geometry().bottom() + 1);
}

// A one-line text box that keeps any length of text.
QLineEdit *textBox(QWidget *parent, const char *name, const char *text, int left, int top, int width)
{
    auto *box = place(new QLineEdit(QString::fromLatin1(text), parent), name, left, top, width, 21);
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(new TSingleLineValidator(box));
    return box;
}

QTimeEdit *timePicker(QWidget *parent, const char *name, const char *hint, int left, int top)
{
    auto *picker = place(new QTimeEdit(parent), name, left, top, 89, 21);
    picker->setDisplayFormat(QLocale().timeFormat(QLocale::ShortFormat));
    picker->setCalendarPopup(false);
    picker->setToolTip(QString::fromLatin1(hint));
    return picker;
}

// Tab moves through the widgets in this order.
void tabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace

void TSettings::buildWindow()
{
    setObjectName("Settings");
    setWindowTitle("Zelk Alarm Preferences");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont("MS Sans Serif", 8));
    setFixedSize(427, 444);

    PageControl1 = place(new QStackedWidget(this), "PageControl1", 0, 0, 427, 444);
    TS_Alarms = new QWidget(PageControl1);
    TS_Alarms->setObjectName("TS_Alarms");
    TS_Alarms->setWindowTitle("Alarms");
    TS_AlarmDetail = new QWidget(PageControl1);
    TS_AlarmDetail->setObjectName("TS_AlarmDetail");
    TS_AlarmDetail->setWindowTitle("Alarm Detail");
    PageControl1->addWidget(TS_Alarms);
    PageControl1->addWidget(TS_AlarmDetail);

    buildAlarmsPage();
    buildOptions();
    buildDetailPage();
}

void TSettings::buildAlarmsPage()
{
    GroupBox3 = place(new QGroupBox("Alarms", TS_Alarms), "GroupBox3", 0, 0, 289, 433);

    // ilMain: the images of the four commands, by index.
    const QIcon ilMain[] = {QIcon(":/icons/remove.svg"), QIcon(":/icons/edit.svg"), QIcon(":/icons/test.svg"),
                            QIcon(":/icons/add.svg")};
    auto action = [this, &ilMain](const char *name, const char *caption, int image, const char *hint) {
        auto *a = new QAction(ilMain[image], QString::fromLatin1(caption), this);
        a->setObjectName(QString::fromLatin1(name));
        // The button shows the caption with its mnemonic.
        a->setIconText(a->text());
        a->setToolTip(QString::fromLatin1(hint));
        return a;
    };
    aAdd = action("aAdd", "&Add", 3, "Add an alarm (Insert, Ctrl+N)");
    aEdit = action("aEdit", "&Edit", 1, "Edit the selected alarm (Enter, F2)");
    aRemove = action("aRemove", "&Remove", 0, "Remove the selected alarm (Delete)");
    aTest = action("aTest", "&Test", 2, "Let the selected alarm ring in half a second");
    aAdd->setShortcuts({QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_N)});
    // Enter, F2 and Delete act on the list's item only while the list has the
    // focus; the tool bar's buttons never take it.
    aEdit->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    aRemove->setShortcut(QKeySequence(Qt::Key_Delete));
    for (QAction *a : {aEdit, aRemove})
        a->setShortcutContext(Qt::WidgetShortcut);

    tbEditor = place(new QToolBar(GroupBox3), "tbEditor", 6, 13, 275, 42);
    tbEditor->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbEditor->setMovable(false);
    tbEditor->setIconSize(QSize(16, 16));
    const std::pair<QAction *, const char *> buttons[] = {
        {aAdd, "bAdd"}, {aEdit, "bEdit"}, {aRemove, "bRemove"}, {aTest, "bTest"}};
    for (const auto &[act, name] : buttons) {
        tbEditor->addAction(act);
        QWidget *button = tbEditor->widgetForAction(act);
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedSize(47, 36);
    }

    lbAlarms = place(new QListView(GroupBox3), "lbAlarms", 6, 58, 275, 353);
    lbAlarms->setModel(m_model);
    lbAlarms->setSelectionMode(QAbstractItemView::SingleSelection);
    lbAlarms->setUniformItemSizes(true);
    lbAlarms->installEventFilter(this);
    lbAlarms->addAction(aEdit);
    lbAlarms->addAction(aRemove);

    // Blank until an alarm is selected.
    LB_NextAt = place(new QLabel(GroupBox3), "LB_NextAt", 8, 414, 275, 13);
}

void TSettings::buildOptions()
{
    const QStringList choices = {"Time of next alarm", "Time til next alarm"};
    rgWindowCaption = place(new TRadioGroup("Window", choices, TS_Alarms), "rgWindowCaption", 296, 0, 121, 65);
    rgWindowCaption->setToolTip("What is shown in the Devavedoz window?");
    rgWindowCaption->SetItemIndex(1);
    rgApplicationCaption =
        place(new TRadioGroup("Taskbar", choices, TS_Alarms), "rgApplicationCaption", 296, 72, 121, 65);
    rgApplicationCaption->setToolTip("What is shown on the Taskbar for Zelk Alarm?");
    rgApplicationCaption->SetItemIndex(1);

    CB_AlarmInFront = checkBox(TS_Alarms, "CB_AlarmInFront", "Alarm In Front", 304, 144, 97);
    CB_AlarmInFront->setToolTip("Does the Alarm force it's way in front of other applications?");
    CB_Agressive = checkBox(TS_Alarms, "CB_Agressive", "Aggressive", 304, 168, 97);
    CB_Agressive->setToolTip("Does Devavedoz agressively interrupt you?");
    CB_Agressive->setEnabled(false);
    CB_MinToTray = checkBox(TS_Alarms, "CB_MinToTray", "Minimize to Tray", 304, 192, 97);
    CB_MinToTray->setToolTip("Should Devavedoz minimise to the System Tray instead of the Taskbar?");
    CB_MinToTray->setChecked(true);
    ckWaitTime = checkBox(TS_Alarms, "ckWaitTime", "Wait Time", 304, 216, 113);
    ckWaitTime->setToolTip("Prevent immediate dismissal of an alarm.");
    eWait = place(new QLineEdit("0", TS_Alarms), "eWait", 326, 234, 33, 21);
    spWait = place(new TUpDown(TS_Alarms), "spWait", 359, 234, 16, 21);
    spWait->Associate(eWait);
    eWait->setEnabled(false);
    spWait->setEnabled(false);
    label(TS_Alarms, "lSecWait", "sec", 381, 237);

    // Where a caption needs more than the column's 121 pixels, the column
    // grows to the left and the Alarms group gives up that width.
    int column = 121;
    for (const TRadioGroup *group : {rgWindowCaption, rgApplicationCaption})
        column = std::max(column, group->minimumSizeHint().width());
    for (const QCheckBox *box : {CB_AlarmInFront, CB_Agressive, CB_MinToTray, ckWaitTime})
        column = std::max(column, box->width() + 8);
    const int shift = column - 121;
    if (shift > 0) {
        for (QWidget *widget : TS_Alarms->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (widget != GroupBox3)
                widget->move(widget->x() - shift, widget->y());
        for (TRadioGroup *group : {rgWindowCaption, rgApplicationCaption})
            group->resize(column, group->height());
        for (QWidget *widget : std::initializer_list<QWidget *>{GroupBox3, tbEditor, lbAlarms, LB_NextAt})
            widget->resize(widget->width() - shift, widget->height());
    }
    // Tab follows the order in which the controls were made: the list, then
    // the column from top to bottom.
}

void TSettings::buildDetailPage()
{
    QWidget *page = TS_AlarmDetail;

    GB_Timing = place(new QGroupBox("Timing", page), "GB_Timing", 0, 0, 417, 73);
    label(GB_Timing, "Label3", "Start", 8, 24);
    ED_TimeStart = timePicker(GB_Timing, "ED_TimeStart", "Time to Start Alarm signals", 8, 37);
    GB_Repeating = place(new QGroupBox(GB_Timing), "GB_Repeating", 101, 10, 161, 57);
    label(GB_Repeating, "Label4", "Repeat", 8, 13);
    ED_Interval = place(new QLineEdit("0", GB_Repeating), "ED_Interval", 8, 26, 36, 21);
    UD_Interval = place(new TUpDown(GB_Repeating), "UD_Interval", 44, 26, 15, 21);
    UD_Interval->Associate(ED_Interval);
    UD_Interval->SetRange(1, 600); // minutes, as the alarm keeps them
    label(GB_Repeating, "Label2", "End Time", 64, 13);
    ED_TimeEnd = timePicker(GB_Repeating, "ED_TimeEnd", "Time to end Alarm signals", 64, 26);
    // The box sits on the group's top edge as its title.
    CB_Repeating = checkBox(GB_Timing, "CB_Repeating", "Repeating", 107, 7);
    CB_Repeating->raise();
    CB_Repeating->setAutoFillBackground(true);
    CB_Monday = checkBox(GB_Timing, "CB_Monday", "Mon", 272, 16);
    CB_Tuesday = checkBox(GB_Timing, "CB_Tuesday", "Tue", 272, 32);
    CB_Wednesday = checkBox(GB_Timing, "CB_Wednesday", "Wed", 272, 48);
    CB_Thursday = checkBox(GB_Timing, "CB_Thursday", "Thur", 320, 16);
    CB_Friday = checkBox(GB_Timing, "CB_Friday", "Fri", 320, 32);
    CB_Saturday = checkBox(GB_Timing, "CB_Saturday", "Sat", 368, 16);
    CB_Sunday = checkBox(GB_Timing, "CB_Sunday", "Sun", 368, 32);

    GroupBox1 = place(new QGroupBox("Visual Alert", page), "GroupBox1", 0, 80, 417, 257);
    CB_Dialog = headBox(GroupBox1, "CB_Dialog", "Show Dialog", 8);
    CB_Dismiss = headBox(GroupBox1, "CB_Dismiss", "Auto Dismiss", 326);
    CB_Dismiss->setToolTip("Should this Alarm automatically dismiss itself?");
    const int messageTop = belowHead(CB_Dialog, 34);
    ED_Message = textBox(GroupBox1, "ED_Message", "ED_Message", 8, messageTop, 313);
    ED_Message->setToolTip("Alarm Message");
    ED_Dismiss = place(new QLineEdit("0", GroupBox1), "ED_Dismiss", 326, messageTop, 33, 21);
    UD_Dismiss = place(new TUpDown(GroupBox1), "UD_Dismiss", 359, messageTop, 15, 21);
    UD_Dismiss->Associate(ED_Dismiss);
    UD_Dismiss->SetRange(0, 3599); // seconds; the alarm dialog takes less than an hour
    label(GroupBox1, "lSeconds", "sec", 381, messageTop + 3);
    shImage = place(new QFrame(GroupBox1), "shImage", 8, 64, 401, 145);
    shImage->setFrameShape(QFrame::Box);
    imPicture = place(new QLabel(GroupBox1), "imPicture", 152, 96, 77, 81);
    imPicture->setScaledContents(true);
    label(GroupBox1, "Label5", "Picture File", 8, 212);
    ePicture = textBox(GroupBox1, "ePicture", "ePicture", 8, 225, 337);
    SB_ChoosePicture = place(new QToolButton(GroupBox1), "SB_ChoosePicture", 349, 226, 59, 20);
    SB_ChoosePicture->setText("Choose ...");
    SB_ChoosePicture->setAutoRaise(true);

    GroupBox2 = place(new QGroupBox("Audible Alert", page), "GroupBox2", 0, 343, 417, 62);
    CB_Sound = headBox(GroupBox2, "CB_Sound", "Play Sound", 8);
    const int soundTop = belowHead(CB_Sound, 34);
    ED_Sound = textBox(GroupBox2, "ED_Sound", "ED_Sound", 8, soundTop, 355);
    SB_ChooseSound = place(new QToolButton(GroupBox2), "SB_ChooseSound", 367, soundTop, 21, 21);
    SB_ChooseSound->setText("...");
    SB_ChooseSound->setAutoRaise(true);
    BT_PlaySound = place(new QToolButton(GroupBox2), "BT_PlaySound", 390, soundTop, 21, 21);
    BT_PlaySound->setIcon(QIcon(":/icons/play.svg"));
    BT_PlaySound->setToolTip("Play the sound");
    BT_PlaySound->setAutoRaise(true);

    BT_Save = place(new QPushButton("&Save", page), "BT_Save", 157, 408, 85, 25);
    BT_Revert = place(new QPushButton("&Revert", page), "BT_Revert", 245, 408, 85, 25);
    BT_Cancel = place(new QPushButton("Cancel", page), "BT_Cancel", 333, 408, 85, 25);
    BT_Cancel->setToolTip("Leave the alarm as it was (Escape)");
    for (QPushButton *button : {BT_Save, BT_Revert, BT_Cancel}) {
        button->setEnabled(false);
        button->setAutoDefault(false);
    }

    // The state the enabling rules give for unchecked Repeating and Auto Dismiss.
    setBoxEnabled(ED_TimeEnd, false);
    setBoxEnabled(ED_Interval, false);
    setBoxEnabled(ED_Dismiss, false);

    // The Repeating box comes before the interval and end time it governs,
    // and Auto Dismiss before its seconds.
    tabOrder({ED_TimeStart, CB_Repeating,   ED_Interval,  ED_TimeEnd,  CB_Monday,        CB_Tuesday,
              CB_Wednesday, CB_Thursday,    CB_Friday,    CB_Saturday, CB_Sunday,        CB_Dialog,
              ED_Message,   CB_Dismiss,     ED_Dismiss,   ePicture,    SB_ChoosePicture, CB_Sound,
              ED_Sound,     SB_ChooseSound, BT_PlaySound, BT_Save,     BT_Revert,        BT_Cancel});
}

} // namespace forms
