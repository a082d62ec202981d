/*
 * Checks how the dynamics editor view finds its curve editor and its add, delete and invert
 * buttons by identifier, and what a click on each does to the curve. Three tests serve a small
 * layout of their own through the fixture; the last builds the view from the library's embedded
 * panel. A click goes from the button through the view to the curve editor, and a counter on the
 * editor's change notification tells whether the curve really changed. The module runs for the
 * whole life of the fixture, and the views are locals of the tests, so they are released before it
 * is terminated.
 */
#include "ui/DynamicsEditorView.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Module/Module.hpp"
#include "kvobraskflen/UI_KVOFlenRoot.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "oxc/ComponentIDs.hpp"
#include "oxc/ComponentTable.hpp"
#include "oxc/StandInFilter.hpp"
#include "platform/EmbeddedResource.hpp"
#include "support/script_view_fixture.hpp"
#include "uit/controls/UI_CurveEditor.hpp"

// The library's own embedded resources, put back after a test served its own Dynamics scripts.
extern const platform::EmbeddedResource oxcuiModuleResources[];
extern const std::size_t oxcuiModuleResourcesCount;

namespace {

using uit::controls::UI_CurveEditor;
using CurvePoint = UI_CurveEditor::CurvePoint;

// Passes its one input straight to its one output. Served together with each test layout under the
// same panel name.
const char* const kSheet = R"(sheet DynamicsUI {
input:
    in0: 0;
output:
    out0 <== in0;
}
)";

// Builds the layout in pieces so that the invert button can be left out. The first raw string
// leaves both the view and the layout block open, and the return closes them, so an added control
// must go in between.
std::string Layout(bool withInvert) {
    std::string text = R"(layout DynamicsUI {
    view subview(margin: 10) {
        oxd_curve_editor(identifier: "CurveEditor", content_width: 100, content_height: 100,
                         horizontal_start_value: -100, horizontal_end_value: 0,
                         vertical_start_value: 0, vertical_end_value: -100);
        button(identifier: "AddPointButton", name: "Add");
        button(identifier: "DeletePointButton", name: "Delete");
)";
    if (withInvert) {
        text += "        button(identifier: \"InvertButton\", name: \"Invert\");\n";
    }
    return text + "    }\n}\n";
}

class DynamicsEditorViewTest : public testing::Test {
protected:
    // The module keeps running on supplier_, which is built before this body runs and destroyed
    // only after the destructor body has called Terminate.
    DynamicsEditorViewTest() { oxcui::module::Initialize(&supplier_); }
    ~DynamicsEditorViewTest() override { oxcui::module::Terminate(); }

    /// Opens the view with the given layout served as the module's "DynamicsUI" scripts.
    boost::intrusive_ptr<oxcui::ui::DynamicsEditorView> Open(const std::string& layout) {
        // Held by the fixture rather than by this function, so the test's scripts are still served
        // while the view is built below and for the rest of the test. The library's own tables are
        // passed in as what to restore.
        resources_ = std::make_unique<testsupport::ScopedScriptResources>(
            oxcui::module::GetModuleInstance(),
            std::vector<testsupport::ScopedScriptResources::Table>{
                {oxcuiModuleResources, oxcuiModuleResourcesCount}});
        resources_->AddPanel("DynamicsUI", kSheet, layout);
        return boost::intrusive_ptr<oxcui::ui::DynamicsEditorView>(
            new oxcui::ui::DynamicsEditorView(filter_));
    }

    template <class T>
    static T& Control(oxcui::ui::DynamicsEditorView& view, const char16_t* identifier) {
        // The cast gives null both for an unknown identifier and for a control of another type, so
        // either one ends in the exception. An ASSERT cannot be used here, since it returns void;
        // the uncaught exception fails the test instead. The reference owns nothing: keep the view
        // alive while using it.
        T* control = dynamic_cast<T*>(view.GetViewHolder()->GetControl(identifier).get());
        if (control == nullptr) {
            throw std::runtime_error("no such control");
        }
        return *control;
    }

