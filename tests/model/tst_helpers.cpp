// Text, path, file and rectangle helpers.

#include "Errors.h"
#include "qzFILE.h"
#include "qzRectUtils.h"
#include "qzSTRING.h"
#include "Translate.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace qz;
namespace fs = std::filesystem;

namespace {

TEST(IsBlank, SpacesAndControlsOnly)
{
    // Bytes up to the space count as blank, while 0x7f and above do not. The bytes must be
    // compared as unsigned, or 0xff would be negative where char is signed and pass for a control.
    // The row with "\0" gives its length because a C string would end there.
    const struct {
        std::string text;
        bool blank;
    } rows[] = {{"", true},           {"  ", true},   {"\t\n", true},       {std::string("\0 \r", 3), true},
                {" a ", false},       {"\x7f", false}, {"\xa0", false},      {"\xff", false}};
    for (const auto &row : rows)
        EXPECT_EQ(IsBlank(row.text), row.blank) << '"' << row.text << '"';
}

// A blank first text is dropped together with the separator. Otherwise the parts are joined
// untrimmed, and an empty second text still gets its separator, as in "Mon, ".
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

// Runs of digits sort by their value, the rest as CompareTextAscii does;
// each pair is tried both ways round.
// A translated text takes its arguments in one pass, in its own order.
TEST(WithArgs, FillsEachPlaceOnce)
{
    const struct {
        std::string text;
        std::string expected;
    } rows[] = {
        {"From %1 to %2", "From 8:00 to 9:00"},
        {"%2, then %1", "9:00, then 8:00"},
        {"%1%2", "8:009:00"},
        {"a %3 that is not given stays", "a %3 that is not given stays"},
        {"100% sure, %1", "100% sure, 8:00"},
        {"ends in %", "ends in %"},
        {"%n and %0 are not arguments", "%n and %0 are not arguments"},
        {"", ""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(zelk::WithArgs(row.text, {"8:00", "9:00"}), row.expected) << row.text;
    // An argument that holds a place of its own is not filled again.
    EXPECT_EQ(zelk::WithArgs("%1 and %2", {"%2", "x"}), "%2 and x");
}

TEST(CompareTextNatural, ReadsRunsOfDigitsAsNumbers)
{
    const struct {
        const char *a, *b;
        int order;
    } rows[] = {
        {"At 7:00am", "At 10:00am", -1},
        {"At 9:30am", "At 10:00am", -1},
        {"At 7:00am", "At 9:30am", -1},
        {"At 10:00am", "At 10:05am", -1},
        {"At 7:00am on 02 Jun", "At 7:00am on 10 Jun", -1},
        {"At 7:00am on 09 Jun", "At 7:00am on 10 Jun", -1},
        {"x2", "x10", -1},
        {"x 2", "x10", -1},      // a blank sorts before a digit
        {"x9", "xa", -1},        // a digit before a letter
        {"x9", "x/", 1},         // and after '/'
        {"x007", "x7", -1},      // equal numbers: the leading zero first
        {"x7", "x7a", -1},       // a prefix first
        {"x8", "x7a", 1},        // the number decides before what follows
        {"Wake", "wake", 0},     // case is ignored
        {"WAKE 10", "wake 9", 1},
        {"", "", 0},
        {"", "0", -1},
        {"99999999999999999999999", "100000000000000000000000", -1}, // longer than any integer
        {"a1b2", "a1b10", -1},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(CompareTextNatural(row.a, row.b), row.order) << '"' << row.a << "\" vs \"" << row.b << '"';
        EXPECT_EQ(CompareTextNatural(row.b, row.a), -row.order) << '"' << row.b << "\" vs \"" << row.a << '"';
    }
}

// A sort needs one consistent order: over texts mixing digits, zeros,
// letters and the characters around the digits, the order is transitive.
TEST(CompareTextNatural, IsOneOrder)
{
    const std::string texts[] = {"a", "A1", "a01", "a1", "a1/", "a1:", "a10", "a9", "a/", "a:", "b", "0", "00", "",
                                 "a 1", "a1a", "a1A", "a10b", "a9z"};
    for (const std::string &x : texts)
        for (const std::string &y : texts)
            for (const std::string &z : texts)
                if (CompareTextNatural(x, y) <= 0 && CompareTextNatural(y, z) <= 0) {
                    EXPECT_LE(CompareTextNatural(x, z), 0) << x << " <= " << y << " <= " << z;
                }
}

// The cases are written with '\\' and run with both separators; the forward
// slash is an ordinary character when the separator is the backslash.
class PathJoinCases : public ::testing::TestWithParam<char> {};

TEST_P(PathJoinCases, JoinsWithOneSeparator)
{
    const char sep = GetParam();
    // Turns the backslashes of a row into the separator under test, for the inputs and the
    // expected path alike.
    auto p = [sep](std::string text) {
        for (char &c : text)
            if (c == '\\')
                c = sep;
        return text;
    };
    // At most one separator is dropped or added at the joint. A folder that ends in two keeps
    // both, and an empty folder still gets one, so "" and "x" give "\\x".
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

// GoogleTest allows only letters, digits and underscores in a test name, so the separators are
// spelled out.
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
    // The row with 640 by 480 in 300 by 200 is bound by height: 200 * 640 / 480 = 266.67 rounds to
    // 267, left is (0 + 300 - 267) / 2 = 16 and right 16 + 267 = 283. For the half, a height of
    // 2.5 becomes 2. For the negative frame, (-5 + 0 - 2) / 2 = -3.5 becomes -3.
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
        // Starts with values no row expects, so a call that wrote nothing would fail.
        TRect result{1, 2, 3, 4};
        FitRect(row.bounds, row.source, result);
        EXPECT_EQ(result, row.expected) << row.name << ": got " << result.Left << "," << result.Top << ","
                                        << result.Right << "," << result.Bottom;
    }
}

TEST(FitRect, DegenerateSourcesRaiseAndLeaveTheResult)
{
    const TRect untouched{1, 2, 3, 4};
    // The messages tell a nonzero number over zero from zero over zero. A source of 10 by 0 gives
    // the first and 0 by 0 the second. With width 0 and height 10 the frame's width decides: 100 /
    // 0 or 0 / 0.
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
        // Checked after the exception, so FitRect must finish its divisions before it writes to
        // the result.
        EXPECT_EQ(result, untouched) << row.name;
    }
}

// A file is read whole up to its bound and refused past it, with the bound in
// the reason. Regular files are judged by their size (the large ones here are
// sparse and cost no disk); a device has no size and is refused once the
// reading passes the bound, where it would otherwise never end.
TEST(ReadWholeFile, RefusesAFileLargerThanItsBound)
{
    std::string name = (fs::temp_directory_path() / "zelk-read-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so it needs the string's own writable buffer.
    ASSERT_NE(::mkdtemp(name.data()), nullptr) << zelk::SystemReason(errno);
    const fs::path folder = name;
    const fs::path file = folder / "data";

    constexpr std::uint64_t MiB = 1024 * 1024;
    // The reason names the bound in the largest unit that divides it evenly: 2048 is 2 KiB, but
    // 70000 is no multiple of 1024 and stays in bytes.
    const struct {
        const char *name;
        std::uint64_t size, bound;
        const char *reason; // empty: the file is read
    } rows[] = {
        {"empty file, bound 0", 0, 0, ""},
        {"one byte over a bound of 0", 1, 0, "The file is larger than 0 bytes"},
        {"exactly the bound", 10, 10, ""},
        {"one byte over", 11, 10, "The file is larger than 10 bytes"},
        {"one byte over one byte", 2, 1, "The file is larger than 1 byte"},
        {"more than one read's worth, at the bound", 70000, 70000, ""},
        {"more than one read's worth, one over", 70001, 70000, "The file is larger than 70000 bytes"},
        {"a bound in KiB", 2049, 2048, "The file is larger than 2 KiB"},
        {"a bound in MiB", 3 * MiB + 1, 3 * MiB, "The file is larger than 3 MiB"},
        {"no bound", 3 * MiB, NoSizeLimit, ""},
    };
    for (const auto &row : rows) {
        // Empties the file, or creates it for the first row, since resize_file needs an existing
        // one. Growing it from nothing makes every byte read back as zero, which the content check
        // relies on.
        std::ofstream(file, std::ios::binary | std::ios::trunc).close();
        fs::resize_file(file, row.size);
        const std::string expected =
            *row.reason ? "Cannot open file \"" + file.string() + "\". " + row.reason : std::string();
        // Both readers must keep the same bound and give the same error. The file exists, so an
        // empty optional would be wrong, and value() would throw.
        for (const bool ifExists : {false, true}) {
            try {
                const std::string content = ifExists ? ReadFileIfExists(file.string(), row.bound).value()
                                                     : ReadWholeFile(file.string(), row.bound);
                // Reached only when the read succeeded, so a row that expected a refusal fails
                // here. The handler below catches the opposite case, where expected is empty but
                // an error came.
                EXPECT_EQ(expected, "") << row.name << ": read " << content.size() << " bytes";
                EXPECT_EQ(content, std::string(row.size, '\0')) << row.name;
            } catch (const zelk::EFOpenError &error) {
                EXPECT_EQ(error.what(), expected) << row.name;
            }
        }
    }
    fs::remove_all(folder);

    try {
        ReadWholeFile("/dev/zero", MiB);
        ADD_FAILURE() << "/dev/zero was read to its end";
    } catch (const zelk::EFOpenError &error) {
        EXPECT_STREQ(error.what(), "Cannot open file \"/dev/zero\". The file is larger than 1 MiB");
    }
}

} // namespace
