#include "Wording.h"

#include "TAlarmSetting.h"

#include <vector>

namespace zelk {

namespace {

const Wording English;
const Wording *installed = nullptr;

} // namespace

std::string Wording::Translate(const char *, const char *source, const char *, int n) const
{
    std::string text = source;
    if (n < 0)
        return text;
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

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

const Wording &Words()
{
    return installed ? *installed : English;
}

void InstallWording(const Wording *wording)
{
    installed = wording;
}

std::string WithArgs(const std::string &text, std::initializer_list<std::string> args)
{
    const std::vector<std::string> values(args);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = std::size_t(text[i + 1] - '1');
            if (index < values.size()) {
                out += values[index];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace zelk
