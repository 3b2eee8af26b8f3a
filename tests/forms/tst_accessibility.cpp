// What a screen reader finds in each window of the program: every control a
// user can reach, by the keyboard (it takes the focus) or by the mouse (a
// button, a box, a spinner's arrow), has a name to say. The test walks the
// accessibility tree of each window as the reader does, from the window down
// through every visible child, and names each control whose name is empty.

#include "AlarmClock.h"
#include "RecordingTrayShell.h"
#include "TAlarmDetailPage.h"
#include "TAlarm_Form.h"
#include "TAlarmsPage.h"
#include "TAway_Form.h"
#include "TMain_Form.h"
#include "TSettings.h"

#include <QAccessible>
#include <QListView>
#include <QPushButton>
#include <QMenu>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace forms;
using namespace zelk;

namespace {

const QByteArray Settings = "[Application]\r\nWaitTime=1\r\nWaitTimeSeconds=5\r\nSnooze=12\r\nAlarmCount=1\r\n"
                            "[Alarm.1]\r\nStartHour=7\r\nStartMinute=5\r\nRepeating=1\r\nEndHour=9\r\nInterval=15\r\n"
                            "Message=Wake up\r\nAutoDismiss=1\r\nDismiss=60\r\n"
                            "PlaySound=1\r\nSoundFile=" ZELK_TEST_DATA "/sounds/chime.wav\r\nPicture=" ZELK_TEST_DATA
                            "/pictures/sample.png\r\n";

// The program's windows over one alarm clock, each made when a row asks.
struct Windows {
    QTemporaryDir folder;
    TestClock time{AddX(EncodeDate(2025, 6, 2), EncodeTime(6, 55, 0, 0))};
    core::AlarmClock clock;
    std::unique_ptr<TMain_Form> main;
    std::unique_ptr<TSettings> settings;
    std::unique_ptr<TAlarm_Form> alarm;
    std::unique_ptr<TAway_Form> away;

    Windows()
    {
        QFile file(folder.filePath("Settings.ini"));
        if (!file.open(QIODevice::WriteOnly) || file.write(Settings) != Settings.size())
            qFatal("cannot write the settings");
        file.close();
        clock.Open(folder.path().toStdString());
    }
};

using Scene = std::function<QWidget *(Windows &)>;

// Controls a user reaches with the mouse even when the keyboard passes them by.
bool clickable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::List:
        return true;
    default:
        return false;
    }
}

// The control's name in a failure message: its objectName, with its
// parent's where the control is part of a larger one (a spinner's arrow);
// an item of a list, which is no widget, by the list and its row.
QString describe(QAccessibleInterface *control)
{
    QObject *object = control->object();
    if (!object && control->parent())
        return describe(control->parent()) + " item " + QString::number(control->parent()->indexOfChild(control));
    QString name = object ? object->objectName() : QString();
    if (object && object->parent() && !object->parent()->objectName().isEmpty())
        name = object->parent()->objectName() + "/" + (name.isEmpty() ? "(unnamed)" : name);
    if (name.isEmpty() && object)
        name = QString::fromLatin1(object->metaObject()->className());
    return name;
}

// Walks the whole tree below an accessible object, as a reader lists it,
// hidden parts too (a tool bar's overflow button, the page not shown): the
// reachable controls it holds, and those among them without a name.
void walk(QAccessibleInterface *parent, QStringList &reached, QStringList &unnamed, int depth = 0)
{
    QVERIFY2(depth < 50, "the accessibility tree does not end");
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        QVERIFY2(child, qPrintable(describe(parent) + " lists a child it cannot give"));
        if (child->state().focusable || clickable(child->role())) {
            reached << describe(child);
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << describe(child);
        }
        walk(child, reached, unnamed, depth + 1);
    }
}

} // namespace

