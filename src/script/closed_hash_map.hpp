#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "script/bad_allocation.hpp"
#include "script/capture_allocator.hpp"
#include "script/pair.hpp"

namespace velmor {
inline namespace version_1 {

namespace detail {

/// The table sizes of the closed hash containers: a table built for n elements gets the
/// smallest of these not less than n.
inline constexpr std::uint64_t closed_hash_sizes[] = {
    3,        7,         17,        37,        79,         163,        331,       673,
    1361,     2729,      5471,      10949,     21911,      43853,      87719,     175447,
    350899,   701819,    1403641,   2807303,   5614657,    11229331,   22458671,  44917381,
    89834777, 179669557, 359339171, 718678369, 1437356741, 2874713497, 4294967295};

/// The smallest table size not less than `n`; throws std::length_error beyond the last one.
inline std::uint64_t closed_hash_capacity_for(std::uint64_t n) {
    for (const std::uint64_t size : closed_hash_sizes) {
        if (size >= n) {
            return size;
        }
    }
    throw std::length_error("closed_hash_map: too many elements");
}

/// Key transform that uses the element itself as the key.
struct identity_key {
    template <class T>
    const T& operator()(const T& x) const noexcept {
        return x;
    }
};

/// Key transform of the maps: the element's `first`.
struct first_key {
    template <class T>
    const auto& operator()(const T& x) const noexcept {
        return x.first;
    }
};

} // namespace detail

/// An open-addressed hash table with chained overflow inside its own node array, held by a
/// single pointer so a dynamic value can keep it inline.
///
/// The pointer is null for an empty table without storage, or points to one block: a header
/// (allocator table; free-list anchor; used-list anchor; capacity; size) followed by
/// `capacity` nodes. A node holds a next link whose two low bits are its state (0 free, 1 the
/// head of its own bucket's chain, 2 an overflow element of another bucket), a previous link,
/// and the element. Node n is the home of the elements whose hash is n modulo the capacity.
/// Both lists are circular through their anchors; in the used list a bucket head is directly
/// followed by its bucket's overflow elements.
///
/// The table fills to its capacity before it grows; growth doubles the size and rounds up to
/// the next entry of `detail::closed_hash_sizes` (3, 7, 17, 37, 79, ...).
///
/// Iteration order (observable and relied on): bucket heads in the reverse order of their
/// creation, each followed by its overflow elements, the most recently added first.
///
/// `KeyTransform` maps an element to its key (it may carry state, e.g. a member pointer);
/// `Hash` gives an unsigned 64-bit hash of a key; `Pred` compares keys.
template <class T, class KeyTransform = detail::identity_key,
          class Hash = std::hash<std::decay_t<std::invoke_result_t<KeyTransform, const T&>>>,
          class Pred = std::equal_to<std::decay_t<std::invoke_result_t<KeyTransform, const T&>>>,
          class A = capture_allocator<T>>
class closed_hash_set {
    struct link_t {
        std::uintptr_t next_and_state;
        link_t* prev;

        link_t* next() const noexcept {
            return reinterpret_cast<link_t*>(next_and_state & ~std::uintptr_t(3));
        }
        unsigned state() const noexcept { return static_cast<unsigned>(next_and_state & 3); }
        void set_next(link_t* n) noexcept {
            next_and_state = reinterpret_cast<std::uintptr_t>(n) | (next_and_state & 3);
        }
        void set_state(unsigned s) noexcept {
            next_and_state = (next_and_state & ~std::uintptr_t(3)) | s;
        }
    };

    struct node_t : link_t {
        alignas(T) unsigned char storage[sizeof(T)];
        T& value() noexcept { return *std::launder(reinterpret_cast<T*>(storage)); }
    };
    static_assert(alignof(node_t) >= 4, "the low link bits hold the state");

    struct header_t {
        const allocator_table_t* allocator;
        link_t free_anchor;
        link_t used_anchor;
        std::uint64_t capacity;
        std::uint64_t size;
    };
    static constexpr std::size_t nodes_offset_ =
        (sizeof(header_t) + alignof(node_t) - 1) / alignof(node_t) * alignof(node_t);

    enum : unsigned { state_free = 0, state_head = 1, state_overflow = 2 };

public:
    using key_transform = KeyTransform;
    using key_type = std::decay_t<std::invoke_result_t<KeyTransform, const T&>>;
    using value_type = T;
    using hasher = Hash;
    using key_equal = Pred;
    using allocator_type = A;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;

    template <bool Const>
    class basic_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const T&, T&>;
        using pointer = std::conditional_t<Const, const T*, T*>;

        basic_iterator() noexcept = default;
        template <bool C = Const, class = std::enable_if_t<C>>
        basic_iterator(const basic_iterator<false>& x) noexcept : link_(x.link_) {}

        reference operator*() const noexcept { return static_cast<node_t*>(link_)->value(); }
        pointer operator->() const noexcept { return &**this; }
        basic_iterator& operator++() noexcept {
            link_ = link_->next();
            return *this;
        }
        basic_iterator operator++(int) noexcept {
            basic_iterator r = *this;
            ++*this;
            return r;
        }
        basic_iterator& operator--() noexcept {
            link_ = link_->prev;
            return *this;
        }
        basic_iterator operator--(int) noexcept {
            basic_iterator r = *this;
            --*this;
            return r;
        }
        friend bool operator==(const basic_iterator& x, const basic_iterator& y) noexcept {
            return x.link_ == y.link_;
        }
        friend bool operator!=(const basic_iterator& x, const basic_iterator& y) noexcept {
            return x.link_ != y.link_;
        }

    private:
        friend class closed_hash_set;
        template <bool>
        friend class basic_iterator;
        explicit basic_iterator(link_t* l) noexcept : link_(l) {}
        link_t* link_ = nullptr;
    };
    using iterator = basic_iterator<false>;
    using const_iterator = basic_iterator<true>;

    /// An empty table without storage.
    closed_hash_set() noexcept = default;

    /// An empty table that records `a`'s allocator table; with a non-default table this builds
    /// a block of the smallest size, so the block can record it.
    explicit closed_hash_set(const allocator_type& a, const KeyTransform& key = KeyTransform())
        : header_(make_table(a.table(), 0)), key_(key) {}

    /// A table for at least `n` elements.
    explicit closed_hash_set(size_type n, const allocator_type& a = allocator_type(),
                             const KeyTransform& key = KeyTransform())
        : header_(make_table(a.table(), n)), key_(key) {}

    /// A table built for the source's size (rounded up to a table size) from the source's
    /// allocator, into which copies of the source's elements are inserted in its iteration
    /// order; the copy may therefore iterate in another order than its source.
    closed_hash_set(const closed_hash_set& x)
        : header_(make_table(x.table(), x.size())), key_(x.key_) {
        try {
            for (const T& e : x) {
                insert_unique(T(e));
            }
        } catch (...) {
            destroy_table(header_);
            throw;
        }
    }

    /// Takes over the source's block; the source is left without one.
    closed_hash_set(closed_hash_set&& x) noexcept
        : header_(std::exchange(x.header_, nullptr)), key_(x.key_) {}

    closed_hash_set& operator=(const closed_hash_set& x) {
        if (this != &x) {
            closed_hash_set tmp(x);
            swap(tmp);
        }
        return *this;
    }
    closed_hash_set& operator=(closed_hash_set&& x) noexcept {
        closed_hash_set tmp(std::move(x));
        swap(tmp);
        return *this;
    }

    /// Destroys every element, then frees the block through the allocator table recorded in
    /// it.
    ~closed_hash_set() { destroy_table(header_); }

    allocator_type get_allocator() const noexcept { return allocator_type(table()); }
    const KeyTransform& key_function() const noexcept { return key_; }

    iterator begin() noexcept { return iterator(header_ ? header_->used_anchor.next() : nullptr); }
    iterator end() noexcept { return iterator(header_ ? &header_->used_anchor : nullptr); }
    const_iterator begin() const noexcept {
        return const_iterator(header_ ? header_->used_anchor.next() : nullptr);
    }
    const_iterator end() const noexcept {
        return const_iterator(header_ ? &header_->used_anchor : nullptr);
    }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    size_type size() const noexcept { return header_ ? static_cast<size_type>(header_->size) : 0; }
    bool empty() const noexcept { return size() == 0; }
    /// Number of nodes (0 without a block).
    size_type capacity() const noexcept {
        return header_ ? static_cast<size_type>(header_->capacity) : 0;
    }
    size_type max_size() const noexcept {
        return static_cast<size_type>(
            detail::closed_hash_sizes[std::size(detail::closed_hash_sizes) - 1]);
    }
    /// True when the table owns a block (for tests and diagnostics).
    bool has_block() const noexcept { return header_ != nullptr; }

    /// The position of the element with key `k`, or end().
    iterator find(const key_type& k) noexcept { return iterator(find_link(k)); }
    const_iterator find(const key_type& k) const noexcept { return const_iterator(find_link(k)); }
    size_type count(const key_type& k) const noexcept { return find(k) != end() ? 1 : 0; }
    bool contains(const key_type& k) const noexcept { return find(k) != end(); }

    /// Inserts `x`, or, when an element with the same key is present, assigns `x` to it.
    /// Returns the element's position and whether it was added. A full table grows first,
    /// before the key is looked up. The strong guarantee holds for the growth.
    std::pair<iterator, bool> insert(T x) {
        if (size() == capacity()) {
            reserve(size() == 0 ? 3 : 2 * size());
        }
        return insert_unique(std::move(x));
    }

    /// Inserts each element of [first, last) as insert() does.
    template <class InputIt>
    void insert(InputIt first, InputIt last) {
        for (; first != last; ++first) {
            insert(T(*first));
        }
    }
    template <class InputIt>
    void insert_range(InputIt first, InputIt last) {
        insert(first, last);
    }

    /// Removes the element at `pos`; returns the position of the element that followed it.
    /// When `pos` heads its bucket and the next element overflows from that bucket, the two
    /// are exchanged first and the overflow node is freed, so the returned position is `pos`.
    iterator erase(const_iterator pos) noexcept {
        link_t* n = pos.link_;
        link_t* result = n->next();
        link_t* removed = n;
        if (n->state() == state_head && result != &header_->used_anchor &&
            result->state() == state_overflow) {
            using std::swap;
            swap(value_of(n), value_of(result));
            removed = result;
            result = n;
        }
        unlink(removed);
        std::destroy_at(&value_of(removed));
        removed->set_state(state_free);
        link_after(&header_->free_anchor, removed);
        --header_->size;
        return iterator(result);
    }

    /// Removes the element with key `k`; returns the number removed (0 or 1).
    size_type erase(const key_type& k) noexcept {
        const const_iterator i = find(k);
        if (i == end()) {
            return 0;
        }
        erase(i);
        return 1;
    }

    /// Erases every element, one by one as erase() does; the block stays.
    void clear() noexcept {
        while (!empty()) {
            erase(begin());
        }
    }

    /// When `n` exceeds the capacity, moves every element, in iteration order, into a new
    /// table for `n` from the same allocator (the default one without a block).
    void reserve(size_type n) {
        if (n <= capacity()) {
            return;
        }
        if (!header_) {
            header_ = make_table(&default_allocator_table, n);
            return;
        }
        closed_hash_set tmp;
        tmp.header_ = make_table(header_->allocator, n);
        tmp.key_ = key_;
        for (T& e : *this) {
            tmp.insert_unique(std::move_if_noexcept(e));
        }
        swap(tmp);
    }

    void swap(closed_hash_set& x) noexcept {
        using std::swap;
        swap(header_, x.header_);
        swap(key_, x.key_);
    }
    friend void swap(closed_hash_set& x, closed_hash_set& y) noexcept { x.swap(y); }

    /// Equal when both hold the same number of elements and every element of `x` has an
    /// element with an equal key in `y` that compares equal; the order does not matter.
    friend bool operator==(const closed_hash_set& x, const closed_hash_set& y) {
        if (x.size() != y.size()) {
            return false;
        }
        for (const T& e : x) {
            const const_iterator f = y.find(x.key_(e));
            if (f == y.end() || !(*f == e)) {
                return false;
            }
        }
        return true;
    }
    friend bool operator!=(const closed_hash_set& x, const closed_hash_set& y) { return !(x == y); }

    /// The index of the node at `pos` in the node array (for tests and diagnostics).
    size_type node_index(const_iterator pos) const noexcept {
        return static_cast<size_type>(static_cast<const node_t*>(pos.link_) - nodes());
    }
    /// The state of the node at `pos`: 1 bucket head, 2 overflow (for tests and diagnostics).
    unsigned node_state(const_iterator pos) const noexcept { return pos.link_->state(); }

protected:
    // Inserts into a table that has a free node (no growth). `x` is a T (moved or copied).
    template <class U>
    std::pair<iterator, bool> insert_unique(U&& x) {
        link_t* home = home_of(key_(x));
        switch (home->state()) {
        case state_head: {
            for (link_t* n = home;;) {
                if (Pred()(key_(value_of(n)), key_(x))) {
                    value_of(n) = std::forward<U>(x);
                    return {iterator(n), false};
                }
                n = n->next();
                if (n == &header_->used_anchor || n->state() == state_head) {
                    break;
                }
            }
            link_t* f = header_->free_anchor.next();
            ::new (static_cast<void*>(static_cast<node_t*>(f)->storage)) T(std::forward<U>(x));
            unlink(f);
            link_after(home, f);
            f->set_state(state_overflow);
            ++header_->size;
            return {iterator(f), true};
        }
        case state_overflow: {
            // The home node lends itself to another bucket's element: move that element to a
            // free node that takes the home's place in the used list.
            link_t* f = header_->free_anchor.next();
            ::new (static_cast<void*>(static_cast<node_t*>(f)->storage))
                T(std::move_if_noexcept(value_of(home)));
            unlink(f);
            f->set_state(state_overflow);
            f->set_next(home->next());
            f->prev = home->prev;
            home->prev->set_next(f);
            home->next()->prev = f;
            std::destroy_at(&value_of(home));
            home->set_state(state_free);
            link_after(&header_->free_anchor, home);
            [[fallthrough]];
        }
        default: {
            ::new (static_cast<void*>(static_cast<node_t*>(home)->storage)) T(std::forward<U>(x));
            unlink(home);
            link_after(&header_->used_anchor, home);
            home->set_state(state_head);
            ++header_->size;
            return {iterator(home), true};
        }
        }
    }

private:
    static T& value_of(link_t* l) noexcept { return static_cast<node_t*>(l)->value(); }

    node_t* nodes() const noexcept {
        return reinterpret_cast<node_t*>(reinterpret_cast<char*>(header_) + nodes_offset_);
    }

    const allocator_table_t* table() const noexcept {
        return header_ ? header_->allocator : &default_allocator_table;
    }

    link_t* home_of(const key_type& k) const noexcept {
        const auto h = static_cast<std::uint64_t>(Hash()(k));
        return nodes() + static_cast<std::size_t>(h % header_->capacity);
    }

    link_t* find_link(const key_type& k) const noexcept {
        if (!header_) {
            return nullptr;
        }
        link_t* const anchor = &header_->used_anchor;
        if (header_->size == 0) {
            return anchor;
        }
        link_t* n = home_of(k);
        if (n->state() != state_head) {
            return anchor;
        }
        for (;;) {
            if (Pred()(key_(value_of(n)), k)) {
                return n;
            }
            n = n->next();
            if (n == anchor || n->state() == state_head) {
                return anchor;
            }
        }
    }

    static void unlink(link_t* n) noexcept {
        n->prev->set_next(n->next());
        n->next()->prev = n->prev;
    }

    static void link_after(link_t* pos, link_t* n) noexcept {
        n->set_next(pos->next());
        n->prev = pos;
        pos->next()->prev = n;
        pos->set_next(n);
    }

    // Builds an empty table for `n` elements; null for n == 0 with the default allocator.
    static header_t* make_table(const allocator_table_t* table, std::uint64_t n) {
        if (!table) {
            table = &default_allocator_table;
        }
        if (n == 0 && table == &default_allocator_table) {
            return nullptr;
        }
        const std::uint64_t capacity = detail::closed_hash_capacity_for(n);
        if (capacity > (std::numeric_limits<std::size_t>::max() - nodes_offset_) / sizeof(node_t)) {
            throw_bad_allocation();
        }
        void* raw =
            table->allocate(nodes_offset_ + static_cast<std::size_t>(capacity) * sizeof(node_t));
        if (!raw) {
            throw_bad_allocation();
        }
        auto* h = ::new (raw) header_t;
        h->allocator = table;
        h->capacity = capacity;
        h->size = 0;
        h->used_anchor.next_and_state = reinterpret_cast<std::uintptr_t>(&h->used_anchor);
        h->used_anchor.prev = &h->used_anchor;
        link_t* prev = &h->free_anchor;
        node_t* first = reinterpret_cast<node_t*>(static_cast<char*>(raw) + nodes_offset_);
        for (std::uint64_t i = 0; i != capacity; ++i) {
            node_t* n = ::new (static_cast<void*>(first + i)) node_t;
            n->prev = prev;
            prev->next_and_state = reinterpret_cast<std::uintptr_t>(static_cast<link_t*>(n));
            prev = n;
        }
        prev->next_and_state = reinterpret_cast<std::uintptr_t>(&h->free_anchor);
        h->free_anchor.prev = prev;
        return h;
    }

    static void destroy_table(header_t* h) noexcept {
        if (!h) {
            return;
        }
        if constexpr (!std::is_trivially_destructible_v<T>) {
            for (link_t* n = h->used_anchor.next(); n != &h->used_anchor; n = n->next()) {
                std::destroy_at(&value_of(n));
            }
        }
        const allocator_table_t* table = h->allocator;
        table->free(h);
    }

    header_t* header_ = nullptr;
    [[no_unique_address]] KeyTransform key_{};
};

/// The hash map of the value library: a `closed_hash_set` of `pair<Key, T>` keyed by the
/// pair's `first`. The dictionary value type is `closed_hash_map<name_t, any_regular_t>`.
template <class Key, class T, class Hash = std::hash<Key>, class Pred = std::equal_to<Key>,
          class A = capture_allocator<pair<Key, T>>>
class closed_hash_map : public closed_hash_set<pair<Key, T>, detail::first_key, Hash, Pred, A> {
    using base = closed_hash_set<pair<Key, T>, detail::first_key, Hash, Pred, A>;

public:
    using mapped_type = T;
    using typename base::iterator;
    using typename base::key_type;
    using typename base::value_type;

    closed_hash_map() noexcept = default;
    explicit closed_hash_map(const A& a) : base(a) {}
    explicit closed_hash_map(std::size_t n, const A& a = A()) : base(n, a) {}
    template <class InputIt>
    closed_hash_map(InputIt first, InputIt last) {
        base::insert(first, last);
    }
    closed_hash_map(std::initializer_list<value_type> init) {
        base::insert(init.begin(), init.end());
    }

    /// The value stored under `k`, inserting a default value when `k` is absent.
    T& operator[](const Key& k) {
        iterator i = base::find(k);
        if (i == base::end()) {
            i = base::insert(value_type(k, T())).first;
        }
        return i->second;
    }

    /// The value stored under `k`; throws std::out_of_range when `k` is absent.
    T& at(const Key& k) {
        const iterator i = base::find(k);
        if (i == base::end()) {
            throw std::out_of_range("closed_hash_map: key not found");
        }
        return i->second;
    }
    const T& at(const Key& k) const {
        const auto i = base::find(k);
        if (i == base::end()) {
            throw std::out_of_range("closed_hash_map: key not found");
        }
        return i->second;
    }
};

} // namespace version_1
} // namespace velmor
