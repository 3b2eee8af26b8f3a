#include "MemIniFile.h"

#include "Errors.h"
#include "qzFILE.h"
#include "qzSTRING.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelk {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Sections up to this many lines are searched from the end; larger ones
// build a key index on first use.
constexpr std::size_t IndexThreshold = 32;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isEntry(const std::string &line, std::size_t &equals)
{
    equals = line.find('=');
    return equals != std::string::npos;
}

// The text with every one of the given characters replaced by a blank.
std::string blanked(std::string text, std::string_view characters)
{
    for (char &c : text)
        if (characters.find(c) != std::string_view::npos)
            c = ' ';
    return text;
}

// Where a save writes: through a link to the file it names, so that the link
// survives.
std::string saveTarget(const std::string &fileName)
{
    struct stat info;
    if (::lstat(fileName.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char *resolved = ::realpath(fileName.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return fileName;
}

// What a save's temporary files are called: the file's name and this, then a
// part of their own. A save killed halfway leaves one behind.
constexpr std::string_view SavingSuffix = ".saving";

// A name for a save's temporary file that no other writer uses: two saves
// that ran at once (a second copy of the program, say) must never write into
// one file, or one of them would rename the other's half-written text over
// the settings file.
std::string freshSavingName(const std::string &target)
{
    static std::atomic<uint64_t> counter{0};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // splitmix64 over the process, the moment and a count.
    uint64_t x = (uint64_t(::getpid()) << 40) ^ uint64_t(now.tv_nsec) ^ (uint64_t(now.tv_sec) << 20) ^
                 (++counter * 0x9E3779B97F4A7C15u);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    x ^= x >> 31;
    static constexpr char Digits[] = "0123456789abcdef";
    std::string name = target + std::string(SavingSuffix) + "-";
    for (int i = 0; i < 12; ++i, x >>= 4)
        name += Digits[x & 15];
    return name;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// The stamp of a file just written with this text, from its descriptor.
FileStamp stampOf(const qz::FileDescriptor &file, const std::string &text)
{
    FileStamp stamp = LookAt(file.get());
    stamp.Hash = HashOf(text);
    return stamp;
}

// Writes the whole text and makes it durable; 0, or the errno of the failure.
int writeAndSync(const qz::FileDescriptor &file, const std::string &text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(file.get(), text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += std::size_t(n);
    }
    return ::fsync(file.get()) == 0 ? 0 : errno;
}

// A file written whole and made durable beside its place, then renamed over
// it: 0, or the errno of the failure (nothing is left behind then).
int replaceWhole(const std::string &path, const std::string &text)
{
    qz::FileDescriptor file;
    std::string temporary;
    for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
        temporary = freshSavingName(path);
        file = qz::FileDescriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!file.valid() && errno != EEXIST)
            break;
    }
    if (!file.valid())
        return errno;
    int error = writeAndSync(file, text);
    if (file.close() != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    const qz::FileDescriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
    return 0;
}

// Makes the folders of a path, as "mkdir -p" does; 0 or an errno.
int makeFolders(const std::string &folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error ? error.value() : 0;
}

// Writes the file where it stands (truncated, then the whole text, made
// durable); 0 or an errno.
int writeInPlace(const std::string &path, const std::string &text, FileStamp *stamp)
{
    qz::FileDescriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
    if (!file.valid())
        return errno;
    if (const int error = writeAndSync(file, text))
        return error;
    if (stamp)
        *stamp = stampOf(file, text);
    return file.close() == 0 ? 0 : errno;
}

// The copy kept before a save in place opens with this line, which names
// what the save was to write; an INI reader takes it as a comment, so the
// copy is the old settings file still.
constexpr std::string_view CopyMark = "; Zelk Alarm writes its settings file in place and keeps it here until done: ";

std::string copyHeader(const std::string &text)
{
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(HashOf(text)));
    return std::string(CopyMark) + std::to_string(text.size()) + " bytes, hash " + hash + "\r\n";
}

// The size and hash of the text a kept copy's save was to write, and the old
// file it keeps; none when the copy is not one.
struct KeptCopy {
    std::uint64_t Size = 0;
    std::uint64_t Hash = 0;
    std::string_view Old;
};

std::optional<KeptCopy> parseCopy(std::string_view bytes)
{
    if (!bytes.starts_with(CopyMark))
        return std::nullopt;
    const std::size_t end = bytes.find("\r\n");
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string line(bytes.substr(CopyMark.size(), end - CopyMark.size()));
    unsigned long long size = 0;
    unsigned long long hash = 0;
    if (std::sscanf(line.c_str(), "%llu bytes, hash %llx", &size, &hash) != 2)
        return std::nullopt;
    return KeptCopy{size, hash, bytes.substr(end + 2)};
}

} // namespace

int32_t StrToIntDef(const std::string &original, int32_t defaultValue)
{
    std::string text = original;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.replace(0, 2, "$");

    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size())
        return defaultValue;

    bool hex = false;
    if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
        hex = true;
        ++i;
    } else if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= text.size())
        return defaultValue;

    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        if (hex) {
            const int digit = hexDigit(text[i]);
            if (digit < 0)
                return defaultValue;
            value = value * 16 + uint64_t(digit);
            if (value > 0xFFFFFFFFu)
                return defaultValue;
        } else {
            if (text[i] < '0' || text[i] > '9')
                return defaultValue;
            value = value * 10 + uint64_t(text[i] - '0');
            if (value > (negative ? 2147483648u : 2147483647u))
                return defaultValue;
        }
    }
    // Two's complement in 32 bits, negated with wrap-around.
    uint32_t bits = static_cast<uint32_t>(value);
    if (negative)
        bits = 0u - bits;
    return static_cast<int32_t>(bits);
}

