/*
 * Runs dictionary_t and a simple list-based model through the same random operations and compares
 * them after each step, down to the node that holds each element. Fixed cases then pin down
 * growth, iteration order, erasing, hashing of high bytes and empty tables. The last group uses a
 * counting allocator that fails on request, to check that errors leave tables intact and leak no
 * blocks. The model takes its hash and its table sizes from the library, so it checks placement
 * and order, while the fixed cases check those two.
 */
#include "script/closed_hash_map.hpp"

#include <algorithm>
#include <list>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "script/any_regular_t.hpp"
#include "script/dictionary_t.hpp"
#include "support/failing_allocator.hpp"

namespace {

using velmor::any_regular_t;
using velmor::dictionary_t;
using velmor::name_t;
using velmor_test::failing_allocator;
using entry = velmor::pair<name_t, any_regular_t>;

// Copies the key texts in iteration order, so a list taken earlier can be compared after the table
// has changed.
std::vector<std::string> keys_of(const dictionary_t& d) {
    std::vector<std::string> keys;
    for (const entry& e : d) {
        keys.push_back(e.first.c_str());
    }
    return keys;
}

void insert(dictionary_t& d, const char* key, double value) {
    d.insert(entry(name_t(key), any_regular_t(value)));
}

// An independent model of the table: node indices in std::lists instead of linked nodes.
// It predicts capacities, the node each element sits in and the iteration order.
class table_model {
public:
    // State 0 is a free node, 1 a head sitting in its own home node, and 2 an overflow element
    // that belongs to the head before it in used_.
    struct slot {
        int state = 0;
        std::string key;
        int value = 0;
    };

    std::size_t capacity() const { return slots_.size(); }
    std::size_t size() const { return used_.size(); }

    // The check for a full table comes before any search for the key, so even overwriting a
    // present key can grow it: with 3 of 3 nodes used, grow(6) gives 7 nodes while the size stays
    // 3.
    void insert(const std::string& key, int value) {
        if (size() == capacity()) {
            grow(size() == 0 ? 3 : 2 * size());
        }
        place(key, value);
    }

    void reserve(std::size_t n) {
        if (n > capacity()) {
            grow(n);
        }
    }

    // Frees one node and puts it at the front of the free list, so the next overflow element takes
    // it.
    bool erase(const std::string& key) {
        auto n = find(key);
        if (n == used_.end()) {
            return false;
        }
        auto removed = n;
        auto next = std::next(n);
        // A head with overflow cannot simply go, since searches start at the home node. The first
        // follower's contents move into the head's node and the follower's node is freed instead.
        if (slots_[*n].state == 1 && next != used_.end() && slots_[*next].state == 2) {
            std::swap(slots_[*n].key, slots_[*next].key);
            std::swap(slots_[*n].value, slots_[*next].value);
            removed = next;
        }
        slots_[*removed].state = 0;
        free_.push_front(*removed);
        used_.erase(removed);
        return true;
    }

    void clear() {
        while (!used_.empty()) {
            // The argument refers to a key inside slots_, which the swap in erase may change; that
            // works because erase does not read it after the search.
            erase(slots_[used_.front()].key);
        }
    }

    // The copy constructor's table: sized for the element count, filled in iteration order.
    table_model copy() const {
        table_model c;
        if (size() != 0) {
            c.grow(size());
        }
        // Since place puts new heads first and new overflow right after its head, a copy comes out
        // in another order: b, a, o, h in 7 nodes becomes a, h, o, b.
        for (std::size_t n : used_) {
            c.place(slots_[n].key, slots_[n].value);
        }
        return c;
    }

    // {key, value, node} in iteration order
    std::vector<std::tuple<std::string, int, std::size_t>> contents() const {
        std::vector<std::tuple<std::string, int, std::size_t>> r;
        for (std::size_t n : used_) {
            r.emplace_back(slots_[n].key, slots_[n].value, n);
        }
        return r;
    }

private:
    // Needs a capacity above zero. The callers see to that: find returns early on an empty table,
    // and place runs only after a grow.
    std::size_t home(const std::string& key) const {
        return static_cast<std::size_t>(velmor::hash_name(key.c_str()) % capacity());
    }

