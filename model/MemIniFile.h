#pragma once
// The in-memory settings store over one INI file.
//
// The whole file is read when the store is created; every read and write of a
// setting then works on memory, and UpdateFile writes the whole store back.
// Sections and the lines inside each keep the order they had in the file;
// names compare without regard to letter case, and where a name occurs twice
// the last one wins. Lines without "=" are kept and written back but never
// found by a key. Values carry no quoting: they are written as they stand,
// except that a line break or a zero byte inside one becomes a blank, since
// either would split the line or cut it short at the next reading. A zero
// byte read from a file ends only its own line: what follows it on that line
// is not read, and the lines after it are. A UTF-8
// byte-order mark at the very start of the file (editors add one) is passed
// over and not written back.
//
// The store remembers what the file held when it was read or last written
// (Stamp), so that its owner can tell whether someone else has changed it
// since. Reading never removes or changes a file.
//
// Lookups do not walk the section list: an index from upper-cased name to the
// last section of that name is kept, and large sections (the application
// section holds one key per alarm) get a key index of their own.

#include "FileStamp.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zelk {

// Reads a whole text as an integer: optional spaces, an optional sign, then
// decimal digits (within the 32-bit range) or a hexadecimal prefix ("$", "x",
// "X", "0x", "0X") and up to FFFFFFFF taken as two's complement. Anything
// else gives the default.
int32_t StrToIntDef(const std::string &text, int32_t defaultValue);

class TMemIniFile {
public:
    // The largest file the store reads: far more than a hundred thousand
    // alarms take (some 30 MB with short texts), and still an amount of
    // memory a desktop can spare for the moment of reading.
    static constexpr std::uint64_t MaxFileSize = std::uint64_t(256) * 1024 * 1024;

    // What one reading of a file found: its bytes (none when there is no
    // file) and its stamp, looked at before the bytes were read.
    struct FileContent {
        std::optional<std::string> Bytes;
        FileStamp Stamp;
    };
    // Reads a file once, for stores to be made from it; errors as below.
    static FileContent ReadContent(const std::string &fileName);

    // Reads the file when it exists; a missing file gives an empty store. A
    // file that exists but cannot be read, or holds more than MaxFileSize,
    // raises EFOpenError. An empty name gives an empty store over no file.
    explicit TMemIniFile(std::string fileName);
    // Reads only the named sections of the file (names compare as
    // everywhere, without regard to letter case): a quick look at a large
    // file before it is read whole. Errors as above.
    TMemIniFile(std::string fileName, const std::vector<std::string> &onlySections);
    // A store over the file made from what a reading of it found, whole or
    // only the named sections: a quick look and then the whole store from
    // one reading.
    TMemIniFile(const FileContent &content, std::string fileName, const std::vector<std::string> &onlySections = {});
    ~TMemIniFile();
    TMemIniFile(const TMemIniFile &) = delete;
    TMemIniFile &operator=(const TMemIniFile &) = delete;

    const std::string &FileName() const { return m_fileName; }
    // The file as it was when this store read it, or when UpdateFile last
    // wrote it: looked at before the reading, so that a change made while
    // it was read shows at the next look.
    const FileStamp &Stamp() const { return m_stamp; }

    std::string ReadString(const std::string &section, const std::string &key, const std::string &defaultValue) const;
    int32_t ReadInteger(const std::string &section, const std::string &key, int32_t defaultValue) const;
    bool ReadBool(const std::string &section, const std::string &key, bool defaultValue) const;
    // Whether the section holds the key (also with an empty value).
    bool ValueExists(const std::string &section, const std::string &key) const;

    // CR, LF and zero bytes in the value, the key and the section name
    // become blanks, and so does "=" in the key.
    void WriteString(const std::string &section, const std::string &key, const std::string &value);
    void WriteInteger(const std::string &section, const std::string &key, int32_t value);
    void WriteBool(const std::string &section, const std::string &key, bool value);

    // Writes the whole store to the file. The new text goes to a file of its
    // own beside it ("<name>.saving-" and a name no other writer has), which
    // then replaces the old file in one step, so an interrupted or failed
    // write leaves the old file whole. A file that may not be written, by
    // its permissions or because its mode gives nobody the right to write
    // it (which root would otherwise ignore), is left alone. A writable file
    // in a folder that takes no new file (by its permissions, or its mode
    // for root) is written in place, but only where the old file can first
    // be kept whole (SetInPlaceCopy), and the copy is removed once the write
    // is done; else it is left alone too. Failure raises EFCreateError
    // ("Cannot create file "<absolute path>". <reason>").
    void UpdateFile();
    // Writes an INI text over the file, as UpdateFile writes the store's
    // own, for a writer that puts the text together itself.
    void UpdateFile(const std::string &text);

    // Where a save that can only write the file in place keeps the old file
    // meanwhile (a file of its own, in a folder made when needed); empty:
    // such a save is refused.
    void SetInPlaceCopy(std::string copyName) { m_inPlaceCopy = std::move(copyName); }
    const std::string &InPlaceCopy() const { return m_inPlaceCopy; }

    // Before the file is read at start: a save in place that was cut off
    // left the file shorter than both the old text and the new one, and the
    // copy kept before it is put back over it (Restored). When the file is
    // whole (the old one or the new one), missing, or longer than either
    // (someone else's since), the copy is merely removed. A copy that cannot
    // be put back stays for the next start, and Error says why.
    struct Restore {
        bool Restored = false;
        std::string Error;
    };
    static Restore RestoreInterruptedSave(const std::string &fileName, const std::string &copyName);

    // Removes what saves killed halfway left beside the file (its
    // "<name>.saving" files), when they are older than the given number of
    // seconds: a younger one may be a save still under way. Only the one
    // program that writes the file may call this; failures are ignored.
    static void RemoveStaleSaves(const std::string &fileName, int64_t olderThanSeconds);

    // The text UpdateFile writes.
    std::string Text() const;
    // Replaces the whole store by the content of an INI text.
    void SetText(const std::string &bytes);
    // The same, keeping only the sections whose names are listed.
    void SetText(const std::string &bytes, const std::vector<std::string> &onlySections);

    // Section names in list order, duplicates included.
    std::vector<std::string> SectionNames() const;

    // A line of the text last read that held a zero byte: its number
    // (counting from 1), the section it stood in and its key (empty when
    // there is none, or none before the zero byte).
    struct ZeroByteLine {
        std::size_t Number = 0;
        std::string Section;
        std::string Key;
    };
    // How many lines held a zero byte, and the first of them.
    std::size_t ZeroByteLines() const { return m_zeroByteLines; }
    const std::optional<ZeroByteLine> &FirstZeroByteLine() const { return m_firstZeroByteLine; }

private:
    struct Section;

    Section *findSection(const std::string &name) const;
    Section &addSection(const std::string &name);
    const std::string *findValue(const std::string &section, const std::string &key) const;
    void clear();

    std::string m_fileName;
    std::string m_inPlaceCopy;
    FileStamp m_stamp;
    std::vector<std::unique_ptr<Section>> m_sections;
    std::unordered_map<std::string, Section *> m_sectionIndex;
    std::size_t m_zeroByteLines = 0;
    std::optional<ZeroByteLine> m_firstZeroByteLine;
};

} // namespace zelk
