#include "oxc/StandInComponentSetup.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "oxc/ComponentIDs.hpp"
#include "oxc/GenericParameterInfo.hpp"

namespace oxc {

namespace {

using components::GenericParameterInfo;
using kvoaudiofilterhost::AudioFilterBusDescription;
using kvomediatypes::AudioChannelDescription;

/// Stored 0 to 1, shown linearly from `displayLo` to `displayHi`.
void Normalised(StandInFilter& filter, int index, float displayLo, float displayHi) {
    filter.SetParameterInfo(index, new GenericParameterInfo(0.0f, 1.0f, displayLo, displayHi));
}

/// Stored and shown alike, within [lo, hi].
void Plain(StandInFilter& filter, int index, float lo, float hi) {
    filter.SetParameterInfo(index, new GenericParameterInfo(lo, hi));
}

void StereoBuses(StandInFilter& filter) {
    const AudioFilterBusDescription stereo(
        {AudioChannelDescription(kvomediatypes::kAudioChannelLabel_Left),
         AudioChannelDescription(kvomediatypes::kAudioChannelLabel_Right)});
    filter.SetInputBuses({stereo});
    filter.SetOutputBuses({stereo});
    filter.SetNumberOfInputChannels(2);
}

// Amplify: 0 the channel count / 32, 1 the link flag, 2 + c the gain of channel c as a fraction
// of -96 to +48 dB. The editor converts the gains itself; the information stays plain.
void SetUpAmplify(StandInFilter& filter) {
    StereoBuses(filter);
}

// PitchShift: the ratio, precision, splicing frequency, overlapping and the default-settings
// flag, each stored in its display unit within its bounds.
void SetUpPitchShift(StandInFilter& filter) {
    Plain(filter, 0, 0.5f, 2.0f);   // ratio: one octave either way
    Plain(filter, 1, 0.0f, 2.0f);   // precision: low, medium, high
    Plain(filter, 2, 1.0f, 200.0f); // splicing frequency, Hz
    Plain(filter, 3, 1.0f, 50.0f);  // overlapping, %
    Plain(filter, 4, 0.0f, 1.0f);   // use default settings
    StereoBuses(filter);
}

// Doppler: quality, then the five path settings stored 0 to 1 and shown in metres, metres per
// second and degrees, then the path type and the two volume flags.
void SetUpDoppler(StandInFilter& filter) {
    Normalised(filter, 1, 0.01f, 100000.0f);    // starting distance or radius, m
    Normalised(filter, 2, 0.1f, 355.0f);        // velocity, m/s
    Normalised(filter, 3, 0.0f, 360.0f);        // direction or starting angle, degrees
    Normalised(filter, 4, -10000.0f, 10000.0f); // passes in front by, m
    Normalised(filter, 5, -10000.0f, 10000.0f); // passes on the right by, m
    StereoBuses(filter);
    // Ten seconds of audio to draw the path over.
    filter.SetCurrentDuration(static_cast<double>(filter.sampleRate_) * 10.0);
}

// StereoExpander: 0 the centre-channel pan, -100 (left) to 100 (right); 1 the stereo width in
// percent, 0 (mono) to 300, 100 being the input's own width.
void SetUpStereoExpander(StandInFilter& filter) {
    Plain(filter, 0, -100.0f, 100.0f);
    Plain(filter, 1, 0.0f, 300.0f);
    filter.SetValue(1, 100.0f);
    StereoBuses(filter);
}

// GraphicPhaseShifter: every parameter stored 0 to 1 and shown as stored; a stereo input.
void SetUpGraphicPhaseShifter(StandInFilter& filter) {
    StereoBuses(filter);
}

// FFTFilter: every parameter stored 0 to 1 and shown as stored (the FFT size may exceed 1, its
// editor converts it itself); a stereo input and a flat response at 0 dB (fader position 0.75).
void SetUpFFTFilter(StandInFilter& filter) {
    StereoBuses(filter);
    filter.SetResponseCurve(0, {0.75f, 0.75f});
}

// Notch: six sections of frequency (stored as a fraction of half the sample rate, shown in Hz),
// gain and enable; the fixed gain; width, fixed-gain and ultra-quiet switches; the visible
// range. The response shows a dip of the section gain at each default frequency.
void SetUpNotch(StandInFilter& filter) {
    const float nyquist = filter.sampleRate_ / 2.0f;
    for (int s = 0; s < 6; ++s) {
        Normalised(filter, s, 0.0f, nyquist);
        Normalised(filter, 6 + s, -96.0f, 96.0f);
    }
    Normalised(filter, 18, -96.0f, 96.0f);
    StereoBuses(filter);
    // Points spread evenly over a logarithmic axis from 20 Hz to half the sample rate, in dB.
    std::vector<float> curve(512);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const double f =
            20.0 * std::pow(nyquist / 20.0, static_cast<double>(i) / (curve.size() - 1));
        double db = 0.0;
        for (int s = 1; s <= 6; ++s) {
            const double distance = std::log2(f / (60.0 * s)) * 24.0; // quarter-semitones
            db += -30.0 * std::exp(-distance * distance);
        }
        curve[i] = static_cast<float>(std::max(db, -96.0));
    }
    filter.SetResponseCurve(0, std::move(curve));
}

// PitchCorrect: 0 the reference channel (bounded by the channel count), 3 the calibration in
// Hz, 6 and 7 sensitivity and attack, 8 the correction as a frequency ratio; the others are
// stored 0 to 1 and converted by the editor.
void SetUpPitchCorrect(StandInFilter& filter) {
    Plain(filter, 0, 0.0f, 2.0f);
    Plain(filter, 3, 430.0f, 450.0f);
    Plain(filter, 6, 1.0f, 100.0f);
    Plain(filter, 7, 1.0f, 100.0f);
    Plain(filter, 8, 0.5f, 2.0f);
    StereoBuses(filter);
}

// ScientificFilter: every parameter stored in its display unit; the band edges as fractions of
// the sample rate. Suspended, so that its design fields can be edited.
void SetUpScientificFilter(StandInFilter& filter) {
    Plain(filter, 0, 0.0f, 3.0f);        // type
    Plain(filter, 1, 1.0f, 4.0f);        // mode
    Plain(filter, 2, 0.0f, 66.0f);       // order
    Plain(filter, 3, 0.0f, 1.0f);        // design by order
    Plain(filter, 4, 1.0f, 200.0f);      // stop attenuation, dB
    for (int edge = 5; edge <= 8; ++edge) {
        Plain(filter, edge, 0.0f, 0.5f); // band edges / sample rate
    }
    Plain(filter, 9, 0.01f, 20.0f);      // pass ripple, dB
    Plain(filter, 11, -50.0f, 50.0f);    // master gain, dB
    StereoBuses(filter);
    filter.suspended_ = 1;
}

// The script-driven panels: stereo filters; the three panels with a graph get a response to
// draw (dynamics: the output level following the input from -100 to 0 dB; the reverb's
// coloration and the parametric equalizer: flat at 0 dB). Their parameters keep the default
// information: each panel converts its stored values itself.
void SetUpScriptDrivenPanel(StandInFilter& filter, const UTF16String& id) {
    using namespace components;
    const UTF16String* const panels[] = {
        &kAdaptiveNoiseReductionComponentID, &kAutoClickRemoverComponentID,
        &kAutoPhaseCorrectionComponentID,    &kCenterChannelExtractComponentID,
        &kChannelMixerComponentID,           &kChorusComponentID,
        &kDelayComponentID,                  &kEchoComponentID,
        &kFlangerComponentID,                &kFullReverbComponentID,
        &kGraphicEQ10BandsComponentID,       &kGraphicEQ20BandsComponentID,
        &kGraphicEQ30BandsComponentID,       &kHardLimiterComponentID,
        &kIntraClipComponentComponentID,     &kParametricEQComponentID,
        &kReverbComponentID,                 &kStudioReverbComponentID,
        &kDynamicsComponentID,
    };
    if (std::none_of(std::begin(panels), std::end(panels),
                     [&](const UTF16String* panel) { return *panel == id; })) {
        return;
    }
    StereoBuses(filter);
    if (id == kDynamicsComponentID) {
        filter.SetResponseCurve(0, {-100.0f, 0.0f});
    } else if (id == kFullReverbComponentID || id == kParametricEQComponentID) {
        filter.SetResponseCurve(0, {0.0f, 0.0f});
    }
}

} // namespace

