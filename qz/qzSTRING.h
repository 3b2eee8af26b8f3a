#pragma once
// Small text helpers shared by the whole program. Texts are 8-bit strings;
// a character's code is its byte value, compared unsigned. Case folding
// touches the ASCII letters only: names in the settings file, picture
// extensions and date patterns are ASCII, and bytes of other letters are
// left as they are.

#include <string>
#include <string_view>

namespace qz {

// True when the text holds nothing but characters of code 32 or less.
bool IsBlank(std::string_view text);

// Builds lists piece by piece: a blank first text is dropped and the second
// stands alone; otherwise first + separator + second, each unchanged.
std::string AppendWithSeparator(const std::string &first, const std::string &second, const std::string &separator);

// The text without the characters of code 32 or less at either end.
std::string_view Trim(std::string_view text);

constexpr char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

constexpr char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string AsciiUpperCase(std::string_view text);
std::string AsciiLowerCase(std::string_view text);
// Equal apart from the letter case of ASCII letters.
bool SameTextAscii(std::string_view a, std::string_view b);
// Orders two texts alphabetically without regard to the case of ASCII
// letters: negative, zero or positive. Other bytes compare unsigned, which
// for UTF-8 is the order of the code points.
int CompareTextAscii(std::string_view a, std::string_view b);
// As CompareTextAscii, except that a run of digits compares by the number
// it writes, so that "At 7:00am" comes before "At 10:00am". Runs of equal
// value ("07" and "7") compare equal there; two texts equal so far are then
// ordered by CompareTextAscii, so that only texts equal apart from case
// compare equal.
int CompareTextNatural(std::string_view a, std::string_view b);

} // namespace qz
