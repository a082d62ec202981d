#pragma once

// The slot lists behind a sheet's monitors. Internal to the sheet engine.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>

namespace velmor {

template <class Signature>
class sheet_slots_t;

/// The callbacks connected to one monitored state of a sheet, called in connection order.
///
/// Each slot is a connection body of its own, so the connection handed out is an ordinary
/// `boost::signals2::connection` (disconnect, blocking and `connected` work as on a signal's),
/// while a connection costs one allocation rather than a signal's several. The sheet calls
/// its slots synchronously on its one thread, so there is no locking. As with a signal: a call
/// goes to the slots connected when it starts, skipping those disconnected or blocked by the
/// time their turn comes; a disconnected slot's callback is destroyed at once, or when its
/// running call returns; an exception from a callback ends the call and reaches the caller;
/// destroying the list disconnects every slot.
template <class... Args>
class sheet_slots_t<void(Args...)> {
public:
    using callback_t = boost::function<void(Args...)>;

    sheet_slots_t() = default;
    sheet_slots_t(const sheet_slots_t&) = delete;
    sheet_slots_t& operator=(const sheet_slots_t&) = delete;
    ~sheet_slots_t() {
        for (const boost::shared_ptr<body_t>& slot : slots_)
            slot->disconnect();
    }

    template <class Callback>
    boost::signals2::connection connect(Callback&& callback) {
        // Disconnected slots are dropped when the list would grow, so it stays within twice
        // the connected ones at little cost per connection.
        if (slots_.size() == slots_.capacity() && calling_ == 0)
            remove_disconnected();
        boost::shared_ptr<body_t> slot =
            boost::make_shared<body_t>(std::forward<Callback>(callback));
        boost::signals2::connection connection{
            boost::weak_ptr<boost::signals2::detail::connection_body_base>(slot)};
        slots_.push_back(std::move(slot));
        return connection;
    }

    void operator()(Args... args) {
        if (slots_.empty())
            return;
        call_t call(*this);
        // By index over the slots there were: a callback may connect more (which grows the
        // vector); none is removed while a call runs.
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i != count; ++i) {
            body_t& slot = *slots_[i];
            if (slot.nolock_nograb_blocked()) {
                call.disconnected += !slot.nolock_nograb_connected();
                continue;
            }
            const running_t running(slot);
            slot.callback(args...);
        }
    }

    /// True when no slot is connected (a blocked one counts as connected).
    bool empty() const {
        for (const boost::shared_ptr<body_t>& slot : slots_)
            if (slot->nolock_nograb_connected())
                return false;
        return true;
    }

private:
    class body_t final : public boost::signals2::detail::connection_body_base {
    public:
        template <class Callback>
        explicit body_t(Callback&& f) : callback(std::forward<Callback>(f)) {}
        bool connected() const override { return nolock_nograb_connected(); }
        void lock() override {}
        void unlock() override {}

        mutable callback_t callback;

    protected:
        boost::shared_ptr<void> release_slot() const override {
            callback_t released;
            released.swap(callback);
            return boost::shared_ptr<void>();
        }
    };

    /// Holds the slot's callback for the length of its call: disconnecting meanwhile destroys
    /// it only when the call returns.
    struct running_t {
        explicit running_t(body_t& s) : slot(s) {
            boost::signals2::detail::garbage_collecting_lock<
                boost::signals2::detail::connection_body_base>
                lock(slot);
            slot.inc_slot_refcount(lock);
        }
        ~running_t() {
            boost::signals2::detail::garbage_collecting_lock<
                boost::signals2::detail::connection_body_base>
                lock(slot);
            slot.dec_slot_refcount(lock);
        }
        running_t(const running_t&) = delete;
        running_t& operator=(const running_t&) = delete;
        body_t& slot;
    };

    /// One call of the list: while any runs, no slot is removed; the outermost one drops the
    /// disconnected slots when it met more of them than slots.
    struct call_t {
        explicit call_t(sheet_slots_t& l) : list(l) { ++list.calling_; }
        ~call_t() {
            if (--list.calling_ == 0 && disconnected * 2 > list.slots_.size())
                list.remove_disconnected();
        }
        call_t(const call_t&) = delete;
        call_t& operator=(const call_t&) = delete;
        sheet_slots_t& list;
        std::size_t disconnected = 0;
    };

    void remove_disconnected() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i != slots_.size(); ++i)
            if (slots_[i]->nolock_nograb_connected())
                slots_[kept++].swap(slots_[i]);
        slots_.resize(kept);
    }

    std::vector<boost::shared_ptr<body_t>> slots_;
    std::uint32_t calling_ = 0;
};

} // namespace velmor
