// Where the layout binding puts widgets: a group's header on the frame line, the rows of side by
// side columns lined up by their baselines, grids of texts and controls lined up in columns, the
// containers' child alignments, and radio buttons drawn as buttons.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvobraskflen/UI_Flen.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "script/sheet_t.hpp"
#include "uit/controls/UI_EditNumber.hpp"
#include "uit/controls/UI_OutlineBoxWithLabel.hpp"
#include "uit/flen/AdapterFactory.hpp"

namespace {

using kvoui::pintel::DrawOp;
using kvoui::ui::UI_Node;
using velmor::name_t;
using RectF = UI_Node::RectF;

const char* const kSheet = "sheet Test {\r\n"
                           "interface:\r\n"
                           "    unlink gain : 0;\r\n"
                           "    unlink on : true;\r\n"
                           "    unlink mode : 0;\r\n"
                           "}\r\n";

class LayoutArrangementTest : public ::testing::Test {
protected:
    LayoutArrangementTest() {
        sheet_ = std::make_shared<velmor::sheet_t>();
        velmor::sheet_t* raw = sheet_.get();
        sheet_->machine.install_variable_lookup([raw](name_t n) { return raw->get(n); });
        kvobraskflen::UI_Flen parser(nullptr, nullptr);
        std::istringstream in(kSheet);
        parser.ParseBraskScript(in, sheet_, "property model description");
        sheet_->update();
    }

    /// Parses `body` as the top view's children and solves the layout.
    void Lay(const std::string& body) {
        kvobraskflen::UI_Flen flen(&supplier_, nullptr);
        flen.SetClientWidgetAdpaterFactory(uit::flen::GetAdapterFactoryProc());
        std::istringstream in("layout T { view subview(margin: 0) {\n" + body + "\n} }");
        root_ = flen.ParseFlenScript(in, sheet_, nullptr);
        ASSERT_TRUE(root_);
        root_->GetViewHolder().GetLayoutSolver().solve_layout(0, 0, 0);
    }

    template <class T>
    T& Get(const char* id) {
        auto* node = dynamic_cast<T*>(
            root_->GetViewHolder().GetControl(kvocore::utility::UTF8to16(id)).get());
        if (node == nullptr)
            throw std::runtime_error(std::string("no control ") + id);
        return *node;
    }
    RectF Global(const char* id) { return Get<UI_Node>(id).UI_GetGlobalRectF(); }

