// The settings store: reading, lookup, integer parsing, writing, the file
// layout, saving, and one alarm section read and written back.

#include "ClockFixture.h"
#include "Errors.h"
#include "FileStamp.h"
#include "MemIniFile.h"
#include "TAlarmSetting.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include <csignal>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zelk;
using namespace zelk::test;
namespace fs = std::filesystem;

// Stands in for the C library's umask() in this test program, counting the
// calls, so that a test can see whether a save touched the process-wide mask.
std::atomic<int> umaskCalls{0};

extern "C" mode_t umask(mode_t mask) noexcept
{
    ++umaskCalls;
    return static_cast<mode_t>(::syscall(SYS_umask, mask));
}

namespace {

std::string readBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeBytes(const fs::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::size_t entriesIn(const fs::path &folder)
{
    return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Puts the working folder back however the test ends.
class WorkingFolderGuard {
public:
    WorkingFolderGuard() : m_saved(fs::current_path()) {}
    ~WorkingFolderGuard() { fs::current_path(m_saved); }
    WorkingFolderGuard(const WorkingFolderGuard &) = delete;
    WorkingFolderGuard &operator=(const WorkingFolderGuard &) = delete;

private:
    fs::path m_saved;
};

// Puts the process's umask back however the test ends.
class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : m_saved(::umask(mask)) {}
    ~UmaskGuard() { ::umask(m_saved); }
    UmaskGuard(const UmaskGuard &) = delete;
    UmaskGuard &operator=(const UmaskGuard &) = delete;

private:
    mode_t m_saved;
};

// A folder of the test's own, made afresh under the system's temporary
// folder and removed with everything in it afterwards.
class TempFolder : public ClockFixture {
protected:
    void SetUp() override
    {
        ClockFixture::SetUp();
        std::string name = (fs::temp_directory_path() / "zelk-ini-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr) << SystemReason(errno);
        folder = name;
    }
    void TearDown() override
    {
        if (!folder.empty()) {
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
            fs::remove_all(folder);
        }
        ClockFixture::TearDown();
    }
    fs::path folder;
};

template <typename Param>
class TempFolderWithParam : public TempFolder, public ::testing::WithParamInterface<Param> {};

// Permissions mean nothing to root, who may write anywhere; a save's checks
// are therefore tried in a child process as an ordinary user. Run as root,
// the child becomes "nobody"; otherwise it stays who it is.
struct OrdinaryUser {
    uid_t uid;
    gid_t gid;
};

OrdinaryUser ordinaryUser()
{
    if (::geteuid() != 0)
        return {::geteuid(), ::getegid()};
    const passwd *nobody = ::getpwnam("nobody");
    return nobody ? OrdinaryUser{nobody->pw_uid, nobody->pw_gid} : OrdinaryUser{65534, 65534};
}

// Hands a file or folder to the ordinary user.
void giveToOrdinaryUser(const fs::path &path)
{
    const OrdinaryUser user = ordinaryUser();
    ASSERT_EQ(::chown(path.c_str(), user.uid, user.gid), 0) << path << ": " << SystemReason(errno);
}

// What the action returned in the child, or why the child could not run it.
struct ChildResult {
    bool ran = false;
    std::string text;
};

// Runs the action in a forked child as the ordinary user and hands back the
// text it returned. The child needs to reach `folder`; when it cannot (the
// temporary folder lies where that user may not go) it says so.
ChildResult runAsOrdinaryUser(const fs::path &folder, const std::function<std::string()> &action)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {false, "pipe: " + SystemReason(errno)};
    const OrdinaryUser user = ordinaryUser();
    const pid_t child = ::fork();
    if (child < 0)
        return {false, "fork: " + SystemReason(errno)};
    if (child == 0) {
        ::close(channel[0]);
        std::string text;
        int status = 0;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(user.gid, user.gid, user.gid) != 0 ||
                                 ::setresuid(user.uid, user.uid, user.uid) != 0)) {
            text = "could not become user " + std::to_string(user.uid) + ": " + SystemReason(errno);
            status = 2;
        } else if (::access(folder.c_str(), X_OK) != 0) {
            text = "user " + std::to_string(user.uid) + " cannot reach " + folder.string();
            status = 2;
        } else {
            try {
                text = action();
            } catch (const std::exception &error) {
                text = std::string("unexpected exception: ") + error.what();
            }
        }
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t n = ::write(channel[1], text.data() + sent, text.size() - sent);
            if (n <= 0)
                break;
            sent += std::size_t(n);
        }
        ::_exit(status);
    }
    ::close(channel[1]);
    ChildResult result;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        result.text.append(buffer, std::size_t(n));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    result.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!WIFEXITED(status))
        result.text = "the child died";
    return result;
}

TEST(StrToIntDef, Table)
{
    const struct {
        const char *text;
        int32_t expected;
    } rows[] = {
        {"30", 30},           {"+30", 30},          {"-30", -30},         {"  30", 30},
        {"0030", 30},         {"0x1E", 30},         {"0X1e", 30},         {"$1E", 30},
        {"x1E", 30},          {"X1e", 30},          {"-$1E", -30},        {"-0x1E", -30},
        {"$FFFFFFFF", -1},    {"-$FFFFFFFF", 1},    {"$80000000", INT32_MIN}, {"$000000001", 1},
        {"2147483647", INT32_MAX},                  {"-2147483648", INT32_MIN},
        {"2147483648", -7},   {"-2147483649", -7},  {"$100000000", -7},   {"", -7},
        {"0x", -7},           {"$", -7},            {"-", -7},            {"+", -7},
        {"30 min", -7},       {"30 ", -7},          {"3.0", -7},          {"\t30", -7},
        {"1E", -7},           {"$G", -7},           {"--1", -7},          {"0x$1", -7},
    };
    for (const auto &row : rows)
        EXPECT_EQ(StrToIntDef(row.text, -7), row.expected) << '"' << row.text << '"';
}

// Each row: one line standing in an alarm section of a small file, what the
// alarm reads from it, and the line that takes its place when written back.
struct LineCase {
    const char *name;
    const char *line;
    std::function<std::string(const TAlarmSetting &)> field;
    const char *reads;
    const char *writtenBack;
};

void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.name;
}

std::string interval(const TAlarmSetting &a) { return std::to_string(a.Interval); }
std::string repeating(const TAlarmSetting &a) { return a.Repeating ? "true" : "false"; }
std::string showDialog(const TAlarmSetting &a) { return a.ShowDialog ? "true" : "false"; }
std::string playSound(const TAlarmSetting &a) { return a.PlaySound ? "true" : "false"; }
std::string message(const TAlarmSetting &a) { return a.Message; }
std::string startHour(const TAlarmSetting &a) { return std::to_string(DecodeDateTime(a.StartTime).Hour); }
std::string wakeComputer(const TAlarmSetting &a) { return a.WakeComputer ? "true" : "false"; }

class FileLine : public TempFolderWithParam<LineCase> {};

