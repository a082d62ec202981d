#pragma once

#include <string>
#include <vector>

#include "kvoui/pintel/SupplierInterface.hpp"

namespace kvoui::pintel {

/// One drawing operation as a recording surface kept it, with the exact geometry passed.
struct DrawOp {
    enum class Kind {
        kSetDrawingMode, ///< value: the mode
        kSave,
        kRestore,
        kTranslate,     ///< from: the offset
        kClipRect,      ///< rect
        kFillRect,      ///< rect, color
        kStrokeRect,    ///< rect, color and width of the pen
        kLine,          ///< from, to, color, width
        kStrokePath,    ///< path, color, width
        kFillPath,      ///< path, color, value: the fill rule
        kFillEllipse,   ///< rect, color
        kStrokeEllipse, ///< rect, color, width
        kText,          ///< text, from: the baseline origin, color, fontName, fontStyle,
                        ///< fontSize and the font's measure of the text (textWidth, ascent,
                        ///< descent)
        kImage,         ///< rect: the destination, alpha, imageWidth, imageHeight
    };

    Kind kind = Kind::kSave;
    /// The surface origin (sum of the translations) in force when the operation was made.
    PointF origin;
    RectF rect;
    PointF from;
    PointF to;
    ColorRGBA color;
    float width = 0.0f;
    int value = 0;
    float alpha = 1.0f;
    std::vector<PathElement> path;
    UTF16String text;
    UTF16String fontName;
    UTF16String fontStyle;
    float fontSize = 0.0f;
    /// The advance width of `text` and the ascent and descent of its font, as the font that
    /// drew it measures them.
    float textWidth = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    int imageWidth = 0;
    int imageHeight = 0;
};

/// The name of an operation kind ("fillRect", "strokePath", ...).
const char* DrawOpKindName(DrawOp::Kind kind);
/// A one-line description of an operation, for test messages and the host program's dumps.
std::string DescribeDrawOp(const DrawOp& op);

/// A surface that draws nothing and keeps every operation in order.
class RecordingSurface : public SurfaceInterface {
public:
    RecordingSurface(int width, int height) : width_(width), height_(height) {}

    const std::vector<DrawOp>& GetOperations() const { return ops_; }
    /// The operations of one kind, in order.
    std::vector<DrawOp> GetOperations(DrawOp::Kind kind) const;
    void ClearOperations() { ops_.clear(); }

    int GetWidth() const override { return width_; }
    int GetHeight() const override { return height_; }
    void SetDrawingMode(int mode) override;
    void Save() override;
    void Restore() override;
    void Translate(float dx, float dy) override;
    void ClipRect(const RectF& rect) override;
    PointF GetOrigin() const override { return origin_; }
    void FillRect(const RectF& rect, const ColorRGBA& color) override;
    void StrokeRect(const RectF& rect, const PenInterface& pen) override;
    void DrawLine(const PointF& from, const PointF& to, const PenInterface& pen) override;
    void StrokePath(const PathInterface& path, const PenInterface& pen) override;
    void FillPath(const PathInterface& path, const BrushInterface& brush, int fillRule) override;
    void FillEllipse(const RectF& rect, const BrushInterface& brush) override;
    void StrokeEllipse(const RectF& rect, const PenInterface& pen) override;
    void DrawText(const UTF16String& text, const FontInterface& font, const ColorRGBA& color,
                  const PointF& origin) override;
    void DrawImage(const ImageInterface& image, const RectF& dest, float alpha) override;
    bool WritePNG(std::vector<unsigned char>& out) const override;
    bool ReadPixel(int x, int y, ColorRGBA& out) const override;

private:
    DrawOp& Add(DrawOp::Kind kind);

    int width_;
    int height_;
    PointF origin_;
    std::vector<PointF> saved_;
    std::vector<DrawOp> ops_;
};

/// The recording back end: pens, brushes and paths as plain values, fonts with fixed metrics
/// (each character advances 0.6 of the size; ascent 0.8, descent 0.2 of the size), images that
/// know only their size (read from the PNG header), and recording surfaces.
///
/// Given a metrics supplier, its fonts measure as that supplier's fonts of the same name, style
/// and size do instead, so that a view laid out and drawn on the recording back end places its
/// texts exactly as it would on the other (the cairo back end, for a picture).
class RecordingSupplier : public SupplierInterface {
public:
    RecordingSupplier() = default;
    /// Fonts measured by `metrics`, which must outlive this supplier (null: fixed metrics).
    explicit RecordingSupplier(const SupplierInterface* metrics) : metrics_(metrics) {}

    boost::intrusive_ptr<FontInterface>
    CreateFont(const UTF16String& name, const UTF16String& style, float size) const override;
    boost::intrusive_ptr<PenInterface> CreatePen(const ColorRGBA& color,
                                                 float width) const override;
    boost::intrusive_ptr<BrushInterface> CreateBrush(const ColorRGBA& color) const override;
    boost::intrusive_ptr<PathInterface> CreatePath() const override;
    boost::intrusive_ptr<ImageInterface> CreateImageFromPNG(const void* data,
                                                            std::size_t size) const override;
    boost::intrusive_ptr<SurfaceInterface> CreateSurface(int width, int height) const override;

    /// A recording surface, typed.
    boost::intrusive_ptr<RecordingSurface> CreateRecordingSurface(int width, int height) const;

private:
    const SupplierInterface* metrics_ = nullptr;
};

} // namespace kvoui::pintel
