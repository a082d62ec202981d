/*
 * Records drawing calls as a list of DrawOp entries instead of producing pixels. Each drawing call
 * on the surface goes through Add, which appends an entry stamped with the origin in force, and
 * the call then fills in the fields its kind uses. Save, Restore and Translate also update that
 * origin, so the entries make sense only in the order they were added. GetOperations and
 * DescribeDrawOp read the entries back by kind or as text. The supplier makes the fonts, pens,
 * brushes, paths and images that these calls take.
 */
#include "kvoui/pintel/RecordingSupplier.hpp"

#include <sstream>

#include "kvoui/pintel/BasicDrawingObjects.hpp"

namespace kvoui::pintel {

namespace {

// Reports the name, style and size it was asked for, whatever font does the measuring; only the
// width, ascent and descent come from `metrics_`.
class RecordingFont : public FontInterface {
public:
    RecordingFont(UTF16String name, UTF16String style, float size,
                  boost::intrusive_ptr<FontInterface> metrics)
        : name_(std::move(name)), style_(std::move(style)), size_(size),
          metrics_(std::move(metrics)) {}
    const UTF16String& GetName() const override { return name_; }
    const UTF16String& GetStyle() const override { return style_; }
    float GetSize() const override { return size_; }
    float MeasureTextWidth(const UTF16String& text) const override {
        // The fixed width is 0.6 of the size for each unit of the string: four letters at size 10
        // give 0.6 * 10 * 4 = 24, whichever letters they are.
        return metrics_ ? metrics_->MeasureTextWidth(text)
                        : 0.6f * size_ * static_cast<float>(text.size());
    }
    // The fixed ascent and descent add up to the size: at size 10 they are 8 and 2, both positive.
    float GetAscent() const override { return metrics_ ? metrics_->GetAscent() : 0.8f * size_; }
    float GetDescent() const override { return metrics_ ? metrics_->GetDescent() : 0.2f * size_; }

private:
    UTF16String name_;
    UTF16String style_;
    float size_;
    boost::intrusive_ptr<FontInterface> metrics_; // null: the fixed metrics
};

// Holds just the dimensions, which is all that DrawImage reads from an image.
class RecordingImage : public ImageInterface {
public:
    RecordingImage(int width, int height) : width_(width), height_(height) {}
    int GetWidth() const override { return width_; }
    int GetHeight() const override { return height_; }

private:
    int width_;
    int height_;
};

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// kind added without a name. The "?" is reached only by a value that matches no case.
const char* DrawOpKindName(DrawOp::Kind kind) {
    switch (kind) {
    case DrawOp::Kind::kSetDrawingMode: return "setDrawingMode";
    case DrawOp::Kind::kSave: return "save";
    case DrawOp::Kind::kRestore: return "restore";
    case DrawOp::Kind::kTranslate: return "translate";
    case DrawOp::Kind::kClipRect: return "clipRect";
    case DrawOp::Kind::kFillRect: return "fillRect";
    case DrawOp::Kind::kStrokeRect: return "strokeRect";
    case DrawOp::Kind::kLine: return "line";
    case DrawOp::Kind::kStrokePath: return "strokePath";
    case DrawOp::Kind::kFillPath: return "fillPath";
    case DrawOp::Kind::kFillEllipse: return "fillEllipse";
    case DrawOp::Kind::kStrokeEllipse: return "strokeEllipse";
    case DrawOp::Kind::kText: return "text";
    case DrawOp::Kind::kImage: return "image";
    }
    return "?";
}

// Coordinates are printed as passed to the call, relative to the origin shown after the @. Numbers
// use the stream's default six significant digits, so 1234.567 comes out as 1234.57 and two
// slightly different entries can read the same.
std::string DescribeDrawOp(const DrawOp& op) {
    std::ostringstream out;
    out << DrawOpKindName(op.kind) << " @(" << op.origin.x << "," << op.origin.y << ")";
    const auto rect = [&] {
        out << " rect(" << op.rect.left << "," << op.rect.top << "," << op.rect.width << ","
            << op.rect.height << ")";
    };
    const auto color = [&] {
        out << " rgba(" << op.color.red << "," << op.color.green << "," << op.color.blue << ","
            << op.color.alpha << ")";
    };
    switch (op.kind) {
    case DrawOp::Kind::kSetDrawingMode: out << " " << op.value; break;
    case DrawOp::Kind::kTranslate: out << " by(" << op.from.x << "," << op.from.y << ")"; break;
    case DrawOp::Kind::kClipRect: rect(); break;
    case DrawOp::Kind::kFillRect:
    case DrawOp::Kind::kFillEllipse: rect(); color(); break;
    case DrawOp::Kind::kStrokeRect:
    case DrawOp::Kind::kStrokeEllipse: rect(); color(); out << " w" << op.width; break;
    case DrawOp::Kind::kLine:
        out << " (" << op.from.x << "," << op.from.y << ")-(" << op.to.x << "," << op.to.y << ")";
        color();
        out << " w" << op.width;
        break;
    case DrawOp::Kind::kStrokePath:
    case DrawOp::Kind::kFillPath:
        // Paths are summed up by their element count; comparing geometry or the fill rule needs
        // the entry itself.
        out << " elements " << op.path.size();
        color();
        if (op.kind == DrawOp::Kind::kStrokePath) out << " w" << op.width;
        break;
    case DrawOp::Kind::kText: out << " \"" << kvocore::utility::UTF16to8(op.text) << "\""; break;
    case DrawOp::Kind::kImage:
        rect();
        out << " " << op.imageWidth << "x" << op.imageHeight;
        break;
    // Save and restore carry nothing beyond their name and origin.
    default: break;
    }
    return out.str();
}

// Callers fill in the returned entry at once: the reference is meant to be used before the next
// Add, which may move the entries.
DrawOp& RecordingSurface::Add(DrawOp::Kind kind) {
    ops_.emplace_back();
    ops_.back().kind = kind;
    ops_.back().origin = origin_;
    return ops_.back();
}

// Returns copies in drawing order, so later drawing doesn't change a result already taken; empty
// when no entry has that kind.
std::vector<DrawOp> RecordingSurface::GetOperations(DrawOp::Kind kind) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : ops_) {
        if (op.kind == kind) {
            out.push_back(op);
        }
    }
    return out;
}

