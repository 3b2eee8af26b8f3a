#pragma once
// Small text helpers shared by the whole program. Texts are 8-bit strings;
// a character's code is its byte value, compared unsigned.

#include <string>

namespace qz {

// True when the text holds nothing but characters of code 32 or less.
bool IsBlank(const std::string &text);

// Builds lists piece by piece: a blank first text is dropped and the second
// stands alone; otherwise first + separator + second, each unchanged.
std::string AppendWithSeparator(const std::string &first, const std::string &second,
                                const std::string &separator);

// Removes every character of code 32 or less from both ends.
std::string Trim(const std::string &text);

} // namespace qz
