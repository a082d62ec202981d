#include "script/function_pack_t.hpp"

#include <stdexcept>
#include <string>

#include <boost/function.hpp>
#include <gtest/gtest.h>

#include "script/virtual_machine_t.hpp"
#include "support/token_stream.hpp"

namespace velmor {
namespace {

using test::tokens;
using test::value;

double forty_two() {
    return 42.0;
}
name_t to_name(const string_t& s) {
    return name_t(s.c_str());
}
any_regular_t string_length(const string_t& s) {
    return any_regular_t(double(s.size()));
}
any_regular_t first_of(const array_t& a) {
    return a.at(0);
}
bool has_key(const dictionary_t& d, name_t key) {
    return d.find(key) != d.end();
}
string_t name_text(name_t n) {
    return string_t(n.c_str());
}
string_t describe(const any_regular_t& v) {
    return string_t(to_string(v.type()));
}
string_t join(const array_t& a) {
    std::string s;
    for (const any_regular_t& v : a)
        s += v.checked_value<string_t>().str();
    return string_t(s);
}
array_t wrap(const any_regular_t& v) {
    array_t a;
    a.push_back(v);
    return a;
}

/// A pack with one function of every adapted signature, installed into a machine.
class FunctionPackTest : public ::testing::Test {
protected:
    FunctionPackTest() {
        pack.add_unnamed<double()>(name_t("forty_two"), &forty_two);
        pack.add_unnamed<name_t(const string_t&)>(name_t("to_name"), &to_name);
        pack.add_unnamed<any_regular_t(const string_t&)>(name_t("length"), &string_length);
        pack.add_unnamed<any_regular_t(const array_t&)>(name_t("first_of"), &first_of);
        pack.add_unnamed<bool(const dictionary_t&, name_t)>(name_t("has_key"), &has_key);
        pack.add_unnamed<string_t(name_t)>(name_t("name_text"), &name_text);
        pack.add_unnamed<string_t(const any_regular_t&)>(name_t("describe"), &describe);
        pack.add_unnamed<string_t(const array_t&)>(name_t("join"), &join);
        pack.add_unnamed<array_t(const any_regular_t&)>(name_t("wrap"), &wrap);
        // stored callables, as a view registers its bound members
        pack.add_unnamed<array_t(any_regular_t)>(
            name_t("pair_up"), boost::function<array_t(any_regular_t)>([](any_regular_t v) {
                array_t a;
                a.push_back(v);
                a.push_back(v);
                return a;
            }));
        pack.add_unnamed<any_regular_t(any_regular_t)>(
            name_t("identity"),
            boost::function<any_regular_t(any_regular_t)>([](any_regular_t v) { return v; }));
        pack.add_unnamed<array_t()>(name_t("nothing"),
                                    boost::function<array_t()>([] { return array_t(); }));
        // the untyped form receives the whole argument array
        pack.add_unnamed(name_t("count"), [](const array_t& arguments) {
            return any_regular_t(double(arguments.size()));
        });
        pack.install_into(machine);
    }

    any_regular_t call(const char* expression) {
        machine.evaluate(tokens(expression));
        any_regular_t result = machine.back();
        machine.pop_back();
        return result;
    }