TEST_P(FileLine, ReadsAndWritesBack)
{
    const LineCase &c = GetParam();
    const fs::path file = folder / "Settings.ini";
    writeBytes(file, std::string("[Alarm.1]\r\n") + c.line + "\r\n");
    TMemIniFile ini(file.string());

    TAlarmSetting alarm;
    alarm.LoadFromIni(ini, "Alarm.1");
    EXPECT_EQ(c.field(alarm), c.reads);

    alarm.SaveToIni(ini, "Alarm.1");
    const std::string text = ini.Text();
    const std::string firstLine = text.substr(11, text.find("\r\n", 11) - 11);
    EXPECT_EQ(firstLine, c.writtenBack);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FileLine,
    ::testing::Values(
        LineCase{"lower-case key", "starthour=9", startHour, "9", "StartHour=9"},
        LineCase{"wake the computer on", "WakeComputer=1", wakeComputer, "true", "WakeComputer=1"},
        LineCase{"wake the computer off, already in the section, stays", "WakeComputer=0", wakeComputer, "false",
                 "WakeComputer=0"},
        LineCase{"wake the computer: any other number is on", "wakecomputer=7", wakeComputer, "true",
                 "WakeComputer=1"},
        LineCase{"wake the computer: a word is the default, off", "WakeComputer=yes", wakeComputer, "false",
                 "WakeComputer=0"},
        LineCase{"blanks around key, equals and value", "  Interval  =  30  ", interval, "30", "Interval=30"},
        LineCase{"0x hexadecimal", "Interval=0x1E", interval, "30", "Interval=30"},
        LineCase{"$ hexadecimal", "Interval=$1E", interval, "30", "Interval=30"},
        LineCase{"x hexadecimal", "Interval=x1E", interval, "30", "Interval=30"},
        LineCase{"trailing text", "Interval=30 min", interval, "15", "Interval=15"},
        LineCase{"nothing after equals", "Interval=", interval, "15", "Interval=15"},
        LineCase{"interval 0", "Interval=0", interval, "1", "Interval=1"},
        LineCase{"interval 9999", "Interval=9999", interval, "600", "Interval=600"},
        LineCase{"boolean 2", "Repeating=2", repeating, "true", "Repeating=1"},
        LineCase{"boolean -1", "Repeating=-1", repeating, "true", "Repeating=1"},
        LineCase{"boolean 0", "Repeating=0", repeating, "false", "Repeating=0"},
        LineCase{"boolean as a word", "Repeating=true", repeating, "true", "Repeating=1"},
        LineCase{"yes is not a number, dialog default", "ShowDialog=yes", showDialog, "true", "ShowDialog=1"},
        LineCase{"yes is not a number, sound default", "PlaySound=yes", playSound, "false", "PlaySound=0"},
        LineCase{"empty message", "Message=", message, "", "Message="},
        LineCase{"equals inside a value", "Message=a=b", message, "a=b", "Message=a=b"},
        LineCase{"blanks around a message", "Message=  Wake up  ", message, "Wake up", "Message=Wake up"},
        LineCase{"hour above 65535 wraps to 16 bits", "StartHour=65541", startHour, "5", "StartHour=5"}));

TEST_F(TempFolder, LookupsIgnoreCaseAndFindTheLast)
{
    TMemIniFile ini((folder / "none.ini").string());
    ini.SetText("[application]\nAlarmCount=1\n[Other]\nk=1\nK=2\n[APPLICATION]\nalarmcount=3\nx\n");
    EXPECT_EQ(ini.ReadInteger("Application", "AlarmCount", 0), 3);
    EXPECT_EQ(ini.ReadInteger("other", "k", 0), 2);
    EXPECT_EQ(ini.ReadString("Other", "missing", "d"), "d");
    EXPECT_EQ(ini.ReadString("Missing", "k", "d"), "d");
    EXPECT_EQ(ini.ReadString("APPLICATION", "x", "d"), "d"); // a line without "=" has no key

    ini.WriteInteger("Application", "AlarmCount", 4); // replaces the last one in place
    ini.WriteInteger("Other", "New", 5);
    ini.WriteString("Added", "Key", "v");
    EXPECT_EQ(ini.Text(), "[application]\r\nAlarmCount=1\r\n\r\n"
                          "[Other]\r\nk=1\r\nK=2\r\nNew=5\r\n\r\n"
                          "[APPLICATION]\r\nAlarmCount=4\r\nx\r\n\r\n"
                          "[Added]\r\nKey=v\r\n\r\n");
}

// A look at some sections of a large file reads them as a whole reading
// would: names in any letter case, the last of two, the last key; and no
// other section.
TEST_F(TempFolder, AReadingOfSomeSectionsReadsThemAsTheWholeDoes)
{
    const std::string text = "\xEF\xBB\xBF[application]\r\nWaitTime=0\r\n[Alarm.1]\r\nStartHour=7\r\n"
                             "[Clock]\r\nLeft=1\r\n[APPLICATION]\r\nwaittime=1\r\nAlarmCount=1\r\n"
                             "[clock]\r\nleft=2\r\nTop=3\r\n";
    const std::string path = (folder / "Settings.ini").string();
    {
        std::ofstream file(path, std::ios::binary);
        file << text;
    }
    const TMemIniFile whole(path);
    const TMemIniFile some(path, {"Application", "Clock"});
    EXPECT_EQ(some.SectionNames(), (std::vector<std::string>{"application", "Clock", "APPLICATION", "clock"}));
    for (const auto &[section, key] : std::vector<std::pair<std::string, std::string>>{
             {"Application", "WaitTime"}, {"Application", "AlarmCount"}, {"Clock", "Left"}, {"Clock", "Top"}})
        EXPECT_EQ(some.ReadString(section, key, "none"), whole.ReadString(section, key, "none")) << section << key;
    EXPECT_EQ(some.ReadInteger("Clock", "Left", 0), 2);
    EXPECT_EQ(some.ReadString("Alarm.1", "StartHour", "none"), "none");
}

TEST_F(TempFolder, LineEndsAndTheZeroByte)
{
    TMemIniFile ini((folder / "none.ini").string());
    ini.SetText(std::string("[S]\ra=1\nb=2\r\nc=3\n\rd=4\0e=5\r\n", 26));
    EXPECT_EQ(ini.Text(), "[S]\r\na=1\r\nb=2\r\nc=3\r\nd=4\r\n\r\n");
}

// A zero byte ends only what stands after it on its line: every line after
// it is read, so that a block of zeros (what a power cut can leave) costs
// no alarm after it. The first such line is told with its section and key.
TEST_F(TempFolder, AZeroByteEndsOnlyItsLine)
{
    using namespace std::string_literals;
    const std::string zeros(4096, '\0');
    const struct {
        const char *name;
        std::string bytes;
        std::string text; // what the store writes back
        std::size_t lines;
        std::size_t firstLine;
        const char *section;
        const char *key;
    } rows[] = {
        {"inside a value, which ends there", "[S]\r\na=Wake\0up\r\nb=2\r\n[T]\r\nc=3\r\n"s,
         "[S]\r\na=Wake\r\nb=2\r\n\r\n[T]\r\nc=3\r\n\r\n", 1, 2, "S", "a"},
        {"a block of zeros in the middle of a line", "[S]\r\nMessage=Wa" + zeros + "ke\r\n[T]\r\nc=3\r\n",
         "[S]\r\nMessage=Wa\r\n\r\n[T]\r\nc=3\r\n\r\n", 1, 2, "S", "Message"},
        {"a block of zeros over line ends", "[S]\r\na=1" + zeros + "\r\n" + zeros + "\n" + zeros + "[T]\r\nc=3\r\n",
         "[S]\r\na=1\r\n\r\n[T]\r\nc=3\r\n\r\n", 3, 2, "S", "a"},
        {"after a header", "[S]\0\0\r\na=1\r\n"s, "[S]\r\na=1\r\n\r\n", 1, 1, "S", ""},
        {"inside a key", "[S]\r\nk\0ey=1\r\nb=2\r\n"s, "[S]\r\nk\r\nb=2\r\n\r\n", 1, 2, "S", ""},
        {"before any section", "\0\r\n[S]\r\na=1\r\n"s, "[S]\r\na=1\r\n\r\n", 1, 1, "", ""},
        {"none", "[S]\r\na=1\r\n"s, "[S]\r\na=1\r\n\r\n", 0, 0, "", ""},
    };
    for (const auto &row : rows) {
        TMemIniFile ini((folder / "none.ini").string());
        ini.SetText(row.bytes);
        EXPECT_EQ(ini.Text(), row.text) << row.name;
        EXPECT_EQ(ini.ZeroByteLines(), row.lines) << row.name;
        ASSERT_EQ(ini.FirstZeroByteLine().has_value(), row.lines > 0) << row.name;
        if (row.lines > 0) {
            EXPECT_EQ(ini.FirstZeroByteLine()->Number, row.firstLine) << row.name;
            EXPECT_EQ(ini.FirstZeroByteLine()->Section, row.section) << row.name;
            EXPECT_EQ(ini.FirstZeroByteLine()->Key, row.key) << row.name;
        }
    }
}

