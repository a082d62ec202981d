// The three coded views against archives that lack one of their controls or hold it as another
// class: ConnectControls raises the invalid-type-conversion error, and what was wired before
// the failing lookup stays wired.
#include <string>

#include <gtest/gtest.h>

#include "kvocore/Error.hpp"
#include "kvoui/ResourceManager.hpp"
#include "support/coded_view_harness.hpp"
#include "ui/AmplifyEditorView.hpp"
#include "ui/DopplerEditorView.hpp"
#include "ui/FFTFilterEditorView.hpp"
#include "ui/GraphicPhaseShifterEditorView.hpp"
#include "ui/PitchShiftEditorView.hpp"

namespace {

using testsupport::CodedViewHarness;

/// Serves one archive text for every XML request.
class OneArchive : public kvoui::utility::ResourceManager {
public:
    explicit OneArchive(std::string text) : text_(std::move(text)) {}
    bool GetResource(const UTF16String&, const UTF16String& type,
                     kvocore::utility::BinaryData& out) const override {
        if (type != u"XML") {
            return false;
        }
        out.assign(text_.begin(), text_.end());
        return true;
    }

private:
    std::string text_;
};

/// A view whose archive is its own one with the text `from` replaced by `to` once.
template <class View>
class EditedArchiveView : public View {
public:
    EditedArchiveView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
                      const std::string& archive, const std::string& from, const std::string& to)
        : View(std::move(filter)), resources_(Edit(archive, from, to)) {}

protected:
    kvoui::utility::ResourceManager* GetResourceManager() const override {
        return const_cast<OneArchive*>(&resources_);
    }

private:
    static std::string Edit(const std::string& archive, const std::string& from,
                            const std::string& to) {
        kvocore::utility::BinaryData data;
        if (!oxcui::module::GetModuleResourceManager()->GetResource(
                kvocore::utility::UTF8to16(archive), u"XML", data)) {
            throw std::runtime_error("no archive " + archive);
        }
        std::string text(data.begin(), data.end());
        const auto at = text.find(from);
        if (at == std::string::npos) {
            throw std::runtime_error("archive " + archive + " has no " + from);
        }
        return text.replace(at, from.size(), to);
    }

    OneArchive resources_;
};

/// A view whose archive root is made a custom node that the view answers with a plain node:
/// no tree is loaded and `ConnectControls` never runs, but the view's observers are there.
template <class View>
class PlainRootView : public EditedArchiveView<View> {
public:
    PlainRootView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
                  const std::string& archive)
        : EditedArchiveView<View>(std::move(filter), archive, "<prop.pair>\r\n<key>sections</key>",
                                  "<prop.pair>\r\n<key>className</key>\r\n<ustring>Plain</ustring>"
                                  "\r\n</prop.pair>\r\n<prop.pair>\r\n<key>sections</key>") {}

protected:
    boost::intrusive_ptr<kvoui::ui::UI_Node> CreateCustomNode(const UTF16String& name) const override {
        if (name == u"Plain") {
            return new kvoui::ui::UI_Node();
        }
        return View::CreateCustomNode(name);
    }
};

template <class View>
void ExpectLookupError(const char* component, const std::string& from, const std::string& to) {
    auto filter = CodedViewHarness::MakeFilter(component);
    boost::intrusive_ptr<View> view(new View(filter, component, from, to));
    try {
        view->Init();
        ADD_FAILURE() << component << ": no error for " << from;
    } catch (const kvocore::config::HostError& error) {
        EXPECT_STREQ(error.what(), kvocore::config::kInvalidTypeConversionKey) << from;
    }
}

