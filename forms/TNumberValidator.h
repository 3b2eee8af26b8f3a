#pragma once
// What a spinner's number box lets the user type: digits only (no sign, no
// blank), at most six of them, for a whole number inside the range. A text
// that may still become such a number as more digits follow (empty, or a
// number below the range) is let through unfinished; anything else is refused
// at the keystroke that would make it.

#include <QValidator>

#include <optional>

namespace forms {

class TNumberValidator : public QValidator {
    Q_OBJECT
public:
    TNumberValidator(int min, int max, QObject *parent = nullptr);

    void SetRange(int min, int max);
    // The number a finished text stands for, or nothing.
    static std::optional<int> Number(const QString &text);

    State validate(QString &input, int &pos) const override;

private:
    int m_min;
    int m_max;
};

} // namespace forms
