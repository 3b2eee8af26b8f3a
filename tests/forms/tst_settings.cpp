// The preferences dialog, headless: the alarm list and its commands, the
// choice of the next alarm, the editor page with its change marker and
// buttons, the options with their enabling rules, reading and writing the
// settings, the picture preview and chooser, texts in either encoding, the
// keys, what the dialog looks like with the program's fonts, and the error
// report. Most commands go through real clicks and keys, so that they take
// the way a user's do: the connections and the guard around each handler.

#include "Environment.h"
#include "ErrorReport.h"
#include "MemIniFile.h"
#include "Sound.h"
#include "TRadioGroup.h"
#include "TSettings.h"
#include "TUpDown.h"
#include "Text.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

using namespace forms;
using namespace zelk;

namespace {

const QString DataDir = QStringLiteral(ZELK_TEST_DATA);

// Monday 2 June 2025, the week the tests use.
TDateTime at(int day, int hour, int minute, int second = 0, int ms = 0)
{
    return AddX(EncodeDate(2025, 6, 2 + day), EncodeTime(unsigned(hour), unsigned(minute), unsigned(second),
                                                          unsigned(ms)));
}

std::unique_ptr<TAlarmSetting> single(int hour, int minute, TDays days = MondayToFriday)
{
    auto a = std::make_unique<TAlarmSetting>();
    a->StartTime = EncodeTime(unsigned(hour), unsigned(minute), 0, 0);
    a->Days = days;
    a->Reset();
    return a;
}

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

struct ButtonState {
    bool save, revert, cancel;
};

} // namespace

Q_DECLARE_METATYPE(std::function<void(TSettings &)>)

