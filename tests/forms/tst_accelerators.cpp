// Every window's and every menu's accelerators, headless: within what is on
// screen together (a window with the page it shows, a menu), no two texts
// underline the same letter, or Alt and that letter would do neither; in
// English and in every language the program speaks.

#include "AlarmClock.h"
#include "Language.h"
#include "RecordingTrayShell.h"
#include "TAlarm_Form.h"
#include "TAway_Form.h"
#include "TMain_Form.h"
#include "TSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace forms;

namespace {

// The captions of the widgets that show with the window as it stands: the
// pages of a stacked widget other than the current one are left out.
QStringList captionsOf(QWidget *window)
{
    QStringList captions;
    const auto shown = [window](QWidget *widget) { return widget == window || widget->isVisibleTo(window); };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!shown(widget))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            captions << button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            captions << group->title();
        else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            captions << label->text();
    }
    return captions;
}

// Each scope as a user meets it: the window with each of its pages in turn.
QList<QStringList> pagesOf(QWidget *window)
{
    QList<QStringList> scopes;
    const QList<QStackedWidget *> stacks = window->findChildren<QStackedWidget *>();
    if (stacks.isEmpty())
        return {captionsOf(window)};
    for (QStackedWidget *stack : stacks) {
        for (int page = 0; page < stack->count(); ++page) {
            stack->setCurrentIndex(page);
            scopes << captionsOf(window);
        }
    }
    return scopes;
}

QStringList captionsOf(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator() && action->isVisible())
            captions << action->text();
    return captions;
}

// The first two captions that share their accelerator, or nothing.
QString sharedAccelerator(const QStringList &captions)
{
    QMap<QKeySequence, QString> seen;
    for (const QString &caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (key.isEmpty())
            continue;
        if (seen.contains(key))
            return QStringLiteral("\"%1\" and \"%2\" share %3").arg(seen.value(key), caption, key.toString());
        seen.insert(key, caption);
    }
    return QString();
}

// The preferences, shown: a tool bar lays out its buttons, and shows them,
// with the window.
TSettings &shownSettings(TMain_Form &main)
{
    TSettings &settings = main.EnsureSettings();
    settings.show();
    return settings;
}

// The clock and its windows, each made as the program makes it.
struct Windows {
    QTemporaryDir folder;
    core::AlarmClock clock;
    std::unique_ptr<TMain_Form> main;
    std::unique_ptr<TAlarm_Form> alarm;
    std::unique_ptr<TAway_Form> away;

    Windows()
    {
        clock.Open(folder.path().toStdString());
        main = std::make_unique<TMain_Form>(
            clock, std::make_unique<RecordingTrayShell>(std::make_shared<RecordingTrayShell::State>()));
        alarm = std::make_unique<TAlarm_Form>(clock);
        away = std::make_unique<TAway_Form>(clock);
    }
};

using Scopes = std::function<QList<QStringList>(Windows &)>;

} // namespace

Q_DECLARE_METATYPE(Scopes)

class tst_Accelerators : public QObject {
    Q_OBJECT

private slots:
    void unique_data()
    {
        QTest::addColumn<Scopes>("scopes");
        QTest::addColumn<QString>("language");
        const std::pair<const char *, Scopes> windows[] = {
            {"the clock window", [](Windows &w) { return pagesOf(w.main.get()); }},
            {"the clock window's menu (also the notification area's)",
             [](Windows &w) { return QList<QStringList>{captionsOf(w.main->MN_Main)}; }},
            {"the menu while a sound plays",
             [](Windows &w) {
                 w.main->StopSound1->setVisible(true);
                 const QStringList captions = captionsOf(w.main->MN_Main);
                 return captions.contains(w.main->StopSound1->text()) ? QList<QStringList>{captions}
                                                                      : QList<QStringList>{};
             }},
            {"the preferences, each page", [](Windows &w) { return pagesOf(&shownSettings(*w.main)); }},
            {"the alarm dialog", [](Windows &w) { return pagesOf(w.alarm.get()); }},
            {"the notice of missed alarms", [](Windows &w) { return pagesOf(w.away.get()); }},
        };
        const QStringList languages = QStringList{QString()} + platform::ProgramLanguages();
        for (const QString &language : languages)
            for (const auto &[name, scopes] : windows)
                QTest::newRow(qPrintable(language.isEmpty() ? QString::fromUtf8(name)
                                                            : QStringLiteral("%1, %2").arg(language, name)))
                    << scopes << language;
    }

    void unique()
    {
        QFETCH(Scopes, scopes);
        QFETCH(QString, language);
        if (!language.isEmpty())
            QCOMPARE(platform::InstallLanguage({language}), language);
        const auto english = qScopeGuard([] { platform::RemoveLanguage(); });
        Windows windows;
        QVERIFY(windows.folder.isValid());
        const QList<QStringList> all = scopes(windows);
        QVERIFY(!all.isEmpty());
        for (const QStringList &captions : all) {
            const QString shared = sharedAccelerator(captions);
            QVERIFY2(shared.isEmpty(), qPrintable(shared));
        }
    }

    // The walk sees what it must: a menu's and a page's accelerators.
    void theWalkFindsTheAccelerators()
    {
        Windows windows;
        QVERIFY(captionsOf(windows.main->MN_Main).contains("E&xit"));
        QStringList pages;
        for (const QStringList &captions : pagesOf(&shownSettings(*windows.main)))
            pages << captions.filter("&").join(' ');
        QCOMPARE(pages, (QStringList{"&Add &Edit &Remove &Test Ring &For", "&Save &Revert"}));
        QCOMPARE(sharedAccelerator({"Re&set Alarm", "&Snooze"}), QString("\"Re&set Alarm\" and \"&Snooze\" share Alt+S"));
    }
};

QTEST_MAIN(tst_Accelerators)
#include "tst_accelerators.moc"
