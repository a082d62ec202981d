/*
 * Checks that the editor view keeps its filter alive, announces size changes, and moves keyboard
 * focus through its tree of nodes. DispatchKeyboardFocus steps forward for true and backward for
 * false, and returns false once no node is left in that direction.
 */
#include "kvoaudiofilterhost/AudioFilterEditorViewBase.hpp"

#include <gtest/gtest.h>

#include "oxc/StandInFilter.hpp"

namespace {

using kvoaudiofilterhostui::AudioFilterEditorViewBase;
using kvoui::ui::UI_Node;
using RectF = kvocore::geom::RectT<float>;

// With false it makes a node that is passed over itself but can still hold focusable children, as
// `group` does below.
boost::intrusive_ptr<UI_Node> Focusable(bool wants = true) {
    boost::intrusive_ptr<UI_Node> node(new UI_Node);
    node->SetWantsKeyboardFocus(wants);
    return node;
}

TEST(AudioFilterEditorViewBase, HoldsTheFilterAndSignalsContentSize) {
    boost::intrusive_ptr<oxc::StandInFilter> filter(new oxc::StandInFilter(u"id", 1));
    {
        boost::intrusive_ptr<AudioFilterEditorViewBase> view(new AudioFilterEditorViewBase(filter));
        EXPECT_EQ(view->GetAudioFilter(), filter);
        EXPECT_EQ(filter->GetRefCount(), 2);
        RectF seen;
        int fired = 0;
        view->GetContentSizeChangedSignal().connect([&] {
            // The signal carries no size, so a listener reads it from the view; setting the
            // rectangle first makes the new one visible here.
            seen = view->UI_GetLocalRectF();
            ++fired;
        });
        view->UI_SetLocalRectF(RectF(0, 0, 300, 200));
        view->FireContentSizeChanged();
        // Setting the rectangle fired nothing by itself; the one call comes from
        // FireContentSizeChanged.
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(seen, RectF(0, 0, 300, 200));
    }
    EXPECT_EQ(filter->GetRefCount(), 1);
}

TEST(AudioFilterEditorViewBase, KeyboardFocusMovesThroughShownEnabledNodesInTreeOrder) {
    // A view without a filter is allowed, and without children it has nothing to focus.
    boost::intrusive_ptr<AudioFilterEditorViewBase> view(new AudioFilterEditorViewBase(nullptr));
    EXPECT_FALSE(view->WantsToDispatchKeyboardFocus());
    EXPECT_FALSE(view->DispatchKeyboardFocus(true));

    auto a = Focusable();
    auto group = Focusable(false);
    auto b = Focusable();
    auto hidden = Focusable();
    auto c = Focusable();
    hidden->UI_Show(false);
    view->ChildPushBack(a);
    view->ChildPushBack(group);
    group->ChildPushBack(b);
    group->ChildPushBack(hidden);
    view->ChildPushBack(c);
    EXPECT_TRUE(view->WantsToDispatchKeyboardFocus());

    EXPECT_TRUE(view->DispatchKeyboardFocus(true));
    EXPECT_EQ(view->GetFocusNode(), a.get());
    EXPECT_TRUE(view->DispatchKeyboardFocus(true));
    EXPECT_EQ(view->GetFocusNode(), b.get());
    EXPECT_TRUE(view->DispatchKeyboardFocus(true));
    EXPECT_EQ(view->GetFocusNode(), c.get());
    EXPECT_FALSE(view->DispatchKeyboardFocus(true)); // focus leaves the editor
    EXPECT_EQ(view->GetFocusNode(), nullptr);
    // With no current focus, a backward step enters at the last node.
    EXPECT_TRUE(view->DispatchKeyboardFocus(false));
    EXPECT_EQ(view->GetFocusNode(), c.get());
    EXPECT_TRUE(view->DispatchCurrentFocus());

    // A focus node that left the editor no longer counts.
    view->ChildRemove(c.get());
    EXPECT_EQ(view->GetFocusNode(), nullptr);
    EXPECT_FALSE(view->DispatchCurrentFocus());
    view->OpenEditor();
    EXPECT_TRUE(view->IsEditorOpen());
    // Gives a node the focus again, so that the check after closing proves CloseEditor clears it.
    view->DispatchKeyboardFocus(true);
    view->CloseEditor();
    EXPECT_EQ(view->GetFocusNode(), nullptr);
}

} // namespace
