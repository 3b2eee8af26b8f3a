// The preferences dialog, headless: the alarm list and its commands, the
// choice of the next alarm, the editor page with its change marker and
// buttons, the options with their enabling rules, reading and writing the
// settings, the picture preview and chooser, and the error report.

#include "ErrorReport.h"
#include "MemIniFile.h"
#include "Sound.h"
#include "TRadioGroup.h"
#include "TSettings.h"
#include "TUpDown.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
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
        d->SetSelectedIndex(0);
        d->aRemoveExecute();
        QCOMPARE(d->AlarmCount(), 1);
        QCOMPARE(d->CurrentAlarm, d->Alarm(0)); // chosen anew, never the freed one
        QCOMPARE(d->SelectedIndex(), -1);
        QVERIFY(!d->aRemove->isEnabled());
        QVERIFY(d->aTest->isEnabled());

        const TDateTime before = d->Alarm(0)->NextTime;
        d->aTestExecute(); // nothing selected: nothing happens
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
        d->SetSelectedIndex(i);
        d->aTestExecute();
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
        d->aAddExecute();
        QCOMPARE(d->PageControl1->currentWidget(), d->TS_AlarmDetail);
        QCOMPARE(d->ItemText(0), QString("At 12:00am on 30 Dec 1899"));
        QTest::mouseClick(control<QPushButton>(*d, "BT_Cancel"), Qt::LeftButton);
        QCOMPARE(d->PageControl1->currentWidget(), d->TS_Alarms);
        QVERIFY(!d->IsChecked(0));
        QCOMPARE(d->Alarm(0)->NextTime, 0.0);

        d->aAddExecute();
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

    void numberBoxes_data()
    {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QString>("typed"); // empty: nothing typed
        QTest::addColumn<int>("savedInterval");
        QTest::newRow("above 100 shows and saves 100") << 120 << "" << 100;
        QTest::newRow("a typed number in range is taken") << 20 << "35" << 35;
        QTest::newRow("letters keep the previous position") << 20 << "abc" << 20;
        QTest::newRow("a negative number is not taken") << 20 << "-5" << 20;
        QTest::newRow("250 is not taken") << 20 << "250" << 20;
        QTest::newRow("a sign is not taken") << 20 << "+35" << 20;
        QTest::newRow("a blank inside is not taken") << 20 << "3 5" << 20;
        QTest::newRow("an empty box keeps the previous position") << 20 << " " << 20;
        QTest::newRow("0 saves an interval of 1") << 20 << "0" << 1;
    }

    void numberBoxes()
    {
        QFETCH(int, loaded);
        QFETCH(QString, typed);
        QFETCH(int, savedInterval);
        auto d = openEmpty();
        auto alarm = repeating(8, 17, loaded, "x");
        d->SetSelectedIndex(d->AddAlarm(std::move(alarm)));
        d->aEditExecute();
        if (!typed.isEmpty())
            d->ED_Interval->setText(typed.trimmed());
        d->BT_SaveClick();
        QCOMPARE(d->Alarm(0)->Interval, savedInterval);
    }

    void spinnerArrowsStayInRange()
    {
        auto d = openEmpty();
        TUpDown *spinner = control<TUpDown>(*d, "UD_Dismiss");
        spinner->SetPosition(99);
        d->ED_Dismiss->setEnabled(true);
        QTest::keyClick(d->ED_Dismiss, Qt::Key_Up);
        QTest::keyClick(d->ED_Dismiss, Qt::Key_Up);
        QCOMPARE(spinner->Position(), 100);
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
        QTest::newRow("interval box") << F([](TSettings &d) { d.ED_Interval->setText("42"); }) << false;
        QTest::newRow("interval arrows")
            << F([](TSettings &d) { QTest::mouseClick(d.UD_Interval->findChild<QToolButton *>("up"), Qt::LeftButton); })
            << false;
        QTest::newRow("dismiss seconds") << F([](TSettings &d) { d.ED_Dismiss->setText("9"); }) << false;
        QTest::newRow("picture path") << F([](TSettings &d) { d.ePicture->setText("other.png"); }) << false;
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
        d->aEditExecute();
        const ButtonState edited = buttons(*d);
        QVERIFY(edited.save && edited.revert && edited.cancel);

        d->ED_Message->setText("Coffee");
        d->BT_RevertClick(); // Revert and Cancel share the handler
        const ButtonState reverted = buttons(*d);
        QVERIFY(!reverted.save && !reverted.revert && reverted.cancel);
        QCOMPARE(d->PageControl1->currentWidget(), d->TS_Alarms);
        QCOMPARE(d->ItemText(0), textBefore);
        QCOMPARE(d->Alarm(0)->Message, std::string("Tea"));
        QVERIFY(!d->IsChecked(0));

        d->aEditExecute();
        d->ED_Message->setText("Coffee");
        d->BT_SaveClick();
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

    // The chooser leaves the new path and the old preview; Edit stops before
    // the sound and the page switch.
    void pictureErrors()
    {
        QFETCH(QString, file);
        QFETCH(QString, error);
        const QString chosen = DataDir + "/pictures/" + file;
        auto d = openEmpty();
        auto good = single(9, 0);
        good->Picture = (DataDir + "/pictures/sample.png").toStdString();
        d->SetSelectedIndex(d->AddAlarm(std::move(good)));
        d->aEditExecute();
        const QRect before = d->imPicture->geometry();
        TOpenDialog::SetChooser([&](const TOpenDialog &) { return std::optional<QString>(chosen); });
        QTest::mouseClick(control<QToolButton>(*d, "SB_ChoosePicture"), Qt::LeftButton);
        QCOMPARE(m_errors.size(), 1);
        if (!error.isEmpty())
            QCOMPARE(m_errors.first(), error); // ends in ")", which sorts before the full stop
        QCOMPARE(d->ePicture->text(), chosen);
        QCOMPARE(d->imPicture->geometry(), before);
        QCOMPARE(d->PreviewPicture().width(), 64);

        auto bad = single(10, 0);
        bad->Picture = chosen.toStdString();
        bad->SoundFile = "new.wav";
        d->PageControl1->setCurrentWidget(d->TS_Alarms);
        d->SetSelectedIndex(d->AddAlarm(std::move(bad)));
        d->ED_Sound->setText("old.wav");
        d->aEdit->trigger();
        QCOMPARE(m_errors.size(), 2);
        QCOMPARE(d->ED_Sound->text(), QString("old.wav"));
        QCOMPARE(d->PageControl1->currentWidget(), d->TS_Alarms);
    }

    void missingPictureKeepsThePreview()
    {
        auto d = openEmpty();
        d->SetSelectedIndex(d->AddAlarm(single(9, 0))); // Picture empty: no file
        d->aEditExecute();
        QVERIFY(m_errors.isEmpty());
        QVERIFY(d->PreviewPicture().isEmpty());
        QCOMPARE(d->PageControl1->currentWidget(), d->TS_AlarmDetail);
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
};

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