    /// Counts the curve editor's change notifications.
    int* CountChanges(UI_CurveEditor& editor) {
        // The count is shared between the notification handler and counters_, so the raw pointer
        // returned stays valid until the fixture goes, even if the editor is released first.
        auto count = std::make_shared<int>(0);
        editor.NotifyWhenChanged(
            boost::make_shared<boost::function<void(kvoui::ui::MessageT<kvoui::ui::UI_Node>*)>>(
                [count](kvoui::ui::MessageT<kvoui::ui::UI_Node>*) { ++*count; }));
        counters_.push_back(count);
        return count.get();
    }

    kvoui::pintel::RecordingSupplier supplier_;
    std::unique_ptr<testsupport::ScopedScriptResources> resources_;
    boost::intrusive_ptr<oxc::StandInFilter> filter_{
        new oxc::StandInFilter(oxc::components::kDynamicsComponentID, 1)};
    std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(DynamicsEditorViewTest, ButtonsCallTheCurveEditorAndNotifyOnlyOnAChange) {
    const auto view = Open(Layout(true));
    auto& editor = Control<UI_CurveEditor>(*view, u"CurveEditor");
    int* changes = CountChanges(editor);

    // Fewer than two points: adding changes nothing, so no notification.
    editor.SetCurvePoints({CurvePoint(0, {-100.0, -100.0})});
    // The click itself succeeds although the curve stays as it was; only the count and the number
    // of points tell the two apart.
    ASSERT_TRUE(Control<kvoui::controls::UI_Button>(*view, u"AddPointButton").UI_UserClick());
    EXPECT_EQ(*changes, 0);
    EXPECT_EQ(editor.GetCurvePoints().size(), 1u);

    // Setting points from code does not notify: the count goes from 0 to 1 over this call and the
    // click after it, and that 1 belongs to the click.
    editor.SetCurvePoints({CurvePoint(0, {-100.0, -100.0}), CurvePoint(1, {0.0, 0.0})});
    Control<kvoui::controls::UI_Button>(*view, u"AddPointButton").UI_UserClick();
    EXPECT_EQ(*changes, 1);
    ASSERT_EQ(editor.GetCurvePoints().size(), 3u);
    EXPECT_EQ(editor.GetSelectedNode(), 1); // the new point, in the middle

    // Removes the point that the add button has just selected, which takes the curve from three
    // points back to two.
    Control<kvoui::controls::UI_Button>(*view, u"DeletePointButton").UI_UserClick();
    EXPECT_EQ(*changes, 2);
    EXPECT_EQ(editor.GetCurvePoints().size(), 2u);
    // Nothing selected any more: deleting reports no change.
    editor.SetSelectedNode(-1);
    Control<kvoui::controls::UI_Button>(*view, u"DeletePointButton").UI_UserClick();
    EXPECT_EQ(*changes, 2);

    // Asks only that the first point moves, not where it lands.
    editor.SetCurvePoints({CurvePoint(0, {-100.0, -80.0}), CurvePoint(1, {-50.0, -10.0})});
    Control<kvoui::controls::UI_Button>(*view, u"InvertButton").UI_UserClick();
    EXPECT_EQ(*changes, 3);
    // The parentheses around the pair are needed: without them the preprocessor would split the
    // macro's arguments at the comma inside the template brackets.
    EXPECT_NE(editor.GetCurvePoints()[0].coordinates, (std::pair<double, double>(-100.0, -80.0)));
    // An empty curve has nothing to invert, so the count must stay at 3.
    editor.SetCurvePoints({});
    Control<kvoui::controls::UI_Button>(*view, u"InvertButton").UI_UserClick();
    EXPECT_EQ(*changes, 3);
}

// The invert button is optional: the view must come up without it, and the other two buttons must
// keep their handlers.
TEST_F(DynamicsEditorViewTest, ALayoutWithoutTheInvertButtonStillWorks) {
    const auto view = Open(Layout(false));
    EXPECT_EQ(view->GetViewHolder()->GetControl(u"InvertButton"), nullptr);
    auto& editor = Control<UI_CurveEditor>(*view, u"CurveEditor");
    int* changes = CountChanges(editor);
    editor.SetCurvePoints({CurvePoint(0, {-100.0, -100.0}), CurvePoint(1, {0.0, 0.0})});
    Control<kvoui::controls::UI_Button>(*view, u"AddPointButton").UI_UserClick();
    // Deleting needs a selected point. None is set by hand here; the add click before it leaves
    // its new point selected, which makes this the second change.
    Control<kvoui::controls::UI_Button>(*view, u"DeletePointButton").UI_UserClick();
    EXPECT_EQ(*changes, 2);
}

TEST_F(DynamicsEditorViewTest, ControlsOfOtherTypesAreLeftAlone) {
    // "CurveEditor" names a button and "AddPointButton" a text: neither is taken, and the
    // delete button, which is found, does nothing without a curve editor.
    const auto view = Open(R"(layout DynamicsUI {
    view subview(margin: 10) {
        button(identifier: "CurveEditor", name: "Not an editor");
        static_text(identifier: "AddPointButton", name: "Not a button");
        button(identifier: "DeletePointButton", name: "Delete");
    }
}
)");
    // Both are plain buttons of the layout; only the delete button has the view's handler.
    const std::size_t bindingHandlers =
        Control<kvoui::controls::UI_Button>(*view, u"CurveEditor").GetChangeHandlerCount();
    // Compared with another button of the same layout instead of a fixed number, so the test does
    // not depend on how many handlers the layout itself attaches to a button.
    auto& deleteButton = Control<kvoui::controls::UI_Button>(*view, u"DeletePointButton");
    EXPECT_EQ(deleteButton.GetChangeHandlerCount(), bindingHandlers + 1);
    EXPECT_TRUE(deleteButton.UI_UserClick());
}

