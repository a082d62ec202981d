#include "controls/AudioComponentEditorViewBase.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <boost/function/function_base.hpp>
#include <gtest/gtest.h>

#include "kvoui/ui/UI_NodeManager.hpp"
#include "oxc/StandInFilter.hpp"

namespace {

using kvoui::ui::UI_Node;
using kvoui::ui::UI_NodeManager;
using oxc::FilterCall;
using oxc::StandInFilter;
using oxcui::controls::AudioComponentEditorViewBase;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Opens the protected members to the tests and counts polls.
class TestView : public AudioComponentEditorViewBase {
public:
    using AudioComponentEditorViewBase::AddParameterObserver;
    using AudioComponentEditorViewBase::AudioComponentEditorViewBase;
    using AudioComponentEditorViewBase::CheckTimer;
    using AudioComponentEditorViewBase::GetAudioComponent;
    using AudioComponentEditorViewBase::GetTimerID;
    using AudioComponentEditorViewBase::SetAllowObserverNotificationDuringSyncParameters;
    using AudioComponentEditorViewBase::SyncParameters;
    using AudioComponentEditorViewBase::UI_DoTimerNotify;

    void SyncParameters() override {
        ++polls;
        AudioComponentEditorViewBase::SyncParameters();
    }
    // When set, detaching changes are swallowed (to reach a detached view that still has an id).
    void UI_NodeChanged(NodeChange change) override {
        if (!(ignoreDetach && change == kNodeChange_DetachingFromEventRecipient)) {
            AudioComponentEditorViewBase::UI_NodeChanged(change);
        }
    }
    int polls = 0;
    bool ignoreDetach = false;
};

class ViewBaseTest : public ::testing::Test {
protected:
    void SetUp() override { window_->UI_SetEventRecipient(true); }

    boost::intrusive_ptr<TestView> MakeView() { return new TestView(filter_); }
    std::vector<FilterCall> Syncs() const { return filter_->GetCalls(FilterCall::Kind::Sync); }

