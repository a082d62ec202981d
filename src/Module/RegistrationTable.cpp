// The library's registration table: one static registration per component ID, constructed in
// this order when the library is loaded (before its entry point sees process attach). Coded
// rows are added here as their views exist, keeping the table's order.
#include "Module/RegistrationTable.hpp"

#include <boost/bind/bind.hpp>

#include "Module/BraskFlenViewCreator.hpp"
#include "Module/CodedViewCreator.hpp"
#include "Module/ComponentUIFactory.hpp"
#include "oxc/ComponentIDs.hpp"
#include "ui/AmplifyEditorView.hpp"
#include "ui/AutoPitchCorrectEditorView.hpp"
#include "ui/DopplerEditorView.hpp"
#include "ui/DynamicsEditorView.hpp"
#include "ui/FFTFilterEditorView.hpp"
#include "ui/GraphicPhaseShifterEditorView.hpp"
#include "ui/NotchFilterEditorView.hpp"
#include "ui/PitchShiftEditorView.hpp"
#include "ui/ScientificFilterEditorView.hpp"
#include "ui/StereoExpanderEditorView.hpp"

namespace oxcui::module {

namespace {

// The vector is built on the first call, which comes from the constructor of r01, so it exists
// before the first row is pushed. It is also complete before r01 is, and is therefore destroyed
// after all the registrations.
std::vector<RegistrationInfo>& Rows() {
    static std::vector<RegistrationInfo> rows;
    return rows;
}

/// One row: the static registrar and its description for the host program.
class Registration {
public:
    Registration(const UTF16String& componentID, ViewKind kind, const char* resourceName,
                 const char* viewClass, FactoryFunction function)
        : registrar_(componentID, std::move(function)) {
        // Runs after registrar_ is built, so a registrar that throws leaves no row behind. The row
        // keeps the address of componentID and the two text pointers, not copies: pass a constant
        // and literals that live as long as the library.
        Rows().push_back({&componentID, kind, resourceName, viewClass});
    }

private:
    ComponentUIFactoryRegistrar registrar_;
};

// Descriptive text only: the creator function decides which class a script row really creates, so
// the two must be changed together.
constexpr const char* kScriptViewClass = "oxcui::controls::BraskFlenAudioComponentEditorView";

FactoryFunction ScriptCreator(const char* resourceBaseName) {
    // Fixes the second argument and leaves the first to whoever calls the factory. The bound
    // object keeps the bare pointer, so resourceBaseName must outlive it; the rows pass string
    // literals.
    return boost::bind(&BraskFlenViewCreator, boost::placeholders::_1, resourceBaseName);
}

Registration ScriptRow(const UTF16String& componentID, const char* resourceBaseName) {
    // The result is constructed directly in the variable it initialises, so a script row makes one
    // registrar and one table entry. componentID stays a reference throughout, so the stored
    // address is that of the constant itself.
    return Registration(componentID, ViewKind::ScriptDriven, resourceBaseName, kScriptViewClass,
                        ScriptCreator(resourceBaseName));
}

using namespace oxc::components;

// Objects of one unit are initialised in the order of their definitions, so moving one of these
// definitions moves its row in the table.
const Registration r01(kPitchShiftComponentID, ViewKind::Coded, "PitchShift",
                       "oxcui::ui::PitchShiftEditorView", &oxcui::ui::CreatePitchShiftEditorView);
} // namespace
// Declared extern in the header, so it must stand outside the unnamed namespace, which is closed
// and reopened around it; inside, it would be a separate constant that other units could not link
// to.
const UTF16String kGraphicPhaseShifterGraphNodeName = u"GraphicPhaseShifterGraph";
namespace {
const Registration r02(kGraphicPhaseShifterComponentID, ViewKind::Coded, "GraphicPhaseShifter",
                       "oxcui::ui::GraphicPhaseShifterEditorView",
                       &oxcui::ui::CreateGraphicPhaseShifterEditorView);
} // namespace
const UTF16String kDopplerShifterGraphNodeName = u"DopplerShifterGraph";
namespace {
const Registration r03(kDopplerComponentID, ViewKind::Coded, "Doppler",
                       "oxcui::ui::DopplerEditorView", &oxcui::ui::CreateDopplerEditorView);
const Registration r04(kStereoExpanderComponentID, ViewKind::Coded, "StereoExpander",
                       "oxcui::ui::StereoExpanderEditorView",
                       &oxcui::ui::CreateStereoExpanderEditorView);
} // namespace
const UTF16String kNotchFilterGraphNodeName = u"NotchFilterGraph";
namespace {
const Registration r05(kNotchComponentID, ViewKind::Coded, "NotchFilter",
                       "oxcui::ui::NotchFilterEditorView", &oxcui::ui::CreateNotchFilterEditorView);
const Registration r06 = ScriptRow(kAdaptiveNoiseReductionComponentID, "AdaptiveNoiseReductionUI");
const Registration r07 = ScriptRow(kAutoClickRemoverComponentID, "AutoClickRemoverUI");
const Registration r08 = ScriptRow(kAutoPhaseCorrectionComponentID, "AutoPhaseCorrectionUI");
const Registration r09 = ScriptRow(kCenterChannelExtractComponentID, "CenterChannelExtractUI");
const Registration r10 = ScriptRow(kChannelMixerComponentID, "ChannelMixerUI");
const Registration r11 = ScriptRow(kChorusComponentID, "ChorusUI");
const Registration r12 = ScriptRow(kDelayComponentID, "DelayUI");
const Registration r13 = ScriptRow(kEchoComponentID, "EchoUI");
const Registration r14 = ScriptRow(kFlangerComponentID, "FlangerUI");
const Registration r15 = ScriptRow(kFullReverbComponentID, "FullReverbUI");
// Base names are used as written: this one and "ParametricEQ" lack the "UI" ending of the other
// script rows, and ScriptCreator adds none.
const Registration r16 = ScriptRow(kGraphicEQ10BandsComponentID, "GraphicEQ10Bands");
const Registration r17 = ScriptRow(kGraphicEQ20BandsComponentID, "GraphicEQ20BandsUI");
const Registration r18 = ScriptRow(kGraphicEQ30BandsComponentID, "GraphicEQ30BandsUI");
const Registration r19 = ScriptRow(kHardLimiterComponentID, "HardLimiterUI");
const Registration r20 = ScriptRow(kIntraClipComponentComponentID, "IntraClipUI");
const Registration r21 = ScriptRow(kParametricEQComponentID, "ParametricEQ");
const Registration r22 = ScriptRow(kReverbComponentID, "ReverbUI");
const Registration r23 = ScriptRow(kStudioReverbComponentID, "StudioReverbUI");
// Uses the shared creator template, where the other coded rows name a creator function of their
// own view.
const Registration r24(kScientificFilterComponentID, ViewKind::Coded, "ScientificFilter",
                       "oxcui::ui::ScientificFilterEditorView",
                       &CreateCodedEditorView<oxcui::ui::ScientificFilterEditorView>);
const Registration r25(kPitchCorrectComponentID, ViewKind::Coded, "AutoPitchCorrect",
                       "oxcui::ui::AutoPitchCorrectView", &oxcui::ui::CreateAutoPitchCorrectView);
const Registration r26(kAmplifyComponentID, ViewKind::Coded, "Amplify",
                       "oxcui::ui::AmplifyEditorView", &oxcui::ui::CreateAmplifyEditorView);
// Not a ScriptRow although it has a scripts' base name: the kind, the view class and the creator
// all differ.
const Registration r27(kDynamicsComponentID, ViewKind::Dynamics, "DynamicsUI",
                       "oxcui::ui::DynamicsEditorView", &oxcui::ui::CreateDynamicsEditorView);
} // namespace
const UTF16String kFFTFilterGraphNodeName = u"FFTFilterGraph";
namespace {
const Registration r28(kFFTFilterComponentID, ViewKind::Coded, "FFTFilter",
                       "oxcui::ui::FFTFilterEditorView", &oxcui::ui::CreateFFTFilterEditorView);
} // namespace

const char* ViewKindName(ViewKind kind) {
    switch (kind) {
    case ViewKind::Coded:
        return "coded";
    case ViewKind::ScriptDriven:
        return "script-driven";
    case ViewKind::Dynamics:
        return "dynamics";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; a new
    // enumerator needs its own case above.
    return "unknown";
}

// Refers to the live vector, which is complete once this unit's static objects exist: 28 rows, r01
// at index 0 and r28 at index 27.
const std::vector<RegistrationInfo>& GetRegistrationTable() { return Rows(); }

} // namespace oxcui::module
