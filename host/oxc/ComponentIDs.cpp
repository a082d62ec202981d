#include "oxc/ComponentIDs.hpp"

namespace oxc::components {

const UTF16String kPitchShiftComponentID = u"oxc.components.pitchshift";
const UTF16String kGraphicPhaseShifterComponentID = u"oxc.components.graphicphaseshifter";
const UTF16String kDopplerComponentID = u"oxc.components.doppler";
const UTF16String kStereoExpanderComponentID = u"oxc.components.stereoexpander";
const UTF16String kNotchComponentID = u"oxc.components.notch";
const UTF16String kAdaptiveNoiseReductionComponentID = u"oxc.components.adaptivenoisereduction";
const UTF16String kAutoClickRemoverComponentID = u"oxc.components.autoclickremover";
const UTF16String kAutoPhaseCorrectionComponentID = u"oxc.components.autophasecorrection";
const UTF16String kCenterChannelExtractComponentID = u"oxc.components.centerchannelextract";
const UTF16String kChannelMixerComponentID = u"oxc.components.channelmixer";
const UTF16String kChorusComponentID = u"oxc.components.chorus";
const UTF16String kDelayComponentID = u"oxc.components.delay";
const UTF16String kEchoComponentID = u"oxc.components.echo";
const UTF16String kFlangerComponentID = u"oxc.components.flanger";
const UTF16String kFullReverbComponentID = u"oxc.components.fullreverb";
const UTF16String kGraphicEQ10BandsComponentID = u"oxc.components.graphiceq10bands";
const UTF16String kGraphicEQ20BandsComponentID = u"oxc.components.graphiceq20bands";
const UTF16String kGraphicEQ30BandsComponentID = u"oxc.components.graphiceq30bands";
const UTF16String kHardLimiterComponentID = u"oxc.components.hardlimiter";
const UTF16String kIntraClipComponentComponentID = u"oxc.components.intraclipcomponent";
const UTF16String kParametricEQComponentID = u"oxc.components.parametriceq";
const UTF16String kReverbComponentID = u"oxc.components.reverb";
const UTF16String kStudioReverbComponentID = u"oxc.components.studioreverb";
const UTF16String kScientificFilterComponentID = u"oxc.components.scientificfilter";
const UTF16String kPitchCorrectComponentID = u"oxc.components.pitchcorrect";
const UTF16String kAmplifyComponentID = u"oxc.components.amplify";
const UTF16String kDynamicsComponentID = u"oxc.components.dynamics";
const UTF16String kFFTFilterComponentID = u"oxc.components.fftfilter";

} // namespace oxc::components
