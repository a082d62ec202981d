/*
 * Checks ParseNodeArchive, from XML text to the typed values of an ArchiveDocument or the message
 * of an ArchiveError. Most inputs are put together by Doc and Pair, whose fixed line layout lets
 * line numbers be worked out by hand. Later tests read one text in two ways, as it stands and with
 * a comment added by ThroughTree, or from a pointer and from a vector handed over, and need both
 * results to agree. ExpectSame compares two value trees, and FaultOf turns a failed read into a
 * string, so faults can be compared too.
 */
#include "kvoui/UI_NodeArchive.hpp"

#include <charconv>
#include <cstring>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kvoui::ui::ArchiveDocument;
using kvoui::ui::ArchiveEntry;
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
    // The size goes along with the pointer, so a zero byte inside the text reaches the reader
    // instead of ending the input. The name "Test" is what the expected messages begin with.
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
    // The checks below index Entries and follow the pointers that Find returns, so a wrong kind or
    // count has to end the test here.
    ASSERT_EQ(top.kind, Kind::List);
    ASSERT_EQ(top.Entries().size(), 11u);
    EXPECT_EQ(top.Entries()[0].key, "b"); // document order is kept
    EXPECT_TRUE(top.Find("b")->boolean);
    EXPECT_FALSE(top.Find("c")->boolean);
    EXPECT_EQ(top.Find("i")->kind, Kind::Int32);
    // The two ints stand at the ends of their ranges, -2^31 here and 2^32 - 1 below. Both are read
    // back from the same field, which therefore has to be wider than 32 bits, with kind telling
    // the two apart.
    EXPECT_EQ(top.Find("i")->integer, -2147483648LL);
    EXPECT_EQ(top.Find("u")->kind, Kind::UInt32);
    EXPECT_EQ(top.Find("u")->integer, 4294967295LL);
    // A float is rounded to 32 bits and then widened: 34.539062 becomes 34.5390625, the nearest
    // float. Reading the text straight into a double would give another value and fail this exact
    // comparison.
    EXPECT_EQ(top.Find("f")->number, static_cast<double>(34.539062f));
    EXPECT_EQ(top.Find("d")->number, 0.1);
    EXPECT_EQ(top.Find("s")->Text(), "SE_Slider_Pan");
    EXPECT_TRUE(top.Find("e")->UText().empty());
    EXPECT_EQ(top.Find("t")->UText(), u"Caf\u00e9 & more");
    // The ustring inside array.type names the item type and is not an item, while the empty
    // ustring at the end is one. That makes two items from three ustring elements.
    ASSERT_EQ(top.Find("a")->Items().size(), 2u);
    EXPECT_EQ(top.Find("a")->Items()[0], "One");
    EXPECT_TRUE(top.Find("a")->Items()[1].empty());
    EXPECT_EQ(top.Find("l")->Find(".aptype")->integer, 1);
    EXPECT_EQ(top.Find("missing"), nullptr);
    EXPECT_EQ(top.Find("s")->line, 30); // lines count in CR LF documents
}

// Numbers are read as from_chars reads them (floats then rounded to 32 bits), whether short
// decimals or not, to the last bit.
TEST(UI_NodeArchive, NumbersReadAsFromCharsReadsThem) {
    // Several texts sit where rounding shows. 9007199254740993 is 2^53 + 1, which no double holds,
    // so it becomes 9007199254740992. 16777217 is 2^24 + 1, exact as a double but 16777216 as a
    // float. The texts of 15 and 16 digits and the leading zeros of 00012.50 try the length of the
    // digit string rather than the size of the number.
    const char* const texts[] = {
        "0",
        "-0",
        "7",
        "1.5",
        "0.1",
        "-2.675",
        "34.539062",
        "0.000000000000001",
        "123456789012345",
        "1234567890123456",
        "9007199254740993",
        "16777217",
        "0.30000000000000004",
        "3.4028235e38",
        "1.17549435e-38",
        "00012.50",
    };
    for (const char* number : texts) {
        SCOPED_TRACE(number);
        const std::string text(number);
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        // The float is padded with blanks and the double is not, so one document also covers the
        // trimming of numbers. from_chars itself does not skip leading blanks.
        const ArchiveDocument document = Parse(Doc(Pair("d", "<double>" + text + "</double>") +
                                                   Pair("f", "<float> " + text + " </float>")));
        const double d = document.Top().Find("d")->number;
        const double f = document.Top().Find("f")->number;
        // Comparing bytes tells -0 from 0, which == would treat as equal.
        EXPECT_EQ(std::memcmp(&d, &expected, sizeof d), 0);
        // The expected float goes from decimal to double and then to float, so the reader has to
        // give the same bits as these two roundings.
        const double rounded = static_cast<double>(static_cast<float>(expected));
        EXPECT_EQ(std::memcmp(&f, &rounded, sizeof f), 0);
    }
}

