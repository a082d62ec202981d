#include "script/name_t.hpp"

#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

namespace {

using velmor::name_t;

TEST(name_t, EmptyNames) {
    const name_t a;
    const name_t b(nullptr);
    const name_t c("");
    for (const name_t& n : {a, b, c}) {
        EXPECT_TRUE(n.empty());
        EXPECT_STREQ(n.c_str(), "");
        EXPECT_EQ(n, a);
        EXPECT_EQ(n.c_str(), a.c_str()); // one shared empty text
    }
    EXPECT_FALSE(name_t("x").empty());
}

TEST(name_t, EmptyNamesDoNotCreateThePool) {
    // In a fresh process: nothing else has interned yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const name_t a(nullptr);
            const name_t b("");
            const bool untouched = !velmor::detail::name_pool_stats().exists;
            const name_t c("now");
            std::exit(untouched && velmor::detail::name_pool_stats().exists ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(name_t, EqualTextsShareOnePointer) {
    std::string one = "shared_text";
    std::string two = "shared_text";
    const name_t a(one.c_str());
    one[0] = 'X'; // the pool keeps its own copy
    const name_t b(two.c_str());
    EXPECT_EQ(a.c_str(), b.c_str());
    EXPECT_STREQ(a.c_str(), "shared_text");
}

TEST(name_t, NamesOfLengthCountedTextsShareThePooledPointer) {
    // A slice of a longer text, a prefix of a pooled text and an extension of one are each
    // their own name; a NUL inside the slice ends the name as it ends a C string.
    const std::string_view text = "slice_textXYZ";
    const name_t whole("slice_text");
    EXPECT_EQ(name_t(text.substr(0, 10)).c_str(), whole.c_str());
    EXPECT_STREQ(name_t(text.substr(0, 5)).c_str(), "slice");
    EXPECT_STREQ(name_t(text.substr(0, 11)).c_str(), "slice_textX");
    EXPECT_EQ(name_t(std::string_view("slice_text\0tail", 15)).c_str(), whole.c_str());
    EXPECT_TRUE(name_t(text.substr(0, 0)).empty());
    EXPECT_TRUE(name_t(std::string_view("\0a", 2)).empty());
}

TEST(name_t, SlicesOfEveryLengthFindTheTextInternedWhole) {
    // The pool reads a text a word at a time, its last word where the text ends: a slice of
    // each length, taken from texts that go on differently, is the name of its characters
    // alone, and a NUL at any place ends it there.
    const std::string base = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    for (std::size_t n = 1; n <= 40; ++n) {
        const std::string whole = base.substr(0, n);
        const name_t expected(whole.c_str());
        const std::string a = whole + "-tail", b = whole + "+other";
        EXPECT_EQ(name_t(std::string_view(a).substr(0, n)).c_str(), expected.c_str()) << n;
        EXPECT_EQ(name_t(std::string_view(b).substr(0, n)).c_str(), expected.c_str()) << n;
        EXPECT_NE(name_t(std::string_view(a).substr(0, n + 1)).c_str(), expected.c_str()) << n;
        for (std::size_t at = 0; at < n; ++at) {
            std::string cut = whole;
            cut[at] = '\0';
            EXPECT_STREQ(name_t(std::string_view(cut)).c_str(), whole.substr(0, at).c_str())
                << n << " " << at;
        }
    }
}

TEST(name_t, LiteralNamesCompareByCharacters) {
    static const char literal[] = "literal_name";
    const name_t lit(literal, false);
    const name_t pooled("literal_name");
    EXPECT_EQ(lit.c_str(), literal);
    EXPECT_NE(lit.c_str(), pooled.c_str());
    EXPECT_EQ(lit, pooled);
    EXPECT_FALSE(lit < pooled);
    EXPECT_FALSE(pooled < lit);
    EXPECT_EQ(name_t(literal, true).c_str(), pooled.c_str());
}

TEST(name_t, OrderIsBytewiseWithSignedBytes) {
    const name_t a("a"), ab("ab"), b("b"), high("\xE9t\xE9");
    EXPECT_TRUE(a < ab);
    EXPECT_TRUE(ab < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(high < a); // 0xE9 is negative as a signed byte
    EXPECT_TRUE(name_t() < a);
    std::vector<name_t> names{b, high, ab, a};
    velmor::sort_names(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<name_t>{high, a, ab, b}));
}

TEST(name_t, HashUsesSignedBytes) {
    EXPECT_EQ(velmor::hash_name(name_t()), 0u);
    EXPECT_EQ(velmor::hash_name(name_t("ab")), 5u * 'a' + 'b');
    // 0xFF is -1: h = 5 × 0 + (-1), wrapped
    EXPECT_EQ(velmor::hash_name(name_t("\xFF")), ~std::uint64_t{0});
    EXPECT_EQ(velmor::hash_name(name_t("\xFF"
                                       "a")),
              5u * ~std::uint64_t{0} + 'a');
    EXPECT_EQ(std::hash<name_t>()(name_t("ab")), 5u * 'a' + 'b');
}

TEST(name_t, LongTextsGetABlockOfTheirOwn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh pool in a fresh process
    EXPECT_EXIT(
        {
            const name_t first("first");
            const auto before = velmor::detail::name_pool_stats();
            const std::string long_text(5000, 'q');
            const name_t big(long_text.c_str());
            const auto after_big = velmor::detail::name_pool_stats();
            const name_t small("small");
            const auto after_small = velmor::detail::name_pool_stats();
            const bool ok = before.blocks == 1 && after_big.blocks == 2 &&
                            after_big.last_block_size == 5001 && after_big.remaining == 0 &&
                            after_small.blocks == 3 && after_small.last_block_size == 4096 &&
                            after_small.remaining == 4096 - 6;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(name_t, ConcurrentInterningGivesOnePointerPerText) {
    std::vector<std::vector<const char*>> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t != seen.size(); ++t) {
        threads.emplace_back([&seen, t] {
            for (int i = 0; i != 500; ++i) {
                const std::string text = "concurrent_" + std::to_string(i);
                seen[t].push_back(name_t(text.c_str()).c_str());
            }
        });
    }
    for (std::thread& th : threads) {
        th.join();
    }
    for (std::size_t t = 1; t != seen.size(); ++t) {
        EXPECT_EQ(seen[t], seen[0]);
    }
    EXPECT_EQ(std::unordered_set<const char*>(seen[0].begin(), seen[0].end()).size(), 500u);
}

} // namespace
