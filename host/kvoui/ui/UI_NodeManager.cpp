/*
 * Keeps the timers of nodes in one list and delivers them as AdvanceTime moves a microsecond clock
 * forward; no timer fires outside that call. A timer is identified by node and id together, so two
 * nodes may use the same id. The list, the mouse capture and the hover hold plain node pointers,
 * so ForgetNode must run before a node's memory goes.
 */
#include "kvoui/ui/UI_NodeManager.hpp"

#include <algorithm>
#include <cmath>

#include "kvoui/ui/UI_Node.hpp"

namespace kvoui::ui {

namespace {

// Rounds to the nearest microsecond: 0.0000004 seconds gives 0, which InstallTimer raises to 1 but
// AdvanceTime takes as no movement.
std::int64_t ToMicros(double seconds) {
    if (!(seconds > 0.0)) { // also NaN
        return 0;
    }
    constexpr double kMax = 9.0e12; // about a hundred days, far beyond any session
    return static_cast<std::int64_t>(std::llround(std::min(seconds, kMax) * 1e6));
}

} // namespace

UI_NodeManager* UI_NodeManager::Get(bool /*create*/) {
    // Never destroyed: nodes held by static objects may go away after every other static, and
    // they still remove their timers here.
    static UI_NodeManager* const manager = new UI_NodeManager;
    return manager;
}

// Only compares the address and never calls into the node, so a destructor can use it.
void UI_NodeManager::ForgetNode(const UI_Node* node) {
    RemoveAllTimers(const_cast<UI_Node*>(node));
    if (capture_ == node) {
        capture_ = nullptr;
    }
    if (hover_ == node) {
        hover_ = nullptr;
    }
}

long UI_NodeManager::GetUniqueTimerID() {
    return nextTimerId_++;
}

void UI_NodeManager::InstallTimer(UI_Node* node, long id, double interval) {
    if (node == nullptr) {
        return;
    }
    const std::int64_t micros = std::max<std::int64_t>(1, ToMicros(interval));
    // A restart keeps the timer's rank in ties, since its sequence number is not renewed.
    for (Timer& timer : timers_) {
        if (timer.node == node && timer.id == id) {
            timer.intervalMicros = micros;
            timer.dueMicros = nowMicros_ + micros;
            return;
        }
    }
    timers_.push_back(Timer{node, id, micros, nowMicros_ + micros, nextSequence_++});
}

bool UI_NodeManager::RemoveTimer(UI_Node* node, long id, bool orderly) {
    const auto it = std::find_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.node == node && t.id == id; });
    if (it == timers_.end()) {
        return false;
    }
    timers_.erase(it);
    // Only a successful removal is recorded here; RemoveAllTimers leaves both values alone.
    lastRemoval_ = Removal{id, orderly};
    ++removalCount_;
    return true;
}

std::size_t UI_NodeManager::RemoveAllTimers(UI_Node* node) {
    const std::size_t before = timers_.size();
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.node == node; }),
                  timers_.end());
    return before - timers_.size();
}

bool UI_NodeManager::HasTimer(const UI_Node* node, long id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.node == node && t.id == id; });
}

// With a 0.5 second timer installed at time 0, AdvanceTime(1.2) notifies at 0.5 and 1.0, then
// leaves the clock at 1.2 and the timer due at 1.5.
void UI_NodeManager::AdvanceTime(double seconds) {
    const std::int64_t target = nowMicros_ + ToMicros(seconds);
    for (;;) {
        // The earliest due timer; the list is searched again after every notification, since a
        // notification may install, remove or destroy anything.
        const Timer* next = nullptr;
        for (const Timer& timer : timers_) {
            if (timer.dueMicros <= target &&
                (next == nullptr || timer.dueMicros < next->dueMicros ||
                 (timer.dueMicros == next->dueMicros && timer.sequence < next->sequence))) {
                next = &timer;
            }
        }
        if (next == nullptr) {
            break;
        }
        // Rescheduling and copying come before the call because the notification may change
        // timers_ and leave `due` dangling. Stepping from the due time, not from `target`, keeps
        // the rhythm even.
        Timer& due = const_cast<Timer&>(*next);
        nowMicros_ = due.dueMicros;
        due.dueMicros += due.intervalMicros;
        UI_Node* node = due.node;
        const long id = due.id;
        ++notifications_;
        node->UI_DoTimerNotify(id);
    }
    nowMicros_ = target;
}

} // namespace kvoui::ui
