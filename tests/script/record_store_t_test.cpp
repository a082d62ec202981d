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

} // namespace
