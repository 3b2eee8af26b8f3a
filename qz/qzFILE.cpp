#include "qzFILE.h"

#include "Errors.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace qz {

std::string PathJoin(const std::string &folder, const std::string &name, char separator)
{
    std::string result = folder;
    if (!result.empty() && result.back() == separator)
        result.pop_back();
    if (name.empty() || name.front() != separator)
        result += separator;
    return result + name;
}

int FileDescriptor::close()
{
    const int fd = release();
    return fd >= 0 ? ::close(fd) : 0;
}

namespace {

[[noreturn]] void cannotOpen(const std::string &path, int error)
{
    throw zelk::EFOpenError(zelk::FileOpenMessage(path, zelk::SystemReason(error)));
}

std::optional<std::string> readFile(const std::string &path, bool missingIsError)
{
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.valid()) {
        if (!missingIsError && (errno == ENOENT || errno == ENOTDIR))
            return std::nullopt;
        cannotOpen(path, errno);
    }
    std::string content;
    std::size_t length = 0;
    for (;;) {
        if (content.size() - length < 65536)
            content.resize(length + 65536);
        const ssize_t got = ::read(file.get(), content.data() + length, content.size() - length);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            cannotOpen(path, errno);
        }
        length += std::size_t(got);
    }
    content.resize(length);
    return content;
}

} // namespace

std::string ReadWholeFile(const std::string &path)
{
    return *readFile(path, true);
}

std::optional<std::string> ReadFileIfExists(const std::string &path)
{
    return readFile(path, false);
}

} // namespace qz