// A UTF-8 byte-order mark at the start of the file is passed over, so that
// the first header counts, and the file is written back without it. Only the
// file's first three bytes can be one.
TEST_F(TempFolder, AByteOrderMarkIsPassedOver)
{
    const struct {
        const char *name;
        const char *bytes;
        const char *text; // what the store writes back
    } rows[] = {
        {"before the first header", "\xEF\xBB\xBF[Application]\r\nAlarmCount=2\r\n",
         "[Application]\r\nAlarmCount=2\r\n\r\n"},
        {"before a blank line and a comment", "\xEF\xBB\xBF\r\n; kept by hand\r\n[Application]\nAlarmCount=2\n",
         "[Application]\r\nAlarmCount=2\r\n\r\n"},
        {"before blanks and the header", "\xEF\xBB\xBF  [Application]\nAlarmCount=2",
         "[Application]\r\nAlarmCount=2\r\n\r\n"},
        {"alone", "\xEF\xBB\xBF", ""},
        {"a second one is text before any section", "\xEF\xBB\xBF\xEF\xBB\xBF[Application]\nAlarmCount=2\n", ""},
        {"half of one is text before any section", "\xEF\xBB[Application]\nAlarmCount=2\n", ""},
        {"on a later line it is text", "[A]\nk=1\n\xEF\xBB\xBF[Application]\nAlarmCount=2\n",
         "[A]\r\nk=1\r\n\xEF\xBB\xBF[Application]\r\nAlarmCount=2\r\n\r\n"},
    };
    for (const auto &row : rows) {
        TMemIniFile ini((folder / "none.ini").string());
        ini.SetText(row.bytes);
        EXPECT_EQ(ini.Text(), row.text) << row.name;
    }

    // The same through the file, read when the store is made and written back.
    const fs::path file = folder / "Settings.ini";
    writeBytes(file, "\xEF\xBB\xBF[Application]\r\nAlarmCount=2\r\n");
    TMemIniFile ini(file.string());
    EXPECT_EQ(ini.ReadInteger("Application", "AlarmCount", 0), 2);
    ini.UpdateFile();
    EXPECT_EQ(readBytes(file), "[Application]\r\nAlarmCount=2\r\n\r\n");
}

TEST_F(TempFolder, LargeSectionsStayFindable)
{
    TMemIniFile ini((folder / "none.ini").string());
    for (int i = 1; i <= 100; ++i)
        ini.WriteBool("Application", "Alarm" + std::to_string(i) + "On", i % 2 == 0);
    ini.WriteBool("application", "ALARM7ON", true);
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(ini.ReadBool("Application", "alarm" + std::to_string(i) + "on", false), i % 2 == 0 || i == 7);
    EXPECT_NE(ini.Text().find("Alarm6On=1\r\nALARM7ON=1\r\nAlarm8On=1\r\n"), std::string::npos);
}

// A whole file with comments, blank lines, lines before the first section,
// lower-case headers, a duplicate section and keys the program does not use:
// the alarms are read and written back, and the result is compared byte for byte.
TEST_F(TempFolder, RoundTripKeepsWhatItDoesNotUse)
{
    SetNow(At(Mon, 7, 50));
    const fs::path file = folder / "Settings.ini";
    fs::copy_file(fs::path(ZELK_TEST_DATA) / "roundtrip.ini", file);
    TMemIniFile ini(file.string());
    const int count = ini.ReadInteger("Application", "AlarmCount", 0);
    ASSERT_EQ(count, 3);
    for (int n = 1; n <= count; ++n) {
        TAlarmSetting alarm;
        const std::string section = "Alarm." + std::to_string(n);
        alarm.LoadFromIni(ini, section);
        alarm.SaveToIni(ini, section);
    }
    ini.WriteInteger("Clock", "Left", 551);
    ini.WriteInteger("Clock", "Top", 459);
    ini.UpdateFile();
    EXPECT_EQ(readBytes(file), readBytes(fs::path(ZELK_TEST_DATA) / "roundtrip.expected.ini"));
}

TEST_F(TempFolder, FirstWriteCreatesTheFile)
{
    const fs::path file = folder / "Settings.ini";
    TMemIniFile ini(file.string());
    EXPECT_TRUE(ini.SectionNames().empty());
    ini.WriteBool("Application", "WaitTime", true);
    ini.UpdateFile();
    EXPECT_EQ(readBytes(file), "[Application]\r\nWaitTime=1\r\n\r\n");
    EXPECT_EQ(entriesIn(folder), 1u);
}

// The mode of the file a save leaves: a new file gets what the umask allows,
// an old one keeps its own. The process-wide umask itself is never touched,
// not even for a moment: another thread creating a file in that moment would
// get the wrong mode.
struct ModeCase {
    const char *name;
    std::optional<mode_t> oldMode; // none: no file before the save
    mode_t umask;
    mode_t expected;
};

void PrintTo(const ModeCase &c, std::ostream *os)
{
    *os << c.name;
}

class SavedMode : public TempFolderWithParam<ModeCase> {};

TEST_P(SavedMode, FollowsTheOldFileOrTheUmask)
{
    const ModeCase &c = GetParam();
    const fs::path file = folder / "Settings.ini";
    if (c.oldMode) {
        writeBytes(file, "[A]\r\nk=1\r\n");
        ASSERT_EQ(::chmod(file.c_str(), *c.oldMode), 0);
    }
    const int callsAtStart = umaskCalls;
    const UmaskGuard mask(c.umask);
    ASSERT_GT(umaskCalls, callsAtStart) << "umask() of this test program is not the one called";
    TMemIniFile ini(file.string());
    ini.WriteInteger("A", "k", 2);
    const int callsBefore = umaskCalls;
    ini.UpdateFile();
    EXPECT_EQ(umaskCalls - callsBefore, 0) << "the save changed the process's umask";

    struct stat info;
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.expected);
    EXPECT_EQ(readBytes(file), "[A]\r\nk=2\r\n\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SavedMode,
    ::testing::Values(ModeCase{"a new file under umask 022 is 0644", std::nullopt, 022, 0644},
                      ModeCase{"a new file under umask 077 is 0600", std::nullopt, 077, 0600},
                      ModeCase{"an old file keeps 0640", 0640, 022, 0640},
                      ModeCase{"an old file keeps 0664 the umask would narrow", 0664, 077, 0664}));

