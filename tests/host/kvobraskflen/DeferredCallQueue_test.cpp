// The deferred-call queue: recorded calls and nested queues run in recording order; the clear
// flag empties a queue after a flush.

#include <string>

#include <boost/function.hpp>
#include <gtest/gtest.h>

#include "kvobraskflen/DeferredCallQueue.hpp"
#include "kvobraskflen/UI_KVOFlenRoot.hpp"

namespace {

using kvobraskflen::DeferredCallQueue;

TEST(DeferredCallQueue, CallsAndNestedQueuesRunInRecordingOrder) {
    std::string trace;
    DeferredCallQueue root;
    root.Push([&] { trace += "a"; });
    DeferredCallQueue& nested = root.PushNested(true);
    nested.Push([&] { trace += "n1"; });
    nested.Push([&] { trace += "n2"; });
    root.Push([&] { trace += "b"; });
    root.order.push_back(7); // unknown tags are skipped

    kvobraskflen::FlushDeferredCalls(root);
    EXPECT_EQ(trace, "an1n2b");
    // The nested queue cleared itself; the root keeps its entries and runs them again.
    EXPECT_TRUE(nested.order.empty());
    kvobraskflen::FlushDeferredCalls(root);
    EXPECT_EQ(trace, "an1n2bab");
}

TEST(DeferredCallQueue, EmptyOrderRunsNothingAndClearsNothing) {
    DeferredCallQueue queue;
    queue.clear = true;
    queue.calls.push_back([] { FAIL(); });
    kvobraskflen::FlushDeferredCalls(queue);
    EXPECT_EQ(queue.calls.size(), 1u);
}

TEST(DeferredCallQueue, EmptyCallStopsTheFlushAndKeepsTheQueue) {
    int runs = 0;
    DeferredCallQueue queue;
    queue.clear = true;
    queue.Push(boost::function<void()>());
    queue.Push([&] { ++runs; });
    EXPECT_THROW(kvobraskflen::FlushDeferredCalls(queue), boost::bad_function_call);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(queue.order.size(), 2u);
}

TEST(DeferredCallQueue, MoreTagsThanEntriesStopAtTheLastEntry) {
    int runs = 0;
    DeferredCallQueue queue;
    queue.Push([&] { ++runs; });
    queue.order = {0, 0, 1, 0};
    kvobraskflen::FlushDeferredCalls(queue);
    EXPECT_EQ(runs, 1);
}

TEST(DeferredCallQueue, ViewHolderRunsPendingWorkThenTheRecalculation) {
    kvobraskflen::UI_FlenViewHolder holder(nullptr, nullptr);
    std::string trace;
    // Before the owner fills it, the slot does nothing: an early flush cannot fail.
    ASSERT_TRUE(holder.GetRecalcLayoutSlot());
    holder.LayoutChanged();
    EXPECT_NO_THROW(kvobraskflen::FlushDeferredCallsIfPending(holder));
    holder.GetRecalcLayoutSlot() = [&] { trace += "R"; };

    // Nothing pending, not dirty: nothing runs.
    kvobraskflen::FlushDeferredCallsIfPending(holder);
    EXPECT_EQ(trace, "");

    holder.GetSecondPendingQueue().Push([&] { trace += "2"; });
    holder.GetFirstPendingQueue().Push([&] { trace += "1"; });
    kvobraskflen::FlushDeferredCallsIfPending(holder);
    EXPECT_EQ(trace, "12R");

    holder.LayoutChanged();
    kvobraskflen::FlushDeferredCallsIfPending(holder);
    EXPECT_EQ(trace, "12RR");
    EXPECT_FALSE(holder.IsDirty());

    // The update queue always runs the slot.
    kvobraskflen::FlushDeferredCalls(holder.GetUpdateQueue());
    EXPECT_EQ(trace, "12RRR");
}

} // namespace
