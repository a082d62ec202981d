#pragma once

#include <cstddef>
#include <vector>

namespace oxcui::ui {

/// The six settings that shape the Doppler path figure, in display units.
struct DopplerPathSettings {
    float startingDistance = 0.0f; ///< metres; the radius of the circular path
    float velocity = 0.0f;         ///< metres per second
    float direction = 0.0f;        ///< degrees clockwise from the front
    float passesFront = 0.0f;      ///< metres in front of the listener
    float passesRight = 0.0f;      ///< metres to the right of the listener
    bool circular = false;         ///< true for the circular path
};

/// A point in the graph's local coordinates (x to the right, y downwards).
struct DopplerPoint {
    float x = 0.0f;
    float y = 0.0f;
};

/// One element of the source's track: a move or a line to a point.
struct DopplerPathOp {
    enum class Kind { MoveTo, LineTo };
    Kind kind = Kind::MoveTo;
    DopplerPoint point;
};

/// Everything the Doppler graph draws, computed from its settings, its local rectangle and the
/// duration. All points are final drawing coordinates: the half-pixel offset is applied.
struct DopplerFigure {
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f; ///< the background rectangle
    std::vector<DopplerPathOp> cross; ///< the listener's cross: two moves and two lines
    float extent = 0.0f;              ///< metres shown from the centre to the edge (at least 2)
    float scale = 0.0f;               ///< pixels per metre
    DopplerPoint pathCentre;          ///< circle centre or the point the line passes through
    bool dotsDrawn = false;           ///< whether per-second dots are drawn at all
    std::vector<DopplerPoint> dots;   ///< dot centres in drawing order, start dot first
    std::vector<DopplerPathOp> track; ///< the track, arrowhead included, stroked last
    std::size_t secondsDrawn = 0;     ///< whole seconds of the path in the track
    bool arrowDrawn = false;          ///< whether the track ends with an arrowhead
    DopplerPoint arrowTip;            ///< where the arrowhead sits (offset applied)
    float arrowHeading = 0.0f;        ///< heading of the arrowhead in degrees
};

/// Degrees to radians with the graph's single-precision quotient.
inline constexpr float kDopplerDegToRad = 3.14159f / 180.0f;

/// Radius of a per-second dot, in pixels.
inline constexpr float kDopplerDotRadius = 2.0f;

/// The most seconds the track is drawn for. A duration beyond it (or an infinite one, from a
/// sample rate of 0) is drawn as this many seconds, so a path that never leaves the graph or
/// completes its turn still ends.
inline constexpr double kDopplerMaxSecondsDrawn = 86400.0;

/// The most line segments one second of the circle is split into; velocity / 2 otherwise.
inline constexpr long kDopplerMaxCircleSteps = 4096;

/// Duration in seconds from a duration in sample frames and the sample rate, narrowed to float
/// as the graph uses it. A sample rate of 0 gives infinity or NaN, which the figure handles.
float DopplerDurationSeconds(double durationFrames, float sampleRate);

/// Computes the whole figure. `seconds` is the duration of the path; 0 or less (or NaN) draws
/// no track. Non-finite settings are taken as 0 so that no point of the figure is NaN.
DopplerFigure ComputeDopplerFigure(const DopplerPathSettings& settings, float left, float top,
                                   float width, float height, float seconds);

} // namespace oxcui::ui
