#include "script/name_t.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include <boost/thread/mutex.hpp>
#include <boost/thread/once.hpp>

namespace velmor {

const type_record_t type_record_of<name_t>::value = {nullptr, "name_t:version_1:velmor", {}};

namespace {

struct signed_text_less {
    bool operator()(const char* x, const char* y) const noexcept {
        return name_t::compare(x, y) < 0;
    }
};

// The process-wide store of interned texts: an ordered index over texts copied into an arena
// of 4096-byte blocks. Texts are never freed one by one; the pool goes at process exit.
class name_pool_t {
public:
    static constexpr std::size_t block_size = 4096;

    name_pool_t() = default;
    name_pool_t(const name_pool_t&) = delete;
    name_pool_t& operator=(const name_pool_t&) = delete;

    const char* intern(const char* text) {
        const auto found = index_.find(text);
        if (found != index_.end()) {
            return *found;
        }
        const std::size_t n = std::strlen(text);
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
        index_.insert(copy);
        return copy;
    }

    detail::name_pool_stats_t stats() const {
        detail::name_pool_stats_t s;
        s.exists = true;
        s.names = index_.size();
        s.blocks = blocks_.size();
        s.last_block_size = last_block_size_;
        s.remaining = static_cast<std::size_t>(end_ - next_);
        return s;
    }

private:
    std::set<const char*, signed_text_less> index_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t last_block_size_ = 0;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

boost::once_flag pool_once = BOOST_ONCE_INIT;
boost::mutex* pool_mutex = nullptr;
name_pool_t* pool = nullptr;

void destroy_pool() {
    delete pool;
    pool = nullptr;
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

} // namespace

inline namespace version_1 {

namespace detail {
const char empty_name_text[1] = {'\0'};
} // namespace detail

name_t::name_t(const char* text) {
    if (!text || *text == '\0') {
        return;
    }
    boost::mutex& mutex = lock_for_pool();
    boost::mutex::scoped_lock lock(mutex);
    if (!pool) {
        pool = new name_pool_t;
        std::atexit(&destroy_pool);
    }
    text_ = pool->intern(text);
}

std::ostream& operator<<(std::ostream& out, const name_t& name) {
    return out << name.c_str();
}

namespace detail {

name_pool_stats_t name_pool_stats() {
    boost::mutex::scoped_lock lock(lock_for_pool());
    return pool ? pool->stats() : name_pool_stats_t{};
}

} // namespace detail
} // namespace version_1
} // namespace velmor
