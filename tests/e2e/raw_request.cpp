// Sends what it reads on standard input to a local socket as it stands and
// prints what comes back, for the end-to-end tests of the running copy's
// channel: a request of another form must get an error and change nothing.
//
//   raw_request SOCKET < bytes

#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: raw_request SOCKET < bytes\n");
        return 2;
    }
    const std::string sent{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, argv[1], sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        std::perror("raw_request");
        return 1;
    }
    // The other side may stop reading and answer before all of it is sent.
    for (std::size_t done = 0; done < sent.size();) {
        const ssize_t n = ::send(fd, sent.data() + done, sent.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        std::fwrite(buffer, 1, std::size_t(got), stdout);
    ::close(fd);
    return 0;
}
