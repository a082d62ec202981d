// The layout language and its binding: widgets of the panel scripts become host controls in a
// laid-out tree, bound both ways to their sheet cells; malformed layouts fail with their
// position.

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "kvobraskflen/LayoutRecipe.hpp"
#include "kvobraskflen/UI_Flen.hpp"
#include "kvobraskflen/ValueHelpers.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "kvoui/ui/UI_MouseEvent.hpp"
#include "platform/EmbeddedResource.hpp"
#include "platform/ModuleResources.hpp"
#include "script/sheet_t.hpp"
#include "script/stream_error_t.hpp"
#include "script/virtual_machine_t.hpp"
#include "uit/controls/UI_CurveEditor.hpp"
#include "uit/controls/UI_EditNumber.hpp"
#include "uit/flen/AdapterFactory.hpp"

namespace {

using velmor::any_regular_t;
using velmor::name_t;

// With the inputs given, one update makes gain 0.5 * 40 - 20 = 0, quality 1 >= 0.5 = true and fft
// 512, so out0 is (0 + 20) / 40 = 0.5 and out1 is 1. The tests below check these exact numbers, so
// a change to an input or formula here has to be carried into them. The curve names three points
// but counts two as active.
const char* const kSheet = "sheet Test {\r\n"
                           "input:\r\n"
                           "    in0 : 0.5;\r\n"
                           "    in1 : 1;\r\n"
                           "    in2 : 512;\r\n"
                           "interface:\r\n"
                           "    unlink gain : in0 * 40 - 20;\r\n"
                           "    unlink quality : in1 >= 0.5;\r\n"
                           "    unlink fft : in2;\r\n"
                           "    unlink tab : 0;\r\n"
                           "    unlink curve : {curve_points: [[-100, -100], [-20, -20], [0, 0]], "
                           "num_active_points: 2};\r\n"
                           "output:\r\n"
                           "    out0 <== (gain + 20) / 40;\r\n"
                           "    out1 <== quality ? 1 : 0;\r\n"
                           "    gain_filter <== {min_value: -20, max_value: 20};\r\n"
                           "}\r\n";

// Two sets of cells meet here: "advanced" is declared by the layout itself, while tab, gain, fft,
// curve, quality, out0 and gain_filter come from the sheet. The order of the widgets matters,
// because LayoutCellsAndGroupHeaders reaches the group and its contents by child index. Inserting
// a widget before the reveal shifts those indices.
const char* const kLayout =
    "layout Test\r\n"
    "{\r\n"
    "    interface:\r\n"
    "        advanced: false;\r\n"
    "    view subview(margin: 10, child_horizontal: @align_left, guide_mask: [])\r\n"
    "    {\r\n"
    "        tab_group(bind: @tab, items: [{name: \"$$$/T/A=First\", value: 0}, {name: 'Second', "
    "value: 1}])\r\n"
    "        {\r\n"
    "            optional(bind: @tab, value: 0)\r\n"
    "            {\r\n"
    "                oxd_edit_number(bind: @gain, name: localize(\"$$$/T/Gain=Gain:\"), digits: "
    "5,\r\n"
    "                    decimal_places: 1, min_max_filter: @gain_filter, unit_label: \"dB\",\r\n"
    "                    ruler_settings: {ruler_type: 1, start_value: -20, end_value: 20, "
    "step_factor: 1},\r\n"
    "                    identifier: \"GainEdit\");\r\n"
    "                popup(bind: @fft, name: \"FFT Size:\", items: [{name: \"256\", value: "
    "256},\r\n"
    "                      {name: \"512\", value: 512}], identifier: 'FftPopup', horizontal: "
    "@align_left);\r\n"
    "            }\r\n"
    "            optional(bind: @tab, value: 1, placement: @place_row)\r\n"
    "            {\r\n"
    "                oxd_curve_editor(bind: @curve, content_width: 200, content_height: 100,\r\n"
    "                    horizontal_start_value: -100, horizontal_end_value: 0,\r\n"
    "                    vertical_start_value: 0, vertical_end_value: -100, identifier: "
    "\"CurveEditor\");\r\n"
    "            }\r\n"
    "        }\r\n"
    "        group(name: \"Options\", header: \"checkbox(name: 'Quality', bind: @quality)\", "
    "margin: [4, 2])\r\n"
    "        {\r\n"
    "            separator(orientation: @horizontal);\r\n"
    "            reveal(bind: @advanced, name: \"Advanced\", value_on: true);\r\n"
    "            optional(bind: @advanced) { static_text(name: \"More\"); }\r\n"
    "            row(spacing: [0, 5]) {\r\n"
    "                display_number(bind: @out0, digits: 3, units: \"x\", identifier: "
    "\"Shown\");\r\n"
    "                button(name: \"Reset\", bind: @fft, bind_output: @fft, value: 256);\r\n"
    "            }\r\n"
    "        }\r\n"
    "    }\r\n"
    "}\r\n";

// Each test gets its own fixture, and so a new sheet: what one test writes into a cell cannot be
// seen by the next. A test that needs other cells calls UseSheet before it parses its layout,
// since the layout binds to the sheet held at that moment.
struct LayoutFixture : ::testing::Test {
    LayoutFixture() { UseSheet(kSheet); }

    /// Makes `sheet` anew from the sheet script `text`, updated once.
    void UseSheet(const std::string& text) {
        // The old sheet is replaced, not cleared. A layout parsed earlier stays tied to the former
        // object and does not see the new one.
        sheet = std::make_shared<velmor::sheet_t>();
        velmor::sheet_t* raw = sheet.get();
        // The lookup is kept by the sheet's own machine, so it captures a plain pointer. Capturing
        // the shared pointer would make the sheet own itself, and it would not be freed. The
        // lookup goes in before the parse so that expressions can resolve names such as in0 as
        // soon as they are evaluated.
        sheet->machine.install_variable_lookup([raw](name_t n) { return raw->get(n); });
        kvobraskflen::UI_Flen parser(nullptr, nullptr);
        std::istringstream in(text);
        parser.ParseBraskScript(in, sheet, "property model description");
        // The cells derived from others, such as out0, are read by the tests and by the controls
        // as they are bound, so the sheet is brought up to date before a layout sees it.
        sheet->update();
    }

    // Builds a layout over the current sheet with the uit widgets. The parser is local and ends
    // here, so the returned root is what keeps the layout going. Errors are not caught: a
    // malformed layout leaves as a stream_error_t for the test to examine, and a text without a
    // layout gives a null root.
    std::unique_ptr<kvobraskflen::UI_KVOFlenRoot> ParseLayout(const std::string& text) {
        kvobraskflen::UI_Flen flen(nullptr, nullptr);
        // The factory has to be set before the parse, because the widgets are made during it.
        // Without one the parse throws, as NoFactoryIsAnError shows.
        flen.SetClientWidgetAdpaterFactory(uit::flen::GetAdapterFactoryProc());
        std::istringstream in(text);
        return flen.ParseFlenScript(in, sheet, nullptr);
    }

    // Finds a control by the identifier its layout gave it. An unknown identifier and a control of
    // another type both give null, so callers assert on the result before using it. The pointer
    // returned does not own the control: it is good while the tree, or another counted pointer,
    // holds the node.
    template <class T>
    T* Control(kvobraskflen::UI_KVOFlenRoot& root, const char* id) {
        auto node = root.GetViewHolder().GetControl(kvocore::utility::UTF8to16(id));
        return dynamic_cast<T*>(node.get());
    }

    // Shared with the layouts parsed over it, so a test can write a cell here and see the controls
    // follow, or act on a control and read the cell.
    std::shared_ptr<velmor::sheet_t> sheet;
};

// Follows one layout from parse to release. The steps build on each other: the cell values left by
// one are the starting point of the next, so reordering them changes the expected numbers.
TEST_F(LayoutFixture, PanelShapedLayoutBuildsBindsAndLaysOut) {
    auto root = ParseLayout(kLayout);
    ASSERT_TRUE(root);
    auto* top = dynamic_cast<kvobraskflen::UI_FlenSubView*>(root->GetRootNode().get());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->standAlone);

