#include "kvoui/pintel/CairoSupplier.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <unordered_map>

#include <cairo-ft.h>
#include <cairo.h>
#include <dlfcn.h>

#include "kvoui/pintel/BasicDrawingObjects.hpp"

namespace kvoui::pintel {

namespace {

constexpr int kMaxSurfaceSide = 16384;
constexpr double kPi = 3.14159265358979323846;

void SetColor(cairo_t* cr, const ColorRGBA& c) {
    const auto component = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    cairo_set_source_rgba(cr, component(c.red), component(c.green), component(c.blue),
                          component(c.alpha));
}

// Geometry that is not finite (a NaN from a computation upstream) draws nothing: cairo would
// either draw garbage or put the whole context into an error state, losing every later
// operation on the surface.
bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(const PointF& p) {
    return Finite(p.x) && Finite(p.y);
}
bool Finite(const RectF& r) {
    return Finite(r.left) && Finite(r.top) && Finite(r.width) && Finite(r.height);
}
bool Finite(const PathElement& e) {
    return Finite(e.points[0]) && Finite(e.points[1]) && Finite(e.points[2]) && Finite(e.radius) &&
           Finite(e.startAngle) && Finite(e.sweepAngle);
}

// Plays a path's elements into the context's current path. An element with non-finite geometry
// is left out and the next element starts a new figure.
void ReplayPath(cairo_t* cr, const PathInterface& path) {
    cairo_new_path(cr);
    bool broken = false;
    for (const PathElement& e : path.GetElements()) {
        if (!Finite(e)) {
            broken = true;
            continue;
        }
        if (broken && e.verb == PathElement::Verb::kLineTo) {
            cairo_move_to(cr, e.points[0].x, e.points[0].y);
            broken = false;
            continue;
        }
        broken = false;
        switch (e.verb) {
        case PathElement::Verb::kMoveTo:
            cairo_move_to(cr, e.points[0].x, e.points[0].y);
            break;
        case PathElement::Verb::kLineTo:
            cairo_line_to(cr, e.points[0].x, e.points[0].y);
            break;
        case PathElement::Verb::kCurveTo:
            cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y,
                           e.points[2].x, e.points[2].y);
            break;
        case PathElement::Verb::kArc: {
            const double start = e.startAngle * kPi / 180.0;
            const double end = (e.startAngle + e.sweepAngle) * kPi / 180.0;
            if (e.sweepAngle >= 0.0f) {
                cairo_arc(cr, e.points[0].x, e.points[0].y, e.radius, start, end);
            } else {
                cairo_arc_negative(cr, e.points[0].x, e.points[0].y, e.radius, start, end);
            }
            break;
        }
        case PathElement::Verb::kClose:
            cairo_close_path(cr);
            break;
        }
    }
}

struct FontFace {
    cairo_font_slant_t slant = CAIRO_FONT_SLANT_NORMAL;
    cairo_font_weight_t weight = CAIRO_FONT_WEIGHT_NORMAL;
};

FontFace ParseStyle(const UTF16String& style) {
    const std::string s = kvocore::utility::UTF16to8(style);
    FontFace face;
    if (s.find("Bold") != std::string::npos || s.find("bold") != std::string::npos) {
        face.weight = CAIRO_FONT_WEIGHT_BOLD;
    }
    if (s.find("Italic") != std::string::npos || s.find("italic") != std::string::npos) {
        face.slant = CAIRO_FONT_SLANT_ITALIC;
    }
    return face;
}

// Cairo keeps the font faces it resolved in process-wide caches. They are released at exit, so
// that leak checkers see only what the program itself left behind.
void ReleaseCairoStaticDataAtExit() {
    static const bool registered = [] {
        std::atexit([] {
            cairo_debug_reset_static_data();
            // Fontconfig is loaded with cairo; its configuration goes last. Looked up at run
            // time, since the program links fontconfig only through cairo.
            using FiniFunction = void (*)();
            if (auto fini = reinterpret_cast<FiniFunction>(dlsym(RTLD_DEFAULT, "FcFini"))) {
                fini();
            }
        });
        return true;
    }();
    (void)registered;
}

// Text is measured and set with the fonts' own advance widths, not widths rounded to whole
// pixels glyph by glyph: the layout then matches the widths the fonts were designed with (those
// a metric-compatible font shares), whatever the size. Outlines are still hinted.
void UseDesignMetrics(cairo_t* cr, bool unhinted = false) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    if (unhinted)
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Whether the context's font is a FreeType font of outlines alone (no bitmap strikes).
bool OutlineFontOnly(cairo_t* cr) {
    cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
    if (cairo_scaled_font_get_type(scaled) != CAIRO_FONT_TYPE_FT) {
        return false;
    }
    FT_Face face = cairo_ft_scaled_font_lock_face(scaled);
    const bool outlines = face && FT_IS_SCALABLE(face) && !FT_HAS_FIXED_SIZES(face);
    cairo_ft_scaled_font_unlock_face(scaled);
    return outlines;
}

class CairoFont : public FontInterface {
public:
    CairoFont(UTF16String name, UTF16String style, float size)
        : name_(std::move(name)), style_(std::move(style)), size_(size),
          family_(kvocore::utility::UTF16to8(name_)), face_(ParseStyle(style_)) {
        ReleaseCairoStaticDataAtExit();
        // A scratch context for measuring; text is drawn through the surface's own context.
        scratch_ = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cr_ = cairo_create(scratch_);
        UseDesignMetrics(cr_);
        Apply(cr_);
        cairo_font_extents_t extents;
        cairo_font_extents(cr_, &extents);
        ascent_ = static_cast<float>(extents.ascent);
        descent_ = static_cast<float>(extents.descent);
        failed_ = cairo_status(cr_) != CAIRO_STATUS_SUCCESS;
        // With design metrics, cairo takes an outline glyph's advance from the font's
        // unhinted advance whatever the hinting of its outline, so a font of outlines alone
        // gives the same advances when its glyphs are loaded unhinted, and that spares running
        // the hinter on every glyph measured. (A bitmap strike would give its own advances, so
        // such fonts keep their hinting.)
        if (!failed_ && OutlineFontOnly(cr_)) {
            UseDesignMetrics(cr_, true);
        }
    }
    ~CairoFont() override {
        cairo_destroy(cr_);
        cairo_surface_destroy(scratch_);
    }

