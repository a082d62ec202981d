// The texts of the four coded curve graphs as their views open: the axis labels the graphs set
// are drawn, every ruler label lies whole inside the graph, none overlaps another, the last
// frequency tick included.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvoui/pintel/Pintel.hpp"
#include "support/coded_view_harness.hpp"
#include "support/drawn_texts.hpp"
#include "ui/FFTFilterEditorView.hpp"
#include "ui/GraphicPhaseShifterEditorView.hpp"
#include "ui/NotchFilterEditorView.hpp"
#include "ui/ScientificFilterEditorView.hpp"
#include "uit/controls/UI_CurveEditor.hpp"

namespace {

using kvoui::pintel::RectF;
using testsupport::CodedViewTest;
using testsupport::DrawnText;
using uit::controls::UI_CurveEditor;

class CurveGraphTextsTest : public CodedViewTest {
protected:
    /// Opens the view of `component` and draws its graph `name` on its own.
    std::vector<DrawnText> OpenAndDraw(const char* component, const ViewFactory& create,
                                       const char* name) {
        filter_ = testsupport::CodedViewHarness::MakeFilter(component);
        OpenView(create);
        harness_.Poll(2);
        graph_ = &Control<UI_CurveEditor>(name);
        auto& supplier = harness_.GetSupplier();
        auto surface = supplier.CreateRecordingSurface(800, 600);
        kvoui::pintel::Pintel context(&supplier, surface.get());
        graph_->UI_Draw(&context);
        return testsupport::DrawnTexts(*surface, supplier);
    }

    UI_CurveEditor* graph_ = nullptr;
};

TEST_F(CurveGraphTextsTest, AxisLabelsAndWholeRulerLabelsThatNeverOverlap) {
    const struct Case {
        const char* component;
        ViewFactory create;
        const char* graph;
    } cases[] = {
        {"FFTFilter", oxcui::ui::CreateFFTFilterEditorView, "FFTFilterGraph"},
        {"Notch", oxcui::ui::CreateNotchFilterEditorView, "Graph"},
        {"ScientificFilter", oxcui::ui::CreateScientificFilterEditorView, "Graph"},
        {"GraphicPhaseShifter", oxcui::ui::CreateGraphicPhaseShifterEditorView,
         "GraphicPhaseShifterGraph"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const std::vector<DrawnText> texts = OpenAndDraw(c.component, c.create, c.graph);
        EXPECT_TRUE(testsupport::NoTwoOverlap(texts)) << testsupport::Describe(texts);
        const RectF bounds = graph_->UI_GetLocalRectF(false);
        for (const DrawnText& t : texts) {
            EXPECT_TRUE(testsupport::Inside(t.box, bounds)) << t.text;
        }
        // Hz, dB, deg, ms, the ends of the phase range: each label the graph set is drawn.
        for (const UTF16String* label :
             {&graph_->GetHorizontalLabel1(), &graph_->GetVerticalLabel1(),
              &graph_->GetVerticalLabel2()}) {
            if (!label->empty()) {
                EXPECT_TRUE(testsupport::FindText(texts, kvocore::utility::UTF16to8(*label)))
                    << kvocore::utility::UTF16to8(*label) << ": " << testsupport::Describe(texts);
            }
        }
        EXPECT_TRUE(testsupport::FindText(texts, "20000")) << testsupport::Describe(texts);
        EXPECT_TRUE(testsupport::FindText(texts, "Hz"));
    }
}

// The FFT filter's fader scale reaches about +10.6 dB at the top: a boost is marked, and silence
// ("-inf") stands at the bottom of the vertical ruler, above the frequency labels.
TEST_F(CurveGraphTextsTest, FaderScaleMarksABoostAndSilence) {
    const std::vector<DrawnText> texts =
        OpenAndDraw("FFTFilter", oxcui::ui::CreateFFTFilterEditorView, "FFTFilterGraph");
    EXPECT_TRUE(testsupport::FindText(texts, "+5") || testsupport::FindText(texts, "+10"))
        << testsupport::Describe(texts);
    const DrawnText* silence = testsupport::FindText(texts, "-inf");
    ASSERT_TRUE(silence);
    EXPECT_LE(silence->box.Bottom(), graph_->GetContentRect().Bottom() + 0.01f);
}

} // namespace
