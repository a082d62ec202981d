/*
 * Draws the picture of a moving sound source around a listener and keeps the settings that shape
 * it. Each setter stores one value in the shared settings and invalidates the view, so nothing is
 * calculated until the next draw. Drawing then asks ComputeFigure for a complete figure, built
 * from the settings, the view's own rectangle and the filter's duration, and only turns its points
 * into surface calls. No figure is cached, so a draw cannot show geometry from an older size or
 * duration.
 */
#include "ui/DopplerGraph.hpp"

#include <utility>

#include "kvoui/pintel/Handles.hpp"
#include "kvoui/ui/Theme.hpp"

namespace oxcui::ui {

namespace {

using kvoui::pintel::PointF;

/// Theme colours of the graph's background and of the listener's cross.
constexpr int kBackgroundColorID = 0x112;
constexpr int kCrossColorID = 0x11a;

/// The colour of the source's track, its dots and its arrowhead.
const kvoui::pintel::ColorRGBA kPathColor(0.3f, 0.6f, 1.0f, 1.0f);

void AddOps(kvoui::pintel::PathP& path, const std::vector<DopplerPathOp>& ops) {
    for (const DopplerPathOp& op : ops) {
        const PointF p(op.point.x, op.point.y);
        if (op.kind == DopplerPathOp::Kind::MoveTo) {
            path->MoveTo(p);
        } else {
            path->LineTo(p);
        }
    }
}

} // namespace

DopplerGraph::DopplerGraph(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : filter_(std::move(filter)) {}

DopplerGraph::~DopplerGraph() {
    filter_.reset();
}

void DopplerGraph::UI_SizeChanged(const RectF& rect) {
    UI_SubView::UI_SizeChanged(rect);
}

void DopplerGraph::SetStartingDistance(float metres) {
    settings_.startingDistance = metres;
    UI_Invalidate();
}

void DopplerGraph::SetVelocity(float metresPerSecond) {
    settings_.velocity = metresPerSecond;
    UI_Invalidate();
}

void DopplerGraph::SetDirection(float degrees) {
    settings_.direction = degrees;
    UI_Invalidate();
}

void DopplerGraph::SetPassesFront(float metres) {
    settings_.passesFront = metres;
    UI_Invalidate();
}

void DopplerGraph::SetPassesRight(float metres) {
    settings_.passesRight = metres;
    UI_Invalidate();
}

void DopplerGraph::SetCircular(bool circular) {
    settings_.circular = circular;
    UI_Invalidate();
}

DopplerFigure DopplerGraph::ComputeFigure() const {
    const RectF r = UI_GetLocalRectF(false);
    // Without a filter the duration stays 0, and the figure then has the background, the cross and
    // perhaps a start dot, but no track or arrowhead.
    float seconds = 0.0f;
    if (filter_) {
        seconds = DopplerDurationSeconds(filter_->GetCurrentDuration(), filter_->sampleRate_);
    }
    return ComputeDopplerFigure(settings_, r.left, r.top, r.width, r.height, seconds);
}

void DopplerGraph::UI_Draw(kvoui::pintel::Pintel* context) const {
    if (context == nullptr) {
        return;
    }
    const boost::intrusive_ptr<kvoui::pintel::SurfaceInterface> surface = context->GetSurface();
    if (!surface) {
        return;
    }
    const kvoui::pintel::SupplierInterface* supplier = context->GetSupplier();
    surface->SetDrawingMode(kvoui::pintel::SurfaceInterface::kModeAntialiased);
    UI_ClipToSelf(context);

    // One figure serves the whole draw, so cross, dots and track share one scale and one duration.
    const DopplerFigure figure = ComputeFigure();
    surface->FillRect(RectF(figure.left, figure.top, figure.width, figure.height),
                      kvoui::ui::GetColor(kBackgroundColorID));

    kvoui::pintel::PathP cross(supplier);
    kvoui::pintel::PenP crossPen(supplier, kvoui::ui::GetColor(kCrossColorID), 1.0f);
    if (cross && crossPen) {
        AddOps(cross, figure.cross);
        surface->StrokePath(*cross, *crossPen);
    }

    // The dots are filled first so that the track, stroked last, lies over them.
    kvoui::pintel::BrushP brush(supplier, kPathColor);
    for (const DopplerPoint& dot : figure.dots) {
        kvoui::pintel::PathP path(supplier);
        // Every dot gets a path of its own, as one shared path would gather the earlier circles
        // and fill them again. A missing path or brush ends the dots but not the track below.
        if (!path || !brush) {
            break;
        }
        path->AddArc(PointF(dot.x, dot.y), kDopplerDotRadius, 0.0f, 360.0f);
        surface->FillPath(*path, *brush, kvoui::pintel::SurfaceInterface::kFillNonZero);
    }

    kvoui::pintel::PathP track(supplier);
    kvoui::pintel::PenP pathPen(supplier, kPathColor, 1.0f);
    // With no duration the figure has no track operations, and the stroke gets an empty path.
    if (track && pathPen) {
        AddOps(track, figure.track);
        surface->StrokePath(*track, *pathPen);
    }
}

} // namespace oxcui::ui