TEST(CodedViewLookup, AMissingOrMistypedControlRaisesTheInvalidTypeConversionError) {
    CodedViewHarness harness;
    using Amplify = EditedArchiveView<oxcui::ui::AmplifyEditorView>;
    using PitchShift = EditedArchiveView<oxcui::ui::PitchShiftEditorView>;
    using Doppler = EditedArchiveView<oxcui::ui::DopplerEditorView>;
    // Absent names (letter case counts) ...
    ExpectLookupError<Amplify>("Amplify", "<string>LinkChannels<", "<string>linkchannels<");
    ExpectLookupError<PitchShift>("PitchShift", "<string>PS_Cents<", "<string>PS_Cent<");
    ExpectLookupError<Doppler>("Doppler", "<string>OptionalLabels<", "<string>Labels<");
    // ... and a static text that comes first under the name of the expected control.
    ExpectLookupError<PitchShift>("PitchShift", "<string>UI_StaticText<", "<string>PS_SemiTones<");
    ExpectLookupError<Doppler>("Doppler", "<string>UI_StaticText<", "<string>Circular<");

    using PhaseShifter = EditedArchiveView<oxcui::ui::GraphicPhaseShifterEditorView>;
    using FFTFilter = EditedArchiveView<oxcui::ui::FFTFilterEditorView>;
    ExpectLookupError<PhaseShifter>("GraphicPhaseShifter", "<string>Range360<", "<string>range360<");
    ExpectLookupError<PhaseShifter>("GraphicPhaseShifter", "<string>UI_StaticText<",
                                    "<string>Channel<");
    ExpectLookupError<FFTFilter>("FFTFilter", "<string>AdvancedSection<", "<string>Section<");
    ExpectLookupError<FFTFilter>("FFTFilter", "<string>UI_StaticText<", "<string>WindowType<");
}

// The phase shifter and FFT filter views watch their parameters from construction on; without a
// loaded tree their observers find no controls and leave them alone.
TEST(CodedViewLookup, ViewsWithoutATreePollWithoutTouchingControls) {
    CodedViewHarness harness;
    const auto check = [&](auto* view, const char* component,
                           const boost::intrusive_ptr<oxc::StandInFilter>& filter) {
        boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase> held(view);
        view->Init();
        EXPECT_EQ(view->ChildCount(), 0u) << component;
        harness.Attach(held);
        for (int i = 0; i < 6; ++i) {
            filter->SetValue(i, 0.9f);
        }
        filter->suspended_ = 1;
        CodedViewHarness::Poll(2);
    };
    auto phase = CodedViewHarness::MakeFilter("GraphicPhaseShifter");
    check(new PlainRootView<oxcui::ui::GraphicPhaseShifterEditorView>(phase, "GraphicPhaseShifter"),
          "GraphicPhaseShifter", phase);
    auto fft = CodedViewHarness::MakeFilter("FFTFilter");
    check(new PlainRootView<oxcui::ui::FFTFilterEditorView>(fft, "FFTFilter"), "FFTFilter", fft);
}

TEST(CodedViewLookup, ControlsWiredBeforeTheFailureStayWired) {
    CodedViewHarness harness;
    auto filter = CodedViewHarness::MakeFilter("PitchShift");
    filter->SetValue(0, 2.0f);
    boost::intrusive_ptr<EditedArchiveView<oxcui::ui::PitchShiftEditorView>> view(
        new EditedArchiveView<oxcui::ui::PitchShiftEditorView>(
            filter, "PitchShift", "<string>PS_UseDefaultSetting<", "<string>PS_Missing<"));
    EXPECT_THROW(view->Init(), kvocore::config::HostError);
    auto& ratio = CodedViewHarness::Find<kvoui::controls::UI_HotTextNumber>(*view, "PS_Ratio");
    EXPECT_DOUBLE_EQ(ratio.GetValue(), 2.0);
    auto& semitones = CodedViewHarness::Find<uit::controls::UI_EditNumber>(*view, "PS_SemiTones");
    EXPECT_EQ(semitones.GetValue(), 12.0);
    filter->ClearCalls();
    ASSERT_TRUE(ratio.UI_UserType(1.5));
    EXPECT_EQ(filter->GetCalls(oxc::FilterCall::Kind::Write).size(), 1u);
}

} // namespace