    const UTF16String& GetName() const override { return name_; }
    const UTF16String& GetStyle() const override { return style_; }
    float GetSize() const override { return size_; }
    float MeasureTextWidth(const UTF16String& text) const override {
        // Cairo sets the glyphs of a text one after the other, each at the sum of the advances
        // before it, and the text's advance is that sum plus the last glyph's advance. The
        // same sum taken here from each character's advance (measured once per font) gives
        // the very width cairo gives, without turning the text into glyphs at every call.
        double advance = 0.0;
        if (AddAdvances(text, advance)) {
            return static_cast<float>(advance);
        }
        // Layout measures the same few texts (digits, units, labels) again and again; cairo
        // turns the text into glyphs on every call, so each width is kept once measured.
        if (const auto known = widths_.find(text); known != widths_.end()) {
            return known->second;
        }
        const float width = static_cast<float>(CairoAdvance(kvocore::utility::UTF16to8(text)));
        if (widths_.size() >= kMaxKeptWidths) {
            widths_.clear(); // a bound for a font that measures ever new texts
        }
        widths_.emplace(text, width);
        return width;
    }
    float GetAscent() const override { return ascent_; }
    float GetDescent() const override { return descent_; }

    void Apply(cairo_t* cr) const {
        cairo_select_font_face(cr, family_.c_str(), face_.slant, face_.weight);
        cairo_set_font_size(cr, size_ > 0.0f ? size_ : 1.0f);
    }

private:
    UTF16String name_;
    UTF16String style_;
    float size_;
    std::string family_;
    FontFace face_;
    cairo_surface_t* scratch_ = nullptr;
    cairo_t* cr_ = nullptr;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    static constexpr std::size_t kMaxKeptWidths = 4096;
    mutable std::unordered_map<UTF16String, float> widths_;
    /// Advances of single characters, as cairo measures them alone; ASCII in a table.
    mutable double asciiAdvances_[128] = {};
    mutable bool asciiKnown_[128] = {};
    mutable std::unordered_map<char16_t, double> advances_;
    /// Whether the measuring context has failed (cairo then measures every text as nothing).
    mutable bool failed_ = false;