    auto& holder = root->GetViewHolder();
    // Frames and visibility are given by the solver, so it has to run before any of the rectangles
    // below are read. The lower bounds come from the curve editor's content of 200 by 100, for
    // which room is kept although its tab is not the one shown.
    auto size = holder.GetLayoutSolver().solve_layout(0, 0, 0);
    EXPECT_GT(size.first, 200);
    EXPECT_GT(size.second, 100);

    auto* edit = Control<uit::controls::UI_EditNumber>(*root, "GainEdit");
    auto* popup = Control<kvoui::controls::UI_Popup>(*root, "FftPopup");
    auto* curve = Control<uit::controls::UI_CurveEditor>(*root, "CurveEditor");
    auto* shown = Control<kvoui::controls::UI_StaticText>(*root, "Shown");
    ASSERT_TRUE(edit && popup && curve && shown);
    EXPECT_EQ(holder.GetControl(kvocore::utility::UTF8to16("Missing")), nullptr);

    // Cells reach the controls.
    EXPECT_DOUBLE_EQ(edit->GetValue(), 0.0);
    // The limits come from the gain_filter cell, a dictionary with min_value -20 and max_value 20,
    // so a range reaches the control through a binding just as its value does.
    EXPECT_DOUBLE_EQ(edit->GetMinValue(), -20.0);
    EXPECT_DOUBLE_EQ(edit->GetMaxValue(), 20.0);
    // The popup's own value is the index of the chosen item. The cell holds 512, which is the
    // second item, hence 1.
    EXPECT_DOUBLE_EQ(popup->GetValue(), 1.0);
    // The cell lists three points, but num_active_points is 2, and the editor holds just the
    // active ones.
    EXPECT_EQ(curve->GetCurvePoints().size(), 2u);
    EXPECT_EQ(kvocore::utility::UTF16to8(shown->GetText()), "0.5 x");

    // Placed controls have frames; the second tab's content is hidden and skipped.
    EXPECT_GT(edit->UI_GetLocalRectF().width, 0.0f);
    // The tab cell is 0, so the optional with value 1, which holds the curve editor, is not shown.
    EXPECT_FALSE(curve->UI_IsVisibleInTree());

    // The user moves the edit: the interface cell changes and the output follows.
    ASSERT_TRUE(edit->UI_UserType(10.0));
    // Typing 10 gives (10 + 20) / 40 = 0.75. The test makes no update call here: writing through a
    // control also brings the dependent cells up to date.
    EXPECT_DOUBLE_EQ(sheet->get(name_t("out0")).cast<double>(), 0.75);
    EXPECT_EQ(kvocore::utility::UTF16to8(shown->GetText()), "0.75 x");

    // The user chooses a popup item: its value, not its index, is written.
    ASSERT_TRUE(popup->UI_UserChoose(0));
    // Item 0 stands for 256. Had the index been written, the cell would hold 0.
    EXPECT_DOUBLE_EQ(sheet->get(name_t("fft")).cast<double>(), 256.0);

    // The sheet changes from elsewhere: the control follows after the update.
    sheet->set(name_t("gain"), any_regular_t(-5.0));
    // Setting a cell from code does not by itself carry the change to the controls. The update
    // does that.
    sheet->update();
    EXPECT_DOUBLE_EQ(edit->GetValue(), -5.0);

    // Switching tabs through the layout marks the layout for recalculation and shows the
    // curve editor once it runs.
    int recalcs = 0;
    // The slot is what the holder calls when a deferred layout pass is due. This one counts the
    // passes and runs the solver as a host would. It captures locals by reference, so it must not
    // be called after this test's scope ends.
    holder.GetRecalcLayoutSlot() = [&] {
        ++recalcs;
        holder.GetLayoutSolver().solve_layout(0, 0, 0);
    };
    sheet->set(name_t("tab"), any_regular_t(1.0));
    sheet->update();
    // The change of tab has only marked the layout at this point. The pass itself waits in the
    // update queue until the flush, so visibility has to be read after it.
    EXPECT_TRUE(holder.IsDirty());
    kvobraskflen::FlushDeferredCalls(holder.GetUpdateQueue());
    // One change of tab gives one pass, although two optionals react to it, one hiding and one
    // showing.
    EXPECT_EQ(recalcs, 1);
    EXPECT_TRUE(curve->UI_IsVisibleInTree());
    EXPECT_FALSE(edit->UI_IsVisibleInTree());
    // The content alone is 200 wide, and the editor's frame is wider than its content.
    EXPECT_GT(curve->UI_GetLocalRectF().width, 200.0f);

    // Cuts the bindings while the root and its controls still exist, which lets the test read the
    // edit afterwards and find the old value.
    kvobraskflen::UI_Flen::Release(root.get());
    // Released: sheet changes no longer reach the controls.
    sheet->set(name_t("gain"), any_regular_t(3.0));
    sheet->update();
    // The cell now holds 3, yet the edit keeps the -5 it took from the last update before the
    // release.
    EXPECT_DOUBLE_EQ(edit->GetValue(), -5.0);
}

// Looks at two things that identifiers do not reach: the checkbox made from a group's header
// string, and a reveal that writes a cell of the layout instead of the sheet. Both are found by
// their place in the tree.
TEST_F(LayoutFixture, LayoutCellsAndGroupHeaders) {
    auto root = ParseLayout(kLayout);
    ASSERT_TRUE(root);
    auto& holder = root->GetViewHolder();
    // Set before any user action, because a change of visibility asks for a new layout pass and
    // the optional text has no frame until one has run.
    holder.GetRecalcLayoutSlot() = [&] { holder.GetLayoutSolver().solve_layout(0, 0, 0); };
    holder.GetLayoutSolver().solve_layout(0, 0, 0);

    // The header checkbox is the group's first child and is bound to the sheet.
    kvoui::ui::UI_Node* group = root->GetRootNode()->ChildAt(1);
    // Child 0 of the top view is the tab group and child 1 the group. Within the group the header
    // comes first, so the children are header 0, separator 1, reveal 2 and optional 3.
    ASSERT_NE(group, nullptr);
    auto* header = dynamic_cast<kvoui::controls::UI_Checkbox*>(group->ChildAt(0));
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->IsChecked());
    // The box starts checked because quality is true. The click writes false, and out1, which is
    // "quality ? 1 : 0", falls from 1 to 0.
    ASSERT_TRUE(header->UI_UserClick());
    EXPECT_DOUBLE_EQ(sheet->get(name_t("out1")).cast<double>(), 0.0);

    // The reveal writes the layout's own cell, which shows the optional text.
    auto* reveal = dynamic_cast<kvoui::controls::UI_DisclosureTriangleButton*>(group->ChildAt(2));
    ASSERT_NE(reveal, nullptr);
    kvoui::ui::UI_Node* more = group->ChildAt(3);
    EXPECT_FALSE(more->UI_IsShown());
    ASSERT_TRUE(reveal->UI_UserToggle());
    // The value is read from the layout's own sheet, as the test sheet has no cell named advanced.
    EXPECT_TRUE(holder.GetLayoutSheet()->get(name_t("advanced")).cast<bool>());
    EXPECT_TRUE(more->UI_IsShown());
    EXPECT_GT(more->UI_GetLocalRectF().height, 0.0f);
}

