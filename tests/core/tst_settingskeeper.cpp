// The settings file as the keeper holds it: written only when something
// changed (or the file went), never when opened read-only or unreadable,
// a run of changes written once soon after the first, and what a change by
// someone else calls for.

#include "SettingsKeeper.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using core::SettingsKeeper;
using Outside = core::SettingsKeeper::Outside;

namespace {

// The CRLF endings are part of the value: the fixture writes and reads the file without text
// translation, so the comparisons below are byte for byte.
const QByteArray Settings = "[Application]\r\nAlarmCount=0\r\n";

// Puts a settings file in a temporary folder, opens a keeper over it and counts the keeper's two
// callbacks instead of acting on them, so a test calls save() itself.
struct Kept {
    explicit Kept(bool readOnly = false, const QByteArray &text = Settings)
        : keeper(&parent, [this] { ++saveDue; }, [this] { ++outside; })
    {
        QFile file(path());
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        // Closing flushes the buffered text to disk before the reader below opens the same file.
        file.close();
        if (readOnly)
            keeper.SetReadOnly();
        core::SettingsReader reader(folder.path().toStdString(), readOnly);
        keeper.OpenHeader(reader.Header());
        core::StoreContent content = reader.Content();
        keeper.OpenContent(content);
    }
    QString path() const { return folder.filePath("Settings.ini"); }
    QByteArray text() const
    {
        // A file that cannot be opened reads as empty, which never equals Settings.
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool save()
    {
        // The 1 and 2 come back as Left and Top under [Clock]; the conflict text is not looked at.
        std::string conflict;
        return keeper.Save(zelk::ApplicationOptions(), alarms, 1, 2, conflict);
    }

    // Members are destroyed in reverse order, so the keeper must stay last: its callbacks count
    // into this object and it was given the parent's address.
    QTemporaryDir folder;
    QObject parent;
    int saveDue = 0;
    int outside = 0;
    zelk::TAlarmList alarms;
    SettingsKeeper keeper;
};

} // namespace

// QtTest pairs each _data slot with the test of the same name and runs that test once per row;
// every run builds its own Kept.
class tst_SettingsKeeper : public QObject {
    Q_OBJECT

private slots:
    void writesOnlyWhatChanged()
    {
        Kept kept;
        QVERIFY(!kept.save());
        QCOMPARE(kept.text(), Settings);
        kept.keeper.MarkChanged();
        QVERIFY(kept.keeper.Unsaved());
        QVERIFY(kept.save());
        QVERIFY(kept.text().contains("[Clock]\r\nLeft=1\r\nTop=2\r\n"));
        QVERIFY(!kept.keeper.Unsaved());
        // A file that went gets the program's state back.
        QFile::remove(kept.path());
        // The save before left nothing unsaved, so only the missing file can make this one write.
        QVERIFY(kept.save());
        QVERIFY(QFile::exists(kept.path()));
    }

    void neverWritesWhatItMayNot_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("opened read-only") << true << false;
        QTest::newRow("unreadable") << false << true;
    }

    void neverWritesWhatItMayNot()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, unreadable);
        Kept kept(readOnly);
        // The file on disk is still sound here: the flag alone has to hold the save back.
        kept.keeper.SetUnreadable(unreadable);
        kept.keeper.MarkChanged();
        QVERIFY(!kept.save());
        QCOMPARE(kept.text(), Settings);
        // qWait runs the event loop, so a save timer started by MarkChanged would fire within this
        // wait.
        QTest::qWait(SettingsKeeper::SaveDelayMs + 200);
        QCOMPARE(kept.saveDue, 0);
    }

    void aRunOfChangesIsWrittenOnce()
    {
        Kept kept;
        kept.keeper.MarkChanged();
        QTest::qWait(SettingsKeeper::SaveDelayMs / 2);
        kept.keeper.MarkChanged(); // does not put the save off
        QTRY_COMPARE_WITH_TIMEOUT(kept.saveDue, 1, SettingsKeeper::SaveDelayMs);
        // Nothing has saved yet, so the change is still unsaved; even so, a further full delay
        // must bring no second call.
        QTest::qWait(SettingsKeeper::SaveDelayMs);
        QCOMPARE(kept.saveDue, 1);
        // Stopped: no save comes by itself.
        kept.keeper.Stop();
        kept.keeper.MarkChanged();
        QTest::qWait(SettingsKeeper::SaveDelayMs + 200);
        QCOMPARE(kept.saveDue, 1);
    }

    void aChangeByAnotherProgram_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("stopped");
        // The enum travels as int, which QtTest can store in a column and print on a mismatch.
        QTest::addColumn<int>("outside");
        QTest::newRow("nothing of ours unsaved: taken in") << false << false << false << false << int(Outside::TakeIn);
        QTest::newRow("ours unsaved: ours win, theirs kept beside") << true << false << false << false << int(Outside::Save);
        // Differs from the row above only in unreadable, which outweighs the unsaved change.
        QTest::newRow("over an unreadable file: taken in when it can be") << true << true << false << false << int(Outside::TakeIn);
        QTest::newRow("the file removed: the next save writes it") << false << false << true << false << int(Outside::Nothing);
        QTest::newRow("stopped: nothing") << false << false << false << true << int(Outside::Nothing);
    }

    void aChangeByAnotherProgram()
    {
        QFETCH(bool, unsaved);
        QFETCH(bool, unreadable);
        QFETCH(bool, removed);
        QFETCH(bool, stopped);
        QFETCH(int, outside);
        Kept kept;
        if (unsaved)
            kept.keeper.MarkChanged();
        kept.keeper.SetUnreadable(unreadable);
        if (removed)
            QFile::remove(kept.path());
        if (stopped)
            kept.keeper.Stop();
        QCOMPARE(int(kept.keeper.ChangedOutside()), outside);
    }

    void aFailedSaveIsToldOnceAndTriedAgain()
    {
        Kept kept;
        kept.keeper.MarkChanged();
        QVERIFY(kept.keeper.SaveFailed());
        // The try again comes by itself, and only the first failure is told.
        QTRY_COMPARE_WITH_TIMEOUT(kept.saveDue, 1, SettingsKeeper::FirstSaveRetryMs + 1000);
        QVERIFY(!kept.keeper.SaveFailed());
        // A save that succeeds ends the run of failures, so the next failure counts as a first one
        // and is told again.
        QVERIFY(kept.save());
        QVERIFY(kept.keeper.SaveFailed());
    }
};

QTEST_GUILESS_MAIN(tst_SettingsKeeper)
#include "tst_settingskeeper.moc"