    /// The advance of `utf8` as cairo measures it.
    double CairoAdvance(const std::string& utf8) const {
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, utf8.c_str(), &extents);
        failed_ = cairo_status(cr_) != CAIRO_STATUS_SUCCESS;
        return extents.x_advance;
    }

    /// Adds the advance of each character of `text` to `advance`, false (leaving the text to
    /// cairo) for a text whose characters do not each stand for one glyph on their own: a
    /// surrogate (of a pair, or alone), or a null (which ends the text cairo is given); and
    /// false once the context has failed, since cairo then measures every text as nothing.
    bool AddAdvances(const UTF16String& text, double& advance) const {
        if (failed_) {
            return false;
        }
        // Mostly every character is one of the ASCII ones measured before: sum those in one
        // pass (a null is never among them), and start over on the first other character.
        {
            double sum = advance;
            std::size_t at = 0;
            for (; at < text.size(); ++at) {
                const char16_t c = text[at];
                if (c >= 128 || !asciiKnown_[c]) {
                    break;
                }
                sum += asciiAdvances_[c];
            }
            if (at == text.size()) {
                advance = sum;
                return true;
            }
        }
        for (const char16_t c : text) {
            if (c == 0 || (c >= 0xD800 && c < 0xE000)) {
                return false;
            }
        }
        for (const char16_t c : text) {
            double a;
            if (c < 128) {
                if (!asciiKnown_[c]) {
                    a = CairoAdvance(std::string(1, static_cast<char>(c)));
                    if (failed_) {
                        return false;
                    }
                    asciiAdvances_[c] = a;
                    asciiKnown_[c] = true;
                }
                a = asciiAdvances_[c];
            } else if (const auto known = advances_.find(c); known != advances_.end()) {
                a = known->second;
            } else {
                a = CairoAdvance(kvocore::utility::UTF16to8(UTF16String(1, c)));
                if (failed_) {
                    return false;
                }
                advances_.emplace(c, a);
            }
            advance += a;
        }
        return true;
    }
};

class CairoImage : public ImageInterface {
public:
    explicit CairoImage(cairo_surface_t* surface) : surface_(surface) {}
    ~CairoImage() override { cairo_surface_destroy(surface_); }
    int GetWidth() const override { return cairo_image_surface_get_width(surface_); }
    int GetHeight() const override { return cairo_image_surface_get_height(surface_); }
    cairo_surface_t* Get() const { return surface_; }

private:
    cairo_surface_t* surface_;
};

struct ReadCursor {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
};