// Checks how each kind of button turns a click into a cell value. The layout mixes its own cells
// (mode, on) with cells of the sheet (fft, tab, in2), and binds several controls to one cell so
// that a click on one shows up in another.
TEST_F(LayoutFixture, ButtonsTogglesRadiosAndInputCells) {
    auto root = ParseLayout(
        "layout x {\n"
        " interface: mode: 1; on: false;\n"
        " subview() {\n"
        "  radio_button(bind: @mode, value: 1, name: \"One\", identifier: \"R1\");\n"
        "  radio_button(bind: @mode, value: 2, name: \"Two\", identifier: \"R2\");\n"
        "  toggle_button(bind: @on, name: \"On\", identifier: \"T\");\n"
        "  checkbox(bind: @fft, value_on: 512, value_off: 256, name: \"Big\", identifier: \"C\");\n"
        "  button(name: \"Small\", bind: @fft, value: 512, bind_output: @fft, identifier: \"B\");\n"
        "  button(name: \"Copy\", bind: @tab, bind_output: @mode, identifier: \"Copy\");\n"
        "  display_text(bind: @in2, name: \"Raw\", identifier: \"In\");\n"
        " }\n"
        "}\n");
    ASSERT_TRUE(root);
    auto* r1 = Control<kvoui::controls::UI_RadioButton>(*root, "R1");
    auto* r2 = Control<kvoui::controls::UI_RadioButton>(*root, "R2");
    auto* toggle = Control<kvoui::controls::UI_Button>(*root, "T");
    auto* check = Control<kvoui::controls::UI_Checkbox>(*root, "C");
    auto* button = Control<kvoui::controls::UI_Button>(*root, "B");
    auto* copy = Control<kvoui::controls::UI_Button>(*root, "Copy");
    auto* raw = Control<kvoui::controls::UI_StaticText>(*root, "In");
    ASSERT_TRUE(r1 && r2 && toggle && check && button && copy && raw);
    // Reads the cell by name at every call, so it gives the value after the latest click and not
    // one taken when the lambda was made.
    const auto layoutCell = [&](const char* name) {
        return root->GetViewHolder().GetLayoutSheet()->get(name_t(name));
    };

    // A radio button's value is 1 while the cell equals its own "value" parameter and 0 otherwise.
    // With mode at 1, R1 is on and R2 off.
    EXPECT_DOUBLE_EQ(r1->GetValue(), 1.0);
    EXPECT_DOUBLE_EQ(r2->GetValue(), 0.0);
    ASSERT_TRUE(r2->UI_UserClick());
    EXPECT_DOUBLE_EQ(layoutCell("mode").cast<double>(), 2.0);
    // R1 is not told about the click on R2. It goes off because both watch mode, which now holds
    // 2.
    EXPECT_DOUBLE_EQ(r1->GetValue(), 0.0);

    EXPECT_FALSE(toggle->GetDownState());
    ASSERT_TRUE(toggle->UI_UserClick());
    EXPECT_TRUE(layoutCell("on").cast<bool>());
    EXPECT_TRUE(toggle->GetDownState());
    // A second click takes the cell back to false, so the button inverts the cell instead of
    // writing a fixed value.
    ASSERT_TRUE(toggle->UI_UserClick());
    EXPECT_FALSE(layoutCell("on").cast<bool>());

    // The check box writes its own values; the button is enabled only while the cell equals
    // its value, and writes its value into its output cell.
    EXPECT_TRUE(check->IsChecked());
    // fft starts at 512. That equals the button's value, so it is enabled, and it is also the
    // checkbox's value_on, so the box is checked.
    EXPECT_FALSE(button->IsDisabled());
    ASSERT_TRUE(check->UI_UserClick());
    // Unchecking writes value_off, 256, and not false. The button's 512 no longer matches the
    // cell, and it is disabled as a result of the same click.
    EXPECT_DOUBLE_EQ(sheet->get(name_t("fft")).cast<double>(), 256.0);
    EXPECT_TRUE(button->IsDisabled());
    // Restores 512 from outside the controls. The box and the button both follow, so their states
    // depend on the cell and not on who wrote it.
    sheet->set(name_t("fft"), any_regular_t(512.0));
    sheet->update();
    EXPECT_TRUE(check->IsChecked());
    EXPECT_FALSE(button->IsDisabled());

    // Without a value the button copies its bound cell into its output cell.
    ASSERT_TRUE(copy->UI_UserClick());
    // Copy is bound to tab, which holds 0, and writes to mode, which held 2 after the click on R2.
    // The result 0 therefore has to come from the copy.
    EXPECT_DOUBLE_EQ(layoutCell("mode").cast<double>(), 0.0);

    // An input cell has no monitor: it is shown as it stands.
    EXPECT_EQ(kvocore::utility::UTF16to8(raw->GetText()), "Raw 512");
}

// A control is reference counted and may be held longer than the layout that bound it. Its click
// handler then still runs, and must not reach cells or objects that belonged to the layout.
TEST_F(LayoutFixture, ControlsOutlivingTheirLayoutWriteNothing) {
    // Declared outside the inner block so that it keeps the checkbox after the root is destroyed
    // at the block's end.
    boost::intrusive_ptr<kvoui::controls::UI_Checkbox> kept;
    {
        auto root =
            ParseLayout("layout x { subview() { checkbox(bind: @quality, identifier: \"Q\"); } }");
        ASSERT_TRUE(root);
        // Control returns a plain pointer. Assigning it here adds a reference, and that reference
        // is what the box lives on later.
        kept = Control<kvoui::controls::UI_Checkbox>(*root, "Q");
        ASSERT_TRUE(kept);
        kvobraskflen::UI_Flen::Release(root.get());
        // Released: a click changes the box but writes no cell.
        ASSERT_TRUE(kept->UI_UserClick());
        // The quality cell is true and the click unchecks the box, so a write that still got
        // through would show as false.
        EXPECT_TRUE(sheet->get(name_t("quality")).cast<bool>());
    }
    // The layout is gone; the box still takes a click without touching the sheet.
    ASSERT_TRUE(kept->UI_UserClick());
    EXPECT_TRUE(sheet->get(name_t("quality")).cast<bool>());
}

// The numbers in a layout come from text or from cells, and a size may be the result of an
// expression such as 0 / 0. Every size here is extreme in some way, and the whole layout must
// still be solved to something finite and small.
TEST_F(LayoutFixture, OutlandishNumbersAreHeldToSaneSizes) {
    // Sizes far out of range, negative or NaN: every widget still measures to a sane size.
    auto root = ParseLayout(
        "layout x { subview() {\n"
        "  static_text(name: \"t\", characters: 1e300);\n"
        "  display_number(bind: @gain, digits: -1e300);\n"
        "  oxd_edit_number(bind: @gain, digits: 0 / 0, decimal_places: 1e300, min_slider_width: "
        "-5,\n"
        "      hottext_scale: 1e300, slider_knob: -1e300, ruler_settings: {ruler_type: 1e300});\n"
        "  oxd_curve_editor(bind: @curve, content_width: 1e300, content_height: -1e300);\n"
        "  oxd_comp_exp_list(bind: @curve, width: 0 / 0);\n"
        "} }");
    ASSERT_TRUE(root);
    // A single solve measures all the widgets at once, so one size that was not held in range
    // would spread into the total checked below.
    auto size = root->GetViewHolder().GetLayoutSolver().solve_layout(0, 0, 0);
    EXPECT_GT(size.first, 0);
    EXPECT_LT(size.first, 10000);
    EXPECT_LT(size.second, 10000);
}

