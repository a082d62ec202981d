#include "oxc/ComponentTable.hpp"

#include "oxc/ComponentIDs.hpp"
#include "oxc/StandInComponentSetup.hpp"

namespace oxc {

namespace {

using namespace components;

// Parameter counts cover every index the component's editor addresses; graphs that keep curve
// points in parameters reserve room for 128 points. Defaults grow as editors land.
std::vector<ComponentDescription> BuildTable() {
    return {
        {"PitchShift", kPitchShiftComponentID, 8, {1.0f, 1.0f, 50.0f, 10.0f, 0.0f}},
        {"GraphicPhaseShifter", kGraphicPhaseShifterComponentID, 7 + 1 + 2 * 128, {}},
        {"Doppler", kDopplerComponentID, 12,
         {0.5f, 0.0004f, 0.056f, 0.125f, 0.5005f, 0.5f, 0.0f, 1.0f, 1.0f}},
        {"StereoExpander", kStereoExpanderComponentID, 4, {}},
        {"Notch", kNotchComponentID, 32, {}},
        {"AdaptiveNoiseReduction", kAdaptiveNoiseReductionComponentID, 9, {}},
        {"AutoClickRemover", kAutoClickRemoverComponentID, 3, {}},
        {"AutoPhaseCorrection", kAutoPhaseCorrectionComponentID, 13, {}},
        {"CenterChannelExtract", kCenterChannelExtractComponentID, 22, {}},
        {"ChannelMixer", kChannelMixerComponentID, 65, {2.0f / 8.0f}},
        {"Chorus", kChorusComponentID, 13, {}},
        {"Delay", kDelayComponentID, 8, {0, 0, 0, 0, 0, 0, 0, 2.0f / 32.0f}},
        {"Echo", kEchoComponentID, 18, {}},
        {"Flanger", kFlangerComponentID, 10, {}},
        {"FullReverb", kFullReverbComponentID, 28, {}},
        {"GraphicEQ10Bands", kGraphicEQ10BandsComponentID, 15, {}},
        {"GraphicEQ20Bands", kGraphicEQ20BandsComponentID, 25, {}},
        {"GraphicEQ30Bands", kGraphicEQ30BandsComponentID, 35, {}},
        {"HardLimiter", kHardLimiterComponentID, 5, {}},
        {"IntraClipComponent", kIntraClipComponentComponentID, 8, {}},
        {"ParametricEQ", kParametricEQComponentID, 45, {}},
        {"Reverb", kReverbComponentID, 9, {}},
        {"StudioReverb", kStudioReverbComponentID, 13, {}},
        {"ScientificFilter", kScientificFilterComponentID, 16, {}},
        {"PitchCorrect", kPitchCorrectComponentID, 12, {}},
        {"Amplify", kAmplifyComponentID, 40, {2.0f / 32.0f, 0.0f, 96.0f / 144.0f, 96.0f / 144.0f}},
        {"Dynamics", kDynamicsComponentID, 32, {}},
        {"FFTFilter", kFFTFilterComponentID, 6 + 1 + 2 * 128, {}},
    };
}

} // namespace

const std::vector<ComponentDescription>& GetComponentTable() {
    // Built on first use: the ID constants live in this library and must be constructed first.
    static const std::vector<ComponentDescription> table = BuildTable();
    return table;
}

const ComponentDescription* FindComponent(std::string_view shortNameOrID) {
    for (const ComponentDescription& component : GetComponentTable()) {
        if (component.shortName == shortNameOrID ||
            kvocore::utility::UTF16to8(component.id) == shortNameOrID) {
            return &component;
        }
    }
    return nullptr;
}

boost::intrusive_ptr<StandInFilter> CreateStandInFilter(const ComponentDescription& component) {
    boost::intrusive_ptr<StandInFilter> filter(
        new StandInFilter(component.id, component.parameterCount));
    ApplyComponentSetup(*filter);
    for (std::size_t i = 0; i < component.defaults.size(); ++i) {
        filter->SetValue(static_cast<int>(i), component.defaults[i]);
    }
    return filter;
}

} // namespace oxc