    std::string error_of(const char* expression) {
        try {
            machine.evaluate(tokens(expression));
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    function_pack_t pack;
    virtual_machine_t machine;
};

TEST_F(FunctionPackTest, ConvertsArgumentsAndResultsOfEverySignature) {
    EXPECT_EQ(call("0 .array @forty_two .function"), any_regular_t(42.0));
    EXPECT_EQ(call("\"abc\" 1 .array @to_name .function"), value("@abc"));
    EXPECT_EQ(call("\"abc\" 1 .array @length .function"), any_regular_t(3.0));
    EXPECT_EQ(call("[ 7 8 ] 1 .array @first_of .function"), any_regular_t(7.0));
    EXPECT_EQ(call("{ @k 1 } @k 2 .array @has_key .function"), any_regular_t(true));
    EXPECT_EQ(call("{ @k 1 } @j 2 .array @has_key .function"), any_regular_t(false));
    EXPECT_EQ(call("@abc 1 .array @name_text .function"), value("\"abc\""));
    EXPECT_EQ(call("true 1 .array @describe .function"), value("\"bool\""));
    EXPECT_EQ(call("[ \"a\" \"b\" ] 1 .array @join .function"), value("\"ab\""));
    EXPECT_EQ(call("5 1 .array @wrap .function"), value("[ 5 ]"));
    EXPECT_EQ(call("5 1 .array @pair_up .function"), value("[ 5 5 ]"));
    EXPECT_EQ(call("@n 1 .array @identity .function"), value("@n"));
    EXPECT_EQ(call("0 .array @nothing .function"), value("[ ]"));
    EXPECT_EQ(call("1 2 3 3 .array @count .function"), any_regular_t(3.0));
}

TEST_F(FunctionPackTest, ExtraArgumentsAreIgnoredAndMissingOnesNamed) {
    EXPECT_EQ(call("1 2 3 3 .array @forty_two .function"), any_regular_t(42.0));
    EXPECT_EQ(call("\"ab\" 9 2 .array @length .function"), any_regular_t(2.0));
    EXPECT_EQ(error_of("0 .array @length .function"), "No value for unnamed argument 1");
    // the dictionary is checked before the missing second argument is noticed
    EXPECT_EQ(error_of("{ } 1 .array @has_key .function"), "No value for unnamed argument 2");
    EXPECT_EQ(error_of("@k 1 .array @has_key .function"),
              "bad_cast: name_t:version_1:velmor -> "
              "closed_hash_map:version_1:velmor<name_t:version_1:velmor,any_regular_t:version_1:"
              "velmor>");
}

TEST_F(FunctionPackTest, WrongArgumentTypesRaiseBadCast) {
    try {
        call("1 1 .array @length .function");
        FAIL() << "no error";
    } catch (const velmor::bad_cast& e) {
        EXPECT_STREQ(e.what(), "bad_cast: double -> string_t:version_1:velmor");
    }
    // arguments swapped: the first one fails
    EXPECT_EQ(error_of("@k { } 2 .array @has_key .function"),
              "bad_cast: name_t:version_1:velmor -> "
              "closed_hash_map:version_1:velmor<name_t:version_1:velmor,any_regular_t:version_1:"
              "velmor>");
    EXPECT_EQ(error_of("\"x\" 1 .array @name_text .function"),
              "bad_cast: string_t:version_1:velmor -> name_t:version_1:velmor");
}

TEST_F(FunctionPackTest, LookUpFailures) {
    EXPECT_EQ(error_of("0 .array @foo .function"), "find_unnamed: function 'foo' not found");
    EXPECT_EQ(error_of("0 .dictionary @x .function"), "find_named: function 'x' not found");
    EXPECT_THROW(pack.find_unnamed(name_t()), std::runtime_error);
    try {
        pack.find_named(name_t(""));
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "find_named: no function name specified");
    }
    // built-ins still come first
    EXPECT_EQ(call("1 2 2 .array @max .function"), any_regular_t(2.0));
}

TEST_F(FunctionPackTest, EmptyStoredCallableRaisesBadFunctionCall) {
    pack.add_unnamed<array_t()>(name_t("empty_callable"), boost::function<array_t()>());
    try {
        call("0 .array @empty_callable .function");
        FAIL() << "no error";
    } catch (const boost::bad_function_call& e) {
        EXPECT_STREQ(e.what(), "call to empty boost::function");
    }
}

TEST_F(FunctionPackTest, ParametersWithNamesComeFromTheDictionaryArgument) {
    pack.add_unnamed_with_parameters<double(double, const string_t&)>(
        name_t("weigh"), {name_t("x"), name_t("unit")},
        [](double x, const string_t& unit) { return x * (unit.str() == "kg" ? 1000 : 1); });
    EXPECT_EQ(call("@unit \"kg\" @x 2 2 .dictionary 1 .array @weigh .function"),
              any_regular_t(2000.0));
    // keys in any order, extra keys ignored, a repeated key keeps its last value
    EXPECT_EQ(call("@x 1 @y 5 @x 3 @unit \"g\" 4 .dictionary 1 .array @weigh .function"),
              any_regular_t(3.0));
    EXPECT_EQ(error_of("@x 2 1 .dictionary 1 .array @weigh .function"),
              "closed_hash_map: key not found");
    EXPECT_EQ(error_of("@x \"2\" @unit \"g\" 2 .dictionary 1 .array @weigh .function"),
              "bad_cast: string_t:version_1:velmor -> double");
    EXPECT_EQ(error_of("2 1 .array @weigh .function"),
              "bad_cast: double -> "
              "closed_hash_map:version_1:velmor<name_t:version_1:velmor,any_regular_t:version_1:"
              "velmor>");
    EXPECT_EQ(error_of("0 .array @weigh .function"), "No value for unnamed argument 1");
    EXPECT_THROW((pack.add_unnamed_with_parameters<double(double)>(
                     name_t("bad"), {name_t("a"), name_t("b")}, [](double a) { return a; })),
                 std::logic_error);
}

TEST(FunctionPack, ReRegistrationReplacesAndGrowthKeepsEveryName) {
    function_pack_t pack;
    const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
    for (const char* n : names)
        pack.add_unnamed(name_t(n), [n](const array_t&) { return any_regular_t(name_t(n)); });
    EXPECT_EQ(pack.unnamed_size(), 8u);
    for (const char* n : names)
        EXPECT_EQ(pack.find_unnamed(name_t(n))(array_t()), any_regular_t(name_t(n)));

    pack.add_unnamed(name_t("c"), [](const array_t&) { return any_regular_t(3.0); });
    EXPECT_EQ(pack.unnamed_size(), 8u);
    EXPECT_EQ(pack.find_unnamed(name_t("c"))(array_t()), any_regular_t(3.0));
}

} // namespace
} // namespace velmor
