#pragma once

/// Parameter indices, type and mode values of the scientific filter, and the columns of the
/// table that says which of its editor's field groups apply. Shared by the files of
/// `ScientificFilterEditorView`; internal to the library.
namespace oxcui::ui::scientific_filter {

constexpr int kTypeParameter = 0;
constexpr int kModeParameter = 1;
constexpr int kOrderParameter = 2;
constexpr int kDesignParameter = 3;
constexpr int kStopAttenuationParameter = 4;
constexpr int kLowerEdgeLow = 5;
constexpr int kLowerEdgeHigh = 6;
constexpr int kUpperEdgeLow = 7;
constexpr int kUpperEdgeHigh = 8;
constexpr int kPassRippleParameter = 9;
constexpr int kMasterGainParameter = 11;
constexpr int kLastObservedParameter = 12;

constexpr int kBessel = 0;
constexpr int kButterworth = 1;
constexpr int kChebychev = 2;
constexpr int kElliptical = 3;
constexpr int kLowPass = 1;
constexpr int kHighPass = 2;
constexpr int kBandPass = 3;
constexpr int kBandStop = 4;

// Columns of the enable table (`ScientificFilterEditorView::IsEnabledByTable`).
constexpr int kStopAttenuationColumn = 0;
constexpr int kPassRippleColumn = 1;
constexpr int kActualRippleColumn = 2;
constexpr int kHighWidthColumn = 3;
constexpr int kHighCutoffColumn = 4;
constexpr int kTransitionRadioColumn = 5;
constexpr int kTransitionNumberColumn = 6;
constexpr int kColumnCount = 7;

} // namespace oxcui::ui::scientific_filter