struct TMemIniFile::Section {
    std::string name;
    std::vector<std::string> lines;
    // Upper-cased key -> index of its last line; built once the section grows large.
    mutable std::unordered_map<std::string, std::size_t> keyIndex;
    mutable bool indexed = false;

    void indexLine(std::size_t at) const
    {
        std::size_t equals;
        if (isEntry(lines[at], equals))
            keyIndex[qz::AsciiUpperCase(lines[at].substr(0, equals))] = at;
    }

    // Index of the last line whose key matches, or npos.
    std::size_t find(const std::string &key) const
    {
        if (!indexed && lines.size() > IndexThreshold) {
            for (std::size_t i = 0; i < lines.size(); ++i)
                indexLine(i);
            indexed = true;
        }
        if (indexed) {
            const auto it = keyIndex.find(qz::AsciiUpperCase(key));
            return it == keyIndex.end() ? std::string::npos : it->second;
        }
        for (std::size_t i = lines.size(); i-- > 0;) {
            std::size_t equals;
            if (isEntry(lines[i], equals) && qz::SameTextAscii(std::string_view(lines[i]).substr(0, equals), key))
                return i;
        }
        return std::string::npos;
    }

    void append(std::string line)
    {
        lines.push_back(std::move(line));
        if (indexed)
            indexLine(lines.size() - 1);
    }
};

TMemIniFile::TMemIniFile(std::string fileName)
    : TMemIniFile(std::move(fileName), {})
{}

TMemIniFile::TMemIniFile(std::string fileName, const std::vector<std::string> &onlySections)
    : TMemIniFile(ReadContent(fileName), fileName, onlySections)
{}

TMemIniFile::FileContent TMemIniFile::ReadContent(const std::string &fileName)
{
    FileContent content;
    if (fileName.empty())
        return content; // a store of its own, over no file
    // Looked at first: a change made while the file is read then differs
    // from the stamp, and shows at the next look.
    content.Stamp = LookAt(fileName);
    content.Bytes = qz::ReadFileIfExists(fileName, MaxFileSize);
    if (content.Bytes)
        content.Stamp.Hash = HashOf(*content.Bytes);
    else
        content.Stamp = FileStamp(); // no file: the store starts empty
    return content;
}

TMemIniFile::TMemIniFile(const FileContent &content, std::string fileName, const std::vector<std::string> &onlySections)
    : m_fileName(std::move(fileName))
    , m_stamp(content.Stamp)
{
    if (content.Bytes)
        SetText(*content.Bytes, onlySections);
}

TMemIniFile::~TMemIniFile() = default;

void TMemIniFile::clear()
{
    m_sections.clear();
    m_sectionIndex.clear();
}

