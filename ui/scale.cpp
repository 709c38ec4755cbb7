/*
 * Scales the model's pixels to the device's by a reduced ratio num/den, taken from a dpi over 96
 * or from a factor. It picks a ratio the screen has room for and fills a device surface from the
 * model surface. A whole-number ratio copies each model pixel into a k by k block; any other ratio
 * averages the model pixels each device pixel covers, weighted by overlap. DevicePicture holds the
 * device copy: show rebuilds it whole when the ratio changes, and refresh rescales only the device
 * rectangle that a changed model rectangle covers.
 */
#include "ui/scale.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ui::scale {

namespace {

Ratio reduced(int num, int den)
{
    // Example: 144 dpi gives 144/96, which reduces to 3/2.
    const int g = std::gcd(num, den);
    return {num / g, den / g};
}

// Floor and ceiling of a / b for b > 0.
int floorDiv(long long a, long long b)
{
    // Example: floorDiv(-3, 2) = -((3+1)/2) = -2, while plain division would give -1. ceilDiv(3,
    // 2) = -floorDiv(-3, 2) = 2.
    return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

int ceilDiv(long long a, long long b)
{
    return -floorDiv(-a, b);
}

} // namespace

Ratio fromDpi(int dpi)
{
    // The dpi is clamped to at least 1, so num stays positive and the gcd is never 0.
    return reduced(std::max(dpi, 1), 96);
}

Ratio fromFactor(double factor)
{
    // Example: a factor of 1.25 gives 120 dpi, which reduces to 5/4.
    return fromDpi(static_cast<int>(std::lround(factor * 96.0)));
}

int deviceLength(int modelLength, Ratio r)
{
    // Rounds to the nearest pixel, with halves going up. At 5/4, 101 becomes (1010+4)/8 = 126
    // (from 126.25), and 2 becomes (20+4)/8 = 3 (from 2.5).
    return floorDiv(2LL * modelLength * r.num + r.den, 2LL * r.den);
}

Ratio fitting(Ratio screen, int modelWidth, int modelHeight, int roomWidth, int roomHeight)
{
    const auto fits = [&](Ratio r) {
        return deviceLength(modelWidth, r) <= roomWidth && deviceLength(modelHeight, r) <= roomHeight;
    };
    if (fits(screen))
        return screen;
    // Falls back to whole ratios below the screen's, down to 2. For a screen of 5/2 that means
    // only 2/1. When none of them fits, a default Ratio is returned, which show treats as no
    // picture.
    for (int whole = screen.num / screen.den; whole > 1; --whole) {
        if (fits({whole, 1}))
            return {whole, 1};
    }
    return {};
}

// Example at 3/2: model columns 5 to 7 become device columns floor(15/2) = 7 to ceil(21/2) = 11.
// The result is clipped to the device size.
PixelRect deviceArea(const PixelRect& changed, Ratio r, int modelWidth, int modelHeight)
{
    // Device pixel X covers model [X * den / num, (X + 1) * den / num).
    const PixelRect area{floorDiv(1LL * changed.x0 * r.num, r.den), floorDiv(1LL * changed.y0 * r.num, r.den),
                         ceilDiv(1LL * changed.x1 * r.num, r.den), ceilDiv(1LL * changed.y1 * r.num, r.den)};
    return intersected(area, {0, 0, deviceLength(modelWidth, r), deviceLength(modelHeight, r)});
}

double toModel(double device, Ratio r)
{
    return device * r.den / r.num;
}

void present(const Surface& model, Ratio r, Surface& device, const PixelRect& wanted)
{
    const PixelRect area = intersected(wanted, device.rect());
    if (isEmpty(area) || model.empty())
        return;
    if (r.den == 1) {
        // Each model row makes k device rows alike: the first is enlarged
        // pixel by pixel, the rest copied from it.
        const int k = r.num;
        for (int y = area.y0; y < area.y1; ++y) {
            Pixel* out = device.row(y);
            // With k = 3, rows 0, 3 and 6 are filled from the model and rows 1 and 2 are copied
            // from the row above. The first row of the area is always filled from the model, since
            // the row above it may lie outside the area and be stale.
            if (y > area.y0 && y % k != 0) {
                std::copy(device.row(y - 1) + area.x0, device.row(y - 1) + area.x1, out + area.x0);
                continue;
            }
            const Pixel* in = model.row(std::min(y / k, model.height() - 1));
            for (int x = area.x0; x < area.x1; ++x)
                out[x] = in[std::min(x / k, model.width() - 1)];
        }
        return;
    }
    // In units of 1/num of a model pixel, device pixel X spans
    // [X * den, (X + 1) * den) and model pixel m spans [m * num, (m + 1) * num).
    struct Span {
        int first;
        int weights[8];
        int count;
    };
    // The weights are overlap lengths and add up to den when at most 8 model pixels overlap.
    // Example at 3/2: device X = 1 spans [2,4), which overlaps model 0 by 1 and model 1 by 1.
    const auto span = [&](int X) {
        Span s{};
        const long long from = 1LL * X * r.den, to = from + r.den;
        s.first = floorDiv(from, r.num);
        for (int m = s.first; 1LL * m * r.num < to && s.count < 8; ++m) {
            const long long lo = std::max(from, 1LL * m * r.num), hi = std::min(to, 1LL * (m + 1) * r.num);
            s.weights[s.count++] = static_cast<int>(hi - lo);
        }
        return s;
    };
    // total is den squared, the area of one device pixel in these units, so each channel is a
    // weighted average rounded half up. The alpha channel is always set opaque.
    const long long total = 1LL * r.den * r.den;
    for (int Y = area.y0; Y < area.y1; ++Y) {
        const Span sy = span(Y);
        Pixel* out = device.row(Y);
        for (int X = area.x0; X < area.x1; ++X) {
            const Span sx = span(X);
            long long red = 0, green = 0, blue = 0;
            for (int j = 0; j < sy.count; ++j) {
                const Pixel* in = model.row(std::min(sy.first + j, model.height() - 1));
                for (int i = 0; i < sx.count; ++i) {
                    const Pixel p = in[std::min(sx.first + i, model.width() - 1)];
                    const long long w = 1LL * sy.weights[j] * sx.weights[i];
                    red += w * ((p >> 16) & 0xFF);
                    green += w * ((p >> 8) & 0xFF);
                    blue += w * (p & 0xFF);
                }
            }
            const auto channel = [&](long long sum) { return static_cast<Pixel>((sum + total / 2) / total); };
            out[X] = 0xFF000000u | (channel(red) << 16) | (channel(green) << 8) | channel(blue);
        }
    }
}

void DevicePicture::show(const Surface& model, Ratio ratio)
{
    // With the same ratio and a picture already present, nothing is rebuilt, because refresh keeps
    // the picture current. A default Ratio keeps no picture at all.
    if (ratio == ratio_ && (ratio == Ratio{} || !device_.empty()))
        return;
    ratio_ = ratio;
    if (ratio == Ratio{}) {
        device_ = {};
        return;
    }
    device_ = Surface(deviceLength(model.width(), ratio), deviceLength(model.height(), ratio));
    present(model, ratio, device_, device_.rect());
}

// Returns the device rectangle it repainted, or an empty one when there is no picture.
PixelRect DevicePicture::refresh(const Surface& model, const PixelRect& changed)
{
    if (device_.empty())
        return {};
    const PixelRect area = deviceArea(changed, ratio_, model.width(), model.height());
    present(model, ratio_, device_, area);
    return area;
}

} // namespace ui::scale