// A header may be written as a widget or as a string holding one, and the forms can be nested. The
// inner group's header string makes a second group, whose own header is checkbox B. The quotes
// alternate, double outside and single inside, so that the string does not end early.
TEST_F(LayoutFixture, HeadersWrittenInPlaceAndNested) {
    // A header written in place, and one inside a header string that is itself written in
    // place inside its own header: each becomes the first child of its group.
    auto root = ParseLayout(
        "layout x { subview() {\n"
        "  group(header: checkbox(name: 'A', bind: @quality, identifier: 'A'), name: \"G\") {\n"
        "    group(header: \"group(header: checkbox(name: 'B', identifier: 'B'))\") { }\n"
        "  }\n"
        "} }");
    ASSERT_TRUE(root);
    kvoui::ui::UI_Node* outer = root->GetRootNode()->ChildAt(0);
    ASSERT_NE(outer, nullptr);
    // Compares the nodes themselves: the first child and the control registered as 'A' have to be
    // one and the same object, not two copies of the header.
    EXPECT_EQ(outer->ChildAt(0),
              root->GetViewHolder().GetControl(kvocore::utility::UTF8to16("A")).get());
    auto* a = Control<kvoui::controls::UI_Checkbox>(*root, "A");
    ASSERT_NE(a, nullptr);
    // Bound to quality, which starts true, so a header written in place is bound like any other
    // widget.
    EXPECT_TRUE(a->IsChecked());
    // Child 0 is the header A, so the group written in the body follows at 1.
    kvoui::ui::UI_Node* inner = outer->ChildAt(1);
    ASSERT_NE(inner, nullptr);
    kvoui::ui::UI_Node* headerGroup = inner->ChildAt(0);
    ASSERT_NE(headerGroup, nullptr);
    // The path is outer group, inner group, the group made from the header string, then B. An
    // identifier inside a nested header string is registered with the same holder as the rest of
    // the layout.
    EXPECT_EQ(headerGroup->ChildAt(0),
              root->GetViewHolder().GetControl(kvocore::utility::UTF8to16("B")).get());
}

// The editor's options may also come together in one "settings" dictionary instead of as separate
// parameters. Full range and shown range are different things here: the ruler spans 48 to -48,
// while vertical_max and vertical_min narrow what is shown to 15 to -15.
TEST_F(LayoutFixture, CurveEditorSettingsGiveRulersRangesAndFlags) {
    auto root = ParseLayout(
        "layout x { subview() {\n"
        "  oxd_curve_editor(bind: @curve, identifier: 'E', settings: {horizontal_ruler_type: 2,\n"
        "      horizontal_start_value: 20, horizontal_end_value: 20000, vertical_start_value: 48,\n"
        "      vertical_end_value: -48, vertical_max: 15, vertical_min: -15, can_delete: false,\n"
        "      point_visible: [true, false], move_vertical: false, curve_point_labels: ['A', "
        "\"B\"]});\n"
        "} }");
    ASSERT_TRUE(root);
    auto* editor = Control<uit::controls::UI_CurveEditor>(*root, "E");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetHorizontalRuler()->GetType(),
              kvoui::utility::RulerBase::Type::kLogarithmic);
    EXPECT_DOUBLE_EQ(editor->GetFullHorizontalStart(), 20.0);
    EXPECT_DOUBLE_EQ(editor->GetFullHorizontalEnd(), 20000.0);
    EXPECT_DOUBLE_EQ(editor->GetFullVerticalTop(), 48.0);
    EXPECT_DOUBLE_EQ(editor->GetVerticalStart(), 15.0);
    EXPECT_DOUBLE_EQ(editor->GetVerticalEnd(), -15.0);
    EXPECT_FALSE(editor->GetEnableDeletePoints());
    // The entries of point_visible go by point index: the first is true and the second false.
    EXPECT_TRUE(editor->IsPointVisible(0));
    EXPECT_FALSE(editor->IsPointVisible(1));
    // The second argument chooses the direction, true for horizontal. With move_vertical false a
    // point still moves sideways but not up or down.
    EXPECT_FALSE(editor->IsPointMoveable(0, false));
    EXPECT_TRUE(editor->IsPointMoveable(0, true));
    ASSERT_EQ(editor->GetPointLabels().size(), 2u);
}

