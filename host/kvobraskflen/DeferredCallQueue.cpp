#include "kvobraskflen/DeferredCallQueue.hpp"

namespace kvobraskflen {

void FlushDeferredCalls(DeferredCallQueue& queue) {
    if (queue.order.empty())
        return;
    auto call = queue.calls.begin();
    auto nested = queue.nested.begin();
    for (std::int32_t tag : queue.order) {
        if (tag == 0) {
            if (call == queue.calls.end())
                break; // more tags than calls: nothing left to run
            (*call)(); // an empty call raises bad_function_call
            ++call;
        } else if (tag == 1) {
            if (nested == queue.nested.end())
                break;
            FlushDeferredCalls(*nested);
            ++nested;
        }
    }
    if (queue.clear) {
        queue.nested.clear();
        queue.calls.clear();
        queue.order.clear();
    }
}

} // namespace kvobraskflen
