#include "TNumberValidator.h"

#include <algorithm>

namespace forms {

namespace {

// Longer texts are no number any range of a spinner holds.
constexpr qsizetype MaxDigits = 6;

} // namespace

TNumberValidator::TNumberValidator(int min, int max, QObject *parent)
    : QValidator(parent)
    , m_min(min)
    , m_max(max)
{}

void TNumberValidator::SetRange(int min, int max)
{
    m_min = min;
    m_max = max;
    emit changed();
}

std::optional<int> TNumberValidator::Number(const QString &text)
{
    if (text.isEmpty() || text.size() > MaxDigits ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return text.toInt();
}

QValidator::State TNumberValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Intermediate;
    const std::optional<int> number = Number(input);
    if (!number || *number > m_max)
        return Invalid;
    // More digits make a number larger: one below the range may still grow into it.
    return *number < m_min ? Intermediate : Acceptable;
}

} // namespace forms
