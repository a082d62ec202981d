#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "kvocore/RefCountedObject.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvocore/geom/RectT.hpp"
#include "kvoui/pintel/ColorRGBA.hpp"

namespace kvoui::pintel {

using PointF = kvocore::geom::PointT<float>;
using RectF = kvocore::geom::RectT<float>;

/// A font made by a supplier: a family name, a style name and a size in points.
class FontInterface : public kvocore::utility::RefCountedObject {
public:
    virtual const UTF16String& GetName() const = 0;
    virtual const UTF16String& GetStyle() const = 0;
    virtual float GetSize() const = 0;
    /// Advance width of `text` set in this font, in pixels.
    virtual float MeasureTextWidth(const UTF16String& text) const = 0;
    /// Distance from the baseline to the top of the tallest glyphs, in pixels.
    virtual float GetAscent() const = 0;
    /// Distance from the baseline to the bottom of the lowest glyphs, in pixels (positive).
    virtual float GetDescent() const = 0;
};

/// A pen: the colour and width with which lines, paths and outlines are stroked.
class PenInterface : public kvocore::utility::RefCountedObject {
public:
    virtual ColorRGBA GetColor() const = 0;
    virtual float GetWidth() const = 0;
};

/// A brush: the colour with which paths and shapes are filled.
class BrushInterface : public kvocore::utility::RefCountedObject {
public:
    virtual ColorRGBA GetColor() const = 0;
};

/// One element of a path, with its exact geometry.
struct PathElement {
    enum class Verb {
        kMoveTo,  ///< points[0]: the new current point
        kLineTo,  ///< points[0]: the end of a straight segment
        kCurveTo, ///< points[0], points[1]: control points; points[2]: the end
        kArc,     ///< points[0]: centre; radius, start and sweep in degrees (clockwise on screen)
        kClose,   ///< back to the start of the current figure
    };
    Verb verb = Verb::kMoveTo;
    PointF points[3];
    float radius = 0.0f;
    float startAngle = 0.0f;
    float sweepAngle = 0.0f;
};

/// A path: figures of lines, Bezier curves and arcs, built in node coordinates and then stroked
/// or filled on a surface.
class PathInterface : public kvocore::utility::RefCountedObject {
public:
    virtual void MoveTo(const PointF& p) = 0;
    virtual void LineTo(const PointF& p) = 0;
    virtual void CurveTo(const PointF& c1, const PointF& c2, const PointF& end) = 0;
    /// Adds an arc of a circle: angles in degrees, 0 along +x, positive sweeps turning clockwise
    /// on screen. A sweep of 360 gives a full circle.
    virtual void AddArc(const PointF& centre, float radius, float startAngle, float sweepAngle) = 0;
    /// Adds a closed rectangle as its own figure.
    virtual void AddRect(const RectF& rect) = 0;
    /// Adds a closed ellipse inscribed in `rect` as its own figure.
    virtual void AddEllipse(const RectF& rect) = 0;
    virtual void Close() = 0;
    virtual void Clear() = 0;
    virtual bool IsEmpty() const = 0;
    /// The elements in the order added; AddRect and AddEllipse are stored as move, lines or curves
    /// and a close.
    virtual const std::vector<PathElement>& GetElements() const = 0;
};

/// A decoded picture (from PNG data) that a surface can draw.
class ImageInterface : public kvocore::utility::RefCountedObject {
public:
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
};

/// A drawing target. Coordinates are those of the node being drawn: the surface keeps a
/// translation and a clip that `Save` and `Restore` bracket.
class SurfaceInterface : public kvocore::utility::RefCountedObject {
public:
    /// Fill rules of `FillPath`.
    static constexpr int kFillEvenOdd = 0;
    static constexpr int kFillNonZero = 1;
    /// Drawing modes of `SetDrawingMode`: 1 turns antialiasing on, 0 off.
    static constexpr int kModeAliased = 0;
    static constexpr int kModeAntialiased = 1;

    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;

    virtual void SetDrawingMode(int mode) = 0;
    virtual void Save() = 0;
    virtual void Restore() = 0;
    /// Moves the origin by (dx, dy); later coordinates are relative to the new origin.
    virtual void Translate(float dx, float dy) = 0;
    /// Narrows the clip to `rect` (in current coordinates).
    virtual void ClipRect(const RectF& rect) = 0;
    /// The current origin in surface pixels (the sum of the translations in force).
    virtual PointF GetOrigin() const = 0;

    virtual void FillRect(const RectF& rect, const ColorRGBA& color) = 0;
    virtual void StrokeRect(const RectF& rect, const PenInterface& pen) = 0;
    virtual void DrawLine(const PointF& from, const PointF& to, const PenInterface& pen) = 0;
    virtual void StrokePath(const PathInterface& path, const PenInterface& pen) = 0;
    virtual void FillPath(const PathInterface& path, const BrushInterface& brush, int fillRule) = 0;
    virtual void FillEllipse(const RectF& rect, const BrushInterface& brush) = 0;
    virtual void StrokeEllipse(const RectF& rect, const PenInterface& pen) = 0;
    /// Draws `text` with its baseline starting at `origin`.
    virtual void DrawText(const UTF16String& text, const FontInterface& font, const ColorRGBA& color,
                          const PointF& origin) = 0;
    /// Draws the image scaled into `dest`, with the given opacity.
    virtual void DrawImage(const ImageInterface& image, const RectF& dest, float alpha) = 0;

    /// Encodes the surface's pixels as PNG; false when the surface holds no pixels (a recording
    /// surface) or encoding failed.
    virtual bool WritePNG(std::vector<unsigned char>& out) const = 0;
    /// The colour of one pixel (not premultiplied); false outside the surface or when the
    /// surface holds no pixels.
    virtual bool ReadPixel(int x, int y, ColorRGBA& out) const = 0;
};

} // namespace kvoui::pintel
