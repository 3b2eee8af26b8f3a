#include "SessionSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

// The end of the object's socket pair that the handler writes to: a handler
// can reach nothing but a global, and only one object installs handlers.
volatile std::sig_atomic_t g_writeEnd = -1;
volatile std::sig_atomic_t g_arrived = 0;

extern "C" void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    g_arrived = 1;
    const char byte = static_cast<char>(signalNumber);
    // A full pipe already holds a notice; nothing more is needed.
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

SessionSignals::SessionSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_pair) != 0) {
        m_pair[0] = m_pair[1] = -1;
        return; // the program then ends on these signals the default way
    }
    g_writeEnd = m_pair[0];
    m_notifier = new QSocketNotifier(m_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionSignals::readSignal);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : Signals)
        ::sigaction(signalNumber, &action, nullptr);
}

SessionSignals::~SessionSignals()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : Signals)
        ::sigaction(signalNumber, &action, nullptr);
    if (m_pair[0] >= 0)
        g_writeEnd = -1;
    for (int &fd : m_pair) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

bool SessionSignals::Received() const
{
    return g_arrived != 0;
}

void SessionSignals::readSignal()
{
    char bytes[16];
    ssize_t got;
    int last = 0;
    while ((got = ::read(m_pair[1], bytes, sizeof bytes)) > 0)
        last = static_cast<unsigned char>(bytes[got - 1]);
    if (last != 0)
        emit sessionEnding(last);
}

} // namespace platform
