#include "kvoui/UI_NodeArchive.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

using kvoui::ui::ArchiveDocument;
using kvoui::ui::ArchiveError;
using kvoui::ui::ArchiveValue;
using kvoui::ui::ParseNodeArchive;
using Kind = ArchiveValue::Kind;

std::string Doc(const std::string& pairs) {
    return "<?xml version='1.0'?>\r\n<prop.map version='4'>\r\n<prop.list>\r\n" + pairs +
           "</prop.list>\r\n</prop.map>\r\n";
}

std::string Pair(const std::string& key, const std::string& value) {
    return "<prop.pair>\r\n<key>" + key + "</key>\r\n" + value + "\r\n</prop.pair>\r\n";
}

ArchiveDocument Parse(const std::string& text) {
    return ParseNodeArchive("Test", text.data(), text.size());
}

TEST(UI_NodeArchive, ReadsEveryValueType) {
    std::string text =
        Doc(Pair("b", "<true/>") + Pair("c", "<false/>") +
            Pair("i", "<int type='signed' size='32'>-2147483648</int>") +
            Pair("u", "<int type='unsigned' size='32'>4294967295</int>") +
            Pair("f", "<float>34.539062</float>") + Pair("d", "<double>0.1</double>") +
            Pair("s", "<string>SE_Slider_Pan</string>") + Pair("e", "<ustring/>") +
            Pair("t", "<ustring>Caf&#233; &amp; more</ustring>") +
            Pair("a", "<array>\r\n<array.type>\r\n<ustring/>\r\n</array.type>\r\n"
                      "<ustring>One</ustring>\r\n<ustring/>\r\n</array>") +
            Pair("l", "<prop.list>\r\n" + Pair(".aptype", "<int type='signed' size='32'>1</int>") +
                          "</prop.list>"));
    const ArchiveDocument document = Parse(text);
    const ArchiveValue& top = document.Top();
    ASSERT_EQ(top.kind, Kind::List);
    ASSERT_EQ(top.Entries().size(), 11u);
    EXPECT_EQ(top.Entries()[0].key, "b"); // document order is kept
    EXPECT_TRUE(top.Find("b")->boolean);
    EXPECT_FALSE(top.Find("c")->boolean);
    EXPECT_EQ(top.Find("i")->kind, Kind::Int32);
    EXPECT_EQ(top.Find("i")->integer, -2147483648LL);
    EXPECT_EQ(top.Find("u")->kind, Kind::UInt32);
    EXPECT_EQ(top.Find("u")->integer, 4294967295LL);
    EXPECT_EQ(top.Find("f")->number, static_cast<double>(34.539062f));
    EXPECT_EQ(top.Find("d")->number, 0.1);
    EXPECT_EQ(top.Find("s")->Text(), "SE_Slider_Pan");
    EXPECT_TRUE(top.Find("e")->UText().empty());
    EXPECT_EQ(top.Find("t")->UText(), u"Caf\u00e9 & more");
    ASSERT_EQ(top.Find("a")->Items().size(), 2u);
    EXPECT_EQ(top.Find("a")->Items()[0], "One");
    EXPECT_TRUE(top.Find("a")->Items()[1].empty());
    EXPECT_EQ(top.Find("l")->Find(".aptype")->integer, 1);
    EXPECT_EQ(top.Find("missing"), nullptr);
    EXPECT_EQ(top.Find("s")->line, 30); // lines count in CR LF documents
}

struct BadCase {
    const char* what;
    std::string text;
    const char* message; // expected substring
};

TEST(UI_NodeArchive, MalformedDocumentsNameTheArchiveAndTheFault) {
    const std::string good = Doc(Pair("k", "<true/>"));
    const BadCase cases[] = {
        {"empty", "", "UI node archive \"Test\": the archive is empty"},
        {"truncated", good.substr(0, good.size() / 2), "malformed XML"},
        {"not xml", "hello", "malformed XML"},
        {"wrong root", "<prop.list/>", "the document element is not prop.map"},
        {"no version", "<prop.map><prop.list/></prop.map>", "no version '4'"},
        {"version 3", "<prop.map version='3'><prop.list/></prop.map>", "no version '4'"},
        {"two lists", "<prop.map version='4'><prop.list/><prop.list/></prop.map>",
         "exactly one prop.list"},
        {"bad int", Doc(Pair("k", "<int type='signed' size='32'>12x</int>")),
         "bad signed 32-bit int \"12x\""},
        {"int too big", Doc(Pair("k", "<int type='signed' size='32'>2147483648</int>")),
         "bad signed 32-bit int"},
        {"negative unsigned", Doc(Pair("k", "<int type='unsigned' size='32'>-1</int>")),
         "bad unsigned 32-bit int"},
        {"int size", Doc(Pair("k", "<int type='signed' size='64'>1</int>")), "size '32'"},
        {"int type", Doc(Pair("k", "<int size='32'>1</int>")), "type 'signed' or 'unsigned'"},
        {"bad float", Doc(Pair("k", "<float>1.5.2</float>")), "bad float \"1.5.2\""},
        {"empty double", Doc(Pair("k", "<double></double>")), "bad double"},
        {"nan", Doc(Pair("k", "<double>nan</double>")), "bad double \"nan\""},
        {"float overflow", Doc(Pair("k", "<float>1e39</float>")), "bad float \"1e39\""},
        {"unknown element", Doc(Pair("k", "<quaternion/>")), "unknown value element quaternion"},
        {"pair without value", Doc("<prop.pair><key>k</key></prop.pair>"),
         "prop.pair must hold a key and one value"},
        {"duplicate key", Doc(Pair("k", "<true/>") + Pair("k", "<false/>")),
         "key \"k\" appears twice"},
        {"stray text", Doc("junk" + Pair("k", "<true/>")), "unexpected text in prop.list"},
        // A list's text is its first fault, even after a pair, or a nested list, that is wrong.
        {"text after a bad pair", Doc(Pair("k", "<quaternion/>") + "junk"),
         "line 7: unexpected text in prop.list"},
        {"text after a bad nested list",
         Doc(Pair("k", "<prop.list>" + Pair("n", "<int/>") + "</prop.list>") + "junk"),
         "unexpected text in prop.list"},
        {"array type", Doc(Pair("k", "<array><array.type><int/></array.type></array>")),
         "array item type must be ustring"},
        {"array item",
         Doc(Pair("k", "<array><array.type><ustring/></array.type><string/></array>")),
         "array item is string"},
        {"element in leaf", Doc(Pair("k", "<string><b/></string>")), "must not hold elements"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Parse(c.text);
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("UI node archive \"Test\": ", 0), 0u) << e.what();
            EXPECT_EQ(e.GetArchive(), "Test");
        }
    }
}

TEST(UI_NodeArchive, DeepNestingIsAnErrorNotAStackOverflow) {
    std::string open;
    std::string close;
    for (int i = 0; i < 5000; ++i) {
        open += "<prop.list><prop.pair><key>k</key>";
        close += "</prop.pair></prop.list>";
    }
    std::string text = "<prop.map version='4'>" + open + "<true/>" + close + "</prop.map>";
    EXPECT_THROW(
        {
            try {
                Parse(text);
            } catch (const ArchiveError& e) {
                EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos);
                throw;
            }
        },
        ArchiveError);
}

} // namespace
