#include "MemIniFile.h"

#include "Errors.h"
#include "qzFILE.h"
#include "qzSTRING.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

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

// The one name a save writes under before its text takes the file's place.
// It is fixed rather than fresh for every save, so that a save killed halfway
// leaves at most one such file, and the next start or save knows what to
// remove.
std::string savingName(const std::string &target)
{
    return target + ".saving";
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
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
    : m_fileName(std::move(fileName))
{
    if (m_fileName.empty())
        return; // a store of its own, over no file
    // A save that was killed halfway left its text under the fixed name; the
    // settings file itself is still the old one, whole.
    ::unlink(savingName(saveTarget(m_fileName)).c_str());
    // No file: the store starts empty.
    if (const std::optional<std::string> bytes = qz::ReadFileIfExists(m_fileName, MaxFileSize))
        SetText(*bytes);
}

TMemIniFile::TMemIniFile(std::string fileName, const std::vector<std::string> &onlySections)
    : m_fileName(std::move(fileName))
{
    if (m_fileName.empty())
        return;
    ::unlink(savingName(saveTarget(m_fileName)).c_str());
    if (const std::optional<std::string> bytes = qz::ReadFileIfExists(m_fileName, MaxFileSize))
        SetText(*bytes, onlySections);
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
    const std::string_view all(bytes.data(), std::min(bytes.find('\0'), bytes.size()));
    // Editors put a UTF-8 byte-order mark before the first line; read as
    // text it would hide the first section's header. The store never writes
    // one: the file is UTF-8 anyway, and every reader understands it without.
    std::size_t start = all.starts_with(Utf8ByteOrderMark) ? Utf8ByteOrderMark.size() : 0;
    while (start < all.size()) {
        std::size_t stop = start;
        while (stop < all.size() && all[stop] != '\r' && all[stop] != '\n')
            ++stop;
        const std::string_view line = qz::Trim(all.substr(start, stop - start));
        start = stop;
        if (start < all.size() && all[start] == '\r') {
            ++start;
            if (start < all.size() && all[start] == '\n')
                ++start;
        } else if (start < all.size()) {
            ++start; // a line feed
        }

        if (line.empty() || line[0] == ';')
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string_view name = qz::Trim(line.substr(1, line.size() - 2));
            current = wanted(name) ? &addSection(std::string(name)) : nullptr;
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
    // that wins over the real one. A zero byte ends the text the reader looks
    // at, and every section after it would be gone. Each becomes a blank here,
    // so that the store and the file it writes say the same.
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

void TMemIniFile::UpdateFile() const
{
    auto fail = [this](int error) { throw EFCreateError(FileCreateMessage(m_fileName, SystemReason(error))); };

    const std::string target = saveTarget(m_fileName);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // Replacing the file by a rename asks only the folder's permission. A file
    // the user has made read-only must stay as it is, as it would for any
    // writer that opens it, so the file's own permission is asked first.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        fail(errno);

    const std::string text = Text();
    const std::string saving = savingName(target);
    ::unlink(saving.c_str()); // what a save killed halfway left behind
    // The kernel applies the umask to a new file's mode; an old file's mode
    // is then copied. Setting the umask here instead would change it for the
    // whole process, and a file another thread made in that moment would
    // get the wrong mode.
    qz::FileDescriptor temporary(::open(saving.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!temporary.valid()) {
        const int error = errno;
        if (!exists || (error != EACCES && error != EPERM))
            fail(error);
        // The folder takes no new file (it is read-only) but the file itself
        // may be written: write it in place, as a plain writer would. An
        // interrupted write can then leave it short, which is still better
        // than refusing every save for good. Any other failure (a full disk)
        // leaves the old file alone.
        qz::FileDescriptor file(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
        if (!file.valid())
            fail(errno);
        if (const int writeError = writeAndSync(file, text))
            fail(writeError);
        if (file.close() != 0)
            fail(errno);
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
    if (temporary.close() != 0)
        abandon(errno);
    if (::rename(saving.c_str(), target.c_str()) != 0)
        abandon(errno);
    // Make the rename itself durable.
    const qz::FileDescriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
}

} // namespace zelk
