#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvoui/ui/UI_SubView.hpp"
#include "ui/DopplerPathGeometry.hpp"

namespace oxcui::ui {

/// The picture of the Doppler editor: the listener as a cross at the centre and the path of the
/// virtual sound source over the filter's current duration, one second per segment, with a dot
/// at every second (when they are far enough apart) and an arrowhead where the path ends. The
/// view feeds it the display values of the path settings; the graph reads only the duration
/// and the sample rate from the filter, at drawing time.
class OXCUI_EXPORT DopplerGraph : public kvoui::ui::UI_SubView {
public:
    /// Keeps a reference to `filter` for its duration and sample rate.
    explicit DopplerGraph(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~DopplerGraph() override;

    void UI_Draw(kvoui::pintel::Pintel* context) const override;
    void UI_SizeChanged(const RectF& rect) override;

    /// Each setter stores its value and invalidates the whole graph.
    void SetStartingDistance(float metres);
    void SetVelocity(float metresPerSecond);
    void SetDirection(float degrees);
    void SetPassesFront(float metres);
    void SetPassesRight(float metres);
    void SetCircular(bool circular);

    /// The settings as last set (display units).
    const DopplerPathSettings& GetSettings() const { return settings_; }
    /// The figure the next draw produces: the settings, the graph's own bounds and the
    /// filter's duration now.
    DopplerFigure ComputeFigure() const;

private:
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter_;
    DopplerPathSettings settings_;
};

} // namespace oxcui::ui
