/*
 * Checks the conversion between raw bytes and XML entity text, from the name table up to whole
 * strings. Two small wrappers turn `std::string` into `string_t` and back, so the tests can list
 * plain literals. The table tests come first, then escaping and unescaping by example rows,
 * failures, a round trip over the byte values, and last the predicates and digit parsers.
 */
#include "script/xml_entities.hpp"

#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

using velmor::string_t;

std::string escape(const std::string& s) {
    return velmor::XmlEscapeText(string_t(s)).str();
}
std::string unescape(const std::string& s) {
    return velmor::XmlUnescapeText(string_t(s)).str();
}

TEST(xml_entities, TableHoldsDistinctNamesAndCodePoints) {
    const auto& table = velmor::EntityTableInit();
    EXPECT_EQ(table.size(), 256u);
    std::set<std::string> names;
    std::set<std::uint32_t> code_points;
    for (const velmor::entity_t& e : table) {
        names.insert(e.name.str());
        code_points.insert(e.code_point);
    }
    // A set drops duplicates, so 256 entries left in each shows that no name and no code point
    // occurs twice. That keeps the lookup unambiguous in both directions.
    EXPECT_EQ(names.size(), 256u);
    EXPECT_EQ(code_points.size(), 256u);
    EXPECT_EQ(table.back().name.str(), "apos");
    EXPECT_EQ(&velmor::EntityTableInit(), &table); // built once

    EXPECT_EQ(velmor::CodePointToEntityName(160).str(), "nbsp");
    EXPECT_EQ(velmor::CodePointToEntityName(8364).str(), "euro");
    // Name lookup isn't limited to one byte: 977 comes back whole here, while unescaping text
    // drops code points above 255.
    EXPECT_EQ(velmor::EntityNameToCodePoint(string_t("thetasym")), 977u);
    EXPECT_EQ(velmor::EntityNameToCodePoint(string_t("Yuml")), 376u);
    try {
        velmor::CodePointToEntityName(0x41);
        FAIL();
    } catch (const std::range_error& e) {
        EXPECT_STREQ(e.what(), "code point not found");
    }
}

TEST(xml_entities, Escape) {
    struct row {
        std::string in;
        std::string out;
    };
    // Bytes with a table name take it, as 0xE9 gives `&eacute;`; control and high bytes without
    // one become `&#x` and two uppercase hex digits.
    const row rows[] = {
        {"", ""},
        {"a<b&c", "a&lt;b&amp;c"},
        {"\"'<>", "&quot;&apos;&lt;&gt;"},
        {"a\tb\nc\rd", "a&tab;b&lf;c&cr;d"},
        {"plain text 123 ~!", "plain text 123 ~!"},
        {"\x80", "&#x80;"},
        {"\x01", "&#x01;"},
        {"\x7F", "&#x7F;"},
        {std::string(1, '\0'), "&#x00;"},
        {"\xE9", "&eacute;"},
        {"\xA0", "&nbsp;"},
        {"\xFF", "&yuml;"},
        {"\x9F", "&#x9F;"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(escape(r.in), r.out) << r.in;
    }
}

TEST(xml_entities, Unescape) {
    struct row {
        std::string in;
        std::string out;
    };
    // 0x20AC is 8364, the code point of `euro`, so the named and the numeric form both vanish from
    // the result.
    const row rows[] = {
        {"", ""},
        {"&amp;", "&"},
        {"&#65;&#x41;", "AA"},
        {"&#X41;", std::string(1, '\0')}, // an uppercase X reads as an empty decimal number
        {"&#0;", std::string(1, '\0')},
        {"x&euro;y", "xy"}, // above 255: nothing
        {"&#x20AC;", ""},
        {"&#65abc;", "A"},              // decimal digits up to the first non-digit
        {"&#x;", std::string(1, '\0')}, // no digits: 0
        {"a &amp b", "a "},             // '&' without a later ';' ends the text
        {"tail&", "tail"},
        {"&lt;tag attr=&quot;v&quot;&gt;", "<tag attr=\"v\">"},
        {"&tab;&lf;&cr;", "\t\n\r"},
        {"&#4294967361;", "A"}, // 2^32 + 65 wraps
    };
    for (const row& r : rows) {
        EXPECT_EQ(unescape(r.in), r.out) << r.in;
    }
}

TEST(xml_entities, UnknownNamesRaise) {
    // Names are case-sensitive, and `&#;` fails as a name although `&#x;` reads as 0.
    for (const char* text : {"&nosuch;", "&;", "a&AMP;b", "&#;", "&x41;"}) {
        try {
            unescape(text);
            ADD_FAILURE() << text;
        } catch (const std::range_error& e) {
            EXPECT_STREQ(e.what(), "entity name not found") << text;
        }
    }
}

TEST(xml_entities, EveryByteRoundTrips) {
    std::string all;
    // The counter is an `int` because a `char` could never reach 256.
    for (int c = 1; c != 256; ++c) {
        all.push_back(static_cast<char>(c));
    }
    const std::string escaped = escape(all);
    EXPECT_EQ(unescape(escaped), all);
    EXPECT_TRUE(velmor::NeedsEntityEscape(string_t(all)));
    EXPECT_TRUE(velmor::HasEntityReference(string_t(escaped)));
}

TEST(xml_entities, Predicates) {
    EXPECT_FALSE(velmor::NeedsEntityEscape(string_t()));
    EXPECT_FALSE(velmor::NeedsEntityEscape(string_t("plain")));
    EXPECT_TRUE(velmor::NeedsEntityEscape(string_t("a&b")));
    EXPECT_TRUE(velmor::NeedsEntityEscape(string_t("\x81")));
    EXPECT_FALSE(velmor::HasEntityReference(string_t()));
    EXPECT_FALSE(velmor::HasEntityReference(string_t("; then &")));
    EXPECT_TRUE(velmor::HasEntityReference(string_t("& later ;")));

    // Starting from 99 shows that the parser overwrites `v` instead of adding digits to it.
    std::uint32_t v = 99;
    const char hex[] = "1fG";
    // Parsing stops at `G`, index 2, and returns that position; 1 * 16 + 15 = 31.
    EXPECT_EQ(velmor::ParseHexCodePoint(hex, hex + 3, v), hex + 2);
    EXPECT_EQ(v, 0x1Fu);
    const char dec[] = "42x";
    EXPECT_EQ(velmor::ParseDecimalCodePoint(dec, dec + 3, v), dec + 2);
    EXPECT_EQ(v, 42u);
}

} // namespace
