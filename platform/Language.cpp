#include "Language.h"

#include "Wording.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTime>
#include <QTranslator>

#include <cstdlib>
#include <memory>
#include <string_view>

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

// The model's texts from the program's translation, and times and dates as
// the language's locale writes them. It asks the translation itself, not the
// application, so that the settings can be read on a thread of their own
// before the application exists.
class LocaleWording final : public zelk::Wording {
public:
    LocaleWording(const QTranslator &translator, const QLocale &locale)
        : m_translator(translator)
        , m_locale(locale)
    {}

    std::string Translated(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        QString text = m_translator.translate(context, source, disambiguation, n);
        if (text.isEmpty())
            text = QString::fromUtf8(source);
        if (n >= 0)
            text.replace(QLatin1String("%n"), QString::number(n));
        return toBytes(text);
    }
    std::string TimeOfDay(zelk::TDateTime at) const override
    {
        const zelk::DateTimeParts parts = zelk::DecodeDateTime(at);
        return toBytes(m_locale.toString(QTime(parts.Hour, parts.Minute), QLocale::ShortFormat));
    }
    std::string DayAndMonth(zelk::TDateTime at) const override
    {
        //: A day of the month and its month, as QDate::toString() writes them
        //: ("d" the day, "MMM" the month's short name).
        return toBytes(
            m_locale.toString(dateOf(at), or_(m_translator.translate("Wording", "dd MMM", "day and month"), "dd MMM")));
    }
    std::string Date(zelk::TDateTime at) const override
    {
        //: A date, as QDate::toString() writes it ("yyyy" the year).
        return toBytes(m_locale.toString(
            dateOf(at), or_(m_translator.translate("Wording", "dd MMM yyyy", "whole date"), "dd MMM yyyy")));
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
    static QString or_(const QString &text, const char *source)
    {
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    }

    const QTranslator &m_translator;
    QLocale m_locale;
};

struct Installed {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    std::unique_ptr<LocaleWording> wording;
    QString language;
    QLocale locale = QLocale::c();
    bool routineAdded = false;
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

// The language the environment names first for messages, as the C library
// reads it (LANGUAGE's first entry, else LC_ALL, LC_MESSAGES, LANG), is
// English or the C locale. Anything else is Qt's to read.
bool environmentIsEnglish()
{
    std::string_view first;
    if (const char *languages = std::getenv("LANGUAGE"); languages && *languages)
        first = std::string_view(languages).substr(0, std::string_view(languages).find(':'));
    else
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char *value = std::getenv(name); value && *value) {
                first = value;
                break;
            }
    const auto is = [&](std::string_view name) {
        return first.substr(0, name.size()) == name &&
               (first.size() == name.size() ||
                std::string_view("_.@-").find(first[name.size()]) != std::string_view::npos);
    };
    return first.empty() || is("C") || first == "POSIX" || is("en");
}

void installTranslators()
{
    Installed &state = installed();
    if (state.program)
        QCoreApplication::installTranslator(state.program.get());
    if (state.qt)
        QCoreApplication::installTranslator(state.qt.get());
}

} // namespace

QString InstallLanguage()
{
    // Most starts are in English, or the C locale: the environment says so
    // at a glance, and the locale's list of languages is not worth making.
    if (environmentIsEnglish()) {
        RemoveLanguage();
        return QString();
    }
    return InstallLanguage(QLocale::system().uiLanguages());
}

QString InstallLanguage(const QStringList &languages)
{
    RemoveLanguage();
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
        state.program = std::move(program);
        // Qt's own dialogs and buttons, where its translations are installed.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            state.qt = std::move(qt);
        state.locale = locale;
        state.language = QFileInfo(state.program->filePath()).completeBaseName().section(QLatin1Char('_'), 1);
        state.wording = std::make_unique<LocaleWording>(*state.program, locale);
        zelk::InstallWording(state.wording.get());
        // The windows' texts go through the application, which may not
        // exist yet: the settings are read before it is made.
        if (QCoreApplication::instance())
            installTranslators();
        else if (!std::exchange(state.routineAdded, true))
            qAddPreRoutine(installTranslators);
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
    const bool routineAdded = state.routineAdded;
    state = Installed();
    state.routineAdded = routineAdded;
}

bool Translated()
{
    return installed().program != nullptr;
}

QLocale TextLocale()
{
    return installed().locale;
}

QString translate(const char *context, const char *source, const char *disambiguation, int n)
{
    return QString::fromStdString(zelk::translate(context, source, disambiguation, n));
}

QStringList ProgramLanguages()
{
    QStringList names;
    for (const QString &file : QDir(ResourceFolder).entryList({ProgramFile + QStringLiteral("_*.qm")}, QDir::Files))
        names << QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1);
    return names;
}

} // namespace platform
