#pragma once
// Conversions between the model's 8-bit texts and Qt's strings, the one
// pair that every part with Qt uses: the alarm clock and what the command
// line prints, the windows, and the platform layer.
//
// The model keeps texts as the bytes the settings file holds. This program
// writes UTF-8, but a file written on Windows holds Windows-1252 text, whose
// accented letters are no valid UTF-8. So each valid UTF-8 sequence reads as
// UTF-8 and every other byte as the Windows-1252 character it stands for; a
// text never shows replacement characters and never loses a letter.
//
// Back to bytes, a text is written as UTF-8. A Windows-1252 text read and
// written back would so change its bytes; fromQKeeping() keeps the bytes a
// text was read from as long as the user leaves it as it was.

#include <QString>

#include <string>

namespace qz {

namespace detail {

// The characters of the Windows-1252 bytes 0x80 to 0x9F. The five bytes
// that code page leaves unassigned stand for the control characters of the
// same number, as Windows itself reads them.
inline constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline char16_t fromWindows1252(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte);
}

// The length of the well-formed UTF-8 sequence that starts at text[i], or 0.
inline std::size_t utf8SequenceAt(const std::string &text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

// The character of a well-formed UTF-8 sequence of that length at text[i].
inline char32_t utf8CharacterAt(const std::string &text, std::size_t i, std::size_t length)
{
    static constexpr unsigned char LeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t character = static_cast<unsigned char>(text[i]) & LeadBits[length];
    for (std::size_t k = 1; k < length; ++k)
        character = (character << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return character;
}

} // namespace detail

inline QString toQ(const std::string &text)
{
    QString result;
    result.reserve(qsizetype(text.size()));
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = detail::utf8SequenceAt(text, i);
        if (length == 0) {
            result += QChar(detail::fromWindows1252(static_cast<unsigned char>(text[i])));
            ++i;
            continue;
        }
        // Decoded here rather than by Qt, which drops a byte-order mark.
        const char32_t character = detail::utf8CharacterAt(text, i, length);
        if (QChar::requiresSurrogates(character)) {
            result += QChar(QChar::highSurrogate(character));
            result += QChar(QChar::lowSurrogate(character));
        } else {
            result += QChar(char16_t(character));
        }
        i += length;
    }
    return result;
}

inline std::string fromQ(const QString &text)
{
    return text.toStdString();
}

// The bytes for a text the user may have changed: the original bytes while
// the text still reads as they do, else the text as UTF-8.
inline std::string fromQKeeping(const QString &text, const std::string &original)
{
    return toQ(original) == text ? original : fromQ(text);
}

} // namespace qz
