// Feeds arbitrary bytes to the settings reader, reads every section as an
// alarm, writes the alarms back and reads the text again: the second reading
// must equal the first, and writing again must give the same text.
//
// The same bytes are then written as one value into the store read from
// them, and the store goes through the file's text once more: the value must
// read back as itself with each CR, LF and zero byte made a blank and the
// characters of code 32 or less at its ends trimmed (the reader trims every
// value), the store in memory must hold it with the blanks, and nothing else
// in the file may change.
//
// And every section whose header the bytes hold (a line without a zero byte
// that reads as "[name]") is read, in order: nothing in the text, a zero
// byte included, may make the reader pass over a later section.

#include "DateTime.h"
#include "MemIniFile.h"
#include "TAlarmSetting.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

using namespace zelk;

namespace {

using Fields = std::tuple<double, double, int32_t, double, std::string, int32_t, std::string, std::string, bool, bool,
                          int, bool, bool>;

Fields fieldsOf(const TAlarmSetting &a)
{
    return {a.StartTime, a.EndTime,     a.Interval,  a.NextTime, a.Message,    a.Dismiss,  a.Picture,
            a.SoundFile, a.AutoDismiss, a.Repeating, a.Days,     a.ShowDialog, a.PlaySound};
}

std::vector<TAlarmSetting> readAlarms(const TMemIniFile &ini, const std::vector<std::string> &names)
{
    std::vector<TAlarmSetting> alarms(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        alarms[i].LoadFromIniLenient(ini, names[i]);
    return alarms;
}

void writeAlarms(TMemIniFile &ini, const std::vector<std::string> &names, const std::vector<TAlarmSetting> &alarms)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        alarms[i].SaveToIni(ini, names[i]);
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "round trip broken: %s\n", what);
    std::abort();
}

// The value as the store keeps it: line breaks and zero bytes made blanks.
std::string stored(std::string_view value)
{
    std::string text(value);
    for (char &c : text)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    return text;
}

// The stored value as the next reading of the file gives it.
std::string readBack(std::string_view value)
{
    std::string text = stored(value);
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(text[start]))
        ++start;
    return text.substr(start);
}

bool blankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && blankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

// The names of the headers the bytes hold, in order: lines ended by CR, LF
// or both, the first after a UTF-8 byte-order mark, and only those without
// a zero byte (how much of such a line counts is the reader's rule).
std::vector<std::string> headersIn(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::vector<std::string> names;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::string_view line = trimmed(bytes.substr(0, end));
        bytes.remove_prefix(end);
        if (bytes.starts_with("\r\n"))
            bytes.remove_prefix(2);
        else if (!bytes.empty())
            bytes.remove_prefix(1);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']' && line.find('\0') == std::string_view::npos)
            names.emplace_back(trimmed(line.substr(1, line.size() - 2)));
    }
    return names;
}

// Whether every name of `wanted` is in `names`, in the same order.
bool inOrder(const std::vector<std::string> &wanted, const std::vector<std::string> &names)
{
    std::size_t at = 0;
    for (const std::string &name : names)
        if (at < wanted.size() && name == wanted[at])
            ++at;
    return at == wanted.size();
}

void checkValue(const std::string &bytes)
{
    TMemIniFile store("/nonexistent/fuzz.ini");
    store.SetText(bytes);
    const std::vector<std::string> names = store.SectionNames();
    // A section of the file when it has one, so that the value meets the
    // lines around it; else a new one.
    const std::string section = names.empty() ? std::string("Alarm.1") : names[bytes.size() % names.size()];
    store.WriteString(section, "Message", bytes);
    if (store.ReadString(section, "Message", "<none>") != stored(bytes))
        fail("value in memory");

    TMemIniFile next("/nonexistent/fuzz.ini");
    next.SetText(store.Text());
    if (next.ReadString(section, "Message", "<none>") != readBack(bytes))
        fail("value read back");
    store.WriteString(section, "Message", readBack(bytes));
    if (next.Text() != store.Text())
        fail("the file around the value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    static const TestClock clock(EncodeDateTime(SystemTime{2025, 6, 2, 7, 50, 0, 0}));

    TMemIniFile first("/nonexistent/fuzz.ini");
    first.SetText(std::string(reinterpret_cast<const char *>(data), size));
    // Application values as the preferences read them, and every section as an alarm.
    const int32_t count = first.ReadInteger("Application", "AlarmCount", 0);
    const bool waitTime = first.ReadBool("Application", "WaitTime", true);
    const std::vector<std::string> names = first.SectionNames();
    if (!inOrder(headersIn(std::string_view(reinterpret_cast<const char *>(data), size)), names))
        fail("a section of the text was not read");
    const std::vector<TAlarmSetting> alarms = readAlarms(first, names);
    writeAlarms(first, names, alarms);
    const std::string text = first.Text();

    TMemIniFile second("/nonexistent/fuzz.ini");
    second.SetText(text);
    if (second.SectionNames() != names)
        fail("section names");
    if (second.ReadInteger("Application", "AlarmCount", 0) != count ||
        second.ReadBool("Application", "WaitTime", true) != waitTime)
        fail("application values");
    const std::vector<TAlarmSetting> again = readAlarms(second, names);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (fieldsOf(again[i]) != fieldsOf(alarms[i]))
            fail("alarm fields");
    writeAlarms(second, names, again);
    if (second.Text() != text)
        fail("written text");

    checkValue(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