TEST_F(TempFolder, WritingThroughALinkKeepsTheLink)
{
    const fs::path real = folder / "real.ini";
    const fs::path link = folder / "Settings.ini";
    writeBytes(real, "[A]\r\nk=1\r\n");
    fs::create_symlink(real, link);
    TMemIniFile ini(link.string());
    ini.WriteInteger("A", "k", 2);
    ini.UpdateFile();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(real), "[A]\r\nk=2\r\n\r\n");
}

TEST_F(TempFolder, FailuresCarryThePathAndTheReason)
{
    const fs::path directory = folder / "Settings.ini";
    // Made while nothing stands there yet; written after a folder took its place.
    TMemIniFile overDirectory(directory.string());
    overDirectory.WriteInteger("A", "k", 1);

    // Exists but cannot be read.
    fs::create_directory(directory);
    try {
        TMemIniFile ini(directory.string());
        ADD_FAILURE() << "a folder was read as a settings file";
    } catch (const EFOpenError &error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + directory.string() + "\". Is a directory");
    }
    try {
        TMemIniFile ini("/proc/self/mem");
        ADD_FAILURE() << "an unreadable file was read";
    } catch (const EFOpenError &error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"/proc/self/mem\". Input/output error");
    }

    // The folder is missing: nothing can be created there.
    const fs::path missing = folder / "gone" / "Settings.ini";
    TMemIniFile store(missing.string());
    store.WriteInteger("A", "k", 1);
    try {
        store.UpdateFile();
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const EFCreateError &error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create file \"" + missing.string() + "\". No such file or directory");
    }

    // The new text cannot replace what stands there: the old content stays
    // and no temporary file is left behind.
    writeBytes(directory / "keep", "old");
    EXPECT_THROW(overDirectory.UpdateFile(), EFCreateError);
    EXPECT_EQ(readBytes(directory / "keep"), "old");
    EXPECT_EQ(entriesIn(folder), 1u);
}

// A settings file past the bound is refused like an unreadable one (the
// program then runs on its defaults and leaves the file alone), before a
// byte of it is read: the file here is sparse.
TEST_F(TempFolder, AFileTooLargeIsRefused)
{
    const fs::path file = folder / "Settings.ini";
    writeBytes(file, "[Application]\r\nAlarmCount=1\r\n");
    fs::resize_file(file, TMemIniFile::MaxFileSize + 1);
    try {
        TMemIniFile ini(file.string());
        ADD_FAILURE() << "a file of " << fs::file_size(file) << " bytes was read";
    } catch (const EFOpenError &error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open file \"" + file.string() + "\". The file is larger than 256 MiB");
    }
    EXPECT_EQ(fs::file_size(file), TMemIniFile::MaxFileSize + 1);
}

TEST_F(TempFolder, RelativeNamesAreReportedInFull)
{
    const WorkingFolderGuard guard;
    fs::current_path(folder);
    fs::create_directory("Settings.ini");
    try {
        TMemIniFile ini("Settings.ini");
        ADD_FAILURE();
    } catch (const EFOpenError &error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + (folder / "Settings.ini").string() + "\". Is a directory");
    }
}

// What a save does with the file and folder permissions it finds, tried as
// an ordinary user. A file the user may not write is left alone, as any
// writer would leave it, even where the folder would allow a rename over it.
// A writable file in a folder that takes no new file is written in place,
// but only where the old file can be kept whole elsewhere meanwhile: an
// interrupted write in place would leave it short.
enum class Outcome { Refused, WrittenInPlace, Replaced };

struct PermissionCase {
    const char *name;
    mode_t folderMode;
    std::optional<mode_t> fileMode; // none: no file yet
    Outcome outcome;
    bool copyPlace = false; // the store has a place to keep the old file
};

void PrintTo(const PermissionCase &c, std::ostream *os)
{
    *os << c.name;
}

class SavePermissions : public TempFolderWithParam<PermissionCase> {};

TEST_P(SavePermissions, AsAnOrdinaryUser)
{
    const PermissionCase &c = GetParam();
    const fs::path file = folder / "Settings.ini";
    const std::string oldText = "[A]\r\nk=1\r\n";
    giveToOrdinaryUser(folder);
    if (c.fileMode) {
        writeBytes(file, oldText);
        giveToOrdinaryUser(file);
        ASSERT_EQ(::chmod(file.c_str(), *c.fileMode), 0);
    }
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    struct stat before {};
    ::stat(file.c_str(), &before);

    // The place for the copy is the user's own, apart from the folder.
    std::string stateName = (fs::temp_directory_path() / "zelk-ini-state-XXXXXX").string();
    ASSERT_NE(::mkdtemp(stateName.data()), nullptr) << SystemReason(errno);
    const fs::path state = stateName;
    const auto removeState = std::unique_ptr<const fs::path, void (*)(const fs::path *)>(
        &state, [](const fs::path *path) { fs::remove_all(*path); });
    giveToOrdinaryUser(state);
    const fs::path copy = state / "settings-copy.ini";

    TMemIniFile ini(file.string());
    if (c.copyPlace)
        ini.SetInPlaceCopy(copy.string());
    ini.WriteInteger("A", "k", 2);
    const ChildResult child = runAsOrdinaryUser(folder, [&]() -> std::string {
        try {
            ini.UpdateFile();
            return "saved";
        } catch (const EFCreateError &error) {
            return error.what();
        }
    });
    if (!child.ran)
        GTEST_SKIP() << "cannot try the save as an ordinary user: " << child.text;

    struct stat after {};
    const bool exists = ::stat(file.c_str(), &after) == 0;
    switch (c.outcome) {
    case Outcome::Refused:
        EXPECT_EQ(child.text, "Cannot create file \"" + file.string() + "\". Permission denied");
        EXPECT_EQ(exists, c.fileMode.has_value());
        if (exists) {
            EXPECT_EQ(readBytes(file), oldText);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode & 07777, *c.fileMode);
        }
        break;
    case Outcome::WrittenInPlace:
    case Outcome::Replaced:
        EXPECT_EQ(child.text, "saved");
        EXPECT_EQ(readBytes(file), "[A]\r\nk=2\r\n\r\n");
        EXPECT_EQ(after.st_mode & 07777, *c.fileMode);
        EXPECT_EQ(after.st_ino == before.st_ino, c.outcome == Outcome::WrittenInPlace);
        break;
    }
    EXPECT_EQ(entriesIn(folder), exists ? 1u : 0u) << "something was left beside the file";
    EXPECT_FALSE(fs::exists(copy)) << "the copy of the old file outlived the save";
}

INSTANTIATE_TEST_SUITE_P(
    Permissions, SavePermissions,
    ::testing::Values(
        PermissionCase{"read-only file in a writable folder is left alone", 0755, 0444, Outcome::Refused},
        PermissionCase{"read-only file in a read-only folder is left alone", 0555, 0444, Outcome::Refused},
        PermissionCase{"writable file in a read-only folder, with no place for a copy, is left alone", 0555, 0644,
                       Outcome::Refused},
        PermissionCase{"writable file in a read-only folder is written in place, the old one kept meanwhile", 0555,
                       0644, Outcome::WrittenInPlace, true},
        PermissionCase{"writable file in a writable folder is replaced, with no copy", 0755, 0644, Outcome::Replaced,
                       true},
        PermissionCase{"writable file in a writable folder is replaced", 0755, 0644, Outcome::Replaced},
        PermissionCase{"no file in a read-only folder cannot be made", 0555, std::nullopt, Outcome::Refused}));

