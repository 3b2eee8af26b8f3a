#pragma once
// Joining a folder and a name into one path. Only the given separator counts;
// nothing else in either text is examined or normalised.

#include <string>

namespace qz {

// The separator of this platform's paths.
#ifdef _WIN32
inline constexpr char PathDelim = '\\';
#else
inline constexpr char PathDelim = '/';
#endif

// Folder and name joined by exactly one separator where neither supplies it:
// one trailing separator of the folder is dropped, and a name that starts
// with the separator is appended as it is.
std::string PathJoin(const std::string &folder, const std::string &name, char separator = PathDelim);

} // namespace qz
