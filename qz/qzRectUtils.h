#pragma once
// Rectangle arithmetic for placing pictures. Right and bottom edges are
// exclusive, so a rectangle from 0 to 10 is 10 wide.

#include <cstdint>

namespace qz {

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const TRect &) const = default;
};

// A division in extended precision that fails as the floating-point traps
// would: a zero divisor raises EZeroDivide, or EInvalidOp when the dividend
// is zero as well.
long double Divide(long double dividend, long double divisor);

// The largest rectangle with the source's proportions that fits inside the
// bounds, centred in them; small sources are enlarged. The ratio and the
// rounding are done in extended precision. A source of zero width or height
// raises EZeroDivide or EInvalidOp, and then result is left untouched.
void FitRect(const TRect &bounds, const TRect &source, TRect &result);

} // namespace qz
