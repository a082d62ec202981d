#pragma once

// The signals a sheet calls its monitors through. Internal to the sheet engine.

#include <cstddef>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/weak_ptr.hpp>

namespace velmor {

template <class Signature>
class sheet_signal_t;

/// A list of slots called in the order they were connected, on the sheet's one thread (no
/// locking), that hands out `boost::signals2::connection`s: disconnecting one (or a
/// `shared_connection_block` over it) acts as on a signal of that library, and destroying the
/// signal disconnects every slot. A call visits the slots connected when it starts: a slot
/// connected during a call is first called by the next one, a slot disconnected or blocked
/// before its turn is skipped. A disconnected slot is destroyed at once, or when it returns
/// if it is running.
///
/// It keeps one allocation per connection (the connection's body holding the slot) where the
/// library's signal keeps several, and a call is a loop over the slots.
template <class... Args>
class sheet_signal_t<void(Args...)> {
public:
    using slot_type = boost::function<void(Args...)>;

    sheet_signal_t() = default;
    sheet_signal_t(const sheet_signal_t&) = delete;
    sheet_signal_t& operator=(const sheet_signal_t&) = delete;
    ~sheet_signal_t() {
        for (const boost::shared_ptr<body_t>& body : bodies_)
            body->disconnect();
    }

    boost::signals2::connection connect(const slot_type& slot) {
        if (calling_ == 0 && disconnected_ > 0)
            sweep();
        boost::shared_ptr<body_t> body = boost::make_shared<body_t>(slot, disconnected_);
        bodies_.push_back(body);
        return boost::signals2::connection(
            boost::weak_ptr<boost::signals2::detail::connection_body_base>(body));
    }

    /// True when no slot is connected.
    bool empty() const {
        for (const boost::shared_ptr<body_t>& body : bodies_) {
            if (body->nolock_nograb_connected())
                return false;
        }
        return true;
    }

    void operator()(Args... args) {
        const std::size_t count = bodies_.size();
        if (count == 0)
            return;
        const calling_t calling(*this);
        for (std::size_t i = 0; i < count; ++i) {
            body_t* body = bodies_[i].get();
            if (body->nolock_nograb_blocked())
                continue;
            const running_t running(*body);
            body->slot(args...);
        }
    }

private:
    class body_t final : public boost::signals2::detail::connection_body_base {
    public:
        body_t(const slot_type& s, std::size_t& disconnected)
            : slot(s), disconnected_(disconnected) {}

        bool connected() const override { return nolock_nograb_connected(); }
        void lock() override {}
        void unlock() override {}

        mutable slot_type slot;
        mutable int running = 0;

    protected:
        boost::shared_ptr<void> release_slot() const override {
            ++disconnected_;
            if (running > 0)
                return boost::shared_ptr<void>(); // released when it returns
            auto released = boost::make_shared<slot_type>();
            released->swap(slot);
            return released;
        }

    private:
        std::size_t& disconnected_;
    };

    /// Counts a running slot; releases it when it was disconnected meanwhile.
    struct running_t {
        explicit running_t(body_t& b) : body(b) { ++body.running; }
        ~running_t() {
            if (--body.running == 0 && !body.nolock_nograb_connected())
                body.slot.clear();
        }
        running_t(const running_t&) = delete;
        running_t& operator=(const running_t&) = delete;
        body_t& body;
    };

    struct calling_t {
        explicit calling_t(sheet_signal_t& s) : signal(s) { ++signal.calling_; }
        ~calling_t() {
            if (--signal.calling_ == 0 && signal.disconnected_ > 0)
                signal.sweep();
        }
        calling_t(const calling_t&) = delete;
        calling_t& operator=(const calling_t&) = delete;
        sheet_signal_t& signal;
    };

    /// Drops the bodies of disconnected slots (none is running).
    void sweep() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (bodies_[i]->nolock_nograb_connected())
                bodies_[kept++] = std::move(bodies_[i]);
        }
        bodies_.resize(kept);
        disconnected_ = 0;
    }

    std::vector<boost::shared_ptr<body_t>> bodies_;
    /// Slots disconnected since the last sweep.
    std::size_t disconnected_ = 0;
    /// Calls under way (slots may call the signal again).
    int calling_ = 0;
};

} // namespace velmor