std::vector<AudioChannelDescription> StandardChannelLayout(int channels) {
    using namespace kvomediatypes;
    if (channels < 1 || channels > kMaxStandInChannels) {
        throw std::invalid_argument("a stand-in filter has 1 to " +
                                    std::to_string(kMaxStandInChannels) + " channels, not " +
                                    std::to_string(channels));
    }
    static const std::vector<std::vector<AudioChannelLabel>> kLayouts = {
        {kAudioChannelLabel_Mono},
        {kAudioChannelLabel_Left, kAudioChannelLabel_Right},
        {kAudioChannelLabel_Left, kAudioChannelLabel_Right, kAudioChannelLabel_Center},
        {kAudioChannelLabel_Left, kAudioChannelLabel_Right, kAudioChannelLabel_LeftSurround,
         kAudioChannelLabel_RightSurround},
        {kAudioChannelLabel_Left, kAudioChannelLabel_Right, kAudioChannelLabel_Center,
         kAudioChannelLabel_LeftSurround, kAudioChannelLabel_RightSurround},
        {kAudioChannelLabel_Left, kAudioChannelLabel_Right, kAudioChannelLabel_Center,
         kAudioChannelLabel_LFE, kAudioChannelLabel_LeftSurround, kAudioChannelLabel_RightSurround},
        {kAudioChannelLabel_Left, kAudioChannelLabel_Right, kAudioChannelLabel_Center,
         kAudioChannelLabel_LFE, kAudioChannelLabel_LeftSurround, kAudioChannelLabel_RightSurround,
         kAudioChannelLabel_CenterSurround},
        {kAudioChannelLabel_Left, kAudioChannelLabel_Right, kAudioChannelLabel_Center,
         kAudioChannelLabel_LFE, kAudioChannelLabel_LeftSurround, kAudioChannelLabel_RightSurround,
         kAudioChannelLabel_SideLeft, kAudioChannelLabel_SideRight},
    };
    const auto& labels = kLayouts[static_cast<std::size_t>(std::min(channels, 8) - 1)];
    std::vector<AudioChannelDescription> layout;
    for (AudioChannelLabel label : labels) {
        layout.emplace_back(label);
    }
    layout.resize(static_cast<std::size_t>(channels)); // discrete channels past eight
    return layout;
}

