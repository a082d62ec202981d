#pragma once

// The slot lists behind a sheet's monitors. Internal to the sheet engine.

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>

namespace velmor {

/// The memory of one sheet's slots: chunks of one size cut from blocks of `block_chunks`
/// (about a page each, so that a block left partly unused keeps little), a freed chunk reused
/// by the next slot. A sheet connects a few hundred monitors as its panel opens; taking each
/// slot from here rather than from the heap costs a fraction of an allocation.
///
/// A slot's memory goes back when its list and every connection to it have let it go, which
/// may be after the sheet is gone: the pool then lives on until its last chunk is back. The pool
/// takes no lock: a sheet, its monitors and their connections are used on one thread.
class slot_pool_t {
public:
    /// A pool held by its maker until `release`.
    static slot_pool_t* make() { return new slot_pool_t; }
    slot_pool_t(const slot_pool_t&) = delete;
    slot_pool_t& operator=(const slot_pool_t&) = delete;

    /// The maker lets the pool go: it goes at once when no chunk is in use, else with the last.
    void release() noexcept { unuse(); }

    /// `bytes` of memory aligned for any record: a chunk when `bytes` is the size of the first
    /// allocation (every slot of the sheet's lists is of that size), else from the heap. Either
    /// keeps the pool until it is given back.
    void* allocate(std::size_t bytes) {
        if (chunk_ == 0)
            chunk_ = bytes < sizeof(void*) ? sizeof(void*) : bytes;
        if (bytes != chunk_) {
            void* memory = ::operator new(bytes);
            ++users_;
            return memory;
        }
        void* chunk = free_;
        if (chunk) {
            free_ = *static_cast<void**>(chunk);
        } else {
            if (left_ == 0) {
                blocks_.reserve(blocks_.size() + 1);
                next_ = static_cast<unsigned char*>(::operator new(stride() * block_chunks));
                blocks_.push_back(next_);
                left_ = block_chunks;
            }
            chunk = next_;
            next_ += stride();
            --left_;
        }
        ++users_;
        return chunk;
    }
    void deallocate(void* p, std::size_t bytes) noexcept {
        if (bytes != chunk_) {
            ::operator delete(p);
        } else {
            *static_cast<void**>(p) = free_;
            free_ = p;
        }
        unuse();
    }

private:
    static constexpr std::size_t block_chunks = 32;

    slot_pool_t() = default;
    ~slot_pool_t() {
        for (void* block : blocks_)
            ::operator delete(block);
    }
    /// Chunks one after the other keep the heap's alignment.
    std::size_t stride() const noexcept {
        constexpr std::size_t align = alignof(std::max_align_t);
        return (chunk_ + align - 1) / align * align;
    }
    void unuse() noexcept {
        if (--users_ == 0)
            delete this;
    }

