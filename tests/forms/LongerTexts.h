#pragma once
// Every text of the windows longer than its English, by a third as German
// and French texts often are or by more: a translator that adds letters to
// the windows' texts.

#include "Language.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <QTranslator>

#include <algorithm>

class LongerTexts : public QTranslator {
public:
    explicit LongerTexts(int percent = 34)
        : m_percent(percent)
    {}

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (!QByteArray(context).startsWith("forms::"))
            return QString();
        const QString source = QString::fromUtf8(sourceText);
        return source + QString(std::max<qsizetype>(1, (source.size() * m_percent + 99) / 100), u'x');
    }

private:
    int m_percent;
};

// A test's rows: the windows' texts longer by some percent, then every
// language the program speaks, in a column "language" (empty for the first).
inline void addLanguageRows(const char *longerRow)
{
    QTest::addColumn<QString>("language");
    QTest::newRow(longerRow) << QString();
    for (const QString &language : platform::ProgramLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The texts of a row of addLanguageRows() while it lives, English after it.
class RowTexts {
public:
    RowTexts(const QString &language, int percent)
        : m_longer(percent)
    {
        if (language.isEmpty())
            QCoreApplication::installTranslator(&m_longer);
        else
            m_chosen = platform::InstallLanguage({language});
    }
    ~RowTexts()
    {
        QCoreApplication::removeTranslator(&m_longer);
        platform::RemoveLanguage();
    }
    RowTexts(const RowTexts &) = delete;
    RowTexts &operator=(const RowTexts &) = delete;

    // The language put in ("de"), empty for the longer texts or none found.
    const QString &Chosen() const { return m_chosen; }

private:
    LongerTexts m_longer;
    QString m_chosen;
};