void RecordingSurface::SetDrawingMode(int mode) {
    Add(DrawOp::Kind::kSetDrawingMode).value = mode;
}

void RecordingSurface::Save() {
    Add(DrawOp::Kind::kSave);
    // Only the origin is stacked. ClipRect merely records its rectangle, so working out the clip
    // in force means replaying the save, clipRect and restore entries.
    saved_.push_back(origin_);
}

void RecordingSurface::Restore() {
    // Recorded before the origin goes back, so the entry shows the origin being left; it is added
    // even when nothing was saved.
    Add(DrawOp::Kind::kRestore);
    if (!saved_.empty()) { // an unbalanced restore keeps the state, as cairo does
        origin_ = saved_.back();
        saved_.pop_back();
    }
}

void RecordingSurface::Translate(float dx, float dy) {
    // The entry must be added before the origin moves. From origin (10,20), a translation by (5,0)
    // is recorded at (10,20), and the next entry is stamped (15,20).
    Add(DrawOp::Kind::kTranslate).from = PointF(dx, dy);
    origin_ = PointF(origin_.x + dx, origin_.y + dy);
}

void RecordingSurface::ClipRect(const RectF& rect) {
    Add(DrawOp::Kind::kClipRect).rect = rect;
}

void RecordingSurface::FillRect(const RectF& rect, const ColorRGBA& color) {
    DrawOp& op = Add(DrawOp::Kind::kFillRect);
    op.rect = rect;
    op.color = color;
}

void RecordingSurface::StrokeRect(const RectF& rect, const PenInterface& pen) {
    DrawOp& op = Add(DrawOp::Kind::kStrokeRect);
    op.rect = rect;
    op.color = pen.GetColor();
    op.width = pen.GetWidth();
}

void RecordingSurface::DrawLine(const PointF& from, const PointF& to, const PenInterface& pen) {
    DrawOp& op = Add(DrawOp::Kind::kLine);
    op.from = from;
    op.to = to;
    op.color = pen.GetColor();
    op.width = pen.GetWidth();
}