class tst_Settings : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TMemIniFile> m_store;
    QStringList m_errors;
    QStringList m_played;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A store over Settings.ini holding the given text (none: no file), and
    // the dialog created over it.
    std::unique_ptr<TSettings> open(const QByteArray &iniText = QByteArray())
    {
        QFile::remove(path("Settings.ini"));
        if (!iniText.isNull()) {
            QFile file(path("Settings.ini"));
            file.open(QIODevice::WriteOnly);
            file.write(iniText);
        }
        m_store = std::make_unique<TMemIniFile>(path("Settings.ini").toStdString());
        SettingsFile = m_store.get();
        return std::make_unique<TSettings>();
    }

    // A dialog with an empty list: the first-run alarm removed.
    std::unique_ptr<TSettings> openEmpty()
    {
        auto dialog = open();
        dialog->SetSelectedIndex(0);
        dialog->aRemoveExecute();
        return dialog;
    }

    template <typename T>
    static T *control(TSettings &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    static ButtonState buttons(TSettings &d)
    {
        return {control<QPushButton>(d, "BT_Save")->isEnabled(), control<QPushButton>(d, "BT_Revert")->isEnabled(),
                control<QPushButton>(d, "BT_Cancel")->isEnabled()};
    }

    // Selects an item as the user does, with a click in the list.
    static void clickItem(TSettings &d, int index)
    {
        QListView *list = control<QListView>(d, "lbAlarms");
        const QRect rect = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center() + QPoint(20, 0));
    }

    // Shows the dialog as the active window, as keys and focus need.
    static void showActive(TSettings &d)
    {
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
    }

    static QStringList texts(const TSettings &d)
    {
        QStringList result;
        for (int i = 0; i < d.AlarmCount(); ++i)
            result << d.ItemText(i);
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The fonts the program uses: captions must fit with them.
        platform::InstallFontSubstitutes();
        platform::ErrorReport::SetSink([this](const QString &text) { m_errors << text; });
        platform::Sound::SetObserver([this](const std::string &p) { m_played << QString::fromStdString(p); });
    }

    void init()
    {
        Clock::SetFixed(at(0, 7, 0));
        m_errors.clear();
        m_played.clear();
        TOpenDialog::SetChooser(nullptr);
    }

    void cleanup()
    {
        Clock::UseSystemClock();
        TOpenDialog::SetChooser(nullptr);
    }

    // -----------------------------------------------------------------
    // The list

    void listOrder_data()
    {
        QTest::addColumn<std::function<void(TSettings &)>>("fill");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("single alarms (At) sort before repeating ones (From)")
            << std::function<void(TSettings &)>([](TSettings &d) {
                   d.AddAlarm(repeating(8, 17, 15, "Stretch"));
                   d.AddAlarm(single(7, 30));
               })
            << QStringList{"At 7:30am on 02 Jun 2025",
                           "From 8:00am to 5:00pm on MTWTF, \"Stretch\" every 15 minutes"};
        QTest::newRow("text order, not time order: 10:00am before 8:00am")
            << std::function<void(TSettings &)>([](TSettings &d) {
                   d.AddAlarm(single(8, 0));
                   d.AddAlarm(single(10, 0));
               })
            << QStringList{"At 10:00am on 02 Jun 2025", "At 8:00am on 02 Jun 2025"};
        QTest::newRow("case is ignored")
            << std::function<void(TSettings &)>([](TSettings &d) {
                   d.AddAlarm(repeating(8, 17, 15, "b"));
                   d.AddAlarm(repeating(8, 17, 15, "A"));
                   d.AddAlarm(repeating(8, 17, 15, "c"));
               })
            << QStringList{"From 8:00am to 5:00pm on MTWTF, \"A\" every 15 minutes",
                           "From 8:00am to 5:00pm on MTWTF, \"b\" every 15 minutes",
                           "From 8:00am to 5:00pm on MTWTF, \"c\" every 15 minutes"};
        QTest::newRow("identical texts are two items")
            << std::function<void(TSettings &)>([](TSettings &d) {
                   d.AddAlarm(single(9, 0));
                   d.AddAlarm(single(9, 0));
               })
            << QStringList{"At 9:00am on 02 Jun 2025", "At 9:00am on 02 Jun 2025"};
        QTest::newRow("a replaced text keeps its place, and later adds do not re-sort")
            << std::function<void(TSettings &)>([](TSettings &d) {
                   d.AddAlarm(single(7, 0));
                   d.AddAlarm(single(9, 0));
                   d.SetSelectedIndex(0);
                   d.aEditExecute();
                   d.ED_Message->setText("now sorts last");
                   d.CB_Repeating->setChecked(true); // "From ..." would sort after "At 9"
                   d.BT_SaveClick();
                   d.AddAlarm(single(8, 0));
               })
            // The new item goes where a search of the list as it stands puts it;
            // the two older items keep their order.
            << QStringList{"At 8:00am on 02 Jun 2025",
                           "From 7:00am to 12:00am on MTWTF, \"now sorts last\" every 1 minutes",
                           "At 9:00am on 02 Jun 2025"};
    }

    void listOrder()
    {
        QFETCH(std::function<void(TSettings &)>, fill);
        QFETCH(QStringList, expected);
        auto d = openEmpty();
        fill(*d);
        QCOMPARE(texts(*d), expected);
    }

    void newItemsAreUnchecked()
    {
        auto d = openEmpty();
        const int index = d->AddAlarm(single(9, 0));
        QVERIFY(!d->IsChecked(index));
    }

    void replacedTextKeepsCheckAndSelection()
    {
        auto d = openEmpty();
        d->AddAlarm(single(7, 0));
        d->AddAlarm(single(9, 0));
        d->SetSelectedIndex(0);
        d->aEditExecute();
        d->CB_Repeating->setChecked(true);
        d->BT_SaveClick();
        QCOMPARE(d->SelectedIndex(), 0);
        QVERIFY(d->IsChecked(0));
        QVERIFY(!d->IsChecked(1));
    }

    // -----------------------------------------------------------------
    // The next alarm

    void selectNextAlarm_data()
    {
        QTest::addColumn<std::function<void(TSettings &)>>("setUp");
        QTest::addColumn<int>("expectedIndex"); // -1: none
        QTest::addColumn<QString>("expectedNext");

        QTest::newRow("ties go to the higher item")
            << std::function<void(TSettings &)>([](TSettings &d) {
                   d.SetChecked(d.AddAlarm(single(9, 0)), true);
                   d.SetChecked(d.AddAlarm(single(9, 0)), true);
                   d.Alarm(1)->Message = "second";
               })
            << 0 << "2025-06-02 09:00";
        QTest::newRow("the earliest checked alarm wins")
            << std::function<void(TSettings &)>([](TSettings &d) {
                   d.SetChecked(d.AddAlarm(single(10, 0)), true);
                   d.SetChecked(d.AddAlarm(single(8, 0)), true);
                   d.AddAlarm(single(7, 30)); // earlier, but unchecked
               })
            << 2 << "2025-06-02 08:00";
        QTest::newRow("no checked alarm gives none")
            << std::function<void(TSettings &)>([](TSettings &d) { d.AddAlarm(single(10, 0)); }) << -1 << "";
        QTest::newRow("a next time exactly now is not recalculated")
            << std::function<void(TSettings &)>([](TSettings &d) {
                   const int i = d.AddAlarm(single(9, 0));
                   d.SetChecked(i, true);
                   d.Alarm(i)->NextTime = Now();
               })
            << 0 << "2025-06-02 07:00";
        QTest::newRow("a next time a millisecond past is recalculated")
            << std::function<void(TSettings &)>([](TSettings &d) {
                   const int i = d.AddAlarm(single(9, 0));
                   d.SetChecked(i, true);
                   d.Alarm(i)->NextTime = at(0, 6, 59, 59, 999);
               })
            << 0 << "2025-06-02 09:00";
    }

    void selectNextAlarm()
    {
        QFETCH(std::function<void(TSettings &)>, setUp);
        QFETCH(int, expectedIndex);
        QFETCH(QString, expectedNext);
        auto d = openEmpty();
        setUp(*d);
        d->SelectNextAlarm();
        if (expectedIndex < 0) {
            QVERIFY(d->CurrentAlarm == nullptr);
        } else {
            QCOMPARE(d->CurrentAlarm, d->Alarm(expectedIndex));
            QCOMPARE(QString::fromStdString(FormatDateTime("yyyy-mm-dd hh:nn", d->CurrentAlarm->NextTime)),
                     expectedNext);
        }
    }

    void uncheckedPastAlarmKeepsItsTimeUntilChecked()
    {
        auto d = openEmpty();
        const int i = d->AddAlarm(single(9, 0));
        d->Alarm(i)->NextTime = at(0, 6, 0);
        d->SelectNextAlarm();
        QCOMPARE(d->Alarm(i)->NextTime, at(0, 6, 0));
        d->SetChecked(i, true);
        d->SelectNextAlarm();
        QCOMPARE(d->CurrentAlarm, d->Alarm(i));
        QCOMPARE(QString::fromStdString(FormatDateTime("hh:nn", d->Alarm(i)->NextTime)), QString("09:00"));
    }

    // -----------------------------------------------------------------
    // Add, Remove, Test and the selection

    void removeOfTheCurrentAlarm()
    {
        auto d = openEmpty();
        d->SetChecked(d->AddAlarm(single(8, 0)), true);
        d->SetChecked(d->AddAlarm(single(9, 0)), true);
        d->SelectNextAlarm();
        QCOMPARE(d->CurrentAlarm, d->Alarm(0));
        d->show();
        clickItem(*d, 0);
        QTest::mouseClick(control<QToolButton>(*d, "bRemove"), Qt::LeftButton);
        QCOMPARE(d->AlarmCount(), 1);
        QCOMPARE(d->CurrentAlarm, d->Alarm(0)); // chosen anew, never the freed one
        QCOMPARE(d->SelectedIndex(), -1);
        QVERIFY(!d->aRemove->isEnabled());
        QVERIFY(d->aTest->isEnabled());

        const TDateTime before = d->Alarm(0)->NextTime;
        QTest::mouseClick(control<QToolButton>(*d, "bTest"), Qt::LeftButton); // nothing selected: nothing happens
        QCOMPARE(d->Alarm(0)->NextTime, before);
        d->aRemoveExecute(); // nothing selected: only selects the next alarm
        QCOMPARE(d->AlarmCount(), 1);
    }

    void removeOfTheLastAlarmLeavesAnEmptyList()
    {
        auto d = openEmpty();
        QCOMPARE(d->AlarmCount(), 0);
        QVERIFY(d->CurrentAlarm == nullptr);
    }

    void test_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("checked alarm becomes current, due in half a second") << true;
        QTest::newRow("unchecked alarm is not chosen") << false;
    }

    void test()
    {
        QFETCH(bool, checked);
        auto d = openEmpty();
        d->SetChecked(d->AddAlarm(single(9, 0)), true);
        const int i = d->AddAlarm(single(8, 0));
        d->SetChecked(i, checked);
        const QString textBefore = d->ItemText(i);
        d->show();
        clickItem(*d, i);
        QTest::mouseClick(control<QToolButton>(*d, "bTest"), Qt::LeftButton);
        QCOMPARE(d->Alarm(i)->NextTime, AddX(at(0, 7, 0), 500.0 / MSecsPerDay));
        QCOMPARE(d->ItemText(i), textBefore);
        QCOMPARE(d->CurrentAlarm == d->Alarm(i), checked);
        Clock::SetFixed(at(0, 7, 0, 0, 499));
        QVERIFY(!d->Alarm(i)->IsDue());
        Clock::SetFixed(at(0, 7, 0, 0, 501));
        QVERIFY(d->Alarm(i)->IsDue());
    }

    void userSelectionShowsTheNextTime()
    {
        auto d = openEmpty();
        d->AddAlarm(single(19, 45, 0x7F));
        d->show();
        d->aRemove->setEnabled(false);
        d->aTest->setEnabled(false);
        clickItem(*d, 0);
        QCOMPARE(control<QLabel>(*d, "LB_NextAt")->text(), QString("Selected Alarm next at 7:45pm on 02 Jun"));
        QVERIFY(d->aRemove->isEnabled() && d->aTest->isEnabled());

        // The user moves the selection but cannot take it away.
        QListView *list = control<QListView>(*d, "lbAlarms");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(100, 300));
        QCOMPARE(d->SelectedIndex(), 0);
        const QRect rect = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center() + QPoint(20, 0));
        QCOMPARE(d->SelectedIndex(), 0);

        // A selection made by code refreshes nothing.
        d->aRemove->setEnabled(false);
        d->SetSelectedIndex(0);
        QVERIFY(!d->aRemove->isEnabled());
    }

    void spaceTogglesOnlyTheSelectedItem()
    {
        auto d = openEmpty();
        d->SetChecked(d->AddAlarm(single(9, 0)), true);
        d->show();
        QListView *list = control<QListView>(*d, "lbAlarms");
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::NoUpdate); // focus frame, no selection
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(d->IsChecked(0));
        clickItem(*d, 0);
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(!d->IsChecked(0));
    }

    void escapeDoesNotCloseTheDialog()
    {
        auto d = open();
        d->show();
        QTest::keyClick(d.get(), Qt::Key_Escape);
        QVERIFY(d->isVisible());
    }

    void addThenCancelLeavesAnUncheckedDefaultAlarm()
    {
        auto d = openEmpty();
        d->show();
        QTest::mouseClick(control<QToolButton>(*d, "bAdd"), Qt::LeftButton);
        QCOMPARE(d->PageControl1->currentWidget(), d->TS_AlarmDetail);
        QCOMPARE(d->ItemText(0), QString("At 12:00am on 30 Dec 1899"));
        QTest::mouseClick(control<QPushButton>(*d, "BT_Cancel"), Qt::LeftButton);
        QCOMPARE(d->PageControl1->currentWidget(), d->TS_Alarms);
        QVERIFY(!d->IsChecked(0));
        QCOMPARE(d->Alarm(0)->NextTime, 0.0);

        QTest::mouseClick(control<QToolButton>(*d, "bAdd"), Qt::LeftButton);
        d->ED_Message->setText("Saved");
        QTest::mouseClick(control<QPushButton>(*d, "BT_Save"), Qt::LeftButton);
        QVERIFY(d->IsChecked(d->SelectedIndex()));
    }

    // -----------------------------------------------------------------
    // The editor page

    void editLoadsAndSaveStores()
    {
        auto d = openEmpty();
        auto alarm = repeating(22, 2, 30, "Night");
        alarm->Days = 0x41;
        alarm->Dismiss = 45;
        alarm->AutoDismiss = true;
        alarm->ShowDialog = true;
        alarm->PlaySound = true;
        alarm->SoundFile = "bell.wav";
        alarm->Picture = "nothing-here.png";
        d->SetSelectedIndex(d->AddAlarm(std::move(alarm)));
        d->aEditExecute();
        QCOMPARE(d->ED_TimeStart->time(), QTime(22, 0));
        QCOMPARE(d->ED_TimeEnd->time(), QTime(2, 0));
        QCOMPARE(d->ED_Interval->text(), QString("30"));
        QVERIFY(d->CB_Repeating->isChecked() && d->CB_Sunday->isChecked() && d->CB_Saturday->isChecked());
        QVERIFY(!d->CB_Monday->isChecked());
        QCOMPARE(d->ED_Dismiss->text(), QString("45"));
        QVERIFY(d->CB_Dismiss->isChecked() && d->CB_Dialog->isChecked() && d->CB_Sound->isChecked());
        QCOMPARE(d->ED_Message->text(), QString("Night"));
        QCOMPARE(d->ePicture->text(), QString("nothing-here.png"));
        QCOMPARE(d->ED_Sound->text(), QString("bell.wav"));

        // A start with seconds is kept; days are rebuilt from the boxes.
        d->ED_TimeStart->setTime(QTime(6, 15, 42));
        d->CB_Sunday->setChecked(false);
        d->CB_Saturday->setChecked(false);
        d->CB_Repeating->setChecked(false); // greyed end and interval are still stored
        d->ED_TimeEnd->setTime(QTime(9, 0));
        d->BT_SaveClick();
        const TAlarmSetting *saved = d->Alarm(0);
        QCOMPARE(QString::fromStdString(FormatDateTime("hh:nn:ss", saved->StartTime)), QString("06:15:42"));
        QCOMPARE(QString::fromStdString(FormatDateTime("hh:nn", saved->EndTime)), QString("09:00"));
        QCOMPARE(saved->Interval, 30);
        QCOMPARE(int(saved->Days), 0);
        QCOMPARE(d->ItemText(0), QString("At 6:15am on 10 Jun 2025")); // no day: a week after tomorrow
    }

    // The interval box holds 1 to 600 minutes and the dismiss box 0 to 3599
    // seconds. A number the user leaves alone is saved as it was, also one
    // outside the box's range; another day box changed makes sure that Save
    // really stores the alarm.
    void numberBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QString>("typed"); // null: nothing typed
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        QTest::newRow("interval 240 shows and saves 240") << "ED_Interval" << 240 << QString() << "240" << 240;
        QTest::newRow("interval 600 shows and saves 600") << "ED_Interval" << 600 << QString() << "600" << 600;
        QTest::newRow("a typed number in range is taken") << "ED_Interval" << 20 << "35" << "35" << 35;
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
        const bool interval = box == "ED_Interval";
        auto d = openEmpty();
        auto alarm = repeating(8, 17, interval ? loaded : 20, "x");
        if (!interval)
            alarm->Dismiss = loaded;
        d->SetSelectedIndex(d->AddAlarm(std::move(alarm)));
        d->aEditExecute();
        QLineEdit *edit = control<QLineEdit>(*d, box.toLatin1().constData());
        if (!typed.isNull())
            edit->setText(typed);
        QCOMPARE(edit->text(), shown);
        d->CB_Sunday->toggle();
        QTest::mouseClick(control<QPushButton>(*d, "BT_Save"), Qt::LeftButton);
        QCOMPARE(interval ? d->Alarm(0)->Interval : d->Alarm(0)->Dismiss, saved);
    }

    // The boxes refuse as the user types what they would not keep; a text
    // left unfinished shows the kept number again when the focus leaves.
    void numberBoxesRefuseWhatTheyWouldNotKeep_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        QTest::newRow("a sign and a letter are refused") << "ED_Interval" << "-5x" << "5" << 5;
        QTest::newRow("700 minutes stop at 70") << "ED_Interval" << "700" << "70" << 70;
        QTest::newRow("600 minutes are taken") << "ED_Interval" << "600" << "600" << 600;
        QTest::newRow("blanks are refused") << "ED_Interval" << " 4 2 " << "42" << 42;
        QTest::newRow("0 minutes wait for a digit, then go back") << "ED_Interval" << "0" << "20" << 20;
        QTest::newRow("05 minutes are 5") << "ED_Interval" << "05" << "05" << 5;
        QTest::newRow("an emptied box goes back") << "ED_Interval" << "" << "20" << 20;
        QTest::newRow("250 seconds are taken") << "ED_Dismiss" << "250" << "250" << 250;
        QTest::newRow("4000 seconds stop at 400") << "ED_Dismiss" << "4000" << "400" << 400;
        QTest::newRow("a wait of 250 stops at 25") << "eWait" << "250" << "25" << 25;
        QTest::newRow("a wait of -5x is 5") << "eWait" << "-5x" << "5" << 5;
    }

    void numberBoxesRefuseWhatTheyWouldNotKeep()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, position);
        const QHash<QString, const char *> spinners = {
            {"ED_Interval", "UD_Interval"}, {"ED_Dismiss", "UD_Dismiss"}, {"eWait", "spWait"}};
        auto d = openEmpty();
        auto alarm = repeating(8, 17, 20, "x");
        alarm->Dismiss = 20;
        alarm->AutoDismiss = true;
        d->SetSelectedIndex(d->AddAlarm(std::move(alarm)));
        d->spWait->SetPosition(20);
        showActive(*d);
        if (box != "eWait")
            d->aEditExecute();
        QLineEdit *edit = control<QLineEdit>(*d, box.toLatin1().constData());
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(control<TUpDown>(*d, spinners.value(box))->Position(), position);
    }

    void spinnerArrowsStayInRange()
    {
        auto d = openEmpty();
        TUpDown *spinner = control<TUpDown>(*d, "UD_Dismiss");
        spinner->SetPosition(3598);
        d->ED_Dismiss->setEnabled(true);
        QTest::keyClick(d->ED_Dismiss, Qt::Key_Up);
        QTest::keyClick(d->ED_Dismiss, Qt::Key_Up);
        QCOMPARE(spinner->Position(), 3599);
        spinner->SetPosition(-3);
        QCOMPARE(d->ED_Dismiss->text(), QString("0"));
        QTest::mouseClick(spinner->findChild<QToolButton *>("down"), Qt::LeftButton);
        QCOMPARE(spinner->Position(), 0);
        spinner->SetPosition(65536 + 7); // a 16-bit position
        QCOMPARE(spinner->Position(), 7);
    }

    // Which changes, right after Edit of a just-saved alarm, mark the working copy changed.
    void changeMarker_data()
    {
        QTest::addColumn<std::function<void(TSettings &)>>("change");
        QTest::addColumn<bool>("marks");
        using F = std::function<void(TSettings &)>;
        QTest::newRow("message text") << F([](TSettings &d) { d.ED_Message->setText("other"); }) << true;
        QTest::newRow("sound file text") << F([](TSettings &d) { d.ED_Sound->setText("x.wav"); }) << true;
        QTest::newRow("start time") << F([](TSettings &d) { d.ED_TimeStart->setTime(QTime(9, 1)); }) << true;
        QTest::newRow("end time") << F([](TSettings &d) { d.ED_TimeEnd->setTime(QTime(18, 1)); }) << true;
        QTest::newRow("a day box") << F([](TSettings &d) { QTest::mouseClick(d.CB_Sunday, Qt::LeftButton); }) << true;
        QTest::newRow("show dialog") << F([](TSettings &d) { d.CB_Dialog->toggle(); }) << true;
        QTest::newRow("play sound") << F([](TSettings &d) { d.CB_Sound->toggle(); }) << true;
        QTest::newRow("repeating") << F([](TSettings &d) { d.CB_Repeating->toggle(); }) << true;
        QTest::newRow("auto dismiss") << F([](TSettings &d) { d.CB_Dismiss->toggle(); }) << true;
        QTest::newRow("interval box") << F([](TSettings &d) { d.ED_Interval->setText("42"); }) << true;
        QTest::newRow("interval arrows")
            << F([](TSettings &d) { QTest::mouseClick(d.UD_Interval->findChild<QToolButton *>("up"), Qt::LeftButton); })
            << true;
        QTest::newRow("dismiss seconds") << F([](TSettings &d) { d.ED_Dismiss->setText("9"); }) << true;
        QTest::newRow("dismiss arrows")
            << F([](TSettings &d) { QTest::mouseClick(d.UD_Dismiss->findChild<QToolButton *>("up"), Qt::LeftButton); })
            << true;
        QTest::newRow("picture path") << F([](TSettings &d) { d.ePicture->setText("other.png"); }) << true;
        QTest::newRow("picture chooser") << F([](TSettings &d) {
            const QString chosen = DataDir + "/pictures/sample.png";
            TOpenDialog::SetChooser([chosen](const TOpenDialog &) { return std::optional<QString>(chosen); });
            QTest::mouseClick(d.SB_ChoosePicture, Qt::LeftButton);
        }) << true;
        QTest::newRow("the same interval again") << F([](TSettings &d) { d.ED_Interval->setText("15"); }) << false;
        QTest::newRow("the same message again") << F([](TSettings &d) { d.ED_Message->setText("Same"); }) << false;
        QTest::newRow("the same box state again") << F([](TSettings &d) { d.CB_Dialog->setChecked(true); }) << false;
    }

    void changeMarker()
    {
        QFETCH(std::function<void(TSettings &)>, change);
        QFETCH(bool, marks);
        auto d = openEmpty();
        auto alarm = repeating(8, 17, 15, "Same");
        alarm->ShowDialog = true;
        d->SetSelectedIndex(d->AddAlarm(std::move(alarm)));
        d->show();
        d->aEditExecute();
        QVERIFY(buttons(*d).save); // the placeholder texts differ from the alarm
        d->BT_SaveClick();
        d->aEditExecute(); // the same values again: nothing changes
        QVERIFY(!buttons(*d).save && !buttons(*d).revert);
        change(*d);
        QCOMPARE(buttons(*d).save, marks);
        QCOMPARE(buttons(*d).revert, marks);
    }

    void buttonStates()
    {
        auto d = openEmpty();
        const ButtonState created = buttons(*d);
        QVERIFY(!created.save && !created.revert && !created.cancel);

        d->SetSelectedIndex(d->AddAlarm(repeating(8, 17, 15, "Tea")));
        const QString textBefore = d->ItemText(0);
        d->show();
        QTest::mouseClick(control<QToolButton>(*d, "bEdit"), Qt::LeftButton);
        const ButtonState edited = buttons(*d);
        QVERIFY(edited.save && edited.revert && edited.cancel);

        d->ED_Message->setText("Coffee");
        QTest::mouseClick(control<QPushButton>(*d, "BT_Revert"), Qt::LeftButton);
        const ButtonState reverted = buttons(*d);
        QVERIFY(!reverted.save && !reverted.revert && reverted.cancel);
        QCOMPARE(d->PageControl1->currentWidget(), d->TS_Alarms);
        QCOMPARE(d->ItemText(0), textBefore);
        QCOMPARE(d->Alarm(0)->Message, std::string("Tea"));
        QVERIFY(!d->IsChecked(0));

        QTest::mouseClick(control<QToolButton>(*d, "bEdit"), Qt::LeftButton);
        d->ED_Message->setText("Coffee");
        QTest::mouseClick(control<QPushButton>(*d, "BT_Save"), Qt::LeftButton);
        QCOMPARE(d->Alarm(0)->Message, std::string("Coffee"));
        const ButtonState saved = buttons(*d);
        QVERIFY(!saved.save && !saved.revert && saved.cancel); // Cancel keeps its state
    }

    void enablingRules()
    {
        auto d = openEmpty();
        QVERIFY(!d->ED_TimeEnd->isEnabled() && !d->ED_Interval->isEnabled() && !d->ED_Dismiss->isEnabled());
        QVERIFY(d->UD_Interval->isEnabled());
        d->CB_Repeating->setChecked(true);
        QVERIFY(d->ED_TimeEnd->isEnabled() && d->ED_Interval->isEnabled());
        QCOMPARE(d->ED_Interval->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        d->CB_Repeating->setChecked(false);
        QVERIFY(!d->ED_TimeEnd->isEnabled() && !d->ED_Interval->isEnabled());
        QCOMPARE(d->ED_Interval->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
        d->CB_Dismiss->setChecked(true);
        QVERIFY(d->ED_Dismiss->isEnabled());

        // Options: greying never changes a value.
        d->CB_Agressive->setChecked(true);
        d->CB_AlarmInFront->setChecked(false);
        QVERIFY(!d->CB_Agressive->isEnabled());
        QVERIFY(d->Options().AlarmAgressive);
        d->CB_AlarmInFront->setChecked(true);
        QVERIFY(d->CB_Agressive->isEnabled());
        d->ckWaitTime->setChecked(false);
        QVERIFY(!d->eWait->isEnabled() && !d->spWait->isEnabled());
        QCOMPARE(d->Options().WaitTimeSeconds, 3);
        d->ckWaitTime->setChecked(true);
        QVERIFY(d->eWait->isEnabled() && d->spWait->isEnabled());
    }

    void optionsAreReadLive()
    {
        auto d = open();
        d->show();
        QCOMPARE(d->Options().WindowCaption, 1);
        QTest::mouseClick(d->rgWindowCaption->findChild<QWidget *>("item0"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(d->Options().WindowCaption, 0);
        d->eWait->setText("12");
        QCOMPARE(d->Options().WaitTimeSeconds, 12);
        d->eWait->setText("x");
        QCOMPARE(d->Options().WaitTimeSeconds, 12);
        d->CB_MinToTray->setChecked(false);
        QVERIFY(!d->Options().MinimizeToTray);
    }

    // -----------------------------------------------------------------
    // Reading and writing the settings

    void firstRun()
    {
        auto d = open();
        QCOMPARE(d->rgWindowCaption->ItemIndex(), 1);
        QCOMPARE(d->rgApplicationCaption->ItemIndex(), 1);
        QVERIFY(d->CB_AlarmInFront->isChecked() && d->CB_Agressive->isChecked() && d->CB_Agressive->isEnabled());
        QVERIFY(d->CB_MinToTray->isChecked() && d->ckWaitTime->isChecked() && d->eWait->isEnabled());
        QCOMPARE(d->spWait->Position(), 3);
        QCOMPARE(d->AlarmCount(), 1);
        QVERIFY(d->IsChecked(0));
        QCOMPARE(d->ItemText(0), QString("From 8:00am to 5:00pm on MTWTF, \"Time to stretch\" every 15 minutes"));
        QVERIFY(d->Alarm(0)->ShowDialog);
        QVERIFY(!d->Alarm(0)->PlaySound);
        QCOMPARE(d->Alarm(0)->Picture, std::string("Alarm.bmp"));
        QVERIFY(d->CurrentAlarm == nullptr); // nothing chooses during creation
        d.reset();
        const std::vector<std::string> sections = m_store->SectionNames();
        QCOMPARE(sections, (std::vector<std::string>{"Application", "Alarm.1"}));
        QCOMPARE(QString::fromStdString(m_store->Text()).section("\r\n\r\n", 0, 0),
                 QString("[Application]\r\nApplicationCaption=1\r\nWindowCaption=1\r\nAlarmInFront=1\r\n"
                         "AlarmAgressive=1\r\nMinimizeToTray=1\r\nWaitTime=1\r\nWaitTimeSeconds=3\r\n"
                         "AlarmCount=1\r\nAlarm1On=1"));
    }

    void fileLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<std::function<void(TSettings &)>>("check");
        QTest::addColumn<QStringList>("errors");
        using F = std::function<void(TSettings &)>;

        QTest::newRow("ApplicationCaption=7 chooses the last item")
            << QByteArray("[Application]\nApplicationCaption=7\n")
            << F([](TSettings &d) { QCOMPARE(d.rgApplicationCaption->ItemIndex(), 1); }) << QStringList();
        QTest::newRow("ApplicationCaption=-5 chooses nothing")
            << QByteArray("[Application]\nApplicationCaption=-5\nWindowCaption=0\n")
            << F([](TSettings &d) {
                   QCOMPARE(d.rgApplicationCaption->ItemIndex(), -1);
                   QCOMPARE(d.rgWindowCaption->ItemIndex(), 0);
               })
            << QStringList();
        QTest::newRow("AlarmCount=3 with one section reads three alarms")
            << QByteArray("[Application]\nAlarmCount=3\nAlarm1On=0\n[Alarm.1]\nStartHour=6\nRepeating=0\n")
            << F([](TSettings &d) {
                   QCOMPARE(d.AlarmCount(), 3);
                   int defaults = 0;
                   for (int i = 0; i < 3; ++i) {
                       if (d.Alarm(i)->Repeating) {
                           ++defaults;
                           QVERIFY(d.IsChecked(i));
                           QCOMPARE(d.Alarm(i)->Message, std::string("Alarm"));
                       } else {
                           QVERIFY(!d.IsChecked(i));
                       }
                   }
                   QCOMPARE(defaults, 2);
               })
            << QStringList();
        QTest::newRow("AlarmCount=-2 reads none and gives the first-run alarm")
            << QByteArray("[Application]\nAlarmCount=-2\n[Alarm.1]\nMessage=unread\n")
            << F([](TSettings &d) {
                   QCOMPARE(d.AlarmCount(), 1);
                   QCOMPARE(d.Alarm(0)->Message, std::string("Time to stretch"));
               })
            << QStringList();
        QTest::newRow("StartHour=24 in the second of three: reported once, no alarm lost")
            << QByteArray("[Application]\nAlarmCount=3\n[Alarm.1]\nMessage=one\n[Alarm.2]\nStartHour=24\n"
                          "Message=two\n[Alarm.3]\nMessage=three\n")
            << F([](TSettings &d) {
                   QCOMPARE(d.AlarmCount(), 3);
                   QStringList messages;
                   for (int i = 0; i < 3; ++i)
                       messages << QString::fromStdString(d.Alarm(i)->Message);
                   messages.sort();
                   QCOMPARE(messages, (QStringList{"one", "three", "two"}));
                   QCOMPARE(d.rgWindowCaption->ItemIndex(), 1);
               })
            << QStringList{"Invalid argument to time encode (section \"Alarm.2\", key \"StartHour\" holds 24)."};
        QTest::newRow("WaitTimeSeconds takes 16 bits and the spinner's range")
            << QByteArray("[Application]\nWaitTimeSeconds=65539\nAlarmInFront=0\nWaitTime=0\n")
            << F([](TSettings &d) {
                   QCOMPARE(d.spWait->Position(), 3);
                   QVERIFY(!d.CB_Agressive->isEnabled());
                   QVERIFY(d.CB_Agressive->isChecked());
                   QVERIFY(!d.eWait->isEnabled());
               })
            << QStringList();
        QTest::newRow("a damaged count does not create billions of alarms")
            << QByteArray("[Application]\nAlarmCount=2147483647\n")
            << F([](TSettings &d) { QCOMPARE(d.AlarmCount(), 100000); }) << QStringList();
    }

    void fileLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(std::function<void(TSettings &)>, check);
        QFETCH(QStringList, errors);
        auto d = open(file);
        check(*d);
        QCOMPARE(m_errors, errors);
    }

    void saveWritesEveryAlarmInListOrder()
    {
        auto d = open("[Application]\nAlarmCount=3\nAlarm2On=0\n[Alarm.1]\nMessage=c\n[Alarm.2]\nMessage=a\n"
                      "[Alarm.3]\nMessage=b\nColour=kept\n");
        QCOMPARE(texts(*d).size(), 3);
        d->SetSelectedIndex(1); // "b"
        d->aRemoveExecute();
        d.reset();
        const TMemIniFile &ini = *m_store;
        QCOMPARE(ini.ReadInteger("Application", "AlarmCount", 0), 2);
        QCOMPARE(ini.ReadString("Alarm.1", "Message", ""), std::string("a"));
        QVERIFY(!ini.ReadBool("Application", "Alarm1On", true));
        QCOMPARE(ini.ReadString("Alarm.2", "Message", ""), std::string("c"));
        QVERIFY(ini.ReadBool("Application", "Alarm2On", false));
        // Left over from the removed alarm, unread from now on.
        QCOMPARE(ini.ReadString("Alarm.3", "Message", ""), std::string("b"));
        QCOMPARE(ini.ReadString("Alarm.3", "Colour", ""), std::string("kept"));
    }

    // A whole file read into the dialog and written back by it, compared byte
    // for byte: values are replaced in place, missing keys appended, and the
    // alarms numbered by their place in the list.
    void roundTripOfAFixtureFile()
    {
        QFile fixture(DataDir + "/preferences.ini");
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        auto d = open(fixture.readAll());
        QCOMPARE(d->rgApplicationCaption->ItemIndex(), 0);
        QCOMPARE(d->rgWindowCaption->ItemIndex(), -1);
        QVERIFY(!d->CB_Agressive->isEnabled());
        QCOMPARE(d->spWait->Position(), 100);
        QCOMPARE(texts(*d), (QStringList{"At 9:05am on 02 Jun 2025",
                                         "From 10:00pm to 2:00am on SMTWTFS, \"Night watch\" every 30 minutes"}));
        d.reset();
        m_store->UpdateFile();
        QFile written(path("Settings.ini"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QFile expected(DataDir + "/preferences.expected.ini");
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), expected.readAll());
    }

    void timePickersKeepSeconds_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("24-hour with seconds") << "HH:mm:ss";
        QTest::newRow("12-hour without seconds") << "h:mm AP";
    }

    void timePickersKeepSeconds()
    {
        QFETCH(QString, format);
        auto d = openEmpty();
        d->SetSelectedIndex(d->AddAlarm(single(9, 0)));
        d->ED_TimeStart->setDisplayFormat(format);
        d->aEditExecute();
        d->ED_TimeStart->setTime(QTime(6, 15, 42, 250));
        d->BT_SaveClick();
        QCOMPARE(QString::fromStdString(FormatDateTime("hh:nn:ss.zzz", d->Alarm(0)->StartTime)),
                 QString("06:15:42.250"));
    }

    // -----------------------------------------------------------------
    // Pictures and sounds

    void pictureFilter()
    {
        auto d = open();
        QCOMPARE(d->DL_SelectPicture.Filter,
                 QString("JPeg Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Images (*.png)|*.png|"
                         "Bitmap Images (*.bmp)|*.bmp"));
        QCOMPARE(d->DL_SelectPicture.QtFilters(),
                 (QStringList{"JPeg Images (*.jpg *.jpeg)", "PNG Images (*.png)", "Bitmap Images (*.bmp)"}));
        QCOMPARE(d->DL_SelectSound.Filter, QString("Wave Files|*.wav"));
    }

    void picturePreviewFitsTheFrame()
    {
        auto d = openEmpty();
        auto alarm = single(9, 0);
        alarm->Picture = (DataDir + "/pictures/WIDE.PNG").toStdString(); // 120 x 30
        d->SetSelectedIndex(d->AddAlarm(std::move(alarm)));
        d->aEditExecute();
        QCOMPARE(d->PreviewPicture().width(), 120);
        // Frame 8,64 401 x 145: width-limited, 401 / 4 = 100.25 -> 100 high, centred.
        QCOMPARE(d->imPicture->geometry(), QRect(8, 86, 401, 100));
        QVERIFY(!d->imPicture->pixmap().isNull());
    }

    void pictureErrors_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown extension") << "sample.gif" << "Unknown picture file extension (.gif)";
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
        auto d = openEmpty();
        auto alarm = single(9, 0);
        alarm->Picture = good.toStdString();
        d->SetSelectedIndex(d->AddAlarm(std::move(alarm)));
        d->show();
        d->aEditExecute();
        QCOMPARE(d->PreviewPicture().width(), 64);
        TOpenDialog::SetChooser([&](const TOpenDialog &) { return std::optional<QString>(chosen); });
        QTest::mouseClick(control<QToolButton>(*d, "SB_ChoosePicture"), Qt::LeftButton);
        QCOMPARE(m_errors.size(), 1);
        if (!error.isEmpty())
            QCOMPARE(m_errors.first(), error); // ends in ")", which sorts before the full stop
        QCOMPARE(d->ePicture->text(), chosen);
        QVERIFY(d->PreviewPicture().isEmpty());
        QVERIFY(d->imPicture->pixmap().isNull());
        QTest::mouseClick(control<QPushButton>(*d, "BT_Cancel"), Qt::LeftButton);
        QCOMPARE(m_errors.size(), 1); // leaving the page shows no picture

        auto bad = single(10, 0);
        bad->Picture = chosen.toStdString();
        bad->SoundFile = "new.wav";
        bad->PlaySound = true;
        bad->Message = "Bad picture";
        d->SetSelectedIndex(d->AddAlarm(std::move(bad)));
        QTest::mouseClick(control<QToolButton>(*d, "bEdit"), Qt::LeftButton);
        QCOMPARE(m_errors.size(), 2);
        QCOMPARE(d->PageControl1->currentWidget(), d->TS_AlarmDetail);
        QCOMPARE(d->ED_Message->text(), QString("Bad picture"));
        QCOMPARE(d->ePicture->text(), chosen);
        QCOMPARE(d->ED_Sound->text(), QString("new.wav"));
        QVERIFY(d->CB_Sound->isChecked());
        QVERIFY(d->PreviewPicture().isEmpty());

        TOpenDialog::SetChooser([&](const TOpenDialog &) { return std::optional<QString>(good); });
        QTest::mouseClick(control<QToolButton>(*d, "SB_ChoosePicture"), Qt::LeftButton);
        QCOMPARE(d->PreviewPicture().width(), 64);
        QTest::mouseClick(control<QPushButton>(*d, "BT_Save"), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(d->Alarm(d->SelectedIndex())->Picture), good);
        QCOMPARE(m_errors.size(), 2);
    }

    // The preview shows the picture of the alarm in the editor, or nothing:
    // never the picture of the alarm edited before.
    void previewShowsThisAlarmsPictureOrNothing_data()
    {
        QTest::addColumn<std::function<void(TSettings &)>>("openNext");
        QTest::addColumn<int>("errors");
        using F = std::function<void(TSettings &)>;
        const auto editAlarmWith = [](const QString &picture) {
            return F([picture](TSettings &d) {
                auto alarm = single(10, 0);
                alarm->Picture = picture.toStdString();
                d.SetSelectedIndex(d.AddAlarm(std::move(alarm)));
                QTest::mouseClick(d.findChild<QWidget *>("bEdit"), Qt::LeftButton);
            });
        };
        QTest::newRow("a missing picture") << editAlarmWith(DataDir + "/pictures/missing.png") << 0;
        QTest::newRow("no picture at all") << editAlarmWith("") << 0;
        QTest::newRow("a folder") << editAlarmWith(DataDir + "/pictures") << 0;
        QTest::newRow("an unreadable picture") << editAlarmWith(DataDir + "/pictures/truncated.png") << 1;
        QTest::newRow("a new alarm")
            << F([](TSettings &d) { QTest::mouseClick(d.findChild<QWidget *>("bAdd"), Qt::LeftButton); }) << 0;
    }

    void previewShowsThisAlarmsPictureOrNothing()
    {
        QFETCH(std::function<void(TSettings &)>, openNext);
        QFETCH(int, errors);
        auto d = openEmpty();
        auto first = single(9, 0);
        first->Picture = (DataDir + "/pictures/sample.png").toStdString();
        d->SetSelectedIndex(d->AddAlarm(std::move(first)));
        d->show();
        d->aEditExecute();
        QVERIFY(!d->imPicture->pixmap().isNull());
        QTest::mouseClick(control<QPushButton>(*d, "BT_Cancel"), Qt::LeftButton);
        openNext(*d);
        QCOMPARE(d->PageControl1->currentWidget(), d->TS_AlarmDetail);
        QVERIFY(d->PreviewPicture().isEmpty());
        QVERIFY(d->imPicture->pixmap().isNull());
        QCOMPARE(m_errors.size(), errors);
    }

    void soundChooserAndPlay()
    {
        auto d = openEmpty();
        d->SetSelectedIndex(d->AddAlarm(single(9, 0)));
        d->aEditExecute();
        TOpenDialog::SetChooser([](const TOpenDialog &dialog) {
            return dialog.Filter == "Wave Files|*.wav" ? std::optional<QString>(DataDir + "/roundtrip.ini")
                                                       : std::nullopt;
        });
        QTest::mouseClick(control<QToolButton>(*d, "SB_ChooseSound"), Qt::LeftButton);
        QCOMPARE(d->ED_Sound->text(), DataDir + "/roundtrip.ini");
        QTest::mouseClick(control<QToolButton>(*d, "BT_PlaySound"), Qt::LeftButton);
        QCOMPARE(m_played, QStringList{DataDir + "/roundtrip.ini"});

        TOpenDialog::SetChooser([](const TOpenDialog &) { return std::nullopt; });
        QTest::mouseClick(control<QToolButton>(*d, "SB_ChooseSound"), Qt::LeftButton);
        QCOMPARE(d->ED_Sound->text(), DataDir + "/roundtrip.ini"); // cancelled: unchanged
        d->ED_Sound->setText(path("missing.wav"));
        QTest::mouseClick(control<QToolButton>(*d, "BT_PlaySound"), Qt::LeftButton);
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
        QTest::newRow("characters sorting before the stop get none") << "Is a directory)" << "Is a directory)";
        QTest::newRow("an exclamation mark gets none") << "Stop!" << "Stop!";
        QTest::newRow("a slash sorts after the stop") << "a/b/" << "a/b/.";
        QTest::newRow("empty stays empty") << "" << "";
    }

    void errorReportText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(platform::ErrorReport::TextFor(message.toStdString()), shown);
    }

    void errorsInHandlersAreReportedAndTheDialogCarriesOn()
    {
        auto d = openEmpty();
        d->SetSelectedIndex(d->AddAlarm(single(9, 0)));
        d->aEditExecute();
        TOpenDialog::SetChooser(
            [](const TOpenDialog &) { return std::optional<QString>(DataDir + "/pictures/sample.gif"); });
        control<QToolButton>(*d, "SB_ChoosePicture")->click();
        QCOMPARE(m_errors, QStringList{"Unknown picture file extension (.gif)"});
        d->BT_SaveClick();
        QCOMPARE(d->Alarm(0)->Picture, (DataDir + "/pictures/sample.gif").toStdString());
    }

    // -----------------------------------------------------------------
    // Texts: Windows-1252 bytes, length, line breaks

    void textConversion_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("Wake up") << "Wake up";
        QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9 \xc3\xbc" "ber") << u"Café über"_qs;
        QTest::newRow("Windows-1252 letters") << QByteArray("Caf\xe9 \xfc" "ber") << u"Café über"_qs;
        QTest::newRow("Windows-1252 signs 0x80 to 0x9f")
            << QByteArray("\x80\x85\x93x\x94\x99") << u"€…“x”™"_qs;
        QTest::newRow("unassigned Windows-1252 bytes are control characters")
            << QByteArray("\x81\x8d\x8f\x90\x9d") << u"\u0081\u008d\u008f\u0090\u009d"_qs;
        QTest::newRow("UTF-8 beside Windows-1252 in one text")
            << QByteArray("M\xc3\xa4r \"Caf\xe9\"") << u"Mär \"Café\""_qs;
        QTest::newRow("an overlong form is no UTF-8") << QByteArray("\xc0\xaf") << u"À¯"_qs;
        QTest::newRow("a surrogate is no UTF-8") << QByteArray("\xed\xa0\x80") << u"í\u00a0€"_qs;
        QTest::newRow("a sequence cut off at the end") << QByteArray("a\xe2\x82") << u"aâ‚"_qs;
        QTest::newRow("four-byte UTF-8") << QByteArray("\xf0\x9f\x94\x94") << u"\U0001F514"_qs;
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
        QCOMPARE(platform::fromQKeeping(shown, original), original);
        const QString changed = shown + QChar(0xE9);
        QCOMPARE(platform::fromQKeeping(changed, original), changed.toStdString());
    }

    // A Windows-1252 text shows its letters in the editor, the list and the
    // list's tooltip, and a Save that leaves it alone writes back its bytes.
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
        const F typeOne = [](QLineEdit *box) {
            box->end(false);
            QTest::keyClicks(box, "!");
        };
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
        auto d = open("[Application]\r\nAlarmCount=1\r\n[Alarm.1]\r\nRepeating=0\r\n"
                      "Message=Caf\xe9 break, \xfc" "ber-plan\r\nPicture=/tmp/Caf\xe9.png\r\n"
                      "SoundFile=/tmp/\xfc" "ber.wav\r\n");
        const QString summary = u"At 8:00am on 02 Jun 2025"_qs;
        QCOMPARE(d->ItemText(0), summary); // a single alarm's text has no message
        showActive(*d);
        clickItem(*d, 0);
        QTest::mouseClick(control<QToolButton>(*d, "bEdit"), Qt::LeftButton);
        QCOMPARE(d->ED_Message->text(), u"Café break, über-plan"_qs);
        QCOMPARE(d->ePicture->text(), u"/tmp/Café.png"_qs);
        QCOMPARE(d->ED_Sound->text(), u"/tmp/über.wav"_qs);
        QLineEdit *edited = control<QLineEdit>(*d, box.toLatin1().constData());
        edited->setFocus();
        edit(edited);
        QTest::mouseClick(d->CB_Sunday, Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(*d, "BT_Save"), Qt::LeftButton);
        d.reset();
        QCOMPARE(QByteArray::fromStdString(m_store->ReadString("Alarm.1", key.toStdString(), "")), written);
    }

    void listShowsWindows1252Texts()
    {
        auto d = openEmpty();
        auto alarm = repeating(8, 17, 15, "Caf\xe9 \xfc" "ber");
        d->AddAlarm(std::move(alarm));
        const QString text = u"From 8:00am to 5:00pm on MTWTF, \"Café über\" every 15 minutes"_qs;
        QListView *list = control<QListView>(*d, "lbAlarms");
        const QModelIndex item = list->model()->index(0, 0);
        QCOMPARE(item.data(Qt::DisplayRole).toString(), text);

        // The list is too narrow for the text; its tooltip shows it whole.
        showActive(*d);
        QVERIFY(list->fontMetrics().horizontalAdvance(text) > list->viewport()->width());
        const QPoint at = list->visualRect(item).center();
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
        const std::string longText = "Start " + std::string(40000, 'x') + " end";
        auto d = openEmpty();
        auto alarm = repeating(8, 17, 15, longText);
        alarm->Picture = longText;
        alarm->SoundFile = longText;
        d->SetSelectedIndex(d->AddAlarm(std::move(alarm)));
        showActive(*d);
        QTest::mouseClick(control<QToolButton>(*d, "bEdit"), Qt::LeftButton);
        QLineEdit *edit = control<QLineEdit>(*d, box.toLatin1().constData());
        QCOMPARE(edit->text().size(), qsizetype(longText.size()));
        QCOMPARE(edit->cursorPosition(), 0);
        QTest::mouseClick(d->CB_Sunday, Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(*d, "BT_Save"), Qt::LeftButton);
        const TAlarmSetting *saved = d->Alarm(0);
        QCOMPARE(saved->Message, longText);
        QCOMPARE(saved->Picture, longText);
        QCOMPARE(saved->SoundFile, longText);

        // Pasting a long text keeps it whole too.
        QTest::mouseClick(control<QToolButton>(*d, "bEdit"), Qt::LeftButton);
        QApplication::clipboard()->setText(QString::fromStdString(longText) + "!");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text().size(), qsizetype(2 * longText.size() + 1));
    }

    // A line break pasted into a text box becomes a blank: the settings file
    // keeps one value a line.
    void lineBreaksBecomeBlanks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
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
        auto d = openEmpty();
        d->SetSelectedIndex(d->AddAlarm(repeating(8, 17, 15, "x")));
        showActive(*d);
        QTest::mouseClick(control<QToolButton>(*d, "bEdit"), Qt::LeftButton);
        QLineEdit *edit = control<QLineEdit>(*d, box.toLatin1().constData());
        edit->setFocus();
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
        const QString name = path("two\nlines.png");
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto d = openEmpty();
        d->SetSelectedIndex(d->AddAlarm(single(9, 0)));
        d->show();
        d->aEditExecute();
        QLineEdit *edit = control<QLineEdit>(*d, box.toLatin1().constData());
        edit->setText("kept.png");
        TOpenDialog::SetChooser([&](const TOpenDialog &) { return std::optional<QString>(name); });
        QTest::mouseClick(control<QToolButton>(*d, chooser.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.first().contains("line break"), qPrintable(m_errors.first()));
        QVERIFY(!m_errors.first().contains('\n'));
        QCOMPARE(edit->text(), QString("kept.png"));
        QVERIFY(d->DL_SelectPicture.FileName.isEmpty() && d->DL_SelectSound.FileName.isEmpty());
        QFile::remove(name);
    }

    // -----------------------------------------------------------------
    // The label of the selected alarm

    // "Selected Alarm next at" describes the alarm selected now, after any
    // command, and is blank without a selection.
    void nextAtDescribesTheSelectedAlarm_data()
    {
        QTest::addColumn<std::function<void(TSettings &)>>("act");
        QTest::addColumn<QString>("label");
        using F = std::function<void(TSettings &)>;
        const auto click = [](TSettings &d, const char *name) {
            QTest::mouseClick(d.findChild<QWidget *>(name), Qt::LeftButton);
        };
        QTest::newRow("nothing selected yet") << F([](TSettings &d) { d.SetSelectedIndex(-1); }) << "";
        QTest::newRow("Add selects the new alarm")
            << F([click](TSettings &d) { click(d, "bAdd"); }) << "Selected Alarm next at 12:00am on 30 Dec";
        QTest::newRow("Add, then Cancel")
            << F([click](TSettings &d) {
                   click(d, "bAdd");
                   click(d, "BT_Cancel");
               })
            << "Selected Alarm next at 12:00am on 30 Dec";
        QTest::newRow("Remove leaves no selection") << F([click](TSettings &d) { click(d, "bRemove"); }) << "";
        QTest::newRow("Save of another time")
            << F([click](TSettings &d) {
                   click(d, "bEdit");
                   d.ED_TimeStart->setTime(QTime(11, 0));
                   click(d, "BT_Save");
               })
            << "Selected Alarm next at 11:00am on 02 Jun";
        QTest::newRow("Test") << F([click](TSettings &d) { click(d, "bTest"); })
                              << "Selected Alarm next at 7:00am on 02 Jun";
        QTest::newRow("the clock moves the alarm on")
            << F([](TSettings &d) {
                   Clock::SetFixed(at(0, 9, 0, 1));
                   d.SelectNextAlarm();
               })
            << "Selected Alarm next at 9:00am on 03 Jun";
    }

    void nextAtDescribesTheSelectedAlarm()
    {
        QFETCH(std::function<void(TSettings &)>, act);
        QFETCH(QString, label);
        auto d = openEmpty();
        d->SetChecked(d->AddAlarm(single(9, 0)), true);
        d->SetChecked(d->AddAlarm(single(10, 0)), true);
        d->show();
        clickItem(*d, 1); // 9:00am
        QCOMPARE(d->LB_NextAt->text(), QString("Selected Alarm next at 9:00am on 02 Jun"));
        act(*d);
        QCOMPARE(d->LB_NextAt->text(), label);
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
        QTest::newRow("Enter edits the item")
            << "lbAlarms" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 2 << true;
        QTest::newRow("Delete removes the item") << "lbAlarms" << int(Qt::Key_Delete) << 0 << 1 << false;
        QTest::newRow("Delete in the wait box is the box's") << "eWait" << int(Qt::Key_Delete) << 0 << 2 << false;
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
        auto d = openEmpty();
        d->AddAlarm(single(9, 0));
        d->AddAlarm(single(10, 0));
        showActive(*d);
        clickItem(*d, 0);
        QWidget *target = control<QWidget>(*d, focus.toLatin1().constData());
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(d->AlarmCount(), count);
        QCOMPARE(d->PageControl1->currentWidget() == d->TS_AlarmDetail, editor);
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
        auto d = openEmpty();
        d->AddAlarm(single(9, 0));
        showActive(*d);
        clickItem(*d, 0);
        QSignalSpy triggered(d->findChild<QAction *>(action), &QAction::triggered);
        QTest::keyClick(d.get(), Qt::Key(key), Qt::AltModifier);
        // A button's mnemonic presses the button, which lets go a moment later.
        QVERIFY(triggered.count() == 1 || triggered.wait());
    }

    void escapeOnTheEditorPageIsCancel()
    {
        auto d = openEmpty();
        d->SetSelectedIndex(d->AddAlarm(repeating(8, 17, 15, "Tea")));
        showActive(*d);
        QTest::mouseClick(control<QToolButton>(*d, "bEdit"), Qt::LeftButton);
        d->ED_Message->setFocus();
        QTest::keyClicks(d->ED_Message, " and cake");
        QTest::keyClick(d->ED_Message, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        QCOMPARE(d->PageControl1->currentWidget(), d->TS_Alarms);
        QCOMPARE(d->Alarm(0)->Message, std::string("Tea"));
        QVERIFY(!buttons(*d).save && !buttons(*d).revert && buttons(*d).cancel);
        QTest::keyClick(d->lbAlarms, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        QCOMPARE(d->PageControl1->currentWidget(), d->TS_Alarms);
    }

    // Tab walks each page from top to bottom, left to right, and a box
    // that governs other controls comes before them.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Alarms page")
            << "lbAlarms"
            << QStringList{"lbAlarms",        "rgWindowCaption", "rgApplicationCaption", "CB_AlarmInFront",
                           "CB_Agressive",    "CB_MinToTray",    "ckWaitTime",           "eWait"};
        QTest::newRow("editor page")
            << "ED_TimeStart"
            << QStringList{"ED_TimeStart", "CB_Repeating",     "ED_Interval", "ED_TimeEnd",     "CB_Monday",
                           "CB_Tuesday",   "CB_Wednesday",     "CB_Thursday", "CB_Friday",      "CB_Saturday",
                           "CB_Sunday",    "CB_Dialog",        "ED_Message",  "CB_Dismiss",     "ED_Dismiss",
                           "ePicture",     "SB_ChoosePicture", "CB_Sound",    "ED_Sound",       "SB_ChooseSound",
                           "BT_PlaySound", "BT_Save",          "BT_Revert",   "BT_Cancel"};
    }

    void tabOrder()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, order);
        auto d = openEmpty();
        auto alarm = repeating(8, 17, 15, "Tea");
        alarm->AutoDismiss = true;
        d->SetSelectedIndex(d->AddAlarm(std::move(alarm)));
        showActive(*d);
        if (first == "ED_TimeStart")
            QTest::mouseClick(control<QToolButton>(*d, "bEdit"), Qt::LeftButton);
        control<QWidget>(*d, first.toLatin1().constData())->setFocus();
        // The name of the control that has the focus: a radio button stands
        // for its group, and a time picker's sections for the picker.
        const auto focused = [&d] {
            QWidget *w = QApplication::focusWidget();
            while (w && w != d.get() && (w->objectName().isEmpty() || qobject_cast<QRadioButton *>(w)))
                w = w->parentWidget();
            return w ? w->objectName() : QString();
        };
        QStringList seen{focused()};
        for (int i = 0; i < 100 && seen.size() <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (focused() != seen.last())
                seen << focused();
        }
        QCOMPARE(seen.mid(0, order.size()), order);
        QCOMPARE(seen.value(order.size()), first); // round again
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
        QVERIFY(QFile::exists(glyph));
        auto d = openEmpty();
        const QIcon shown = control<QToolButton>(*d, button.toLatin1().constData())->icon();
        QCOMPARE(shown.pixmap(16, 16).toImage(), QIcon(glyph).pixmap(16, 16).toImage());
    }

    // With the program's fonts no caption is cut or stands outside its
    // group, and the boxes that head a group stand below its frame line.
    void captionsFit()
    {
        auto d = openEmpty();
        d->show();
        for (QWidget *page : {d->TS_Alarms, d->TS_AlarmDetail}) {
            d->PageControl1->setCurrentWidget(page);
            for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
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
                QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                         qPrintable(label->objectName()));
                QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(label->objectName()));
            }
        }
        for (QCheckBox *head : {d->CB_Dialog, d->CB_Dismiss, d->CB_Sound})
            QVERIFY2(head->y() > static_cast<QWidget *>(head->parent())->contentsRect().top(),
                     qPrintable(head->objectName()));
        QVERIFY(d->CB_Repeating->autoFillBackground()); // it hides the line it stands in
        QCOMPARE(d->size(), QSize(427, 444));
    }

    void windowTitles()
    {
        auto d = openEmpty();
        QCOMPARE(d->windowTitle(), QString("Zelk Alarm Preferences"));
        QString chooserTitle;
        QTimer::singleShot(0, d.get(), [&chooserTitle] {
            QWidget *chooser = QApplication::activeModalWidget();
            chooserTitle = chooser ? chooser->windowTitle() : QString("none");
            if (chooser)
                chooser->close();
        });
        d->show();
        QVERIFY(!d->DL_SelectPicture.Execute(d.get()));
        QCOMPARE(chooserTitle, QString("Open"));
    }

    // The error box is as wide as its text: no line breaks inside a phrase.
    void errorBoxFitsItsText()
    {
        const QString message = "Cannot create file \"/home/user/Settings.ini\". No space left on device";
        platform::ErrorReport::SetSink(nullptr);
        QString title;
        int lines = 0;
        QTimer::singleShot(0, this, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            title = box->windowTitle();
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (!label->text().contains("No space"))
                    continue;
                const int screen = box->screen()->availableGeometry().width();
                const int width = label->fontMetrics().horizontalAdvance(label->text());
                // Wide enough that a box wrapping at half the screen would break it.
                QVERIFY2(width > screen / 2 && width < screen * 3 / 4, qPrintable(QString::number(width)));
                lines = qRound(double(label->height()) / label->fontMetrics().lineSpacing());
            }
            box->close();
        });
        platform::ErrorReport::Show(message.toStdString());
        platform::ErrorReport::SetSink([this](const QString &text) { m_errors << text; });
        QCOMPARE(title, QString("Zelk Alarm"));
        QCOMPARE(lines, 1);
    }
};

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
