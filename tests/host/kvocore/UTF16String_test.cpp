/*
 * Checks the string helpers at their edges: widening bytes, converting between UTF-8 and UTF-16,
 * formatting numbers and replacing text.
 */
#include "kvocore/UTF16String.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using kvocore::utility::NumberToString;
using kvocore::utility::ReplaceInString;

TEST(UTF16StringTest, AsciiToUTF16WidensBytesAndStopsAtLength) {
    UTF16String out = u"old";
    // The fourth byte is negative where char is signed; sign extension would give 0xFFE9 instead
    // of 0x00E9.
    kvocore::utility::AsciiToUTF16(out, "abc\xe9xyz", 4);
    EXPECT_EQ(out, u"abc\u00e9");
    kvocore::utility::AsciiToUTF16(out, "", 0);
    EXPECT_TRUE(out.empty());
}

TEST(UTF16StringTest, UTF8RoundTripAndMalformedInput) {
    // The last character needs a surrogate pair in UTF-16 and four bytes in UTF-8.
    const UTF16String text = u"Gr\u00fc\u00dfe \u266a \U0001F3B5";
    EXPECT_EQ(kvocore::utility::UTF8to16(kvocore::utility::UTF16to8(text)), text);
    // A lone surrogate and a truncated sequence become the replacement character.
    EXPECT_EQ(kvocore::utility::UTF16to8(UTF16String(1, u'\xD800')), "\xEF\xBF\xBD");
    // Both bytes of the cut sequence are replaced, one U+FFFD each.
    EXPECT_EQ(kvocore::utility::UTF8to16("a\xE2\x99"), u"a\uFFFD\uFFFD");
}

TEST(UTF16StringTest, NumberToStringKeepsDecimalsBetweenMinimumAndMaximum) {
    struct Case {
        double value;
        int minDecimals, maxDecimals, flags, maxLength;
        const char16_t* expected;
    };
    // The minimum keeps the zero in 3.0 while 7.0 with minimum 0 loses its point; -0.01 rounds to
    // zero and drops its sign; flag 1 adds a plus; length 4 cuts 123456.0 to 1234.
    const Case cases[] = {
        {2.5, 1, 2, 0, 31, u"2.5"},      {3.0, 1, 2, 0, 31, u"3.0"},
        {0.125, 1, 2, 0, 31, u"0.13"},   {-12.04, 1, 1, 0, 31, u"-12.0"},
        {-0.01, 1, 1, 0, 31, u"0.0"},    {7.0, 0, 3, 0, 31, u"7"},
        {1.23456789, 1, 5, 0, 31, u"1.23457"}, {5.0, 1, 1, 1, 31, u"+5.0"},
        {123456.0, 1, 1, 0, 4, u"1234"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberToString(c.value, c.minDecimals, c.maxDecimals, c.flags, c.maxLength),
                  c.expected)
            << c.value;
    }
    EXPECT_EQ(NumberToString(std::nan(""), 1, 1, 0, 31), u"NaN");
    EXPECT_EQ(NumberToString(-std::numeric_limits<double>::infinity(), 1, 1, 0, 31), u"-inf");
}

TEST(UTF16StringTest, ReplaceInStringFillsNumberedPlaceholders) {
    UTF16String replacements[10];
    // The other nine entries stay empty, and an empty entry counts as no replacement.
    replacements[0] = u"2.5";
    EXPECT_EQ(ReplaceInString(u"every @0 seconds", replacements, 10), u"every 2.5 seconds");
    // Placeholders without a replacement stay; a trailing "@" is kept.
    EXPECT_EQ(ReplaceInString(u"@0 @1 @", replacements, 10), u"2.5 @1 @");
    EXPECT_EQ(ReplaceInString(u"@0", nullptr, 0), u"@0");

    UTF16String text = u"aXbXc";
    // The replacement contains the search text, so the scan must continue behind what it inserted
    // or it would never end.
    EXPECT_EQ(ReplaceInString(text, u"X", u"XX"), 2u);
    EXPECT_EQ(text, u"aXXbXXc");
}

} // namespace
