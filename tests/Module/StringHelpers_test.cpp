#include "Module/StringHelpers.hpp"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(StringHelpersTest, AsciiToUTF16StringWidensUpToTheNul) {
    struct Case {
        const char* text;
        const char16_t* expected;
    };
    const Case cases[] = {
        {"", u""}, {"DelayUI", u"DelayUI"}, {"a\0b", u"a"}, {nullptr, u""},
    };
    for (const Case& c : cases) {
        UTF16String out = u"previous";
        EXPECT_EQ(&oxcui::AsciiToUTF16String(out, c.text), &out);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(StringHelpersTest, IntToUTF16StringSignedAndUnsigned) {
    UTF16String out;
    EXPECT_EQ(oxcui::IntToUTF16String(out, std::int32_t{-1}), u"-1");
    EXPECT_EQ(oxcui::IntToUTF16String(out, std::int32_t{0}), u"0");
    EXPECT_EQ(oxcui::IntToUTF16String(out, std::numeric_limits<std::int32_t>::min()),
              u"-2147483648");
    EXPECT_EQ(oxcui::IntToUTF16String(out, std::numeric_limits<std::uint32_t>::max()),
              u"4294967295");
    EXPECT_EQ(oxcui::IntToUTF16String(out, std::uint32_t{1024}), u"1024");
    EXPECT_EQ(oxcui::IntToUTF16String(12), u"12");
}

} // namespace