// Does not call Open, so the scripts come from the library's embedded resources. This catches an
// identifier or control type in the real panel that no longer matches what the view looks up.
TEST_F(DynamicsEditorViewTest, TheLibrarysDynamicsPanelDeclaresTheCodedControls) {
    // Three active points of seven: (-100, -100), (-20, -50), (0, 0).
    boost::intrusive_ptr<oxc::StandInFilter> filter(
        new oxc::StandInFilter(oxc::components::kDynamicsComponentID, 32));
    std::vector<float> values(32, 0.0f);
    // 0.43 * 7 is 3.01, hence three points. Coordinates are stored as 0 to 1 over -100 to 0: 0.8
    // gives -20, 0.5 gives -50 and 1 gives 0. The first point comes from values left at 0.
    values[10] = 0.43f;
    values[19] = 0.8f;
    values[20] = 0.5f;
    values[21] = values[22] = 1.0f;
    filter->LoadValues(values);
    filter_ = filter;
    const boost::intrusive_ptr<oxcui::ui::DynamicsEditorView> view(
        new oxcui::ui::DynamicsEditorView(filter_));
    // Must come before the first Control call, which dereferences the view holder.
    ASSERT_NE(view->GetViewHolder(), nullptr);
    auto& editor = Control<UI_CurveEditor>(*view, u"CurveEditor");
    for (const char16_t* id : {u"AddPointButton", u"DeletePointButton", u"InvertButton"}) {
        EXPECT_GE(Control<kvoui::controls::UI_Button>(*view, id).GetChangeHandlerCount(), 1u);
    }
    // Adding a point is a change, and the new curve reaches the filter through the editor's
    // own binding.
    ASSERT_EQ(editor.GetCurvePoints().size(), 3u);
    int* changes = CountChanges(editor);
    // Drops whatever was recorded while the view opened, so that a write found below can only come
    // from the click.
    filter_->ClearCalls();
    Control<kvoui::controls::UI_Button>(*view, u"AddPointButton").UI_UserClick();
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(editor.GetCurvePoints().size(), 4u);
    EXPECT_FALSE(filter_->GetCalls(oxc::FilterCall::Kind::Write).empty());
}

} // namespace
