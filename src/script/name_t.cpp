#include "script/name_t.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

#include <boost/thread/mutex.hpp>
#include <boost/thread/once.hpp>

namespace velmor {

const type_record_t type_record_of<name_t>::value = {nullptr, "name_t:version_1:velmor", {}};

namespace {

std::uint64_t load64(const char* p) noexcept {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

std::uint64_t load32(const char* p) noexcept {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

/// Nonzero when a byte of `w` is zero.
constexpr std::uint64_t zero_byte(std::uint64_t w) noexcept {
    return (w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull;
}

/// The pool's hash of the `n` characters at `text`: eight at a time, the last eight (or the
/// last four, for a short text) read where they end, so that no byte past the text is read.
/// `nul` becomes nonzero when a NUL is among the characters.
[[gnu::always_inline]] inline std::uint64_t text_hash(const char* text, std::size_t n,
                                                      std::uint64_t& nul) noexcept {
    constexpr std::uint64_t k = 0x9e3779b97f4a7c15ull;
    std::uint64_t h = n * k;
    const auto mix = [](std::uint64_t x) noexcept {
        x *= 0xc2b2ae3d27d4eb4full;
        return x ^ (x >> 31);
    };
    if (n >= 8) {
        const char* const last = text + n - 8;
        for (const char* p = text; p < last; p += 8) {
            const std::uint64_t w = load64(p);
            nul |= zero_byte(w);
            h = mix(h ^ w);
        }
        const std::uint64_t w = load64(last);
        nul |= zero_byte(w);
        h = mix(h ^ w);
    } else if (n >= 4) {
        const std::uint64_t w = load32(text) | (load32(text + n - 4) << 32);
        nul |= zero_byte(w);
        h = mix(h ^ w);
    } else if (n > 0) {
        const auto a = static_cast<unsigned char>(text[0]);
        const auto b = static_cast<unsigned char>(text[n / 2]);
        const auto c = static_cast<unsigned char>(text[n - 1]);
        nul |= (a == 0) | (b == 0) | (c == 0);
        h = mix(h ^
                (a | (static_cast<std::uint64_t>(b) << 8) | (static_cast<std::uint64_t>(c) << 16)));
    }
    h ^= h >> 29;
    h *= k;
    return h ^ (h >> 32);
}

/// `text_hash` of a text known to hold no NUL.
std::uint64_t text_hash(const char* text, std::size_t n) noexcept {
    std::uint64_t nul = 0;
    return text_hash(text, n, nul);
}

// The process-wide store of interned texts: an open-addressing hash index over texts copied
// into an arena of 4096-byte blocks. Texts are never freed one by one; the pool goes at
// process exit.
//
// Lookups of texts already pooled take no lock: index slots are published with release
// stores after their text is in place, and a grown index replaces the old one atomically while
// the old one is kept (readers may still be in it) until the pool goes. A lookup that misses
// takes the pool's mutex, looks again and inserts.
class name_pool_t {
public:
    static constexpr std::size_t block_size = 4096;

    name_pool_t() { install(1024); }
    name_pool_t(const name_pool_t&) = delete;
    name_pool_t& operator=(const name_pool_t&) = delete;

    /// The pooled copy of the `n` characters at `text` (no NUL among them), or null; safe
    /// without the lock.
    const char* find(const char* text, std::size_t n, std::uint64_t hash) const noexcept {
        const index_t* index = index_.load(std::memory_order_acquire);
        for (std::size_t i = hash & index->mask;; i = (i + 1) & index->mask) {
            const slot_t& slot = index->slots[i];
            const char* pooled = slot.text.load(std::memory_order_acquire);
            if (pooled == nullptr) {
                return nullptr;
            }
            if (slot.hash.load(std::memory_order_relaxed) == hash &&
                std::strncmp(pooled, text, n) == 0 && pooled[n] == '\0') {
                return pooled;
            }
        }
    }

    /// Call with the mutex held.
    const char* intern(const char* text, std::uint64_t hash, std::size_t n) {
        if (const char* found = find(text, n, hash)) {
            return found;
        }
        if (static_cast<std::size_t>(end_ - next_) < n + 1) {
            const std::size_t size = std::max(block_size, n + 1);
            blocks_.push_back(std::make_unique<char[]>(size));
            last_block_size_ = size;
            next_ = blocks_.back().get();
            end_ = next_ + size;
        }
        char* copy = next_;
        std::memcpy(copy, text, n);
        copy[n] = '\0';
        next_ += n + 1;
        index_t* index = index_.load(std::memory_order_relaxed);
        if (2 * (count_ + 1) > index->mask + 1) {
            index = install(2 * (index->mask + 1));
        }
        place(*index, copy, hash);
        ++count_;
        return copy;
    }

    detail::name_pool_stats_t stats() const {
        detail::name_pool_stats_t s;
        s.exists = true;
        s.names = count_;
        s.blocks = blocks_.size();
        s.last_block_size = last_block_size_;
        s.remaining = static_cast<std::size_t>(end_ - next_);
        return s;
    }

private:
    struct slot_t {
        std::atomic<const char*> text{nullptr};
        std::atomic<std::uint64_t> hash{0};
    };
    struct index_t {
        std::size_t mask;
        std::unique_ptr<slot_t[]> slots;
    };

    static void place(index_t& index, const char* text, std::uint64_t hash) {
        for (std::size_t i = hash & index.mask;; i = (i + 1) & index.mask) {
            slot_t& slot = index.slots[i];
            if (slot.text.load(std::memory_order_relaxed) == nullptr) {
                slot.hash.store(hash, std::memory_order_relaxed);
                slot.text.store(text, std::memory_order_release);
                return;
            }
        }
    }

    /// A new index of `capacity` slots (a power of two) holding every pooled text.
    index_t* install(std::size_t capacity) {
        auto index = std::make_unique<index_t>();
        index->mask = capacity - 1;
        index->slots = std::make_unique<slot_t[]>(capacity);
        if (!indexes_.empty()) {
            const index_t& old = *indexes_.back();
            for (std::size_t i = 0; i <= old.mask; ++i) {
                if (const char* t = old.slots[i].text.load(std::memory_order_relaxed)) {
                    place(*index, t, old.slots[i].hash.load(std::memory_order_relaxed));
                }
            }
        }
        indexes_.push_back(std::move(index));
        index_.store(indexes_.back().get(), std::memory_order_release);
        return indexes_.back().get();
    }

    std::atomic<index_t*> index_{nullptr};
    std::vector<std::unique_ptr<index_t>> indexes_; // the current one last
    std::size_t count_ = 0;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t last_block_size_ = 0;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

boost::once_flag pool_once = BOOST_ONCE_INIT;
boost::mutex* pool_mutex = nullptr;
std::atomic<name_pool_t*> pool{nullptr};

void destroy_pool() {
    delete pool.exchange(nullptr);
}

void create_mutex() {
    // Kept for the whole run: names may still be interned from other static destructors.
    static boost::mutex mutex;
    pool_mutex = &mutex;
}

boost::mutex& lock_for_pool() {
    boost::call_once(pool_once, &create_mutex);
    return *pool_mutex;
}

/// The pooled copy of the `length` characters at `text`: found without the lock, or made
/// (with the pool, the first time) under it.
const char* pooled_text(const char* text, std::size_t length, std::uint64_t hash) {
    if (const name_pool_t* existing = pool.load(std::memory_order_acquire)) {
        if (const char* found = existing->find(text, length, hash)) {
            return found;
        }
    }
    boost::mutex::scoped_lock lock(lock_for_pool());
    name_pool_t* p = pool.load(std::memory_order_relaxed);
    if (!p) {
        p = new name_pool_t;
        pool.store(p, std::memory_order_release);
        std::atexit(&destroy_pool);
    }
    return p->intern(text, hash, length);
}

} // namespace

inline namespace version_1 {

namespace detail {
const char empty_name_text[1] = {'\0'};
} // namespace detail

name_t::name_t(const char* text) {
    if (!text || *text == '\0') {
        return;
    }
    const std::size_t length = std::strlen(text);
    text_ = pooled_text(text, length, text_hash(text, length));
}

name_t::name_t(std::string_view view) {
    const char* const text = view.data();
    std::size_t length = view.size();
    std::uint64_t nul = 0;
    std::uint64_t hash = text_hash(text, length, nul);
    if (nul != 0) {
        // The name ends at the NUL.
        length = static_cast<std::size_t>(
            static_cast<const char*>(std::memchr(text, '\0', length)) - text);
        hash = text_hash(text, length);
    }
    if (length == 0) {
        return;
    }
    text_ = pooled_text(text, length, hash);
}

std::ostream& operator<<(std::ostream& out, const name_t& name) {
    return out << name.c_str();
}

namespace detail {

name_pool_stats_t name_pool_stats() {
    boost::mutex::scoped_lock lock(lock_for_pool());
    const name_pool_t* p = pool.load(std::memory_order_acquire);
    return p ? p->stats() : name_pool_stats_t{};
}

} // namespace detail
} // namespace version_1
} // namespace velmor
