// Text, path and rectangle helpers.

#include "Errors.h"
#include "qzFILE.h"
#include "qzRectUtils.h"
#include "qzSTRING.h"

#include <gtest/gtest.h>

#include <string>

using namespace qz;

namespace {

TEST(IsBlank, SpacesAndControlsOnly)
{
    const struct {
        std::string text;
        bool blank;
    } rows[] = {{"", true},           {"  ", true},   {"\t\n", true},       {std::string("\0 \r", 3), true},
                {" a ", false},       {"\x7f", false}, {"\xa0", false},      {"\xff", false}};
    for (const auto &row : rows)
        EXPECT_EQ(IsBlank(row.text), row.blank) << '"' << row.text << '"';
}

TEST(AppendWithSeparator, BuildsLists)
{
    const struct {
        const char *first, *second, *separator, *expected;
    } rows[] = {
        {"", "Sun", ", ", "Sun"},
        {"   ", "Sun", ", ", "Sun"},
        {"Mon", "", ", ", "Mon, "},
        {"Mon", "Tue", ", ", "Mon, Tue"},
        {" Mon ", " Tue", "|", " Mon | Tue"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(AppendWithSeparator(row.first, row.second, row.separator), row.expected);
    EXPECT_EQ(AppendWithSeparator(AppendWithSeparator("", "Mon", ", "), "Tue", ", "), "Mon, Tue");
}

// The cases are written with '\\' and run with both separators; the forward
// slash is an ordinary character when the separator is the backslash.
class PathJoinCases : public ::testing::TestWithParam<char> {};

TEST_P(PathJoinCases, JoinsWithOneSeparator)
{
    const char sep = GetParam();
    auto p = [sep](std::string text) {
        for (char &c : text)
            if (c == '\\')
                c = sep;
        return text;
    };
    const struct {
        const char *folder, *name, *expected;
    } rows[] = {
        {"C:\\Data", "Settings.ini", "C:\\Data\\Settings.ini"},
        {"C:\\Data\\", "Settings.ini", "C:\\Data\\Settings.ini"},
        {"C:\\Data", "\\x", "C:\\Data\\x"},
        {"C:\\Data\\", "\\x", "C:\\Data\\x"},
        {"C:\\", "x", "C:\\x"},
        {"C:\\Data\\\\", "x", "C:\\Data\\\\x"},
        {"", "x", "\\x"},
        {"", "\\x", "\\x"},
        {"C:\\Data\\", "", "C:\\Data\\"},
        {"C:\\Data", "", "C:\\Data\\"},
        {"", "", "\\"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(PathJoin(p(row.folder), p(row.name), sep), p(row.expected)) << row.folder << " + " << row.name;
}

INSTANTIATE_TEST_SUITE_P(Separators, PathJoinCases, ::testing::Values('\\', '/'),
                         [](const auto &info) { return info.param == '/' ? std::string("slash") : std::string("backslash"); });

TEST(PathJoin, OtherSlashIsOrdinary)
{
    EXPECT_EQ(PathJoin("C:/Data/", "x", '\\'), "C:/Data/\\x");
    EXPECT_EQ(PathJoin("/home/u/.config", "Zelk", '/'), "/home/u/.config/Zelk");
    EXPECT_EQ(PathJoin("a", "b"), std::string("a") + PathDelim + "b");
}

TEST(FitRect, CentresTheLargestFit)
{
    const struct {
        const char *name;
        TRect bounds, source, expected;
    } rows[] = {
        {"wide frame, 4:3 picture", {0, 0, 300, 200}, {0, 0, 640, 480}, {16, 0, 283, 200}},
        {"exact fit takes the height branch", {0, 0, 400, 300}, {0, 0, 4, 3}, {0, 0, 400, 300}},
        {"half rounds to even", {0, 0, 5, 10}, {0, 0, 2, 1}, {0, 4, 5, 6}},
        {"negative left truncates toward zero", {-5, 0, 0, 10}, {0, 0, 2, 10}, {-3, 0, -1, 10}},
        {"small source is enlarged", {0, 0, 100, 100}, {0, 0, 10, 10}, {0, 0, 100, 100}},
        {"source position is irrelevant", {0, 0, 300, 200}, {50, 70, 690, 550}, {16, 0, 283, 200}},
        {"tall picture in the preview frame", {8, 64, 409, 209}, {0, 0, 77, 81}, {139, 64, 277, 209}},
    };
    for (const auto &row : rows) {
        TRect result{1, 2, 3, 4};
        FitRect(row.bounds, row.source, result);
        EXPECT_EQ(result, row.expected) << row.name << ": got " << result.Left << "," << result.Top << ","
                                        << result.Right << "," << result.Bottom;
    }
}

TEST(FitRect, DegenerateSourcesRaiseAndLeaveTheResult)
{
    const TRect untouched{1, 2, 3, 4};
    const struct {
        const char *name;
        TRect bounds, source;
        const char *message;
    } rows[] = {
        {"height 0", {0, 0, 100, 100}, {0, 0, 10, 0}, "Floating point division by zero"},
        {"width and height 0", {0, 0, 100, 100}, {0, 0, 0, 0}, "Invalid floating point operation"},
        {"width 0", {0, 0, 100, 100}, {0, 0, 0, 10}, "Floating point division by zero"},
        {"width 0 in an empty frame", {0, 0, 0, 100}, {0, 0, 0, 10}, "Invalid floating point operation"},
    };
    for (const auto &row : rows) {
        TRect result = untouched;
        try {
            FitRect(row.bounds, row.source, result);
            ADD_FAILURE() << row.name << ": no error";
        } catch (const zelk::Exception &error) {
            EXPECT_STREQ(error.what(), row.message) << row.name;
        }
        EXPECT_EQ(result, untouched) << row.name;
    }
}

} // namespace
