/*
 * Formats times, dates and weekday names in English as defaults a subclass can override, and keeps
 * the single installed pointer by which Words() chooses between a caller's wording and English.
 */
#include "Wording.h"

#include "TAlarmSetting.h"

namespace zelk {

namespace {

const Wording English;
const Wording *installed = nullptr;

} // namespace

std::string Wording::TimeOfDay(TDateTime at) const
{
    return FormatDateTime("h:nnam/pm", at);
}

std::string Wording::DayAndMonth(TDateTime at) const
{
    return FormatDateTime("dd mmm", at);
}

std::string Wording::Date(TDateTime at) const
{
    return FormatDateTime("dd mmm yyyy", at);
}

std::string Wording::DayName(int weekday, DayForm form) const
{
    // The remainder makes 7 name the same day as 0; weekday must not be negative, since -1 would
    // index far outside the names.
    const std::string &name = DayNames[std::size_t(weekday % 7)];
    switch (form) {
    case DayForm::Whole:
        return name;
    case DayForm::Short:
        return name.substr(0, 3);
    case DayForm::Letter:
        break;
    }
    return name.substr(0, 1);
}

const Wording &EnglishWording()
{
    return English;
}

const Wording &Words()
{
    return installed ? *installed : English;
}

void InstallWording(const Wording *wording)
{
    installed = wording;
    InstallTranslator(wording);
}

} // namespace zelk
