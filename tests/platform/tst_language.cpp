// The language the program speaks: which of the user's languages it takes,
// that English and the C locale keep every text and format as they are, and
// what a translated interface does with the model's texts, its times and
// dates, and Qt's own texts.

#include "DateTime.h"
#include "Language.h"
#include "StoredSettings.h"
#include "TAlarmSetting.h"
#include "Wording.h"
#include "qzText.h"

#include <QCoreApplication>
#include <QtTest>

using zelk::EncodeDate;
using zelk::EncodeTime;

namespace {

// An alarm at 7:05 on weekdays and one every 15 minutes from 8:00 to 17:30
// on the weekend, looked at on Monday 2 June 2025.
struct Alarms {
    zelk::TestClock clock{EncodeDate(2025, 6, 2) + EncodeTime(6, 0, 0, 0)};
    zelk::TAlarmSetting single;
    zelk::TAlarmSetting repeating;
    Alarms()
    {
        single.Repeating = false;
        single.SetStartTime(EncodeTime(7, 5, 0, 0));
        single.SetDays(zelk::TDays(0b0111110));
        single.Reset();
        repeating.Repeating = true;
        repeating.SetStartTime(EncodeTime(8, 0, 0, 0));
        repeating.SetEndTime(EncodeTime(17, 30, 0, 0));
        repeating.SetInterval(15);
        repeating.SetDays(zelk::TDays(0b1000001));
        repeating.Message = "Stretch";
        repeating.Reset();
    }
};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { platform::RemoveLanguage(); }

    void theFirstLanguageTheProgramSpeaksIsTaken_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("the C locale") << QStringList{"C"} << QString();
        QTest::newRow("English") << QStringList{"en-US", "en"} << QString();
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << QString();
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Swiss German") << QStringList{"de-CH"} << "de";
        QTest::newRow("one it lacks, then French") << QStringList{"eo", "fr-CA"} << "fr";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN";
        QTest::newRow("none it has") << QStringList{"eo", "ko-KR"} << QString();
    }
    void theFirstLanguageTheProgramSpeaksIsTaken()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(platform::InstallLanguage(languages), chosen);
        QCOMPARE(platform::Translated(), !chosen.isEmpty());
    }

    void everyLanguageIsBuiltIn()
    {
        const QStringList expected{"cs", "de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "uk", "zh_CN"};
        QStringList languages = platform::ProgramLanguages();
        languages.sort();
        QCOMPARE(languages, expected);
    }

    void englishKeepsTheProgramsTextsAndFormats()
    {
        const Alarms alarms;
        QVERIFY(platform::InstallLanguage({"C"}).isEmpty());
        QCOMPARE(alarms.single.Summary(), std::string("At 7:05am on 02 Jun 2025"));
        QCOMPARE(alarms.repeating.Summary(),
                 std::string("From 8:00am to 5:30pm on Sunday, Saturday, \"Stretch\" every 15 minutes"));
        QCOMPARE(QCoreApplication::translate("RingTexts", "None Due"), QStringLiteral("None Due"));
        // A translation put in and taken out leaves English as it was.
        QCOMPARE(platform::InstallLanguage({"de"}), QStringLiteral("de"));
        platform::RemoveLanguage();
        QCOMPARE(alarms.single.Summary(), std::string("At 7:05am on 02 Jun 2025"));
        QCOMPARE(QCoreApplication::translate("RingTexts", "None Due"), QStringLiteral("None Due"));
    }

    void germanWordsTheModelsTextsAndWritesTimesAsGermansDo()
    {
        const Alarms alarms;
        QCOMPARE(platform::InstallLanguage({"de-DE"}), QStringLiteral("de"));
        const QString single = qz::toQ(alarms.single.Summary());
        const QString repeating = qz::toQ(alarms.repeating.Summary());
        // The 24-hour clock, German month and day names, and none of the English words.
        QVERIFY2(single.contains("07:05") && single.contains("Juni") && !single.contains("7:05am"), qPrintable(single));
        QVERIFY2(repeating.contains("08:00") && repeating.contains("17:30") && repeating.contains("Sonntag") &&
                     repeating.contains("Samstag") && repeating.contains("\"Stretch\"") && repeating.contains("15"),
                 qPrintable(repeating));
        QVERIFY2(!repeating.contains("From") && !repeating.contains("every"), qPrintable(repeating));
        QCOMPARE(qz::toQ(zelk::Words().TimeOfDay(EncodeTime(17, 30, 0, 0))), QStringLiteral("17:30"));
        // What programs read stays English, the whole sentence.
        QCOMPARE(alarms.single.Summary(zelk::EnglishWording()), std::string("At 7:05am on 02 Jun 2025"));
        QCOMPARE(alarms.repeating.Summary(zelk::EnglishWording()),
                 std::string("From 8:00am to 5:30pm on Sunday, Saturday, \"Stretch\" every 15 minutes"));
        // The first start's alarm speaks German too.
        QVERIFY(zelk::FirstRunAlarm()->Message != "Time to stretch");
        // The windows' texts and Qt's own buttons speak German too.
        QVERIFY(QCoreApplication::translate("RingTexts", "None Due") != QStringLiteral("None Due"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    void pluralsFollowTheLanguagesRules_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("word");
        // Russian has three forms: 1, 2-4 and 5-20 ("минута", "минуты", "минут").
        QTest::newRow("ru 2") << "ru" << 2 << QStringLiteral("минуты");
        QTest::newRow("ru 5") << "ru" << 5 << QStringLiteral("минут");
        QTest::newRow("ru 21") << "ru" << 21 << QStringLiteral("минуту");
        QTest::newRow("pl 22") << "pl" << 22 << QStringLiteral("minuty");
        QTest::newRow("pl 25") << "pl" << 25 << QStringLiteral("minut");
        QTest::newRow("cs 3") << "cs" << 3 << QStringLiteral("minuty");
        QTest::newRow("cs 7") << "cs" << 7 << QStringLiteral("minut");
        QTest::newRow("de 15") << "de" << 15 << QStringLiteral("Minuten");
    }
    void pluralsFollowTheLanguagesRules()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, word);
        QCOMPARE(platform::InstallLanguage({language}), language);
        const QString text = QCoreApplication::translate("RingTexts", "Next alarm in %n minutes", nullptr, count);
        QVERIFY2(text.contains(QString::number(count)) && text.contains(word) && !text.contains("alarm in"),
                 qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_language.moc"
