// zelk-alarm-waker: holds the one kernel alarm timer that wakes the computer
// from suspend for the program's next alarm. It is installed with the file
// capability cap_wake_alarm+ep and nothing else, so that an ordinary user's
// program can have the computer woken without holding any privilege itself.
//
// Because it runs with a privilege its caller lacks, it trusts nothing the
// caller gives it: it takes no arguments, reads no environment and opens no
// file. Its standard input carries one instant a line, as UTC milliseconds
// since 1970 in decimal digits; each line arms the timer for that instant in
// place of the one before, and an empty line or "0" disarms it. An instant
// that is not ahead, or more than a year (366 days) ahead, and any other line, is
// refused and changes nothing. It ends when its standard input ends (the
// program closed the pipe, or ended), and the timer goes with it.
//
// It answers each line on its standard output with one line, and says when
// the timer fired:
//   ready            the timer is there (the first line)
//   armed MS         armed for MS
//   disarmed
//   refused          the line changed nothing
//   failed           the kernel would not arm the timer
//   fired MS         the timer fired; MS is the wall clock then
// Exit status: 0 at the end of the input, 2 when given arguments, 3 when it
// lacks CAP_WAKE_ALARM, 4 when the kernel has no alarm timers, 1 otherwise
// (also when started without its standard input, output or error).

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr int ExitUsage = 2;
constexpr int ExitNoPermission = 3;
constexpr int ExitNoAlarmTimers = 4;
constexpr int ExitFailure = 1;

// Long enough for any instant (19 digits) and more; a longer line is
// refused whole, however long it gets.
constexpr size_t MaxLine = 32;
constexpr int64_t YearMs = 366LL * 24 * 60 * 60 * 1000;

void say(const char *text)
{
    const size_t length = std::strlen(text);
    size_t done = 0;
    while (done < length) {
        const ssize_t written = ::write(STDOUT_FILENO, text + done, length - done);
        if (written < 0 && errno == EINTR)
            continue;
        // Nobody reads what we say: the program is gone, and so is our use.
        if (written <= 0)
            std::_Exit(0);
        done += static_cast<size_t>(written);
    }
}

void sayWithNumber(const char *word, int64_t value)
{
    char line[64];
    char digits[24];
    int count = 0;
    uint64_t rest = value < 0 ? 0 : static_cast<uint64_t>(value);
    do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    size_t at = 0;
    for (const char *c = word; *c; ++c)
        line[at++] = *c;
    line[at++] = ' ';
    while (count > 0)
        line[at++] = digits[--count];
    line[at++] = '\n';
    line[at] = '\0';
    say(line);
}

int64_t nowMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Keeps CAP_WAKE_ALARM, if it was given, and gives up every other
// capability for good: root may run this too, and must not keep root's
// powers here. Dropping from the bounding set needs CAP_SETPCAP, which only
// such a caller has; for anybody else there is nothing to drop there.
bool keepOnlyWakeAlarm()
{
    for (int capability = 0; capability < 64; ++capability) {
        if (capability == CAP_WAKE_ALARM)
            continue;
        if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0 && errno == EINVAL)
            break; // past the last capability the kernel knows
    }
    ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const unsigned word = CAP_TO_INDEX(CAP_WAKE_ALARM);
    const uint32_t bit = CAP_TO_MASK(CAP_WAKE_ALARM);
    const bool held = (data[word].permitted & bit) != 0;
    __user_cap_data_struct kept[_LINUX_CAPABILITY_U32S_3]{};
    if (held) {
        kept[word].permitted = bit;
        kept[word].effective = bit;
    }
    if (::syscall(SYS_capset, &header, kept) != 0)
        return false;
    // Nothing we could ever start gains anything either.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0;
}

// The instant a line names, or -1 for a line to refuse, 0 to disarm.
int64_t instantOf(const char *line, size_t length)
{
    if (length == 0)
        return 0;
    if (length > 19)
        return -1;
    int64_t value = 0;
    for (size_t i = 0; i < length; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return -1;
        if (value > (INT64_MAX - 9) / 10)
            return -1;
        value = value * 10 + (line[i] - '0');
    }
    if (value == 0)
        return 0;
    const int64_t now = nowMs();
    if (value <= now || value > now + YearMs)
        return -1;
    return value;
}

void handle(int timer, const char *line, size_t length)
{
    const int64_t instant = instantOf(line, length);
    if (instant < 0) {
        say("refused\n");
        return;
    }
    itimerspec setting{};
    setting.it_value.tv_sec = static_cast<time_t>(instant / 1000);
    setting.it_value.tv_nsec = static_cast<long>(instant % 1000) * 1000000;
    if (::timerfd_settime(timer, TFD_TIMER_ABSTIME, &setting, nullptr) != 0) {
        say("failed\n");
        return;
    }
    if (instant == 0)
        say("disarmed\n");
    else
        sayWithNumber("armed", instant);
}

} // namespace

int main(int argc, char **)
{
    // What the caller's environment says is of no interest here; nothing
    // below reads it, and nothing later can.
    ::clearenv();
    if (argc > 1) {
        static const char usage[] = "zelk-alarm-waker takes no arguments: it reads wake times on its standard input\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, usage, sizeof usage - 1);
        return ExitUsage;
    }
    // Started without its standard files, the timer would take the place
    // of one of them, and a line meant for the caller would go to it.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) < 0)
            return ExitFailure;
    ::signal(SIGPIPE, SIG_IGN);
    ::close_range(3, ~0U, 0);

    if (!keepOnlyWakeAlarm())
        return ExitFailure;
    const int timer = ::timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
    if (timer < 0)
        return errno == EPERM ? ExitNoPermission : (errno == EINVAL ? ExitNoAlarmTimers : ExitFailure);
    say("ready\n");

    char line[MaxLine];
    size_t length = 0;
    bool overlong = false;
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {timer, POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return ExitFailure;
        }
        if (watched[1].revents & POLLIN) {
            uint64_t expirations = 0;
            if (::read(timer, &expirations, sizeof expirations) == sizeof expirations)
                sayWithNumber("fired", nowMs());
        }
        if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char chunk[256];
            const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (got <= 0)
                return 0; // the end of the input; the timer ends with us
            for (ssize_t i = 0; i < got; ++i) {
                if (chunk[i] == '\n') {
                    if (overlong)
                        say("refused\n");
                    else
                        handle(timer, line, length);
                    length = 0;
                    overlong = false;
                } else if (length < MaxLine) {
                    line[length++] = chunk[i];
                } else {
                    overlong = true;
                }
            }
        }
    }
}