// One faulty document for the table below. The text is a std::string because many cases are
// assembled at run time, while the other two members point at literals.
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
            // Reached only when Parse did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // rfind with position 0 can match only at the start, so this checks the prefix, while
            // the find above accepts the message anywhere.
            EXPECT_EQ(std::string(e.what()).rfind("UI node archive \"Test\": ", 0), 0u) << e.what();
            EXPECT_EQ(e.GetArchive(), "Test");
        }
    }
}

// The reader takes documents that use plain elements, attributes and texts straight from their
// bytes; a comment before the document element (after the declaration, on its line) makes it
// read the same document through pugixml's tree. Both readings must agree on every value and
// fault.
std::string ThroughTree(std::string text) {
    // Without a declaration the comment goes to the very start. With one it must follow it,
    // because XML allows nothing ahead of the declaration. For <?xml version='1.0'?> the end mark
    // is found at 19, so the comment goes in at 21.
    std::size_t at = 0;
    if (text.rfind("<?xml", 0) == 0) {
        const std::size_t declarationEnd = text.find("?>");
        if (declarationEnd == std::string::npos) {
            ADD_FAILURE() << "a case with an unclosed declaration is not read through the tree";
            return text;
        }
        at = declarationEnd + 2;
    }
    // The inserted comment holds no line break, so the elements keep their line numbers. The
    // comparisons of lines and messages depend on that.
    return text.insert(at, "<!-- read through the tree -->");
}

// Walks two value trees in step and reports differences under a path such as top/k/n. A failed
// ASSERT leaves just the current call, so the callers go on with the next entry. Kind and sizes
// are asserted because the steps after them choose fields or index by them.
void ExpectSame(const ArchiveValue& a, const ArchiveValue& b, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.line, b.line);
    EXPECT_EQ(a.boolean, b.boolean);
    if (a.kind == Kind::Float || a.kind == Kind::Double) {
        // Compared by bytes, so that a -0 read as 0 counts as a difference.
        EXPECT_EQ(std::memcmp(&a.number, &b.number, sizeof a.number), 0);
    } else if (a.kind == Kind::Int32 || a.kind == Kind::UInt32) {
        EXPECT_EQ(a.integer, b.integer);
    }
    EXPECT_EQ(a.Text(), b.Text());
    // Two empty views compare equal even if one of them has a null pointer, so this is checked
    // apart from the contents.
    EXPECT_EQ(a.Text().data() == nullptr, b.Text().data() == nullptr);
    ASSERT_EQ(a.Items().size(), b.Items().size());
    for (std::size_t i = 0; i < a.Items().size(); ++i) {
        EXPECT_EQ(a.Items()[i], b.Items()[i]);
    }
    ASSERT_EQ(a.Entries().size(), b.Entries().size());
    for (std::size_t i = 0; i < a.Entries().size(); ++i) {
        const ArchiveEntry& x = a.Entries()[i];
        const ArchiveEntry& y = b.Entries()[i];
        EXPECT_EQ(x.key, y.key);
        ExpectSame(x.value, y.value, where + "/" + std::string(x.key));
    }
}

