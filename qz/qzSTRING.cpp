#include "qzSTRING.h"

namespace qz {

static bool isSpaceOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

std::string Trim(const std::string &text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isSpaceOrControl(text[first]))
        ++first;
    while (last > first && isSpaceOrControl(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

bool IsBlank(const std::string &text)
{
    for (char c : text)
        if (!isSpaceOrControl(c))
            return false;
    return true;
}

std::string AppendWithSeparator(const std::string &first, const std::string &second,
                                const std::string &separator)
{
    if (IsBlank(first))
        return second;
    return first + separator + second;
}

} // namespace qz
