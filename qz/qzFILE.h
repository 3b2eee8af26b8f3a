#pragma once
// Paths and files: joining a folder and a name, an owned file descriptor,
// and reading a whole file into memory.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qz {

// The separator of this platform's paths.
#ifdef _WIN32
inline constexpr char PathDelim = '\\';
#else
inline constexpr char PathDelim = '/';
#endif

// Folder and name joined by exactly one separator where neither supplies it:
// one trailing separator of the folder is dropped, and a name that starts
// with the separator is appended as it is. Only the given separator counts;
// nothing else in either text is examined or normalised.
std::string PathJoin(const std::string &folder, const std::string &name, char separator = PathDelim);

// Owns one open file descriptor and closes it when it goes, on every path.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor &&other) noexcept
        : m_fd(other.release())
    {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = other.release();
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    // Closes now; returns close()'s result (0 when nothing was open) so
    // that a writer can see a failed final flush.
    int close();
    void reset() { close(); }

private:
    int m_fd = -1;
};

// No bound on what a file may hold.
inline constexpr std::uint64_t NoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// The whole content of a file. A file that cannot be opened or read raises
// EFOpenError ("Cannot open file "<absolute path>". <reason>"). The file is
// opened without blocking, so a named pipe given by mistake cannot hang the
// program. A file of more than maxBytes is refused with the same error, its
// reason "The file is larger than <maxBytes>": a regular file before anything
// is read, anything else (a device, a pipe, a file that grows) once the
// reading passes the bound.
std::string ReadWholeFile(const std::string &path, std::uint64_t maxBytes = NoSizeLimit);
// As ReadWholeFile, but a missing file (or a missing folder on its path)
// gives nothing instead of an error.
std::optional<std::string> ReadFileIfExists(const std::string &path, std::uint64_t maxBytes = NoSizeLimit);

} // namespace qz
