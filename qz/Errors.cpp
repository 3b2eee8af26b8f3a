/*
 * Builds the texts of file errors from a translated sentence, the file's absolute path and a
 * reason supplied by the caller.
 */
#include "Errors.h"

#include "Translate.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace zelk {

std::string AbsolutePath(const std::string &path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // When the absolute form cannot be made, the path as given still names the file, so the error
    // being reported is not lost to another one.
    return error ? path : absolute.string();
}

std::string SystemReason(int errorNumber)
{
    return std::generic_category().message(errorNumber);
}

std::string FileOpenMessage(const std::string &path, const std::string &reason)
{
    //: %2 is why, a sentence of its own.
    return WithArgs(translate("Errors", "Cannot open file \"%1\". %2"), {AbsolutePath(path), reason});
}

std::string FileCreateMessage(const std::string &path, const std::string &reason)
{
    return WithArgs(translate("Errors", "Cannot create file \"%1\". %2"), {AbsolutePath(path), reason});
}

} // namespace zelk
