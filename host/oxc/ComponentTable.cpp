#include "oxc/ComponentTable.hpp"

#include "oxc/ComponentIDs.hpp"
#include "oxc/ScientificFilter.hpp"
#include "oxc/StandInComponentSetup.hpp"

namespace oxc {

namespace {

using namespace components;

// Defaults of the script-driven panels are the initial values of their sheets' parameter cells.

/// `index` zeros, then `value`: the one parameter that does not start at 0.
std::vector<float> ZerosThen(int index, float value) {
    std::vector<float> values(static_cast<std::size_t>(index), 0.0f);
    values.push_back(value);
    return values;
}

/// 0 the channel count / 8, then the gain from input j to output k at 1 + 8k + j: +100 % (1)
/// where j is k, 0 % (0.5) elsewhere.
std::vector<float> ChannelMixerDefaults() {
    std::vector<float> values{2.0f / 8.0f};
    for (int k = 0; k < 8; ++k) {
        for (int j = 0; j < 8; ++j) {
            values.push_back(j == k ? 1.0f : 0.5f);
        }
    }
    return values;
}

/// 0 accuracy, 1 master gain 0 dB, 2 range 48 dB, 3 unused, the band gains at 0 dB, then the
/// processing flag.
std::vector<float> GraphicEQDefaults(int bands) {
    std::vector<float> values{0.120997f, 0.5f, 0.39079f, 0.0f};
    values.insert(values.end(), static_cast<std::size_t>(bands), 0.5f);
    values.push_back(0.0f);
    return values;
}

// Parameter counts cover every index the component's editor addresses; graphs that keep curve
// points in parameters reserve room for 128 points. Defaults grow as editors land.
std::vector<ComponentDescription> BuildTable() {
    return {
        {"PitchShift", kPitchShiftComponentID, 8, {1.0f, 1.0f, 50.0f, 10.0f, 0.0f}},
        // 0 splines, 1 FFT size 2048, 2 writing, 3 channel, 4 range 180, 5 log scale, 6-7 the
        // visible range, 10 two points (a flat curve at 0 degrees) from 11 on.
        {"GraphicPhaseShifter", kGraphicPhaseShifterComponentID, 11 + 2 * 128,
         {0.0f, 2016.0f / 65504.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f / 22050.0f, 1.0f, 0.0f, 0.0f,
          2.0f / 128.0f, 0.0f, 0.5f, 1.0f, 0.5f}},
        {"Doppler", kDopplerComponentID, 12,
         {0.5f, 0.0004f, 0.056f, 0.125f, 0.5005f, 0.5f, 0.0f, 1.0f, 1.0f}},
        {"StereoExpander", kStereoExpanderComponentID, 4, {}},
        // 0-5 the section frequencies (60 Hz hum and its harmonics), 6-11 their gains (-30 dB),
        // 12-17 all sections on, 18 the fixed gain (-30 dB), 27-28 the visible range (all).
        {"Notch", kNotchComponentID, 32,
         {60.0f / 22050.0f, 120.0f / 22050.0f, 180.0f / 22050.0f, 240.0f / 22050.0f,
          300.0f / 22050.0f, 360.0f / 22050.0f, 0.34375f, 0.34375f, 0.34375f, 0.34375f, 0.34375f,
          0.34375f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.34375f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
          0.0f, 0.0f, 0.0f, 19.5f / 22050.0f, 1.0f}},
        {"AdaptiveNoiseReduction", kAdaptiveNoiseReductionComponentID, 9,
         {0.5f, 0.3f, 0.6f, 0.5625f, 0.164384f, 0.2f, 512.0f, 1.0f, 0.0f}},
        {"AutoClickRemover", kAutoClickRemoverComponentID, 3, {0.292929f, 0.151515f, 0.0f}},
        {"AutoPhaseCorrection", kAutoPhaseCorrectionComponentID, 13,
         {0.0f, 0.0f, 1.0f, 0.0f, 256.0f, 3.0f, 3.0f, 1.0f, 0.5f, 0.5f, 1.0f, 0.0f, 0.0f}},
        {"CenterChannelExtract", kCenterChannelExtractComponentID, 22, {}},
        // 0 two channels (the count / 8), then each output takes its own input at +100 %.
        {"ChannelMixer", kChannelMixerComponentID, 65, ChannelMixerDefaults()},
        {"Chorus", kChorusComponentID, 13, {}},
        {"Delay", kDelayComponentID, 8, {0, 0, 0, 0, 0, 0, 0, 2.0f / 32.0f}},
        {"Echo", kEchoComponentID, 18, ZerosThen(17, 2.0f / 32.0f)},
        {"Flanger", kFlangerComponentID, 10, {}},
        {"FullReverb", kFullReverbComponentID, 28, ZerosThen(24, 2.0f / 32.0f)},
        {"GraphicEQ10Bands", kGraphicEQ10BandsComponentID, 15, GraphicEQDefaults(10)},
        {"GraphicEQ20Bands", kGraphicEQ20BandsComponentID, 25, GraphicEQDefaults(20)},
        {"GraphicEQ30Bands", kGraphicEQ30BandsComponentID, 35, GraphicEQDefaults(30)},
        {"HardLimiter", kHardLimiterComponentID, 5, {0.5f, 0.8f, 0.14f, 0.375f, 1.0f}},
        {"IntraClipComponent", kIntraClipComponentComponentID, 8,
         {0.5f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f}},
        {"ParametricEQ", kParametricEQComponentID, 45, ZerosThen(25, 1.0f)}, // constant Q
        {"Reverb", kReverbComponentID, 9, {}},
        {"StudioReverb", kStudioReverbComponentID, 13,
         {0.21608f, 0.68969f, 0.69697f, 0.25f, 0.5f, 0.5f, 0.234694f, 0.52f, 0.0f, 0.75f, 0.25f,
          0.0f, 2.0f / 32.0f}},
        // 0 Butterworth, 1 low pass, 2-3 order 6 given, 4 60 dB, 5-8 the band edges (1000 Hz
        // with its transition of 1/8, 5000 Hz), 9 1 dB ripple, 11 no gain (at 44100 Hz).
        {"ScientificFilter", kScientificFilterComponentID, 16,
         {1.0f, 1.0f, 6.0f, 1.0f, 60.0f, 1000.0f / 44100.0f, 1125.0f / 44100.0f,
          4375.0f / 44100.0f, 5000.0f / 44100.0f, 1.0f, 0.0f, 0.0f, 0.0f}},
        // 0 the first channel of two, 1 FFT size 2048, 3 A4 at 440 Hz, 4 key C, 5 major, 6-7
        // sensitivity and attack in the middle, 8 a correction of +25 cents.
        {"PitchCorrect", kPitchCorrectComponentID, 12,
         {0.25f, 0.5f, 0.0f, 440.0f, 11.0f / 12.0f + 1.0f / 24.0f, 0.0f, 50.0f, 50.0f,
          1.0145453f}},
        {"Amplify", kAmplifyComponentID, 40, {2.0f / 32.0f, 0.0f, 96.0f / 144.0f, 96.0f / 144.0f}},
        {"Dynamics", kDynamicsComponentID, 32, {}},
        // 0 splines, 1 FFT size 4096, 2 Hann window, 3 writing, 4 log scale, 5-6 the visible
        // range, 9 two points (flat at 0 dB, fader position 0.75) from 10 on.
        {"FFTFilter", kFFTFilterComponentID, 10 + 2 * 128,
         {0.0f, 4064.0f / 23968.0f, 0.125f, 0.0f, 0.0f, 20.0f / 22050.0f, 1.0f, 0.0f, 0.0f,
          2.0f / 128.0f, 20.0f / 22050.0f, 0.75f, 1.0f, 0.75f}},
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

boost::intrusive_ptr<StandInFilter> CreateStandInFilter(const ComponentDescription& component,
                                                        const StandInFilterState& state) {
    CheckFilterState(state);
    // The scientific filter answers its editor's design queries, so it has a class of its own.
    boost::intrusive_ptr<StandInFilter> filter(
        component.id == components::kScientificFilterComponentID
            ? new components::ScientificFilter(component.id, component.parameterCount)
            : new StandInFilter(component.id, component.parameterCount));
    if (state.sampleRate != 0.0f) {
        filter->sampleRate_ = state.sampleRate;
    }
    ApplyComponentSetup(*filter);
    for (std::size_t i = 0; i < component.defaults.size(); ++i) {
        filter->SetValue(static_cast<int>(i), component.defaults[i]);
    }
    if (state.channels != 0) {
        SetChannelLayout(*filter, state.channels);
    }
    if (state.suspended) {
        filter->SetSuspended(true);
    }
    return filter;
}

} // namespace oxc
