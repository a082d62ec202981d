#include "script/record_store_t.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using velmor::record_store_t;

/// Notes its destruction in a shared log.
struct logged_t {
    int id = -1;
    std::string text;
    std::vector<int>* log = nullptr;
    ~logged_t() {
        if (log)
            log->push_back(id);
    }
};

TEST(record_store_t_test, RecordsStayPutAcrossBlocksAndDieFirstToLast) {
    std::vector<int> log;
    {
        record_store_t<logged_t> store;
        std::vector<const logged_t*> addresses;
        // 16 + 32 + 64 + 128 records fill four blocks; one more starts the fifth.
        for (int i = 0; i != 241; ++i) {
            logged_t& made = store.emplace_back();
            EXPECT_EQ(made.id, -1);
            made.id = i;
            made.text = std::string(40, static_cast<char>('a' + i % 26));
            made.log = &log;
            addresses.push_back(&made);
        }
        ASSERT_EQ(store.size(), 241u);
        int expected = 0;
        for (const logged_t& record : store) {
            EXPECT_EQ(&record, addresses[static_cast<std::size_t>(expected)]);
            EXPECT_EQ(record.id, expected);
            ++expected;
        }
        EXPECT_EQ(expected, 241);
        for (std::size_t i : {0u, 15u, 16u, 47u, 48u, 111u, 112u, 239u, 240u})
            EXPECT_EQ(&store[i], addresses[i]) << i;

        // Removing from the end destroys that record alone; the next append reuses its place.
        store.pop_back();
        EXPECT_EQ(log, std::vector<int>{240});
        logged_t& again = store.emplace_back();
        EXPECT_EQ(&again, addresses[240]);
        EXPECT_EQ(again.id, -1);
        again.id = 241;
        again.log = &log;
        EXPECT_EQ(&store.back(), &again);
        log.clear();
    }
    ASSERT_EQ(log.size(), 241u);
    for (std::size_t i = 0; i != 240; ++i)
        EXPECT_EQ(log[i], static_cast<int>(i));
    EXPECT_EQ(log[240], 241);
}

TEST(record_store_t_test, ReservedRecordsShareOneBlockAndTheRestFollowInDoublingBlocks) {
    // Reserving (a count beyond the first doubling block) puts that many records in one block;
    // the store then behaves as before, across the block's end and back over it.
    std::vector<int> log;
    {
        record_store_t<logged_t> store;
        store.reserve(40);
        std::vector<const logged_t*> addresses;
        for (int i = 0; i != 60; ++i) {
            logged_t& made = store.emplace_back();
            made.id = i;
            made.log = &log;
            addresses.push_back(&made);
            EXPECT_EQ(&store.back(), &made);
        }
        for (std::size_t i = 1; i != 40; ++i)
            EXPECT_EQ(addresses[i], addresses[0] + i) << i;
        // A reservation once records were made changes nothing.
        store.reserve(1000);
        for (std::size_t i = 0; i != 60; ++i)
            EXPECT_EQ(&store[i], addresses[i]) << i;
        for (int i = 0; i != 21; ++i)
            store.pop_back();
        EXPECT_EQ(store.size(), 39u);
        logged_t& again = store.emplace_back();
        EXPECT_EQ(&again, addresses[39]);
        again.id = 39;
        again.log = &log;
        logged_t& after = store.emplace_back();
        EXPECT_EQ(&after, addresses[40]);
        after.id = 40;
        after.log = &log;
        log.clear();
        int expected = 0;
        for (const logged_t& record : store)
            EXPECT_EQ(record.id, expected++);
        EXPECT_EQ(expected, 41);
    }
    ASSERT_EQ(log.size(), 41u);
    for (std::size_t i = 0; i != 41; ++i)
        EXPECT_EQ(log[i], static_cast<int>(i));
}

} // namespace