    kvoui::pintel::RecordingSupplier supplier_;
    std::shared_ptr<velmor::sheet_t> sheet_;
    std::unique_ptr<kvobraskflen::UI_KVOFlenRoot> root_;
};

TEST_F(LayoutArrangementTest, HeaderSitsOnTheFrameLineAndTakesNoRoom) {
    // Two groups side by side, one titled, one headed by a check box: the header is drawn over
    // the top line where the title is, and the groups' first rows stand at the same height.
    Lay("row(spacing: 10) {\n"
        "  group(name: 'Titled', margin: 10) { static_text(name: 'A', identifier: 'a'); }\n"
        "  group(header: \"checkbox(name: 'Headed', bind: @on, identifier: 'header')\",\n"
        "        headerType: @other, margin: 10, identifier: 'headed') {\n"
        "    static_text(name: 'B', identifier: 'b');\n"
        "  }\n"
        "}");
    auto& group = dynamic_cast<uit::controls::UI_OutlineBoxWithLabel&>(
        *Get<UI_Node>("header").UI_GetParent());
    EXPECT_EQ(group.GetHeaderNode(), &Get<UI_Node>("header"));
    const RectF header = Get<UI_Node>("header").UI_GetLocalRectF();
    EXPECT_EQ(header.left, 8.0f);
    EXPECT_EQ(header.top, 0.0f);
    EXPECT_EQ(Global("b").top, Global("a").top);
    EXPECT_GE(Global("b").top - group.UI_GetGlobalRectF().top, header.Bottom());

    // The top line runs through the header's middle and leaves it a gap.
    auto surface = supplier_.CreateRecordingSurface(400, 200);
    kvoui::pintel::Pintel context(&supplier_, surface.get());
    group.UI_Draw(&context);
    const float middle = header.top + header.height / 2;
    int crossing = 0;
    for (const DrawOp& line : surface->GetOperations(DrawOp::Kind::kLine)) {
        if (line.from.y != line.to.y || std::abs(line.from.y - middle) > 1.0f)
            continue;
        ++crossing;
        EXPECT_TRUE(std::max(line.from.x, line.to.x) <= header.left ||
                    std::min(line.from.x, line.to.x) >= header.Right())
            << "the top line runs under the header at " << line.from.x << "-" << line.to.x;
    }
    EXPECT_EQ(crossing, 2);
}

TEST_F(LayoutArrangementTest, SideBySideColumnsLineUpRowByRow) {
    // The channel mixer's shape: a column of slider edits beside a column of check boxes with
    // its own margin and spacing. Each check box stands level with its edit's slider, however
    // many rows there are.
    std::string edits, boxes;
    for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i);
        edits += "oxd_edit_number(bind: @gain, name: 'In " + n +
                 "', use_slider: true, identifier: 'edit" + n +
                 "', ruler_settings: {ruler_type: 1, start_value: 0, end_value: 100});\n";
        boxes += "checkbox(bind: @on, horizontal: @align_center, identifier: 'box" + n + "');\n";
    }
    Lay("row(spacing: 10, child_vertical: @align_top) {\n"
        "  column(spacing: 0) { static_text(name: 'Input', identifier: 'left'); " +
        edits +
        "}\n"
        "  column(horizontal: @align_center, margin: -3, spacing: 10,\n"
        "         child_horizontal: @align_center) {\n"
        "    static_text(name: 'Invert', identifier: 'right'); " +
        boxes +
        "}\n"
        "}");
    EXPECT_EQ(Global("left").top, Global("right").top);
    for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i);
        auto& edit = Get<uit::controls::UI_EditNumber>(("edit" + n).c_str());
        const RectF track = edit.GetSliderRect().Offset(edit.UI_GetGlobalRectF().left,
                                                        edit.UI_GetGlobalRectF().top);
        const RectF box = Global(("box" + n).c_str());
        EXPECT_NEAR(box.top + box.height / 2, track.top + track.height / 2, 1.0) << "row " << i;
    }
    // The check boxes stand centred under their heading.
    const RectF heading = Global("right");
    const RectF box = Global("box7");
    EXPECT_NEAR(box.left + box.width / 2, heading.left + heading.width / 2, 1.0);
}

TEST_F(LayoutArrangementTest, HeadingRowStandsOverTheColumnsOfTheRowsBelow) {
    // The full reverb's coloration grid: a row of headings over rows of a label and edits
    // without labels, and a labelled edit below.
    const std::string edit = "use_slider: true, ruler_settings: {ruler_type: 1, start_value: 0, "
                             "end_value: 10}, unit_label: 'Hz'";
    Lay("column(spacing: 4) {\n"
        "  row(spacing: 8) {\n"
        "    static_text(name: 'Band', identifier: 'band');\n"
        "    static_text(name: 'Frequency', identifier: 'frequency');\n"
        "    static_text(name: 'Gain', identifier: 'gain');\n"
        "  }\n"
        "  row(spacing: 8) {\n"
        "    static_text(name: '    L', identifier: 'low');\n"
        "    oxd_edit_number(bind: @gain, " +
        edit +
        ", identifier: 'lowFrequency');\n"
        "    oxd_edit_number(bind: @gain, " +
        edit +
        ", identifier: 'lowGain');\n"
        "  }\n"
        "  row(spacing: 8) {\n"
        "    static_text(name: '1', identifier: 'middle');\n"
        "    oxd_edit_number(bind: @gain, " +
        edit +
        ", identifier: 'middleFrequency');\n"
        "    oxd_edit_number(bind: @gain, " +
        edit +
        ", identifier: 'middleGain');\n"
        "  }\n"
        "  oxd_edit_number(bind: @gain, name: 'Decay:', " +
        edit +
        ", identifier: 'decay');\n"
        "}");
    EXPECT_EQ(Global("band").left, Global("low").left);
    EXPECT_EQ(Global("band").left, Global("middle").left);
    for (const char* column : {"Frequency", "Gain"}) {
        std::string heading(column);
        heading[0] = static_cast<char>(std::tolower(heading[0]));
        const float left = Global(heading.c_str()).left;
        EXPECT_EQ(Global(("low" + std::string(column)).c_str()).left, left) << column;
        EXPECT_EQ(Global(("middle" + std::string(column)).c_str()).left, left) << column;
    }
    // The labelled edit's slider starts where the frequency column does.
    auto& decay = Get<uit::controls::UI_EditNumber>("decay");
    EXPECT_EQ(decay.UI_GetGlobalRectF().left + decay.GetSliderRect().left,
              Global("lowFrequency").left);
    // A text standing alone in a column keeps its place at the start.
    EXPECT_EQ(Global("band").left, 0.0f);
}

