/*
 * Turns one stat or fstat result into a stamp that can be compared field by field, and hashes
 * bytes separately, so a stamp from here carries Hash 0 until the caller fills it in.
 */
#include "FileStamp.h"

#include <sys/stat.h>

namespace zelk {

namespace {

int64_t nanoseconds(const timespec &time)
{
    return int64_t(time.tv_sec) * 1'000'000'000 + int64_t(time.tv_nsec);
}

FileStamp stampOf(const struct stat &info)
{
    FileStamp stamp;
    stamp.Exists = true;
    stamp.Device = uint64_t(info.st_dev);
    stamp.Inode = uint64_t(info.st_ino);
    stamp.Size = uint64_t(info.st_size);
    stamp.ModifiedNs = nanoseconds(info.st_mtim);
    stamp.ChangedNs = nanoseconds(info.st_ctim);
    return stamp;
}

} // namespace

bool FileStamp::LooksSame(const FileStamp &other) const
{
    if (Exists != other.Exists)
        return false;
    // Two missing files look the same. ChangedNs also catches a rewrite of equal size whose
    // modification time was set back.
    return !Exists || (Device == other.Device && Inode == other.Inode && Size == other.Size &&
                       ModifiedNs == other.ModifiedNs && ChangedNs == other.ChangedNs);
}

FileStamp LookAt(const std::string &path)
{
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 ? stampOf(info) : FileStamp();
}

FileStamp LookAt(int descriptor)
{
    struct stat info;
    return ::fstat(descriptor, &info) == 0 ? stampOf(info) : FileStamp();
}

uint64_t HashOf(std::string_view bytes)
{
    uint64_t hash = 14695981039346656037u;
    for (const char c : bytes) {
        // Without the cast, a signed char such as 0xC3 would sign-extend and flip the upper 56
        // bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    // 0 stands for "not known".
    return hash == 0 ? 1 : hash;
}

} // namespace zelk
