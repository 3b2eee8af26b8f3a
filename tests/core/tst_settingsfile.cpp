// The settings file as the running copy and the command line meet it: what
// --next and --list print from it, what happens to a file changed by someone
// else (a text editor, a sync tool) while the program runs, and what the
// exit save writes.

#include "AlarmClock.h"
#include "MemIniFile.h"
#include "SettingsFile.h"
#include "Report.h"
#include "SettingsSnapshot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <ctime>
#include <functional>
#include <optional>

#include <stdio.h>
#include <sys/resource.h>
#include <unistd.h>

using core::AlarmClock;
constexpr int SettingsFileSettleMs = core::SettingsFile::SettleMs;
using namespace zelk;

namespace {

// Monday 2 June 2025 is day 0.
TDateTime at(int day, int hour, int minute)
{
    return AddX(EncodeDate(2025, 6, 2 + day), EncodeTime(unsigned(hour), unsigned(minute), 0, 0));
}

// A settings folder of its own, at a test clock.
class Folder {
public:
    explicit Folder(const QByteArray &settings = QByteArray())
        : time(at(0, 6, 0))
    {
        if (!settings.isNull())
            write(settings);
    }

    QString path() const { return m_folder.path(); }
    std::string folder() const { return m_folder.path().toStdString(); }
    QString settingsPath() const { return m_folder.filePath("Settings.ini"); }
    QByteArray text() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QByteArray &settings) const
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(settings);
    }

    TestClock time;

private:
    QTemporaryDir m_folder;
};

// The folder's file as the running copy opens it, or as the command line
// reads it when no copy runs (a snapshot), with what --next and --list print.
struct Opened {
    explicit Opened(const Folder &folder, bool readOnly = false)
    {
        QObject::connect(&clock, &AlarmClock::problemFound, [this](const QString &text) { problems << text; });
        if (readOnly)
            snapshot.emplace(folder.folder(), std::string());
        else
            clock.Open(folder.folder());
    }
    core::Report next(bool json) const
    {
        return snapshot ? core::NextRingReport(snapshot->Next(), json) : core::NextRingReport(clock, json);
    }
    core::Report list(bool json) const
    {
        return snapshot ? core::AlarmListReport(snapshot->Alarms(), json) : core::AlarmListReport(clock, json);
    }
    AlarmClock clock;
    std::optional<core::SettingsSnapshot> snapshot;
    QStringList problems;
};

// The file changed as a text editor saves it: a new file renamed over the
// old one.
void editorSaves(const QString &path, const QByteArray &text)
{
    QFile file(path + ".new");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QVERIFY(::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()) == 0);
}

// The same written in place, as a plain writer does.
void writtenInPlace(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

constexpr QFileDevice::Permissions readOnly =
    QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions readWrite = readOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser;

// A read-only file changed by its owner, who makes it writable for the edit
// and read-only again after. (Root needs neither, and gets the same file.)
template <typename Change>
void editedReadOnly(const Change &change, const QString &path, const QByteArray &text)
{
    QVERIFY(QFile::setPermissions(path, readWrite));
    change(path, text);
    QVERIFY(QFile::setPermissions(path, readOnly));
}

const QByteArray TwoAlarms = "[Application]\r\nAlarmCount=2\r\n"
                             "[Alarm.1]\r\nStartHour=7\r\nRepeating=0\r\nMessage=Wake up\r\n"
                             "[Alarm.2]\r\nStartHour=9\r\nRepeating=0\r\nMessage=Bus\r\n"
                             "[Clock]\r\nLeft=100\r\nTop=200\r\n";
// What an editor makes of it: a third alarm added by hand, a changed option
// and the window moved.
const QByteArray EditedByHand = "[Application]\r\nWaitTimeSeconds=9\r\nAlarmCount=3\r\nAlarm3On=1\r\n"
                                "[Alarm.1]\r\nStartHour=7\r\nRepeating=0\r\nMessage=Wake up\r\n"
                                "[Alarm.2]\r\nStartHour=9\r\nRepeating=0\r\nMessage=Bus\r\n"
                                "[Alarm.3]\r\nStartHour=8\r\nRepeating=0\r\nMessage=By hand\r\n"
                                "[Clock]\r\nLeft=300\r\nTop=250\r\n";

QStringList messages(const AlarmClock &clock)
{
    QStringList texts;
    for (int i = 0; i < clock.Alarms().Count(); ++i)
        texts << QString::fromStdString(clock.Alarms().Alarm(i)->Message);
    texts.sort();
    return texts;
}

bool sanitized()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

int indexOf(const AlarmClock &clock, const std::string &message)
{
    for (int i = 0; i < clock.Alarms().Count(); ++i)
        if (clock.Alarms().Alarm(i)->Message == message)
            return i;
    return -1;
}

// The entries of the settings folder other than the file.
QStringList beside(const Folder &folder)
{
    QStringList names = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll("Settings.ini");
    return names;
}

} // namespace

