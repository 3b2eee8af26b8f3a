#include "qzRectUtils.h"

#include "Errors.h"

#include <cmath>

namespace qz {

namespace {

// Integer arithmetic wraps on overflow, as 32-bit machine arithmetic does.
int32_t wrap(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// Round to the nearest integer, halves to even, into a 64-bit integer; a value
// that does not fit is an invalid operation.
int64_t roundToInt(long double value)
{
    const long double rounded = std::nearbyint(value);
    if (!(rounded >= -9223372036854775808.0L && rounded < 9223372036854775808.0L))
        throw zelk::EInvalidOp();
    return static_cast<int64_t>(rounded);
}

} // namespace

long double Divide(long double dividend, long double divisor)
{
    if (divisor == 0.0L) {
        if (dividend == 0.0L || std::isnan(dividend))
            throw zelk::EInvalidOp();
        throw zelk::EZeroDivide();
    }
    return dividend / divisor;
}

void FitRect(const TRect &bounds, const TRect &source, TRect &result)
{
    const int32_t W = wrap(int64_t(bounds.Right) - bounds.Left);
    const int32_t H = wrap(int64_t(bounds.Bottom) - bounds.Top);
    const int32_t sourceWidth = wrap(int64_t(source.Right) - source.Left);
    const int32_t sourceHeight = wrap(int64_t(source.Bottom) - source.Top);

    const double r = static_cast<double>(Divide(sourceWidth, sourceHeight));
    int32_t h = wrap(roundToInt(Divide(W, r)));
    int32_t w = W;
    if (h >= H) {
        h = H;
        const int32_t byHeight = wrap(roundToInt(static_cast<long double>(H) * r));
        w = W < byHeight ? W : byHeight;
    }

    TRect fitted;
    fitted.Left = wrap(int64_t(wrap(int64_t(bounds.Left) + bounds.Right)) - w) / 2;
    fitted.Top = wrap(int64_t(wrap(int64_t(bounds.Top) + bounds.Bottom)) - h) / 2;
    fitted.Right = wrap(int64_t(fitted.Left) + w);
    fitted.Bottom = wrap(int64_t(fitted.Top) + h);
    result = fitted;
}

} // namespace qz
