// Sets the wall clock to the time it already has. Nothing else moves, but
// the kernel tells every timer that asked to know when the clock is set, as
// it does when someone sets it or a computer resumes: the end-to-end tests
// fake the jump itself with libfaketime and make the kernel's event with
// this. Exit status 77 (skip) when setting the clock is not permitted.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

int main()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (clock_settime(CLOCK_REALTIME, &now) == 0)
        return 0;
    std::fprintf(stderr, "clock_was_set: %s\n", std::strerror(errno));
    return errno == EPERM ? 77 : 1;
}