    std::list<std::size_t>::iterator find(const std::string& key) {
        if (used_.empty()) {
            return used_.end();
        }
        const std::size_t b = home(key);
        // An overflow element here belongs to another home, so no head exists for this key and it
        // is absent.
        if (slots_[b].state != 1) {
            return used_.end();
        }
        auto it = std::find(used_.begin(), used_.end(), b);
        // A bucket is its head plus the run of state 2 nodes after it in used_; the next head ends
        // the run.
        do {
            if (slots_[*it].key == key) {
                return it;
            }
            ++it;
        } while (it != used_.end() && slots_[*it].state == 2);
        return used_.end();
    }

    void grow(std::size_t n) {
        std::size_t cap = 0;
        // Takes the first listed size that is large enough: a full table of 7 asks for 14 and gets
        // 17.
        for (std::uint64_t s : velmor::detail::closed_hash_sizes) {
            if (s >= n) {
                cap = static_cast<std::size_t>(s);
                break;
            }
        }
        // The elements must be copied out first, because the assign below wipes the slots.
        const auto old = contents();
        slots_.assign(cap, slot());
        used_.clear();
        free_.clear();
        for (std::size_t i = 0; i != cap; ++i) {
            // Ascending order makes a fresh table hand out its lowest free node first.
            free_.push_back(i);
        }
        for (const auto& [k, v, node] : old) {
            place(k, v);
        }
    }

    // Needs at least one free node, which insert, grow and copy provide. A present key only gets
    // its new value and keeps its node and its place in the order.
    void place(const std::string& key, int value) {
        const std::size_t b = home(key);
        if (slots_[b].state == 1) {
            auto it = std::find(used_.begin(), used_.end(), b);
            auto head = it;
            do {
                if (slots_[*it].key == key) {
                    slots_[*it].value = value;
                    return;
                }
                ++it;
            } while (it != used_.end() && slots_[*it].state == 2);
            const std::size_t f = free_.front();
            free_.pop_front();
            slots_[f] = {2, key, value};
            used_.insert(std::next(head), f);
            return;
        }
        // The home node is held by another bucket's overflow element. That element moves to the
        // first free node, and its entry in used_ is replaced in place, so its position in the
        // order does not change.
        if (slots_[b].state == 2) {
            const std::size_t f = free_.front();
            free_.pop_front();
            slots_[f] = {2, slots_[b].key, slots_[b].value};
            *std::find(used_.begin(), used_.end(), b) = f;
            slots_[b].state = 0;
            free_.push_front(b);
        }
        // After a move b is at the front of the free list; otherwise it can be anywhere in it,
        // hence the search.
        free_.erase(std::find(free_.begin(), free_.end(), b));
        slots_[b] = {1, key, value};
        used_.push_front(b);
    }