Q_DECLARE_METATYPE(Scene)

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void everyReachableControlHasAName_data()
    {
        QTest::addColumn<Scene>("scene");
        // Controls the walk must reach, so that it cannot pass by seeing none.
        QTest::addColumn<QStringList>("seen");

        QTest::newRow("the clock window") << Scene([](Windows &w) -> QWidget * {
            auto tray = std::make_shared<RecordingTrayShell::State>();
            w.main = std::make_unique<TMain_Form>(w.clock, std::make_unique<RecordingTrayShell>(tray));
            w.main->show();
            return w.main.get();
        }) << QStringList{"pDisplay/bReset", "pDisplay/bSettings"};

        const auto preferences = [](Windows &w, bool editor) -> QWidget * {
            w.settings = std::make_unique<TSettings>(w.clock);
            w.settings->show();
            if (editor) {
                w.settings->TS_Alarms->SetSelectedIndex(0);
                w.settings->TS_Alarms->aEditExecute();
            }
            return w.settings.get();
        };
        QTest::newRow("the preferences, Alarms page")
            << Scene([preferences](Windows &w) { return preferences(w, false); })
            << QStringList{"GroupBox3/lbAlarms", "tbEditor/bAdd", "tbEditor/qt_toolbar_ext_button",
                           "rgWindowCaption/item0", "OptionsColumn/eWait", "OptionsColumn/eSnooze"};
        QTest::newRow("the preferences, editor page")
            << Scene([preferences](Windows &w) {
                   QWidget *dialog = preferences(w, true);
                   if (w.settings->PageControl1->currentWidget() != w.settings->TS_AlarmDetail)
                       qFatal("the editor page is not shown");
                   return dialog;
               })
            << QStringList{"GB_Timing/ED_TimeStart", "GB_Repeating/ED_Interval", "GroupBox1/ED_Dismiss",
                           "GB_Repeating/ED_TimeEnd", "GroupBox1/ED_Message", "GroupBox1/ePicture",
                           "GroupBox1/SB_ChoosePicture", "GroupBox2/BT_PlaySound", "TS_AlarmDetail/BT_Save"};

        QTest::newRow("the alarm dialog") << Scene([](Windows &w) -> QWidget * {
            w.alarm = std::make_unique<TAlarm_Form>(w.clock);
            core::Delivery delivery;
            delivery.Id = 1;
            delivery.AlarmId = w.clock.Alarms().Id(0);
            delivery.Alarm = *w.clock.Alarms().Alarm(0);
            delivery.DueAt = delivery.Alarm.NextTime;
            w.alarm->Present(delivery);
            return w.alarm.get();
        }) << QStringList{"pImage/BT_Snooze", "pImage/BT_OK"};

        QTest::newRow("the away notice") << Scene([](Windows &w) -> QWidget * {
            w.away = std::make_unique<TAway_Form>(w.clock);
            core::Delivery delivery;
            delivery.Id = 2;
            delivery.Away = {{"Wake up", AddX(EncodeDate(2025, 6, 2), EncodeTime(7, 0, 0, 0)), false},
                             {"Stretch", AddX(EncodeDate(2025, 6, 2), EncodeTime(7, 15, 0, 0)), true}};
            w.away->Present(delivery);
            return w.away.get();
        }) << QStringList{"BT_OK"};
    }

    // The clock window is a frame named after the program (its title is the
    // status text), holding a panel with its two buttons, which take the
    // focus.
    void theClockWindowIsANamedFrame()
    {
        Windows w;
        auto tray = std::make_shared<RecordingTrayShell::State>();
        w.main = std::make_unique<TMain_Form>(w.clock, std::make_unique<RecordingTrayShell>(tray));
        w.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.main.get()));
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(w.main.get());
        QVERIFY(frame);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QString("Zelk Alarm"));
        QCOMPARE(frame->childCount(), 1);
        QAccessibleInterface *panel = frame->child(0);
        QCOMPARE(panel->role(), QAccessible::Pane);
        QStringList buttons;
        for (int i = 0; i < panel->childCount(); ++i) {
            QAccessibleInterface *button = panel->child(i);
            QCOMPARE(button->role(), QAccessible::Button);
            QVERIFY2(button->state().focusable, qPrintable(button->text(QAccessible::Name)));
            buttons << button->text(QAccessible::Name);
        }
        QCOMPARE(buttons, (QStringList{"Reset Alarm", "Preferences"}));
    }

    // The clock window's menu, opened by the keyboard, starts on its first
    // item, selected and focused; each item is a menu item, and "Start with
    // the Session" one that can be checked (a check box, which is how a
    // reader can be told so here) and says whether it is.
    void theClockWindowsMenuIsReadAsMenuItems()
    {
        Windows w;
        auto tray = std::make_shared<RecordingTrayShell::State>();
        w.main = std::make_unique<TMain_Form>(w.clock, std::make_unique<RecordingTrayShell>(tray));
        w.main->show();
        w.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.main.get()));
        auto *menu = w.main->findChild<QMenu *>("MN_Main");
        QVERIFY(menu);
        const auto close = qScopeGuard([menu] { menu->hide(); });
        QTest::keyClick(w.main.get(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->isVisible());
        QTRY_VERIFY(menu->activeAction());

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(list);
        QStringList items;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface *item = list->child(i);
            QVERIFY(item);
            // A separator, or an item hidden until it applies (Stop Sound):
            // not among those a reader reads out.
            if (item->role() == QAccessible::Separator || item->state().invisible)
                continue;
            QCOMPARE(item->parent(), list);
            QCOMPARE(list->indexOfChild(item), i);
            const QString name = item->text(QAccessible::Name);
            items << name;
            const bool checkable = name == "Start with the Session";
            QCOMPARE(item->role(), checkable ? QAccessible::CheckBox : QAccessible::MenuItem);
            QCOMPARE(bool(item->state().checkable), checkable);
            QCOMPARE(bool(item->state().focused), i == 0);
            QCOMPARE(bool(item->state().selected), i == 0);
        }
        QCOMPARE(items, (QStringList{"Minimize", "Restore", "Reset Alarm", "Cancel Snooze", "Preferences",
                                     "Start with the Session", "Exit"}));
        auto *session = menu->findChild<QAction *>("StartWithSession1");
        QVERIFY(session);
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(session);
        QVERIFY(item);
        for (const bool checked : {true, false}) {
            session->setChecked(checked);
            QCOMPARE(bool(item->state().checked), checked);
        }
    }

    // A menu item's name is its text without the marks of its mnemonic,
    // also where a translation puts the letter after it in parentheses.
    void menuItemsAreNamedWithoutTheirMarks_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("inside a word") << "Sessi&on" << "Session";
        QTest::newRow("an ampersand") << "A && B" << "A & B";
        QTest::newRow("after the text") << "設定(&P)" << "設定";
        QTest::newRow("after a blank") << "首选项 (&P)" << "首选项";
        QTest::newRow("before dots") << "開く(&O)..." << "開く...";
    }

    void menuItemsAreNamedWithoutTheirMarks()
    {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        Windows w;
        auto tray = std::make_shared<RecordingTrayShell::State>();
        w.main = std::make_unique<TMain_Form>(w.clock, std::make_unique<RecordingTrayShell>(tray));
        auto *settings = w.main->findChild<QAction *>("Settings1");
        QVERIFY(settings);
        settings->setText(caption);
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(settings);
        QVERIFY(item);
        QCOMPARE(item->text(QAccessible::Name), name);
    }

    // Each number with its spinner, and each time, is one spin button with
    // its name, its value and range, and its text; a reader's Increase
    // steps it as the up arrow does. The spinner's arrows are not listed
    // beside it.
    void numbersAndTimesAreSpinButtons_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("increased");
        QTest::newRow("Start") << "ED_TimeStart" << "Start" << 7 * 60 + 5 << 0 << 1439 << "07:05" << 8 * 60 + 5;
        QTest::newRow("End Time") << "ED_TimeEnd" << "End Time" << 9 * 60 << 0 << 1439 << "09:00" << 10 * 60;
        QTest::newRow("Repeat") << "ED_Interval" << "Repeat every so many minutes" << 15 << 1 << 600 << "15" << 16;
        QTest::newRow("Auto Dismiss") << "ED_Dismiss" << "Auto Dismiss after so many seconds" << 60 << 0 << 3599
                                      << "60" << 61;
        QTest::newRow("Wait Time") << "eWait" << "Wait Time in seconds" << 5 << 0 << 100 << "5" << 6;
        QTest::newRow("Snooze") << "eSnooze" << "Snooze in minutes" << 12 << 1 << 120 << "12" << 13;
    }

    void numbersAndTimesAreSpinButtons()
    {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, text);
        QFETCH(int, increased);
        Windows w;
        w.settings = std::make_unique<TSettings>(w.clock);
        w.settings->show();
        w.settings->TS_Alarms->SetSelectedIndex(0);
        w.settings->TS_Alarms->aEditExecute();
        QVERIFY(QTest::qWaitForWindowExposed(w.settings.get()));
        auto *widget = w.settings->findChild<QWidget *>(field);
        QVERIFY(widget);
        // One format for the text, whatever the locale of the machine.
        if (auto *picker = qobject_cast<QTimeEdit *>(widget))
            picker->setDisplayFormat("HH:mm");
        QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(spin);
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        QCOMPARE(spin->text(QAccessible::Name), name);
        QVERIFY(spin->state().focusable);
        QCOMPARE(spin->childCount(), 0);
        QAccessibleValueInterface *range = spin->valueInterface();
        QVERIFY(range);
        QCOMPARE(range->currentValue().toInt(), value);
        QCOMPARE(range->minimumValue().toInt(), minimum);
        QCOMPARE(range->maximumValue().toInt(), maximum);
        QCOMPARE(range->minimumStepSize().toInt(), 1);
        QCOMPARE(spin->text(QAccessible::Value), text);
        QAccessibleTextInterface *typed = spin->textInterface();
        QVERIFY(typed);
        QCOMPARE(typed->text(0, typed->characterCount()), text);

        QAccessibleActionInterface *actions = spin->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(range->currentValue().toInt(), increased);
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(range->currentValue().toInt(), value);
        QCOMPARE(spin->text(QAccessible::Value), text);

        // Nothing beside it in its parent is a spinner's arrow.
        QAccessibleInterface *parent = spin->parent();
        QVERIFY(parent);
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface *sibling = parent->child(i);
            if (sibling->state().invisible)
                continue;
            for (int j = 0; j < sibling->childCount(); ++j)
                QVERIFY2(sibling->child(j)->text(QAccessible::Name) != "Increase",
                         qPrintable(describe(sibling) + " shows an arrow"));
        }
    }

    // The alarms in the preferences' list are check boxes, which a reader
    // reads the mark of (also as it changes on the focused one). Each stays
    // the same object while rows come and go before it, as a reader keeps
    // the item it was told of; the Toggle action sets the mark as Space does.
    void theAlarmsAreCheckBoxesThatKeepTheirPlace()
    {
        Windows w;
        w.settings = std::make_unique<TSettings>(w.clock);
        w.settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.settings.get()));
        auto *view = w.settings->findChild<QListView *>("lbAlarms");
        QVERIFY(view);
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 1);
        QAccessibleInterface *item = list->child(0);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::CheckBox);
        QCOMPARE(item->parent(), list);
        QCOMPARE(list->indexOfChild(item), 0);
        QCOMPARE(item->text(QAccessible::Name), view->model()->index(0, 0).data().toString());
        QVERIFY(item->state().checkable);
        QVERIFY(item->state().checked);
        QAccessibleActionInterface *actions = item->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList(QAccessibleActionInterface::toggleAction()));
        for (const bool checked : {false, true}) {
            actions->doAction(QAccessibleActionInterface::toggleAction());
            QCOMPARE(w.clock.Alarms().Checked(0), checked);
            QCOMPARE(item->state().checked, checked);
        }

        // A new alarm's draft takes its place in the sorted list, before or
        // after the alarm, and goes at Cancel.
        const QString name = item->text(QAccessible::Name);
        w.settings->TS_Alarms->aAddExecute();
        QCOMPARE(list->childCount(), 2);
        const int at = list->indexOfChild(item);
        QVERIFY(at == 0 || at == 1);
        QCOMPARE(list->child(at), item);
        QCOMPARE(item->text(QAccessible::Name), name);
        QAccessibleInterface *draft = list->child(1 - at);
        QVERIFY(draft && draft != item && draft->isValid());
        w.settings->TS_AlarmDetail->BT_Cancel->click();
        QVERIFY(!draft->isValid()); // let go at the list's next reading
        QCOMPARE(list->childCount(), 1);
        QCOMPARE(list->child(0), item);
        QCOMPARE(list->indexOfChild(item), 0);
        QVERIFY(!list->child(1));

        // Removed, the alarm's item is no longer valid, and the list empty.
        w.settings->TS_Alarms->SetSelectedIndex(0);
        w.settings->TS_Alarms->aRemoveExecute();
        QCOMPARE(list->childCount(), 0);
        QVERIFY(!list->child(0));
    }

    void everyReachableControlHasAName()
    {
        QFETCH(Scene, scene);
        QFETCH(QStringList, seen);
        Windows windows;
        QWidget *window = scene(windows);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
        QVERIFY(root);
        QStringList reached;
        QStringList unnamed;
        walk(root, reached, unnamed);
        for (const QString &name : seen)
            QVERIFY2(reached.contains(name), qPrintable(name + " not reached; reached: " + reached.join(", ")));
        QVERIFY2(unnamed.isEmpty(), qPrintable("without an accessible name: " + unnamed.join(", ")));
    }
};

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
