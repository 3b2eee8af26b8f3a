#pragma once
// Every text of the windows longer than its English, by a third as German
// and French texts often are or by more: a translator that adds letters to
// the windows' texts.

#include <QByteArray>
#include <QString>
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