    // Indexed by node. Between operations each index is in exactly one of the two lists below:
    // used_ holds the iteration order, and free_ gives out nodes from its front.
    std::vector<slot> slots_;
    std::list<std::size_t> used_;
    std::list<std::size_t> free_;
};

void expect_matches(const dictionary_t& d, const table_model& m, int step) {
    ASSERT_EQ(d.size(), m.size()) << "step " << step;
    ASSERT_EQ(d.capacity(), m.capacity()) << "step " << step;
    auto it = d.begin();
    for (const auto& [key, value, node] : m.contents()) {
        ASSERT_NE(it, d.end());
        ASSERT_EQ(it->first.c_str(), key) << "step " << step;
        ASSERT_EQ(it->second, any_regular_t(value)) << "step " << step;
        ASSERT_EQ(d.node_index(it), node) << "step " << step << " key " << key;
        ++it;
    }
    ASSERT_EQ(it, d.end());
}

TEST(closed_hash_map, RandomOperationsMatchTheModelInOrderAndPlace) {
    std::vector<std::string> keys;
    for (int i = 0; i != 60; ++i) {
        keys.push_back("k" + std::to_string(i));
    }
    // Keys with bytes from 0x80 up, which the hash takes as negative numbers.
    keys.push_back("\xE9t\xE9");
    keys.push_back("\x80");
    keys.push_back("\xFF\xFE");

    std::mt19937 rng(7340033);
    dictionary_t d;
    table_model m;
    for (int step = 0; step != 6000; ++step) {
        const std::string& key = keys[rng() % keys.size()];
        const int value = static_cast<int>(rng() % 1000);
        switch (rng() % 10) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const auto [pos, inserted] = d.insert(entry(name_t(key.c_str()), any_regular_t(value)));
            EXPECT_EQ(pos->first.c_str(), key);
            m.insert(key, value);
            break;
        }
        case 4:
        case 5:
            EXPECT_EQ(d.erase(name_t(key.c_str())) == 1, m.erase(key));
            break;
        case 6: {
            const auto f = d.find(name_t(key.c_str()));
            if (f != d.end()) {
                // Taken before the erase, because f's node may be free afterwards.
                const auto next = std::next(f);
                const auto after = d.erase(f);
                // either the follower, or the same node when a head took its overflow in
                EXPECT_TRUE(after == next || after == f);
                m.erase(key);
            }
            break;
        }
        case 7:
            // Clearing happens in about 1 of 200 steps, so the table has time to fill up in
            // between.
            if (rng() % 20 == 0) {
                d.clear();
                m.clear();
            }
            break;
        case 8: {
            // The copy is sized for the element count, so this step can shrink the table as well
            // as reorder it; a cleared table goes back to capacity 0.
            dictionary_t copy(d);
            d = std::move(copy);
            m = m.copy();
            break;
        }
        case 9: {
            const std::size_t n = rng() % 90;
            d.reserve(n);
            m.reserve(n);
            break;
        }
        }
        expect_matches(d, m, step);
        // A failed ASSERT in expect_matches leaves only that function, so the loop has to stop
        // here itself.
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(closed_hash_map, GrowthPassesThroughThePrimeTable) {
    dictionary_t d;
    EXPECT_FALSE(d.has_block());
    std::vector<std::size_t> seen;
    for (int i = 0; i != 200; ++i) {
        insert(d, ("n" + std::to_string(i)).c_str(), i);
        if (seen.empty() || seen.back() != d.capacity()) {
            seen.push_back(d.capacity());
        }
    }
    // Each full table asks for twice its size and gets the next listed one: 6 gives 7, 14 gives
    // 17, 34 gives 37, and so on to 326, which gives 331.
    EXPECT_EQ(seen, (std::vector<std::size_t>{3, 7, 17, 37, 79, 163, 331}));
    EXPECT_EQ(d.size(), 200u);
}

TEST(closed_hash_map, FullTableGrowsEvenWhenTheKeyIsPresent) {
    dictionary_t d;
    insert(d, "a", 1);
    insert(d, "b", 2);
    insert(d, "c", 3);
    ASSERT_EQ(d.capacity(), 3u);
    const auto [pos, inserted] = d.insert(entry(name_t("b"), any_regular_t(20.0)));
    EXPECT_FALSE(inserted);
    EXPECT_EQ(pos->second, any_regular_t(20.0));
    EXPECT_EQ(d.capacity(), 7u);
    EXPECT_EQ(d.size(), 3u);
}

TEST(closed_hash_map, IterationOrderOfHeadsAndOverflow) {
    // In a table of 7: "a" (97) and "h" (104) both have home 6; "b" (98) has home 0.
    dictionary_t d(std::size_t(4));
    ASSERT_EQ(d.capacity(), 7u);
    insert(d, "a", 1);
    insert(d, "b", 2);
    insert(d, "h", 3);
    insert(d, "o", 4); // 111 % 7 == 6 as well
    // heads newest first; overflow right after its head, newest first
    EXPECT_EQ(keys_of(d), (std::vector<std::string>{"b", "a", "o", "h"}));
    const auto a = d.find(name_t("a"));
    EXPECT_EQ(d.node_index(a), 6u);
    EXPECT_EQ(d.node_state(a), 1u);
    EXPECT_EQ(d.node_state(d.find(name_t("o"))), 2u);

    // Overflow takes the first free node: "h" got node 1 (node 0 went to "b"), "o" node 2.
    EXPECT_EQ(d.node_index(d.find(name_t("h"))), 1u);
    EXPECT_EQ(d.node_index(d.find(name_t("o"))), 2u);
    insert(d, "i", 5); // 105 % 7 == 0: overflow of "b"'s bucket, node 3
    // "c" (99 % 7 == 1) claims node 1 back: "h" moves to node 4 and keeps its place in order.
    insert(d, "c", 6);
    EXPECT_EQ(keys_of(d), (std::vector<std::string>{"c", "b", "i", "a", "o", "h"}));
    EXPECT_EQ(d.node_index(d.find(name_t("c"))), 1u);
    EXPECT_EQ(d.node_state(d.find(name_t("c"))), 1u);
    EXPECT_EQ(d.node_index(d.find(name_t("h"))), 4u);
    EXPECT_EQ(d.node_state(d.find(name_t("h"))), 2u);
    for (const char* k : {"a", "b", "c", "h", "i", "o"}) {
        EXPECT_NE(d.find(name_t(k)), d.end()) << k;
    }
}

TEST(closed_hash_map, ErasingAHeadWithOverflowKeepsItsNode) {
    dictionary_t d(std::size_t(4));
    insert(d, "a", 1);
    insert(d, "h", 2); // overflow of "a"'s bucket
    auto head = d.find(name_t("a"));
    const entry* head_node = &*head;
    const auto after = d.erase(head);
    // The address is the same but the element is new: a loop that stepped past the returned
    // position would skip "h".
    EXPECT_EQ(&*after, head_node);
    EXPECT_EQ(after->first, name_t("h"));
    EXPECT_EQ(d.node_state(after), 1u);
    EXPECT_EQ(d.find(name_t("a")), d.end());
    EXPECT_EQ(d.find(name_t("h")), after);
}

TEST(closed_hash_map, HighBytesHashAsNegativeNumbers) {
    dictionary_t d(std::size_t(4));
    ASSERT_EQ(d.capacity(), 7u);
    insert(d, "\xE9", 1); // -23 as a signed byte
    // The two readings of the byte give different nodes: -23 wraps to 2^64 - 23, which is 0 modulo
    // 7, while 0xE9 is 233, which is 2 modulo 7.
    const std::uint64_t h = static_cast<std::uint64_t>(-23);
    EXPECT_EQ(d.node_index(d.begin()), h % 7);
    EXPECT_NE(d.node_index(d.begin()), 0xE9u % 7);
}

TEST(closed_hash_map, EmptyTablesAndCopies) {
    const dictionary_t none;
    EXPECT_EQ(none.find(name_t("x")), none.end());
    EXPECT_EQ(none.begin(), none.end());
    EXPECT_FALSE(dictionary_t(none).has_block());

    dictionary_t five;
    for (const char* k : {"one", "two", "three", "four", "five"}) {
        insert(five, k, 1);
    }
    EXPECT_EQ(five.capacity(), 7u);
    const dictionary_t copy(five);
    EXPECT_EQ(copy.capacity(), 7u);
    // The copy iterates in a different order, so equality must not depend on order.
    EXPECT_EQ(copy, five);

    dictionary_t emptied(five);
    emptied.clear();
    EXPECT_TRUE(emptied.has_block());
    EXPECT_EQ(emptied.find(name_t("one")), emptied.end());
    EXPECT_EQ(emptied.begin(), emptied.end());
    // Equality also ignores capacity: the cleared table keeps its block, the other has none.
    EXPECT_EQ(emptied, dictionary_t());
}

TEST(closed_hash_map, LiteralAndPooledNamesFindEachOther) {
    static const char literal[] = "shared_key";
    dictionary_t d;
    d.insert(entry(name_t(literal, false), any_regular_t(1.0)));
    EXPECT_NE(d.find(name_t("shared_key")), d.end());
    // Must reach the entry stored under the other form of the name; a second entry would make the
    // size 2.
    d[name_t("shared_key")] = any_regular_t(2.0);
    EXPECT_EQ(d.size(), 1u);
    EXPECT_EQ(d.at(name_t(literal, false)), any_regular_t(2.0));
}

class closed_hash_map_allocation : public ::testing::Test {
protected:
    void SetUp() override { failing_allocator::reset(); }
    // Runs after the test body's locals are destroyed, so a block still counted here was leaked.
    void TearDown() override { EXPECT_EQ(failing_allocator::live(), 0u) << "leaked blocks"; }
    static velmor::capture_allocator<entry> counting() {
        return velmor::capture_allocator<entry>(failing_allocator::table());
    }
};

TEST_F(closed_hash_map_allocation, TheRecordedAllocatorServesGrowthAndCopies) {
    dictionary_t d(counting());
    EXPECT_TRUE(d.has_block());
    EXPECT_EQ(d.capacity(), 3u);
    for (int i = 0; i != 4; ++i) {
        insert(d, ("x" + std::to_string(i)).c_str(), i);
    }
    // One block of 3 nodes at construction and one of 7 at the fourth insert.
    EXPECT_EQ(failing_allocator::allocations, 2u);
    const dictionary_t copy(d);
    EXPECT_EQ(copy.get_allocator(), d.get_allocator());
    EXPECT_EQ(failing_allocator::allocations, 3u);
}

TEST_F(closed_hash_map_allocation, FailedGrowthLeavesTheTableUnchanged) {
    dictionary_t d(counting());
    insert(d, "a", 1);
    insert(d, "b", 2);
    insert(d, "c", 3);
    const auto before = keys_of(d);
    for (const char* key : {"d", "a"}) { // a new key, and one already present
        // The next allocation fails. The table is full, so both keys need a larger block before
        // anything is stored, and "a" must keep its value 1.
        failing_allocator::arm(1);
        try {
            insert(d, key, 9);
            FAIL() << "expected an allocation error";
        } catch (const std::bad_alloc& e) {
            EXPECT_STREQ(e.what(), "bad allocation");
        }
        EXPECT_EQ(keys_of(d), before);
        EXPECT_EQ(d.capacity(), 3u);
        EXPECT_EQ(velmor::dictionary_lookup(d, name_t("a")), any_regular_t(1.0));
    }
    failing_allocator::arm(1);
    EXPECT_THROW(dictionary_t copy(d), std::bad_alloc);
}

TEST_F(closed_hash_map_allocation, FailedElementCopyInACopyLeaksNothing) {
    // Values holding strings from the counting allocator: the copy's third string fails.
    dictionary_t d;
    for (const char* k : {"p", "q", "r", "s"}) {
        velmor::string_t s{velmor::capture_allocator<char>(failing_allocator::table())};
        s += "text";
        d.insert(entry(name_t(k), any_regular_t(std::move(s))));
    }
    for (std::size_t n = 1; n <= 4; ++n) {
        // Each round fails the copy at a later point, and whatever it had already built must be
        // released; TearDown counts the blocks.
        failing_allocator::arm(n);
        EXPECT_THROW(dictionary_t copy(d), std::bad_alloc) << n;
    }
    EXPECT_EQ(d.size(), 4u);
}

} // namespace
