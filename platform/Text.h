#pragma once
// Conversions between the model's 8-bit texts and Qt's strings. The model's
// texts are bytes in the system's encoding, which is UTF-8 on this platform.

#include <QString>

#include <string>

namespace platform {

inline QString toQ(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline std::string fromQ(const QString &text)
{
    return text.toStdString();
}

} // namespace platform
