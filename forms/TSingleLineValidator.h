#pragma once
// Keeps a text box to one line. The settings file holds one value per line,
// so a value must not hold a line break: each line break typed, pasted or
// dropped into the box (a carriage return, a line feed, or the two together)
// becomes one blank, and a text of several lines pasted into a message reads
// on as one line.

#include <QValidator>

namespace forms {

class TSingleLineValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    // The text with each line break made a blank.
    static QString SingleLine(const QString &text);

    State validate(QString &input, int &pos) const override;
};

} // namespace forms
