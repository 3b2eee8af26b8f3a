// The windows follow the settings file when it is read again (changed by a
// text editor while the program runs): the preferences' list shows the new
// alarms and keeps the selected one, the options column shows the new
// options, the clock window stands where the file now says.

#include "AlarmClock.h"
#include "FixedScreens.h"
#include "TAlarmsPage.h"
#include "TMain_Form.h"
#include "TOptionsColumn.h"
#include "TSettings.h"
#include "TUpDown.h"

#include <QFile>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <stdio.h>

using namespace forms;
using namespace zelk;

namespace {

// The file the test starts from: alarms at 7:00 and 9:00, a wait of 3 seconds and the clock window
// at 100, 200. EditedByHand differs from it in these three matters, and each difference is looked
// for after the reload.
const QByteArray TwoAlarms = "[Application]\r\nWaitTimeSeconds=3\r\nAlarmCount=2\r\n"
                             "[Alarm.1]\r\nStartHour=7\r\nRepeating=0\r\nMessage=Wake up\r\n"
                             "[Alarm.2]\r\nStartHour=9\r\nRepeating=0\r\nMessage=Bus\r\n"
                             "[Clock]\r\nLeft=100\r\nTop=200\r\n";
const QByteArray EditedByHand = "[Application]\r\nWaitTimeSeconds=9\r\nAlarmCount=3\r\n"
                                "[Alarm.1]\r\nStartHour=7\r\nRepeating=0\r\nMessage=Wake up\r\n"
                                "[Alarm.2]\r\nStartHour=9\r\nRepeating=0\r\nMessage=Bus\r\n"
                                "[Alarm.3]\r\nStartHour=8\r\nRepeating=0\r\nMessage=By hand\r\n"
                                "[Clock]\r\nLeft=300\r\nTop=250\r\n";

} // namespace

class tst_Reload : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_screensInUse.emplace(m_screens);
    }

    void cleanupTestCase() { m_screensInUse.reset(); }

    void theViewsFollowTheFileReadAgain()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("Settings.ini");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(TwoAlarms);
        }
        const TestClock time(AddX(EncodeDate(2025, 6, 2), EncodeTime(6, 0, 0, 0)));
        core::AlarmClock clock;
        clock.Open(folder.path().toStdString());
        TMain_Form window(clock);
        window.show();
        TSettings settings(clock, &window);
        settings.show();
        TAlarmsPage *page = settings.TS_Alarms;
        QListView *list = page->lbAlarms;
        const auto rowOf = [&](const QString &text) {
            for (int row = 0; row < list->model()->rowCount(); ++row)
                if (list->model()->index(row, 0).data().toString().contains(text))
                    return row;
            return -1;
        };
        // The Id is kept because the row may change: the 8:00 alarm that the edit adds belongs
        // between 7:00 and 9:00, which takes this one from row 1 to row 2. That is also why rows
        // are looked up by their text.
        const uint64_t bus = clock.Alarms().Id(rowOf("9:00am"));
        page->SetSelectedIndex(rowOf("9:00am"));
        QCOMPARE(list->model()->rowCount(), 2);

        // The spy must listen before the file is replaced, or the reload could be over before the
        // wait begins.
        QSignalSpy reloaded(&clock, &core::AlarmClock::settingsReloaded);
        {
            QFile file(path + ".new");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(EditedByHand);
        }
        // The new text is written to a file beside the old one and then renamed over it, so that a
        // reader finds one of the two whole. QFile::rename would not do here, since it refuses to
        // overwrite a file that exists.
        QVERIFY(::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()) == 0);
        QVERIFY(reloaded.wait(5000));

        QCOMPARE(list->model()->rowCount(), 3);
        QVERIFY(rowOf("8:00am") >= 0);
        QCOMPARE(page->SelectedId(), bus);
        QCOMPARE(page->SelectedIndex(), rowOf("9:00am"));
        QCOMPARE(settings.findChild<TUpDown *>("spWait")->Position(), 9);
        QTRY_COMPARE(window.pos(), QPoint(300, 250));
        // A reload is no change of the user's: if it counted as one, the clock would have
        // something to write back over the edited file.
        QVERIFY(!clock.Unsaved());
    }

private:
    // One large screen, so that no place is pulled back onto it.
    platform::FixedScreens m_screens{{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}}, QPoint(10, 10)};
    // Declared after m_screens, which it uses, so that it is destroyed first.
    std::optional<platform::Use<platform::ScreenSource>> m_screensInUse;
};

QTEST_MAIN(tst_Reload)
#include "tst_reload.moc"
