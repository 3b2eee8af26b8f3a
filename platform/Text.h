#pragma once
// The conversions between the model's 8-bit texts and Qt's strings, under
// the names the platform layer and the windows use. They are qz's own
// (qzText.h), shared with the alarm clock, so that a text reads the same in
// a window and on the command line.

#include "qzText.h"

namespace platform {

using qz::fromQ;
using qz::fromQKeeping;
using qz::toQ;

} // namespace platform
