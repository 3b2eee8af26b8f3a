// The windows in German: the clock window with its menu and tip, the
// preferences with an alarm in the list and in the editor, and the alarm
// dialog, each made once in English and once in German. Every text a window
// shows in English must read otherwise in German (a text left English is a
// text lost to the translation: a wrong context, a missing tr()), and the
// times are written with the 24-hour clock.

#include "AlarmClock.h"
#include "Environment.h"
#include "ErrorReport.h"
#include "FixedScreens.h"
#include "Foreground.h"
#include "Language.h"
#include "RecordingTrayShell.h"
#include "Screens.h"
#include "TAlarmDetailPage.h"
#include "TAlarm_Form.h"
#include "TAlarmsPage.h"
#include "TMain_Form.h"
#include "TSettings.h"
#include "TStatusButton.h"
#include "TqzTrayIcon.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>
#include <optional>

using namespace forms;
using namespace zelk;

namespace {

TDateTime at(int hour, int minute, int second = 0)
{
    return AddX(EncodeDate(2025, 6, 2), EncodeTime(unsigned(hour), unsigned(minute), unsigned(second), 0));
}

// A repeating alarm from 07:00 to 17:30 every 15 minutes on weekdays, with
// its dialog and a sound, and a single one at 19:05.
const QByteArray Settings = "[Application]\r\nWindowCaption=0\r\nWaitTime=0\r\nAlarmCount=2\r\nAlarm1On=1\r\nAlarm2On=1\r\n"
                            "[Alarm.1]\r\nStartHour=7\r\nEndHour=17\r\nEndMinute=30\r\nRepeating=1\r\n"
                            "Interval=15\r\nMessage=Stretch\r\nPlaySound=1\r\n"
                            "[Alarm.2]\r\nStartHour=19\r\nStartMinute=5\r\nRepeating=0\r\nMessage=Dinner\r\n";

class NoForeground final : public platform::Foreground {
public:
    platform::WindowId activeWindow() override { return 0; }
    bool requestActivation(platform::WindowId, Source) override { return true; }
    void keepOnAllDesktops(platform::WindowId) override {}
};

// The texts a window shows a person, by where they are: captions, labels,
// titles, tabs, menu items, tips and the names a screen reader reads.
using Texts = std::map<QString, QString>;

void collect(QWidget *window, Texts &texts)
{
    const auto put = [&](const QObject *object, const char *what, const QString &text) {
        if (!text.isEmpty())
            texts[object->objectName() + QLatin1Char('.') + QLatin1String(what)] = text;
    };
    put(window, "title", window->windowTitle());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty())
            continue;
        if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            put(widget, "text", button->text());
        if (const auto *label = qobject_cast<QLabel *>(widget))
            put(widget, "text", label->text());
        if (const auto *box = qobject_cast<QGroupBox *>(widget))
            put(widget, "title", box->title());
        if (const auto *tabs = qobject_cast<QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                put(tabs->widget(i), "tab", tabs->tabText(i));
        put(widget, "tip", widget->toolTip());
        put(widget, "name", widget->accessibleName());
        put(widget, "description", widget->accessibleDescription());
    }
    for (const QAction *action : window->findChildren<QAction *>())
        if (!action->objectName().isEmpty())
            put(action, "text", action->text());
}

// Texts that read the same in both: numbers and times, the program's and
// the alarms' own names, and signs.
bool sameInEveryLanguage(const QString &text)
{
    static const QRegularExpression neutral(
        QStringLiteral(R"(^[\d\s:.,%&()/+\-]*$|^Zelk Alarm$|^Stretch$|^Dinner$|^\.\.\.$|^…$|^OK$|^min$)"));
    return neutral.match(text).hasMatch();
}

} // namespace

class tst_German : public QObject {
    Q_OBJECT

    NoForeground m_foreground;
    QStringList m_errors;
    platform::ReportSink m_sink{[this](const QString &text) { m_errors << text; }};
    platform::FixedScreens m_screens;
    std::optional<platform::Use<platform::Foreground>> m_foregroundInUse;
    std::optional<platform::Use<platform::ErrorSink>> m_reporting;
    std::optional<platform::Use<platform::ScreenSource>> m_screensInUse;

    struct Run {
        QTemporaryDir folder;
        TestClock time{at(6, 55)};
        core::AlarmClock clock;
        std::unique_ptr<TMain_Form> main;
        std::unique_ptr<TSettings> settings;
        Texts clockWindow, menu, preferences, editor, dialog;
        QString tip, shownTime, listed, nextAlarm;
    };