// Reading never removes or changes a file: a --next that reads the file
// while the running copy saves must not take the half-written text from
// under that save. The store over the whole file and the quick look at some
// sections alike.
TEST_F(TempFolder, ReadingLeavesEveryFileAsItIs)
{
    const fs::path file = folder / "Settings.ini";
    writeBytes(file, "[A]\r\nk=1\r\n");
    const std::vector<fs::path> beside = {folder / "Settings.ini.saving", folder / "Settings.ini.saving-3f9a0c"};
    for (const fs::path &path : beside)
        writeBytes(path, "[A]\r\nk=ha");

    const TMemIniFile whole(file.string());
    const TMemIniFile some(file.string(), {"A"});
    EXPECT_EQ(whole.ReadInteger("A", "k", 0), 1);
    EXPECT_EQ(some.ReadInteger("A", "k", 0), 1);
    for (const fs::path &path : beside) {
        EXPECT_TRUE(fs::exists(path)) << path << " was removed by a reading";
        EXPECT_EQ(readBytes(path), "[A]\r\nk=ha");
    }
    EXPECT_EQ(readBytes(file), "[A]\r\nk=1\r\n");
}

// A save writes to a temporary file of its own: a file another writer has
// under way beside it (under the old fixed name or a name like ours) is
// neither written into, nor removed, nor renamed over the settings file.
TEST_F(TempFolder, ASaveWritesToATemporaryFileOfItsOwn)
{
    const fs::path file = folder / "Settings.ini";
    writeBytes(file, "[A]\r\nk=1\r\n");
    const std::vector<fs::path> others = {folder / "Settings.ini.saving", folder / "Settings.ini.saving-000000000000"};
    TMemIniFile first(file.string());
    TMemIniFile second(file.string());
    for (const fs::path &path : others)
        writeBytes(path, "[A]\r\nk=other");
    first.WriteInteger("A", "k", 2);
    first.UpdateFile();
    EXPECT_EQ(readBytes(file), "[A]\r\nk=2\r\n\r\n");
    second.WriteInteger("A", "k", 3);
    second.UpdateFile();
    EXPECT_EQ(readBytes(file), "[A]\r\nk=3\r\n\r\n");
    for (const fs::path &path : others)
        EXPECT_EQ(readBytes(path), "[A]\r\nk=other") << path;
    EXPECT_EQ(entriesIn(folder), 1u + others.size()) << "a save left its temporary file";
}

// What saves killed halfway left is cleared by the one running copy, and
// only once it is old: a young one may be a save still under way.
struct LeftoverCase {
    const char *name;
    const char *entry;
    int ageSeconds;
    bool folder; // a folder of that name rather than a file
    bool removed;
};

void PrintTo(const LeftoverCase &c, std::ostream *os)
{
    *os << c.name;
}

class StaleSaves : public TempFolderWithParam<LeftoverCase> {};

TEST_P(StaleSaves, AreRemovedOnlyWhenOld)
{
    const LeftoverCase &c = GetParam();
    const fs::path file = folder / "Settings.ini";
    writeBytes(file, "[A]\r\nk=1\r\n");
    const fs::path entry = folder / c.entry;
    if (c.folder)
        fs::create_directory(entry);
    else
        writeBytes(entry, "[A]\r\nk=ha");
    const timespec times[2] = {{std::time(nullptr) - c.ageSeconds, 0}, {std::time(nullptr) - c.ageSeconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, entry.c_str(), times, 0), 0);

    TMemIniFile::RemoveStaleSaves(file.string(), 3600);
    EXPECT_EQ(!fs::exists(entry), c.removed);
    EXPECT_EQ(readBytes(file), "[A]\r\nk=1\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, StaleSaves,
    ::testing::Values(LeftoverCase{"an old save of an older version goes", "Settings.ini.saving", 7200, false, true},
                      LeftoverCase{"an old save goes", "Settings.ini.saving-5d1c0e2b7a44", 7200, false, true},
                      LeftoverCase{"a save of a minute ago stays", "Settings.ini.saving-5d1c0e2b7a44", 60, false,
                                   false},
                      LeftoverCase{"a file that only begins like one stays", "Settings.ini.savings", 7200, false,
                                   false},
                      LeftoverCase{"another file's save stays", "Other.ini.saving-5d1c0e2b7a44", 7200, false, false},
                      LeftoverCase{"a folder of that name stays", "Settings.ini.saving-old", 7200, true, false}));

// A file whose mode lets nobody write it is left alone and the save fails,
// whoever runs the program: root may write anywhere, so asking the system
// whether the file may be written is not enough.
TEST_F(TempFolder, AReadOnlyModeIsHonouredEvenByRoot)
{
    const fs::path file = folder / "Settings.ini";
    for (const mode_t mode : {mode_t(0444), mode_t(0400), mode_t(0555)}) {
        writeBytes(file, "[A]\r\nk=1\r\n");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        TMemIniFile ini(file.string());
        ini.WriteInteger("A", "k", 2);
        try {
            ini.UpdateFile();
            ADD_FAILURE() << "a file of mode " << std::oct << mode << " was written";
        } catch (const EFCreateError &error) {
            EXPECT_EQ(std::string(error.what()), "Cannot create file \"" + file.string() + "\". Permission denied");
        }
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "mode " << std::oct << mode;
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(readBytes(file), "[A]\r\nk=1\r\n");
        EXPECT_EQ(entriesIn(folder), 1u);
        ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    }
}

// A folder whose mode lets nobody make a file in it takes none from root
// either: the save writes in place, keeping the old file meanwhile, or is
// refused when there is no place for that copy.
TEST_F(TempFolder, AReadOnlyFolderModeIsHonouredEvenByRoot)
{
    const fs::path file = folder / "Settings.ini";
    const fs::path copy = folder.string() + "-copy.ini";
    for (const bool copyPlace : {false, true}) {
        writeBytes(file, "[A]\r\nk=1\r\n");
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
        TMemIniFile ini(file.string());
        if (copyPlace)
            ini.SetInPlaceCopy(copy.string());
        ini.WriteInteger("A", "k", 2);
        try {
            ini.UpdateFile();
            EXPECT_TRUE(copyPlace) << "written with no place for a copy";
            EXPECT_EQ(readBytes(file), "[A]\r\nk=2\r\n\r\n");
        } catch (const EFCreateError &error) {
            EXPECT_FALSE(copyPlace) << error.what();
            EXPECT_EQ(std::string(error.what()), "Cannot create file \"" + file.string() + "\". Permission denied");
            EXPECT_EQ(readBytes(file), "[A]\r\nk=1\r\n");
        }
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced, not written in place";
        EXPECT_EQ(entriesIn(folder), 1u);
        EXPECT_FALSE(fs::exists(copy));
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    }
}

// A settings text of many alarms, far larger than the old file.
std::string manyAlarms(int count)
{
    TMemIniFile ini("/nonexistent/zelk.ini");
    ini.WriteInteger("Application", "AlarmCount", count);
    TAlarmSetting alarm;
    alarm.Message = "An alarm among many";
    for (int n = 1; n <= count; ++n)
        alarm.SaveToIni(ini, "Alarm." + std::to_string(n));
    return ini.Text();
}

// Puts the file size limit back however the test ends.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = ::signal(SIGXFSZ, SIG_IGN); // a write past it fails instead
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        ::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    sighandler_t m_handler;
};