TEST_F(LayoutArrangementTest, ContainersPlaceTheirChildrenAsTheirChildAlignmentSays) {
    Lay("column(child_horizontal: @align_center, identifier: 'centred') {\n"
        "  static_text(name: 'Centre', identifier: 'short');\n"
        "  oxd_edit_number(bind: @gain, name: 'Channel Level', use_slider: true,\n"
        "                  identifier: 'wide');\n"
        "}\n"
        "column(child_horizontal: @align_fill) {\n"
        "  static_text(name: 'A much longer text than the other', identifier: 'long');\n"
        "  oxd_edit_number(bind: @gain, use_slider: false, identifier: 'filled');\n"
        "  checkbox(bind: @on, name: 'Left', horizontal: @align_left, identifier: 'own');\n"
        "}");
    const RectF shortText = Global("short");
    const RectF wide = Global("wide");
    ASSERT_GT(wide.width, shortText.width);
    EXPECT_NEAR(shortText.left + shortText.width / 2, wide.left + wide.width / 2, 1.0);
    // Filled children take the column's width; a child's own alignment wins.
    EXPECT_EQ(Global("filled").width, Global("long").width);
    EXPECT_LT(Global("own").width, Global("long").width);
}

TEST_F(LayoutArrangementTest, ButtonStyleRadioButtonsAreDrawnAsButtons) {
    Lay("row(spacing: 0) {\n"
        "  radio_button(bind: @mode, name: 'Peak', value: 0, button_style: @button,\n"
        "               identifier: 'peak');\n"
        "  radio_button(bind: @mode, name: 'RMS', value: 1, button_style: @button,\n"
        "               identifier: 'rms');\n"
        "  radio_button(bind: @mode, name: 'Plain', value: 2, identifier: 'plain');\n"
        "}");
    auto& peak = Get<kvoui::controls::UI_RadioButton>("peak");
    auto& rms = Get<kvoui::controls::UI_RadioButton>("rms");
    EXPECT_TRUE(peak.GetButtonStyle());
    EXPECT_FALSE(Get<kvoui::controls::UI_RadioButton>("plain").GetButtonStyle());
    // Side by side as one strip, each wider than its text.
    EXPECT_EQ(Global("peak").Right(), Global("rms").left);

    const auto draw = [&](const kvoui::controls::UI_RadioButton& radio) {
        auto surface = supplier_.CreateRecordingSurface(200, 50);
        kvoui::pintel::Pintel context(&supplier_, surface.get());
        radio.UI_Draw(&context);
        return surface;
    };
    const auto selected = draw(peak);
    const auto other = draw(rms);
    const auto plain = draw(Get<kvoui::controls::UI_RadioButton>("plain"));
    EXPECT_TRUE(selected->GetOperations(DrawOp::Kind::kFillEllipse).empty());
    EXPECT_FALSE(plain->GetOperations(DrawOp::Kind::kFillEllipse).empty());
    // The selected one is filled in the accent colour, the other in the field's; each shows its
    // text centred.
    const auto fill = [](const kvoui::pintel::RecordingSurface& s) {
        return s.GetOperations(DrawOp::Kind::kFillRect).at(0).color;
    };
    EXPECT_NE(fill(*selected), fill(*other));
    const auto texts = other->GetOperations(DrawOp::Kind::kText);
    ASSERT_EQ(texts.size(), 1u);
    const float width = rms.UI_GetLocalRectF().width;
    EXPECT_NEAR(texts[0].from.x + texts[0].textWidth / 2, width / 2, 0.5);
}

} // namespace