    boost::intrusive_ptr<StandInFilter> filter_{new StandInFilter(u"test", 4)};
    boost::intrusive_ptr<UI_Node> window_{new UI_Node};
    std::vector<std::string> fired_;
};

TEST_F(ViewBaseTest, ConstructionHoldsTheFilterAndInstallsNoTimer) {
    const int before = filter_->GetRefCount();
    {
        auto view = MakeView();
        EXPECT_EQ(filter_->GetRefCount(), before + 2); // the view's and the host base's
        EXPECT_EQ(view->GetTimerID(), 0);
        EXPECT_EQ(view->GetAudioComponent(), filter_);
        EXPECT_FALSE(view->CanScrollContent());
        EXPECT_FALSE(view->CanResizeContent());
    }
    EXPECT_EQ(filter_->GetRefCount(), before);
}

TEST_F(ViewBaseTest, AttachedViewPollsEveryHundredthOfASecondUntilDetached) {
    auto view = MakeView();
    window_->ChildPushBack(view);
    const long id = view->GetTimerID();
    ASSERT_NE(id, 0);
    EXPECT_TRUE(UI_NodeManager::Get()->HasTimer(view.get(), id));
    UI_NodeManager::Get()->AdvanceTime(0.05);
    EXPECT_EQ(view->polls, 5);

    window_->ChildRemove(view.get());
    EXPECT_EQ(view->GetTimerID(), 0);
    EXPECT_FALSE(UI_NodeManager::Get()->HasTimer(view.get(), id));
    ASSERT_TRUE(UI_NodeManager::Get()->GetLastRemoval());
    EXPECT_TRUE(UI_NodeManager::Get()->GetLastRemoval()->orderly);
    UI_NodeManager::Get()->AdvanceTime(0.05);
    EXPECT_EQ(view->polls, 5);
}

TEST_F(ViewBaseTest, ChangedValuesAreSyncedAndReported) {
    // Each row: the value at registration, then the values seen on three polls, and which
    // polls fire (a NaN counts as a change on every poll).
    struct Row {
        const char* name;
        float initial;
        std::vector<float> values;
        std::vector<bool> fires;
    };
    const std::vector<Row> rows = {
        {"steady", 0.5f, {0.5f, 0.5f, 0.5f}, {false, false, false}},
        {"one change", 0.5f, {0.25f, 0.25f, 0.25f}, {true, false, false}},
        {"back and forth", 0.5f, {0.25f, 0.5f, 0.5f}, {true, true, false}},
        {"NaN stays NaN", 0.5f, {kNaN, kNaN, kNaN}, {true, true, true}},
        {"NaN at registration", kNaN, {kNaN, 0.0f, 0.0f}, {true, true, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        filter_->SetValue(1, row.initial);
        filter_->ClearCalls();
        auto view = MakeView();
        int fired = 0;
        view->AddParameterObserver(1, [&] { ++fired; });
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            filter_->SetValue(1, row.values[i]);
            const int before = fired;
            view->SyncParameters();
            EXPECT_EQ(fired - before, row.fires[i] ? 1 : 0) << "poll " << i;
        }
        std::size_t expectedSyncs = 0;
        for (bool f : row.fires)
            expectedSyncs += f ? 1 : 0;
        EXPECT_EQ(Syncs().size(), expectedSyncs);
    }
}

TEST_F(ViewBaseTest, WithNotificationDisallowedAChangeIsSyncedButNotReported) {
    auto view = MakeView();
    int fired = 0;
    view->AddParameterObserver(2, [&] { ++fired; });
    view->SetAllowObserverNotificationDuringSyncParameters(false);
    filter_->SetValue(2, 0.75f);
    view->SyncParameters();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Syncs(), (std::vector<FilterCall>{{FilterCall::Kind::Sync, 2, 0.75f}}));

    view->SetAllowObserverNotificationDuringSyncParameters(true);
    view->SyncParameters(); // the change was recorded already
    EXPECT_EQ(fired, 0);
    filter_->SetValue(2, 0.5f);
    view->SyncParameters();
    EXPECT_EQ(fired, 1);
}

TEST_F(ViewBaseTest, TwoObserversOnOneIndexFireInOrderAndEachSyncs) {
    auto view = MakeView();
    view->AddParameterObserver(0, [&] { fired_.push_back("first"); });
    view->AddParameterObserver(0, [&] { fired_.push_back("second"); });
    filter_->SetValue(0, 0.3f);
    view->SyncParameters();
    EXPECT_EQ(fired_, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Syncs().size(), 2u);
}

TEST_F(ViewBaseTest, AnObserverAddedByACallbackIsPolledInTheSamePass) {
    auto view = MakeView();
    view->AddParameterObserver(0, [&] {
        fired_.push_back("outer");
        // Enough additions to grow the storage while this callback runs.
        for (int i = 0; i < 64; ++i) {
            view->AddParameterObserver(3, [&] { fired_.push_back("inner"); });
        }
        filter_->SetValue(3, 0.9f); // changed after the new observers read it
    });
    filter_->SetValue(0, 0.1f);
    view->SyncParameters();
    ASSERT_EQ(fired_.size(), 65u);
    EXPECT_EQ(fired_.front(), "outer");
    EXPECT_EQ(fired_.back(), "inner");
}

TEST_F(ViewBaseTest, MultichannelValueTakesThePlaceOfThePlainValue) {
    boost::intrusive_ptr<oxc::StandInMultiChannelFilter> filter(
        new oxc::StandInMultiChannelFilter(u"multi", 2));
    filter->SetValue(1, 0.2f);
    filter->SetChannelValue(1, 0.8f);
    boost::intrusive_ptr<TestView> view(new TestView(filter));
    int fired = 0;
    view->AddParameterObserver(1, [&] { ++fired; }); // registers the plain 0.2
    view->SyncParameters();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(filter->GetCalls(FilterCall::Kind::Sync),
              (std::vector<FilterCall>{{FilterCall::Kind::Sync, 1, 0.8f}}));
    view->SyncParameters(); // the channel value stays, the sync wrote it to the plain value too
    EXPECT_EQ(fired, 1);
    filter->ClearChannelValue(1);
    filter->SetValue(1, 0.8f);
    view->SyncParameters(); // equal plain value: no change
    EXPECT_EQ(fired, 1);
}

TEST_F(ViewBaseTest, AForeignTimerIdIsClaimedButPollsNothing) {
    auto view = MakeView();
    window_->ChildPushBack(view);
    EXPECT_TRUE(view->UI_DoTimerNotify(view->GetTimerID() + 1000));
    EXPECT_TRUE(view->UI_DoTimerNotify(0));
    EXPECT_EQ(view->polls, 0);
    EXPECT_TRUE(view->UI_DoTimerNotify(view->GetTimerID()));
    EXPECT_EQ(view->polls, 1);
}

TEST_F(ViewBaseTest, AnEmptyCallbackThrowsAfterTheFilterWasTold) {
    auto view = MakeView();
    view->AddParameterObserver(0, boost::function<void()>());
    int later = 0;
    view->AddParameterObserver(1, [&] { ++later; });
    filter_->SetValue(0, 0.4f);
    filter_->SetValue(1, 0.4f);
    EXPECT_THROW(view->SyncParameters(), boost::bad_function_call);
    EXPECT_EQ(Syncs(), (std::vector<FilterCall>{{FilterCall::Kind::Sync, 0, 0.4f}}));
    EXPECT_EQ(later, 0);
}

TEST_F(ViewBaseTest, DestroyingAnAttachedViewRemovesItsTimerADetachedOneRemovesNothing) {
    UI_NodeManager* manager = UI_NodeManager::Get();
    {
        // The view goes with the window that holds it: it is told it detaches, then deleted.
        const int filterRefs = filter_->GetRefCount();
        boost::intrusive_ptr<UI_Node> window(new UI_Node);
        window->UI_SetEventRecipient(true);
        const void* raw = nullptr;
        long id = 0;
        {
            auto view = MakeView();
            window->ChildPushBack(view);
            raw = view.get();
            id = view->GetTimerID();
        }
        ASSERT_TRUE(manager->HasTimer(static_cast<const UI_Node*>(raw), id));
        window.reset();
        EXPECT_FALSE(manager->HasTimer(static_cast<const UI_Node*>(raw), id));
        EXPECT_EQ(filter_->GetRefCount(), filterRefs);
    }
    {
        // A view destroyed with its timer still installed removes it itself.
        auto view = MakeView();
        view->ignoreDetach = true;
        window_->ChildPushBack(view);
        const long id = view->GetTimerID();
        window_->ChildRemove(view.get()); // detach swallowed: the timer stays installed
        ASSERT_TRUE(manager->HasTimer(view.get(), id));
        const std::uint64_t removals = manager->GetRemovalCount();
        view.reset();
        ASSERT_EQ(manager->GetRemovalCount(), removals + 1);
        EXPECT_EQ(manager->GetLastRemoval()->id, id);
        EXPECT_FALSE(manager->GetLastRemoval()->orderly);
    }
    {
        const std::uint64_t removals = manager->GetRemovalCount();
        auto view = MakeView();
        view.reset();
        EXPECT_EQ(manager->GetRemovalCount(), removals);
    }
}

TEST_F(ViewBaseTest, ATimerLeftRunningAfterDetachIsRemovedNotJustForgotten) {
    auto view = MakeView();
    view->ignoreDetach = true;
    window_->ChildPushBack(view);
    const long id = view->GetTimerID();
    window_->ChildRemove(view.get());
    ASSERT_NE(view->GetTimerID(), 0);
    view->CheckTimer(); // no event recipient any more
    EXPECT_EQ(view->GetTimerID(), 0);
    EXPECT_FALSE(UI_NodeManager::Get()->HasTimer(view.get(), id));
    UI_NodeManager::Get()->AdvanceTime(0.05);
    EXPECT_EQ(view->polls, 0);
}

} // namespace
