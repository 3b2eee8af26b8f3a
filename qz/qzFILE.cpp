#include "qzFILE.h"

namespace qz {

std::string PathJoin(const std::string &folder, const std::string &name, char separator)
{
    std::string result = folder;
    if (!result.empty() && result.back() == separator)
        result.pop_back();
    if (name.empty() || name.front() != separator)
        result += separator;
    return result + name;
}

} // namespace qz
