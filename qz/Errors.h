#pragma once
// Errors travel through the program as exceptions that carry the text the
// user will read. Each kind of failure has its own class so that callers and
// tests can tell them apart; the message is always complete and ready to show.

#include <stdexcept>
#include <string>

namespace zelk {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message)
        : std::runtime_error(message)
    {}
    std::string Message() const { return what(); }
};

// A date or time built from parts that are out of range.
class EConvertError : public Exception {
    using Exception::Exception;
};

// Floating-point failures: the arithmetic runs with these traps enabled.
class EZeroDivide : public Exception {
public:
    EZeroDivide()
        : Exception("Floating point division by zero")
    {}
};

class EInvalidOp : public Exception {
public:
    EInvalidOp()
        : Exception("Invalid floating point operation")
    {}
};

// A file that exists but cannot be opened or read.
class EFOpenError : public Exception {
    using Exception::Exception;
};

// A file that cannot be created or written.
class EFCreateError : public Exception {
    using Exception::Exception;
};

// A picture whose file name or content no reader accepts.
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};

// "Cannot open file "<path>". <reason>" with the absolute path.
std::string FileOpenMessage(const std::string &path, const std::string &reason);
// "Cannot create file "<path>". <reason>" with the absolute path.
std::string FileCreateMessage(const std::string &path, const std::string &reason);
// The absolute form of a path, as the messages above show it.
std::string AbsolutePath(const std::string &path);
// The system's text for an errno value.
std::string SystemReason(int errorNumber);

} // namespace zelk
