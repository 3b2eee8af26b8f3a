/*
 * Trims, joins, recases and compares text byte by byte. The two ordering functions return -1, 0 or
 * 1 and fold case with AsciiLower; CompareTextNatural also takes runs of digits as numbers and
 * leaves ties to CompareTextAscii. The view Trim returns points into the caller's text, which must
 * outlive it.
 */
#include "qzSTRING.h"

namespace qz {

namespace {

bool isSpaceOrControl(char c)
{
    // Where char is signed, bytes from 128 up would be negative without the cast and count as
    // control characters, and Trim would eat into UTF-8 letters.
    return static_cast<unsigned char>(c) <= 32;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The run of digits at the start of the text.
std::string_view digitRun(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    return text.substr(0, n);
}

// Two runs of digits by the numbers they write, however long they are.
int compareNumbers(std::string_view x, std::string_view y)
{
    // One digit is kept, so "000" becomes "0" and equals it.
    while (x.size() > 1 && x.front() == '0')
        x.remove_prefix(1);
    while (y.size() > 1 && y.front() == '0')
        y.remove_prefix(1);
    // With leading zeros gone, the longer run is the larger number, as "10" against "9", and runs
    // of equal length order as their characters do. Nothing is converted, so nothing can overflow.
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    const int order = x.compare(y);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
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
    // Only a blank first text drops the separator: "a" and an empty second with "-" give "a-".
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
    // Folding goes byte for byte, so texts of different length cannot match.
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
        const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // One text is the start of the other here, and the shorter comes first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareTextNatural(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const std::string_view x = digitRun(a.substr(i));
            const std::string_view y = digitRun(b.substr(j));
            if (const int order = compareNumbers(x, y))
                return order;
            // The numbers are equal, but their runs may differ in length: for "07" against "7", i
            // moves by 2 and j by 1.
            i += x.size();
            j += y.size();
            continue;
        }
        // A digit beside another character compares as a character: digits
        // stand together between '/' and ':', so the order stays one order.
        const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto y = static_cast<unsigned char>(AsciiLower(b[j]));
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Both texts ended level, yet may differ in leading zeros. Comparing characters puts "a07"
    // before "a7", so 0 is left for texts that differ in case at most.
    return CompareTextAscii(a, b);
}

} // namespace qz
