#pragma once
// What a file held at one moment, kept so that a later look can tell whether
// someone else has changed it since: where it lies (device and inode), its
// size and its times, and a hash of its bytes. Looking costs one stat; only
// when that differs need the file be read, and the hash then tells a file
// that was merely touched (or written again with the same text) from one
// whose text changed.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelk {

struct FileStamp {
    bool Exists = false;
    uint64_t Device = 0;
    uint64_t Inode = 0;
    uint64_t Size = 0;
    int64_t ModifiedNs = 0;
    int64_t ChangedNs = 0;
    // Of the bytes the file held; 0 until they are known.
    uint64_t Hash = 0;

    // The same file, untouched since: everything but the hash agrees.
    bool LooksSame(const FileStamp &other) const;
};

// The file's stamp as it stands now, without its hash. A missing file (or
// one that cannot be looked at) does not exist. A link is followed.
FileStamp LookAt(const std::string &path);
// The same for a file open under this descriptor.
FileStamp LookAt(int descriptor);
// The hash a stamp keeps of a file's bytes (64-bit FNV-1a), never 0.
uint64_t HashOf(std::string_view bytes);

} // namespace zelk
