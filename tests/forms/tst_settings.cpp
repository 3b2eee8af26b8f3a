// The preferences dialog, headless, as a view of the alarm clock: the alarm
// list and its commands, the editor page with its change marker and buttons,
// a new alarm that is saved or left, the options column with its enabling
// rules, the list's lines as the alarms ring, the picture preview and
// chooser, texts in either encoding, the keys, what the dialog looks like
// with the program's fonts, and the error report. Most commands go through
// real clicks and keys, so that they take the way a user's do: the
// connections and the guard around each handler. What the dialog shows and
// changes is read back from the clock, which owns it.

#include "AlarmClock.h"
#include "ComputerWaker.h"
#include "ApplicationTitle.h"
#include "Environment.h"
#include "ErrorReport.h"
#include "Language.h"
#include "LayoutHelpers.h"
#include "LongerTexts.h"
#include "MemIniFile.h"
#include "Sound.h"
#include "TAlarmDetailPage.h"
#include "TAlarmsPage.h"
#include "TOptionsColumn.h"
#include "TRadioGroup.h"
#include "TSettings.h"
#include "TTimePicker.h"
#include "TUpDown.h"
#include "Text.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTranslator>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

using namespace forms;
using namespace zelk;

namespace {

// The root of the fixtures: pictures, sounds and the preferences files are found under it.
// QStringLiteral takes a string literal, so the build has to define ZELK_TEST_DATA with its
// quotes.
const QString DataDir = QStringLiteral(ZELK_TEST_DATA);

// Monday 2 June 2025, the week the tests use.
TDateTime at(int day, int hour, int minute, int second = 0, int ms = 0)
{
    // The day counts from that Monday: at(2, 8, 0) is Wednesday 4 June at 8:00 and at(-1, 12, 0)
    // is Sunday 1 June at noon. It is added to the day of the month before the date is encoded, so
    // it has to stay within June, from -1 to 28.
    return AddX(EncodeDate(2025, 6, 2 + day), EncodeTime(unsigned(hour), unsigned(minute), unsigned(second),
                                                          unsigned(ms)));
}

// Takes the time of day out of the program's date type for a comparison with Qt's. Milliseconds
// are dropped, which does not matter for the alarms it is used on, as they are stored in whole
// minutes.
QTime toQTime(TDateTime timeOfDay)
{
    const DateTimeParts t = DecodeDateTime(timeOfDay);
    return QTime(int(t.Hour), int(t.Minute), int(t.Second));
}

// An alarm that rings once a day, on weekdays unless the caller says otherwise. Reset comes after
// the time and the days are set, so that it finds them in place; fields such as ShowDialog or
// Picture are added by the tests afterwards.
std::unique_ptr<TAlarmSetting> single(int hour, int minute, TDays days = MondayToFriday)
{
    auto a = std::make_unique<TAlarmSetting>();
    a->StartTime = EncodeTime(unsigned(hour), unsigned(minute), 0, 0);
    a->Days = days;
    a->Reset();
    return a;
}

// An alarm that rings at an interval, in minutes, between two full hours. The end may lie before
// the start: repeating(22, 2, 30, ...) runs from 10:00pm to 2:00am. The days are left as the
// setting makes them, which the list shows as MTWTF.
std::unique_ptr<TAlarmSetting> repeating(int startHour, int endHour, int interval, const std::string &message)
{
    auto a = std::make_unique<TAlarmSetting>();
    a->Repeating = true;
    a->StartTime = EncodeTime(unsigned(startHour), 0, 0, 0);
    a->EndTime = EncodeTime(unsigned(endHour), 0, 0, 0);
    a->Interval = interval;
    a->Message = message;
    a->Reset();
    return a;
}

// A list the user emptied: no first-run alarm.
const QByteArray NoAlarms = "[Application]\r\nAlarmCount=0\r\n";

// One single alarm at 7:00 every day, with its dialog.
const QByteArray SevenOClock = "[Application]\r\nWaitTime=0\r\nAlarmCount=1\r\n[Alarm.1]\r\nStartHour=7\r\n"
                               "Repeating=0\r\nMessage=Wake up\r\nOnSaturday=1\r\nOnSunday=1\r\n";

// A style that takes more room than Fusion around the text of its boxes and
// beside its check marks, as some desktop themes do: wider spin buttons,
// wider margins in a line edit, a larger check mark.
class RoomyStyle : public QProxyStyle {
public:
    // The proxy style takes ownership of the Fusion style it is given, so nothing here has to
    // delete it. What the three overrides below do not change is drawn and measured by Fusion.
    RoomyStyle()
        : QProxyStyle(QStyleFactory::create("Fusion"))
    {
    }
    // Takes 24 pixels off the right end of the text field in a spin box, as if its buttons were
    // that much wider. Time pickers are spin boxes to a style as well, so their text loses the
    // same room.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control == CC_SpinBox && sub == SC_SpinBoxEditField)
            rect.setRight(rect.right() - 24);
        return rect;
    }
    // A line edit loses 5 pixels on the left and 5 on the right, 10 in all. A control whose width
    // was a fixed number, and not taken from the style, would now cut its widest text.
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_LineEditContents)
            rect.adjust(5, 0, -5, 0);
        return rect;
    }
    // Asks for 9 pixels more in the width of each check box, as a larger check mark would. The
    // size hint of the box grows with it, and layouts that follow the hint have to move the
    // controls after it.
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_CheckBox)
            result.rwidth() += 9;
        return result;
    }
};

// The room a line edit gives its text, as it draws it: its contents less
// its text margins and two pixels on either side.
int textRoom(const QLineEdit *box)
{
    // The style works from an option and not from the widget, so the option has to carry what the
    // line edit itself would put in it: its rectangle and state from initFrom, and the frame's
    // width, or 0 for a box without a frame. With 40 pixels of contents and no text margins the
    // result is 36.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.width() - box->textMargins().left() - box->textMargins().right() - 4;
}

// Where a check box draws its check mark, in its parent.
QRect checkMark(const QCheckBox *box)
{
    // The style answers in the check box's own coordinates. Moving the rectangle by the box's
    // position puts the marks of boxes with the same parent into one system, so that the day
    // boxes' marks can be compared with each other.
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).translated(box->pos());
}

// The enabled states of the editor's three buttons at one moment. It is a copy, so a test can take
// it, go on clicking, and still compare what the buttons were before.
struct ButtonState {
    bool save, revert, cancel;
};

// The preferences dialog over an alarm clock over a settings file in a
// folder of its own, as the clock window makes them.
struct Prefs {
    // The order of these members matters, as they are destroyed from the last to the first: the
    // dialog goes before the clock it shows, and the clock before the folder with the settings
    // file it was opened on.
    QTemporaryDir folder;
    core::AlarmClock clock;
    std::unique_ptr<TSettings> dialog;
    // This pointer and the two after it are borrowed from the dialog, which owns the pages. They
    // are set at the end of the constructor and are valid as long as the dialog lives.
    TAlarmsPage *page = nullptr;
    TAlarmDetailPage *editor = nullptr;
    TOptionsColumn *options = nullptr;
    TestClock *time = nullptr;
    // The deliveries the clock has handed out, oldest first, as the clock window would receive
    // them. Tests count them to see whether an alarm rang, and take the Id of one to dismiss it.
    QList<core::Delivery> rings;

    // null settings: no file, a first run.
    Prefs(const QByteArray &settings, TestClock &testClock)
        : time(&testClock)
    {
        // A failure here ends the whole run. QVERIFY would merely return from the constructor, and
        // the test would go on with a dialog pointer that is still null.
        if (!folder.isValid())
            qFatal("no temporary folder");
        // Null and empty are different here: QByteArray() leaves the folder without a file, as on
        // a first run, while an empty array that is not null would write a file with nothing in
        // it.
        if (!settings.isNull()) {
            QFile file(settingsPath());
            // The number of bytes written is compared as well, so that a short write is not taken
            // for the settings under test. The file is closed at the end of this block, before the
            // clock opens the folder.
            if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
                qFatal("cannot write the settings");
        }
        // Connected before Open, so that a delivery made while the settings are read would be
        // recorded too. The function holds this object's address, so a Prefs has to stay where it
        // was made; open() keeps it on the heap for that reason as well.
        QObject::connect(&clock, &core::AlarmClock::deliveryReady,
                         [this](const core::Delivery &delivery) { rings << delivery; });
        // The clock reads the settings before the dialog is made, so the dialog is built over
        // alarms and options that are already there. That is the order the running program has,
        // and tests of later changes start from it.
        clock.Open(folder.path().toStdString());
        dialog = std::make_unique<TSettings>(clock);
        page = dialog->TS_Alarms;
        editor = dialog->TS_AlarmDetail;
        options = page->Options;
    }
    QString settingsPath() const { return folder.filePath("Settings.ini"); }

    // Gives the alarm to the clock, as any client of it could, and returns the index where the
    // list put it. That is not always the last one: with 10:00 in the list, 9:00 comes in at 0. A
    // later add can make an index out of date.
    int add(std::unique_ptr<TAlarmSetting> alarm, bool checked = false)
    {
        return clock.AddAlarm(std::move(alarm), checked);
    }
    int count() const { return clock.Alarms().Count(); }
    // Refers to the alarm inside the clock's list and copies nothing. Tests also take its address
    // to ask whether it is the clock's current alarm, so it must not be used after that alarm was
    // removed.
    const TAlarmSetting &alarm(int index) const { return *clock.Alarms().Alarm(index); }

    // What the list shows.
    QModelIndex item(int index) const { return page->lbAlarms->model()->index(index, 0); }
    QString text(int index) const { return item(index).data(Qt::DisplayRole).toString(); }
    // Reads the mark the list shows, while clock.Alarms().Checked() reads the one the clock holds.
    // Tests that compare both find a view that has fallen behind its owner.
    bool checked(int index) const { return item(index).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked; }
    QStringList texts() const
    {
        // The loop goes by the rows of the list's model and not by the clock's count, so that a
        // row too many or too few appears in the comparison.
        QStringList result;
        for (int i = 0; i < page->lbAlarms->model()->rowCount(); ++i)
            result << text(i);
        return result;
    }

    bool onEditor() const { return dialog->PageControl1->currentWidget() == editor; }

    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        // Searches the whole dialog by object name and type. A name that is not there, or belongs
        // to another type of control, ends the run, so callers can use the result without a check
        // of their own.
        T *found = dialog->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // The click goes through Qt's event handling, where a disabled control ignores it. A button
    // that is greyed when it should not be therefore shows as a command that did nothing.
    void click(const QString &name) const { QTest::mouseClick(control(name), Qt::LeftButton); }

    // Selects an item as the user does, with a click in the list.
    void clickItem(int index) const
    {
        // The rectangle is in the viewport's coordinates, so the click has to go to the viewport
        // and not to the list. It lands 20 pixels right of the middle, well away from the check
        // mark at the left, so that it selects the item without toggling it.
        QListView *list = page->lbAlarms;
        const QRect rect = list->visualRect(item(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center() + QPoint(20, 0));
    }

    // Shows the dialog as the active window, as keys and focus need.
    bool showActive() const
    {
        // Qt gives the keyboard focus to a control of the active window alone, and activation
        // takes a few events, so this waits for it. The result is false when the wait runs out;
        // callers put it in QVERIFY, since what follows would fail for the wrong reason.
        dialog->show();
        dialog->activateWindow();
        return QTest::qWaitForWindowActive(dialog.get());
    }

    ButtonState buttons() const
    {
        return {editor->BT_Save->isEnabled(), editor->BT_Revert->isEnabled(), editor->BT_Cancel->isEnabled()};
    }

    // The settings file as the clock's save writes it now.
    std::unique_ptr<TMemIniFile> saved()
    {
        // Saves first and then reads the file afresh into an object of its own, so a test sees
        // what is on the disk and not what the clock has in memory.
        clock.Save();
        return std::make_unique<TMemIniFile>(settingsPath().toStdString());
    }

    // The alarm of the list whose message is this, or -1.
    int indexOf(const std::string &message) const
    {
        // The comparison is exact, letter case included, and the first match wins. Tests use it
        // where an add or a save can have moved an alarm to another row.
        for (int i = 0; i < count(); ++i)
            if (alarm(i).Message == message)
                return i;
        return -1;
    }
};

using Script = std::function<void(Prefs &)>;

} // namespace

// Lets the test data's columns hold a Script, and the line after it the options. The macro
// specialises a template of Qt's, so both stand outside the unnamed namespace above, at global
// scope.
Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(zelk::ApplicationOptions)

class tst_Settings : public QObject {
    Q_OBJECT

private:
    // The dialog and its clock run on this time, so it is declared before m_prefs and destroyed
    // after it. Both are made anew for each test: init() makes the time, open() the dialog, and
    // cleanup() drops them in the opposite order.
    std::unique_ptr<TestClock> m_time;
    std::unique_ptr<Prefs> m_prefs;
    // The error reports and the sounds of the current test, filled by the two sinks below and
    // emptied in init(). They are declared before the sinks, whose functions write into them.
    QStringList m_errors;
    QStringList m_played;
    platform::ReportSink m_sink{[this](const QString &text) { m_errors << text; }};
    platform::SoundsTo m_observer{[this](const std::string &p) { m_played << QString::fromStdString(p); }};
    // The two uses are optional because they must begin in initTestCase() and not when the object
    // is made. While they last, reports go to m_errors instead of a box on the screen, and sounds
    // are noted in m_played.
    std::optional<platform::Use<platform::ErrorSink>> m_reporting;
    std::optional<platform::Use<platform::SoundObserver>> m_observing;

    // Makes the dialog for the current test and keeps it until cleanup(), so the reference stays
    // good to the end of the test function. Without an argument the array is null and the clock
    // finds no settings file, which is a first run.
    Prefs &open(const QByteArray &settings = QByteArray())
    {
        m_prefs = std::make_unique<Prefs>(settings, *m_time);
        return *m_prefs;
    }
    // The count of 0 in the file matters: without a file the clock would bring its first alarm,
    // and the indexes the tests count on would be off by one.
    Prefs &openEmpty() { return open(NoAlarms); }

private slots:
    void initTestCase()
    {
        // The fonts the program uses: captions must fit with them.
        platform::InstallFontSubstitutes();
        // From here on a report made in a handler is collected and not shown, so no box can take
        // the focus from the dialog a test is typing into. The tests of the box itself put the
        // system's sink back for a moment.
        m_reporting.emplace(m_sink);
        m_observing.emplace(m_observer);
    }

    void cleanupTestCase()
    {
        // Both uses end here, with the last test, while the sinks they refer to are still there.
        m_reporting.reset();
        m_observing.reset();
    }

    void init()
    {
        // Each test begins on Monday at 7:00. That is why a single alarm at 7:30 reads 02 Jun and
        // one at 6:00, which has passed already, reads 03 Jun.
        m_time = std::make_unique<TestClock>(at(0, 7, 0));
        m_errors.clear();
        m_played.clear();
        // Without a chooser of the test's own the real file dialog opens. One left from the test
        // before must not be called again, as several of them refer to local variables of the test
        // that set them.
        TOpenDialog::SetChooser(nullptr);
    }

    void cleanup()
    {
        // The dialog and its clock go first, as they hold on to the time below.
        m_prefs.reset();
        m_time.reset();
        TOpenDialog::SetChooser(nullptr);
    }

    // -----------------------------------------------------------------
    // The list

    void listOrder_data()
    {
        QTest::addColumn<Script>("fill");
        QTest::addColumn<QStringList>("expected");

        // The repeating alarm is added first, so an order of arrival would fail this row. The
        // lines are compared as texts, and "At" comes before "From".
        QTest::newRow("single alarms (At) sort before repeating ones (From)")
            << Script([](Prefs &p) {
                   p.add(repeating(8, 17, 15, "Stretch"));
                   p.add(single(7, 30));
               })
            << QStringList{"At 7:30am on 02 Jun 2025",
                           "From 8:00am to 5:00pm on MTWTF, \"Stretch\" every 15 minutes"};
        // Compared letter by letter, "At 10:00am" would come first, since 1 sorts before 7. The
        // expected order shows that a run of digits counts as one number: 7, then 9, then 10.
        QTest::newRow("numbers by their value: 7:00am, 9:30am, 10:00am")
            << Script([](Prefs &p) {
                   p.add(single(10, 0));
                   p.add(single(9, 30));
                   p.add(single(7, 0));
               })
            << QStringList{"At 7:00am on 02 Jun 2025", "At 9:30am on 02 Jun 2025", "At 10:00am on 02 Jun 2025"};
        QTest::newRow("case is ignored")
            << Script([](Prefs &p) {
                   p.add(repeating(8, 17, 15, "b"));
                   p.add(repeating(8, 17, 15, "A"));
                   p.add(repeating(8, 17, 15, "c"));
               })
            << QStringList{"From 8:00am to 5:00pm on MTWTF, \"A\" every 15 minutes",
                           "From 8:00am to 5:00pm on MTWTF, \"b\" every 15 minutes",
                           "From 8:00am to 5:00pm on MTWTF, \"c\" every 15 minutes"};
        // The list does not merge alarms that read alike. Each keeps an Id of its own, so one of
        // the two can be edited or removed without the other.
        QTest::newRow("identical texts are two items")
            << Script([](Prefs &p) {
                   p.add(single(9, 0));
                   p.add(single(9, 0));
               })
            << QStringList{"At 9:00am on 02 Jun 2025", "At 9:00am on 02 Jun 2025"};
        QTest::newRow("a replaced text keeps its place, and later adds do not re-sort")
            << Script([](Prefs &p) {
                   // After the save the two rows read "From 7:00am ..." and "At 9:00am ...", which
                   // is no longer in order. "At 8:00am" sorts before both of them, so it goes in
                   // at row 0, and the edited line stays ahead of the one for 9:00.
                   p.add(single(7, 0));
                   p.add(single(9, 0));
                   p.page->SetSelectedIndex(0);
                   p.page->aEditExecute();
                   p.editor->ED_Message->setText("now sorts last");
                   p.editor->CB_Repeating->setChecked(true); // "From ..." would sort after "At 9"
                   p.editor->BT_SaveClick();
                   p.add(single(8, 0));
               })
            // The new item goes where a search of the list as it stands puts it;
            // the two older items keep their order.
            << QStringList{"At 8:00am on 02 Jun 2025",
                           "From 7:00am to 12:00am on MTWTF, \"now sorts last\" every 1 minutes",
                           "At 9:00am on 02 Jun 2025"};
        // The first alarm rings at 7:30, a second before the tick sees it. It has no dialog to
        // wait for, so its line moves on to Tuesday at once, in the row it had.
        QTest::newRow("a ring that moves a line on does not re-sort it")
            << Script([](Prefs &p) {
                   p.add(single(7, 30), true); // moves on to Tuesday, "At 7:30am on 03 Jun"
                   p.add(single(8, 0), true);
                   p.time->Set(at(0, 7, 30, 1));
                   p.clock.Tick();
               })
            << QStringList{"At 7:30am on 03 Jun 2025", "At 8:00am on 02 Jun 2025"};
    }

    void listOrder()
    {
        QFETCH(Script, fill);
        QFETCH(QStringList, expected);
        // The dialog is not shown in this test. The lines are there all the same, as the list's
        // model follows the clock whether or not there is a window to see.
        Prefs &p = openEmpty();
        fill(p);
        QCOMPARE(p.texts(), expected);
    }

    // New alarms come unchecked; Save checks the edited one and keeps the
    // selection and the other check marks.
    void checkMarksAndSelection()
    {
        Prefs &p = openEmpty();
        p.add(single(7, 0));
        p.add(single(9, 0));
        QVERIFY(!p.checked(0) && !p.checked(1));
        p.page->SetSelectedIndex(0);
        p.page->aEditExecute();
        // The line of the edited alarm turns from "At 7:00am" into "From 7:00am", which would sort
        // after the other. That makes the next checks worth something: the selection is still at
        // row 0, and the mark that was set is this alarm's and not its neighbour's.
        p.editor->CB_Repeating->setChecked(true);
        p.editor->BT_SaveClick();
        QCOMPARE(p.page->SelectedIndex(), 0);
        QVERIFY(p.checked(0));
        QVERIFY(!p.checked(1));
        // The list's mark was checked two lines above; this asks the clock, which decides from its
        // own marks which alarm is next.
        QVERIFY(p.clock.Alarms().Checked(0));
    }

