#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include <boost/function.hpp>

namespace kvobraskflen {

/// Work recorded by the layout binding to run later, in recording order: plain calls and whole
/// nested queues. `order` holds one tag per recorded entry: 0 takes the next element of
/// `calls`, 1 the next element of `nested`; other tags are skipped.
///
/// Calls and nested queues live in lists so that a reference to one (the layout-recalculation
/// slot, a pending queue) stays valid while others are recorded.
struct DeferredCallQueue {
    /// When set, a flush empties the queue after running it.
    bool clear = false;
    std::list<boost::function<void()>> calls;
    std::list<DeferredCallQueue> nested;
    std::vector<std::int32_t> order;

    /// Records a call.
    void Push(boost::function<void()> call) {
        calls.push_back(std::move(call));
        order.push_back(0);
    }
    /// Records a nested queue and returns it.
    DeferredCallQueue& PushNested(bool clearAfterFlush) {
        nested.emplace_back();
        nested.back().clear = clearAfterFlush;
        order.push_back(1);
        return nested.back();
    }
};

/// Runs `queue`: for each tag of `order`, the next call or, recursively, the next nested queue.
/// An empty order runs nothing and clears nothing. When the clear flag is set the queue is
/// emptied afterwards (nested, then calls, then order). An empty call raises
/// `boost::bad_function_call` and leaves the queue as it is.
void FlushDeferredCalls(DeferredCallQueue& queue);

} // namespace kvobraskflen
