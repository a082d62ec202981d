#pragma once

#include <vector>

#include "kvoui/pintel/DrawingInterfaces.hpp"

namespace kvoui::pintel {

/// A pen as plain values; both back ends use it.
class BasicPen : public PenInterface {
public:
    BasicPen(const ColorRGBA& color, float width) : color_(color), width_(width) {}
    ColorRGBA GetColor() const override { return color_; }
    float GetWidth() const override { return width_; }

private:
    ColorRGBA color_;
    float width_;
};

/// A brush as a plain colour; both back ends use it.
class BasicBrush : public BrushInterface {
public:
    explicit BasicBrush(const ColorRGBA& color) : color_(color) {}
    ColorRGBA GetColor() const override { return color_; }

private:
    ColorRGBA color_;
};

/// A path kept as its list of elements, which each back end plays back when it strokes or
/// fills it. Rectangles become a move, three lines and a close; ellipses a move, four cubic
/// curves and a close.
class BasicPath : public PathInterface {
public:
    void MoveTo(const PointF& p) override;
    void LineTo(const PointF& p) override;
    void CurveTo(const PointF& c1, const PointF& c2, const PointF& end) override;
    void AddArc(const PointF& centre, float radius, float startAngle, float sweepAngle) override;
    void AddRect(const RectF& rect) override;
    void AddEllipse(const RectF& rect) override;
    void Close() override;
    void Clear() override { elements_.clear(); }
    bool IsEmpty() const override { return elements_.empty(); }
    const std::vector<PathElement>& GetElements() const override { return elements_; }

private:
    std::vector<PathElement> elements_;
};

/// Reads the size from the header of PNG data; false when the data does not start like a PNG
/// (signature and image header chunk) or the size is zero.
bool ReadPNGSize(const void* data, std::size_t size, int& width, int& height);

} // namespace kvoui::pintel