// Whichever end a curve editor's vertical range names first, the larger value is at the top:
// "from -30 to 20" shows a boost above the middle, as "from 48 to -48" and "from 0 to -100" do.
TEST_F(LayoutFixture, CurveEditorPutsTheLargerVerticalValueOnTop) {
    // In each case "top" and "bottom" are the ends of the full range, and "shownTop" is the upper
    // end of the part shown. The last two differ only where vertical_max is given: there the full
    // top is 48 and the shown top 15.
    const struct Case {
        const char* settings;
        double top, bottom, shownTop;
    } cases[] = {
        {"vertical_start_value: -30, vertical_end_value: 20", 20, -30, 20},
        {"vertical_start_value: 48, vertical_end_value: -48, vertical_max: 15, vertical_min: -15",
         48, -48, 15},
        {"vertical_start_value: 0, vertical_end_value: -100", 0, -100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        auto root = ParseLayout(std::string("layout x { subview() {\n"
                                            "  oxd_curve_editor(bind: @curve, identifier: 'E', "
                                            "settings: {") +
                                c.settings + "}); } }");
        ASSERT_TRUE(root);
        // Pixel positions depend on the editor's frame, so the layout is solved before points are
        // mapped. Pixel y grows downwards, which is why the higher value must give the smaller y.
        // In the case from 0 to -100 the +10 lies outside the range, and the order has to hold
        // there too.
        root->GetViewHolder().GetLayoutSolver().solve_layout(0, 0, 0);
        auto* editor = Control<uit::controls::UI_CurveEditor>(*root, "E");
        ASSERT_NE(editor, nullptr);
        EXPECT_DOUBLE_EQ(editor->GetFullVerticalTop(), c.top);
        EXPECT_DOUBLE_EQ(editor->GetFullVerticalBottom(), c.bottom);
        EXPECT_DOUBLE_EQ(editor->GetVerticalStart(), c.shownTop);
        // A point at +10 lies above one at -10.
        EXPECT_LT(editor->GetPixelForCoordinatePair({100.0, 10.0}).y,
                  editor->GetPixelForCoordinatePair({100.0, -10.0}).y);
    }
}

// A curve editor with a spline mode draws its curve through the points, as a spline while the
// bound cell is true, with numbered segments when asked.
TEST_F(LayoutFixture, CurveEditorDrawsItsCurveInTheModeOfItsSplineCell) {
    // Two editors over one curve cell: E names a cell for use_splines, F leaves it out. Whatever
    // differs between them comes from the parameters and not from the data.
    auto root =
        ParseLayout("layout x { subview() {\n"
                    "  oxd_curve_editor(bind: @curve, identifier: 'E', use_splines: @quality,\n"
                    "      draw_segment_numbers: true);\n"
                    "  oxd_curve_editor(bind: @curve, identifier: 'F');\n"
                    "} }");
    ASSERT_TRUE(root);
    auto* editor = Control<uit::controls::UI_CurveEditor>(*root, "E");
    auto* plain = Control<uit::controls::UI_CurveEditor>(*root, "F");
    ASSERT_TRUE(editor && plain);
    // No parameter asks for connected points directly. Naming use_splines turns the curve on, and
    // the cell's value then chooses how it is drawn.
    EXPECT_TRUE(editor->GetConnectPoints());
    EXPECT_TRUE(editor->GetDrawSegmentNumbers());
    EXPECT_TRUE(editor->GetUseSplines()); // "quality" starts true
    sheet->set(name_t("quality"), any_regular_t(false));
    sheet->update();
    // The mode is a live binding: the false written to quality reaches the editor with the update.
    EXPECT_FALSE(editor->GetUseSplines());
    // The parametric equalizer's and the reverb's kind: points without a curve between them.
    EXPECT_FALSE(plain->GetConnectPoints());
    EXPECT_FALSE(plain->GetDrawSegmentNumbers());
}

// The ruler settings and descriptions of an edit number: where its texts go, and the captions at
// its ends.
TEST_F(LayoutFixture, EditNumberRulerTextPlacementAndDescriptions) {
    using Edit = uit::controls::UI_EditNumber;
    // The expected text and tick placements are kept apart because they do not move together in
    // every case. With @left_top both go to the left or top side; with @none the text is gone
    // while the ticks stay at the right or bottom; the empty entry checks the default, which
    // equals @right_bottom.
    const struct Case {
        const char* placement;
        int text, ticks;
    } cases[] = {
        {"text_placement: @left_top, ", Edit::kRulerTextLeftTop, Edit::kRulerLeftTop},
        {"text_placement: @none, ", Edit::kRulerTextNone, Edit::kRulerRightBottom},
        {"text_placement: @right_bottom, ", Edit::kRulerTextRightBottom, Edit::kRulerRightBottom},
        {"", Edit::kRulerTextRightBottom, Edit::kRulerRightBottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        auto root = ParseLayout(
            std::string("layout x { subview() {\n"
                        "  oxd_edit_number(bind: @gain, identifier: 'E', ruler_settings: {") +
            c.placement +
            "ruler_type: 1, start_value: 0, end_value: 200},\n"
            "      description1: 'Absorbent', description2: \"$$$/T/R=Reflective\");\n"
            "} }");
        ASSERT_TRUE(root);
        auto* edit = Control<Edit>(*root, "E");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetRulerTextPlacement(), c.text);
        EXPECT_EQ(edit->GetRulerPlacement(), c.ticks);
        EXPECT_EQ(edit->GetRulerLabel1(), u"Absorbent");
        // The text was given as "$$$/T/R=Reflective". What stands after the equals sign is shown,
        // and the key before it is not.
        EXPECT_EQ(edit->GetRulerLabel2(), u"Reflective");
    }
}

// A text with no layout at all is not an error. The caller gets a null root and no exception, and
// a comment or blank lines count as nothing.
TEST_F(LayoutFixture, EmptyTextGivesNoRoot) {
    EXPECT_EQ(ParseLayout(""), nullptr);
    EXPECT_EQ(ParseLayout("\r\n// nothing\r\n"), nullptr);
}

TEST_F(LayoutFixture, EachTextUnderOneSourceNameIsParsedAsItself) {
    // The parsed forms kept by source name and text, under one source name: a module resource's
    // text, kept without a copy while its table stays registered, served again from the same
    // buffer with other bytes (as the fuzzer serves its panels); and a plain text whose buffer
    // changes in place. Each is built as itself, whatever was parsed before.
    static int module = 0;
    // The registered table points into this string's characters, so the string, like the table,
    // has to stay in place until the module is unregistered at the end.
    std::string served;
    platform::EmbeddedResource table[1] = {};
    const auto serve = [&](const char* text) {
        // Both slider texts have the same length, and so do both sheet texts, so assigning one
        // over the other can reuse the storage. Address and length then stay equal and only the
        // bytes differ, which is the case a kept form could be mistaken in.
        served = text; // the same length: the same buffer
        table[0] = {"CACHED", "FLEN", reinterpret_cast<const unsigned char*>(served.data()),
                    served.size()};
        // The address of the static serves as the module's identity. Unregistering before
        // registering again marks the end of the old table, so that a form kept for it is not
        // taken for the new bytes. On the first call nothing is registered yet.
        platform::UnregisterModuleResources(&module);
        platform::RegisterModuleResources(&module, table, 1);
    };
    // Turns the outcome of a parse into a string. Both layouts name a widget kind that does not
    // exist, so the message tells which bytes were really read: 'slider' or 'slidex'. A parse that
    // succeeds gives "no error", which contains neither name and fails the check.
    const auto failure = [this](std::string_view text, bool resource) {
        kvobraskflen::UI_Flen flen(nullptr, nullptr);
        flen.SetClientWidgetAdpaterFactory(uit::flen::GetAdapterFactoryProc());
        try {
            // Both ways of parsing use the same source name, so a form kept for one could be found
            // by the other if the name alone decided.
            if (resource)
                flen.ParseFlenResourceText(text, sheet, nullptr, "cached layout");
            else
                flen.ParseFlenText(text, sheet, nullptr, "cached layout");
        } catch (const velmor::stream_error_t& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const char* const kSlider = "layout x { subview() { slider(); } }";
    const char* const kSlidex = "layout x { subview() { slidex(); } }";
    std::string buffer;
    // In the second round both texts have been parsed before under this name, so an old form is
    // there to be picked up wrongly.
    for (int round = 0; round < 2; ++round) {
        serve(kSlider);
        EXPECT_NE(failure(served, true).find("'slider'"), std::string::npos);
        // The same call again, with nothing changed in between, so a form kept from the first call
        // must report the same error.
        EXPECT_NE(failure(served, true).find("'slider'"), std::string::npos);
        serve(kSlidex);
        EXPECT_NE(failure(served, true).find("'slidex'"), std::string::npos);
        buffer = kSlider;
        EXPECT_NE(failure(buffer, false).find("'slider'"), std::string::npos);
        // "slider" plus 5 is the final r, and replacing it gives "slidex" in the same buffer at
        // the same length. A key made of address and size would not notice the change.
        buffer[buffer.find("slider") + 5] = 'x';
        EXPECT_NE(failure(buffer, false).find("'slidex'"), std::string::npos);
    }
    // The same for sheets.
    for (const char* text :
         {"sheet S { interface: unlink a: 1; }", "sheet S { interface: unlink b: 1; }"}) {
        serve(text);
        kvobraskflen::UI_Flen parser(nullptr, nullptr);
        const auto made = parser.ParseBraskResourceText(served, nullptr, "cached sheet");
        // Exactly one of the two cells is in each text, so the two checks together show that the
        // sheet was built from the bytes served now and not from the earlier text.
        EXPECT_EQ(made->has_interface(name_t("a")), served.find("a:") != std::string::npos);
        EXPECT_EQ(made->has_interface(name_t("b")), served.find("b:") != std::string::npos);
    }
    // The table and the string are locals, and the registration must not outlast them.
    platform::UnregisterModuleResources(&module);
}

TEST_F(LayoutFixture, ErrorsSayWhereAndWhat) {
    // Line and column count from 1 and name the place at fault, not the start of the widget around
    // it. For "layout {}" the brace found instead of a name is character 8. A text that ends too
    // early is reported just past its last character: the unclosed layout has 25 characters and
    // fails at column 26. Errors inside a header string are placed in the whole text, so @gone in
    // quotes is at 54 and at 53 without them.
    struct Case {
        const char* text;
        int line, column;
        const char* message;
    } cases[] = {
        {"lay x {}", 1, 1, "expected 'layout' at the start"},
        {"layout {}", 1, 8, "expected the layout's name, found '{'"},
        {"layout x { view column(); }", 1, 17, "expected the layout's top view"},
        {"layout x { subview() { slider(bind: @gain); } }", 1, 24, "unknown widget kind 'slider'"},
        {"layout x {\n subview() {\n  checkbox(bind: @nope);\n } }", 3, 18,
         "unknown cell 'nope' named by 'bind'"},
        {"layout x { subview() { checkbox(name: \"a\") } }", 1, 44,
         "expected ';' or '{' after the widget"},
        {"layout x { subview() { checkbox(name: \"a\") { } } }", 1, 44,
         "widget 'checkbox' takes no children"},
        {"layout x { subview(horizontal: @align_sideways) { } }", 1, 32,
         "unknown an alignment 'align_sideways'"},
        {"layout x { subview(margin: [1, 2, 3]) { } }", 1, 28,
         "'margin' takes one, two or four numbers"},
        {"layout x { subview(a: 1, a: 2) { } }", 1, 26, "parameter 'a' given twice"},
        {"layout x { subview() { row() { subview(); } } }", 1, 32,
         "a 'subview' stands only at the top"},
        {"layout x { subview() { } ", 1, 26, "expected '}' to close the layout"},
        {"layout x { subview() { static_text(name: nothing); } }", 1, 42, "Variable lookup failed"},
        {"layout x { subview() { popup(items: 3); } }", 1, 24, "parameter 'items' takes an array"},
        {"layout x { subview() { group(header: \"checkbox(bind: @gone)\") { } } }", 1, 54,
         "unknown cell 'gone'"},
        // what is made before a later error of the text fails first, as it would while reading
        {"layout x { subview() { slider(); checkbox(name: \"a\") } }", 1, 24,
         "unknown widget kind 'slider'"},
        {"layout x { subview() { static_text(name: nothing, a: ); } }", 1, 42,
         "Variable lookup failed"},
        {"layout x { interface: a: nothing; b: ; subview() { } }", 1, 26, "Variable lookup failed"},
        {"layout x { subview() { group(header: checkbox(bind: @gone)) { checkbox(,); } } }", 1, 53,
         "unknown cell 'gone'"},
    };
    // The second round builds from the text parsed in the first.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            try {
                ParseLayout(c.text);
                // Reached only when the text was accepted. The failure is recorded and the loop
                // goes on, so one run shows every case that is wrong.
                ADD_FAILURE() << "no error for: " << c.text;
            } catch (const velmor::stream_error_t& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                    << c.text << " -> " << e.what();
                // The checks after this read the first position, which an empty list does not
                // have, so the test stops here instead.
                ASSERT_FALSE(e.positions().empty());
                EXPECT_EQ(e.positions().front().line_number, c.line)
                    << c.text << " -> " << e.what();
                EXPECT_EQ(e.positions().front().column, c.column) << c.text << " -> " << e.what();
            }
        }
}

TEST_F(LayoutFixture, BuildErrorsGiveTheWholePositionOfTheirPlace) {
    // Each place the builder reports, past the first line: the error's position holds the
    // place's line, column, line start, offset, length and the script's name, on a first build
    // and on one from the text parsed before.
    struct Case {
        // Every text has its fault beyond the first line. On the first line, line_start would be 0
        // and position would equal column - 1, and a mix-up of the three would go unseen.
        const char* text;
        // Looked up with find, so it must first occur in the text at the place that fails.
        const char* at; // the text at the place
        // The length is that of the piece reported, which is not always the length of "at". The
        // array [1, 2, 3] counts 9, the string "checkbox()" counts 12 with its quotes, and an
        // unexpected block counts just its brace, 1. An expression runs up to the next token:
        // "nothing" before a semicolon is 7, but with a space before the comma it is 8.
        std::int64_t length;
        const char* message;
    } cases[] = {
        {"layout x {\n subview() {\n  slider();\n } }", "slider", 6, "unknown widget kind"},
        {"layout x {\n  subview(margin: [1, 2, 3]) { } }", "[1", 9, "'margin' takes one, two"},
        {"layout x {\n subview() {\n  static_text(name: nothing , a: 1);\n } }", "nothing", 8,
         "Variable lookup failed"},
        {"layout x {\n subview() {\n  checkbox(name: \"a\")\n  { } } }", "{ }", 1,
         "widget 'checkbox' takes no children"},
        {"layout x {\n interface: a: 1;\n   b: nothing; subview() { } }", "nothing", 7,
         "Variable lookup failed"},
        {"layout x {\n subview() {\n  checkbox(header: \"checkbox()\");\n } }", "\"checkbox()\"",
         12, "a header needs a widget that holds children"},
    };
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            const std::string text = c.text;
            const std::size_t position = text.find(c.at);
            // Finds the line break before the place and steps past it. In the first case the lines
            // before take 11 and 13 characters, so the line starts at 24, "slider" stands at 26
            // and its column is 26 - 24 + 1 = 3.
            const std::size_t lineStart = text.rfind('\n', position) + 1;
            try {
                ParseLayout(text);
                ADD_FAILURE() << "no error for: " << c.text;
            } catch (const velmor::stream_error_t& e) {
                SCOPED_TRACE(std::string(c.text) + " -> " + e.what());
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos);
                ASSERT_FALSE(e.positions().empty());
                const velmor::line_position_t& at = e.positions().front();
                EXPECT_EQ(at.line_number,
                          std::count(text.begin(), text.begin() + position, '\n') + 1);
                EXPECT_EQ(at.column, static_cast<int>(position - lineStart) + 1);
                EXPECT_EQ(at.line_start, static_cast<std::int64_t>(lineStart));
                EXPECT_EQ(at.position, static_cast<std::int64_t>(position));
                EXPECT_EQ(at.length, c.length);
                // The name is held by pointer and is read on the next line, so a missing one has
                // to end the test first.
                ASSERT_NE(at.source_name, nullptr);
                // The test passes no name of its own. This is the name that ParseFlenScript gives
                // to its text.
                EXPECT_EQ(*at.source_name, "layout description");
            }
        }
}