    // A check mark the user sets is the clock's: the alarm takes part in the
    // choice of the next alarm from then on, and one whose time passed while
    // it was off counts from now.
    void checkMarksDriveTheNextAlarm()
    {
        Prefs &p = openEmpty();
        p.add(single(10, 0));
        // The index is 0, since 9:00 goes in before the 10:00 that is there already. Both alarms
        // are off, so there is no current alarm to begin with.
        const int nine = p.add(single(9, 0));
        QVERIFY(p.clock.CurrentAlarm() == nullptr);
        QVERIFY(p.showActive());
        p.time->Set(at(0, 9, 30));
        p.clock.Tick();
        QCOMPARE(p.text(nine), QString("At 9:00am on 02 Jun 2025")); // off: it stays where it was
        // The click is needed before the keys: the space bar toggles the selected item and leaves
        // the others alone.
        p.clickItem(nine);
        QTest::keyClick(p.page->lbAlarms, Qt::Key_Space);
        QVERIFY(p.clock.Alarms().Checked(nine));
        // The 10:00 alarm is still off, so the one just checked is the only candidate. Its time of
        // 9:00 went by at 9:30 while it was off, and instead of ringing late it is due on Tuesday,
        // at(1, 9, 0).
        QCOMPARE(p.clock.CurrentAlarm(), &p.alarm(nine));
        QCOMPARE(p.alarm(nine).NextTime, at(1, 9, 0));
        QCOMPARE(p.text(nine), QString("At 9:00am on 03 Jun 2025"));
        QCOMPARE(p.page->LB_NextAt->text(), QString("Selected Alarm next at 9:00am on 03 Jun"));
        // The same key takes the mark away again, and with it the last candidate, so the clock is
        // left without a current alarm.
        QTest::keyClick(p.page->lbAlarms, Qt::Key_Space);
        QVERIFY(!p.clock.Alarms().Checked(nine));
        QVERIFY(p.clock.CurrentAlarm() == nullptr);
    }

    // -----------------------------------------------------------------
    // Add, Remove, Test and the selection

    // Remove lets go of the current alarm before the alarm goes; the last
    // alarm removed leaves an empty list, nothing selected and nothing due.
    void removeOfTheCurrentAlarm()
    {
        Prefs &p = openEmpty();
        p.add(single(8, 0), true);
        p.add(single(9, 0), true);
        // The addresses are compared and not the times: the clock's current alarm must be the very
        // object in its list, which is what makes a removed alarm dangerous to keep.
        QCOMPARE(p.clock.CurrentAlarm(), &p.alarm(0));
        p.dialog->show();
        p.clickItem(0);
        p.click("bRemove");
        QCOMPARE(p.texts(), QStringList{"At 9:00am on 02 Jun 2025"});
        QCOMPARE(p.clock.CurrentAlarm(), &p.alarm(0)); // chosen anew, never the freed one

        p.click("bRemove"); // the 9:00am alarm, selected now
        QCOMPARE(p.count(), 0);
        QVERIFY(p.clock.CurrentAlarm() == nullptr);
        // Next() has nothing to give without alarms, and the two actions below are greyed because
        // they need a selection.
        QVERIFY(!p.clock.Next());
        QCOMPARE(p.page->SelectedIndex(), -1);
        QVERIFY(!p.page->aRemove->isEnabled());
        QVERIFY(!p.page->aTest->isEnabled());
        // Called directly, which goes past the greyed action. The handler has to cope with an
        // empty selection by itself.
        p.page->aRemoveExecute(); // nothing selected: nothing happens
        QCOMPARE(p.count(), 0);
    }

