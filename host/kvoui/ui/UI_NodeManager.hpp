#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kvoui/pintel/SupplierInterface.hpp"

namespace kvoui::ui {

class UI_Node;

/// The process's node manager: hands out timer ids and delivers node timers. Time does not run
/// by itself: it starts at 0 and moves only through `AdvanceTime`, which the host program's event
/// loop and the tests call, so timer delivery is deterministic (no threads, no wall clock).
/// Times are kept in whole microseconds so that repeated intervals never drift.
class UI_NodeManager {
public:
    /// The manager. It always exists (it is made on first use and lives to the end of the
    /// process); the flag is accepted for the callers that pass it and changes nothing.
    static UI_NodeManager* Get(bool create = false);

    /// A timer id not handed out before; never 0.
    long GetUniqueTimerID();

    /// Installs (or restarts) the repeating timer `id` of `node`, first due `interval` seconds
    /// from now. Intervals below one microsecond count as one microsecond.
    void InstallTimer(UI_Node* node, long id, double interval);
    /// Removes the timer `id` of `node`; true when it was installed.
    bool RemoveTimer(UI_Node* node, long id, bool orderly);
    /// Removes every timer of `node` (the node is going away); returns how many.
    std::size_t RemoveAllTimers(UI_Node* node);
    bool HasTimer(const UI_Node* node, long id) const;
    std::size_t GetTimerCount() const { return timers_.size(); }

    /// Moves time forward by `seconds`, delivering every timer that falls due on the way, in
    /// order of due time (ties in order of installation), each at its own due time. A timer
    /// installed or removed by a notification takes effect at once.
    void AdvanceTime(double seconds);
    /// The current time in seconds since the start.
    double GetTime() const { return static_cast<double>(nowMicros_) * 1e-6; }

    /// The supplier that nodes without one of their own draw with (not owned).
    void SetDefaultDrawSupplier(const pintel::SupplierInterface* supplier) { supplier_ = supplier; }
    const pintel::SupplierInterface* GetDefaultDrawSupplier() const { return supplier_; }

    /// The node that took the last mouse-down and receives drags and the release (null: none).
    void SetMouseCapture(UI_Node* node) { capture_ = node; }
    UI_Node* GetMouseCapture() const { return capture_; }
    /// The node the pointer was last over (null: none).
    void SetMouseHover(UI_Node* node) { hover_ = node; }
    UI_Node* GetMouseHover() const { return hover_; }
    /// Drops every reference to `node` (its timers, the mouse capture and hover); nodes call it
    /// when they are destroyed.
    void ForgetNode(const UI_Node* node);

    /// One removal as the manager saw it, for diagnostics and tests.
    struct Removal {
        long id;
        bool orderly;
    };
    /// The last timer removed through `RemoveTimer` (none before the first). Only the last is
    /// kept, so that a long session's memory does not grow with every view opened and closed.
    std::optional<Removal> GetLastRemoval() const { return lastRemoval_; }
    /// How many timers `RemoveTimer` has removed so far.
    std::uint64_t GetRemovalCount() const { return removalCount_; }
    /// Number of timer notifications delivered so far.
    std::uint64_t GetNotificationCount() const { return notifications_; }

private:
    UI_NodeManager() = default;

    struct Timer {
        UI_Node* node; // valid until removed; nodes remove their timers when destroyed
        long id;
        std::int64_t intervalMicros;
        std::int64_t dueMicros;
        std::uint64_t sequence; // installation order, for ties
    };

    long nextTimerId_ = 1;
    std::int64_t nowMicros_ = 0;
    std::uint64_t nextSequence_ = 0;
    std::uint64_t notifications_ = 0;
    std::vector<Timer> timers_;
    std::optional<Removal> lastRemoval_;
    std::uint64_t removalCount_ = 0;
    const pintel::SupplierInterface* supplier_ = nullptr;
    UI_Node* capture_ = nullptr; // cleared by ForgetNode when the node goes
    UI_Node* hover_ = nullptr;   // likewise
};

} // namespace kvoui::ui