class InPlace : public TempFolder {
protected:
    void SetUp() override
    {
        TempFolder::SetUp();
        file = folder / "Settings.ini";
        copy = folder.string() + "-copy.ini";
        writeBytes(file, oldText);
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    }
    void TearDown() override
    {
        fs::remove(copy);
        TempFolder::TearDown();
    }
    // The file as a save in place that was cut off after `bytes` leaves it.
    void cutOffAfter(std::size_t bytes)
    {
        TMemIniFile ini(file.string());
        ini.SetInPlaceCopy(copy.string());
        ini.SetText(newText);
        const FileSizeLimit limit(bytes);
        EXPECT_THROW(ini.UpdateFile(), EFCreateError);
    }

    const std::string oldText = "[Application]\r\nAlarmCount=1\r\n[Alarm.1]\r\nMessage=Old\r\n";
    const std::string newText = manyAlarms(2000);
    fs::path file;
    fs::path copy;
};

// A save in place that is cut off leaves the file short, and the copy of
// the old file beside it; the next start puts the old file back, once.
TEST_F(InPlace, ACutOffSaveIsPutRightAtTheNextStart)
{
    cutOffAfter(16384);
    ASSERT_EQ(fs::file_size(file), 16384u) << "the save was not cut off where it should be";
    ASSERT_TRUE(fs::exists(copy));
    const TMemIniFile::Restore restore = TMemIniFile::RestoreInterruptedSave(file.string(), copy.string());
    EXPECT_TRUE(restore.Restored);
    EXPECT_EQ(restore.Error, "");
    EXPECT_EQ(readBytes(file), oldText);
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(TMemIniFile::RestoreInterruptedSave(file.string(), copy.string()).Restored);
    EXPECT_EQ(TMemIniFile(file.string()).ReadString("Alarm.1", "Message", ""), "Old");
}

// A save in place tried again after one that was cut off keeps the copy it
// finds, of the whole old file, not the short file.
TEST_F(InPlace, ASecondTryKeepsTheFirstCopy)
{
    cutOffAfter(16384);
    cutOffAfter(8192);
    EXPECT_TRUE(TMemIniFile::RestoreInterruptedSave(file.string(), copy.string()).Restored);
    EXPECT_EQ(readBytes(file), oldText);
}

// What the next start does with the copy, by what the file holds then.
TEST_F(InPlace, TheCopyIsPutBackOnlyOverAShortFile)
{
    const struct {
        const char *name;
        std::function<void(const fs::path &, const std::string &)> file;
        bool restored;
        std::function<std::string(const std::string &)> after;
    } rows[] = {
        {"cut short: the old file comes back",
         [](const fs::path &f, const std::string &text) { writeBytes(f, text.substr(0, text.size() / 2)); }, true,
         [this](const std::string &) { return oldText; }},
        {"zeros where the new text was (a power cut): the old file comes back",
         [](const fs::path &f, const std::string &text) { writeBytes(f, std::string(text.size(), '\0')); }, true,
         [this](const std::string &) { return oldText; }},
        {"empty: the old file comes back", [](const fs::path &f, const std::string &) { writeBytes(f, ""); }, true,
         [this](const std::string &) { return oldText; }},
        {"the save ended: the new file stays",
         [](const fs::path &f, const std::string &text) { writeBytes(f, text); }, false,
         [](const std::string &text) { return text; }},
        {"it never began: the old file stays", [this](const fs::path &f, const std::string &) { writeBytes(f, oldText); },
         false, [this](const std::string &) { return oldText; }},
        {"longer than either: someone else's file stays",
         [](const fs::path &f, const std::string &text) { writeBytes(f, text + "[Mine]\r\n"); }, false,
         [](const std::string &text) { return text + "[Mine]\r\n"; }},
    };
    for (const auto &row : rows) {
        writeBytes(file, oldText);
        cutOffAfter(4096);
        row.file(file, newText);
        const TMemIniFile::Restore restore = TMemIniFile::RestoreInterruptedSave(file.string(), copy.string());
        EXPECT_EQ(restore.Restored, row.restored) << row.name;
        EXPECT_EQ(readBytes(file), row.after(newText)) << row.name;
        EXPECT_FALSE(fs::exists(copy)) << row.name;
    }
    // No file: nothing to put back over, and the copy goes.
    cutOffAfter(4096);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove(file);
    EXPECT_FALSE(TMemIniFile::RestoreInterruptedSave(file.string(), copy.string()).Restored);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(copy));
}

// The save killed (kill -9) the moment the file's size changes, as a user
// ending the program might: after the next start the file is the old one or
// the new one, whole, never less.
TEST_F(InPlace, KilledMidWriteLeavesTheOldFileOrTheNew)
{
    const std::string bigText = manyAlarms(50000);
    const auto oldSize = fs::file_size(file);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TMemIniFile ini(file.string());
        ini.SetInPlaceCopy(copy.string());
        ini.SetText(bigText);
        try {
            ini.UpdateFile();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    // Every wait has a limit: ten seconds for the size to change.
    bool killed = false;
    for (int i = 0; i < 1000000 && !killed; ++i) {
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0 && std::uintmax_t(info.st_size) != oldSize)
            killed = ::kill(child, SIGKILL) == 0;
        else
            ::usleep(10);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(killed) << "the file's size never changed";
    if (!WIFSIGNALED(status))
        GTEST_SKIP() << "the save ended before the kill came";
    TMemIniFile::RestoreInterruptedSave(file.string(), copy.string());
    const std::string after = readBytes(file);
    EXPECT_TRUE(after == oldText || after == bigText) << "a file of " << after.size() << " bytes is left";
    EXPECT_FALSE(fs::exists(copy));
}

// The stamp a store keeps tells its owner whether the file is still what it
// read or wrote: a look (stat) first, the hash of the bytes where the look
// differs. Each row does something to the file after the store read it and
// after it wrote it.
struct StampCase {
    const char *name;
    std::function<void(const fs::path &)> change;
    bool looksSame;
    bool sameBytes;
};

void PrintTo(const StampCase &c, std::ostream *os)
{
    *os << c.name;
}

class Stamp : public TempFolderWithParam<StampCase> {};

TEST_P(Stamp, TellsAChangedFile)
{
    const StampCase &c = GetParam();
    const fs::path file = folder / "Settings.ini";
    const std::string text = "[A]\r\nk=1\r\n\r\n";
    writeBytes(file, text);
    TMemIniFile ini(file.string());
    ASSERT_TRUE(ini.Stamp().Exists);
    EXPECT_TRUE(LookAt(file.string()).LooksSame(ini.Stamp())) << "after the reading";
    EXPECT_EQ(ini.Stamp().Hash, HashOf(text));

    for (const char *moment : {"after the reading", "after a save"}) {
        if (std::string_view(moment) == "after a save") {
            ini.WriteInteger("A", "k", 1); // the same text again
            ini.UpdateFile();
            ASSERT_TRUE(LookAt(file.string()).LooksSame(ini.Stamp())) << "the save's own stamp";
        }
        const FileStamp before = ini.Stamp();
        // Time stamps have a fine grain, but not an infinitely fine one.
        ::usleep(20000);
        c.change(file);
        const FileStamp now = LookAt(file.string());
        EXPECT_EQ(now.LooksSame(before), c.looksSame) << moment;
        const std::optional<std::string> bytes = fs::exists(file) ? std::optional(readBytes(file)) : std::nullopt;
        EXPECT_EQ(bytes && HashOf(*bytes) == before.Hash, c.sameBytes) << moment;
        writeBytes(file, text);
        ini.WriteInteger("A", "k", 1);
        ini.UpdateFile();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, Stamp,
    ::testing::Values(
        StampCase{"left alone", [](const fs::path &) {}, true, true},
        StampCase{"touched", [](const fs::path &f) { ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), nullptr, 0), 0); },
                  false, true},
        StampCase{"written in place", [](const fs::path &f) { writeBytes(f, "[A]\r\nk=2\r\n\r\n"); }, false,
                  false},
        StampCase{"written in place, same size and text",
                  [](const fs::path &f) { writeBytes(f, "[A]\r\nk=1\r\n\r\n"); }, false, true},
        StampCase{"replaced, as editors save",
                  [](const fs::path &f) {
                      writeBytes(f.string() + ".new", "[A]\r\nk=3\r\n\r\n");
                      fs::rename(f.string() + ".new", f);
                  },
                  false, false},
        StampCase{"removed", [](const fs::path &f) { fs::remove(f); }, false, false}));