// A widget that fails to watch its cells, once every widget is made, fails at its declaration:
// in the layout's text, or in a group's header given as a string.
TEST_F(LayoutFixture, AWidgetThatFailsToConnectFailsAtItsDeclaration) {
    // A widget that is made without trouble and fails only on Connect, which comes after all the
    // widgets exist. This separates a late failure from the errors raised while a widget is being
    // made.
    class Failing : public kvobraskflen::UI_KVOClientWidgetFlenAdapter {
    public:
        boost::intrusive_ptr<kvoui::ui::UI_Node> GetNode() const override { return node_; }
        void measure(velmor::extents_t&) override {}
        // An ordinary exception without a position. The test expects it to arrive as a
        // stream_error_t that keeps this message and adds the place of the widget's declaration.
        void Connect() override { throw std::runtime_error("cannot watch"); }

    private:
        // The adapter has to offer a real node, because the tree is put together from the nodes
        // before Connect is called.
        boost::intrusive_ptr<kvoui::ui::UI_Node> node_{new kvoui::controls::UI_StaticText};
    };
    const kvobraskflen::ClientWidgetAdapterFactory toolkit = uit::flen::GetAdapterFactoryProc();
    // Wraps the toolkit's factory: "failing" is answered here and every other kind is passed on,
    // so row and group in the texts below are the usual widgets.
    const kvobraskflen::ClientWidgetAdapterFactory factory =
        [toolkit](velmor::name_t kind, velmor::dictionary_t&& parameters,
                  const kvobraskflen::WidgetNode& where, const kvobraskflen::FactoryToken& token)
        -> std::unique_ptr<kvobraskflen::UI_KVOClientWidgetFlenAdapter> {
        // The kind is made into a std::string so that characters are compared. Two C strings
        // compared directly would compare addresses.
        if (std::string(kind.c_str()) == "failing")
            return std::make_unique<Failing>();
        // Inside the lambda the named parameter is an lvalue, so it has to be moved again to be
        // handed on as the rvalue the factory takes.
        return toolkit(kind, std::move(parameters), where, token);
    };
    const struct {
        const char* text;
        // In the second text the header string opens at column 38, so the widget inside it starts
        // at 39. The position is that of the failing widget and not of the group that owns the
        // header.
        int line, column;
    } cases[] = {
        {"layout x { subview() { row() { }\n  failing(); } }", 2, 3},
        {"layout x { subview() { group(header: \"failing()\") { } } }", 1, 39},
    };
    for (const auto& c : cases) {
        kvobraskflen::UI_Flen flen(nullptr, nullptr);
        flen.SetClientWidgetAdpaterFactory(factory);
        std::istringstream in(c.text);
        try {
            flen.ParseFlenScript(in, sheet, nullptr);
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const velmor::stream_error_t& e) {
            EXPECT_NE(std::string(e.what()).find("cannot watch"), std::string::npos) << e.what();
            ASSERT_FALSE(e.positions().empty());
            EXPECT_EQ(e.positions().front().line_number, c.line) << c.text;
            EXPECT_EQ(e.positions().front().column, c.column) << c.text;
        }
    }
}