// The message of the fault of `text`, or "" when it reads.
std::string FaultOf(const std::string& text) {
    try {
        // The document is dropped; only whether the read throws matters. Other exception types are
        // not caught and fail the calling test.
        Parse(text);
    } catch (const ArchiveError& e) {
        return e.what();
    }
    return "";
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the carriage returns, which are part of what is read. A file that cannot
    // be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(UI_NodeArchive, PlainDocumentsReadAsThroughTheTree) {
    // Each value here has to be readable, since a throw from either reading ends the test. In the
    // case with two type attributes, -1 reads only because the first one, signed, counts; as
    // unsigned it would be a fault.
    const char* const cases[] = {
        // blank leaves hold nothing, with or without carriage returns
        "<string> \t </string>",
        "<ustring>\r\n\r\n</ustring>",
        "<true>\n</true>",
        // texts keep their blanks, line feeds and bytes as they stand
        "<string>  a b  </string>",
        "<ustring>Caf\xc3\xa9 a>b \"q\" 'r' ]]></ustring>",
        "<string>one\ntwo\n</string>",
        // references and carriage returns in texts are the tree's to read
        "<string>a &bogus; &amp; b</string>",
        "<string>a\r\nb\rc</string>",
        // numbers may be padded
        "<float> 1.5\n</float>",
        "<double>\t-0</double>",
        "<int type='signed' size='32'>\n-7\n</int>",
        // attributes in either quotes, spaced, unknown ones ignored, the first of a name counts
        "<int type=\"unsigned\" size=\"32\">4294967295</int>",
        "<int\r\n type='signed'\tsize='32' extra='x y'>1</int>",
        "<int type='signed' type='unsigned' size='32'>-1</int>",
        // spaces before the end of a tag, empty elements
        "<prop.list ><prop.pair ><key >k</key ><true /></prop.pair ></prop.list >",
        "<prop.list/>",
        "<array><array.type><ustring>x</ustring></array.type></array>",
        ("<array>\n<array.type> <ustring/> </array.type>\n<ustring> a </ustring><ustring/>"
         "<ustring>  </ustring></array>"),
    };
    for (const char* value : cases) {
        SCOPED_TRACE(value);
        // The key carries blanks at both ends, and a second pair follows the value, so a reader
        // that stops at the wrong place after the value shows up in the next entry.
        const std::string text = Doc(Pair(" key one ", value) + Pair("n", "<false/>"));
        // Both documents are temporaries that live until the end of this statement, which keeps
        // the references from Top valid during the comparison.
        ExpectSame(Parse(text).Top(), Parse(ThroughTree(text)).Top(), "top");
    }
    for (const char* name : {"StereoExpander", "NotchFilter", "ScientificFilter"}) {
        SCOPED_TRACE(name);
        const std::string text = ReadFile(std::string(OXCUI_ARCHIVE_DIR) + "/" + name + ".xml");
        ASSERT_FALSE(text.empty());
        const ArchiveDocument plain = Parse(text);
        const ArchiveDocument tree = Parse(ThroughTree(text));
        ExpectSame(plain.Top(), tree.Top(), name);
    }
}

// Faults at and beyond the edges of plain documents, malformed XML among them: the message,
// line included, is the one the tree gives.
TEST(UI_NodeArchive, FaultsOfPlainDocumentsAreTheTreesFaults) {
    const std::string good = Doc(Pair("k", "<true/>"));
    // The first case cuts three bytes, the final > and the line break, so the last closing tag
    // stays open. The case with a zero byte gives its length of 3, because a string built from the
    // bare literal would stop at the zero.
    const std::string cases[] = {
        good.substr(0, good.size() - 3),
        good + "<prop.map version='4'><prop.list/></prop.map>",
        "<?xml version='1.0'?><prop.map version='4'><prop.list/></prop.mop>",
        "<prop.map version='4'><prop.list></prop.map>",
        "<prop.map version=4><prop.list/></prop.map>",
        "<prop.map version='4' ><prop.list/></prop.map version='4'>",
        "<prop.map version='4\n'><prop.list/></prop.map>",
        "<prop.map><prop.list/></prop.map>",
        "<prop.map version='4'><prop.list/>x</prop.map>",
        "<prop.map version='4'><prop.pair/></prop.map>",
        Doc(Pair("k", "<string>a</strin>")),
        Doc(Pair("k", "<string>" + std::string("a\0b", 3) + "</string>")),
        Doc(Pair("k", "<true>x</true>")),
        Doc(Pair("k", "<int type='signed'>1</int>")),
        Doc(Pair("k", "<int type='signed ' size='32'>1</int>")),
        Doc(Pair("k", "<int type='signed' size='32'>1 2</int>")),
        Doc(Pair("k", "<float>1e39</float>")),
        Doc(Pair("k", "<key>k</key>")),
        Doc(Pair("", "<true/>")),
        Doc(Pair("  ", "<true/>")),
        Doc(Pair("k", "<true/>") + Pair("k", "<true/>")),
        Doc(Pair("k", "<true/><false/>")),
        Doc(Pair("k", "<prop.list>\n" + Pair("n", "<int/>") + "</prop.list>") + "junk"),
        Doc(Pair("k", "<array><array.type/></array>")),
        Doc(Pair("k", "<array><array.type><ustring/><ustring/></array.type></array>")),
        Doc(Pair("k", "<array><array.type><ustring/></array.type>x<ustring/></array>")),
        Doc(Pair("k", "<array><array.type><ustring/></array.type><ustring><b/></ustring></array>")),
        Doc("<prop.pair><key>k</key><true/><false/></prop.pair>"),
        Doc("<prop.pair><true/><key>k</key></prop.pair>"),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const std::string fault = FaultOf(text);
        // If neither reading found a fault, both strings would be empty and the next check would
        // pass, so the fault itself is required first.
        EXPECT_NE(fault, "");
        EXPECT_EQ(fault, FaultOf(ThroughTree(text)));
    }
}