// The file has no quoting: a line break in a value would start a new line
// at the next reading, a zero byte would end the text there. Such a value
// is written with blanks in their place, in the store and in the file alike,
// and the reading trims the blanks at its ends as it trims every value.
struct ValueCase {
    const char *name;
    std::string value;
    std::string stored;
    std::string readBack;
};

void PrintTo(const ValueCase &c, std::ostream *os)
{
    *os << c.name;
}

class ValueInTheFile : public ClockFixtureWithParam<ValueCase> {};

TEST_P(ValueInTheFile, NeverBreaksTheFile)
{
    const ValueCase &c = GetParam();
    TMemIniFile ini("/nonexistent/zelk.ini");
    ini.SetText("[Application]\r\nAlarmCount=2\r\n[Alarm.1]\r\n[Alarm.2]\r\nMessage=second\r\n");
    TAlarmSetting alarm;
    alarm.LoadFromIni(ini, "Alarm.1");
    alarm.Message = c.value;
    alarm.Picture = c.value;
    alarm.SoundFile = c.value;
    alarm.SaveToIni(ini, "Alarm.1");
    EXPECT_EQ(ini.ReadString("Alarm.1", "Message", "?"), c.stored);

    TMemIniFile next("/nonexistent/zelk.ini");
    next.SetText(ini.Text());
    EXPECT_EQ(next.SectionNames(), (std::vector<std::string>{"Application", "Alarm.1", "Alarm.2"}));
    EXPECT_EQ(next.ReadInteger("Application", "AlarmCount", -1), 2);
    EXPECT_EQ(next.ReadString("Alarm.2", "Message", "?"), "second");
    TAlarmSetting again;
    again.LoadFromIni(next, "Alarm.1");
    EXPECT_EQ(again.Message, c.readBack);
    EXPECT_EQ(again.Picture, c.readBack);
    EXPECT_EQ(again.SoundFile, c.readBack);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueInTheFile,
    ::testing::Values(
        ValueCase{"line feed", "Wake\nup", "Wake up", "Wake up"},
        ValueCase{"carriage return", "Wake\rup", "Wake up", "Wake up"},
        ValueCase{"CR LF", "Wake\r\nup", "Wake  up", "Wake  up"},
        ValueCase{"a section smuggled in", "x\n[Application]\nAlarmCount=0", "x [Application] AlarmCount=0",
                  "x [Application] AlarmCount=0"},
        ValueCase{"a zero byte", std::string("Wake\0up", 7), "Wake up", "Wake up"},
        ValueCase{"a line break at the end", "Wake up\r\n", "Wake up  ", "Wake up"},
        ValueCase{"only line breaks", "\n\n", "  ", ""}));

// The program writes fixed keys and section names only; the guard against
// odd ones just keeps them from breaking the lines of the file, and leaves
// alone what the file can carry.
struct NameCase {
    const char *name;
    std::string section;
    std::string key;
    const char *text;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.name;
}