// Parameters made of literals alone are evaluated once, while the recipe is parsed. That is right
// only if the result equals what the machine would make of the same expression, so the test works
// out each value both ways.
TEST(LayoutRecipe, LiteralParametersHoldWhatTheMachineMakesOfThem) {
    // Arrays and dictionaries of literals, nested, empty, with a key given twice, and what is
    // not made of literals alone: each literal value is the machine's value of its expression,
    // its dictionaries in the same order.
    const char* const expressions[] = {
        "[1, [2, \"s\"], {k: 1, k: 2, j: [true, @n]}]",
        "{}",
        "[]",
        "{b: {c: [[], {}]}, a: -3.5, 'q': \"x\"}",
        "[empty, 1]",
        "[1, 2 + 3]",
        "{k: [1, x]}",
    };
    std::string text = "layout x { subview(";
    // Joins the expressions into one parameter list, p0 to p6, in a single layout. The index of a
    // parameter in the recipe is then the index of its expression.
    for (std::size_t i = 0; i < std::size(expressions); ++i)
        text += (i ? ", p" : "p") + std::to_string(i) + ": " + expressions[i];
    text += ") { } }";
    const auto recipe = kvobraskflen::LayoutRecipe::Parse(text, nullptr);
    ASSERT_NE(recipe->top, nullptr);
    // Errors in the parameters are stored in the recipe rather than thrown, so this has to be null
    // before the parameters can be trusted to be complete.
    ASSERT_EQ(recipe->top->failBeforeMake, nullptr);
    ASSERT_EQ(recipe->top->parameters.size(), std::size(expressions));
    // The last two are not literal: one holds the sum 2 + 3, the other the variable x, whose value
    // is not known at parse time. The word "empty", negative numbers and @names count as literals.
    const bool literal[] = {true, true, true, true, true, false, false};
    for (std::size_t i = 0; i < std::size(expressions); ++i) {
        const kvobraskflen::LayoutRecipe::Parameter& p = recipe->top->parameters[i];
        SCOPED_TRACE(expressions[i]);
        EXPECT_EQ(p.literal, literal[i]);
        // Without the flag the value is not settled by the parse, so there is nothing to compare.
        if (!p.literal)
            continue;
        const std::string source = expressions[i];
        kvobraskflen::ScriptLexer lexer(source, nullptr);
        kvobraskflen::ExpressionCompiler compiler(lexer);
        velmor::virtual_machine_t machine;
        // Compiles and runs the expression by itself, apart from the recipe, and leaves the result
        // on top of the machine's stack.
        machine.evaluate(compiler.Compile());
        EXPECT_EQ(p.value, machine.back());
        // Equal values could still list their entries in a different order. The serialized texts
        // show the order, for example of k and j in the first expression, where k is given twice.
        EXPECT_EQ(std::string(kvobraskflen::serialize_regular(p.value).str()),
                  std::string(kvobraskflen::serialize_regular(machine.back()).str()));
    }
}

// Parsing does not throw for a repeated name. The error is kept with the widget and is raised when
// the widget is about to be made, so that an earlier widget of the text can fail first.
TEST(LayoutRecipe, AParameterGivenTwiceFailsAtTheSecondNameWithItsWholePosition) {
    const auto source = std::make_shared<const std::string>("panel layout");
    const auto recipe =
        kvobraskflen::LayoutRecipe::Parse("layout x {\n subview(a: 1,\n   a: 2) { } }", source);
    ASSERT_NE(recipe->top, nullptr);
    ASSERT_NE(recipe->top->failBeforeMake, nullptr);
    const velmor::stream_error_t& e = *recipe->top->failBeforeMake;
    EXPECT_NE(std::string(e.what()).find("parameter 'a' given twice"), std::string::npos);
    ASSERT_FALSE(e.positions().empty());
    const velmor::line_position_t& at = e.positions().front();
    EXPECT_EQ(at.line_number, 3);
    EXPECT_EQ(at.column, 4);
    // The first line takes 11 characters with its line break and the second 15, so the third
    // starts at 26. Three spaces follow, which puts the second "a" at offset 29 and column 4.
    EXPECT_EQ(at.line_start, 26);
    EXPECT_EQ(at.position, 29);
    EXPECT_EQ(at.length, 1);
    // Compares the pointers, not the texts: the position shares the name that was passed in and
    // holds no copy of it.
    EXPECT_EQ(at.source_name, source);
}

// A sheet of the cells an edit number's value, ruler settings and range filter are bound to,
// holding `ruler` and `filter`, and the layout of that edit number ('E').
std::string RangedEditNumberSheet(const std::string& ruler, const std::string& filter) {
    // Both arguments are pasted in as script expressions, so they must be written as such, "{}"
    // for an empty dictionary or "7" for a number.
    return "sheet R { interface:\n  unlink v: 0;\n  unlink ruler: " + ruler +
           ";\n  unlink filter: " + filter + ";\n}";
}
// The ruler settings and the filter are both bound to cells, so either can change while the layout
// is open. The tests below use this one layout and vary just the cells.
constexpr const char* kRangedEditNumberLayout =
    "layout R { subview() {\n"
    "  oxd_edit_number(bind: @v, ruler_settings: @ruler,\n"
    "                  min_max_filter: @filter, identifier: 'E');\n"
    "} }";

// The edit takes its range from two cells, and the order in which they change must not matter. The
// steps move the ruler, then set a filter, then move the ruler under it, then drop one end of the
// filter.
TEST_F(LayoutFixture, EditNumberRangeFollowsItsFilterAndRulerCells) {
    // Replaces the fixture's sheet before the layout is parsed, because the layout names cells (v,
    // ruler, filter) that the fixture's sheet does not have.
    UseSheet(RangedEditNumberSheet("{ruler_type: 1, start_value: 0, end_value: 10}", "{}"));
    auto root = ParseLayout(kRangedEditNumberLayout);
    ASSERT_TRUE(root);
    auto* edit = Control<uit::controls::UI_EditNumber>(*root, "E");
    ASSERT_NE(edit, nullptr);
    // Puts the range and the ruler's ends into one string, so that a single comparison shows all
    // four numbers on a failure. to_string prints six decimals, hence "10.000000".
    const auto range = [&] {
        return std::to_string(edit->GetMinValue()) + " " + std::to_string(edit->GetMaxValue()) +
               " ruler " + std::to_string(edit->GetRuler()->GetFirstValue()) + " " +
               std::to_string(edit->GetRuler()->GetSecondValue());
    };
    // Gives the cell a whole new dictionary and does not merge it with the old one. A key left out
    // is therefore gone: setting only min_value drops the earlier max_value of 3.
    const auto set = [&](const char* cell,
                         std::initializer_list<std::pair<const char*, double>> d) {
        velmor::dictionary_t value;
        for (const auto& [key, number] : d)
            value[name_t(key)] = any_regular_t(number);
        sheet->set(name_t(cell), any_regular_t(value));
        sheet->update();
    };
    // Without a filter range the ruler gives the range, and a new ruler a new one.
    EXPECT_EQ(range(), "0.000000 10.000000 ruler 0.000000 10.000000");
    set("ruler", {{"ruler_type", 1}, {"start_value", -1}, {"end_value", 1}});
    EXPECT_EQ(range(), "-1.000000 1.000000 ruler -1.000000 1.000000");
    // A filter range stands over the ruler's, also when the ruler changes back.
    set("filter", {{"min_value", 2}, {"max_value", 3}});
    EXPECT_EQ(range(), "2.000000 3.000000 ruler -1.000000 1.000000");
    set("ruler", {{"ruler_type", 1}, {"start_value", 0}, {"end_value", 10}});
    // The ruler itself moves back to 0 to 10, while the range stays at the filter's 2 to 3.
    EXPECT_EQ(range(), "2.000000 3.000000 ruler 0.000000 10.000000");
    // A filter with one end leaves the other open.
    set("filter", {{"min_value", 4}});
    EXPECT_DOUBLE_EQ(edit->GetMinValue(), 4.0);
    // With no upper end the maximum is 1e300. It does not fall back to the ruler's end of 10.
    EXPECT_DOUBLE_EQ(edit->GetMaxValue(), 1e300);
}