    // Everything made and read in the language given ("" for English).
    std::unique_ptr<Run> run(const QString &language)
    {
        if (language.isEmpty())
            platform::RemoveLanguage();
        else if (platform::InstallLanguage({language}) != language)
            return nullptr;
        auto run = std::make_unique<Run>();
        QFile file(run->folder.filePath("Settings.ini"));
        if (!file.open(QIODevice::WriteOnly) || file.write(Settings) != Settings.size())
            return nullptr;
        file.close();
        run->clock.Open(run->folder.path().toStdString());
        run->main = std::make_unique<TMain_Form>(
            run->clock, std::make_unique<RecordingTrayShell>(std::make_shared<RecordingTrayShell::State>()));
        run->clock.Tick();
        collect(run->main.get(), run->clockWindow);
        collect(run->main->MN_Main, run->menu);
        run->tip = run->main->TI_Icon->Hint();
        run->shownTime = run->main->bReset->ShownText();

        run->settings = std::make_unique<TSettings>(run->clock);
        TAlarmsPage *page = run->settings->TS_Alarms;
        collect(run->settings.get(), run->preferences);
        for (int row = 0; row < page->lbAlarms->model()->rowCount(); ++row)
            run->listed += page->lbAlarms->model()->index(row, 0).data(Qt::DisplayRole).toString() + u'\n';
        page->lbAlarms->setCurrentIndex(page->lbAlarms->model()->index(1, 0));
        page->aEditExecute();
        collect(run->settings->TS_AlarmDetail, run->editor);
        run->settings.reset();

        // The repeating alarm rings at 07:00.
        run->time.Set(at(7, 0, 1));
        run->clock.Tick();
        if (TAlarm_Form *dialog = run->main->AlarmForm(); dialog && dialog->Presenting()) {
            collect(dialog, run->dialog);
            run->nextAlarm = dialog->NextLB->text();
        }
        return run;
    }

private slots:
    void initTestCase()
    {
        platform::InstallFontSubstitutes();
        m_foregroundInUse.emplace(m_foreground);
        m_reporting.emplace(m_sink);
        const QRect screen(0, 0, 1280, 1024);
        m_screens.set({{screen, screen}}, QPoint(600, 500));
        m_screensInUse.emplace(m_screens);
    }

    void cleanupTestCase()
    {
        platform::RemoveLanguage();
        m_screensInUse.reset();
        m_reporting.reset();
        m_foregroundInUse.reset();
    }

    void everyTextReadsInGerman()
    {
        const std::unique_ptr<Run> english = run(QString());
        QVERIFY(english);
        const std::unique_ptr<Run> german = run(QStringLiteral("de"));
        QVERIFY2(german, "no German translation");
        QVERIFY(!english->dialog.empty() && !german->dialog.empty());

        const std::pair<const char *, Texts Run::*> windows[] = {
            {"clock window", &Run::clockWindow}, {"menu", &Run::menu},         {"preferences", &Run::preferences},
            {"editor", &Run::editor},            {"alarm dialog", &Run::dialog},
        };
        QStringList untranslated;
        for (const auto &[window, texts] : windows) {
            const Texts &before = *english.*texts;
            const Texts &after = *german.*texts;
            for (const auto &[where, text] : before) {
                const auto found = after.find(where);
                if (found != after.end() && found->second == text && !sameInEveryLanguage(text))
                    untranslated << QStringLiteral("%1: %2 \"%3\"").arg(QLatin1String(window), where, text);
            }
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
        QVERIFY(m_errors.isEmpty());
    }

    // The clock window's status in every language: "None Due" and a time of
    // the next ring fit its button.
    void theClockWindowsStatusFitsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("noAlarm");
        for (const QString &language : platform::ProgramLanguages()) {
            QTest::newRow(qPrintable(language + " none due")) << language << true;
            QTest::newRow(qPrintable(language + " a time")) << language << false;
        }
    }

    void theClockWindowsStatusFitsInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, noAlarm);
        QCOMPARE(platform::InstallLanguage({language}), language);
        QTemporaryDir folder;
        QFile file(folder.filePath("Settings.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(noAlarm ? QByteArray("[Application]\r\nWindowCaption=0\r\nAlarmCount=0\r\n") : Settings);
        file.close();
        TestClock time(at(6, 55));
        core::AlarmClock clock;
        clock.Open(folder.path().toStdString());
        TMain_Form main(clock,
                        std::make_unique<RecordingTrayShell>(std::make_shared<RecordingTrayShell::State>()));
        main.show();
        clock.Tick();
        const TStatusButton *button = main.bReset;
        const QString shown = button->ShownText();
        QVERIFY(!shown.isEmpty() && shown != QStringLiteral("None Due"));
        // The style's margins of a tool button's text, a few pixels each side.
        const int room = button->width() - 6;
        QVERIFY2(button->fontMetrics().horizontalAdvance(shown) <= room,
                 qPrintable(QStringLiteral("\"%1\" needs %2 px of %3")
                                .arg(shown)
                                .arg(button->fontMetrics().horizontalAdvance(shown))
                                .arg(room)));
    }

    void timesAndSummariesAreGerman()
    {
        const std::unique_ptr<Run> german = run(QStringLiteral("de"));
        QVERIFY2(german, "no German translation");
        // The next ring at 07:00, in the window, the tip and the list.
        QCOMPARE(german->shownTime, QStringLiteral("07:00"));
        QCOMPARE(german->tip, QStringLiteral("Zelk Alarm\n07:00"));
        QVERIFY2(german->listed.contains(QStringLiteral("07:00")) && german->listed.contains(QStringLiteral("17:30")) &&
                     german->listed.contains(QStringLiteral("\"Stretch\"")) && german->listed.contains("19:05") &&
                     german->listed.contains("Juni") && !german->listed.contains("From") &&
                     !german->listed.contains("At "),
                 qPrintable(german->listed));
        QVERIFY2(german->nextAlarm.contains(QStringLiteral("15 Minuten")), qPrintable(german->nextAlarm));
    }
};

QTEST_MAIN(tst_German)
#include "tst_german.moc"
