/*
 * Records drawing paths as flat lists of elements and reads the pixel size out of a PNG header.
 * Path calls append to one vector in call order, and rectangles and ellipses are built from the
 * primitive calls, so a back end replays them without special cases. Coordinates are stored
 * unchecked; the Cairo replay leaves out elements that are not finite. The PNG reader keeps no
 * state and lets the Cairo supplier turn down an image before decoding it.
 */
#include "kvoui/pintel/BasicDrawingObjects.hpp"

#include <cstring>

namespace kvoui::pintel {

namespace {

PathElement Element(PathElement::Verb verb, const PointF& a = {}, const PointF& b = {},
                    const PointF& c = {}) {
    PathElement e;
    e.verb = verb;
    e.points[0] = a;
    e.points[1] = b;
    e.points[2] = c;
    return e;
}

} // namespace

void BasicPath::MoveTo(const PointF& p) { elements_.push_back(Element(PathElement::Verb::kMoveTo, p)); }

void BasicPath::LineTo(const PointF& p) { elements_.push_back(Element(PathElement::Verb::kLineTo, p)); }

void BasicPath::CurveTo(const PointF& c1, const PointF& c2, const PointF& end) {
    elements_.push_back(Element(PathElement::Verb::kCurveTo, c1, c2, end));
}

// The centre goes into the first point. Angles are in degrees, which the Cairo replay converts to
// radians; a negative sweep runs backwards, so start 90 with sweep -90 ends at 0.
void BasicPath::AddArc(const PointF& centre, float radius, float startAngle, float sweepAngle) {
    PathElement e = Element(PathElement::Verb::kArc, centre);
    e.radius = radius;
    e.startAngle = startAngle;
    e.sweepAngle = sweepAngle;
    elements_.push_back(e);
}

void BasicPath::AddRect(const RectF& r) {
    MoveTo(PointF(r.left, r.top));
    LineTo(PointF(r.left + r.width, r.top));
    LineTo(PointF(r.left + r.width, r.top + r.height));
    LineTo(PointF(r.left, r.top + r.height));
    Close();
}

void BasicPath::AddEllipse(const RectF& r) {
    // Four cubic quarter arcs; k is the usual control distance for a quarter circle.
    constexpr float k = 0.5522847498f;
    const float rx = r.width * 0.5f;
    const float ry = r.height * 0.5f;
    const float cx = r.left + rx;
    const float cy = r.top + ry;
    // For a 100 by 50 rectangle at the origin, this starts at (100, 25) and the first curve ends
    // at (50, 50), with controls near (100, 38.8) and (77.6, 50).
    MoveTo(PointF(cx + rx, cy));
    CurveTo(PointF(cx + rx, cy + k * ry), PointF(cx + k * rx, cy + ry), PointF(cx, cy + ry));
    CurveTo(PointF(cx - k * rx, cy + ry), PointF(cx - rx, cy + k * ry), PointF(cx - rx, cy));
    CurveTo(PointF(cx - rx, cy - k * ry), PointF(cx - k * rx, cy - ry), PointF(cx, cy - ry));
    CurveTo(PointF(cx + k * rx, cy - ry), PointF(cx + rx, cy - k * ry), PointF(cx + rx, cy));
    Close();
}

void BasicPath::Close() { elements_.push_back(Element(PathElement::Verb::kClose)); }

// The outputs are written only on success, so a caller's values survive a failure.
bool ReadPNGSize(const void* data, std::size_t size, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Signature, then the first chunk: length (4), "IHDR", width (4), height (4).
    if (bytes == nullptr || size < 24 || std::memcmp(bytes, kSignature, 8) != 0 ||
        std::memcmp(bytes + 12, "IHDR", 4) != 0) {
        return false;
    }
    // Big-endian: 00 00 01 2C gives 300. Widening before the shift keeps a high first byte out of
    // int's sign bit.
    const auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned long>(bytes[at]) << 24) |
               (static_cast<unsigned long>(bytes[at + 1]) << 16) |
               (static_cast<unsigned long>(bytes[at + 2]) << 8) | bytes[at + 3];
    };
    const unsigned long w = be32(16);
    const unsigned long h = be32(20);
    // Larger values would not fit the int outputs.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFul || h > 0x7FFFFFFFul) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace kvoui::pintel