// A document that takes its bytes over reads as one read from a pointer, faults included,
// and keeps the bytes as they were given: pugixml parses in place, and kept bytes are
// compared with those of later loads. A plain document's texts lie in the kept bytes, also
// when the closing zero has to move them (no capacity to spare).
TEST(UI_NodeArchive, DocumentsTakingTheirBytesReadAsFromAPointer) {
    const std::string plain =
        Doc(Pair("s", "<string>a b</string>") + Pair("t", "<ustring>x</ustring>") +
            Pair("a", "<array><array.type><ustring/></array.type><ustring>y</ustring></array>"));
    const std::string texts[] = {
        plain,
        ThroughTree(plain),
        Doc(Pair("s", "<string>a &amp; b\r\nc</string>")),
        ReadFile(std::string(OXCUI_ARCHIVE_DIR) + "/NotchFilter.xml"),
        Doc(Pair("k", "<string>a</strin>")),
        ThroughTree(Doc(Pair("k", "<true>x</true>"))),
    };
    for (const std::string& text : texts) {
        for (const bool spare : {false, true}) {
            SCOPED_TRACE(text.substr(0, 80) + (spare ? " (spare capacity)" : ""));
            std::vector<unsigned char> bytes;
            // The reserve decides whether one more byte fits behind the text without moving it:
            // size() leaves no room asked for, size() + 1 leaves one.
            bytes.reserve(text.size() + (spare ? 1 : 0));
            bytes.assign(text.begin(), text.end());
            // Reading from a pointer gives the expected result: either a message, which must come
            // back unchanged, or a tree to compare with.
            const std::string fault = FaultOf(text);
            if (!fault.empty()) {
                try {
                    ParseNodeArchive("Test", std::move(bytes));
                    ADD_FAILURE() << "no error";
                } catch (const ArchiveError& e) {
                    EXPECT_EQ(e.what(), fault);
                }
                continue;
            }
            const ArchiveDocument taken = ParseNodeArchive("Test", std::move(bytes));
            ExpectSame(taken.Top(), Parse(text).Top(), "top");
            const std::span<const unsigned char> source = taken.Source();
            // The text itself is compared, not only its length, so any byte that parsing changed
            // in the kept source is found.
            ASSERT_EQ(std::string(source.begin(), source.end()), text);
            // Only for the plain document must the view point into the source. The end of the view
            // may equal the end of the source, since it is one past the last character.
            if (text == plain) {
                const auto* begin = reinterpret_cast<const char*>(source.data());
                const std::string_view s = taken.Top().Find("s")->Text();
                EXPECT_TRUE(s.data() >= begin && s.data() + s.size() <= begin + source.size());
            }
        }
    }
    EXPECT_THROW(ParseNodeArchive("Test", std::vector<unsigned char>{}), ArchiveError);
    // A document read from a pointer keeps no source, so Source is empty even though the read
    // succeeded.
    EXPECT_TRUE(Parse(plain).Source().empty());
}

// Nests 5000 lists, each inside a pair of the one before, which makes 10000 elements on the way to
// the innermost value. The reader has to give up with an ArchiveError before its depth uses up the
// stack.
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
                // Passes the same error on after its text is checked; without this EXPECT_THROW
                // would see no exception and fail.
                throw;
            }
        },
        ArchiveError);
}

} // namespace