using Change = std::function<void(const QString &, const QByteArray &)>;
Q_DECLARE_METATYPE(Change)
// What is done to the file next.
using Then = std::function<void(const QString &)>;
Q_DECLARE_METATYPE(Then)

class tst_SettingsFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        ::tzset();
    }

    // -----------------------------------------------------------------
    // What the command line prints

    // The texts of a file written on Windows are Windows-1252: the command
    // line prints them as the alarm dialog shows them, from the running copy
    // and from the file alike.
    void reportsReadTextsAsTheDialogDoes_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("the running copy") << false;
        QTest::newRow("the file, when no copy runs") << true;
    }

    void reportsReadTextsAsTheDialogDoes()
    {
        QFETCH(bool, readOnly);
        const Folder folder("[Application]\r\nAlarmCount=2\r\n"
                            "[Alarm.1]\r\nStartHour=7\r\nRepeating=0\r\nMessage=Caf\xe9 \x80\r\n"
                            "[Alarm.2]\r\nStartHour=9\r\nEndHour=10\r\nInterval=30\r\nMessage=\xc3\xa9t\xe9\r\n");
        Opened opened(folder, readOnly);
        const QString cafe = QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac");
        QCOMPARE(QString::fromUtf8(opened.next(false).text),
                 "2025-06-02T07:00:00\t3600\t" + cafe + "\n");
        QCOMPARE(QJsonDocument::fromJson(opened.next(true).text).object()["message"].toString(),
                 cafe);
        // UTF-8 where it is valid, Windows-1252 for the bytes that are not.
        const QString ete = QString::fromUtf8("\xc3\xa9t\xc3\xa9");
        QVERIFY2(QString::fromUtf8(opened.list(false).text).contains("\"" + ete + "\""),
                 opened.list(false).text.constData());
        const QJsonArray list = QJsonDocument::fromJson(opened.list(true).text).array();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].toObject()["message"].toString(), cafe);
        QCOMPARE(list[1].toObject()["message"].toString(), ete);
    }

    // --list gives each alarm the number its section has in the file as it
    // stands, so that a user who edits "[Alarm.N]" edits that alarm; the
    // list itself is in its own order. A save renumbers the sections in that
    // order, and --list follows.
    void listNumbersAreTheFileSections_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("afterSave");
        QTest::addColumn<int>("firstHour"); // of [Alarm.1] after the save

        QTest::newRow("the list's order is not the file's")
            << QByteArray("[Application]\r\nAlarmCount=2\r\n"
                          "[Alarm.1]\r\nStartHour=9\r\nEndHour=10\r\nInterval=30\r\nMessage=Stretch\r\n"
                          "[Alarm.2]\r\nStartHour=7\r\nRepeating=0\r\nMessage=Wake up\r\n")
            << QByteArray("2 on\tAt 7:00am on 02 Jun 2025\n"
                          "1 on\tFrom 9:00am to 10:00am on MTWTF, \"Stretch\" every 30 minutes\n")
            << QByteArray("1 on\tAt 7:00am on 02 Jun 2025\n"
                          "2 on\tFrom 9:00am to 10:00am on MTWTF, \"Stretch\" every 30 minutes\n")
            << 7;
        QTest::newRow("a file mended by hand, with gaps")
            << QByteArray("[Alarm.7]\r\nStartHour=8\r\nRepeating=0\r\n[Alarm.3]\r\nStartHour=9\r\nRepeating=0\r\n")
            << QByteArray("7 on\tAt 8:00am on 02 Jun 2025\n3 on\tAt 9:00am on 02 Jun 2025\n")
            << QByteArray("1 on\tAt 8:00am on 02 Jun 2025\n2 on\tAt 9:00am on 02 Jun 2025\n") << 8;
    }

    void listNumbersAreTheFileSections()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, afterSave);
        const Folder folder(settings);
        for (const bool readOnly : {true, false}) {
            Opened opened(folder, readOnly);
            QCOMPARE(opened.list(false).text, list);
        }
        Opened opened(folder);
        // A new alarm has no section until it is saved (it sorts last here).
        auto added = std::make_unique<TAlarmSetting>();
        added->SetStartTime(EncodeTime(9, 0, 0, 0));
        added->SetEndTime(EncodeTime(10, 0, 0, 0));
        added->SetInterval(30);
        added->Repeating = true;
        added->Message = "Zzz";
        opened.clock.AddAlarm(std::move(added), true);
        const QByteArray addedLine = "\tFrom 9:00am to 10:00am on MTWTF, \"Zzz\" every 30 minutes\n";
        QCOMPARE(core::AlarmListReport(opened.clock, false).text, list + "- on" + addedLine);
        const QJsonArray json = QJsonDocument::fromJson(core::AlarmListReport(opened.clock, true).text).array();
        QVERIFY(json.last().toObject()["number"].isNull());
        opened.clock.Save();
        QCOMPARE(core::AlarmListReport(opened.clock, false).text, afterSave + "3 on" + addedLine);
        QFETCH(int, firstHour);
        const TMemIniFile saved(folder.settingsPath().toStdString());
        QCOMPARE(saved.ReadInteger("Alarm.1", "StartHour", -1), firstHour);
    }

    // -----------------------------------------------------------------
    // A file that cannot be read at start

    // Not only a file that cannot be opened: any failure of the reading
    // (here, the memory it needs) is reported as a start-up read failure,
    // and the file is kept as it is.
    void anyFailureToReadIsReportedAndTheFileKept()
    {
        if (sanitized())
            QSKIP("the sanitizers' allocator does not fail as the system's does");
        Folder folder;
        const qint64 size = 250 * 1024 * 1024;
        {
            QFile file(folder.settingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Application]\r\nAlarmCount=1\r\n");
            QVERIFY(file.resize(size)); // sparse: it takes no room on the disk
        }
        // Room for the reader's thread, not for the file.
        rlimit old{};
        QCOMPARE(::getrlimit(RLIMIT_AS, &old), 0);
        QFile statm("/proc/self/statm");
        QVERIFY(statm.open(QIODevice::ReadOnly));
        const rlim_t inUse = rlim_t(statm.readAll().split(' ').value(0).toLongLong()) * rlim_t(::sysconf(_SC_PAGESIZE));
        const rlimit tight{inUse + 100 * 1024 * 1024, old.rlim_max};
        AlarmClock clock;
        QStringList problems;
        QObject::connect(&clock, &AlarmClock::problemFound, [&](const QString &text) { problems << text; });
        QCOMPARE(::setrlimit(RLIMIT_AS, &tight), 0);
        bool escaped = false;
        try {
            clock.Open(folder.folder());
        } catch (...) {
            escaped = true;
        }
        QCOMPARE(::setrlimit(RLIMIT_AS, &old), 0);
        QVERIFY2(!escaped, "the reading's failure escaped");
        QVERIFY(clock.SettingsUnreadable());
        QTRY_COMPARE(problems.size(), 1);
        QVERIFY2(problems[0].startsWith("Cannot open file \"" + folder.settingsPath() + "\". There is not enough memory"),
                 qPrintable(problems[0]));
        clock.SetWindowPosition(1, 2);
        clock.Stop();
        clock.Save();
        QCOMPARE(QFileInfo(folder.settingsPath()).size(), size);
        QCOMPARE(folder.text().left(16), QByteArray("[Application]\r\nA"));
    }

    // What saves killed halfway left beside the file is cleared by the
    // running copy when it starts, and only when it is old; reading the file
    // for the command line leaves everything as it is.
    void oldSavesAreClearedByTheRunningCopyOnly()
    {
        const Folder folder(TwoAlarms);
        const QStringList leftovers = {"Settings.ini.saving", "Settings.ini.saving-0a1b2c3d4e5f"};
        const QString young = "Settings.ini.saving-5f4e3d2c1b0a";
        for (const QString &name : leftovers + QStringList{young}) {
            QFile file(folder.path() + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Application]\r\nAlarmC");
            file.flush();
            if (name != young)
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        }
        { Opened forTheCommandLine(folder, true); }
        QCOMPARE(beside(folder), (leftovers + QStringList{young}));
        { Opened running(folder); }
        QCOMPARE(beside(folder), QStringList{young});
    }

    // -----------------------------------------------------------------
    // A file changed by someone else while the program runs

    void howTheFileWasChanged_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("replaced, as editors save") << Change(editorSaves);
        QTest::newRow("written in place") << Change(writtenInPlace);
    }

    // With nothing unsaved, the new file is taken in as a start would read
    // it: the alarms, the options and the window's place follow, the views
    // are told, nothing is reported and nothing is written.
    void anOutsideChangeIsTakenIn_data() { howTheFileWasChanged_data(); }
    void anOutsideChangeIsTakenIn()
    {
        QFETCH(Change, change);
        const Folder folder(TwoAlarms);
        Opened opened(folder);
        QSignalSpy about(&opened.clock, &AlarmClock::settingsAboutToBeReloaded);
        QSignalSpy reloaded(&opened.clock, &AlarmClock::settingsReloaded);
        QSignalSpy options(&opened.clock, &AlarmClock::optionsChanged);
        const uint64_t wakeUpId = opened.clock.Alarms().Id(indexOf(opened.clock, "Wake up"));

        change(folder.settingsPath(), EditedByHand);
        QVERIFY(reloaded.wait(5000));
        QCOMPARE(about.size(), 1);
        QCOMPARE(reloaded.size(), 1);
        QCOMPARE(messages(opened.clock), (QStringList{"Bus", "By hand", "Wake up"}));
        QCOMPARE(opened.clock.Options().WaitTimeSeconds, 9);
        QCOMPARE(options.size(), 1);
        QCOMPARE(opened.clock.WindowLeft(), 300);
        QCOMPARE(opened.clock.WindowTop(), 250);
        // The alarm whose section stayed is the same alarm to whoever holds it.
        QCOMPARE(opened.clock.Alarms().IndexOfId(wakeUpId), indexOf(opened.clock, "Wake up"));
        QVERIFY(!opened.clock.Unsaved());
        QTest::qWait(AlarmClock::SaveDelayMs + 300);
        QCOMPARE(opened.problems, QStringList());
        QCOMPARE(folder.text(), EditedByHand);
        // At the exit nothing is written either.
        opened.clock.Stop();
        opened.clock.Save();
        QCOMPARE(folder.text(), EditedByHand);
        QCOMPARE(beside(folder), QStringList());
    }

    // A file taken in is read as at start: what cannot be read is reported
    // the same way, and the alarm being made in the editor stays.
    void aFileTakenInIsReadAsAtStart()
    {
        const Folder folder(TwoAlarms);
        Opened opened(folder);
        const int draft = opened.clock.AddDraft();
        const uint64_t draftId = opened.clock.Alarms().Id(draft);
        QSignalSpy reloaded(&opened.clock, &AlarmClock::settingsReloaded);
        editorSaves(folder.settingsPath(), "[Application]\r\nAlarmCount=2\r\n"
                                           "[Alarm.1]\r\nStartHour=24\r\nMessage=Late\r\n");
        QVERIFY(reloaded.wait(5000));
        QTRY_COMPARE(opened.problems.size(), 1);
        QVERIFY2(opened.problems[0].contains("\"Alarm.2\" is missing"), qPrintable(opened.problems[0]));
        QVERIFY2(opened.problems[0].contains("Invalid argument to time encode"), qPrintable(opened.problems[0]));
        // The draft (with no message yet), and the alarm read with its
        // time's default; the missing section is left out.
        QCOMPARE(messages(opened.clock), (QStringList{"", "Late"}));
        QVERIFY(opened.clock.IsDraft(opened.clock.Alarms().IndexOfId(draftId)));
    }

    // A file touched, or written again with the same text, is no change.
    void aFileWithTheSameTextIsNoChange()
    {
        const Folder folder(TwoAlarms);
        Opened opened(folder);
        QSignalSpy reloaded(&opened.clock, &AlarmClock::settingsReloaded);
        editorSaves(folder.settingsPath(), TwoAlarms);
        writtenInPlace(folder.settingsPath(), TwoAlarms);
        QVERIFY(!reloaded.wait(AlarmClock::SaveDelayMs));
        QCOMPARE(opened.problems, QStringList());
    }

    // With changes of its own unsaved, the program's state wins the file,
    // the other version is kept beside it, and one report names that copy.
    void bothChangedKeepsTheOtherVersion_data() { howTheFileWasChanged_data(); }
    void bothChangedKeepsTheOtherVersion()
    {
        QFETCH(Change, change);
        const Folder folder(TwoAlarms);
        Opened opened(folder);
        opened.clock.SetWindowPosition(40, 50);
        change(folder.settingsPath(), EditedByHand);
        QTRY_VERIFY_WITH_TIMEOUT(!opened.clock.Unsaved(), 5000);
        const QString copy = folder.settingsPath() + ".conflict-20250602-060000";
        QCOMPARE(beside(folder), QStringList{QFileInfo(copy).fileName()});
        QFile kept(copy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), EditedByHand);
        const TMemIniFile saved(folder.settingsPath().toStdString());
        QCOMPARE(saved.ReadInteger("Clock", "Left", 0), 40);
        QCOMPARE(saved.ReadInteger("Application", "AlarmCount", 0), 2);
        QTRY_COMPARE(opened.problems.size(), 1);
        QVERIFY2(opened.problems[0].contains("\"" + copy + "\""), qPrintable(opened.problems[0]));
        QCOMPARE(messages(opened.clock), (QStringList{"Bus", "Wake up"}));
        // The program's own save is no outside change.
        QTest::qWait(SettingsFileSettleMs + AlarmClock::SaveDelayMs);
        QCOMPARE(opened.problems.size(), 1);
        QCOMPARE(beside(folder).size(), 1);
    }

    // A file the user made read-only cannot be saved: that is said once,
    // and the changes stay unsaved. A hand edit of the file (left read-only)
    // is announced once; the save it sets off fails too and leaves no copy
    // behind, as the file itself still holds the other version. What the
    // user does next to the file is announced like any other change.
    void aReadOnlyFileEditedOutsideIsAnnouncedOnce_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<Then>("then");
        QTest::addColumn<int>("announced");
        QTest::addColumn<bool>("saved");

        const Then nothing = [](const QString &) {};
        QTest::newRow("replaced, as editors save; nothing more") << Change(editorSaves) << nothing << 1 << false;
        QTest::newRow("written in place; nothing more") << Change(writtenInPlace) << nothing << 1 << false;
        QTest::newRow("then made writable again")
            << Change(editorSaves) << Then([](const QString &path) { QVERIFY(QFile::setPermissions(path, readWrite)); })
            << 2 << true;
        QTest::newRow("then edited again") << Change(editorSaves) << Then([](const QString &path) {
            editedReadOnly(editorSaves, path, QByteArray(EditedByHand).replace("Left=300", "Left=310"));
        }) << 2 << false;
    }

    void aReadOnlyFileEditedOutsideIsAnnouncedOnce()
    {
        QFETCH(Change, change);
        QFETCH(Then, then);
        QFETCH(int, announced);
        QFETCH(bool, saved);
        const Folder folder(TwoAlarms);
        QVERIFY(QFile::setPermissions(folder.settingsPath(), readOnly));
        Opened opened(folder);
        auto *file = opened.clock.findChild<core::SettingsFile *>();
        QVERIFY(file);
        QSignalSpy changed(file, &core::SettingsFile::changedOutside);

        opened.clock.SetWindowPosition(40, 50);
        QTRY_COMPARE_WITH_TIMEOUT(opened.problems.size(), 1, 5000);
        QVERIFY2(opened.problems[0].startsWith("Cannot create file \"" + folder.settingsPath() + "\""),
                 qPrintable(opened.problems[0]));
        QVERIFY(opened.clock.Unsaved());

        editedReadOnly(change, folder.settingsPath(), EditedByHand);
        QVERIFY(changed.wait(5000));
        const QByteArray handText = folder.text();
        then(folder.settingsPath());
        if (saved)
            QTRY_VERIFY_WITH_TIMEOUT(!opened.clock.Unsaved(), 5000);
        // Long enough for several rounds of settling and saving.
        QTest::qWait(1500);
        QCOMPARE(changed.size(), announced);
        if (saved) {
            const QString copy = folder.settingsPath() + ".conflict-20250602-060000";
            QCOMPARE(beside(folder), QStringList{QFileInfo(copy).fileName()});
            QFile kept(copy);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), handText);
            QCOMPARE(TMemIniFile(folder.settingsPath().toStdString()).ReadInteger("Clock", "Left", 0), 40);
            QCOMPARE(opened.problems.size(), 2);
        } else {
            QCOMPARE(beside(folder), QStringList());
            QVERIFY(opened.clock.Unsaved());
            QCOMPARE(opened.problems.size(), 1);
        }
    }

    // The exit save, before the watch has seen a hand edit: nothing unsaved
    // writes nothing; something unsaved keeps the other version.
    void theExitSaveComparesFirst()
    {
        {
            const Folder folder(TwoAlarms);
            Opened opened(folder);
            writtenInPlace(folder.settingsPath(), EditedByHand);
            opened.clock.Stop();
            opened.clock.Save();
            QCOMPARE(folder.text(), EditedByHand);
        }
        {
            const Folder folder(TwoAlarms);
            Opened opened(folder);
            opened.clock.SetWindowPosition(40, 50);
            writtenInPlace(folder.settingsPath(), EditedByHand);
            opened.clock.Stop();
            opened.clock.Save();
            QCOMPARE(TMemIniFile(folder.settingsPath().toStdString()).ReadInteger("Clock", "Left", 0), 40);
            QCOMPARE(beside(folder), QStringList{"Settings.ini.conflict-20250602-060000"});
            // Reports are queued; at the end the program takes them at once.
            QCoreApplication::sendPostedEvents(&opened.clock, QEvent::MetaCall);
            QCOMPARE(opened.problems.size(), 1);
        }
    }

    // A file removed while the program runs takes nothing away from it: the
    // program's state is written back at the next save, the exit save too.
    void aRemovedFileIsWrittenBack()
    {
        const Folder folder(TwoAlarms);
        Opened opened(folder);
        QSignalSpy reloaded(&opened.clock, &AlarmClock::settingsReloaded);
        QVERIFY(QFile::remove(folder.settingsPath()));
        QVERIFY(!reloaded.wait(AlarmClock::SaveDelayMs));
        QCOMPARE(messages(opened.clock), (QStringList{"Bus", "Wake up"}));
        opened.clock.Stop();
        opened.clock.Save();
        QCOMPARE(TMemIniFile(folder.settingsPath().toStdString()).ReadInteger("Application", "AlarmCount", 0), 2);
        QCOMPARE(opened.problems, QStringList());
    }

    // In a read-only folder the running copy writes the file in place,
    // keeping the old one in its state folder until the write is done; a
    // write that was cut off is put right at the next start, which says so.
    void aSaveInPlaceCutOffIsPutRightAtTheNextStart()
    {
        const Folder folder(TwoAlarms);
        QTemporaryDir state;
        const std::string copy = state.filePath("settings-copy.ini").toStdString();
        const QFileDevice::Permissions readOnlyFolder = readOnly | QFileDevice::ExeOwner | QFileDevice::ExeUser |
                                                        QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(folder.path(), readOnlyFolder));
        const auto writable = qScopeGuard([&folder] { QFile::setPermissions(folder.path(), readWrite | QFileDevice::ExeOwner); });
        {
            AlarmClock clock;
            QStringList problems;
            QObject::connect(&clock, &AlarmClock::problemFound, [&](const QString &text) { problems << text; });
            clock.Open(folder.folder(), copy);
            clock.SetWindowPosition(1, 2);
            clock.Stop();
            clock.Save();
            QCoreApplication::processEvents();
            QCOMPARE(problems, QStringList());
            QVERIFY(folder.text().contains("Left=1\r\nTop=2\r\n"));
            QVERIFY(!QFile::exists(QString::fromStdString(copy)));
        }
        const QByteArray saved = folder.text();

        // A save of many alarms, cut off after 4 KiB.
        {
            TMemIniFile store(folder.settingsPath().toStdString());
            store.SetInPlaceCopy(copy);
            for (int n = 1; n <= 500; ++n)
                store.WriteString("Alarm." + std::to_string(n), "Message", "One of many");
            rlimit old{};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
            const rlimit tight{4096, old.rlim_max};
            const auto handler = ::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &tight), 0);
            bool failed = false;
            try {
                store.UpdateFile();
            } catch (const std::exception &) {
                failed = true;
            }
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &old), 0);
            ::signal(SIGXFSZ, handler);
            QVERIFY(failed);
            QCOMPARE(QFileInfo(folder.settingsPath()).size(), 4096);
        }

        AlarmClock clock;
        QStringList problems;
        QObject::connect(&clock, &AlarmClock::problemFound, [&](const QString &text) { problems << text; });
        clock.Open(folder.folder(), copy);
        QCOMPARE(folder.text(), saved);
        QCOMPARE(messages(clock), (QStringList{"Bus", "Wake up"}));
        QTRY_COMPARE(problems.size(), 1);
        QCOMPARE(problems[0], "The settings file \"" + folder.settingsPath() +
                                  "\" was left short by a save that was cut off. Zelk Alarm put back the whole file as "
                                  "it was before that save, from the copy it had kept.");
        QVERIFY(!QFile::exists(QString::fromStdString(copy)));
    }
};

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
