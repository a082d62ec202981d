#pragma once

#include <boost/intrusive_ptr.hpp>

#include "kvocore/UTF16String.hpp"
#include "kvocore/geom/RectT.hpp"
#include "kvoui/controls/UI_ControlView.hpp"
#include "kvoui/pintel/ColorRGBA.hpp"
#include "kvoui/pintel/DrawingInterfaces.hpp"
#include "kvoui/utility/RulerBase.hpp"

namespace uit::controls {

/// An interactive control that plots over a horizontal and a vertical ruler: a plot area (the
/// content rectangle) with a grid, the vertical ruler's labels to its left and the horizontal
/// ruler's below it, all inside an outer frame. Only labels that fit their strip are drawn, with
/// a grid line each. The labels of the axes: the horizontal label 1 in the corner before the
/// horizontal ruler (the axis' unit), label 2 at its end; the vertical labels 1 and 2 at the
/// top and the bottom of the vertical ruler. It keeps a full range on each axis and the
/// currently visible part of it; zooming (mouse wheel, when supported) narrows the visible part.
/// Derived controls draw their content over the grid (`DrawContent`).
class UI_RulerGridBase : public kvoui::controls::UI_InteractiveControlView {
public:
    using RulerP = boost::intrusive_ptr<kvoui::utility::RulerBase>;
    using RectF = kvocore::geom::RectT<float>;

    UI_RulerGridBase(RulerP horizontal, RulerP vertical);
    ~UI_RulerGridBase() override;

    /// Replaces both rulers whole; the current range is applied to the new ones.
    void SetRulers(RulerP horizontal, RulerP vertical);
    const RulerP& GetHorizontalRuler() const { return horizontal_; }
    const RulerP& GetVerticalRuler() const { return vertical_; }

    /// Sets the full ranges (the vertical one top first) and shows all of them, through the
    /// virtual `SetCurrentRange`.
    virtual void SetRanges(double horizontalStart, double horizontalEnd, double verticalTop,
                           double verticalBottom);
    /// Sets the visible range (vertical start at the top). Derived controls override it to
    /// follow range changes and call this first.
    virtual void SetCurrentRange(double horizontalStart, double horizontalEnd, double verticalStart,
                                 double verticalEnd);
    double GetHorizontalStart() const { return hStart_; }
    double GetHorizontalEnd() const { return hEnd_; }
    double GetVerticalStart() const { return vStart_; }
    double GetVerticalEnd() const { return vEnd_; }
    double GetFullHorizontalStart() const { return fullHStart_; }
    double GetFullHorizontalEnd() const { return fullHEnd_; }
    double GetFullVerticalTop() const { return fullVTop_; }
    double GetFullVerticalBottom() const { return fullVBottom_; }

    /// The margin in pixels between the control's bounds and its rulers.
    float GetOuterFrame() const { return outerFrame_; }
    /// The plot area in the control's own coordinates (left, top, width, height); width and
    /// height are never negative.
    RectF GetContentRect() const;

    /// The pixel (in the control's own coordinates) of a pair of ruler values, and back; the two
    /// are exact inverses wherever the rulers map values (logarithmic rulers: values above 0).
    kvocore::geom::PointT<double>
    GetPixelForCoordinatePair(const std::pair<double, double>& c) const;
    std::pair<double, double>
    GetCoordinatePairForPixel(const kvocore::geom::PointT<double>& p) const;

    // Appearance, kept and drawn as given.
    void SetRulerBackgroundColor(const kvoui::pintel::ColorRGBA& c) { rulerBackground_ = c; }
    const kvoui::pintel::ColorRGBA& GetRulerBackgroundColor() const { return rulerBackground_; }
    void SetGridColor(const kvoui::pintel::ColorRGBA& c) { gridColor_ = c; }
    const kvoui::pintel::ColorRGBA& GetGridColor() const { return gridColor_; }
    void SetRulersSupportZooming(bool on) { zooming_ = on; }
    bool GetRulersSupportZooming() const { return zooming_; }
    void SetDrawLinearReference(bool on) { linearReference_ = on; }
    bool GetDrawLinearReference() const { return linearReference_; }
    void SetDrawHorizontalMinorTicks(bool on) { hMinorTicks_ = on; }
    void SetDrawVerticalMinorTicks(bool on) { vMinorTicks_ = on; }
    bool GetDrawHorizontalMinorTicks() const { return hMinorTicks_; }
    bool GetDrawVerticalMinorTicks() const { return vMinorTicks_; }
    void SetHorizontalLabel1(const UTF16String& s) { hLabel1_ = s; }
    void SetHorizontalLabel2(const UTF16String& s) { hLabel2_ = s; }
    void SetVerticalLabel1(const UTF16String& s) { vLabel1_ = s; }
    void SetVerticalLabel2(const UTF16String& s) { vLabel2_ = s; }
    const UTF16String& GetHorizontalLabel1() const { return hLabel1_; }
    const UTF16String& GetHorizontalLabel2() const { return hLabel2_; }
    const UTF16String& GetVerticalLabel1() const { return vLabel1_; }
    const UTF16String& GetVerticalLabel2() const { return vLabel2_; }

    void UI_Draw(kvoui::pintel::Pintel* context) const override;
    void UI_SizeChanged(const RectF& rect) override;
    /// Wheel events zoom the horizontal range about the pointer when zooming is supported.
    bool UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& event) override;
    const char* GetControlClassName() const override { return "UI_RulerGridBase"; }

protected:
    /// Draws what lies over the grid, clipped to `GetDrawingArea`. The base draws nothing.
    virtual void DrawContent(kvoui::pintel::Pintel* context) const;
    /// The clip of `DrawContent`: here the content rectangle.
    virtual RectF GetDrawingArea() const;

private:
    void ApplyRangeToRulers();
    void DrawHorizontalRuler(kvoui::pintel::SurfaceInterface& surface,
                             const kvoui::pintel::SupplierInterface* supplier,
                             const kvoui::pintel::PenInterface& gridPen,
                             const kvoui::pintel::ColorRGBA& textColor) const;
    void DrawVerticalRuler(kvoui::pintel::SurfaceInterface& surface,
                           const kvoui::pintel::SupplierInterface* supplier,
                           const kvoui::pintel::PenInterface& gridPen,
                           const kvoui::pintel::ColorRGBA& textColor) const;
    double HorizontalFraction(double value) const;
    double VerticalFraction(double value) const;

    RulerP horizontal_;
    RulerP vertical_;
    double fullHStart_ = 0.0, fullHEnd_ = 1.0, fullVTop_ = 1.0, fullVBottom_ = 0.0;
    double hStart_ = 0.0, hEnd_ = 1.0, vStart_ = 1.0, vEnd_ = 0.0;
    float outerFrame_ = 4.0f;
    float verticalRulerWidth_ = 34.0f;
    float horizontalRulerHeight_ = 16.0f;
    kvoui::pintel::ColorRGBA rulerBackground_{0.2f, 1.0f};
    kvoui::pintel::ColorRGBA gridColor_{0.25f, 0.25f, 0.25f, 1.0f};
    bool zooming_ = false;
    bool linearReference_ = false;
    bool hMinorTicks_ = false;
    bool vMinorTicks_ = false;
    UTF16String hLabel1_, hLabel2_, vLabel1_, vLabel2_;
};

} // namespace uit::controls
