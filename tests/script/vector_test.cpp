#include "script/vector.hpp"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "script/string_t.hpp"
#include "support/failing_allocator.hpp"

namespace {

using velmor::vector;
using velmor_test::failing_allocator;
using velmor_test::throwing_copy;

class vector_test : public ::testing::Test {
protected:
    void SetUp() override { failing_allocator::reset(); }
    void TearDown() override { EXPECT_EQ(failing_allocator::live(), 0u) << "leaked blocks"; }

    static velmor::capture_allocator<int> counting() {
        return velmor::capture_allocator<int>(failing_allocator::table());
    }
};

TEST_F(vector_test, EmptyVectorsAndTheCapacityZeroRule) {
    const vector<int> plain;
    EXPECT_FALSE(plain.has_block());
    EXPECT_EQ(plain.size(), 0u);
    EXPECT_EQ(plain.capacity(), 0u);
    EXPECT_EQ(sizeof(plain), sizeof(void*));

    const vector<int> none(0);
    EXPECT_FALSE(none.has_block());

    // Another allocator needs a block to be recorded in, so capacity 0 becomes 1.
    vector<int> recorded(counting());
    EXPECT_TRUE(recorded.has_block());
    EXPECT_EQ(recorded.capacity(), 1u);
    EXPECT_EQ(recorded.size(), 0u);
    EXPECT_EQ(failing_allocator::allocations, 1u);

    // Every later allocation goes through the recorded table, and so do copies.
    const int three[] = {1, 2, 3};
    recorded.append_range(three, three + 3);
    const vector<int> copy(recorded);
    EXPECT_EQ(copy.get_allocator(), recorded.get_allocator());
    EXPECT_EQ(copy.capacity(), 3u);
    EXPECT_EQ(failing_allocator::allocations, 3u);
}

TEST_F(vector_test, GrowthRule) {
    vector<int> v;
    std::vector<std::size_t> capacities;
    for (int i = 0; i != 10; ++i) {
        v.push_back(i);
        capacities.push_back(v.capacity());
    }
    EXPECT_EQ(capacities, (std::vector<std::size_t>{1, 2, 4, 4, 8, 8, 8, 8, 16, 16}));

    // max(2 × size, size + count)
    const int many[40] = {};
    v.append_range(many, many + 40);
    EXPECT_EQ(v.capacity(), 50u);
    v.append_range(many, many + 1);
    EXPECT_EQ(v.capacity(), 100u);

    // reserve gives exactly what was asked, and never shrinks
    vector<int> r;
    r.reserve(7);
    EXPECT_EQ(r.capacity(), 7u);
    r.reserve(3);
    EXPECT_EQ(r.capacity(), 7u);
}

TEST_F(vector_test, CopyAllocatesExactlyTheElementCount) {
    vector<int> v;
    v.reserve(32);
    v.push_back(1);
    v.push_back(2);
    const vector<int> c(v);
    EXPECT_EQ(c.capacity(), 2u);
    EXPECT_EQ(c, v);
    const vector<int> empty_copy{vector<int>()};
    EXPECT_FALSE(empty_copy.has_block());
}

TEST_F(vector_test, MoveHandsTheBlockOver) {
    vector<int> v{1, 2, 3};
    const int* data = v.data();
    vector<int> w(std::move(v));
    EXPECT_EQ(w.data(), data);
    EXPECT_FALSE(v.has_block()); // NOLINT(bugprone-use-after-move)
    v = std::move(w);
    EXPECT_EQ(v.data(), data);
}

TEST_F(vector_test, EraseResizeAndReverseLast) {
    vector<std::string> v{"a", "b", "c", "d", "e"};
    auto it = v.erase(v.begin() + 1, v.begin() + 3);
    EXPECT_EQ(*it, "d");
    EXPECT_EQ(v, (vector<std::string>{"a", "d", "e"}));
    v.reverse_last(2);
    EXPECT_EQ(v, (vector<std::string>{"a", "e", "d"}));
    v.resize(5);
    EXPECT_EQ(v, (vector<std::string>{"a", "e", "d", "", ""}));
    v.resize(1);
    EXPECT_EQ(v, (vector<std::string>{"a"}));
    v.pop_back();
    EXPECT_TRUE(v.empty());
    EXPECT_THROW(v.at(0), std::out_of_range);
}

TEST_F(vector_test, AppendingFromItselfSurvivesReallocation) {
    vector<std::string> v{"one", "two", "three"};
    v.append_range(v.begin(), v.end());
    EXPECT_EQ(v, (vector<std::string>{"one", "two", "three", "one", "two", "three"}));
    v.push_back(v.front()); // the argument lives in the block that push_back replaces
    EXPECT_EQ(v.back(), "one");
}

// Random operations against std::vector as the reference, with a fixed seed.
TEST_F(vector_test, RandomOperationsMatchTheReference) {
    std::mt19937 rng(20240611);
    vector<velmor::string_t> v;
    std::vector<std::string> ref;
    auto same = [&] {
        ASSERT_EQ(v.size(), ref.size());
        ASSERT_LE(v.size(), v.capacity());
        for (std::size_t i = 0; i != ref.size(); ++i) {
            ASSERT_EQ(v[i].str(), ref[i]) << "at " << i;
        }
    };
    for (int step = 0; step != 4000; ++step) {
        const std::string text = "s" + std::to_string(rng() % 100);
        switch (rng() % 8) {
        case 0:
        case 1:
            v.push_back(velmor::string_t(text));
            ref.push_back(text);
            break;
        case 2: {
            const std::size_t n = rng() % 5;
            std::vector<velmor::string_t> src(n, velmor::string_t(text));
            v.append_range(src.begin(), src.end());
            ref.insert(ref.end(), n, text);
            break;
        }
        case 3:
            if (!ref.empty()) {
                const std::size_t a = rng() % ref.size();
                const std::size_t b = a + rng() % (ref.size() - a + 1);
                v.erase(v.begin() + a, v.begin() + b);
                ref.erase(ref.begin() + a, ref.begin() + b);
            }
            break;
        case 4:
            if (!ref.empty()) {
                v.pop_back();
                ref.pop_back();
            }
            break;
        case 5: {
            const std::size_t n = rng() % 40;
            v.resize(n);
            ref.resize(n);
            break;
        }
        case 6: {
            const std::size_t n = std::min<std::size_t>(ref.size(), rng() % 6);
            v.reverse_last(n);
            std::reverse(ref.end() - static_cast<std::ptrdiff_t>(n), ref.end());
            break;
        }
        case 7:
            if (!ref.empty()) {
                const std::size_t at = rng() % (ref.size() + 1);
                v.insert(v.begin() + at, velmor::string_t(text));
                ref.insert(ref.begin() + static_cast<std::ptrdiff_t>(at), text);
            }
            break;
        }
        same();
        if (HasFatalFailure()) {
            FAIL() << "after step " << step;
        }
    }
}

TEST_F(vector_test, FailedAllocationLeavesTheVectorUnchanged) {
    vector<int> v(counting());
    v.push_back(1);
    const int* data = v.data();
    failing_allocator::arm(1);
    try {
        v.push_back(2);
        FAIL() << "expected an allocation error";
    } catch (const std::bad_alloc& e) {
        EXPECT_STREQ(e.what(), "bad allocation");
    }
    EXPECT_EQ(v.size(), 1u);
    EXPECT_EQ(v.data(), data);
    EXPECT_EQ(v[0], 1);

    failing_allocator::arm(1);
    EXPECT_THROW(v.reserve(100), std::bad_alloc);
    EXPECT_EQ(v.capacity(), 1u);

    failing_allocator::arm(1);
    EXPECT_THROW(vector<int> copy(v), std::bad_alloc);
    failing_allocator::arm(1);
    EXPECT_THROW(vector<int> fresh{counting()}, std::bad_alloc);
}

TEST_F(vector_test, ThrowingElementCopiesLoseAndDuplicateNothing) {
    throwing_copy::live = 0;
    {
        vector<throwing_copy> v;
        v.reserve(2);
        v.emplace_back(1);
        const std::vector<throwing_copy> src{throwing_copy(2), throwing_copy(3), throwing_copy(4)};
        const int live_before = throwing_copy::live;
        for (int n = 1; n <= 3; ++n) {
            throwing_copy::arm(n);
            EXPECT_THROW(v.append_range(src.begin(), src.end()), std::bad_alloc);
            ASSERT_EQ(v.size(), 1u);
            EXPECT_EQ(v[0].value, 1);
            EXPECT_EQ(throwing_copy::live, live_before) << "copy " << n;
        }
        throwing_copy::arm(2);
        EXPECT_THROW(vector<throwing_copy>(src.begin(), src.end()), std::bad_alloc);
        EXPECT_EQ(throwing_copy::live, live_before);
        v.append_range(src.begin(), src.end());
        EXPECT_EQ(v.size(), 4u);
    }
    EXPECT_EQ(throwing_copy::live, 0);
}

} // namespace
