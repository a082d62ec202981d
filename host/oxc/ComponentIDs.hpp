#pragma once

#include "kvocore/UTF16String.hpp"

/// The component IDs of the host's built-in effects. Each is the key under which the editor
/// library registers a view creator; the values are this host's own and pairwise distinct.
namespace oxc::components {

extern const UTF16String kPitchShiftComponentID;
extern const UTF16String kGraphicPhaseShifterComponentID;
extern const UTF16String kDopplerComponentID;
extern const UTF16String kStereoExpanderComponentID;
extern const UTF16String kNotchComponentID;
extern const UTF16String kAdaptiveNoiseReductionComponentID;
extern const UTF16String kAutoClickRemoverComponentID;
extern const UTF16String kAutoPhaseCorrectionComponentID;
extern const UTF16String kCenterChannelExtractComponentID;
extern const UTF16String kChannelMixerComponentID;
extern const UTF16String kChorusComponentID;
extern const UTF16String kDelayComponentID;
extern const UTF16String kEchoComponentID;
extern const UTF16String kFlangerComponentID;
extern const UTF16String kFullReverbComponentID;
extern const UTF16String kGraphicEQ10BandsComponentID;
extern const UTF16String kGraphicEQ20BandsComponentID;
extern const UTF16String kGraphicEQ30BandsComponentID;
extern const UTF16String kHardLimiterComponentID;
extern const UTF16String kIntraClipComponentComponentID;
extern const UTF16String kParametricEQComponentID;
extern const UTF16String kReverbComponentID;
extern const UTF16String kStudioReverbComponentID;
extern const UTF16String kScientificFilterComponentID;
extern const UTF16String kPitchCorrectComponentID;
extern const UTF16String kAmplifyComponentID;
extern const UTF16String kDynamicsComponentID;
extern const UTF16String kFFTFilterComponentID;

} // namespace oxc::components
