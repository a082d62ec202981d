#pragma once

#include <boost/intrusive_ptr.hpp>

#include "kvocore/geom/RectT.hpp"
#include "kvoui/ui/UI_SubView.hpp"
#include "kvoui/utility/RulerBase.hpp"

namespace oxcui::ui {

/// The small vertical meter of the automatic pitch correction panel: the current correction in
/// cents, -100 to +100, as a red bar growing up (positive) or down (negative) from the zero
/// line inside a dark track, with a linear scale beside it. Internal to the library; the view
/// makes it for the archive's "CorrectionMeter" node and feeds it with `SetValue`.
class CorrectionMeterView : public kvoui::ui::UI_SubView {
public:
    /// Scale from +100 at the top to -100 at the bottom; value 0; no track until sized.
    CorrectionMeterView();
    ~CorrectionMeterView() override;

    /// Shows `cents`, held within the scale (a NaN is kept as it is and draws the zero line).
    /// Redraws only when the held value differs from the one shown, so a steady correction
    /// costs nothing.
    void SetValue(float cents);
    float GetValue() const { return value_; }
    float GetMinimum() const { return minimum_; }
    float GetMaximum() const { return maximum_; }
    /// The track, in the meter's own coordinates: from the horizontal middle to 8 pixels before
    /// the right edge, inset 8 pixels at top and bottom. All 0 before the first size change.
    const kvocore::geom::RectT<float>& GetBarRect() const { return barRect_; }
    const boost::intrusive_ptr<kvoui::utility::LinearRuler>& GetRuler() const { return ruler_; }

    /// Background, scale, track, the value bar and the track's outline.
    void UI_Draw(kvoui::pintel::Pintel* context) const override;
    /// Lays the track and the scale out over the meter's new size.
    void UI_SizeChanged(const RectF& rect) override;

    /// Theme colours of the background and of the track's outline.
    static constexpr int kBackgroundColorID = 277;
    static constexpr int kOutlineColorID = 324;

private:
    float value_ = 0.0f;
    float minimum_ = -100.0f;
    float maximum_ = 100.0f;
    kvocore::geom::RectT<float> barRect_;
    boost::intrusive_ptr<kvoui::utility::LinearRuler> ruler_;
};

} // namespace oxcui::ui
