// Starts a program and times it until its first top-level window is mapped,
// for bench/whole-program. The X connection listens to the root window
// before the program is started, so the map is seen the moment the server
// makes it, with no polling; a window is the program's when it (or, under a
// window manager, a window inside the frame that holds it) bears the
// program's process id in _NET_WM_PID.
//
// Usage: bench_start_timer REPORT PROGRAM [ARGS...]
// Once the window is mapped, "PID MICROSECONDS CPU_MICROSECONDS" is written
// to REPORT (a file or a FIFO): the wall time from the start until the map,
// and the CPU time the program's threads had used by then, which a busy
// machine disturbs less. Then the X connection is closed and the timer
// waits for the program to end, passing on SIGTERM and SIGINT to it. A
// program that ends before it shows a window is reported with -1.

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t childPid = 0;

void passOn(int signal)
{
    if (childPid > 0)
        ::kill(childPid, signal);
}

std::int64_t monotonicMicroseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool bearsPid(xcb_connection_t *c, xcb_atom_t pidAtom, xcb_window_t window, std::uint32_t pid)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4 &&
           *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())) == pid;
}

// A window manager puts the program's window one or two levels down inside
// its frame; only the frame's map reaches the root window.
bool holdsProgramWindow(xcb_connection_t *c, xcb_atom_t pidAtom, xcb_window_t window, std::uint32_t pid, int depth)
{
    if (bearsPid(c, pidAtom, window, pid))
        return true;
    if (depth == 0)
        return false;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (holdsProgramWindow(c, pidAtom, children[i], pid, depth - 1))
            return true;
    return false;
}

// The run time of all the process's threads, from the nanoseconds the
// kernel keeps for each (the first field of its schedstat).
std::int64_t cpuMicroseconds(pid_t pid)
{
    char folder[64];
    std::snprintf(folder, sizeof folder, "/proc/%d/task", int(pid));
    DIR *tasks = ::opendir(folder);
    if (!tasks)
        return -1;
    long long total = 0;
    while (const dirent *task = ::readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        char path[512];
        std::snprintf(path, sizeof path, "%s/%s/schedstat", folder, task->d_name);
        if (FILE *in = std::fopen(path, "r")) {
            long long ns = 0;
            if (std::fscanf(in, "%lld", &ns) == 1)
                total += ns;
            std::fclose(in);
        }
    }
    ::closedir(tasks);
    return total / 1000;
}

void report(const char *path, pid_t pid, std::int64_t microseconds, std::int64_t cpu)
{
    // A FIFO opens once the script reads it; a plain file takes the line at once.
    FILE *out = std::fopen(path, "w");
    if (!out) {
        std::perror(path);
        return;
    }
    std::fprintf(out, "%d %lld %lld\n", int(pid), static_cast<long long>(microseconds), static_cast<long long>(cpu));
    std::fclose(out);
}

// The program's exit status, as a shell gives it.
int waitForChild(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return 1;
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s REPORT PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "bench_start_timer: cannot open the display\n");
        return 2;
    }
    // The program must not inherit the connection.
    ::fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t pidAtom = internAtom(c, "_NET_WM_PID");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server has the mask before the program starts.
    if (xcb_generic_error_t *error =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask))) {
        std::fprintf(stderr, "bench_start_timer: cannot listen to the root window (error %d)\n", error->error_code);
        std::free(error);
        return 2;
    }

    struct sigaction action {};
    action.sa_handler = passOn;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);

    const std::int64_t start = monotonicMicroseconds();
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        ::execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        ::_exit(127);
    }
    childPid = pid;

    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    std::int64_t mapped = -1;
    while (mapped < 0) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            const std::int64_t seen = monotonicMicroseconds();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
                if (map->event == root && !map->override_redirect &&
                    holdsProgramWindow(c, pidAtom, map->window, std::uint32_t(pid), 2))
                    mapped = seen - start;
            }
            std::free(event);
            if (mapped >= 0)
                break;
        }
        if (mapped >= 0 || xcb_connection_has_error(c))
            break;
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            // Ended before it showed a window: nothing more to wait for.
            report(argv[1], pid, -1, -1);
            return 1;
        }
        ::poll(&fd, 1, 100);
    }
    const std::int64_t cpu = cpuMicroseconds(pid);
    xcb_disconnect(c);
    report(argv[1], pid, mapped, cpu);
    return waitForChild(pid);
}