    /// The memory given out and not yet back, plus one for the maker until it releases the
    /// pool.
    std::size_t users_ = 1;
    std::size_t chunk_ = 0;
    void* free_ = nullptr;
    unsigned char* next_ = nullptr;
    std::size_t left_ = 0;
    std::vector<void*> blocks_;
};

/// An allocator that takes its memory from a `slot_pool_t`.
template <class T>
struct slot_allocator_t {
    using value_type = T;
    explicit slot_allocator_t(slot_pool_t& p) noexcept : pool(&p) {}
    template <class U>
    slot_allocator_t(const slot_allocator_t<U>& other) noexcept : pool(other.pool) {}
    T* allocate(std::size_t n) { return static_cast<T*>(pool->allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { pool->deallocate(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const slot_allocator_t<U>& other) const noexcept {
        return pool == other.pool;
    }
    template <class U>
    bool operator!=(const slot_allocator_t<U>& other) const noexcept {
        return pool != other.pool;
    }
    slot_pool_t* pool;
};

/// Holds a sheet's `slot_pool_t` and releases it with the sheet.
class slot_pool_holder_t {
public:
    slot_pool_holder_t() : pool_(slot_pool_t::make()) {}
    ~slot_pool_holder_t() { pool_->release(); }
    slot_pool_holder_t(const slot_pool_holder_t&) = delete;
    slot_pool_holder_t& operator=(const slot_pool_holder_t&) = delete;
    slot_pool_t& operator*() const noexcept { return *pool_; }

private:
    slot_pool_t* pool_;
};

template <class Signature>
class sheet_slots_t;

/// The callbacks connected to one monitored state of a sheet, called in connection order.
///
/// Each slot is a connection body of its own, so the connection handed out is an ordinary
/// `boost::signals2::connection` (disconnect, blocking and `connected` work as on a signal's),
/// while a connection costs one chunk of the sheet's slot pool rather than a signal's several
/// allocations. The sheet calls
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
        // First to last, each slot unlinked before it goes (no recursion down the chain).
        while (head_) {
            boost::shared_ptr<body_t> slot = std::move(head_);
            head_ = std::move(slot->next);
            slot->disconnect();
        }
    }

    /// Connects `callback` as the last slot, its memory taken from `pool`.
    template <class Callback>
    boost::signals2::connection connect(slot_pool_t& pool, Callback&& callback) {
        // Disconnected slots are dropped whenever the list has doubled since they were last
        // dropped, so it stays within twice the connected ones at little cost per connection.
        if (size_ >= drop_at_ && calling_ == 0) {
            remove_disconnected();
            drop_at_ = size_ < 2 ? 4 : 2 * size_;
        }
        boost::shared_ptr<body_t> slot = boost::allocate_shared<body_t>(
            slot_allocator_t<body_t>(pool), std::forward<Callback>(callback));
        boost::signals2::connection connection{
            boost::weak_ptr<boost::signals2::detail::connection_body_base>(slot)};
        body_t* added = slot.get();
        if (tail_)
            tail_->next = std::move(slot);
        else
            head_ = std::move(slot);
        tail_ = added;
        ++size_;
        return connection;
    }

    void operator()(Args... args) {
        if (!head_)
            return;
        call_t call(*this);
        // Up to the last slot there was: a callback may connect more (linked after it); none
        // is unlinked while a call runs.
        body_t* const last = tail_;
        for (body_t* slot = head_.get();; slot = slot->next.get()) {
            if (slot->nolock_nograb_blocked()) {
                call.disconnected += !slot->nolock_nograb_connected();
            } else {
                const running_t running(*slot);
                slot->callback(args...);
            }
            if (slot == last)
                break;
        }
    }

    /// True when no slot is connected (a blocked one counts as connected).
    bool empty() const {
        for (const body_t* slot = head_.get(); slot; slot = slot->next.get())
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
        /// The slot connected after this one: the list owns its slots through this chain.
        boost::shared_ptr<body_t> next;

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

    /// One call of the list: while any runs, no slot is unlinked; the outermost one drops the
    /// disconnected slots when more than half of the list's slots were found disconnected.
    struct call_t {
        explicit call_t(sheet_slots_t& l) : list(l) { ++list.calling_; }
        ~call_t() {
            if (--list.calling_ == 0 && disconnected * 2 > list.size_)
                list.remove_disconnected();
        }
        call_t(const call_t&) = delete;
        call_t& operator=(const call_t&) = delete;
        sheet_slots_t& list;
        std::size_t disconnected = 0;
    };

    /// Unlinks the disconnected slots, keeping the order of the others.
    void remove_disconnected() {
        boost::shared_ptr<body_t>* link = &head_;
        tail_ = nullptr;
        while (*link) {
            if ((*link)->nolock_nograb_connected()) {
                tail_ = link->get();
                link = &(*link)->next;
            } else {
                boost::shared_ptr<body_t> dropped = std::move(*link);
                *link = std::move(dropped->next);
                --size_;
            }
        }
    }

    boost::shared_ptr<body_t> head_;
    body_t* tail_ = nullptr;
    // 32-bit counts keep the list small: every monitorable cell record holds one.
    std::uint32_t size_ = 0;
    std::uint32_t drop_at_ = 4;
    std::uint32_t calling_ = 0;
};

} // namespace velmor