// Covers the state at opening, when both cells are read for the first time, whereas the test
// before this one covers later changes.
TEST_F(LayoutFixture, EditNumberOpensWithTheRangeItsFilterAndRulerCellsGive) {
    // Whichever settings the cells hold as the layout opens, the filter's range stands over the
    // ruler's, as it does for settings given in place.
    const struct {
        // The odd entries have a purpose. A ruler from 10 to 0 gives the range 0 to 10, so its
        // ends are put in order. A filter of 7 or a ruler of 0 is not a dictionary and is passed
        // over. With both empty the range is 0 to 100.
        const char *ruler, *filter;
        double min, max;
    } cases[] = {
        {"{ruler_type: 1, start_value: 0, end_value: 10}", "{min_value: 2, max_value: 3}", 2, 3},
        {"{ruler_type: 1, start_value: 10, end_value: 0}", "{min_value: 4}", 4, 1e300},
        {"{ruler_type: 1, start_value: 10, end_value: 0}", "{}", 0, 10},
        {"{ruler_type: 1, start_value: -5, end_value: 5}", "7", -5, 5},
        {"0", "{min_value: 2, max_value: 3}", 2, 3},
        {"{}", "{}", 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ruler) + " " + c.filter);
        // Each case gets a new sheet. The root of the case before ended with its loop pass, so no
        // earlier layout is left watching.
        UseSheet(RangedEditNumberSheet(c.ruler, c.filter));
        auto root = ParseLayout(kRangedEditNumberLayout);
        ASSERT_TRUE(root);
        auto* edit = Control<uit::controls::UI_EditNumber>(*root, "E");
        ASSERT_NE(edit, nullptr);
        EXPECT_DOUBLE_EQ(edit->GetMinValue(), c.min);
        EXPECT_DOUBLE_EQ(edit->GetMaxValue(), c.max);
    }
}

// Even a layout with nothing inside its top view needs the factory. The missing one is reported as
// a stream_error_t, like an error in the text, so callers have one type to catch.
TEST_F(LayoutFixture, NoFactoryIsAnError) {
    kvobraskflen::UI_Flen flen(nullptr, nullptr);
    std::istringstream in("layout x { subview() { } }");
    EXPECT_THROW(flen.ParseFlenScript(in, sheet, nullptr), velmor::stream_error_t);
}

TEST_F(LayoutFixture, ParentNodeReceivesTheTopView) {
    // Declared before the root, so it is destroyed after it. The parser is given just the plain
    // pointer.
    boost::intrusive_ptr<kvoui::ui::UI_SubView> parent(new kvoui::ui::UI_SubView);
    kvobraskflen::UI_Flen flen(nullptr, parent.get());
    flen.SetClientWidgetAdpaterFactory(uit::flen::GetAdapterFactoryProc());
    std::istringstream in("layout x { subview() { static_text(name: \"a\"); } }");
    auto root = flen.ParseFlenScript(in, sheet, nullptr);
    ASSERT_TRUE(root);
    // The top view is put directly under the parent, with no node in between, and is the same
    // object that the root reports.
    EXPECT_EQ(parent->ChildAt(0), root->GetRootNode().get());
}

// Drives one band with mouse events, from the layout through the slider to the cells. Both bands
// are bound to gain, so the second shows whether a change made on the first arrives there.
TEST_F(LayoutFixture, VerticalEditNumberStandsUpAndDragsAlongItsHeight) {
    // Two bands side by side, as on the graphic equalizers.
    auto root = ParseLayout(
        "layout x { subview(margin: 0) { row(spacing: 2, child_vertical: @align_fill) {\n"
        "  oxd_edit_number(bind: @gain, name: \"31\", decimal_places: 1, min_max_filter: "
        "@gain_filter,\n"
        "      ruler_settings: {ruler_type: 1, start_value: -20, end_value: 20}, use_slider: "
        "true,\n"
        "      horizontal_direction: false, identifier: \"Low\");\n"
        "  oxd_edit_number(bind: @gain, name: \"63\", min_max_filter: @gain_filter,\n"
        "      horizontal_direction: false, identifier: \"High\");\n"
        "} } }");
    ASSERT_TRUE(root);
    auto size = root->GetViewHolder().GetLayoutSolver().solve_layout(0, 0, 0);
    auto* low = Control<uit::controls::UI_EditNumber>(*root, "Low");
    auto* high = Control<uit::controls::UI_EditNumber>(*root, "High");
    ASSERT_TRUE(low && high);
    // There is no parameter named vertical. The state follows from horizontal_direction being
    // false.
    EXPECT_TRUE(low->GetVertical());
    // The row is narrow and tall: each band is a column with a standing slider.
    EXPECT_LT(size.first, 150);
    EXPECT_GT(size.second, 120);
    auto frame = low->UI_GetLocalRectF(false);
    // The track is measured from the edit's own corner, which is why it is compared below with 0
    // and with the frame's width and height and not with the frame's position.
    auto track = low->GetSliderRect();
    EXPECT_GT(frame.height, frame.width);
    EXPECT_GT(track.height, 100.0f);
    EXPECT_LT(track.width, 20.0f);
    EXPECT_GE(track.left, 0.0f);
    EXPECT_LE(track.Right(), frame.width);
    EXPECT_LE(track.Bottom(), frame.height);
    // The two bands are compared by their places in the row. Half a pixel is allowed for rounding
    // where the edges meet.
    EXPECT_LT(low->UI_GetLocalRectF(true).Right(), high->UI_GetLocalRectF(true).left + 0.5f);

    // A press at the top sets the maximum, a drag to the bottom the minimum: each writes the
    // bound cell and the output follows.
    using Event = kvoui::ui::UI_MouseEvent;
    float x = track.left + track.width / 2;
    Event down;
    down.type = Event::Type::kDown;
    // The upper edge of the track stands for the maximum: on a standing slider the value falls as
    // y grows.
    down.position = {x, track.top};
    ASSERT_TRUE(low->UI_DoMouseEvent(down));
    EXPECT_DOUBLE_EQ(sheet->get(name_t("gain")).cast<double>(), 20.0);
    // (20 + 20) / 40 = 1. The output follows the press at once, before the button is released.
    EXPECT_DOUBLE_EQ(sheet->get(name_t("out0")).cast<double>(), 1.0);
    Event drag;
    drag.type = Event::Type::kDrag;
    // Three quarters of the way down the range of 40 gives 20 - 0.75 * 40 = -10. The track's
    // numbers are floats, so the cell is compared with a small tolerance.
    drag.position = {x, track.top + track.height * 0.75f};
    ASSERT_TRUE(low->UI_DoMouseEvent(drag));
    EXPECT_NEAR(sheet->get(name_t("gain")).cast<double>(), -10.0, 1e-3);
    // Moving sideways off the track does not change the value.
    drag.position = {x + 500.0f, track.top + track.height * 0.75f};
    // The pointer is 500 to the side with its y unchanged. A drag that began on the track goes on
    // outside it, and just the height counts.
    ASSERT_TRUE(low->UI_DoMouseEvent(drag));
    EXPECT_NEAR(sheet->get(name_t("gain")).cast<double>(), -10.0, 1e-3);
    // The point is 50 below the track, past its lower end. The value stops at the minimum of -20
    // and does not run beyond it.
    drag.position = {x, track.Bottom() + 50.0f};
    ASSERT_TRUE(low->UI_DoMouseEvent(drag));
    Event up;
    up.type = Event::Type::kUp;
    // The release carries no position. It ends the drag and must leave the value as the last move
    // set it.
    ASSERT_TRUE(low->UI_DoMouseEvent(up));
    EXPECT_DOUBLE_EQ(sheet->get(name_t("gain")).cast<double>(), -20.0);
    // (-20 + 20) / 40 = 0, the lower end of the output.
    EXPECT_DOUBLE_EQ(sheet->get(name_t("out0")).cast<double>(), 0.0);
    sheet->update();
    // The second band received no event. It shows -20 because it watches the same cell.
    EXPECT_DOUBLE_EQ(high->GetValue(), -20.0);
}

} // namespace