class NameInTheFile : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameInTheFile, StaysOnItsLine)
{
    const NameCase &c = GetParam();
    TMemIniFile ini("/nonexistent/zelk.ini");
    ini.WriteString(c.section, c.key, "v");
    EXPECT_EQ(ini.Text(), c.text);
    TMemIniFile next("/nonexistent/zelk.ini");
    next.SetText(ini.Text());
    EXPECT_EQ(next.Text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameInTheFile,
    ::testing::Values(NameCase{"equals sign in a key", "A", "a=b", "[A]\r\na b=v\r\n\r\n"},
                      NameCase{"line break in a key", "A", "a\r\nb", "[A]\r\na  b=v\r\n\r\n"},
                      NameCase{"a closing bracket inside a section name is kept", "A]B", "k",
                               "[A]B]\r\nk=v\r\n\r\n"},
                      NameCase{"a bracketed section name is kept", "[B]", "k", "[[B]]\r\nk=v\r\n\r\n"},
                      NameCase{"line break in a section name", "A\n[B", "k", "[A [B]\r\nk=v\r\n\r\n"}));

class AlarmSection : public ClockFixture {};

// An hour or minute out of range: the encoding error names the section, the
// key and the value as the file holds it. LoadFromIni raises it; the lenient
// reading returns it (the first one, when there are two) with what it did,
// keeps that time at its default 08:00 and reads the rest of the section.
struct BadTimeCase {
    const char *name;
    const char *lines;
    const char *message;
    bool startFailed;
};

void PrintTo(const BadTimeCase &c, std::ostream *os)
{
    *os << c.name;
}

class BadTime : public ClockFixtureWithParam<BadTimeCase> {};

TEST_P(BadTime, NamesTheSectionAndTheKey)
{
    const BadTimeCase &c = GetParam();
    TMemIniFile ini("/nonexistent/zelk.ini");
    ini.SetText(std::string("[Alarm.2]\n") + c.lines + "Message=Later\n");
    TAlarmSetting strict;
    try {
        strict.LoadFromIni(ini, "Alarm.2");
        ADD_FAILURE() << "the time was accepted";
    } catch (const EConvertError &error) {
        EXPECT_STREQ(error.what(), c.message);
    }
    // The lenient reading also says what became of the alarm, and what to do.
    TAlarmSetting lenient;
    EXPECT_EQ(lenient.LoadFromIniLenient(ini, "Alarm.2"),
              std::string(c.message) + (c.startFailed ? " That alarm now starts" : " That alarm now ends") +
                  " at its default time, 8:00am; correct the value in the file, or edit the alarm.");
    EXPECT_EQ(lenient.Message, "Later");
    EXPECT_EQ(FormatDateTime("hh:nn", c.startFailed ? lenient.StartTime : lenient.EndTime), "08:00");
}

INSTANTIATE_TEST_SUITE_P(
    Times, BadTime,
    ::testing::Values(
        BadTimeCase{"hour 24", "StartHour=24\n",
                    "Invalid argument to time encode (section \"Alarm.2\", key \"StartHour\" holds 24).", true},
        BadTimeCase{"minute 60", "StartMinute=60\n",
                    "Invalid argument to time encode (section \"Alarm.2\", key \"StartMinute\" holds 60).", true},
        BadTimeCase{"negative hour", "EndHour=-1\n",
                    "Invalid argument to time encode (section \"Alarm.2\", key \"EndHour\" holds -1).", false},
        BadTimeCase{"negative minute", "EndMinute=-5\n",
                    "Invalid argument to time encode (section \"Alarm.2\", key \"EndMinute\" holds -5).", false},
        BadTimeCase{"the value as written, in hexadecimal", "starthour=$18\n",
                    "Invalid argument to time encode (section \"Alarm.2\", key \"StartHour\" holds $18).", true},
        BadTimeCase{"hour and minute both bad names the hour", "StartHour=30\nStartMinute=99\n",
                    "Invalid argument to time encode (section \"Alarm.2\", key \"StartHour\" holds 30).", true},
        BadTimeCase{"start and end both bad names the start", "EndMinute=70\nStartMinute=61\n",
                    "Invalid argument to time encode (section \"Alarm.2\", key \"StartMinute\" holds 61).", true}));

TEST_F(AlarmSection, MissingKeysGiveTheDefaults)
{
    TMemIniFile ini("/nonexistent/zelk.ini");
    ini.SetText("[Alarm.1]\n");
    SetNow(At(Mon, 9, 0));
    TAlarmSetting alarm;
    EXPECT_EQ(alarm.LoadFromIniLenient(ini, "Alarm.1"), "");
    EXPECT_TRUE(alarm.Repeating);
    EXPECT_EQ(alarm.StartTime, EncodeTime(8, 0, 0, 0));
    EXPECT_EQ(alarm.EndTime, EncodeTime(8, 0, 0, 0));
    EXPECT_EQ(alarm.Interval, 15);
    EXPECT_EQ(alarm.Days, MondayToFriday);
    EXPECT_EQ(alarm.Message, "Alarm");
    EXPECT_EQ(alarm.Picture, "Alarm.bmp");
    EXPECT_EQ(alarm.Dismiss, 120);
    EXPECT_FALSE(alarm.AutoDismiss);
    EXPECT_EQ(alarm.SoundFile, "");
    EXPECT_FALSE(alarm.PlaySound);
    EXPECT_TRUE(alarm.ShowDialog);
    EXPECT_FALSE(alarm.WakeComputer);
    EXPECT_EQ(Show(alarm.NextTime), Show(At(Tue, 8, 0))); // once a day at 08:00
}

// Loading 08:00 to 17:00 every 15 minutes at Monday 07:50. The start and
// end times are set while the alarm is still single, which gives 08:00
// today; the later setters keep that within one interval, but only on a day
// the alarm has. Otherwise the result is what a Reset at that moment gives.
struct LoadCase {
    const char *name;
    const char *dayLines;
    TDateTime expected;
};

void PrintTo(const LoadCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoadedNextTime : public ClockFixtureWithParam<LoadCase> {};

TEST_P(LoadedNextTime, FollowsTheStepOrderAndTheDays)
{
    const LoadCase &c = GetParam();
    TMemIniFile ini("/nonexistent/zelk.ini");
    ini.SetText(std::string("[Alarm.1]\nStartHour=8\nEndHour=17\nInterval=15\n") + c.dayLines);
    SetNow(At(Mon, 7, 50));
    TAlarmSetting loaded;
    loaded.LoadFromIni(ini, "Alarm.1");
    EXPECT_EQ(Show(loaded.NextTime), Show(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Days, LoadedNextTime,
    ::testing::Values(
        LoadCase{"Monday to Friday keeps Monday 08:00, where a Reset gives 08:05", "", At(Mon, 8, 0)},
        LoadCase{"Monday only keeps Monday 08:00", "OnTuesday=0\nOnWednesday=0\nOnThursday=0\nOnFriday=0\n",
                 At(Mon, 8, 0)},
        LoadCase{"Tuesday only rings at Tuesday's start, as a Reset would",
                 "OnMonday=0\nOnWednesday=0\nOnThursday=0\nOnFriday=0\n", At(Tue, 8, 0)},
        LoadCase{"weekends only ring at Saturday's start",
                 "OnMonday=0\nOnTuesday=0\nOnWednesday=0\nOnThursday=0\nOnFriday=0\nOnSaturday=1\nOnSunday=1\n",
                 At(Sat, 8, 0)}));

TEST_F(AlarmSection, ResetAfterLoadingStartsAfresh)
{
    TMemIniFile ini("/nonexistent/zelk.ini");
    ini.SetText("[Alarm.1]\nStartHour=8\nEndHour=17\nInterval=15\n");
    SetNow(At(Mon, 7, 50));
    TAlarmSetting loaded;
    loaded.LoadFromIni(ini, "Alarm.1");
    loaded.Reset();
    EXPECT_EQ(Show(loaded.NextTime), Show(At(Mon, 8, 5)));
}

TEST_F(AlarmSection, WritesTwentyKeysInOrder)
{
    TAlarmSetting alarm;
    alarm.StartTime = EncodeTime(7, 5, 59, 999);
    alarm.EndTime = EncodeTime(23, 59, 0, 0);
    alarm.Repeating = true;
    alarm.Interval = 20;
    alarm.Message = "Tea";
    alarm.Dismiss = -3;
    alarm.Picture = "C:\\p.png";
    alarm.AutoDismiss = true;
    alarm.Days = 0x41; // Sunday and Saturday
    alarm.PlaySound = true;
    alarm.SoundFile = "/s.wav";
    TMemIniFile ini("/nonexistent/zelk.ini");
    alarm.SaveToIni(ini, "Alarm.2");
    EXPECT_EQ(ini.Text(), "[Alarm.2]\r\nStartHour=7\r\nStartMinute=5\r\nEndHour=23\r\nEndMinute=59\r\n"
                          "Repeating=1\r\nInterval=20\r\nMessage=Tea\r\nDismiss=-3\r\nPicture=C:\\p.png\r\n"
                          "AutoDismiss=1\r\nOnMonday=0\r\nOnTuesday=0\r\nOnWednesday=0\r\nOnThursday=0\r\n"
                          "OnFriday=0\r\nOnSaturday=1\r\nOnSunday=1\r\nPlaySound=1\r\nShowDialog=0\r\n"
                          "SoundFile=/s.wav\r\n\r\n");
}

// Waking the computer is written after every other key, and only once it
// was used: a file that never used it is written as before.
TEST_F(AlarmSection, WakeTheComputerIsWrittenLastAndOnlyOnceUsed)
{
    TAlarmSetting alarm;
    alarm.WakeComputer = true;
    TMemIniFile ini("/nonexistent/zelk.ini");
    alarm.SaveToIni(ini, "Alarm.1");
    EXPECT_TRUE(ini.Text().find("SoundFile=\r\nWakeComputer=1\r\n\r\n") != std::string::npos) << ini.Text();
    alarm.WakeComputer = false;
    alarm.SaveToIni(ini, "Alarm.1");
    EXPECT_TRUE(ini.Text().find("SoundFile=\r\nWakeComputer=0\r\n\r\n") != std::string::npos) << ini.Text();

    TMemIniFile fresh("/nonexistent/zelk.ini");
    alarm.SaveToIni(fresh, "Alarm.1");
    EXPECT_EQ(fresh.Text().find("WakeComputer"), std::string::npos) << fresh.Text();
}

} // namespace
