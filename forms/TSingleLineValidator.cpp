#include "TSingleLineValidator.h"

namespace forms {

QString TSingleLineValidator::SingleLine(const QString &text)
{
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace('\r', ' ');
    line.replace('\n', ' ');
    return line;
}

QValidator::State TSingleLineValidator::validate(QString &input, int &pos) const
{
    // The box takes the changed text, and the cursor moves back by the
    // characters lost before it (one for each carriage return and line feed pair).
    const QString before = input.left(pos);
    const QString line = SingleLine(input);
    if (line.size() != input.size())
        pos = int(SingleLine(before).size());
    input = line;
    return Acceptable;
}

} // namespace forms
