/*
 * Builds preconfigured rulers for the curve graphs and hands each back through a reference-counted
 * base pointer. The linear and logarithmic makers share one setup routine and then add their own
 * settings, while the decibel maker sets everything itself.
 */
#include "ui/CurveGraphRulers.hpp"

namespace oxcui::ui {

namespace {

// The range is passed on in the caller's order. On a vertical ruler `first` belongs to the top, so
// giving the larger value first makes the scale rise upwards.
void SetUpTextRuler(kvoui::utility::RulerBase& ruler, bool vertical, double first, double second) {
    ruler.SetVertical(vertical);
    ruler.SetValueRange(first, second);
    ruler.SetTextNearTickStart(false);
    ruler.HideTruncatedStrings(true);
    ruler.SetStepFactor(20.0);
}

} // namespace

boost::intrusive_ptr<kvoui::utility::RulerBase> MakeLinearRuler(bool vertical, double first,
                                                                double second) {
    boost::intrusive_ptr<kvoui::utility::LinearRuler> ruler(new kvoui::utility::LinearRuler);
    SetUpTextRuler(*ruler, vertical, first, second);
    ruler->SetFontSize(9.0f);
    // The conversion to the base pointer shares the reference count, so the ruler outlives this
    // local pointer.
    return ruler;
}

boost::intrusive_ptr<kvoui::utility::RulerBase> MakeLogRuler(bool vertical, double first,
                                                             double second) {
    boost::intrusive_ptr<kvoui::utility::LogRuler> ruler(new kvoui::utility::LogRuler);
    SetUpTextRuler(*ruler, vertical, first, second);
    ruler->SetLogStep(10.0);
    ruler->SetLogSeed(1.0);
    ruler->SetFontSize(9.0f);
    return ruler;
}

boost::intrusive_ptr<kvoui::utility::RulerBase> MakeDecibelRuler() {
    boost::intrusive_ptr<kvoui::utility::DecibelRuler> ruler(new kvoui::utility::DecibelRuler);
    ruler->SetStyle(1);
    ruler->SetVertical(true);
    ruler->SetStepFactor(1.0);
    ruler->SetValueRange(1.0, 0.0);
    ruler->SetAbbreviateNumbers(true);
    ruler->SetFontSize(9.0f);
    ruler->HideTruncatedStrings(true);
    return ruler;
}

} // namespace oxcui::ui