TMemIniFile::Section *TMemIniFile::findSection(const std::string &name) const
{
    const auto it = m_sectionIndex.find(qz::AsciiUpperCase(name));
    return it == m_sectionIndex.end() ? nullptr : it->second;
}

TMemIniFile::Section &TMemIniFile::addSection(const std::string &name)
{
    m_sections.push_back(std::make_unique<Section>());
    Section &section = *m_sections.back();
    section.name = name;
    m_sectionIndex[qz::AsciiUpperCase(name)] = &section;
    return section;
}

void TMemIniFile::SetText(const std::string &bytes)
{
    SetText(bytes, {});
}

void TMemIniFile::SetText(const std::string &bytes, const std::vector<std::string> &onlySections)
{
    clear();
    Section *current = nullptr;
    const auto wanted = [&onlySections](std::string_view name) {
        return onlySections.empty() || std::any_of(onlySections.begin(), onlySections.end(),
                                                   [name](const auto &only) { return qz::SameTextAscii(name, only); });
    };
    m_zeroByteLines = 0;
    m_firstZeroByteLine.reset();
    // A zero byte ends nothing but its own line: power cuts and sync tools
    // leave blocks of zeros in a file, and the lines after such a block are
    // the user's alarms as they were.
    const std::string_view all(bytes);
    // Looked for line by line only in a text that holds one at all.
    const bool anyZeroByte = all.find('\0') != std::string_view::npos;
    std::string_view sectionName; // of the line at hand, for the report
    std::size_t lineNumber = 0;
    // Editors put a UTF-8 byte-order mark before the first line; read as
    // text it would hide the first section's header. The store never writes
    // one: the file is UTF-8 anyway, and every reader understands it without.
    std::size_t start = all.starts_with(Utf8ByteOrderMark) ? Utf8ByteOrderMark.size() : 0;
    while (start < all.size()) {
        std::size_t stop = start;
        while (stop < all.size() && all[stop] != '\r' && all[stop] != '\n')
            ++stop;
        std::string_view line = qz::Trim(all.substr(start, stop - start));
        const bool zeroByte = anyZeroByte && all.substr(start, stop - start).find('\0') != std::string_view::npos;
        ++lineNumber;
        // What follows a zero byte on its line is not read: a value ends
        // there (and so does a key or a header).
        if (const std::size_t zero = zeroByte ? line.find('\0') : std::string_view::npos;
            zero != std::string_view::npos)
            line = qz::Trim(line.substr(0, zero));
        start = stop;
        if (start < all.size() && all[start] == '\r') {
            ++start;
            if (start < all.size() && all[start] == '\n')
                ++start;
        } else if (start < all.size()) {
            ++start; // a line feed
        }

        const bool header = line.size() >= 2 && line.front() == '[' && line.back() == ']';
        if (header)
            sectionName = qz::Trim(line.substr(1, line.size() - 2));
        if (zeroByte && m_zeroByteLines++ == 0) {
            const std::size_t equals = header ? std::string_view::npos : line.find('=');
            m_firstZeroByteLine = ZeroByteLine{
                lineNumber, std::string(sectionName),
                equals == std::string_view::npos ? std::string() : std::string(qz::Trim(line.substr(0, equals)))};
        }
        if (line.empty() || line[0] == ';')
            continue;
        if (header) {
            current = wanted(sectionName) ? &addSection(std::string(sectionName)) : nullptr;
        } else if (current) {
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos) {
                current->append(std::string(line));
            } else {
                const std::string_view key = qz::Trim(line.substr(0, equals));
                const std::string_view value = qz::Trim(line.substr(equals + 1));
                std::string entry;
                entry.reserve(key.size() + 1 + value.size());
                entry.append(key).append(1, '=').append(value);
                current->append(std::move(entry));
            }
        }
    }
    // A section read whole keeps only the room its lines take: with ten
    // thousand alarms the spare room of each section's list adds up to
    // megabytes the program would carry all day.
    for (const auto &section : m_sections)
        section->lines.shrink_to_fit();
}

const std::string *TMemIniFile::findValue(const std::string &section, const std::string &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return nullptr;
    const std::size_t at = s->find(key);
    return at == std::string::npos ? nullptr : &s->lines[at];
}

