#pragma once
// How the texts a person reads are worded: in English with the program's own
// formats ("8:00am", "02 Jun 2025") unless the program puts in the user's
// language at start. The model has no translations of its own; it names its
// texts by their English and asks here.
//
// A text is marked for the translation tools by its call: translate(context,
// "English", disambiguation, n), with string literals, as Qt's own
// QCoreApplication::translate is.

#include "DateTime.h"

#include <initializer_list>
#include <string>

namespace zelk {

class Wording {
public:
    virtual ~Wording() = default;

    // The text in the user's language, with "%n" filled in with n (n >= 0)
    // in the plural form for n. The English default returns the source.
    virtual std::string Translate(const char *context, const char *source, const char *disambiguation, int n) const;

    // The time of day of an alarm or a ring ("8:00am").
    virtual std::string TimeOfDay(TDateTime at) const;
    // A day of the month and the month ("02 Jun"), and with the year ("02
    // Jun 2025").
    virtual std::string DayAndMonth(TDateTime at) const;
    virtual std::string Date(TDateTime at) const;
    // A weekday's name (0 is Sunday), whole ("Monday"), short ("Mon") or as
    // one letter ("M").
    enum class DayForm { Whole, Short, Letter };
    virtual std::string DayName(int weekday, DayForm form) const;
};

// The wording in force. InstallWording(nullptr) goes back to English; the
// caller keeps the wording alive while it is installed.
const Wording &Words();
void InstallWording(const Wording *wording);

inline std::string translate(const char *context, const char *source, const char *disambiguation = nullptr, int n = -1)
{
    return Words().Translate(context, source, disambiguation, n);
}

// The text with "%1" to "%9" replaced by the arguments in one pass, so that
// an argument holding "%2" stays as it is.
std::string WithArgs(const std::string &text, std::initializer_list<std::string> args);

} // namespace zelk
