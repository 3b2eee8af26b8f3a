// The settings file as the running copy and the command line meet it: what
// --next and --list print from it, and (later in this file) what happens to
// a file changed by someone else while the program runs, and to what saves
// leave beside it.

#include "AlarmClock.h"
#include "MemIniFile.h"
#include "Report.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

using core::AlarmClock;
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

// A clock over the folder's file: as the running copy opens it, or as the
// command line reads it when no copy runs.
struct Opened {
    explicit Opened(const Folder &folder, bool readOnly = false)
    {
        QObject::connect(&clock, &AlarmClock::problemFound, [this](const QString &text) { problems << text; });
        if (readOnly)
            clock.OpenReadOnly(folder.folder());
        else
            clock.Open(folder.folder());
    }
    AlarmClock clock;
    QStringList problems;
};

} // namespace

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
        QCOMPARE(QString::fromUtf8(core::NextRingReport(opened.clock, false).text),
                 "2025-06-02T07:00:00\t3600\t" + cafe + "\n");
        QCOMPARE(QJsonDocument::fromJson(core::NextRingReport(opened.clock, true).text).object()["message"].toString(),
                 cafe);
        // UTF-8 where it is valid, Windows-1252 for the bytes that are not.
        const QString ete = QString::fromUtf8("\xc3\xa9t\xc3\xa9");
        QVERIFY2(QString::fromUtf8(core::AlarmListReport(opened.clock, false).text).contains("\"" + ete + "\""),
                 core::AlarmListReport(opened.clock, false).text.constData());
        const QJsonArray list = QJsonDocument::fromJson(core::AlarmListReport(opened.clock, true).text).array();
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
            QCOMPARE(core::AlarmListReport(opened.clock, false).text, list);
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
};

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
