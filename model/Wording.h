#pragma once
// How the texts a person reads are worded: in English with the program's own
// formats ("8:00am", "02 Jun 2025") unless the program puts in the user's
// language at start. The model has no translations of its own; it names its
// texts by their English and asks here (see Translate.h).

#include "DateTime.h"
#include "Translate.h"

#include <string>

namespace zelk {

class Wording : public Translator {
public:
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

// The program's own English, whatever is installed: for what other programs
// read.
const Wording &EnglishWording();

// The wording in force, which is also the translator in force.
// InstallWording(nullptr) goes back to English; the caller keeps the wording
// alive while it is installed.
const Wording &Words();
void InstallWording(const Wording *wording);

} // namespace zelk
