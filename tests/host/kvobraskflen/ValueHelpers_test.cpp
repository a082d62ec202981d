// The value helpers of the script binding: serialisation round trips, token streams,
// dictionary union and the small conversions.

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "kvobraskflen/ScriptLexer.hpp"
#include "kvobraskflen/ValueHelpers.hpp"
#include "script/bad_cast.hpp"
#include "script/dictionary_t.hpp"
#include "script/stream_error_t.hpp"

namespace {

using velmor::any_regular_t;
using velmor::name_t;
namespace kb = kvobraskflen;

// Builds a dictionary that holds a number, a string, a boolean, a name, an empty value, an empty
// array and arrays within an array, so that one round trip covers them together. The points come
// out as [-100, -50] and [-20, -10].
any_regular_t Nested() {
    velmor::dictionary_t d;
    d[name_t("a")] = any_regular_t(1.5);
    d[name_t("s")] = any_regular_t(velmor::string_t(std::string("$$$/A/B=Text")));
    velmor::array_t points;
    for (double x : {-100.0, -20.0}) {
        velmor::array_t pair;
        pair.push_back(any_regular_t(x));
        pair.push_back(any_regular_t(x / 2));
        points.push_back(any_regular_t(pair));
    }
    d[name_t("points")] = any_regular_t(points);
    d[name_t("flag")] = any_regular_t(true);
    d[name_t("n")] = any_regular_t(name_t("add_node"));
    d[name_t("nothing")] = any_regular_t();
    d[name_t("empty_array")] = any_regular_t(velmor::array_t());
    return any_regular_t(d);
}

// Takes a std::string so that a NUL inside the text is kept, which a plain character pointer would
// cut off.
any_regular_t Text(const std::string& text) {
    return any_regular_t(velmor::string_t(text));
}

TEST(ValueHelpers, SerializationRoundTrips) {
    // Numbers keep every digit (1/3, 0.1 + 0.2) and their extremes; strings keep the characters
    // the language must escape.
    const double inf = std::numeric_limits<double>::infinity();
    for (const any_regular_t& value :
         {any_regular_t(3.25), any_regular_t(-2.0), any_regular_t(1.0 / 3.0),
          any_regular_t(0.1 + 0.2), any_regular_t(1e300), any_regular_t(-4.9e-324),
          any_regular_t(inf), any_regular_t(-inf), any_regular_t(false), any_regular_t(name_t("x")),
          Text("it's"), Text("say \"hi\""), Text("a\\b\\"), Text("two\nlines\r\tend"),
          any_regular_t(), Nested()}) {
        velmor::string_t text = kb::serialize_regular(value);
        // Two ways back are checked for the same value: through text that is parsed again, and
        // through a token stream that is evaluated without any text. Both compare exactly, so one
        // lost digit in 0.1 + 0.2 fails.
        EXPECT_EQ(kb::evaluate_serialization(text), value) << text.str();
        EXPECT_EQ(kb::evaluate_token_stream(kb::tokenize_regular(value)), value) << text.str();
    }
    velmor::dictionary_t keys; // keys that are no identifiers are written as strings
    keys[name_t("5k")] = any_regular_t(1.0);
    keys[name_t("two words")] = Text("x");
    const any_regular_t dictionary(keys);
    EXPECT_EQ(kb::evaluate_serialization(kb::serialize_regular(dictionary)), dictionary);

    // NaN is unequal to itself, so it cannot join the loop above and is checked with isnan.
    const any_regular_t nan(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(kb::evaluate_serialization(kb::serialize_regular(nan)).cast<double>()));

    // What the language cannot write is refused, not written so that it reads back otherwise.
    EXPECT_THROW(kb::serialize_regular(any_regular_t(name_t("two words"))), std::runtime_error);
    // The length of 3 is needed, as the constructor without it would stop at the NUL and pass "a".
    EXPECT_THROW(kb::serialize_regular(Text(std::string("a\0b", 3))), std::runtime_error);
}

// Whatever nesting the serializer writes reads back; one level more is refused when writing
// rather than written as text no reader takes.
TEST(ValueHelpers, SerializationNestsAsDeepAsTheReaderReads) {
    // Builds a value of exactly the given number of containers. With a leaf, a number is wrapped
    // that many times: 3 levels of arrays give [[[1]]]. Without one, the innermost empty container
    // is itself the first level, so the loop starts at 1 and 3 levels give [[[]]].
    const auto nested = [](int levels, bool dictionaries, bool leaf) {
        any_regular_t value = leaf ? any_regular_t(1.0)
                                   : (dictionaries ? any_regular_t(velmor::dictionary_t())
                                                   : any_regular_t(velmor::array_t()));
        for (int i = leaf ? 0 : 1; i < levels; ++i) {
            if (dictionaries) {
                velmor::dictionary_t d;
                d[name_t("k")] = value;
                value = any_regular_t(d);
            } else {
                velmor::array_t a;
                a.push_back(value);
                value = any_regular_t(a);
            }
        }
        return value;
    };
    // The limit is taken from the compiler that reads the text, so the writer is held to the
    // reader's own constant and the test follows if it changes.
    const int deepest = kb::ExpressionCompiler::kMaxLiteralDepth;
    for (const bool dictionaries : {false, true}) {
        for (const bool leaf : {false, true}) {
            // The leaf must not count as a level: the same depth fits with a number inside and
            // with an empty container inside.
            const any_regular_t fits = nested(deepest, dictionaries, leaf);
            EXPECT_EQ(kb::evaluate_serialization(kb::serialize_regular(fits)), fits);
            EXPECT_THROW(kb::serialize_regular(nested(deepest + 1, dictionaries, leaf)),
                         std::runtime_error);
        }
    }
}

TEST(ValueHelpers, TokenizeSerializationCompilesExpressions) {
    // The function takes its argument as a list with the source text in first place, in the manner
    // of a script call; an empty list is refused below.
    velmor::array_t args;
    args.push_back(any_regular_t(velmor::string_t(std::string("[1 + 2, {k: 3 * 2}]"))));
    any_regular_t tokens = kb::tokenize_serialization(args);
    // The tokens are evaluated apart from the text they came from: 1 + 2 gives 3 and 3 * 2 gives
    // 6, so expressions inside array and dictionary literals are compiled too.
    any_regular_t value = kb::evaluate_token_stream(tokens.cast<velmor::array_t>());
    const auto& array = value.cast<velmor::array_t>();
    EXPECT_DOUBLE_EQ(array[0].cast<double>(), 3.0);
    EXPECT_DOUBLE_EQ(velmor::dictionary_lookup(array[1].cast<velmor::dictionary_t>(), name_t("k"))
                         .cast<double>(),
                     6.0);
    EXPECT_THROW(kb::evaluate_serialization(velmor::string_t(std::string("1 +"))),
                 velmor::stream_error_t);
    // A complete expression followed by more tokens is an error; the reader does not stop after
    // the 1 and ignore the 2.
    EXPECT_THROW(kb::evaluate_serialization(velmor::string_t(std::string("1 2"))),
                 velmor::stream_error_t);
    EXPECT_THROW(kb::tokenize_serialization(velmor::array_t()), std::runtime_error);
    // A string holds no NUL character, escaped or not.
    for (const std::string& text : {std::string("\"a\0b\"", 5), std::string("\"a\\\0b\"", 6)}) {
        // The lengths 5 and 6 keep the NUL and the closing quote in the text, so the fault is the
        // NUL itself and not an unterminated string.
        EXPECT_THROW(kb::evaluate_serialization(velmor::string_t(text)), velmor::stream_error_t);
    }
}

// A host process may have set a locale whose decimal mark is a comma; script numbers are read
// with '.' all the same, on the short path and on the long one (exponents, many digits).
TEST(ValueHelpers, NumbersReadTheSameInACommaLocale) {
    const std::string dir = testing::TempDir() + "oxcui-comma-locale";
    const std::string command = "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir +
                                "/de_DE.UTF-8' >/dev/null 2>&1";
    // The compiled file decides whether the test can run, not the exit status of the command; -1
    // means that no command could be started.
    if (std::system(command.c_str()) == -1 || !std::ifstream(dir + "/de_DE.UTF-8/LC_NUMERIC"))
        GTEST_SKIP() << "no locale with a decimal comma can be made here (the locales package)";
    ::setenv("LOCPATH", dir.c_str(), 1);
    // Copied into a string, because a later setlocale() may overwrite the text its pointer refers
    // to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    // Without a comma in force the cases below would pass whatever the reader did, so the test
    // first proves its own setting.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    // A reader that follows the locale would stop at the '.' and turn "0.5" into 0. The long
    // number has 17 digits and is exactly representable as a double, so it can be compared with
    // EXPECT_EQ.
    const std::pair<const char*, double> cases[] = {{"0.5", 0.5},
                                                    {"1.5e1", 15.0},
                                                    {"2.5E-1", 0.25},
                                                    {"1234567890123456.5", 1234567890123456.5}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(kb::evaluate_serialization(velmor::string_t(std::string(text))).cast<double>(),
                  expected)
            << text;
    }
    // The locale belongs to the whole process, so it is put back before other tests run.
    std::setlocale(LC_NUMERIC, previous.c_str());
    ::unsetenv("LOCPATH");
}

TEST(ValueHelpers, DictionaryUnionLaterKeysWin) {
    velmor::dictionary_t first, second;
    first[name_t("a")] = any_regular_t(1.0);
    first[name_t("b")] = any_regular_t(2.0);
    second[name_t("b")] = any_regular_t(3.0);
    velmor::array_t args;
    args.push_back(any_regular_t(first));
    args.push_back(any_regular_t(second));
    // a is in the first dictionary alone and is kept; b is in both, and the 3 of the later one
    // replaces the 2.
    auto merged = kb::merge_dictionary_set(args).cast<velmor::dictionary_t>();
    EXPECT_DOUBLE_EQ(velmor::dictionary_lookup(merged, name_t("a")).cast<double>(), 1.0);
    EXPECT_DOUBLE_EQ(velmor::dictionary_lookup(merged, name_t("b")).cast<double>(), 3.0);
    // One argument that is no dictionary fails the whole union, even after two good ones.
    args.push_back(any_regular_t(1.0));
    EXPECT_THROW(kb::merge_dictionary_set(args), velmor::bad_cast);
}

TEST(ValueHelpers, SmallConversions) {
    velmor::dictionary_t d;
    d[name_t("k")] = any_regular_t(1.0);
    EXPECT_TRUE(kb::has_key(d, name_t("k")));
    EXPECT_FALSE(kb::has_key(d, name_t("j")));
    EXPECT_FALSE(kb::has_key(velmor::dictionary_t(), name_t("k")));
    EXPECT_EQ(kb::name_to_string(name_t("abc")).str(), "abc");
    EXPECT_EQ(kb::string_to_name(velmor::string_t(std::string("abc"))), name_t("abc"));
    // The defaults stand for an open range, so they need to lie beyond any ordinary script value;
    // the exact numbers are left open.
    EXPECT_LT(kb::default_minimum(), -1e300);
    EXPECT_GT(kb::default_maximum(), 1e300);
    // A name that starts with a dot is refused as a value in a token stream, while add_node in
    // Nested() goes through.
    EXPECT_THROW(kb::tokenize_regular(any_regular_t(name_t(".add"))), std::runtime_error);
}

} // namespace
