#include "script/string_t.hpp"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/failing_allocator.hpp"

namespace {

using velmor::string_t;
using velmor::wide_string_t;
using velmor_test::failing_allocator;

std::string bytes_of(const string_t& s) {
    return std::string(s.storage().begin(), s.storage().end());
}

TEST(string_t, EmptyStringsOwnNoBlock) {
    const char* empty_range = "xyz";
    for (const string_t& s : {string_t(), string_t(""), string_t(empty_range, empty_range),
                              string_t(std::string()), string_t(nullptr)}) {
        EXPECT_FALSE(s.storage().has_block());
        EXPECT_STREQ(s.c_str(), "");
        EXPECT_EQ(s.size(), 0u);
        EXPECT_EQ(s.capacity(), 0u);
    }
    EXPECT_EQ(sizeof(string_t), sizeof(void*));
}

TEST(string_t, StorageKeepsOneTerminatingNul) {
    const string_t abc("abc");
    EXPECT_EQ(bytes_of(abc), std::string("abc\0", 4));
    EXPECT_EQ(abc.storage().capacity(), 4u);
    EXPECT_EQ(abc.capacity(), 3u);
    EXPECT_EQ(abc.size(), 3u);

    string_t x;
    x.push_back('x');
    EXPECT_EQ(bytes_of(x), std::string("x\0", 2));

    string_t abcx("abc");
    abcx.push_back('x');
    EXPECT_EQ(bytes_of(abcx), std::string("abcx\0", 5));
    EXPECT_STREQ(abcx.c_str(), "abcx");

    // embedded NULs are stored and counted
    const string_t nul(std::string("a\0b", 3));
    EXPECT_EQ(nul.size(), 3u);
    EXPECT_EQ(bytes_of(nul), std::string("a\0b\0", 4));
}

TEST(string_t, AppendResizeAndConversions) {
    string_t s("ab");
    s.append("cd", 2);
    s += "ef";
    s += s; // from itself
    EXPECT_EQ(s.str(), "abcdefabcdef");
    EXPECT_EQ(static_cast<std::string>(s), "abcdefabcdef");
    s.append(s.begin(), s.begin()); // an empty range changes nothing
    EXPECT_EQ(s.size(), 12u);

    // resize keeps the text NUL-terminated either way
    s.resize(3);
    EXPECT_EQ(bytes_of(s), std::string("abc\0", 4));
    s.resize(5);
    EXPECT_EQ(bytes_of(s), std::string("abc\0\0\0", 6));
    EXPECT_EQ(s.size(), 5u);
    s.resize(0);
    EXPECT_TRUE(s.empty());
    EXPECT_STREQ(s.c_str(), "");

    std::ostringstream out;
    out << string_t("printed");
    EXPECT_EQ(out.str(), "printed");
    EXPECT_TRUE(string_t("a") < string_t("b"));
    EXPECT_EQ(string_t("same"), string_t(std::string("same")));
    EXPECT_NE(string_t("same"), string_t("Same"));
}

TEST(string_t, CopiesAreIndependentAndMovesEmptyTheSource) {
    auto* copy = new string_t("independent");
    string_t original(*copy);
    EXPECT_NE(original.c_str(), copy->c_str());
    delete copy;
    EXPECT_STREQ(original.c_str(), "independent");

    const char* data = original.c_str();
    string_t moved(std::move(original));
    EXPECT_EQ(moved.c_str(), data);
    EXPECT_TRUE(original.empty()); // NOLINT(bugprone-use-after-move)
    EXPECT_FALSE(original.storage().has_block());
}

TEST(string_t, FailedAllocationRaisesBadAllocation) {
    failing_allocator::reset();
    {
        string_t s(velmor::capture_allocator<char>(failing_allocator::table()));
        s += "abc";
        failing_allocator::arm(1);
        try {
            s += "a longer tail that must grow the block";
            FAIL();
        } catch (const std::bad_alloc& e) {
            EXPECT_STREQ(e.what(), "bad allocation");
        }
        EXPECT_EQ(s.str(), "abc");
        failing_allocator::arm(1);
        EXPECT_THROW(s.push_back('d'), std::bad_alloc);
        EXPECT_EQ(s.str(), "abc");
        EXPECT_STREQ(s.c_str(), "abc");
    }
    EXPECT_EQ(failing_allocator::live(), 0u);
}

TEST(wide_string_t, SameRulesForSixteenBitUnits) {
    const wide_string_t empty(u"");
    EXPECT_FALSE(empty.storage().has_block());
    EXPECT_EQ(empty.c_str()[0], u'\0');

    wide_string_t w(u"h\u00e9");
    EXPECT_EQ(w.size(), 2u);
    EXPECT_EQ(w.storage().size(), 3u);
    w.push_back(u'!');
    const char16_t tail[] = u"\u4e2d";
    w.append(tail, tail + 1);
    EXPECT_EQ(std::u16string(w.c_str()), u"h\u00e9!\u4e2d");
    w.append(tail, tail); // empty range: unchanged
    EXPECT_EQ(w.size(), 4u);
}

} // namespace
