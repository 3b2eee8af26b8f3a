#include "Language.h"

#include "Wording.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTime>
#include <QTranslator>

#include <memory>

namespace platform {

namespace {

const QString ResourceFolder = QStringLiteral(":/i18n");
const QString ProgramFile = QStringLiteral("zelk-alarm");

std::string toBytes(const QString &text)
{
    return text.toUtf8().toStdString();
}

QDate dateOf(zelk::TDateTime at)
{
    const zelk::DateTimeParts parts = zelk::DecodeDateTime(at);
    return QDate(parts.Year, parts.Month, parts.Day);
}

// The model's texts from the installed translation, and times and dates as
// the language's locale writes them.
class LocaleWording final : public zelk::Wording {
public:
    explicit LocaleWording(const QLocale &locale)
        : m_locale(locale)
    {}

    std::string Translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        return toBytes(QCoreApplication::translate(context, source, disambiguation, n));
    }
    std::string TimeOfDay(zelk::TDateTime at) const override
    {
        const zelk::DateTimeParts parts = zelk::DecodeDateTime(at);
        return toBytes(m_locale.toString(QTime(parts.Hour, parts.Minute), QLocale::ShortFormat));
    }
    std::string DayAndMonth(zelk::TDateTime at) const override
    {
        //: A day of the month and its month, as QDate::toString() writes them
        //: ("d" the day, "MMM" the month's short name); the English is "dd MMM".
        return toBytes(
            m_locale.toString(dateOf(at), QCoreApplication::translate("Wording", "dd MMM", "day and month")));
    }
    std::string Date(zelk::TDateTime at) const override
    {
        //: A date, as QDate::toString() writes it ("yyyy" the year).
        return toBytes(
            m_locale.toString(dateOf(at), QCoreApplication::translate("Wording", "dd MMM yyyy", "whole date")));
    }
    std::string DayName(int weekday, DayForm form) const override
    {
        const int day = weekday % 7 == 0 ? 7 : weekday % 7;
        const QLocale::FormatType type = form == DayForm::Whole   ? QLocale::LongFormat
                                         : form == DayForm::Short ? QLocale::ShortFormat
                                                                  : QLocale::NarrowFormat;
        return toBytes(m_locale.standaloneDayName(day, type));
    }

private:
    QLocale m_locale;
};

struct Installed {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    std::unique_ptr<LocaleWording> wording;
    QString language;
    QLocale locale = QLocale::c();
};

Installed &installed()
{
    static Installed state;
    return state;
}

bool isEnglish(const QString &name)
{
    const QLocale locale(name);
    return name == QLatin1String("C") || locale.language() == QLocale::English || locale.language() == QLocale::C;
}

} // namespace

QString InstallLanguage(const QString &wanted)
{
    RemoveLanguage();
    const QStringList languages = wanted.isEmpty() ? QLocale::system().uiLanguages() : QStringList{wanted};
    for (const QString &name : languages) {
        // The first language the user reads that the program speaks; English
        // before any other means English.
        if (isEnglish(name))
            return QString();
        const QLocale locale(name);
        auto program = std::make_unique<QTranslator>();
        if (!program->load(locale, ProgramFile, QStringLiteral("_"), ResourceFolder))
            continue;
        Installed &state = installed();
        QCoreApplication::installTranslator(program.get());
        state.program = std::move(program);
        // Qt's own dialogs and buttons, where its translations are installed.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            state.qt = std::move(qt);
        }
        state.locale = locale;
        state.language = QFileInfo(state.program->filePath()).completeBaseName().section(QLatin1Char('_'), 1);
        state.wording = std::make_unique<LocaleWording>(locale);
        zelk::InstallWording(state.wording.get());
        return state.language;
    }
    return QString();
}

void RemoveLanguage()
{
    Installed &state = installed();
    zelk::InstallWording(nullptr);
    if (state.program)
        QCoreApplication::removeTranslator(state.program.get());
    if (state.qt)
        QCoreApplication::removeTranslator(state.qt.get());
    state = Installed();
}

bool Translated()
{
    return installed().program != nullptr;
}

QLocale TextLocale()
{
    return installed().locale;
}

QStringList ProgramLanguages()
{
    QStringList names;
    for (const QString &file : QDir(ResourceFolder).entryList({ProgramFile + QStringLiteral("_*.qm")}, QDir::Files))
        names << QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1);
    return names;
}

} // namespace platform
