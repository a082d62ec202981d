#pragma once

#include <boost/intrusive_ptr.hpp>

#include "kvoui/utility/DecibelRuler.hpp"
#include "kvoui/utility/RulerBase.hpp"

namespace oxcui::ui {

/// The rulers of the curve-editor graphs. The linear and logarithmic ones put their text away
/// from the tick start, hide truncated strings and use step factor 20 and font size 9 (the
/// logarithmic one also log step 10 and log seed 1).
boost::intrusive_ptr<kvoui::utility::RulerBase> MakeLinearRuler(bool vertical, double first,
                                                                double second);
boost::intrusive_ptr<kvoui::utility::RulerBase> MakeLogRuler(bool vertical, double first,
                                                             double second);
/// A vertical decibel ruler over fader positions from 1 (top) to 0: style 1, step factor 1,
/// abbreviated numbers, font size 9, truncated strings hidden.
boost::intrusive_ptr<kvoui::utility::RulerBase> MakeDecibelRuler();

} // namespace oxcui::ui