void SetChannelLayout(StandInFilter& filter, int channels) {
    // The components that keep their channel count in a parameter, as count / scale.
    struct CountParameter {
        const UTF16String* component;
        int index;
        int scale; // also the most channels the component takes
    };
    const CountParameter counts[] = {
        {&components::kAmplifyComponentID, 0, 32},
        {&components::kChannelMixerComponentID, 0, 8},
        {&components::kDelayComponentID, 7, 32},
        {&components::kEchoComponentID, 17, 32},
        {&components::kFullReverbComponentID, 24, 32},
        {&components::kStudioReverbComponentID, 12, 32},
    };
    const CountParameter* count = nullptr;
    for (const CountParameter& c : counts) {
        if (*c.component == filter.GetComponentID())
            count = &c;
    }
    if (count && channels > count->scale) {
        throw std::invalid_argument("this component takes at most " + std::to_string(count->scale) +
                                    " channels, not " + std::to_string(channels));
    }
    const AudioFilterBusDescription bus(StandardChannelLayout(channels));
    filter.SetInputBuses({bus});
    filter.SetOutputBuses({bus});
    filter.SetNumberOfInputChannels(channels);
    if (count) {
        filter.SetValue(count->index,
                        static_cast<float>(channels) / static_cast<float>(count->scale));
    }
}

void CheckFilterState(const StandInFilterState& state) {
    if (state.sampleRate != 0.0f && !(std::isfinite(state.sampleRate) && state.sampleRate > 0.0f)) {
        throw std::invalid_argument("a sample rate is a finite number of hertz above 0");
    }
    if (state.channels != 0) {
        StandardChannelLayout(state.channels);
    }
}

void ApplyComponentSetup(StandInFilter& filter) {
    const UTF16String id = filter.GetComponentID();
    // Coded views I: Amplify, PitchShift, Doppler.
    if (id == components::kStereoExpanderComponentID) {
        SetUpStereoExpander(filter);
        return;
    }
    if (id == components::kAmplifyComponentID) {
        SetUpAmplify(filter);
    } else if (id == components::kPitchShiftComponentID) {
        SetUpPitchShift(filter);
    } else if (id == components::kDopplerComponentID) {
        SetUpDoppler(filter);
    } else if (id == components::kNotchComponentID) {
        SetUpNotch(filter);
    } else if (id == components::kPitchCorrectComponentID) {
        SetUpPitchCorrect(filter);
    } else if (id == components::kGraphicPhaseShifterComponentID) {
        SetUpGraphicPhaseShifter(filter);
    } else if (id == components::kFFTFilterComponentID) {
        SetUpFFTFilter(filter);
    } else if (id == components::kScientificFilterComponentID) {
        SetUpScientificFilter(filter);
    }
    SetUpScriptDrivenPanel(filter, id);
}

} // namespace oxc