cairo_status_t ReadFromMemory(void* closure, unsigned char* out, unsigned int length) {
    auto* cursor = static_cast<ReadCursor*>(closure);
    if (cursor->size - cursor->at < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(out, cursor->data + cursor->at, length);
    cursor->at += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t WriteToVector(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

class CairoSurface : public SurfaceInterface {
public:
    CairoSurface(int width, int height) {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cr_ = cairo_create(surface_);
        UseDesignMetrics(cr_);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    }
    ~CairoSurface() override {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }

    int GetWidth() const override { return cairo_image_surface_get_width(surface_); }
    int GetHeight() const override { return cairo_image_surface_get_height(surface_); }

    void SetDrawingMode(int mode) override {
        cairo_set_antialias(cr_,
                            mode == kModeAliased ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    }
    void Save() override {
        cairo_save(cr_);
        saved_.push_back(origin_);
    }
    void Restore() override {
        if (saved_.empty()) {
            return; // unbalanced: cairo would put the context into an error state
        }
        cairo_restore(cr_);
        origin_ = saved_.back();
        saved_.pop_back();
    }
    void Translate(float dx, float dy) override {
        if (!Finite(dx) || !Finite(dy)) {
            return;
        }
        cairo_translate(cr_, dx, dy);
        origin_ = PointF(origin_.x + dx, origin_.y + dy);
    }
    void ClipRect(const RectF& r) override {
        if (!Finite(r)) {
            return;
        }
        cairo_new_path(cr_);
        cairo_rectangle(cr_, r.left, r.top, std::max(0.0f, r.width), std::max(0.0f, r.height));
        cairo_clip(cr_);
    }
    PointF GetOrigin() const override { return origin_; }

    void FillRect(const RectF& r, const ColorRGBA& color) override {
        if (!Finite(r)) {
            return;
        }
        cairo_new_path(cr_);
        cairo_rectangle(cr_, r.left, r.top, r.width, r.height);
        SetColor(cr_, color);
        cairo_fill(cr_);
    }
    void StrokeRect(const RectF& r, const PenInterface& pen) override {
        if (!Finite(r)) {
            return;
        }
        cairo_new_path(cr_);
        cairo_rectangle(cr_, r.left, r.top, r.width, r.height);
        Stroke(pen);
    }
    void DrawLine(const PointF& from, const PointF& to, const PenInterface& pen) override {
        if (!Finite(from) || !Finite(to)) {
            return;
        }
        cairo_new_path(cr_);
        cairo_move_to(cr_, from.x, from.y);
        cairo_line_to(cr_, to.x, to.y);
        Stroke(pen);
    }
    void StrokePath(const PathInterface& path, const PenInterface& pen) override {
        ReplayPath(cr_, path);
        Stroke(pen);
    }
    void FillPath(const PathInterface& path, const BrushInterface& brush, int fillRule) override {
        ReplayPath(cr_, path);
        cairo_set_fill_rule(cr_, fillRule == kFillEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                          : CAIRO_FILL_RULE_WINDING);
        SetColor(cr_, brush.GetColor());
        cairo_fill(cr_);
    }
    void FillEllipse(const RectF& r, const BrushInterface& brush) override {
        BasicPath path;
        path.AddEllipse(r);
        FillPath(path, brush, kFillNonZero);
    }
    void StrokeEllipse(const RectF& r, const PenInterface& pen) override {
        BasicPath path;
        path.AddEllipse(r);
        StrokePath(path, pen);
    }
    void DrawText(const UTF16String& text, const FontInterface& font, const ColorRGBA& color,
                  const PointF& origin) override {
        if (!Finite(origin)) {
            return;
        }
        const std::string utf8 = kvocore::utility::UTF16to8(text);
        if (const auto* cairoFont = dynamic_cast<const CairoFont*>(&font)) {
            cairoFont->Apply(cr_);
        } else {
            CairoFont(font.GetName(), font.GetStyle(), font.GetSize()).Apply(cr_);
        }
        cairo_new_path(cr_);
        cairo_move_to(cr_, origin.x, origin.y);
        SetColor(cr_, color);
        cairo_show_text(cr_, utf8.c_str());
        cairo_new_path(cr_);
    }
    void DrawImage(const ImageInterface& image, const RectF& dest, float alpha) override {
        const auto* cairoImage = dynamic_cast<const CairoImage*>(&image);
        if (cairoImage == nullptr || image.GetWidth() <= 0 || image.GetHeight() <= 0 ||
            !Finite(dest) || !(dest.width > 0.0f) || !(dest.height > 0.0f)) {
            return; // an image of another back end, or nothing to cover
        }
        cairo_save(cr_);
        cairo_translate(cr_, dest.left, dest.top);
        cairo_scale(cr_, dest.width / static_cast<double>(image.GetWidth()),
                    dest.height / static_cast<double>(image.GetHeight()));
        cairo_set_source_surface(cr_, cairoImage->Get(), 0.0, 0.0);
        cairo_paint_with_alpha(cr_, alpha);
        cairo_restore(cr_);
    }

    bool WritePNG(std::vector<unsigned char>& out) const override {
        cairo_surface_flush(surface_);
        std::vector<unsigned char> bytes;
        if (cairo_surface_write_to_png_stream(surface_, WriteToVector, &bytes) !=
            CAIRO_STATUS_SUCCESS) {
            return false;
        }
        out.swap(bytes);
        return true;
    }

    bool ReadPixel(int x, int y, ColorRGBA& out) const override {
        if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) {
            return false;
        }
        cairo_surface_flush(surface_);
        const unsigned char* row =
            cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        std::uint32_t pixel;
        std::memcpy(&pixel, row + 4 * x, 4);
        const float a = static_cast<float>((pixel >> 24) & 0xFF) / 255.0f;
        const auto channel = [&](int shift) {
            const float premultiplied = static_cast<float>((pixel >> shift) & 0xFF) / 255.0f;
            return a > 0.0f ? std::min(1.0f, premultiplied / a) : 0.0f;
        };
        out = ColorRGBA(channel(16), channel(8), channel(0), a);
        return true;
    }

private:
    void Stroke(const PenInterface& pen) {
        SetColor(cr_, pen.GetColor());
        const float width = pen.GetWidth();
        cairo_set_line_width(cr_, width > 0.0f && Finite(width) ? width : 1.0f);
        cairo_stroke(cr_);
    }

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    PointF origin_;
    std::vector<PointF> saved_;
};

} // namespace

boost::intrusive_ptr<FontInterface>
CairoSupplier::CreateFont(const UTF16String& name, const UTF16String& style, float size) const {
    if (!std::isfinite(size)) {
        return new CairoFont(name, style, size); // not a key equal to itself
    }
    const FontKeyView key{name, style, size};
    for (const RecentFont& recent : recent_) {
        if (recent.font && FontKeyEqual()(recent.key, key)) {
            return recent.font;
        }
    }
    boost::intrusive_ptr<FontInterface> font;
    if (const auto kept = fonts_.find(key); kept != fonts_.end()) {
        font = kept->second;
    } else {
        font = new CairoFont(name, style, size);
        fonts_.emplace(FontKey{name, style, size}, font);
    }
    RecentFont& recent = recent_[nextRecent_];
    nextRecent_ = (nextRecent_ + 1) % kRecentFonts;
    recent.key.name = name;
    recent.key.style = style;
    recent.key.size = size;
    recent.font = font;
    return font;
}

std::size_t CairoSupplier::FontKeyHash::operator()(const FontKeyView& key) const {
    const std::hash<std::u16string_view> text;
    std::size_t h = text(key.name);
    h = h * 31 + text(key.style);
    return h * 31 + std::hash<float>()(key.size);
}

boost::intrusive_ptr<PenInterface> CairoSupplier::CreatePen(const ColorRGBA& color,
                                                            float width) const {
    return new BasicPen(color, width);
}

boost::intrusive_ptr<BrushInterface> CairoSupplier::CreateBrush(const ColorRGBA& color) const {
    return new BasicBrush(color);
}

boost::intrusive_ptr<PathInterface> CairoSupplier::CreatePath() const {
    return new BasicPath;
}

boost::intrusive_ptr<ImageInterface> CairoSupplier::CreateImageFromPNG(const void* data,
                                                                       std::size_t size) const {
    int width = 0;
    int height = 0;
    // Check the header first: cairo reads whatever it is given and reports late.
    if (!ReadPNGSize(data, size, width, height) || width > kMaxSurfaceSide ||
        height > kMaxSurfaceSide) {
        return {};
    }
    ReadCursor cursor{static_cast<const unsigned char*>(data), size, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadFromMemory, &cursor);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return {};
    }
    return new CairoImage(surface);
}

boost::intrusive_ptr<SurfaceInterface> CairoSupplier::CreateSurface(int width, int height) const {
    return new CairoSurface(std::clamp(width, 1, kMaxSurfaceSide),
                            std::clamp(height, 1, kMaxSurfaceSide));
}

bool WriteSurfaceToPNGFile(const SurfaceInterface& surface, const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!surface.WritePNG(bytes)) {
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace kvoui::pintel
