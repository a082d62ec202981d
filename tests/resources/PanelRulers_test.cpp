// The rulers and graphs of the panels as their scripts describe them, opened through the
// factory on their stand-in filters: the equalizers' band rulers, the reverb's perception
// captions and which way up each curve editor draws its vertical range.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Module/ComponentUIFactory.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "support/coded_view_harness.hpp"
#include "support/drawn_texts.hpp"
#include "uit/controls/UI_CurveEditor.hpp"
#include "uit/controls/UI_EditNumber.hpp"

namespace {

using testsupport::CodedViewHarness;
using testsupport::CodedViewTest;
using uit::controls::UI_CurveEditor;
using uit::controls::UI_EditNumber;

class PanelRulersTest : public CodedViewTest {
protected:
    void Open(const char* component) {
        filter_ = CodedViewHarness::MakeFilter(component);
        OpenView([](boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
            return oxcui::module::ComponentUIFactory::GetInstance().CreateViewForComponent(
                std::move(filter));
        });
        harness_.Poll(2);
    }
    /// The nodes of class T in the view, in tree order.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        std::function<void(kvoui::ui::UI_Node&)> visit = [&](kvoui::ui::UI_Node& node) {
            if (auto* t = dynamic_cast<T*>(&node)) {
                found.push_back(t);
            }
            for (std::size_t i = 0; i < node.ChildCount(); ++i) {
                visit(*node.ChildAt(i));
            }
        };
        visit(*view_);
        return found;
    }
    std::vector<testsupport::DrawnText> Draw(const kvoui::ui::UI_Node& node) {
        auto& supplier = harness_.GetSupplier();
        auto surface = supplier.CreateRecordingSurface(400, 400);
        kvoui::pintel::Pintel context(&supplier, surface.get());
        node.UI_Draw(&context);
        return testsupport::DrawnTexts(*surface, supplier);
    }
};

// Only the first band's ruler (at the left) and the last band's (at the right) carry numbers.
TEST_F(PanelRulersTest, GraphicEqualizersNumberOnlyTheOuterBandsRulers) {
    for (const char* component : {"GraphicEQ10Bands", "GraphicEQ20Bands", "GraphicEQ30Bands"}) {
        SCOPED_TRACE(component);
        Open(component);
        std::vector<UI_EditNumber*> bands;
        for (UI_EditNumber* edit : All<UI_EditNumber>()) {
            if (edit->GetVertical()) {
                bands.push_back(edit);
            }
        }
        ASSERT_GE(bands.size(), 10u);
        for (std::size_t i = 0; i < bands.size(); ++i) {
            SCOPED_TRACE(i);
            const int expected = i == 0                  ? UI_EditNumber::kRulerTextLeftTop
                                 : i + 1 == bands.size() ? UI_EditNumber::kRulerTextRightBottom
                                                         : UI_EditNumber::kRulerTextNone;
            EXPECT_EQ(bands[i]->GetRulerTextPlacement(), expected);
            const auto texts = Draw(*bands[i]);
            const auto track = bands[i]->GetSliderRect();
            std::size_t beside = 0;
            for (const auto& t : texts) {
                if (t.box.Bottom() > track.top && t.box.top < track.Bottom()) {
                    ++beside;
                    EXPECT_TRUE(i == 0 ? t.box.Right() <= track.left : t.box.left >= track.Right())
                        << t.text;
                }
            }
            EXPECT_EQ(beside > 0, expected != UI_EditNumber::kRulerTextNone)
                << testsupport::Describe(texts);
        }
    }
}

TEST_F(PanelRulersTest, ReverbPerceptionShowsItsEndsDescriptions) {
    Open("Reverb");
    bool found = false;
    for (UI_EditNumber* edit : All<UI_EditNumber>()) {
        if (edit->GetLabel() != u"Perception:") {
            continue;
        }
        found = true;
        const auto texts = Draw(*edit);
        const auto* absorbent = testsupport::FindText(texts, "Absorbent");
        const auto* reflective = testsupport::FindText(texts, "Reflective");
        ASSERT_TRUE(absorbent && reflective) << testsupport::Describe(texts);
        EXPECT_FLOAT_EQ(absorbent->box.left, edit->GetSliderRect().left);
        EXPECT_FLOAT_EQ(reflective->box.Right(), edit->GetSliderRect().Right());
        EXPECT_TRUE(testsupport::NoTwoOverlap(texts)) << testsupport::Describe(texts);
    }
    EXPECT_TRUE(found);
}

// The coloration's range, -30 to 20 dB, shows a boost above the middle; the parametric
// equalizer's (48 to -48) and the dynamics' (0 to -100) were already the right way up.
TEST_F(PanelRulersTest, CurveEditorsShowTheirLargerValueAtTheTop) {
    const struct Case {
        const char* component;
        double top, bottom;
    } cases[] = {{"FullReverb", 20, -30}, {"ParametricEQ", 48, -48}, {"Dynamics", 0, -100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        Open(c.component);
        const auto editors = All<UI_CurveEditor>();
        ASSERT_EQ(editors.size(), 1u);
        EXPECT_DOUBLE_EQ(editors[0]->GetFullVerticalTop(), c.top);
        EXPECT_DOUBLE_EQ(editors[0]->GetFullVerticalBottom(), c.bottom);
    }
}

} // namespace
