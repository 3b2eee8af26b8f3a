/*
 * Joins paths and reads whole files. Both public readers go through readFile and differ only in
 * what a missing file means. A FileDescriptor holds the open file, so it is closed on return and
 * on a throw alike, and failures leave as EFOpenError through cannotOpen or tooLarge.
 */
#include "qzFILE.h"

#include "Translate.h"

#include "Errors.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qz {

std::string PathJoin(const std::string &folder, const std::string &name, char separator)
{
    // "/a" or "/a/" with "b" gives "/a/b"; an empty folder gives "/b", and an empty name leaves
    // "/a/".
    std::string result = folder;
    if (!result.empty() && result.back() == separator)
        result.pop_back();
    if (name.empty() || name.front() != separator)
        result += separator;
    return result + name;
}

int FileDescriptor::close()
{
    // The number is given up before ::close runs, so a later close or the destructor finds -1 and
    // cannot close it twice.
    const int fd = release();
    return fd >= 0 ? ::close(fd) : 0;
}

namespace {

[[noreturn]] void cannotOpen(const std::string &path, int error)
{
    throw zelk::EFOpenError(zelk::FileOpenMessage(path, zelk::SystemReason(error)));
}

// A bound as people say it: in MiB or KiB when it is a whole number of them.
std::string sizeText(std::uint64_t bytes)
{
    constexpr std::uint64_t KiB = 1024, MiB = 1024 * KiB;
    if (bytes >= MiB && bytes % MiB == 0)
        return zelk::WithArgs(zelk::translate("qzFILE", "%1 MiB"), {std::to_string(bytes / MiB)});
    if (bytes >= KiB && bytes % KiB == 0)
        return zelk::WithArgs(zelk::translate("qzFILE", "%1 KiB"), {std::to_string(bytes / KiB)});
    if (bytes == 1)
        return zelk::translate("qzFILE", "1 byte");
    // The plural form goes by the last digits; the count itself may not fit an int.
    const int form = int(bytes < 1000000000 ? bytes : 1000000000 + bytes % 1000000);
    // The text holds "%1" and not "%n", so form only picks the plural. For 5000000001 bytes form
    // is 1000000001, which fits an int and has the same last six digits.
    return zelk::WithArgs(zelk::translate("qzFILE", "%1 bytes", nullptr, form), {std::to_string(bytes)});
}

[[noreturn]] void tooLarge(const std::string &path, std::uint64_t maxBytes)
{
    throw zelk::EFOpenError(zelk::FileOpenMessage(
        path, zelk::WithArgs(zelk::translate("qzFILE", "The file is larger than %1"), {sizeText(maxBytes)})));
}

std::optional<std::string> readFile(const std::string &path, bool missingIsError, std::uint64_t maxBytes)
{
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.valid()) {
        // Only these two errors count as missing; one such as a refused permission is raised even
        // for ReadFileIfExists.
        if (!missingIsError && (errno == ENOENT || errno == ENOTDIR))
            return std::nullopt;
        cannotOpen(path, errno);
    }
    // A regular file says its size up front, so one too large is refused
    // before memory is taken for it.
    struct stat info;
    if (::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode) && std::uint64_t(info.st_size) > maxBytes)
        tooLarge(path, maxBytes);
    std::string content;
    std::size_t length = 0;
    for (;;) {
        // Keeps at least 65536 bytes free for each read. With no room left, read would return 0
        // and pass for the end of the file. After a first read of 100 bytes, 65436 are free, so
        // the content grows to 65636.
        if (content.size() - length < 65536)
            content.resize(length + 65536);
        const ssize_t got = ::read(file.get(), content.data() + length, content.size() - length);
        if (got == 0)
            break;
        if (got < 0) {
            // A signal came before any data did; the same read is made again.
            if (errno == EINTR)
                continue;
            cannotOpen(path, errno);
        }
        length += std::size_t(got);
        if (length > maxBytes)
            tooLarge(path, maxBytes);
    }
    // Cuts off the room that was made but not filled.
    content.resize(length);
    return content;
}

} // namespace

std::string ReadWholeFile(const std::string &path, std::uint64_t maxBytes)
{
    // With missingIsError true, readFile either returns a content or throws, so there is a value
    // to take.
    return *readFile(path, true, maxBytes);
}

std::optional<std::string> ReadFileIfExists(const std::string &path, std::uint64_t maxBytes)
{
    return readFile(path, false, maxBytes);
}

} // namespace qz