    // Delete selects the item that takes the removed one's place, or the one
    // before it when the last went, so that the keys go on: F2 edits it.
    void deleteSelectsTheNextItem_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("selected");
        const QString eight = "At 8:00am on 02 Jun 2025";
        const QString nine = "At 9:00am on 02 Jun 2025";
        const QString ten = "At 10:00am on 02 Jun 2025";
        // The columns are the row removed, the lines that are left and the row selected
        // afterwards. Of the rows 0, 1 and 2, removing 0 or 1 leaves another alarm in the same
        // row; removing 2 leaves rows 0 and 1, so the selection steps back to 1.
        QTest::newRow("the first: the next one") << 0 << QStringList{nine, ten} << 0;
        QTest::newRow("the middle one: the next one") << 1 << QStringList{eight, ten} << 1;
        QTest::newRow("the last: the one before it") << 2 << QStringList{eight, nine} << 1;
    }

    void deleteSelectsTheNextItem()
    {
        QFETCH(int, removed);
        QFETCH(QStringList, left);
        QFETCH(int, selected);
        Prefs &p = openEmpty();
        for (int hour : {8, 9, 10})
            p.add(single(hour, 0), true);
        QVERIFY(p.showActive());
        p.clickItem(removed);
        QTest::keyClick(p.page->lbAlarms, Qt::Key_Delete);
        QCOMPARE(p.texts(), left);
        QCOMPARE(p.page->SelectedIndex(), selected);
        QVERIFY(p.page->aRemove->isEnabled());
        QVERIFY(p.page->aTest->isEnabled());
        // The expected label is built from the expected line. In "At 9:00am on 02 Jun 2025" the
        // word "on" is found with its blank at position 9, so mid(3, 6) cuts out "9:00am". With
        // "10:00am" the blank is at 10 and seven characters are taken.
        QCOMPARE(p.page->LB_NextAt->text(),
                 "Selected Alarm next at " + left[selected].mid(3, left[selected].indexOf(" on ") - 3) + " on 02 Jun");
        // No click comes before this key: the list still has the focus, and its selected item is
        // the current one as well. The Ids are compared, since the rows have changed.
        QTest::keyClick(p.page->lbAlarms, Qt::Key_F2);
        QVERIFY(p.onEditor());
        QCOMPARE(p.editor->EditedId(), p.clock.Alarms().Id(selected));
    }

    void test_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("checked alarm becomes current and rings in half a second") << true;
        QTest::newRow("unchecked alarm is not chosen and does not ring") << false;
    }

    void test()
    {
        QFETCH(bool, checked);
        Prefs &p = openEmpty();
        p.add(single(9, 0), true);
        // The alarm shows a dialog because a ring without one makes no delivery, and deliveries
        // are what this test counts.
        auto tested = single(8, 0);
        tested->ShowDialog = true;
        // The alarm under test goes in before the 9:00 one, at row 0. The 9:00 alarm is checked,
        // so for the unchecked row the clock has another alarm to choose as the current one.
        const int i = p.add(std::move(tested), checked);
        const QString textBefore = p.text(i);
        p.dialog->show();
        p.clickItem(i);
        p.click("bTest");
        // A time is counted in days, so half a second is 500 divided by the milliseconds of a day.
        // The command moves the alarm's next time and leaves its line in the list as it was.
        QCOMPARE(p.alarm(i).NextTime, AddX(at(0, 7, 0), 500.0 / MSecsPerDay));
        QCOMPARE(p.text(i), textBefore);
        QCOMPARE(p.clock.CurrentAlarm() == &p.alarm(i), checked);
        // The two ticks stand 1 ms before and 1 ms after the half second. The first proves that
        // the ring does not come early, the second that it comes at all, and that an unchecked
        // alarm stays silent.
        p.time->Set(at(0, 7, 0, 0, 499));
        p.clock.Tick();
        QVERIFY(p.rings.isEmpty());
        p.time->Set(at(0, 7, 0, 0, 501));
        p.clock.Tick();
        QCOMPARE(p.rings.size(), checked ? 1 : 0);
    }

    void userSelectionShowsTheNextTime()
    {
        Prefs &p = openEmpty();
        // It is 7:00 now, so the alarm at 6:00 is due tomorrow and the one at 7:45pm today. By
        // their texts 6 comes before 7, so the second is row 1.
        p.add(single(6, 0));          // "At 6:00am on 03 Jun 2025"
        p.add(single(19, 45, 0x7F)); // "At 7:45pm on 02 Jun 2025"
        p.dialog->show();
        // The two actions are greyed by hand, to make the handler's work visible: they can be
        // enabled again below only if the click in the list really ran it.
        p.page->aRemove->setEnabled(false);
        p.page->aTest->setEnabled(false);
        p.clickItem(1);
        QCOMPARE(p.page->LB_NextAt->text(), QString("Selected Alarm next at 7:45pm on 02 Jun"));
        QVERIFY(p.page->aRemove->isEnabled() && p.page->aTest->isEnabled());

        // The user moves the selection but cannot take it away.
        QListView *list = p.page->lbAlarms;
        // A click in the empty part below the two lines, which in a plain list view would clear
        // the selection. The click with Ctrl further down would do so too, as it toggles the item
        // it hits.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(100, 300));
        QCOMPARE(p.page->SelectedIndex(), 1);
        const QRect rect = list->visualRect(p.item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center() + QPoint(20, 0));
        QCOMPARE(p.page->SelectedIndex(), 1);

        // A selection made by code runs none of the user's handlers.
        p.page->aRemove->setEnabled(false);
        p.page->SetSelectedIndex(0);
        QVERIFY(!p.page->aRemove->isEnabled());
        QCOMPARE(p.page->LB_NextAt->text(), QString("Selected Alarm next at 6:00am on 03 Jun"));
    }

    // With no item selected but a focus frame in the list, the space bar
    // selects the framed item and does not toggle it; then it toggles the
    // selected one.
    void spaceTogglesOnlyTheSelectedItem()
    {
        Prefs &p = openEmpty();
        p.add(single(9, 0), true);
        p.add(single(10, 0), true);
        QVERIFY(p.showActive());
        QListView *list = p.page->lbAlarms;
        // NoUpdate moves the current item, the one with the frame, without selecting it. That is
        // the one state in which the space bar must not toggle, as a user would see no selected
        // alarm to be changed.
        p.page->SetSelectedIndex(-1);
        list->selectionModel()->setCurrentIndex(p.item(1), QItemSelectionModel::NoUpdate);
        QCOMPARE(p.page->SelectedIndex(), -1);
        QCOMPARE(list->currentIndex().row(), 1);
        // The first press selects row 1 and its mark stays. The press further down finds the row
        // selected and takes the mark away; row 0 keeps its own throughout.
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(p.clock.Alarms().Checked(1));
        QCOMPARE(p.page->SelectedIndex(), 1);
        QVERIFY(p.page->aRemove->isEnabled());
        QCOMPARE(p.page->LB_NextAt->text(), QString("Selected Alarm next at 10:00am on 02 Jun"));
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(!p.clock.Alarms().Checked(1));
        QVERIFY(!p.checked(1));
        QVERIFY(p.checked(0));
    }

    // -----------------------------------------------------------------
    // A new alarm

    void aNewAlarmShowsItsDialogByDefault()
    {
        Prefs &p = openEmpty();
        p.dialog->show();
        p.click("bAdd");
        QVERIFY(p.onEditor());
        QVERIFY(p.editor->CB_Dialog->isChecked());
        QVERIFY(!p.editor->CB_Sound->isChecked());
        // The line shows a time that was not set yet: zero in this date type is midnight on 30
        // December 1899.
        QCOMPARE(p.text(0), QString("At 12:00am on 30 Dec 1899"));
        p.click("BT_Save");
        QVERIFY(p.alarm(0).ShowDialog);
    }

    // Wake the Computer is the alarm's, kept whether or not this computer
    // can be woken; where it cannot, the line beside it says why.
    void wakeTheComputer_data()
    {
        QTest::addColumn<QString>("whyNot");
        QTest::newRow("a route works: no line") << QString();
        QTest::newRow("none works: the reason beside the box") << "This computer's clock cannot wake it";
    }

    void wakeTheComputer()
    {
        QFETCH(QString, whyNot);
        // Stands in for the computer's own means of waking. It answers WhyNot with the row's text,
        // where an empty one means that waking works, and does nothing in the other calls.
        struct Waker final : core::ComputerWaker {
            std::string reason;
            std::string WhyNot() override { return reason; }
            void Arm(int64_t) override {}
            void Disarm() override {}
            void StayAwake(const std::string &) override {}
            void LetSleep() override {}
        } waker;
        waker.reason = whyNot.toStdString();
        Prefs &p = openEmpty();
        // Given to the clock before the editor opens, so that the line beside the box can be
        // filled when the page is loaded.
        p.clock.SetComputerWaker(&waker);
        p.dialog->show();
        p.page->SetSelectedIndex(p.add(single(7, 30)));
        p.click("bEdit");
        QVERIFY(p.onEditor());
        QVERIFY(!p.editor->CB_WakeComputer->isChecked());
        // isVisible() is true only for a control whose window is shown and whose page is the
        // current one, which is why the dialog is shown and the editor opened first.
        QCOMPARE(p.editor->LB_WakeWhyNot->isVisible(), !whyNot.isEmpty());
        QCOMPARE(p.editor->LB_WakeWhyNot->text(), whyNot);
        p.editor->CB_WakeComputer->setChecked(true);
        QVERIFY(p.editor->BT_Save->isEnabled());
        p.click("BT_Save");
        QVERIFY(p.alarm(p.page->SelectedIndex()).WakeComputer);
        // The waker is a local variable, while the clock lives on in m_prefs until cleanup(). The
        // clock has to let go of it before this function returns.
        p.clock.SetComputerWaker(nullptr);
    }

    // A new alarm lives in the list only while it is being edited: left by
    // any way but Save, it is gone again and never reaches the file. Revert
    // leaves the page, as it does for any alarm, and so drops it as well.
    void aNewAlarmLeftUnsavedIsGone_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("kept");
        // The first column names the way out. Save, Cancel and Revert are the buttons whose names
        // begin with BT_; the other three are told apart in the test itself.
        QTest::newRow("Save keeps it, checked") << "Save" << true;
        QTest::newRow("Cancel") << "Cancel" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("Revert") << "Revert" << false;
        QTest::newRow("closing the dialog") << "close" << false;
        QTest::newRow("hiding the dialog") << "hide" << false;
    }

    void aNewAlarmLeftUnsavedIsGone()
    {
        QFETCH(QString, leave);
        QFETCH(bool, kept);
        // Two repeating alarms, which a new single one goes before.
        Prefs &p = open("[Application]\r\nAlarmCount=2\r\n[Alarm.1]\r\nMessage=Old one\r\n"
                        "[Alarm.2]\r\nMessage=Old two\r\n");
        QVERIFY(p.showActive());
        p.clickItem(1);
        p.click("bAdd");
        QVERIFY(p.onEditor());
        QCOMPARE(p.count(), 3);
        // The new line begins with "At" and so goes in at row 0, before the two that begin with
        // "From". The alarm selected before has moved from row 1 to row 2, and leaving the page
        // has to find it again.
        QCOMPARE(p.text(0), QString("At 12:00am on 30 Dec 1899"));
        // A save while it is being made leaves it out.
        QCOMPARE(p.saved()->ReadInteger("Application", "AlarmCount", -1), 2);

        // The text is selected first, so that the typing replaces what the box holds and the
        // message is exactly "New one".
        p.editor->ED_Message->setFocus();
        p.editor->ED_Message->selectAll();
        QTest::keyClicks(p.editor->ED_Message, "New one");
        if (leave == "Save" || leave == "Cancel" || leave == "Revert")
            p.click("BT_" + leave);
        else if (leave == "Escape")
            QTest::keyClick(p.editor->ED_Message, Qt::Key_Escape);
        else if (leave == "close")
            p.dialog->close();
        else
            p.dialog->hide();

        QVERIFY(!p.onEditor());
        QCOMPARE(p.count(), kept ? 3 : 2);
        // Looked up by its message, since a kept alarm need not be at the row where it was made.
        QCOMPARE(p.indexOf("New one") >= 0, kept);
        if (kept) {
            QVERIFY(p.checked(p.indexOf("New one")));
            QCOMPARE(p.page->SelectedIndex(), p.indexOf("New one"));
        } else {
            // Back on the alarm selected before.
            QCOMPARE(p.page->SelectedIndex(), p.indexOf("Old two"));
            QVERIFY(p.page->LB_NextAt->text().startsWith("Selected Alarm next at 8:00am"));
        }
        // A second save, after the page was left. The count shows how many alarms the file has,
        // and the search through its whole text that no key of a dropped alarm was left behind.
        const auto file = p.saved();
        QCOMPARE(file->ReadInteger("Application", "AlarmCount", -1), kept ? 3 : 2);
        QCOMPARE(QString::fromStdString(file->Text()).contains("New one"), kept);

        // Shown again, the dialog opens on the list as it is now.
        p.dialog->show();
        QVERIFY(!p.onEditor());
        QCOMPARE(p.page->lbAlarms->model()->rowCount(), kept ? 3 : 2);
    }

    // -----------------------------------------------------------------
    // The editor page

    void editLoadsAndSaveStores()
    {
        Prefs &p = openEmpty();
        auto alarm = repeating(22, 2, 30, "Night");
        // 0x41 is 0x40 and 0x01, the two weekend days: below, the boxes for Saturday and Sunday
        // are checked and the one for Monday is not. The value 0x7F used elsewhere has the bits of
        // the seven days.
        alarm->Days = 0x41;
        alarm->Dismiss = 45;
        alarm->AutoDismiss = true;
        alarm->ShowDialog = true;
        alarm->PlaySound = true;
        alarm->SoundFile = "bell.wav";
        // The name leads to no file. The field has to show it unchanged, though there is no
        // picture to preview.
        alarm->Picture = "nothing-here.png";
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        p.page->aEditExecute();
        TAlarmDetailPage &e = *p.editor;
        QVERIFY(p.onEditor());
        QCOMPARE(e.ED_TimeStart->time(), QTime(22, 0));
        QCOMPARE(e.ED_TimeEnd->time(), QTime(2, 0));
        QCOMPARE(e.ED_Interval->text(), QString("30"));
        QVERIFY(e.CB_Repeating->isChecked() && e.CB_Sunday->isChecked() && e.CB_Saturday->isChecked());
        QVERIFY(!e.CB_Monday->isChecked());
        QCOMPARE(e.ED_Dismiss->text(), QString("45"));
        QVERIFY(e.CB_Dismiss->isChecked() && e.CB_Dialog->isChecked() && e.CB_Sound->isChecked());
        QCOMPARE(e.ED_Message->text(), QString("Night"));
        QCOMPARE(e.ePicture->text(), QString("nothing-here.png"));
        QCOMPARE(e.ED_Sound->text(), QString("bell.wav"));

        // A start with seconds keeps its whole minute; days are rebuilt from
        // the boxes.
        e.ED_TimeStart->setTime(QTime(6, 15, 42));
        e.CB_Sunday->setChecked(false);
        e.CB_Saturday->setChecked(false);
        e.CB_Repeating->setChecked(false); // greyed end and interval are still stored
        e.ED_TimeEnd->setTime(QTime(9, 0));
        // Calls the handler itself. The seconds are cut and not rounded: 6:15:42 is nearer to 6:16
        // and is still stored as 6:15.
        e.BT_SaveClick();
        QVERIFY(!p.onEditor());
        const TAlarmSetting &saved = p.alarm(0);
        QCOMPARE(QString::fromStdString(FormatDateTime("hh:nn:ss", saved.StartTime)), QString("06:15:00"));
        QCOMPARE(QString::fromStdString(FormatDateTime("hh:nn", saved.EndTime)), QString("09:00"));
        QCOMPARE(saved.Interval, 30);
        QCOMPARE(int(saved.Days), 0);
        QCOMPARE(p.text(0), QString("At 6:15am on <never>")); // no day: it never rings
        // Save on this page hands the alarm to the clock. The settings file is written later, so
        // the clock has something unsaved now.
        QVERIFY(p.clock.Unsaved());
    }

    // The interval box holds 1 to 600 minutes and the dismiss box 0 to 3599
    // seconds. A number the user leaves alone is saved as it was, also one
    // outside the box's range; another day box changed makes sure that Save
    // really stores the alarm.
    void numberBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("loaded");
        // A null text means that the box is left alone, an empty one that it is emptied. The two
        // rows differ in what is saved for a number out of range, so they must not be mixed up.
        QTest::addColumn<QString>("typed"); // null: nothing typed
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        QTest::newRow("interval 240 shows and saves 240") << "ED_Interval" << 240 << QString() << "240" << 240;
        QTest::newRow("interval 600 shows and saves 600") << "ED_Interval" << 600 << QString() << "600" << 600;
        QTest::newRow("a typed number in range is taken") << "ED_Interval" << 20 << "35" << "35" << 35;
        // Such a text can stand in the box because the test sets it by code. What is typed with
        // keys is filtered, as the next test shows; this one checks the second barrier, that a bad
        // text does not reach the number behind the box.
        QTest::newRow("letters keep the previous position") << "ED_Interval" << 20 << "abc" << "abc" << 20;
        QTest::newRow("a negative number is not taken") << "ED_Interval" << 20 << "-5" << "-5" << 20;
        QTest::newRow("700 is not taken") << "ED_Interval" << 20 << "700" << "700" << 20;
        QTest::newRow("a sign is not taken") << "ED_Interval" << 20 << "+35" << "+35" << 20;
        QTest::newRow("a blank inside is not taken") << "ED_Interval" << 20 << "3 5" << "3 5" << 20;
        QTest::newRow("an empty box keeps the previous position") << "ED_Interval" << 20 << "" << "" << 20;
        QTest::newRow("0 is below the interval's range") << "ED_Interval" << 20 << "0" << "0" << 20;
        QTest::newRow("dismiss 120 shows and saves 120") << "ED_Dismiss" << 120 << QString() << "120" << 120;
        QTest::newRow("dismiss 3599 shows and saves 3599") << "ED_Dismiss" << 3599 << QString() << "3599" << 3599;
        QTest::newRow("dismiss 3600 is not taken") << "ED_Dismiss" << 20 << "3600" << "3600" << 20;
        // The box can show 3599 at most, so that is what it shows for 5000. Saving the shown
        // number would change an alarm the user did not mean to touch; the loaded one is kept
        // until the box is edited.
        QTest::newRow("an untouched dismiss 5000 survives") << "ED_Dismiss" << 5000 << QString() << "3599" << 5000;
        QTest::newRow("an untouched dismiss -3 survives") << "ED_Dismiss" << -3 << QString() << "0" << -3;
        QTest::newRow("a dismiss of 100000 survives") << "ED_Dismiss" << 100000 << QString() << "3599" << 100000;
        QTest::newRow("a typed dismiss replaces 5000") << "ED_Dismiss" << 5000 << "45" << "45" << 45;
        QTest::newRow("a typed bound replaces 5000") << "ED_Dismiss" << 5000 << "3598" << "3598" << 3598;
    }

    void numberBoxes()
    {
        QFETCH(QString, box);
        QFETCH(int, loaded);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        // The number under test goes into one of two fields, and the other holds 20. That keeps a
        // mix-up of the two boxes from passing.
        const bool interval = box == "ED_Interval";
        Prefs &p = openEmpty();
        auto alarm = repeating(8, 17, interval ? loaded : 20, "x");
        if (!interval)
            alarm->Dismiss = loaded;
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        p.page->aEditExecute();
        QLineEdit *edit = p.control<QLineEdit>(box);
        // setText does not ask the box's validator, so any text of the row gets in, also one a
        // user could not type.
        if (!typed.isNull())
            edit->setText(typed);
        QCOMPARE(edit->text(), shown);
        // One click on a day makes the alarm differ from the stored one even where the number did
        // not change. Without it Save would be greyed or would have nothing to store, and the row
        // would prove nothing.
        p.editor->CB_Sunday->toggle();
        p.click("BT_Save");
        QCOMPARE(interval ? p.alarm(0).Interval : p.alarm(0).Dismiss, saved);
    }

    // The boxes refuse as the user types what they would not keep; a text
    // left unfinished shows the kept number again when the focus leaves.
    void numberBoxesRefuseWhatTheyWouldNotKeep_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        // The minus and the x are refused key by key, so that the 5 between them is left. In the
        // next row 7 and 70 are accepted, and the second 0 is refused because 700 lies above the
        // limit of 600.
        QTest::newRow("a sign and a letter are refused") << "ED_Interval" << "-5x" << "5" << 5;
        QTest::newRow("700 minutes stop at 70") << "ED_Interval" << "700" << "70" << 70;
        QTest::newRow("600 minutes are taken") << "ED_Interval" << "600" << "600" << 600;
        QTest::newRow("blanks are refused") << "ED_Interval" << " 4 2 " << "42" << 42;
        // A 0 is below the lowest value, but it has to be let in, as "05" begins with it. When the
        // focus leaves and nothing follows it, the box returns to the number it had.
        QTest::newRow("0 minutes wait for a digit, then go back") << "ED_Interval" << "0" << "20" << 20;
        QTest::newRow("05 minutes are 5") << "ED_Interval" << "05" << "05" << 5;
        QTest::newRow("an emptied box goes back") << "ED_Interval" << "" << "20" << 20;
        QTest::newRow("250 seconds are taken") << "ED_Dismiss" << "250" << "250" << 250;
        QTest::newRow("4000 seconds stop at 400") << "ED_Dismiss" << "4000" << "400" << 400;
        QTest::newRow("a wait of 250 stops at 25") << "eWait" << "250" << "25" << 25;
        QTest::newRow("a wait of -5x is 5") << "eWait" << "-5x" << "5" << 5;
        QTest::newRow("a snooze of 250 stops at 25") << "eSnooze" << "250" << "25" << 25;
        QTest::newRow("a snooze of 0 waits for a digit, then goes back") << "eSnooze" << "0" << "10" << 10;
        QTest::newRow("a snooze of 120 is taken") << "eSnooze" << "120" << "120" << 120;
        QTest::newRow("a Ring For of 75 stops at 7") << "eRingFor" << "75" << "7" << 7;
        QTest::newRow("a Ring For of 0 waits for a digit, then goes back") << "eRingFor" << "0" << "5" << 5;
        QTest::newRow("a Ring For of 60 is taken") << "eRingFor" << "60" << "60" << 60;
    }

    void numberBoxesRefuseWhatTheyWouldNotKeep()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, position);
        // Each text box belongs to a TUpDown that holds its number. The text and the number are
        // checked separately, since "05" in the box is 5 behind it.
        const QHash<QString, QString> spinners = {
            {"ED_Interval", "UD_Interval"}, {"ED_Dismiss", "UD_Dismiss"}, {"eWait", "spWait"}, {"eSnooze", "spSnooze"},
            {"eRingFor", "spRingFor"}};
        Prefs &p = openEmpty();
        auto alarm = repeating(8, 17, 20, "x");
        // The interval, the dismiss time and the wait all begin at 20, which is what an emptied
        // box goes back to. The snooze and Ring For boxes are left at their defaults, 10 and 5.
        // AutoDismiss is on because the dismiss box is greyed without it and could not take the
        // focus.
        alarm->Dismiss = 20;
        alarm->AutoDismiss = true;
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        p.options->spWait->SetPosition(20);
        QVERIFY(p.showActive());
        // The boxes whose names begin with ED_ are on the editor page, which has to be the one
        // shown before they can have the focus. The others stand in the options column.
        if (box.startsWith("ED_"))
            p.page->aEditExecute();
        QLineEdit *edit = p.control<QLineEdit>(box);
        edit->setFocus();
        // The box is emptied with keys as well, so that the typing begins from nothing and passes
        // through the same filter a user meets.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        // Tab takes the focus away, which is the moment an unfinished text is replaced by the kept
        // number.
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(p.control<TUpDown>(spinners.value(box))->Position(), position);
    }

    void spinnerArrowsStayInRange()
    {
        Prefs &p = openEmpty();
        TAlarmDetailPage &e = *p.editor;
        // One step below the top: the first press reaches 3599 and the second must stay there. The
        // box is enabled by hand, since no alarm is loaded that would do it, and a greyed box
        // ignores keys.
        e.UD_Dismiss->SetPosition(3598);
        e.ED_Dismiss->setEnabled(true);
        QTest::keyClick(e.ED_Dismiss, Qt::Key_Up);
        QTest::keyClick(e.ED_Dismiss, Qt::Key_Up);
        QCOMPARE(e.UD_Dismiss->Position(), 3599);
        // A position below the range is shown as the lowest value, 0, and the arrow down does not
        // go below it.
        e.UD_Dismiss->SetPosition(-3);
        QCOMPARE(e.ED_Dismiss->text(), QString("0"));
        QTest::mouseClick(e.UD_Dismiss->findChild<QToolButton *>("down"), Qt::LeftButton);
        QCOMPARE(e.UD_Dismiss->Position(), 0);
        // The number keeps 16 bits: 65536 is the first value that does not fit, so that 65536 + 7
        // leaves 7.
        e.UD_Dismiss->SetPosition(65536 + 7); // a 16-bit position
        QCOMPARE(e.UD_Dismiss->Position(), 7);
    }

    // Which changes, right after Edit of a just-saved alarm, mark the working
    // copy changed.
    void changeMarker_data()
    {
        QTest::addColumn<Script>("change");
        QTest::addColumn<bool>("marks");
        // Each script is one change made right after the editor was opened on an alarm it already
        // shows, and the second column says whether Save and Revert must become enabled by it.
        QTest::newRow("message text") << Script([](Prefs &p) { p.editor->ED_Message->setText("other"); }) << true;
        QTest::newRow("sound file text") << Script([](Prefs &p) { p.editor->ED_Sound->setText("x.wav"); }) << true;
        QTest::newRow("start time") << Script([](Prefs &p) { p.editor->ED_TimeStart->setTime(QTime(9, 1)); })
                                    << true;
        QTest::newRow("end time") << Script([](Prefs &p) { p.editor->ED_TimeEnd->setTime(QTime(18, 1)); }) << true;
        QTest::newRow("a day box") << Script([](Prefs &p) { QTest::mouseClick(p.editor->CB_Sunday, Qt::LeftButton); })
                                   << true;
        QTest::newRow("show dialog") << Script([](Prefs &p) { p.editor->CB_Dialog->toggle(); }) << true;
        QTest::newRow("play sound") << Script([](Prefs &p) { p.editor->CB_Sound->toggle(); }) << true;
        QTest::newRow("repeating") << Script([](Prefs &p) { p.editor->CB_Repeating->toggle(); }) << true;
        QTest::newRow("auto dismiss") << Script([](Prefs &p) { p.editor->CB_Dismiss->toggle(); }) << true;
        // The text and the arrows of a number box are separate rows, as a change can come in by
        // the box or by the spinner beside it, and both have to reach the marker.
        QTest::newRow("interval box") << Script([](Prefs &p) { p.editor->ED_Interval->setText("42"); }) << true;
        QTest::newRow("interval arrows") << Script([](Prefs &p) {
            QTest::mouseClick(p.editor->UD_Interval->findChild<QToolButton *>("up"), Qt::LeftButton);
        }) << true;
        QTest::newRow("dismiss seconds") << Script([](Prefs &p) { p.editor->ED_Dismiss->setText("9"); }) << true;
        QTest::newRow("dismiss arrows") << Script([](Prefs &p) {
            QTest::mouseClick(p.editor->UD_Dismiss->findChild<QToolButton *>("up"), Qt::LeftButton);
        }) << true;
        QTest::newRow("picture path") << Script([](Prefs &p) { p.editor->ePicture->setText("other.png"); }) << true;
        QTest::newRow("picture chooser") << Script([](Prefs &p) {
            const QString chosen = DataDir + "/pictures/sample.png";
            // The chooser stays set after this script has returned, until cleanup(), so it holds a
            // copy of the path and not a reference to it.
            TOpenDialog::SetChooser([chosen](const TOpenDialog &) { return std::optional<QString>(chosen); });
            QTest::mouseClick(p.editor->SB_ChoosePicture, Qt::LeftButton);
        }) << true;
        // The last three rows set what changeMarker() has given its alarm: 15 minutes, the message
        // "Same" and a shown dialog. A control that is set to the value it has must not count as a
        // change.
        QTest::newRow("the same interval again") << Script([](Prefs &p) { p.editor->ED_Interval->setText("15"); })
                                                 << false;
        QTest::newRow("the same message again") << Script([](Prefs &p) { p.editor->ED_Message->setText("Same"); })
                                                << false;
        QTest::newRow("the same box state again")
            << Script([](Prefs &p) { p.editor->CB_Dialog->setChecked(true); }) << false;
    }

    void changeMarker()
    {
        QFETCH(Script, change);
        QFETCH(bool, marks);
        Prefs &p = openEmpty();
        auto alarm = repeating(8, 17, 15, "Same");
        alarm->ShowDialog = true;
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        p.dialog->show();
        p.page->aEditExecute();
        // The first Edit fills controls that held something else, and that filling counts as a
        // change. It is the reason for the round that follows.
        QVERIFY(p.buttons().save); // the placeholder texts differ from the alarm
        // Now the controls hold the alarm's values, so the second Edit changes none of them and
        // the buttons stay greyed. From this state the row's own change is the only thing that can
        // enable them.
        p.editor->BT_SaveClick();
        p.page->aEditExecute(); // the same values again: nothing changes
        QVERIFY(!p.buttons().save && !p.buttons().revert);
        change(p);
        QCOMPARE(p.buttons().save, marks);
        QCOMPARE(p.buttons().revert, marks);
    }

    void buttonStates()
    {
        Prefs &p = openEmpty();
        // Before an alarm was ever edited the three buttons are greyed. The snapshots later in
        // this test show that Cancel, once enabled, keeps its state.
        const ButtonState created = p.buttons();
        QVERIFY(!created.save && !created.revert && !created.cancel);

        p.page->SetSelectedIndex(p.add(repeating(8, 17, 15, "Tea")));
        // The add itself left something unsaved. Saving it here gives the check after Revert a
        // meaning: if the clock is unsaved then, Revert has changed it.
        p.clock.SaveIfChanged();
        const QString textBefore = p.text(0);
        p.dialog->show();
        p.click("bEdit");
        const ButtonState edited = p.buttons();
        QVERIFY(edited.save && edited.revert && edited.cancel);

        // A change to be thrown away: after Revert the alarm's message is Tea again, the page is
        // left, and the alarm is not checked, which a Save would have done.
        p.editor->ED_Message->setText("Coffee");
        p.click("BT_Revert");
        const ButtonState reverted = p.buttons();
        QVERIFY(!reverted.save && !reverted.revert && reverted.cancel);
        QVERIFY(!p.onEditor());
        QCOMPARE(p.text(0), textBefore);
        QCOMPARE(p.alarm(0).Message, std::string("Tea"));
        QVERIFY(!p.checked(0));
        QVERIFY(!p.clock.Unsaved());

        // The same change once more, now kept, to show that Revert has not spoilt the page for the
        // next edit.
        p.click("bEdit");
        p.editor->ED_Message->setText("Coffee");
        p.click("BT_Save");
        QCOMPARE(p.alarm(0).Message, std::string("Coffee"));
        const ButtonState saved = p.buttons();
        QVERIFY(!saved.save && !saved.revert && saved.cancel); // Cancel keeps its state
    }

    void enablingRules()
    {
        Prefs &p = openEmpty();
        TAlarmDetailPage &e = *p.editor;
        // With neither box checked, what they govern is greyed. The spinner of the interval is the
        // exception: it stays enabled beside its greyed box.
        QVERIFY(!e.ED_TimeEnd->isEnabled() && !e.ED_Interval->isEnabled() && !e.ED_Dismiss->isEnabled());
        QVERIFY(e.UD_Interval->isEnabled());
        e.CB_Repeating->setChecked(true);
        QVERIFY(e.ED_TimeEnd->isEnabled() && e.ED_Interval->isEnabled());
        // A box that can be edited has the palette's colour for text fields. Greyed, it takes the
        // colour of buttons instead, so that it looks as if it were part of the page.
        QCOMPARE(e.ED_Interval->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        e.CB_Repeating->setChecked(false);
        QVERIFY(!e.ED_TimeEnd->isEnabled() && !e.ED_Interval->isEnabled());
        QCOMPARE(e.ED_Interval->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
        e.CB_Dismiss->setChecked(true);
        QVERIFY(e.ED_Dismiss->isEnabled());

        // Options: greying never changes a value.
        TOptionsColumn &o = *p.options;
        // Aggressive depends on Alarm In Front. Turning the latter off greys the former but must
        // not uncheck it, or turning it on again would come back with another setting than the
        // user had.
        o.CB_Agressive->setChecked(true);
        o.CB_AlarmInFront->setChecked(false);
        QVERIFY(!o.CB_Agressive->isEnabled());
        QVERIFY(p.clock.Options().AlarmAgressive);
        QVERIFY(!p.clock.Options().AlarmInFront);
        o.CB_AlarmInFront->setChecked(true);
        QVERIFY(o.CB_Agressive->isEnabled());
        // The same rule for a number: the box is greyed and the clock keeps the 3 seconds it began
        // with, now with the wait turned off.
        o.ckWaitTime->setChecked(false);
        QVERIFY(!o.eWait->isEnabled() && !o.spWait->isEnabled());
        QCOMPARE(p.clock.Options().WaitTimeSeconds, 3);
        QVERIFY(!p.clock.Options().WaitTime);
        o.ckWaitTime->setChecked(true);
        QVERIFY(o.eWait->isEnabled() && o.spWait->isEnabled());
        // The snooze length is never greyed: Snooze is always there.
        QVERIFY(o.eSnooze->isEnabled() && o.spSnooze->isEnabled());
    }

    // -----------------------------------------------------------------
    // The options

    // The column shows the clock's options, in a dialog made after they were
    // set and in one that was open when they changed.
    void optionsShowTheClocksOptions_data()
    {
        QTest::addColumn<ApplicationOptions>("options");
        // The rows share one variable. Each starts again from the defaults and changes the fields
        // it is about, and the row takes a copy, so what follows does not reach back into it.
        ApplicationOptions o;
        QTest::newRow("the defaults") << o;
        o = {};
        // -1 means that no item of the group is chosen, here for the taskbar; 0 is the first item.
        o.ApplicationCaption = -1;
        o.WindowCaption = 0;
        QTest::newRow("nothing on the taskbar, the next alarm's time in the window") << o;
        o = {};
        o.AlarmInFront = false;
        QTest::newRow("Alarm In Front off greys Aggressive, which stays checked") << o;
        o = {};
        o.AlarmInFront = false;
        o.AlarmAgressive = false;
        QTest::newRow("both off") << o;
        o = {};
        // The seconds are 100 with the wait turned off, to show that a greyed box still displays
        // the clock's number and not its default.
        o.WaitTime = false;
        o.WaitTimeSeconds = 100;
        QTest::newRow("Wait Time off greys its seconds, which stay") << o;
        o = {};
        o.MinimizeToTray = false;
        o.Snooze = 1;
        QTest::newRow("no tray, the shortest snooze") << o;
        o = {};
        o.Snooze = 120;
        o.WaitTimeSeconds = 0;
        QTest::newRow("the longest snooze, no wait") << o;
        o = {};
        o.NotifyDesktop = false;
        QTest::newRow("no desktop notifications") << o;
        o = {};
        o.RingMinutes = 1;
        QTest::newRow("the shortest Ring For") << o;
        o = {};
        o.RingMinutes = 60;
        QTest::newRow("the longest Ring For") << o;
    }

    void optionsShowTheClocksOptions()
    {
        QFETCH(ApplicationOptions, options);
        Prefs &p = openEmpty();
        p.dialog->show();
        // Set while the first dialog is open, which has to follow the clock's signal. The second
        // dialog is made afterwards and reads the options as it is built. The two ways of filling
        // the column are checked by the same lines.
        p.clock.SetOptions(options);
        TSettings later(p.clock);
        for (TSettings *dialog : {p.dialog.get(), &later}) {
            const TOptionsColumn &o = *dialog->TS_Alarms->Options;
            QCOMPARE(o.Options(), options);
            QCOMPARE(o.rgWindowCaption->ItemIndex(), options.WindowCaption);
            QCOMPARE(o.rgApplicationCaption->ItemIndex(), options.ApplicationCaption);
            QCOMPARE(o.CB_AlarmInFront->isChecked(), options.AlarmInFront);
            QCOMPARE(o.CB_Agressive->isChecked(), options.AlarmAgressive);
            // The enabled state is derived and not stored: it follows Alarm In Front, whether or
            // not Aggressive itself is checked.
            QCOMPARE(o.CB_Agressive->isEnabled(), options.AlarmInFront);
            QCOMPARE(o.CB_MinToTray->isChecked(), options.MinimizeToTray);
            QCOMPARE(o.ckWaitTime->isChecked(), options.WaitTime);
            QCOMPARE(o.eWait->isEnabled(), options.WaitTime);
            QCOMPARE(o.spWait->isEnabled(), options.WaitTime);
            QCOMPARE(o.eWait->text(), QString::number(options.WaitTimeSeconds));
            QCOMPARE(o.eSnooze->text(), QString::number(options.Snooze));
            QCOMPARE(o.CB_NotifyDesktop->isChecked(), options.NotifyDesktop);
            QCOMPARE(o.eRingFor->text(), QString::number(options.RingMinutes));
        }
        // Showing them is no change.
        QCOMPARE(p.clock.Options(), options);
    }

    // Every control hands its change to the clock at once: there is no Apply.
    void optionsGoToTheClock_data()
    {
        QTest::addColumn<Script>("change");
        QTest::addColumn<ApplicationOptions>("expected");
        ApplicationOptions o;
        o.WindowCaption = 0;
        QTest::newRow("the window's first choice")
            << Script([](Prefs &p) {
                   // The click is placed near the left edge, on the mark, because the item may be
                   // wider than its caption. Items are found by the names item0 and item1 inside
                   // their group.
                   QTest::mouseClick(p.options->rgWindowCaption->findChild<QWidget *>("item0"), Qt::LeftButton, {},
                                     QPoint(5, 5));
               })
            << o;
        o = {};
        o.ApplicationCaption = 0;
        QTest::newRow("the taskbar's first choice")
            << Script([](Prefs &p) {
                   QTest::mouseClick(p.options->rgApplicationCaption->findChild<QWidget *>("item0"), Qt::LeftButton,
                                     {}, QPoint(5, 5));
               })
            << o;
        o = {};
        o.AlarmInFront = false;
        QTest::newRow("Alarm In Front") << Script([](Prefs &p) { p.click("CB_AlarmInFront"); }) << o;
        o = {};
        o.AlarmAgressive = false;
        QTest::newRow("Aggressive") << Script([](Prefs &p) { p.click("CB_Agressive"); }) << o;
        o = {};
        o.MinimizeToTray = false;
        QTest::newRow("Minimize to Tray") << Script([](Prefs &p) { p.click("CB_MinToTray"); }) << o;
        o = {};
        o.WaitTime = false;
        QTest::newRow("Wait Time") << Script([](Prefs &p) { p.click("ckWaitTime"); }) << o;
        o = {};
        o.NotifyDesktop = false;
        QTest::newRow("Notify the Desktop") << Script([](Prefs &p) { p.click("CB_NotifyDesktop"); }) << o;
        o = {};
        o.WaitTimeSeconds = 12;
        QTest::newRow("seconds typed") << Script([](Prefs &p) { p.options->eWait->setText("12"); }) << o;
        // Expects the same options as the row before: the 12 went to the clock when it was typed,
        // and the x after it is no number and changes nothing.
        QTest::newRow("a text that is no number keeps the seconds") << Script([](Prefs &p) {
            p.options->eWait->setText("12");
            p.options->eWait->setText("x");
        }) << o;
        o = {};
        o.WaitTimeSeconds = 4;
        // One step up from the default of 3 seconds. The snooze below goes from 10 down to 9, and
        // Ring For from 5 up to 6.
        QTest::newRow("seconds by the arrow")
            << Script([](Prefs &p) { QTest::mouseClick(p.options->spWait->findChild<QToolButton *>("up"), Qt::LeftButton); })
            << o;
        o = {};
        o.Snooze = 25;
        QTest::newRow("snooze typed") << Script([](Prefs &p) { p.options->eSnooze->setText("25"); }) << o;
        o = {};
        o.Snooze = 9;
        QTest::newRow("snooze by the arrow") << Script([](Prefs &p) {
            QTest::mouseClick(p.options->spSnooze->findChild<QToolButton *>("down"), Qt::LeftButton);
        }) << o;
        o = {};
        o.Snooze = 120;
        // The text sets the highest value and the arrow then tries to pass it. The same is done at
        // the lower end, with the arrow button and with the key, as each could miss the limit by
        // itself.
        QTest::newRow("snooze stops at 120") << Script([](Prefs &p) {
            p.options->eSnooze->setText("120");
            QTest::mouseClick(p.options->spSnooze->findChild<QToolButton *>("up"), Qt::LeftButton);
        }) << o;
        o = {};
        o.Snooze = 1;
        QTest::newRow("snooze stops at 1") << Script([](Prefs &p) {
            p.options->eSnooze->setText("1");
            QTest::mouseClick(p.options->spSnooze->findChild<QToolButton *>("down"), Qt::LeftButton);
            QTest::keyClick(p.options->eSnooze, Qt::Key_Down);
        }) << o;
        o = {};
        o.RingMinutes = 12;
        QTest::newRow("Ring For typed") << Script([](Prefs &p) { p.options->eRingFor->setText("12"); }) << o;
        o = {};
        o.RingMinutes = 6;
        QTest::newRow("Ring For by the arrow") << Script([](Prefs &p) {
            QTest::mouseClick(p.options->spRingFor->findChild<QToolButton *>("up"), Qt::LeftButton);
        }) << o;
        o = {};
        o.RingMinutes = 60;
        QTest::newRow("Ring For stops at 60") << Script([](Prefs &p) {
            p.options->eRingFor->setText("60");
            QTest::mouseClick(p.options->spRingFor->findChild<QToolButton *>("up"), Qt::LeftButton);
        }) << o;
        o = {};
        o.RingMinutes = 1;
        QTest::newRow("Ring For stops at 1") << Script([](Prefs &p) {
            p.options->eRingFor->setText("1");
            QTest::keyClick(p.options->eRingFor, Qt::Key_Down);
        }) << o;
    }

    void optionsGoToTheClock()
    {
        QFETCH(Script, change);
        QFETCH(ApplicationOptions, expected);
        Prefs &p = openEmpty();
        p.dialog->show();
        // The spy is set up before the change, as the controls act at once. Afterwards it must
        // hold at least one signal and not exactly one: some rows change a control more than once.
        QSignalSpy changed(&p.clock, &core::AlarmClock::optionsChanged);
        change(p);
        QCOMPARE(p.clock.Options(), expected);
        QVERIFY(!changed.isEmpty());
        QVERIFY(p.clock.Unsaved());
        // The view is compared too. The clock's answer comes back to the column, and that must
        // neither undo nor alter what the user has just set.
        QCOMPARE(p.options->Options(), expected);
    }

    // The snooze length under Wait Time: its caption names the box.
    void snoozeStandsUnderWaitTime()
    {
        Prefs &p = openEmpty();
        TOptionsColumn &o = *p.options;
        QCOMPARE(o.lSnooze->text(), QString("Snooze"));
        // The label's buddy is the box that gets the focus by the label's mnemonic, and it is how
        // assistive tools find the name of the box.
        QCOMPARE(o.lSnooze->buddy(), o.eSnooze);
        // A label that begins below the bottom edge of the box before it. The checks further down
        // go on in the same way, so that the order on the screen is Wait Time, Snooze, Notify the
        // Desktop, Ring For.
        QVERIFY(o.lSnooze->y() > o.eWait->geometry().bottom());
        QCOMPARE(o.spSnooze->Min(), 1);
        QCOMPARE(o.spSnooze->Max(), 120);
        QCOMPARE(o.spSnooze->Buddy(), o.eSnooze);
        QCOMPARE(o.spSnooze->Position(), 10);
        // Notify the Desktop under it, checked unless set otherwise.
        QCOMPARE(o.CB_NotifyDesktop->text(), QString("Notify the Desktop"));
        QVERIFY(o.CB_NotifyDesktop->y() > o.eSnooze->geometry().bottom());
        QVERIFY(o.CB_NotifyDesktop->isChecked());
        QVERIFY(o.rect().contains(o.CB_NotifyDesktop->geometry()));
        // Ring For under it: how long a repeating sound goes on, in minutes.
        QCOMPARE(o.lRingFor->text(), QString("Ring &For"));
        QCOMPARE(o.lRingFor->buddy(), o.eRingFor);
        QVERIFY(!o.lRingFor->toolTip().isEmpty());
        QCOMPARE(o.eRingFor->accessibleName(), QString("Ring For in minutes"));
        QVERIFY(o.lRingFor->y() > o.CB_NotifyDesktop->geometry().bottom());
        QCOMPARE(o.spRingFor->Min(), 1);
        QCOMPARE(o.spRingFor->Max(), 60);
        QCOMPARE(o.spRingFor->Buddy(), o.eRingFor);
        QCOMPARE(o.spRingFor->Position(), 5);
        // The last row of the column is the one most likely to be cut off, so its three parts must
        // lie wholly inside the column.
        for (const QWidget *part : {static_cast<QWidget *>(o.lRingFor), static_cast<QWidget *>(o.eRingFor),
                                    static_cast<QWidget *>(o.spRingFor)})
            QVERIFY2(o.rect().contains(part->geometry()), qPrintable(part->objectName()));
    }


    // The hints over the options name this program and are spelt right.
    void optionHints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Window") << "rgWindowCaption" << "What is shown in the Zelk Alarm window?";
        QTest::newRow("Taskbar") << "rgApplicationCaption" << "What is shown on the Taskbar for Zelk Alarm?";
        QTest::newRow("Alarm In Front") << "CB_AlarmInFront"
                                        << "Does the Alarm force its way in front of other applications?";
        QTest::newRow("Aggressive") << "CB_Agressive" << "Does Zelk Alarm aggressively interrupt you?";
        QTest::newRow("Minimize to Tray")
            << "CB_MinToTray" << "Should Zelk Alarm minimize to the System Tray instead of the Taskbar?";
        QTest::newRow("Wait Time") << "ckWaitTime" << "Prevent immediate dismissal of an alarm.";
    }

    void optionHints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        Prefs &p = openEmpty();
        QCOMPARE(p.control(control)->toolTip(), hint);
    }
    void firstRunShowsTheStretchAlarm()
    {
        // No settings file is written, so the clock opens an empty folder and brings the first
        // alarm itself, checked, with the options at their defaults.
        Prefs &p = open();
        QCOMPARE(p.texts(),
                 QStringList{"From 8:00am to 5:00pm on MTWTF, \"Time to stretch\" every 15 minutes"});
        QVERIFY(p.checked(0));
        QCOMPARE(p.options->Options(), ApplicationOptions());
    }

    // A whole file read by the clock, shown in the dialog, with an alarm
    // cancelled and one saved unchanged in the editor, and written back by
    // the clock, compared byte for byte: values are replaced in place,
    // missing keys appended, and the alarms numbered by their place in the
    // list.
    void roundTripOfAFixtureFile()
    {
        QFile fixture(DataDir + "/preferences.ini");
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        Prefs &p = open(fixture.readAll());
        QVERIFY(p.showActive());
        // The values come from the fixture and differ from the defaults, so a column that was
        // never filled would not pass. Nothing is chosen for the window, and Aggressive is greyed,
        // which means Alarm In Front is off.
        QCOMPARE(p.options->rgApplicationCaption->ItemIndex(), 0);
        QCOMPARE(p.options->rgWindowCaption->ItemIndex(), -1);
        QVERIFY(!p.options->CB_Agressive->isEnabled());
        QCOMPARE(p.options->spWait->Position(), 100);
        QCOMPARE(p.texts(), (QStringList{"At 9:05am on 02 Jun 2025",
                                         "From 10:00pm to 2:00am on SMTWTFS, \"Night watch\" every 30 minutes"}));
        // The first alarm is opened and cancelled, which must leave no trace in the file.
        p.clickItem(0);
        p.click("bEdit");
        p.click("BT_Cancel");
        p.clickItem(1); // checked already: Save changes no check mark
        p.click("bEdit");
        // Toggled twice, the day is as it was, but the page counts as changed and Save is enabled.
        // The alarm is stored with equal values, and the file must come out as if nothing had
        // happened to it.
        p.editor->CB_Sunday->toggle();
        p.editor->CB_Sunday->toggle();
        p.click("BT_Save");
        p.dialog->close();
        p.clock.Save();
        QFile written(p.settingsPath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QFile expected(DataDir + "/preferences.expected.ini");
        QVERIFY(expected.open(QIODevice::ReadOnly));
        // Compared as bytes, so that the order of the keys, the line ends and the spelling of the
        // values count as well, which reading both files as settings would hide.
        QCOMPARE(written.readAll(), expected.readAll());
    }

    // An alarm keeps hours and minutes only: a time with seconds, set by
    // code, is saved as its whole minute.
    void timePickersStoreWholeMinutes_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("24-hour with seconds") << "HH:mm:ss";
        QTest::newRow("12-hour without seconds") << "h:mm AP";
    }

    void timePickersStoreWholeMinutes()
    {
        QFETCH(QString, format);
        Prefs &p = openEmpty();
        p.page->SetSelectedIndex(p.add(single(9, 0)));
        // The format is set before the alarm is loaded. Whether the field shows seconds or not
        // must make no difference to what is stored.
        p.editor->ED_TimeStart->setDisplayFormat(format);
        p.page->aEditExecute();
        p.editor->ED_TimeStart->setTime(QTime(6, 15, 42, 250));
        p.editor->BT_SaveClick();
        // Shown down to the millisecond, because the time set above has 42 seconds and 250
        // milliseconds, and a remainder of either would be invisible in hours and minutes.
        QCOMPARE(QString::fromStdString(FormatDateTime("hh:nn:ss.zzz", p.alarm(0).StartTime)),
                 QString("06:15:00.000"));
    }

    // The time fields show the locale's time without its seconds.
    void timeFormatsWithoutSeconds_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("24-hour with seconds") << "HH:mm:ss" << "HH:mm";
        QTest::newRow("12-hour with seconds") << "h:mm:ss AP" << "h:mm AP";
        QTest::newRow("12-hour without seconds") << "h:mm AP" << "h:mm AP";
        // The separators before the dropped parts go with them: "H.mm.ss.zzz t" becomes "H.mm" and
        // not "H.mm..". Letters inside quotes are text, so the h in the last row is no hour.
        QTest::newRow("fractions and a zone") << "H.mm.ss.zzz t" << "H.mm";
        QTest::newRow("quoted text stays") << "HH 'h' mm" << "HH 'h' mm";
    }

    void timeFormatsWithoutSeconds()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QCOMPARE(layout::hoursAndMinutes(locale), shown);
    }

    // A translated interface's time fields show a time as its locale writes
    // it, 24-hour where the locale uses that, and take it back as typed
    // there, beside the usual ways of typing a time.
    void timesAsTheLocaleWritesThem_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German evening") << "de_DE" << QTime(19, 5) << "19:05";
        QTest::newRow("German morning") << "de_DE" << QTime(7, 30) << "07:30";
        QTest::newRow("Japanese evening") << "ja_JP" << QTime(19, 5) << "19:05";
        // The Japanese locale writes a morning hour without a leading zero, where the German one
        // has it. The texts are the locale's own, so a newer version of Qt's locale data could
        // change them.
        QTest::newRow("Japanese morning") << "ja_JP" << QTime(7, 30) << "7:30";
        QTest::newRow("Korean evening, its pm first") << "ko_KR" << QTime(19, 5) << "오후 7:05";
        QTest::newRow("American evening") << "en_US" << QTime(19, 5) << "7:05 PM";
    }

    void timesAsTheLocaleWritesThem()
    {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        // The same locale writes the time and reads it back. What the field shows must also be
        // something it accepts, or leaving a field untouched could already spoil it.
        const QLocale writer(locale);
        QCOMPARE(writer.toString(time, TTimePicker::DisplayFormat(writer)), shown);
        QCOMPARE(TTimePicker::ParseTypedIn(shown, writer), time);
    }

    void timesTypedInALocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("time");
        QTest::newRow("German H:mm") << "de_DE" << "7:30" << QTime(7, 30);
        QTest::newRow("German HH:mm") << "de_DE" << "07:30" << QTime(7, 30);
        QTest::newRow("German evening") << "de_DE" << "19:30" << QTime(19, 30);
        QTest::newRow("German digits") << "de_DE" << "1930" << QTime(19, 30);
        QTest::newRow("German dot") << "de_DE" << "19.30" << QTime(19, 30);
        // An invalid QTime stands for a text that is refused. Hour 25 is out of range, and further
        // down 13:30 pm contradicts itself, while 19:30 without a pm is taken in a 12-hour locale
        // too.
        QTest::newRow("German no hour 25") << "de_DE" << "25:00" << QTime();
        QTest::newRow("Japanese H:mm") << "ja_JP" << "7:30" << QTime(7, 30);
        QTest::newRow("Japanese HH:mm") << "ja_JP" << "19:30" << QTime(19, 30);
        QTest::newRow("Japanese no word") << "ja_JP" << "x" << QTime();
        QTest::newRow("Korean am first") << "ko_KR" << "오전 7:30" << QTime(7, 30);
        QTest::newRow("Korean HH:mm") << "ko_KR" << "19:30" << QTime(19, 30);
        QTest::newRow("American pm") << "en_US" << "7:30 pm" << QTime(19, 30);
        QTest::newRow("American PM") << "en_US" << "7:30 PM" << QTime(19, 30);
        QTest::newRow("American 24-hour") << "en_US" << "19:30" << QTime(19, 30);
        QTest::newRow("American no 13 pm") << "en_US" << "13:30 pm" << QTime();
    }

    void timesTypedInALocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QTime, time);
        QCOMPARE(TTimePicker::ParseTypedIn(typed, QLocale(locale)), time);
    }

    // In German the list's next time and the editor's fields are 24-hour
    // times, and a time typed as German writes it is the alarm's.
    void timesInAGermanInterface()
    {
        // The language has to be in force before the dialog is made, as its captions and time
        // formats are taken from it. An empty answer would mean that no German texts were found,
        // and the rest would test English.
        QVERIFY(!platform::InstallLanguage({"de"}).isEmpty());
        // A failed check returns from the function at once. The guard still removes the language
        // then, so that the tests after this one find English texts.
        const auto english = qScopeGuard([] { platform::RemoveLanguage(); });
        Prefs &p = openEmpty();
        const int evening = p.add(single(19, 5));
        p.clickItem(evening);
        const QString next = p.page->LB_NextAt->text();
        // Two signs of a 24-hour time: the 19 itself, and no pm beside it.
        QVERIFY2(next.contains("19:05") && !next.contains("pm"), qPrintable(next));
        p.page->aEditExecute();
        TTimePicker *start = p.editor->ED_TimeStart;
        QCOMPARE(start->Text(), QString("19:05"));
        start->setFocus();
        // The time is typed over the one in the field, without selecting anything first. Tab then
        // ends the entry, and the field shows the time in its own format.
        QTest::keyClicks(start, "06:45");
        QTest::keyClick(start, Qt::Key_Tab);
        QCOMPARE(start->Text(), QString("06:45"));
        p.editor->BT_SaveClick();
        QCOMPARE(QString::fromStdString(FormatDateTime("hh:nn", p.alarm(evening).StartTime)), QString("06:45"));
    }

    // A new alarm's editor opens with the focus in Start, also when the
    // editor was last left from another control; the time typed there is
    // the alarm's, in hours and minutes, and Alt+S saves it.
    void typingATimeIntoANewAlarm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("second"); // a second Insert, after one left from another control
        QTest::newRow("08:05") << "08:05" << false;
        QTest::newRow("8:05") << "8:05" << false;
        QTest::newRow("0805") << "0805" << false;
        QTest::newRow("08:05 after a second Insert") << "08:05" << true;
    }

    void typingATimeIntoANewAlarm()
    {
        QFETCH(QString, typed);
        QFETCH(bool, second);
        Prefs &p = openEmpty();
        QVERIFY(p.showActive());
        // The first alarm is left with the focus on the button beside the picture. Without a step
        // that puts it back, the second editor would open there, and the typed digits would go
        // astray.
        if (second) {
            QTest::keyClick(p.page->lbAlarms, Qt::Key_Insert);
            QVERIFY(p.onEditor());
            p.editor->SB_ChoosePicture->setFocus();
            QTest::keyClick(p.editor->SB_ChoosePicture, Qt::Key_Escape);
            QVERIFY(!p.onEditor());
        }
        // Sent to whatever has the focus: after Escape that has to be a control of the Alarms page
        // again, or the key would not add an alarm.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        QVERIFY(p.onEditor());
        QCOMPARE(QApplication::focusWidget(), p.editor->ED_TimeStart);
        QTest::keyClicks(p.editor->ED_TimeStart, typed);
        // The time is taken as the keys come in. Nothing has left the field yet, and the shortcut
        // that follows does not depend on that either.
        QCOMPARE(p.editor->ED_TimeStart->time(), QTime(8, 5));
        // The mnemonic presses the button, which lets go a moment later.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!p.onEditor(), 5000);
        QCOMPARE(p.texts(), QStringList{"At 8:05am on 02 Jun 2025"});
        auto saved = p.saved();
        // The file keeps hour and minute under separate keys, so 8:05 has to arrive as 8 and 5.
        QCOMPARE(saved->ReadInteger("Alarm.1", "StartHour", -1), 8);
        QCOMPARE(saved->ReadInteger("Alarm.1", "StartMinute", -1), 5);
    }

    // A time typed into Start is the whole time, whatever part of the field
    // was selected and wherever the caret stood; a text that is not a time
    // stays marked and Save refuses it, naming it: the old time is never
    // saved in its place.
    void typedTimesWhateverTheSelection_data()
    {
        QTest::addColumn<QString>("before"); // what the user did in the field first
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("time"); // invalid: refused
        // What the user did in the field before typing: a name for the row, and the word by which
        // the test picks its keys. An empty word leaves the field as the editor opens it.
        const std::pair<const char *, const char *> befores[] = {
            {"hour selected", ""},
            {"all selected", "select all"},
            {"caret in the minutes", "end left"},
            {"after End and Backspace", "end backspace"},
            {"minutes selected", "right"},
            {"a click after the text", "click"},
        };
        const std::pair<const char *, QTime> typings[] = {
            {"0730", QTime(7, 30)}, {"07:30", QTime(7, 30)}, {"7:30", QTime(7, 30)}, {"730", QTime(7, 30)},
            {"7:45", QTime(7, 45)}, {"7x", QTime()},         {"25:00", QTime()},
        };
        // Each beginning is combined with each text, six times seven or 42 rows, because the
        // field's own editing goes section by section and could treat the same keys differently at
        // each caret position. Seven more rows with the whole text selected follow.
        for (const auto &[name, keys] : befores)
            for (const auto &[typed, time] : typings)
                QTest::addRow("%s, %s", name, typed) << QString(keys) << QString(typed) << time;
        QTest::newRow("all selected, 7:30 pm") << "select all" << "7:30 pm" << QTime(19, 30);
        // In the 12-hour way of writing, 12:05am is five minutes after midnight, hour 0. A lone 7
        // is a full hour, while 7:5 is refused, as it could mean 7:05 or 7:50.
        QTest::newRow("all selected, 12:05am") << "select all" << "12:05am" << QTime(0, 5);
        QTest::newRow("all selected, 19.45") << "select all" << "19.45" << QTime(19, 45);
        QTest::newRow("all selected, 7") << "select all" << "7" << QTime(7, 0);
        QTest::newRow("all selected, 7:5") << "select all" << "7:5" << QTime();
        QTest::newRow("all selected, 13 pm") << "select all" << "13 pm" << QTime();
        QTest::newRow("all selected, nothing") << "select all" << "" << QTime();
    }

    void typedTimesWhateverTheSelection()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QTime, time);
        Prefs &p = openEmpty();
        QVERIFY(p.showActive());
        QTest::keyClick(p.page->lbAlarms, Qt::Key_Insert);
        QVERIFY(p.onEditor());
        TTimePicker *start = p.editor->ED_TimeStart;
        QCOMPARE(QApplication::focusWidget(), start);
        // The line edit inside the picker. It is needed for the raw text, which can be one that is
        // not a time, and for a click at a chosen place.
        QLineEdit *edit = start->findChild<QLineEdit *>();
        QVERIFY(edit);
        if (before == "select all")
            QTest::keyClick(start, Qt::Key_A, Qt::ControlModifier);
        else if (before == "end left")
            QTest::keyClick(start, Qt::Key_End), QTest::keyClick(start, Qt::Key_Left);
        else if (before == "end backspace")
            QTest::keyClick(start, Qt::Key_End), QTest::keyClick(start, Qt::Key_Backspace);
        else if (before == "right")
            QTest::keyClick(start, Qt::Key_Right);
        else if (before == "click")
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
        // No keys can stand for an empty text, so the selected text is deleted instead. The call
        // after it then types nothing.
        if (typed.isEmpty())
            QTest::keyClick(start, Qt::Key_Delete);
        QTest::keyClicks(start, typed);
        // A text that is a time must be taken while it is typed, before Save looks at it. For the
        // others there is nothing to compare yet.
        if (time.isValid())
            QCOMPARE(start->time(), time); // as it is typed
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        if (time.isValid()) {
            QTRY_VERIFY_WITH_TIMEOUT(!p.onEditor(), 5000);
            // A row that is accepted must not leave a report behind, as a report would show that
            // the text was refused on the way.
            QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
            QCOMPARE(toQTime(p.alarm(0).StartTime), time);
            QVERIFY(p.checked(0));
            return;
        }
        // From here on the text is one that is refused. The report comes by way of the button,
        // which is let go a moment after the shortcut, so the test waits for it.
        QTRY_VERIFY_WITH_TIMEOUT(!m_errors.isEmpty(), 5000);
        QVERIFY(p.onEditor());
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors[0].contains("\"" + typed + "\" in Start is not a time"), qPrintable(m_errors[0]));
        // The new alarm is still in the list while its editor is open, and Save would have checked
        // it. An unchecked mark shows that nothing was stored.
        QVERIFY(!p.checked(0)); // not saved
        // The text stays as typed, marked, with the focus back in it.
        QCOMPARE(edit->text(), typed);
        QVERIFY(!start->HasTime());
        QCOMPARE(QApplication::focusWidget(), start);
        // Typed again, it is taken.
        QTest::keyClicks(start, "0615");
        // The four digits were typed without selecting or deleting anything: the refused text is
        // marked, so the typing replaces it as a whole.
        QVERIFY2(start->HasTime(), qPrintable(edit->text()));
        QTest::keyClick(start, Qt::Key_Return);
        // Return ends the entry, and "0615" is rewritten in the field's format. Until then the
        // text stays as it was typed.
        QCOMPARE(edit->text(), QLocale().toString(QTime(6, 15), start->displayFormat()));
        p.click("BT_Save");
        QVERIFY(!p.onEditor());
        QCOMPARE(toQTime(p.alarm(0).StartTime), QTime(6, 15));
    }

    // The arrows still step the part of the time at the caret, also right
    // after a typed time.
    void arrowsStepATypedTime()
    {
        Prefs &p = openEmpty();
        QVERIFY(p.showActive());
        QTest::keyClick(p.page->lbAlarms, Qt::Key_Insert);
        TTimePicker *start = p.editor->ED_TimeStart;
        QTest::keyClick(start, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(start, "0730");
        // The step goes to the hour, from 7:30 to 8:30, so digits typed without a colon have been
        // sorted into the field's sections by now.
        QTest::keyClick(start, Qt::Key_Up);
        QCOMPARE(start->time(), QTime(8, 30));
        QTest::keyClick(start, Qt::Key_Down);
        QCOMPARE(start->time(), QTime(7, 30));
        // A refused text is not stepped into another time.
        QTest::keyClick(start, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(start, "7x");
        // A step from "7x" would need a time to start from. The last good one is not it, since the
        // user would see a time appear that was never typed.
        QTest::keyClick(start, Qt::Key_Up);
        QVERIFY(!start->HasTime());
        QCOMPARE(start->findChild<QLineEdit *>()->text(), QString("7x"));
    }

    // -----------------------------------------------------------------
    // The list's lines as the alarms ring

    // A single alarm's line says the date of its next ring, as the label of
    // the selected alarm does, after each ring and when the dialog is shown.
    void linesFollowTheRings_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("nextAt");
        const QString tomorrow = "At 7:00am on 03 Jun 2025";
        const QString tomorrowLabel = "Selected Alarm next at 7:00am on 03 Jun";
        // Shared by two rows: the alarm rings, its line is held at today, and closing the dialog
        // moves it on. The checks in here return from this function alone when they fail; the test
        // is marked as failed all the same.
        const auto ringAndClose = [](Prefs &p) {
            p.time->Set(at(0, 7, 0, 1));
            p.clock.Tick();
            QCOMPARE(p.rings.size(), 1);
            QCOMPARE(p.text(0), QString("At 7:00am on 02 Jun 2025")); // held while its dialog is out
            p.time->Pass(20000);
            // A delivery is answered by its Id, as the clock window does when its dialog is
            // closed.
            p.clock.Dismiss(p.rings.first().Id);
        };
        QTest::newRow("a ring closed while the dialog is shown") << Script(ringAndClose) << tomorrow << tomorrowLabel;
        QTest::newRow("a ring closed while the dialog is hidden, then shown again")
            << Script([ringAndClose](Prefs &p) {
                   p.dialog->hide();
                   ringAndClose(p);
                   p.dialog->show();
               })
            << tomorrow << tomorrowLabel;
        QTest::newRow("a ring without a dialog") << Script([](Prefs &p) {
            // Works on a copy and hands it back, so that the clock learns of the change. Without a
            // dialog there is no one to wait for, so the ring makes no delivery and the line moves
            // on at once.
            auto alarm = *p.clock.Alarms().Alarm(0);
            alarm.ShowDialog = false;
            alarm.PlaySound = true;
            p.clock.StoreAlarm(0, alarm);
            p.time->Set(at(0, 7, 0, 1));
            p.clock.Tick();
            QVERIFY(p.rings.isEmpty());
        }) << tomorrow << tomorrowLabel;
        QTest::newRow("away over the ring") << Script([](Prefs &p) {
            // The time leaps from Monday 6:00 to Tuesday 6:00, over the ring at 7:00. What comes
            // is a notice that it was missed and not a ring, and the line then reads Tuesday at
            // 7:00, an hour ahead.
            p.time->Jump(at(1, 6, 0));
            p.clock.Tick();
            QVERIFY(p.rings.first().IsAwayNotice());
        }) << tomorrow << tomorrowLabel;
        QTest::newRow("away over two days, Test, then shown again") << Script([](Prefs &p) {
            p.dialog->hide();
            p.time->Jump(at(2, 8, 0));
            p.clock.Tick();
            // Test makes the alarm due half a second after Wednesday 8:00, so the line reads 8:00
            // and not the alarm's own 7:00. The dialog was hidden meanwhile, and showing it has to
            // bring the lines up to date.
            p.clock.TestAlarm(0);
            p.dialog->show();
        }) << "At 8:00am on 04 Jun 2025"
           << "Selected Alarm next at 8:00am on 04 Jun";
        QTest::newRow("the clock set back a day") << Script([](Prefs &p) {
            p.time->Set(at(0, 7, 0, 1));
            p.clock.Tick();
            p.clock.Dismiss(p.rings.first().Id);
            // From Monday 7:00:01 back to Sunday noon. The alarm had already moved on to Tuesday,
            // but seen from Sunday its next ring is Monday at 7:00 again.
            p.time->Set(at(-1, 12, 0));
            p.clock.Tick();
        }) << "At 7:00am on 02 Jun 2025"
           << "Selected Alarm next at 7:00am on 02 Jun";
    }

    void linesFollowTheRings()
    {
        QFETCH(Script, script);
        QFETCH(QString, line);
        QFETCH(QString, nextAt);
        // Set before the clock is opened, so that the alarm at 7:00 is still ahead and its first
        // line reads 02 Jun. At the usual starting time of 7:00 it would be due at once.
        m_time->Set(at(0, 6, 0));
        Prefs &p = open(SevenOClock);
        p.clock.Tick(); // as the running program has ticked
        QVERIFY(p.showActive());
        QCOMPARE(p.text(0), QString("At 7:00am on 02 Jun 2025"));
        p.clickItem(0);
        QCOMPARE(p.page->LB_NextAt->text(), QString("Selected Alarm next at 7:00am on 02 Jun"));
        script(p);
        QCOMPARE(p.text(0), line);
        // The line, its tooltip and the label are three places that tell the same time, and each
        // has to be brought up to date.
        QCOMPARE(p.item(0).data(Qt::ToolTipRole).toString(), line);
        QCOMPARE(p.page->LB_NextAt->text(), nextAt);
    }

    // -----------------------------------------------------------------
    // Pictures and sounds

    // Every picture the program shows is offered first, then the usual
    // kinds one by one.
    void pictureFilter()
    {
        Prefs &p = open();
        const QString all = "*.gif;*.jpg;*.jpeg;*.png;*.wmf;*.emf;*.ico;*.bmp";
        // The filter is kept in pairs, a name and its patterns with a bar between them. Each name
        // repeats the patterns in brackets for the user to read.
        QCOMPARE(p.editor->DL_SelectPicture.Filter,
                 QString("All Pictures (" + all + ")|" + all +
                         "|JPeg Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Images (*.png)|*.png|"
                         "Bitmap Images (*.bmp)|*.bmp"));
        // Qt wants one text for each pair, with the patterns in brackets separated by blanks. The
        // first entry is the one a chooser opens with.
        QCOMPARE(p.editor->DL_SelectPicture.QtFilters(),
                 (QStringList{"All Pictures (*.gif *.jpg *.jpeg *.png *.wmf *.emf *.ico *.bmp)",
                              "JPeg Images (*.jpg *.jpeg)", "PNG Images (*.png)", "Bitmap Images (*.bmp)"}));
        QCOMPARE(p.editor->DL_SelectSound.Filter,
                 QString("Sound Files (*.wav;*.flac;*.ogg;*.oga;*.opus;*.mp3)|*.wav;*.flac;*.ogg;*.oga;*.opus;*.mp3|"
                         "Wave Files (*.wav)|*.wav|All Files (*)|*"));
        QCOMPARE(p.editor->DL_SelectSound.QtFilters(),
                 (QStringList{"Sound Files (*.wav *.flac *.ogg *.oga *.opus *.mp3)", "Wave Files (*.wav)",
                              "All Files (*)"}));
    }

    // The first filter shows every fixture picture the program can show.
    void allPicturesFilterShowsEveryPicture()
    {
        Prefs &p = open();
        const QString first = p.editor->DL_SelectPicture.QtFilters().first();
        // Cuts out what stands between the brackets: "All Pictures (*.gif *.jpg ...)" becomes the
        // list "*.gif", "*.jpg" and so on, which QDir can match against a name.
        const QStringList patterns =
            first.mid(first.indexOf('(') + 1, first.lastIndexOf(')') - first.indexOf('(') - 1).split(' ');
        const QStringList shown = QDir(DataDir + "/pictures").entryList({"sample.*"}, QDir::Files);
        // Guards the loop below, which would pass without a single check if the folder were not
        // found or empty.
        QVERIFY(shown.size() >= 7);
        for (const QString &name : shown)
            QVERIFY2(QDir::match(patterns, name.toLower()), qPrintable(name + " is not offered by " + first));
    }

    // The chooser opens in the folder of the picture in the field, or, when
    // that folder is not there, where the last choice was.
    void pictureChooserStartsAtTheCurrentPicture_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("startsAt");
        QTest::newRow("the current picture") << DataDir + "/pictures/sample.png" << DataDir + "/pictures/sample.png";
        // It is the folder that counts: the file is gone, but its folder exists, so the chooser
        // still starts there and not at the last choice.
        QTest::newRow("a picture not there, in a folder that is")
            << DataDir + "/pictures/gone.png" << DataDir + "/pictures/gone.png";
        QTest::newRow("a folder that is not there") << "/no/such/folder/a.png" << DataDir + "/sounds/tone.wav";
        QTest::newRow("no picture") << "" << DataDir + "/sounds/tone.wav";
    }

    void pictureChooserStartsAtTheCurrentPicture()
    {
        QFETCH(QString, picture);
        QFETCH(QString, startsAt);
        Prefs &p = openEmpty();
        auto alarm = single(9, 0);
        alarm->Picture = picture.toStdString();
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        p.page->aEditExecute();
        p.editor->DL_SelectPicture.FileName = DataDir + "/sounds/tone.wav"; // chosen before
        QString seen;
        // Instead of opening a window, this notes where the chooser would start and answers with
        // no file, which is what a cancelled chooser gives.
        TOpenDialog::SetChooser([&seen](const TOpenDialog &dialog) {
            seen = dialog.StartFile();
            return std::optional<QString>();
        });
        p.click("SB_ChoosePicture");
        QCOMPARE(seen, QFileInfo(startsAt).absoluteFilePath());
        QCOMPARE(p.editor->ePicture->text(), picture); // cancelled: nothing changes
    }

    // The real chooser: in the current picture's folder, with the picture
    // selected and every picture shown.
    void pictureChooserOpensInThePicturesFolder()
    {
        Prefs &p = openEmpty();
        auto alarm = single(9, 0);
        alarm->Picture = (DataDir + "/pictures/sample.gif").toStdString();
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        QVERIFY(p.showActive());
        p.click("bEdit");
        QString folder;
        QString filter;
        QStringList selected;
        // The click below does not return while the chooser is open. A timer of 0 fires inside the
        // chooser's own event loop, so this function can look at the open window.
        QTimer::singleShot(0, p.dialog.get(), [&] {
            auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!chooser)
                return;
            folder = chooser->directory().absolutePath();
            filter = chooser->selectedNameFilter();
            selected = chooser->selectedFiles();
            // Closing it is what lets the click return. It counts as a cancel, so the field still
            // holds the same picture at the end of the test.
            chooser->reject();
        });
        p.click("SB_ChoosePicture");
        QCOMPARE(folder, QDir(DataDir + "/pictures").absolutePath());
        QVERIFY2(filter.startsWith("All Pictures ("), qPrintable(filter));
        QCOMPARE(selected, QStringList{QDir(DataDir + "/pictures").absoluteFilePath("sample.gif")});
        QCOMPARE(p.editor->ePicture->text(), DataDir + "/pictures/sample.gif");
    }

    // A path typed into the picture field is previewed when the field is
    // left; a field left as it was is not read again.
    void typedPicturePathIsPreviewedOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        // The width tells the fixtures apart: 48 for the picture the alarm has, 120 for the wide
        // one, 64 for the gif, and 0 when there is no preview.
        QTest::addColumn<int>("width"); // of the preview; 0: none
        QTest::addColumn<int>("errors");
        QTest::newRow("another picture") << DataDir + "/pictures/WIDE.PNG" << 120 << 0;
        QTest::newRow("a gif") << DataDir + "/pictures/sample.gif" << 64 << 0;
        // A file that is not there leaves the preview empty and says nothing, while one that
        // exists and cannot be read is reported. The two rows keep these cases apart.
        QTest::newRow("no file there") << DataDir + "/pictures/gone.png" << 0 << 0;
        QTest::newRow("a picture that cannot be read") << DataDir + "/pictures/garbage.png" << 0 << 1;
    }

    void typedPicturePathIsPreviewedOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(int, width);
        QFETCH(int, errors);
        Prefs &p = openEmpty();
        auto alarm = single(9, 0);
        alarm->Picture = (DataDir + "/pictures/sample.ico").toStdString(); // 48 x 48
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        QVERIFY(p.showActive());
        p.click("bEdit");
        QCOMPARE(p.editor->PreviewPicture().width(), 48);
        QLineEdit *field = p.editor->ePicture;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        // Half a path is no file, so a preview that followed each key would flicker and could
        // report errors for names the user has not finished.
        QCOMPARE(p.editor->PreviewPicture().width(), 48); // not while typing
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY(!field->hasFocus());
        QCOMPARE(p.editor->PreviewPicture().width(), width);
        QCOMPARE(p.editor->imPicture->pixmap().isNull(), width == 0);
        QCOMPARE(m_errors.size(), errors);
        // Back in and out again without a change: nothing is read again.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(m_errors.size(), errors);
    }

    void picturePreviewFitsTheFrame()
    {
        Prefs &p = openEmpty();
        auto alarm = single(9, 0);
        alarm->Picture = (DataDir + "/pictures/WIDE.PNG").toStdString(); // 120 x 30
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        p.page->aEditExecute();
        // The preview keeps the picture at its own size, and the label on the page shows it
        // scaled. At 120 by 30 it is four times as wide as high, so 401 across gives 100 down, and
        // 64 + (145 - 100) / 2 puts its top at 86.
        QCOMPARE(p.editor->PreviewPicture().width(), 120);
        // Frame 8,64 401 x 145: width-limited, 401 / 4 = 100.25 -> 100 high, centred.
        QCOMPARE(p.editor->imPicture->geometry(), QRect(8, 86, 401, 100));
        QVERIFY(!p.editor->imPicture->pixmap().isNull());
    }

    void pictureErrors_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("no extension") << "noextension" << "Unknown picture file extension (.)";
        // An empty text in this column means that the wording is not compared. The message then
        // comes from whatever reads the picture; the test still wants exactly one report.
        QTest::newRow("content the reader rejects") << "garbage.png" << "";
    }

    // The chooser reports the picture, leaves the new path and shows no
    // picture. Edit of an alarm with such a picture reports it and still
    // opens the page with every field loaded, so the user can choose another
    // picture and save it.
    void pictureErrors()
    {
        QFETCH(QString, file);
        QFETCH(QString, error);
        const QString chosen = DataDir + "/pictures/" + file;
        const QString good = DataDir + "/pictures/sample.png";
        Prefs &p = openEmpty();
        auto alarm = single(9, 0);
        alarm->Picture = good.toStdString();
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        p.dialog->show();
        p.page->aEditExecute();
        // The good picture is shown first, 64 pixels wide, so that an empty preview further down
        // means it was taken away.
        QCOMPARE(p.editor->PreviewPicture().width(), 64);
        TOpenDialog::SetChooser([&](const TOpenDialog &) { return std::optional<QString>(chosen); });
        p.click("SB_ChoosePicture");
        QCOMPARE(m_errors.size(), 1);
        if (!error.isEmpty())
            QCOMPARE(m_errors.first(), error); // ends in ")", which sorts before the full stop
        // The path that failed stays in the field, where the user can see and correct it, while
        // the preview goes blank and does not go on showing the picture before.
        QCOMPARE(p.editor->ePicture->text(), chosen);
        QVERIFY(p.editor->PreviewPicture().isEmpty());
        QVERIFY(p.editor->imPicture->pixmap().isNull());
        p.click("BT_Cancel");
        QCOMPARE(m_errors.size(), 1); // leaving the page shows no picture

        auto bad = single(10, 0);
        bad->Picture = chosen.toStdString();
        bad->SoundFile = "new.wav";
        bad->PlaySound = true;
        bad->Message = "Bad picture";
        // The alarm at 10:00 goes in after the 9:00 one. The index that add() returns is selected
        // at once, as the editor opens on the selected alarm.
        p.page->SetSelectedIndex(p.add(std::move(bad)));
        p.click("bEdit");
        // One more report, from loading this alarm. The checks that follow are for the fields set
        // after and before the picture: an error while it is read must not stop the loading
        // halfway.
        QCOMPARE(m_errors.size(), 2);
        QVERIFY(p.onEditor());
        QCOMPARE(p.editor->ED_Message->text(), QString("Bad picture"));
        QCOMPARE(p.editor->ePicture->text(), chosen);
        QCOMPARE(p.editor->ED_Sound->text(), QString("new.wav"));
        QVERIFY(p.editor->CB_Sound->isChecked());
        QVERIFY(p.editor->PreviewPicture().isEmpty());

        // The way out for the user: choosing a picture that can be read shows it and lets the
        // alarm be saved, and no further report is made.
        TOpenDialog::SetChooser([&](const TOpenDialog &) { return std::optional<QString>(good); });
        p.click("SB_ChoosePicture");
        QCOMPARE(p.editor->PreviewPicture().width(), 64);
        p.click("BT_Save");
        QCOMPARE(QString::fromStdString(p.alarm(p.page->SelectedIndex()).Picture), good);
        QCOMPARE(m_errors.size(), 2);
    }

    // The preview shows the picture of the alarm in the editor, or nothing:
    // never the picture of the alarm edited before.
    void previewShowsThisAlarmsPictureOrNothing_data()
    {
        QTest::addColumn<Script>("openNext");
        QTest::addColumn<int>("errors");
        // Makes a script that adds an alarm with the given picture and opens it. The path is
        // captured by value, since the script runs long after this data function has returned.
        const auto editAlarmWith = [](const QString &picture) {
            return Script([picture](Prefs &p) {
                auto alarm = single(10, 0);
                alarm->Picture = picture.toStdString();
                p.page->SetSelectedIndex(p.add(std::move(alarm)));
                p.click("bEdit");
            });
        };
        QTest::newRow("a missing picture") << editAlarmWith(DataDir + "/pictures/missing.png") << 0;
        QTest::newRow("no picture at all") << editAlarmWith("") << 0;
        // A folder exists under its name but is no file, and counts like a picture that is not
        // there: nothing shown, nothing reported.
        QTest::newRow("a folder") << editAlarmWith(DataDir + "/pictures") << 0;
        QTest::newRow("an unreadable picture") << editAlarmWith(DataDir + "/pictures/truncated.png") << 1;
        QTest::newRow("a new alarm") << Script([](Prefs &p) { p.click("bAdd"); }) << 0;
    }

    void previewShowsThisAlarmsPictureOrNothing()
    {
        QFETCH(Script, openNext);
        QFETCH(int, errors);
        Prefs &p = openEmpty();
        auto first = single(9, 0);
        first->Picture = (DataDir + "/pictures/sample.png").toStdString();
        p.page->SetSelectedIndex(p.add(std::move(first)));
        p.dialog->show();
        p.page->aEditExecute();
        // Makes sure that a picture is shown at this point. Otherwise an empty preview at the end
        // would not prove that the old one was cleared.
        QVERIFY(!p.editor->imPicture->pixmap().isNull());
        p.click("BT_Cancel");
        openNext(p);
        QVERIFY(p.onEditor());
        QVERIFY(p.editor->PreviewPicture().isEmpty());
        QVERIFY(p.editor->imPicture->pixmap().isNull());
        QCOMPARE(m_errors.size(), errors);
    }

    // How the sound plays: loaded into the editor and saved from it; a new
    // alarm starts repeating its sound with a fade-in.
    void theSoundsFieldsAreEditedAndSaved()
    {
        Prefs &p = openEmpty();
        auto alarm = single(9, 0);
        // Both numbers differ from what a new alarm gets, so that fields left at their defaults
        // would be noticed. The sound's repeating is not set here, and the editor shows it as off.
        alarm->SoundVolume = 40;
        alarm->SoundFadeIn = 12;
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        QVERIFY(p.showActive());
        p.page->aEditExecute();
        QVERIFY(!p.editor->CB_RepeatSound->isChecked());
        QCOMPARE(p.editor->ED_Volume->text(), QString("40"));
        QCOMPARE(p.editor->ED_FadeIn->text(), QString("12"));
        p.editor->CB_RepeatSound->setChecked(true);
        // Moves the spinners and not the texts, the other way by which these numbers reach the
        // alarm. A fade-in of 0 is allowed and is stored as it is.
        p.editor->UD_Volume->SetPosition(75);
        p.editor->UD_FadeIn->SetPosition(0);
        p.click("BT_Save");
        const zelk::TAlarmSetting &saved = *p.clock.Alarms().Alarm(0);
        QVERIFY(saved.RepeatSound);
        QCOMPARE(saved.SoundVolume, 75);
        QCOMPARE(saved.SoundFadeIn, 0);

        // A new alarm has other sound settings than the one built in code above: it repeats its
        // sound at full volume, 100, with a fade-in of 30.
        QTest::keyClick(p.page->lbAlarms, Qt::Key_Insert);
        QVERIFY(p.onEditor());
        QVERIFY(p.editor->CB_RepeatSound->isChecked());
        QCOMPARE(p.editor->ED_Volume->text(), QString("100"));
        QCOMPARE(p.editor->ED_FadeIn->text(), QString("30"));
    }

    void soundChooserAndPlay()
    {
        Prefs &p = openEmpty();
        p.page->SetSelectedIndex(p.add(single(9, 0)));
        p.page->aEditExecute();
        // Answers for the sound filter alone and cancels for any other, so the path arrives only
        // if the button opened the chooser meant for sounds.
        TOpenDialog::SetChooser([](const TOpenDialog &dialog) {
            return dialog.Filter == TAlarmDetailPage::SoundFilter ? std::optional<QString>(DataDir + "/roundtrip.ini")
                                                                   : std::nullopt;
        });
        p.click("SB_ChooseSound");
        QCOMPARE(p.editor->ED_Sound->text(), DataDir + "/roundtrip.ini");
        // The observer notes the path that would be played. The file's content is of no interest
        // here, just that a file exists under this name.
        p.click("BT_PlaySound");
        QCOMPARE(m_played, QStringList{DataDir + "/roundtrip.ini"});

        TOpenDialog::SetChooser([](const TOpenDialog &) { return std::nullopt; });
        p.click("SB_ChooseSound");
        QCOMPARE(p.editor->ED_Sound->text(), DataDir + "/roundtrip.ini"); // cancelled: unchanged
        // A file that does not exist is not played and not reported: the list of played sounds
        // keeps its one entry and there are no errors.
        p.editor->ED_Sound->setText(p.folder.filePath("missing.wav"));
        p.click("BT_PlaySound");
        QCOMPARE(m_played.size(), 1);
        QVERIFY(m_errors.isEmpty());
    }

    // -----------------------------------------------------------------
    // The error report

    void errorReportText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter gets a full stop") << "Invalid argument to time encode"
                                                   << "Invalid argument to time encode.";
        QTest::newRow("a full stop stays single") << "Done." << "Done.";
        // The last character decides. The full stop has the code 46; the closing bracket with 41
        // and the exclamation mark with 33 come before it and get none, while the slash with 47
        // comes after it and does.
        QTest::newRow("characters sorting before the stop get none") << "Is a directory)" << "Is a directory)";
        QTest::newRow("an exclamation mark gets none") << "Stop!" << "Stop!";
        QTest::newRow("a slash sorts after the stop") << "a/b/" << "a/b/.";
        QTest::newRow("empty stays empty") << "" << "";
        // Translated texts: their scripts' own stops, none after their punctuation.
        QTest::newRow("a Cyrillic letter gets a full stop") << "Нет файла" << "Нет файла.";
        QTest::newRow("an accented letter gets a full stop") << "Fichier illisible: été" << "Fichier illisible: été.";
        // The stop follows the script of the text's last letter, so a Japanese message gets the
        // ideographic one. A text that ends in one already is left alone.
        QTest::newRow("a Japanese letter gets the ideographic stop") << "読めません" << "読めません。";
        QTest::newRow("the ideographic stop stays single") << "読めません。" << "読めません。";
        QTest::newRow("a closing guillemet gets none") << "Fichier «a»" << "Fichier «a»";
    }

    void errorReportText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(platform::ErrorReport::TextFor(message.toStdString()), shown);
    }

    void errorsInHandlersAreReportedAndTheDialogCarriesOn()
    {
        Prefs &p = openEmpty();
        p.page->SetSelectedIndex(p.add(single(9, 0)));
        p.page->aEditExecute();
        TOpenDialog::SetChooser(
            [](const TOpenDialog &) { return std::optional<QString>(DataDir + "/pictures/noextension"); });
        // The handler fails on a picture without an extension. The guard around it turns that into
        // a report, and the event loop and this test carry on.
        p.control<QToolButton>("SB_ChoosePicture")->click();
        QCOMPARE(m_errors, QStringList{"Unknown picture file extension (.)"});
        // The editor still works after the error: the path stayed in the field and can be saved,
        // though it cannot be shown.
        p.editor->BT_SaveClick();
        QCOMPARE(p.alarm(0).Picture, (DataDir + "/pictures/noextension").toStdString());
    }

    // An alarm removed while the editor has it (by another client of the
    // clock) cannot be saved: the report says so and nothing else changes.
    void saveOfAnAlarmRemovedMeanwhileIsReported()
    {
        Prefs &p = openEmpty();
        p.add(single(8, 0));
        p.page->SetSelectedIndex(p.add(single(9, 0)));
        p.dialog->show();
        p.page->aEditExecute();
        p.editor->ED_TimeStart->setTime(QTime(11, 0));
        // Takes away the 9:00 alarm, row 1, behind the editor's back. Row 0 is still there, so a
        // save that went by an old row number could hit a wrong alarm or none.
        p.clock.RemoveAlarm(1);
        p.click("BT_Save");
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.first().contains("removed"), qPrintable(m_errors.first()));
        // The alarm that is left has its own time. The 11:00 from the editor was neither written
        // over it nor added as a new alarm.
        QCOMPARE(p.texts(), QStringList{"At 8:00am on 02 Jun 2025"});
    }

    // -----------------------------------------------------------------
    // Texts: Windows-1252 bytes, length, line breaks

    void textConversion_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("Wake up") << "Wake up";
        // The literal is in two pieces because an escape takes in as many hex digits as follow it:
        // the b and e of "ber" would otherwise become part of \xbc.
        QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9 \xc3\xbc" "ber") << u"Café über"_qs;
        QTest::newRow("Windows-1252 letters") << QByteArray("Caf\xe9 \xfc" "ber") << u"Café über"_qs;
        QTest::newRow("Windows-1252 signs 0x80 to 0x9f")
            << QByteArray("\x80\x85\x93x\x94\x99") << u"€…“x”™"_qs;
        // These five bytes have no sign in Windows-1252. They become the control characters of the
        // same number, so that they are not lost and can be written back.
        QTest::newRow("unassigned Windows-1252 bytes are control characters")
            << QByteArray("\x81\x8d\x8f\x90\x9d") << u"\u0081\u008d\u008f\u0090\u009d"_qs;
        // The choice is made for each sequence and not once for the whole text: the two bytes of
        // the first word are valid UTF-8, and the single 0xE9 later on is not.
        QTest::newRow("UTF-8 beside Windows-1252 in one text")
            << QByteArray("M\xc3\xa4r \"Caf\xe9\"") << u"Mär \"Café\""_qs;
        // UTF-8 allows just the shortest form of a character. These bytes would be a two-byte
        // slash, which is invalid, so each is read as one Windows-1252 sign.
        QTest::newRow("an overlong form is no UTF-8") << QByteArray("\xc0\xaf") << u"À¯"_qs;
        // The bytes stand for U+D800, half of a surrogate pair and no character by itself. They
        // are shown as three signs.
        QTest::newRow("a surrogate is no UTF-8") << QByteArray("\xed\xa0\x80") << u"í\u00a0€"_qs;
        QTest::newRow("a sequence cut off at the end") << QByteArray("a\xe2\x82") << u"aâ‚"_qs;
        QTest::newRow("four-byte UTF-8") << QByteArray("\xf0\x9f\x94\x94") << u"\U0001F514"_qs;
        // The sequence would be U+110000, one past the last code point there is. The byte 0x90 in
        // it is again one without a sign and stays a control character.
        QTest::newRow("above U+10FFFF is no UTF-8") << QByteArray("\xf4\x90\x80\x80") << u"ô\u0090€€"_qs;
        QTest::newRow("a byte-order mark is kept") << QByteArray("\xef\xbb\xbfx") << u"\ufeffx"_qs;
    }

    // Every text shows its letters, and goes back to the bytes it came from
    // while unchanged; a changed text is written as UTF-8.
    void textConversion()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const std::string original = bytes.toStdString();
        QCOMPARE(platform::toQ(original), shown);
        // The original is passed along, because the shown text alone does not tell which encoding
        // it came from: "Café" looks the same from either.
        QCOMPARE(platform::fromQKeeping(shown, original), original);
        // One letter more, and the text is no longer the original's. It is then written in UTF-8
        // throughout, also the part that was there before.
        const QString changed = shown + QChar(0xE9);
        QCOMPARE(platform::fromQKeeping(changed, original), changed.toStdString());
    }

    // A Windows-1252 text shows its letters in the editor, and a Save that
    // leaves it alone writes back its bytes.
    void windows1252TextsKeepTheirBytes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<std::function<void(QLineEdit *)>>("edit");
        QTest::addColumn<QByteArray>("written");
        using F = std::function<void(QLineEdit *)>;
        const QByteArray message("Caf\xe9 break, \xfc" "ber-plan");
        const QByteArray picture("/tmp/Caf\xe9.png");
        const QByteArray sound("/tmp/\xfc" "ber.wav");
        const F leave = [](QLineEdit *) {};
        // end(false) puts the caret behind the text without selecting it, so the exclamation mark
        // is added and does not replace anything.
        const F typeOne = [](QLineEdit *box) {
            box->end(false);
            QTest::keyClicks(box, "!");
        };
        // The box was edited but its text is the same again. What counts is the text at the time
        // of saving, so the old bytes must come back.
        const F typeAndTakeBack = [](QLineEdit *box) {
            box->end(false);
            QTest::keyClicks(box, "!");
            QTest::keyClick(box, Qt::Key_Backspace);
        };
        QTest::newRow("message left alone") << "Message" << "ED_Message" << leave << message;
        QTest::newRow("message typed and taken back") << "Message" << "ED_Message" << typeAndTakeBack << message;
        QTest::newRow("message changed: UTF-8")
            << "Message" << "ED_Message" << typeOne << QByteArray("Caf\xc3\xa9 break, \xc3\xbc" "ber-plan!");
        QTest::newRow("picture left alone") << "Picture" << "ePicture" << leave << picture;
        QTest::newRow("picture changed: UTF-8")
            << "Picture" << "ePicture" << typeOne << QByteArray("/tmp/Caf\xc3\xa9.png!");
        QTest::newRow("sound left alone") << "SoundFile" << "ED_Sound" << leave << sound;
        QTest::newRow("sound changed: UTF-8")
            << "SoundFile" << "ED_Sound" << typeOne << QByteArray("/tmp/\xc3\xbc" "ber.wav!");
    }

    void windows1252TextsKeepTheirBytes()
    {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(std::function<void(QLineEdit *)>, edit);
        QFETCH(QByteArray, written);
        // The file is written with bytes in Windows-1252, as an older settings file can have them,
        // and goes through the whole way: read, shown, edited and saved.
        Prefs &p = open("[Application]\r\nAlarmCount=1\r\n[Alarm.1]\r\nRepeating=0\r\n"
                        "Message=Caf\xe9 break, \xfc" "ber-plan\r\nPicture=/tmp/Caf\xe9.png\r\n"
                        "SoundFile=/tmp/\xfc" "ber.wav\r\n");
        QCOMPARE(p.text(0), QString("At 8:00am on 02 Jun 2025")); // a single alarm's text has no message
        QVERIFY(p.showActive());
        p.clickItem(0);
        p.click("bEdit");
        QCOMPARE(p.editor->ED_Message->text(), u"Café break, über-plan"_qs);
        QCOMPARE(p.editor->ePicture->text(), u"/tmp/Café.png"_qs);
        QCOMPARE(p.editor->ED_Sound->text(), u"/tmp/über.wav"_qs);
        QLineEdit *edited = p.control<QLineEdit>(box);
        edited->setFocus();
        edit(edited);
        // A click on a day gives Save something to store in the rows where the text is left alone.
        // Otherwise the old bytes could be in the file merely because nothing was written.
        QTest::mouseClick(p.editor->CB_Sunday, Qt::LeftButton);
        p.click("BT_Save");
        // The value is compared as bytes. Turned into a QString first, both encodings would give
        // the same letters and the difference under test would vanish.
        QCOMPARE(QByteArray::fromStdString(p.saved()->ReadString("Alarm.1", key.toStdString(), "")), written);
    }

    void listShowsWindows1252Texts()
    {
        Prefs &p = openEmpty();
        p.add(repeating(8, 17, 15, "Caf\xe9 \xfc" "ber"));
        const QString text = u"From 8:00am to 5:00pm on MTWTF, \"Café über\" every 15 minutes"_qs;
        QListView *list = p.page->lbAlarms;
        QCOMPARE(p.text(0), text);

        // The list is too narrow for the text; its tooltip shows it whole.
        QVERIFY(p.showActive());
        // Makes sure the case is the one meant: if the line fitted, the list could show no tooltip
        // and still be right.
        QVERIFY(list->fontMetrics().horizontalAdvance(text) > list->viewport()->width());
        const QPoint at = list->visualRect(p.item(0)).center();
        // The event is sent by hand, at the middle of the line, so that the test does not depend
        // on where the mouse is or on the delay before a tooltip appears.
        QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &hover);
        QCOMPARE(QToolTip::text(), text);
        QToolTip::hideText();
    }

    // No text box cuts a long value, and each opens showing its beginning.
    void longTextsAreKeptWhole_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("message") << "ED_Message";
        QTest::newRow("picture") << "ePicture";
        QTest::newRow("sound") << "ED_Sound";
    }

    void longTextsAreKeptWhole()
    {
        QFETCH(QString, box);
        // 40010 characters, which is more than the 32767 a QLineEdit holds unless it is told
        // otherwise. The words at either end show whether something was cut.
        const std::string longText = "Start " + std::string(40000, 'x') + " end";
        Prefs &p = openEmpty();
        auto alarm = repeating(8, 17, 15, longText);
        alarm->Picture = longText;
        alarm->SoundFile = longText;
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        QVERIFY(p.showActive());
        p.click("bEdit");
        QLineEdit *edit = p.control<QLineEdit>(box);
        QCOMPARE(edit->text().size(), qsizetype(longText.size()));
        // With the caret at 0 the box shows the beginning of the text. QLineEdit leaves it at the
        // end after setText, so the page has to move it.
        QCOMPARE(edit->cursorPosition(), 0);
        QTest::mouseClick(p.editor->CB_Sunday, Qt::LeftButton);
        p.click("BT_Save");
        const TAlarmSetting &saved = p.alarm(0);
        QCOMPARE(saved.Message, longText);
        QCOMPARE(saved.Picture, longText);
        QCOMPARE(saved.SoundFile, longText);

        // Pasting a long text keeps it whole too.
        p.click("bEdit");
        QApplication::clipboard()->setText(QString::fromStdString(longText) + "!");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The caret was put at the end and the text pasted behind the first copy: twice 40010 and
        // the exclamation mark are 80021 characters.
        QCOMPARE(edit->text().size(), qsizetype(2 * longText.size() + 1));
    }

    // A line break pasted into a text box becomes a blank: the settings file
    // keeps one value a line.
    void lineBreaksBecomeBlanks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        // A carriage return with a line feed is one break and gives one blank, not two. Either of
        // them alone gives one as well.
        QTest::newRow("message, every kind of line break")
            << "ED_Message" << "one\r\ntwo\nthree\rfour" << "Wake: one two three four";
        QTest::newRow("message, a trailing line break") << "ED_Message" << "up\n" << "Wake: up ";
        QTest::newRow("picture path") << "ePicture" << "a.png\n" << "Wake: a.png ";
        QTest::newRow("sound path") << "ED_Sound" << "b\r\n.wav" << "Wake: b .wav";
    }

    void lineBreaksBecomeBlanks()
    {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        Prefs &p = openEmpty();
        p.page->SetSelectedIndex(p.add(repeating(8, 17, 15, "x")));
        QVERIFY(p.showActive());
        p.click("bEdit");
        QLineEdit *edit = p.control<QLineEdit>(box);
        edit->setFocus();
        // setText leaves the caret behind the blank, so the pasted text is added there. The
        // expected texts begin with this prefix, which shows that the paste did not replace what
        // was in the box.
        edit->setText("Wake: ");
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(edit->cursorPosition(), int(shown.size()));
        // Text put in by other ways than the keyboard (dropped, from an input
        // method) takes the same way.
        edit->insert("\n");
        QCOMPARE(edit->text(), shown + " ");
    }

    void choosersRefuseFileNamesWithLineBreaks_data()
    {
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<QString>("box");
        QTest::newRow("picture") << "SB_ChoosePicture" << "ePicture";
        QTest::newRow("sound") << "SB_ChooseSound" << "ED_Sound";
    }

    void choosersRefuseFileNamesWithLineBreaks()
    {
        QFETCH(QString, chooser);
        QFETCH(QString, box);
        Prefs &p = openEmpty();
        // A line break is allowed in a file name on Linux. The file is really made, so that the
        // refusal cannot be because it does not exist.
        const QString name = p.folder.filePath("two\nlines.png");
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        p.page->SetSelectedIndex(p.add(single(9, 0)));
        p.dialog->show();
        p.page->aEditExecute();
        QLineEdit *edit = p.control<QLineEdit>(box);
        edit->setText("kept.png");
        TOpenDialog::SetChooser([&](const TOpenDialog &) { return std::optional<QString>(name); });
        p.click(chooser);
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.first().contains("line break"), qPrintable(m_errors.first()));
        // The report names the problem but must not carry the break into its own text.
        QVERIFY(!m_errors.first().contains('\n'));
        QCOMPARE(edit->text(), QString("kept.png"));
        // A refused name is not remembered as the last choice either, or the next chooser would
        // start from it.
        QVERIFY(p.editor->DL_SelectPicture.FileName.isEmpty() && p.editor->DL_SelectSound.FileName.isEmpty());
    }

    // -----------------------------------------------------------------
    // The label of the selected alarm

    // "Selected Alarm next at" describes the alarm selected now, after any
    // command, and is blank without a selection.
    void nextAtDescribesTheSelectedAlarm_data()
    {
        QTest::addColumn<Script>("act");
        QTest::addColumn<QString>("label");
        QTest::newRow("nothing selected") << Script([](Prefs &p) { p.page->SetSelectedIndex(-1); }) << "";
        // The label follows to the new alarm, whose time is still zero. The label shows no year,
        // so the date reads 30 Dec.
        QTest::newRow("Add selects the new alarm")
            << Script([](Prefs &p) { p.click("bAdd"); }) << "Selected Alarm next at 12:00am on 30 Dec";
        QTest::newRow("Add, then Cancel: the alarm selected before")
            << Script([](Prefs &p) {
                   p.click("bAdd");
                   p.click("BT_Cancel");
               })
            << "Selected Alarm next at 9:00am on 02 Jun";
        QTest::newRow("Remove selects the next alarm")
            << Script([](Prefs &p) { p.click("bRemove"); }) << "Selected Alarm next at 10:00am on 02 Jun";
        QTest::newRow("Save of another time")
            << Script([](Prefs &p) {
                   p.click("bEdit");
                   p.editor->ED_TimeStart->setTime(QTime(11, 0));
                   p.click("BT_Save");
               })
            << "Selected Alarm next at 11:00am on 02 Jun";
        // Test makes the alarm due half a second after 7:00, the time the test starts at, so the
        // label shows 7:00am instead of the alarm's own 9:00am.
        QTest::newRow("Test") << Script([](Prefs &p) { p.click("bTest"); })
                              << "Selected Alarm next at 7:00am on 02 Jun";
        // The alarm rings without a dialog, a second after 9:00, and is due again on the next day.
        // The label changes without any command in the window.
        QTest::newRow("the clock moves the alarm on")
            << Script([](Prefs &p) {
                   p.time->Set(at(0, 9, 0, 1));
                   p.clock.Tick();
               })
            << "Selected Alarm next at 9:00am on 03 Jun";
    }

    void nextAtDescribesTheSelectedAlarm()
    {
        QFETCH(Script, act);
        QFETCH(QString, label);
        Prefs &p = openEmpty();
        p.add(single(9, 0), true);
        p.add(single(10, 0), true);
        p.dialog->show();
        p.clickItem(0); // 9:00am
        // The starting point for the scripts: the first alarm is selected by a click and its time
        // is shown. The second is there for the rows that remove or leave the first.
        QCOMPARE(p.page->LB_NextAt->text(), QString("Selected Alarm next at 9:00am on 02 Jun"));
        act(p);
        QCOMPARE(p.page->LB_NextAt->text(), label);
    }

    // -----------------------------------------------------------------
    // Keys

    void commandKeys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("count"); // alarms afterwards, of 2
        QTest::addColumn<bool>("editor"); // the editor page is shown
        QTest::newRow("Insert adds") << "lbAlarms" << int(Qt::Key_Insert) << 0 << 3 << true;
        QTest::newRow("Ctrl+N adds") << "lbAlarms" << int(Qt::Key_N) << int(Qt::ControlModifier) << 3 << true;
        QTest::newRow("Insert adds from the options too") << "CB_MinToTray" << int(Qt::Key_Insert) << 0 << 3 << true;
        QTest::newRow("F2 edits the item") << "lbAlarms" << int(Qt::Key_F2) << 0 << 2 << true;
        QTest::newRow("Return edits the item") << "lbAlarms" << int(Qt::Key_Return) << 0 << 2 << true;
        // The Enter key of the number pad comes with a modifier of its own. A shortcut that asks
        // for no modifiers at all would miss it.
        QTest::newRow("Enter edits the item")
            << "lbAlarms" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 2 << true;
        QTest::newRow("Delete removes the item") << "lbAlarms" << int(Qt::Key_Delete) << 0 << 1 << false;
        // The keys Delete and F2 belong to the list, and with the focus in a box they must stay
        // with that box. An alarm that vanished while the user corrects a number would be a bad
        // surprise.
        QTest::newRow("Delete in the wait box is the box's") << "eWait" << int(Qt::Key_Delete) << 0 << 2 << false;
        QTest::newRow("Delete in the snooze box is the box's")
            << "eSnooze" << int(Qt::Key_Delete) << 0 << 2 << false;
        QTest::newRow("Delete on an option removes nothing")
            << "CB_MinToTray" << int(Qt::Key_Delete) << 0 << 2 << false;
        QTest::newRow("F2 on an option edits nothing") << "CB_MinToTray" << int(Qt::Key_F2) << 0 << 2 << false;
    }

    void commandKeys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, count);
        QFETCH(bool, editor);
        Prefs &p = openEmpty();
        p.add(single(9, 0));
        p.add(single(10, 0));
        QVERIFY(p.showActive());
        p.clickItem(0);
        QWidget *target = p.control(focus);
        target->setFocus();
        // Checked before the key is sent: if the control refused the focus, the row would test
        // another case than the one it names.
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(p.count(), count);
        QCOMPARE(p.onEditor(), editor);
    }

    // Right after the dialog opens, the list has the focus and a current
    // item, so that the keys reach the only alarm without a click.
    void keysReachTheOnlyAlarmRightAway_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("editor");
        // The alarm is checked to begin with, so one press takes the mark away and two bring it
        // back. Up and Down have nowhere to go with one alarm, and must leave it current.
        QTest::newRow("Space unchecks it") << QList<int>{Qt::Key_Space} << false << false;
        QTest::newRow("Down, then Space") << QList<int>{Qt::Key_Down, Qt::Key_Space} << false << false;
        QTest::newRow("Space twice") << QList<int>{Qt::Key_Space, Qt::Key_Space} << true << false;
        QTest::newRow("Return edits it") << QList<int>{Qt::Key_Return} << true << true;
        QTest::newRow("F2 edits it") << QList<int>{Qt::Key_F2} << true << true;
        QTest::newRow("Down, then F2") << QList<int>{Qt::Key_Down, Qt::Key_F2} << true << true;
        QTest::newRow("Up, then Return") << QList<int>{Qt::Key_Up, Qt::Key_Return} << true << true;
    }

    void keysReachTheOnlyAlarmRightAway()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, checked);
        QFETCH(bool, editor);
        Prefs &p = open(SevenOClock);
        QVERIFY(p.showActive());
        // No click has been made: the dialog itself puts the focus in the list when it opens, and
        // what follows rests on that.
        QCOMPARE(QApplication::focusWidget(), p.page->lbAlarms);
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(p.clock.Alarms().Checked(0), checked);
        QCOMPARE(p.onEditor(), editor);
        if (editor)
            QCOMPARE(p.editor->ED_Message->text(), QString("Wake up"));
        QCOMPARE(p.page->LB_NextAt->text().isEmpty(), false);
    }

    // Alt and the underlined letter press the tool bar's buttons.
    void commandMnemonics_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::newRow("Alt+A adds") << "aAdd" << int(Qt::Key_A);
        QTest::newRow("Alt+E edits") << "aEdit" << int(Qt::Key_E);
        QTest::newRow("Alt+R removes") << "aRemove" << int(Qt::Key_R);
        QTest::newRow("Alt+T tests") << "aTest" << int(Qt::Key_T);
    }

    void commandMnemonics()
    {
        QFETCH(QString, action);
        QFETCH(int, key);
        Prefs &p = openEmpty();
        p.add(single(9, 0));
        QVERIFY(p.showActive());
        p.clickItem(0);
        // The action is watched and not its effect, so the four commands can share one test
        // although they do quite different things.
        QSignalSpy triggered(p.dialog->findChild<QAction *>(action), &QAction::triggered);
        QTest::keyClick(p.dialog.get(), Qt::Key(key), Qt::AltModifier);
        // A button's mnemonic presses the button, which lets go a moment later.
        QVERIFY(triggered.count() == 1 || triggered.wait());
    }

    // Escape on the editor page is Cancel, wherever the focus is; on the
    // Alarms page it closes the dialog, as its close box does.
    void escape_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("closes");
        QTest::newRow("in the list") << "lbAlarms" << true;
        QTest::newRow("in an option") << "CB_MinToTray" << true;
        QTest::newRow("in the snooze box") << "eSnooze" << true;
        QTest::newRow("in the message: Cancel") << "ED_Message" << false;
        QTest::newRow("in the interval: Cancel") << "ED_Interval" << false;
        QTest::newRow("in the start time: Cancel") << "ED_TimeStart" << false;
        QTest::newRow("on a day box: Cancel") << "CB_Sunday" << false;
        QTest::newRow("on Save: Cancel") << "BT_Save" << false;
    }

    void escape()
    {
        QFETCH(QString, focus);
        QFETCH(bool, closes);
        Prefs &p = openEmpty();
        auto alarm = repeating(8, 17, 15, "Tea");
        alarm->Days = 0x7F;
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        // Leaves the clock with nothing to save, so that the check at the end shows whether Escape
        // let a change through.
        p.clock.SaveIfChanged();
        QVERIFY(p.showActive());
        QSignalSpy finished(p.dialog.get(), &QDialog::finished);
        // For the rows on the editor page there are changes to lose, a longer message and another
        // interval. The rows that close the dialog have none to make.
        if (!closes) {
            p.click("bEdit");
            p.editor->ED_Message->setFocus();
            QTest::keyClicks(p.editor->ED_Message, " and cake");
            p.editor->ED_Interval->setText("42");
        }
        QWidget *target = p.control(focus);
        target->setFocus();
        // The focus may be in a part of the control and not in the control itself, so a child of
        // the target is accepted too.
        QCOMPARE(QApplication::focusWidget() == target || target->isAncestorOf(QApplication::focusWidget()), true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The two kinds of Escape: from the Alarms page the dialog closes and finished comes once;
        // from the editor it stays open, back on the list, and no such signal is sent.
        QCOMPARE(p.dialog->isVisible(), !closes);
        QCOMPARE(finished.size(), closes ? 1 : 0);
        QVERIFY(!p.onEditor());
        QCOMPARE(p.alarm(0).Message, std::string("Tea"));
        QCOMPARE(p.alarm(0).Interval, 15);
        QVERIFY(!p.clock.Unsaved());
        if (!closes) {
            QVERIFY(!p.buttons().save && !p.buttons().revert && p.buttons().cancel);
            QCOMPARE(QApplication::focusWidget(), p.page->lbAlarms);
        }
    }

    // Tab walks each page from top to bottom, left to right, and a box
    // that governs other controls comes before them.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("order");
        // The names are in the order Tab should visit them. CB_Repeating stands before the
        // interval and the end time it governs, and CB_Dismiss before its seconds.
        QTest::newRow("Alarms page")
            << "lbAlarms"
            << QStringList{"lbAlarms",     "bAdd",         "bEdit",         "bRemove",
                           "bTest",        "rgWindowCaption", "rgApplicationCaption", "CB_AlarmInFront",
                           "CB_Agressive", "CB_MinToTray", "ckWaitTime",    "eWait",
                           "eSnooze",      "CB_NotifyDesktop", "eRingFor"};
        QTest::newRow("editor page")
            << "ED_TimeStart"
            << QStringList{"ED_TimeStart", "CB_Repeating",     "ED_Interval", "ED_TimeEnd",     "CB_Monday",
                           "CB_Tuesday",   "CB_Wednesday",     "CB_Thursday", "CB_Friday",      "CB_Saturday",
                           "CB_Sunday",    "CB_Dialog",        "ED_Message",  "CB_Dismiss",     "ED_Dismiss",
                           "ePicture",     "SB_ChoosePicture", "CB_Sound",    "ED_Sound",       "SB_ChooseSound",
                           "BT_PlaySound", "CB_RepeatSound",   "ED_Volume",   "ED_FadeIn",      "CB_WakeComputer",
                           "BT_Save",      "BT_Revert",        "BT_Cancel"};
    }

    void tabOrder()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, order);
        Prefs &p = openEmpty();
        auto alarm = repeating(8, 17, 15, "Tea");
        // Tab passes over greyed controls. The alarm repeats and dismisses itself, so that the
        // boxes for both are enabled and show up in the walk.
        alarm->AutoDismiss = true;
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        QVERIFY(p.showActive());
        if (first == "ED_TimeStart")
            p.click("bEdit");
        p.control(first)->setFocus();
        // The name of the control that has the focus: a radio button stands
        // for its group, and a time picker's sections for the picker.
        TSettings *dialog = p.dialog.get();
        // Climbs from the focused widget to the first one with a name of the program's own. A
        // radio button item0 gives the name of its group, and the inner parts of Qt's controls,
        // whose names begin with qt_, give the control around them.
        const auto focused = [dialog] {
            QWidget *w = QApplication::focusWidget();
            while (w && w != dialog && (w->objectName().isEmpty() || qobject_cast<QRadioButton *>(w) ||
                                        w->objectName().startsWith("qt_")))
                w = w->parentWidget();
            return w ? w->objectName() : QString();
        };
        QStringList seen{focused()};
        // Goes on until one more name than expected has been seen, which should be the first
        // again. The limit of 100 presses ends the walk if the focus gets stuck.
        for (int i = 0; i < 100 && seen.size() <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // A name is noted when it differs from the last one, as several presses can pass
            // within one control.
            if (focused() != seen.last())
                seen << focused();
        }
        // The first comparison is the order itself. The one after it shows that the walk closes to
        // a circle and visits nothing beyond the names in the list.
        QCOMPARE(seen.mid(0, order.size()), order);
        QCOMPARE(seen.value(order.size()), first); // round again
    }

    // Tab comes into a radio group at its chosen item, however the choice
    // was made and wherever the focus was in the group before.
    void tabEntersARadioGroupAtTheChosenItem_data()
    {
        QTest::addColumn<QString>("group");
        // The control Tab leaves (before the Window group: the list's last
        // command).
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("visitedOther"); // the focus was on the other item before
        QTest::newRow("Window, the second item") << "rgWindowCaption" << "bTest" << 1 << false;
        QTest::newRow("Window, the first item") << "rgWindowCaption" << "bTest" << 0 << false;
        QTest::newRow("Taskbar, the second item") << "rgApplicationCaption" << "rgWindowCaption" << 1 << false;
        QTest::newRow("Taskbar, the first item") << "rgApplicationCaption" << "rgWindowCaption" << 0 << false;
        QTest::newRow("Window, chosen by code after the focus was on the other")
            << "rgWindowCaption" << "bTest" << 1 << true;
        QTest::newRow("Taskbar, chosen by code after the focus was on the other")
            << "rgApplicationCaption" << "rgWindowCaption" << 0 << true;
        // With -1 no item is chosen, and there is still one to land on: the test expects item 0
        // then, by taking the larger of -1 and 0.
        QTest::newRow("Window, nothing chosen: the first item") << "rgWindowCaption" << "bTest" << -1 << false;
    }

    void tabEntersARadioGroupAtTheChosenItem()
    {
        QFETCH(QString, group);
        QFETCH(QString, before);
        QFETCH(int, chosen);
        QFETCH(bool, visitedOther);
        Prefs &p = openEmpty();
        QVERIFY(p.showActive());
        auto *radios = p.control<TRadioGroup>(group);
        const auto item = [radios](int index) {
            return radios->findChild<QRadioButton *>(QStringLiteral("item%1").arg(index));
        };
        // Each group has the items 0 and 1, so 1 - chosen is the other one. Having had the focus,
        // that button may be remembered as the way in, and the later choice by code has to
        // override it.
        if (visitedOther) {
            // The user was on the other item, then left the group; the
            // choice changes from elsewhere meanwhile.
            radios->SetItemIndex(1 - chosen);
            item(1 - chosen)->setFocus(Qt::TabFocusReason);
            p.control("CB_AlarmInFront")->setFocus();
        }
        radios->SetItemIndex(chosen);
        QWidget *from = p.control(before);
        // Where the control before is itself a group, it cannot hold the focus; its chosen button
        // can, so the walk starts from there.
        if (auto *beforeGroup = qobject_cast<TRadioGroup *>(from))
            from = beforeGroup->findChild<QRadioButton *>(QStringLiteral("item%1").arg(beforeGroup->ItemIndex()));
        from->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), from);
        QTest::keyClick(from, Qt::Key_Tab);
        // The group must be entered at its chosen item, and not at its first item or at the one
        // visited before.
        QCOMPARE(QApplication::focusWidget(), item(std::max(chosen, 0)));
    }

    // -----------------------------------------------------------------
    // The look

    void toolButtonsShowTheProgramsGlyphs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("glyph");
        QTest::newRow("Add") << "bAdd" << ":/icons/add.svg";
        QTest::newRow("Edit") << "bEdit" << ":/icons/edit.svg";
        QTest::newRow("Remove") << "bRemove" << ":/icons/remove.svg";
        QTest::newRow("Test") << "bTest" << ":/icons/test.svg";
        QTest::newRow("Play") << "BT_PlaySound" << ":/icons/play.svg";
    }

    void toolButtonsShowTheProgramsGlyphs()
    {
        QFETCH(QString, button);
        QFETCH(QString, glyph);
        // If the resource were missing, both icons would be empty and the comparison below would
        // find them equal.
        QVERIFY(QFile::exists(glyph));
        Prefs &p = openEmpty();
        const QIcon shown = p.control<QToolButton>(button)->icon();
        // The icons are drawn at 16 by 16 and compared as images, since two QIcon objects made
        // from the same file are not equal by themselves.
        QCOMPARE(shown.pixmap(16, 16).toImage(), QIcon(glyph).pixmap(16, 16).toImage());
    }

    // With the program's fonts no caption is cut or stands outside its
    // group, and the boxes that head a group stand below its frame line.
    void captionsFit()
    {
        Prefs &p = openEmpty();
        p.dialog->show();
        for (QWidget *page : {static_cast<QWidget *>(p.page), static_cast<QWidget *>(p.editor)}) {
            // Each page has to be the one on top while it is measured, so that it has its final
            // size.
            p.dialog->PageControl1->setCurrentWidget(page);
            for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
                // Check boxes and radio buttons carry their caption beside a mark, and their size
                // hint covers both. The other buttons are left out here.
                if (!qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button))
                    continue;
                const QString name = button->objectName() + " \"" + button->text() + "\"";
                QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(name));
                // Inside the frame's sides; radio buttons start above the contents.
                const QRect inside = button->parentWidget()->contentsRect();
                QVERIFY2(button->x() >= inside.left() && button->geometry().right() <= inside.right(),
                         qPrintable(name));
                QVERIFY2(button->parentWidget()->rect().contains(button->geometry()), qPrintable(name));
            }
            for (QLabel *label : page->findChildren<QLabel *>()) {
                if (label->text().isEmpty())
                    continue;
                // A label needs at least the width of its text in the font it is drawn in. The
                // program's fonts were installed in initTestCase(), so these are the widths a user
                // has.
                QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                         qPrintable(label->objectName()));
                QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(label->objectName()));
            }
        }
        // These boxes stand on the first line of their group and would cross its frame if they
        // were placed any higher.
        for (QCheckBox *head : {p.editor->CB_Dialog, p.editor->CB_Dismiss, p.editor->CB_Sound})
            QVERIFY2(head->y() > static_cast<QWidget *>(head->parent())->contentsRect().top(),
                     qPrintable(head->objectName()));
        QVERIFY(p.editor->CB_Repeating->autoFillBackground()); // it hides the line it stands in
        // The editor's sound row and its wake row below the sound add their heights.
        QCOMPARE(p.dialog->size(), QSize(427, 495));
    }

    // With texts a third longer than the English, every caption still shows
    // whole, inside its parent, and runs into none of the controls beside it;
    // and so it does in every language the program speaks.
    void longerTextsShowWhole_data()
    {
        addLanguageRows("a third longer");
    }

    void longerTextsShowWhole()
    {
        QFETCH(QString, language);
        // Puts the texts of the row in force: those of a language, or for the row without one the
        // English texts made longer. It comes before the dialog, which takes its captions when it
        // is made.
        const RowTexts texts(language, 34);
        QCOMPARE(texts.Chosen(), language);
        Prefs &p = openEmpty();
        // Not English: each row's texts are in force.
        QVERIFY(p.dialog->windowTitle() != QStringLiteral("Zelk Alarm Preferences"));
        p.dialog->show();
        // The line under the list reads only with an alarm selected.
        p.clickItem(p.add(single(19, 5)));
        // Two kinds of proof that the label is not plain English: the lengthened texts end in an
        // x, and a translated one does not begin with the English words.
        QVERIFY(language.isEmpty() ? p.page->LB_NextAt->text().endsWith("x")
                                   : !p.page->LB_NextAt->text().startsWith(QStringLiteral("Selected Alarm")));
        // Faults are collected and not checked one by one, so that a single run names each caption
        // that does not fit in this language.
        QStringList faults;
        auto check = [&faults](bool holds, const QString &what) {
            if (!holds)
                faults << what;
        };
        for (QWidget *page : {static_cast<QWidget *>(p.page), static_cast<QWidget *>(p.editor)}) {
            p.dialog->PageControl1->setCurrentWidget(page);
            QList<QWidget *> captioned;
            for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
                // A button without a caption cannot be cut, and one that is hidden on this page
                // takes no room.
                if (button->text().isEmpty() || !button->isVisibleTo(page))
                    continue;
                const QString name = button->objectName() + " \"" + button->text() + "\"";
                // A tool button's caption needs a pixel either side; the
                // others their size hint.
                const bool whole = qobject_cast<QToolButton *>(button)
                                       ? button->width() >= button->fontMetrics().horizontalAdvance(
                                                                QString(button->text()).remove('&')) +
                                                                2
                                       : button->width() >= button->sizeHint().width();
                // The caption of a tool button is measured without the ampersand, which marks the
                // mnemonic and is not drawn.
                check(whole, name);
                check(button->parentWidget()->rect().contains(button->geometry()), name);
                captioned << button;
            }
            for (QLabel *label : page->findChildren<QLabel *>()) {
                if (label->text().isEmpty() || !label->isVisibleTo(page))
                    continue;
                // A label that wraps has the height of its lines.
                check(label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                        : label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                      label->objectName());
                check(label->parentWidget()->rect().contains(label->geometry()), label->objectName());
                captioned << label;
            }
            // Each caption is held against its neighbours, the widgets with the same parent. Their
            // rectangles are in the same coordinates, so they can be intersected as they are.
            for (QWidget *shown : captioned) {
                for (QWidget *other : shown->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                    // Frames that hold others are no neighbours.
                    const bool holder = qobject_cast<QGroupBox *>(other) ||
                                        QByteArray(other->metaObject()->className()) == "QFrame";
                    if (other == shown || !other->isVisibleTo(page) || holder)
                        continue;
                    // The shared part may be one pixel wide or one pixel high, as edges that touch
                    // are allowed. Anything larger in both directions means that one control
                    // covers another.
                    const QRect shared = shown->geometry() & other->geometry();
                    check(shared.width() <= 1 || shared.height() <= 1,
                             shown->objectName() + " and " + other->objectName());
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // In a style that takes more room, the boxes show their widest text
    // whole and no control runs into another: the controls grow from the
    // style's metrics and push the ones after them right, and the dialog
    // grows where the editor's Timing row needs it.
    void aRoomyStyleWidensTheControls()
    {
        // Setting a new style deletes the old one, so the name is taken now and a fresh style is
        // made from it at the end. The pointer must not be used after the next line but one.
        QStyle *fusion = QApplication::style();
        const QString fusionName = fusion->name();
        QApplication::setStyle(new RoomyStyle);
        // Runs on each way out of the function, also after a failed check, so that the wide style
        // does not reach the tests after this one.
        const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(fusionName)); });
        Prefs &p = openEmpty();
        auto alarm = repeating(8, 17, 15, "Tea");
        alarm->AutoDismiss = true;
        p.page->SetSelectedIndex(p.add(std::move(alarm)));
        p.dialog->show();
        p.click("bEdit");
        QVERIFY(p.onEditor());
        // At its design width the dialog has no room for the wider controls. If it had not grown,
        // the checks below would not be testing what they are meant to.
        QVERIFY2(p.dialog->width() > TSettings::DesignWidth, qPrintable(QString::number(p.dialog->width())));

        // Each box with the longest number it can be asked to show: 600 minutes, 3599 seconds, and
        // so on. The text has to be narrower than the room, with at least a pixel to spare.
        const std::pair<QString, QString> boxes[] = {{"ED_Interval", "600"}, {"ED_Dismiss", "3599"},
                                                     {"eWait", "100"},       {"eSnooze", "120"},
                                                     {"eRingFor", "60"}};
        for (const auto &[name, widest] : boxes) {
            QLineEdit *box = p.control<QLineEdit>(name);
            QVERIFY2(textRoom(box) > box->fontMetrics().horizontalAdvance(widest), qPrintable(name));
        }
        for (QTimeEdit *picker : {p.editor->ED_TimeStart, p.editor->ED_TimeEnd}) {
            // A time whose digits are wide ones, to come close to the longest text the picker can
            // show.
            picker->setTime(QTime(23, 58, 58));
            const QLineEdit *edit = picker->findChild<QLineEdit *>();
            QVERIFY2(textRoom(edit) > edit->fontMetrics().horizontalAdvance(edit->text()),
                     qPrintable(picker->objectName() + " " + edit->text()));
        }
        // Siblings stand apart, inside their parent.
        const QList<QWidget *> parents = {p.editor->GB_Timing, p.editor->GB_Repeating, p.editor->GroupBox1,
                                          p.editor->GroupBox2, p.editor,               p.options};
        for (QWidget *parent : parents) {
            const QList<QWidget *> children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (QWidget *child : children) {
                // Hidden controls take no room, and the picture is laid inside its frame on
                // purpose, so neither counts as running into something.
                if (child->isHidden() || child == p.editor->imPicture)
                    continue;
                QVERIFY2(parent->rect().contains(child->geometry()), qPrintable(child->objectName()));
                for (QWidget *other : children) {
                    // The same exceptions for the other of the two controls, with the frame of the
                    // picture added to them.
                    if (other == child || other->isHidden() || other == p.editor->imPicture ||
                        other == p.editor->shImage || child == p.editor->shImage)
                        continue;
                    // The Repeating box stands on its group's frame as its title.
                    if ((child == p.editor->CB_Repeating && other == p.editor->GB_Repeating) ||
                        (other == p.editor->CB_Repeating && child == p.editor->GB_Repeating))
                        continue;
                    // Rows of check boxes share a pixel line as designed.
                    const QRect shared = child->geometry() & other->geometry();
                    QVERIFY2(shared.width() <= 1 || shared.height() <= 1,
                             qPrintable(child->objectName() + " and " + other->objectName()));
                }
            }
        }
        // The Alarms page takes the width too: the options column keeps to
        // the right edge.
        QCOMPARE(p.options->geometry().right(), TAlarmsPage::DesignWidth + p.dialog->width() - TSettings::DesignWidth - 1);
    }

    // Where the screen is too small for the dialog, it fits the room on it
    // and its pages scroll inside: every control can still be reached,
    // and the one with the focus is scrolled into view.
    void aSmallScreenScrollsThePages()
    {
        // The scroll area is made when it is needed. On a screen with enough room the dialog has
        // none, and the pages stand in it directly.
        Prefs &p = openEmpty();
        QVERIFY(p.showActive());
        QCOMPARE(p.dialog->findChild<QScrollArea *>("ScrollBox"), nullptr); // it fits as designed
        // Smaller than the design in both directions, so the dialog has to shrink and its pages
        // have to scroll.
        p.dialog->FitInto(QRect(0, 0, 400, 300));
        QVERIFY(p.dialog->width() <= 400 && p.dialog->height() <= 300 - 32);
        auto *scroll = p.dialog->findChild<QScrollArea *>("ScrollBox");
        QVERIFY(scroll && scroll->isVisible());
        QVERIFY(p.dialog->PageControl1->isVisible());
        // The pages are not squeezed: inside the scroll area they keep the size they were designed
        // for, with what the editor needs on top. That is why controls can be out of view at all.
        QCOMPARE(p.dialog->PageControl1->size(),
                 QSize(TSettings::DesignWidth, TSettings::DesignHeight + p.editor->NeededGrowth()));
        QTest::keyClick(p.page->lbAlarms, Qt::Key_Insert);
        QVERIFY(p.onEditor());
        // The last control before Save. Tab goes on to the button, which lies at the bottom of the
        // page and outside the visible part until something scrolls to it.
        p.editor->CB_WakeComputer->setFocus(Qt::TabFocusReason);
        QTest::keyClick(p.editor->CB_WakeComputer, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.editor->BT_Save);
        const QRect shown = scroll->viewport()->rect();
        // The button's rectangle is put into the coordinates of the viewport and has to lie wholly
        // within it. The scrolling may come a little after the change of focus, so this is tried
        // repeatedly.
        QTRY_VERIFY(shown.contains(QRect(p.editor->BT_Save->mapTo(scroll->viewport(), QPoint()),
                                         p.editor->BT_Save->size())));
    }

    // The day boxes stand apart, whole, inside the Timing group, in the
    // program's own style and under a desktop style with larger check marks
    // (Adwaita-Dark), where they touched and Sat ran into Sun.
    void dayBoxesHaveTheirRoom_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Fusion") << "Fusion";
        QTest::newRow("Adwaita-Dark") << "Adwaita-Dark";
    }

    void dayBoxesHaveTheirRoom()
    {
        QFETCH(QString, style);
        const QString before = QApplication::style()->name();
        // The factory gives null for a style that is not installed. The row is then skipped, which
        // keeps the test usable on computers without that theme.
        QStyle *chosen = QStyleFactory::create(style);
        if (!chosen)
            QSKIP(qPrintable(style + " is not installed"));
        QApplication::setStyle(chosen);
        // The application owns the style now and deletes it when the next one is set, so the
        // former is made again from its name.
        const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(before)); });
        Prefs &p = openEmpty();
        p.dialog->show();
        TAlarmDetailPage *e = p.editor;
        const QList<QCheckBox *> days = {e->CB_Monday,   e->CB_Tuesday,  e->CB_Wednesday, e->CB_Thursday,
                                         e->CB_Friday,   e->CB_Saturday, e->CB_Sunday};
        // Each box is measured by itself and then against the six others. The pairs are looked at
        // from both sides, which does no harm.
        for (QCheckBox *box : days) {
            // The check mark whole, the caption whole, inside the group.
            QVERIFY2(box->height() > box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box) &&
                         box->width() >= box->sizeHint().width(),
                     qPrintable(box->objectName()));
            QVERIFY2(e->GB_Timing->rect().contains(box->geometry()) &&
                         box->geometry().bottom() <= e->GB_Timing->contentsRect().bottom(),
                     qPrintable(box->objectName()));
            for (QCheckBox *other : days) {
                if (other == box)
                    continue;
                // The check marks a pixel apart at least; the boxes share no
                // more than a pixel line.
                QVERIFY2(!checkMark(box).adjusted(-1, -1, 1, 1).intersects(checkMark(other)),
                         qPrintable(box->objectName() + " and " + other->objectName()));
                // The boxes themselves may share a line of one pixel, while their marks, checked
                // just above, have to stay at least a pixel apart.
                const QRect shared = box->geometry() & other->geometry();
                QVERIFY2(shared.width() <= 1 || shared.height() <= 1,
                         qPrintable(box->objectName() + " and " + other->objectName()));
            }
        }
        // What comes below the Timing group stays below it.
        QVERIFY(e->GroupBox1->y() > e->GB_Timing->geometry().bottom());
        // The button at the very bottom of the editor is taken as the measure: if the rows above
        // had pushed the page too far down, it would lie outside the dialog.
        QVERIFY(p.dialog->rect().contains(e->BT_Cancel->geometry().translated(e->mapTo(p.dialog.get(), QPoint()))));
    }

    void windowTitles()
    {
        Prefs &p = openEmpty();
        QCOMPARE(p.dialog->windowTitle(), QString("Zelk Alarm Preferences"));
        QString chooserTitle;
        // Fires while Execute below is waiting in the chooser, reads its title and closes it.
        // Without this the call would not return.
        QTimer::singleShot(0, p.dialog.get(), [&chooserTitle] {
            QWidget *chooser = QApplication::activeModalWidget();
            chooserTitle = chooser ? chooser->windowTitle() : QString("none");
            if (chooser)
                chooser->close();
        });
        p.dialog->show();
        // A chooser that was closed without a choice answers false.
        QVERIFY(!p.editor->DL_SelectPicture.Execute(p.dialog.get()));
        QCOMPARE(chooserTitle, QString("Open"));
    }

    // The error box is as wide as its text: no line breaks inside a phrase.
    // It is shown and left (Show runs no loop of its own), so that no report
    // holds up whatever called it.
    void errorBoxFitsItsText()
    {
        const QString message = "Cannot create file \"/home/user/Settings.ini\". No space left on device";
        // The function limits how long the system's sink is in force: it is used for this one
        // report, and when the function returns the test's own sink takes over again.
        const bool held = [&] {
            const platform::Use<platform::ErrorSink> boxes(platform::System<platform::ErrorSink>());
            return showReport(message.toStdString());
        }();
        QVERIFY2(!held, "the report held up its caller until its box was closed");
        // The report has returned but its box is still open, and as a modal window it is the
        // active one.
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        // Taken before the box is closed, as closing it may delete it. The comparisons that do not
        // need the box come after that, so that a failure there leaves no box on the screen.
        const QString title = box->windowTitle();
        int lines = 0;
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (!label->text().contains("No space"))
                continue;
            const int screen = box->screen()->availableGeometry().width();
            const int width = label->fontMetrics().horizontalAdvance(label->text());
            // Wide enough that a box wrapping at half the screen would break it.
            QVERIFY2(width > screen / 2 && width < screen * 3 / 4, qPrintable(QString::number(width)));
            // The number of lines is the label's height divided by the distance between two lines,
            // rounded, since the height can have a few pixels more.
            lines = qRound(double(label->height()) / label->fontMetrics().lineSpacing());
        }
        box->close();
        QCOMPARE(title, QString("Zelk Alarm"));
        QCOMPARE(lines, 1);
    }

    // A report names the program, whatever the status text on the taskbar
    // reads meanwhile.
    void errorBoxIsCaptionedWithTheProgramsName_data()
    {
        QTest::addColumn<QString>("status");
        QTest::newRow("a countdown") << "13:48:55";
        QTest::newRow("nothing due") << "None Due";
        QTest::newRow("the program's name") << "Zelk Alarm";
    }

    void errorBoxIsCaptionedWithTheProgramsName()
    {
        QFETCH(QString, status);
        const bool held = [&] {
            // The status text is held by a title of the test's own. It is declared before the use
            // that refers to it, and so outlives it.
            platform::HeldTitle title(status);
            const platform::Use<platform::TitleStore> titled(title);
            const platform::Use<platform::ErrorSink> boxes(platform::System<platform::ErrorSink>());
            return showReport("Cannot open the file");
        }();
        QVERIFY2(!held, "the report held up its caller until its box was closed");
        // Stays as it is when no box appears, and the comparison at the end then says so in plain
        // words.
        QString title = "no box";
        if (QWidget *box = QApplication::activeModalWidget()) {
            title = box->windowTitle();
            box->close();
        }
        QCOMPARE(title, QString("Zelk Alarm"));
    }

private:
    // Shows a report's box; true when Show did not return until the box was
    // closed (closed here after a while, so that such a report fails the
    // test instead of hanging it).
    static bool showReport(const std::string &message)
    {
        bool held = false;
        // A box that ran an event loop of its own would keep Show from returning, but the timer
        // fires inside that loop, closes the box and notes it. Show that returns by itself stops
        // the timer first, and held stays false.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&held] {
            held = true;
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        // Started just before the report, so that the five seconds are for Show alone.
        guard.start(5000);
        platform::ErrorReport::Show(message);
        guard.stop();
        return held;
    }
};

// Makes the program's main function with a QApplication, as the tests need real widgets. The class
// with Q_OBJECT is in this source file and not in a header, so the generated code has to be
// included after it.
QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