std::string TMemIniFile::ReadString(const std::string &section, const std::string &key,
                                    const std::string &defaultValue) const
{
    const std::string *line = findValue(section, key);
    return line ? line->substr(line->find('=') + 1) : defaultValue;
}

int32_t TMemIniFile::ReadInteger(const std::string &section, const std::string &key, int32_t defaultValue) const
{
    return StrToIntDef(ReadString(section, key, std::string()), defaultValue);
}

bool TMemIniFile::ReadBool(const std::string &section, const std::string &key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TMemIniFile::ValueExists(const std::string &section, const std::string &key) const
{
    return findValue(section, key) != nullptr;
}

void TMemIniFile::WriteString(const std::string &sectionName, const std::string &keyName, const std::string &text)
{
    // The file has no quoting, so a line break inside a value would start a
    // line of its own at the next reading: a stray key, or a whole section
    // that wins over the real one. A zero byte ends the value the reader
    // takes. Each becomes a blank here, so that the store and the file it
    // writes say the same.
    //
    // The program only writes fixed keys and section names, so their guard
    // need only keep the lines whole: a key loses "=" and line breaks, a
    // section name line breaks. A "]" inside a name is harmless (the reader
    // strips only the outer brackets of a header, and "[[b]]" is the section
    // "[b]"), so it is kept. Not guarded either: a key beginning with "["
    // beside a value ending in "]" reads as a header; no key of ours does.
    const std::string value = blanked(text, std::string_view("\r\n\0", 3));
    const std::string section = blanked(sectionName, std::string_view("\r\n\0", 3));
    const std::string key = blanked(keyName, std::string_view("=\r\n\0", 4));

    Section *s = findSection(section);
    if (!s)
        s = &addSection(section);
    std::string line = key + "=" + value;
    const std::size_t at = s->find(key);
    if (at == std::string::npos)
        s->append(std::move(line));
    else
        s->lines[at] = std::move(line); // same key, so the index stays right
}

void TMemIniFile::WriteInteger(const std::string &section, const std::string &key, int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void TMemIniFile::WriteBool(const std::string &section, const std::string &key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

std::string TMemIniFile::Text() const
{
    std::string text;
    for (const auto &section : m_sections) {
        text += '[';
        text += section->name;
        text += "]\r\n";
        for (const std::string &line : section->lines) {
            text += line;
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> TMemIniFile::SectionNames() const
{
    std::vector<std::string> names;
    names.reserve(m_sections.size());
    for (const auto &section : m_sections)
        names.push_back(section->name);
    return names;
}

void TMemIniFile::UpdateFile()
{
    UpdateFile(Text());
}

void TMemIniFile::UpdateFile(const std::string &text)
{
    auto fail = [this](int error) { throw EFCreateError(FileCreateMessage(m_fileName, SystemReason(error))); };

    const std::string target = saveTarget(m_fileName);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // Replacing the file by a rename asks only the folder's permission. A file
    // the user has made read-only must stay as it is, as it would for any
    // writer that opens it, so the file's own permission is asked first. Root
    // passes that check whatever the mode says, so a mode that lets nobody
    // write counts as read-only too.
    if (exists && ((old.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0))
        fail((old.st_mode & 0222) == 0 ? EACCES : errno);

    // A folder whose mode lets nobody make a file in it is read-only, also
    // to root, who could.
    struct stat folderInfo;
    const bool folderReadOnly = ::stat(folderOf(target).c_str(), &folderInfo) == 0 && (folderInfo.st_mode & 0222) == 0;
    // The kernel applies the umask to a new file's mode; an old file's mode
    // is then copied. Setting the umask here instead would change it for the
    // whole process, and a file another thread made in that moment would
    // get the wrong mode.
    std::string saving;
    qz::FileDescriptor temporary;
    for (int attempt = 0; attempt < 100 && !temporary.valid() && !folderReadOnly; ++attempt) {
        saving = freshSavingName(target);
        temporary = qz::FileDescriptor(::open(saving.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!temporary.valid() && errno != EEXIST)
            break;
    }
    if (!temporary.valid()) {
        const int error = folderReadOnly ? EACCES : errno;
        // The folder takes no new file (it is read-only) but the file itself
        // may be written: only in place, which an interrupted write leaves
        // short. So that it is never less than the old file or the new one,
        // the old one is first kept whole elsewhere, and put back at the
        // next start if the write did not end (RestoreInterruptedSave).
        // Without a place for that copy the save is refused, as for a file
        // that may not be written. Any other failure (a full disk) leaves
        // the old file alone.
        if (!exists || (error != EACCES && error != EPERM) || m_inPlaceCopy.empty())
            fail(error);
        // A copy already there is of a save in place that did not end: the
        // file may be short since, and the copy is the one to keep.
        if (::access(m_inPlaceCopy.c_str(), F_OK) != 0) {
            std::optional<std::string> old;
            try {
                old = qz::ReadFileIfExists(target, MaxFileSize);
            } catch (const std::exception &) {
            }
            if (!old || makeFolders(folderOf(m_inPlaceCopy)) != 0 ||
                replaceWhole(m_inPlaceCopy, copyHeader(text) + *old) != 0)
                fail(error);
        }
        FileStamp written;
        if (const int writeError = writeInPlace(target, text, &written))
            fail(writeError);
        m_stamp = written;
        ::unlink(m_inPlaceCopy.c_str());
        return;
    }

    auto abandon = [&](int error) {
        temporary.reset();
        ::unlink(saving.c_str());
        fail(error);
    };
    if (exists && ::fchmod(temporary.get(), old.st_mode & 07777) != 0)
        abandon(errno);
    if (const int error = writeAndSync(temporary, text))
        abandon(error);
    const FileStamp ours = stampOf(temporary, text);
    if (temporary.close() != 0)
        abandon(errno);
    if (::rename(saving.c_str(), target.c_str()) != 0)
        abandon(errno);
    // The rename changes the file's own change time: the stamp is taken
    // again, of the file that now stands there if that is still ours. If
    // another writer got in between, our own stamp stays, and the next look
    // sees theirs.
    FileStamp now = LookAt(target);
    now.Hash = ours.Hash;
    m_stamp = now.Exists && now.Device == ours.Device && now.Inode == ours.Inode ? now : ours;
    // Make the rename itself durable.
    const qz::FileDescriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
}

TMemIniFile::Restore TMemIniFile::RestoreInterruptedSave(const std::string &fileName, const std::string &copyName)
{
    Restore result;
    if (fileName.empty() || copyName.empty())
        return result;
    std::optional<std::string> copy;
    std::optional<std::string> current;
    try {
        copy = qz::ReadFileIfExists(copyName, MaxFileSize + 4096);
        if (!copy)
            return result;
        current = qz::ReadFileIfExists(saveTarget(fileName), MaxFileSize);
    } catch (const std::exception &) {
        return result; // looked at again at the next start
    }
    const std::optional<KeptCopy> kept = parseCopy(*copy);
    // The save ended, or never began; or the file is gone, or someone else
    // wrote more than either since (the copy is not what the user wants
    // back); or the copy is none of ours.
    const bool done = !kept || !current || (current->size() == kept->Size && HashOf(*current) == kept->Hash) ||
                      *current == kept->Old || current->size() > std::max<std::uint64_t>(kept->Size, kept->Old.size());
    if (!done) {
        if (const int error = writeInPlace(saveTarget(fileName), std::string(kept->Old), nullptr)) {
            result.Error = SystemReason(error);
            return result; // the copy stays for the next start
        }
        result.Restored = true;
    }
    ::unlink(copyName.c_str());
    return result;
}

void TMemIniFile::RemoveStaleSaves(const std::string &fileName, int64_t olderThanSeconds)
{
    if (fileName.empty())
        return;
    const std::string target = saveTarget(fileName);
    const std::string folder = folderOf(target);
    const std::size_t slash = target.rfind('/');
    const std::string prefix =
        (slash == std::string::npos ? target : target.substr(slash + 1)) + std::string(SavingSuffix);
    DIR *entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    const std::time_t limit = std::time(nullptr) - olderThanSeconds;
    while (const dirent *entry = ::readdir(entries)) {
        const std::string_view name(entry->d_name);
        // "<name>.saving" as older versions wrote it, and "<name>.saving-..."
        if (!name.starts_with(prefix) || (name.size() > prefix.size() && name[prefix.size()] != '-'))
            continue;
        struct stat info;
        if (::fstatat(::dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_mtime < limit)
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

} // namespace zelk
