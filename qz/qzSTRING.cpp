/*
 * Compares, folds and trims 8-bit texts byte by byte, without regard to locale or encoding.
 * IsBlank() rests on Trim() and AppendWithSeparator() on IsBlank(), so the three share one notion
 * of blank.
 */
#include "qzSTRING.h"

namespace qz {

namespace {

bool isSpaceOrControl(char c)
{
    // Without the cast, a signed char would make bytes from 0x80 up negative, and Trim() would eat
    // accented letters.
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && isSpaceOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpaceOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

std::string AppendWithSeparator(const std::string &first, const std::string &second, const std::string &separator)
{
    if (IsBlank(first))
        return second;
    return first + separator + second;
}

std::string AsciiUpperCase(std::string_view text)
{
    std::string result(text);
    for (char &c : result)
        c = AsciiUpper(c);
    return result;
}

std::string AsciiLowerCase(std::string_view text)
{
    std::string result(text);
    for (char &c : result)
        c = AsciiLower(c);
    return result;
}

bool SameTextAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i]))
            return false;
    return true;
}

int CompareTextAscii(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Folding to lower case puts "_" (95) before the letters (97 to 122); upper case would put
        // it after them.
        const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With no difference so far the shorter text comes first: "ab" before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace qz