void RecordingSurface::StrokePath(const PathInterface& path, const PenInterface& pen) {
    DrawOp& op = Add(DrawOp::Kind::kStrokePath);
    // Takes the elements as they stand at this call, in the path's own coordinates.
    op.path = path.GetElements();
    op.color = pen.GetColor();
    op.width = pen.GetWidth();
}

void RecordingSurface::FillPath(const PathInterface& path, const BrushInterface& brush,
                                int fillRule) {
    DrawOp& op = Add(DrawOp::Kind::kFillPath);
    op.path = path.GetElements();
    op.color = brush.GetColor();
    // `value` holds the fill rule here but the mode in SetDrawingMode, so read it together with
    // the kind.
    op.value = fillRule;
}

void RecordingSurface::FillEllipse(const RectF& rect, const BrushInterface& brush) {
    DrawOp& op = Add(DrawOp::Kind::kFillEllipse);
    op.rect = rect;
    op.color = brush.GetColor();
}

void RecordingSurface::StrokeEllipse(const RectF& rect, const PenInterface& pen) {
    DrawOp& op = Add(DrawOp::Kind::kStrokeEllipse);
    op.rect = rect;
    op.color = pen.GetColor();
    op.width = pen.GetWidth();
}

void RecordingSurface::DrawText(const UTF16String& text, const FontInterface& font,
                                const ColorRGBA& color, const PointF& origin) {
    DrawOp& op = Add(DrawOp::Kind::kText);
    op.text = text;
    op.from = origin;
    op.color = color;
    op.fontName = font.GetName();
    op.fontStyle = font.GetStyle();
    op.fontSize = font.GetSize();
    // Measured now because the entry keeps the font's name, style and size but not the font
    // object; a reader can then check text extents from the entry alone.
    op.textWidth = font.MeasureTextWidth(text);
    op.ascent = font.GetAscent();
    op.descent = font.GetDescent();
}

void RecordingSurface::DrawImage(const ImageInterface& image, const RectF& dest, float alpha) {
    DrawOp& op = Add(DrawOp::Kind::kImage);
    op.rect = dest;
    op.alpha = alpha;
    op.imageWidth = image.GetWidth();
    op.imageHeight = image.GetHeight();
}

// There are no pixels to encode, so this reports failure and leaves the output untouched, as
// ReadPixel does.
bool RecordingSurface::WritePNG(std::vector<unsigned char>& /*out*/) const {
    return false;
}

bool RecordingSurface::ReadPixel(int /*x*/, int /*y*/, ColorRGBA& /*out*/) const {
    return false;
}

boost::intrusive_ptr<FontInterface>
RecordingSupplier::CreateFont(const UTF16String& name, const UTF16String& style, float size) const {
    return new RecordingFont(name, style, size,
                             metrics_ ? metrics_->CreateFont(name, style, size) : nullptr);
}

boost::intrusive_ptr<PenInterface> RecordingSupplier::CreatePen(const ColorRGBA& color,
                                                                float width) const {
    return new BasicPen(color, width);
}

boost::intrusive_ptr<BrushInterface> RecordingSupplier::CreateBrush(const ColorRGBA& color) const {
    return new BasicBrush(color);
}

boost::intrusive_ptr<PathInterface> RecordingSupplier::CreatePath() const {
    return new BasicPath;
}

boost::intrusive_ptr<ImageInterface> RecordingSupplier::CreateImageFromPNG(const void* data,
                                                                           std::size_t size) const {
    int width = 0;
    int height = 0;
    // Only the dimensions are kept, so the image doesn't depend on `data` after the call; when no
    // size can be read the result is an empty pointer.
    if (!ReadPNGSize(data, size, width, height)) {
        return {};
    }
    return new RecordingImage(width, height);
}

boost::intrusive_ptr<SurfaceInterface> RecordingSupplier::CreateSurface(int width,
                                                                        int height) const {
    return CreateRecordingSurface(width, height);
}

// Returns the concrete type, so a caller can reach GetOperations without a cast; CreateSurface
// gives the same object through the interface.
boost::intrusive_ptr<RecordingSurface> RecordingSupplier::CreateRecordingSurface(int width,
                                                                                 int height) const {
    return new RecordingSurface(width, height);
}

} // namespace kvoui::pintel
