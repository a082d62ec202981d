/*
 * Gives machine tests a fixture, a table of cases and two builders of token arrays, which depend
 * on each other in places. The table's expected values rest on the fixture's lookups: x must stay
 * 5 for the row that expects 10, and the lookup error texts are repeated there word for word. Its
 * error strings have the form that error_of produces, so a change to a prefix must be made in
 * both. The builders don't use the table; they make arrays for deep nesting and for input that is
 * mostly malformed.
 */
#pragma once

// The expression machine's shared test material: a machine with a panel's lookups, the table
// of expressions with their results or errors, and generators of nested and random streams.

#include <random>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "script/virtual_machine_t.hpp"
#include "support/token_stream.hpp"

namespace velmor::machine_test {

using test::tokens;
using test::value;

/// "kind: message" of whatever `f` throws, or "" when it returns.
template <typename F>
inline std::string error_of(F&& f) {
    // A handler also takes everything derived from its type, so narrower types must come first.
    // out_of_range is a logic_error, and below that handler it would be reported as "logic_error:
    // ". An exception outside these families, such as bad_alloc, passes through to the caller.
    try {
        f();
    } catch (const velmor::bad_cast& e) {
        // The prefix separates two cast failures that the table tells apart: `1 [ true ] .and`
        // fails with this type and names both types, while `true [ 1 ] .and` fails with the
        // standard one.
        return std::string("velmor::bad_cast: ") + e.what();
    } catch (const std::bad_cast& e) {
        return std::string("std::bad_cast: ") + e.what();
    } catch (const std::out_of_range& e) {
        return std::string("out_of_range: ") + e.what();
    } catch (const std::runtime_error& e) {
        return std::string("runtime_error: ") + e.what();
    } catch (const std::logic_error& e) {
        return std::string("logic_error: ") + e.what();
    }
    // Can't be mistaken for an error, since every handler returns at least its prefix, even if
    // what() is empty.
    return "";
}

/// A machine with the lookups a panel would install: a few variables, a positional function
/// "twice", a "max" that built-ins must shadow, and a named function "named_f".
class MachineTest : public ::testing::Test {
protected:
    // The lambdas capture nothing, so they hold no reference to the fixture. GoogleTest constructs
    // a fixture object for each test, which therefore starts with its own machine and these
    // lookups.
    MachineTest() {
        // Reached through .variable: `@x .variable` leaves 5, whereas a plain `@x` stays on the
        // stack as a name.
        machine.install_variable_lookup([](name_t name) -> any_regular_t {
            // The copy into a std::string makes the comparisons below go by characters; comparing
            // c_str() with a literal would compare addresses.
            const std::string n = name.c_str();
            if (n == "x")
                return any_regular_t(5.0);
            // 0.5 has an exact binary form, so the row that computes 0.5 * 40 - 20 gives exactly 0
            // and needs no tolerance.
            if (n == "in3")
                return any_regular_t(0.5);
            if (n == "on")
                return any_regular_t(true);
            // Parsed from token text on each lookup. The index rows rely on these three elements:
            // 2 is the last valid index and gives 30, and 3 is already out of range.
            if (n == "arr")
                return value("[ 10 20 30 ]");
            if (n == "dict")
                return value("{ @k 7 }");
            // The short-circuit and conditional rows use this error as a tripwire: `false [ @nope
            // .variable ] .and` expects false, so evaluating the skipped array would surface here
            // as a runtime_error.
            throw std::runtime_error("variable " + n + " not found.");
        });
        // Serves calls whose arguments are an array. For `3 1 .array @twice .function` the
        // arguments are [ 3 ] and the result is 2 * 3 = 6.
        machine.install_unnamed_function_lookup(
            [](name_t name, const array_t& arguments) -> any_regular_t {
                const std::string n = name.c_str();
                if (n == "twice")
                    return any_regular_t(2 * arguments.at(0).checked_value<double>());
                // Returns a string that no built-in max of numbers could give. `1 2 2 .array @max
                // .function` expects 2, so asking this lookup before the built-ins would fail that
                // row.
                if (n == "max")
                    return any_regular_t(string_t("lookup max"));
                throw std::runtime_error("no function " + n);
            });
        // Serves calls whose arguments are a dictionary: `@v 4 1 .dictionary @named_f .function`
        // passes { @v 4 } and gets 4 back.
        machine.install_named_function_lookup(
            [](name_t name, const dictionary_t& arguments) -> any_regular_t {
                if (std::string(name.c_str()) == "named_f")
                    return arguments.at(name_t("v"));
                throw std::runtime_error("no named function");
            });
    }

    virtual_machine_t machine;
};

// A row describes either a success or a failure: result is null exactly when error is non-empty. A
// new row must keep to this, as nothing in the type enforces it.
struct expression_case {
    const char* expression;
    const char* result; ///< token text of the single value left, or null when it fails
    // An owned string, unlike the other two fields, because many rows build it at run time with
    // cast_error. Empty is also what error_of returns for a call that didn't throw.
    std::string error;  ///< "kind: message" when it fails
};

// The type names as they appear in cast errors. Both constants are initialized from literals at
// compile time, so they are ready when the table below is filled at start-up.
inline const char* const array_type = "vector:version_1:velmor<any_regular_t:version_1:velmor>";
inline const char* const dictionary_type =
    "closed_hash_map:version_1:velmor<name_t:version_1:velmor,any_regular_t:version_1:velmor>";

// `from` is the type the value holds and `to` the one asked for: cast_error("double", "bool")
// gives "velmor::bad_cast: bad_cast: double -> bool". The first "bad_cast" is the prefix added by
// error_of, the second belongs to the exception's own text.
inline std::string cast_error(const std::string& from, const std::string& to) {
    return "velmor::bad_cast: bad_cast: " + from + " -> " + to;
}

// Operands come before their operator and a count comes last: in `1 2 2 .array` the final 2 packs
// 1 and 2. Counts and indexes lose their fraction, so 1.9 packs one value and -0.5 reads element
// 0, while -1 is an error. Modulus does the same to both operands: 7.9 and 2.5 become 7 % 2 = 1,
// and a divisor of 0.5 becomes 0 and gives nan. min and max keep the earlier argument unless a
// later one compares past it, so `nan 1` has min nan and `1 nan` has max 1.
inline const expression_case expression_cases[] = {
    // literals are pushed as they are, names included
    {"1.5", "1.5", ""},
    {"\"ab\"", "\"ab\"", ""},
    {"@width", "@width", ""},
    {"empty", "empty", ""},
    {"[ 1 @x .add ]", "[ 1 @x .add ]", ""},
    {"{ @a 1 }", "{ @a 1 }", ""},
    // .variable
    {"@x .variable", "5", ""},
    {"@nope .variable", nullptr, "runtime_error: variable nope not found."},
    // unary operators
    {"true .not", "false", ""},
    {"@on .variable .not .not", "true", ""},
    {"2 .unary_negate", "-2", ""},
    // arithmetic
    {"@in3 .variable 40 .multiply 20 .subtract", "0", ""},
    {"1 2 .add", "3", ""},
    {"5 3 .subtract", "2", ""},
    {"1 4 .divide", "0.25", ""},
    {"1 0 .divide", "inf", ""},
    {"0 0 .divide", "nan", ""},
    {"7.9 2.5 .modulus", "1", ""},
    {"-7 2 .modulus", "-1", ""},
    {"7 -2 .modulus", "1", ""},
    {"-2147483648 -1 .modulus", "0", ""},
    {"7 0.5 .modulus", "nan", ""},
    {"1e10 3 .modulus", "nan", ""},
    {"nan 3 .modulus", "nan", ""},
    // comparisons
    {"1 2 .less", "true", ""},
    {"2 1 .greater", "true", ""},
    {"2 2 .less_equal", "true", ""},
    {"1 2 .greater_equal", "false", ""},
    {"nan 1 .less", "false", ""},
    {"nan 1 .greater_equal", "false", ""},
    {"1 1 .equal", "true", ""},
    {"nan nan .equal", "false", ""},
    {"1 true .equal", "false", ""},
    {"@a \"a\" .equal", "false", ""},
    {"[ 1 2 ] [ 1 2 ] .equal", "true", ""},
    {"1 true .not_equal", "true", ""},
    {"\"a\" \"a\" .not_equal", "false", ""},
    // short-circuit operators
    {"true [ false ] .and", "false", ""},
    {"true [ @on .variable ] .and", "true", ""},
    {"false [ @nope .variable ] .and", "false", ""},
    {"true [ @nope .variable ] .or", "true", ""},
    {"false [ true ] .or", "true", ""},
    {"false [ false ] .or", "false", ""},
    {"true [ 1 ] .and", nullptr, "std::bad_cast: bad cast"},
    {"false [ 1 ] .or", nullptr, "std::bad_cast: bad cast"},
    {"1 [ true ] .and", nullptr, cast_error("double", "bool")},
    // conditional
    {"true [ 1 ] [ 2 ] .ifelse", "1", ""},
    {"false [ 1 ] [ 2 ] .ifelse", "2", ""},
    {"@x .variable 3 .greater [ @x .variable 2 .multiply ] [ @nope .variable ] .ifelse", "10", ""},
    // arrays and dictionaries
    {"1 2 2 .array", "[ 1 2 ]", ""},
    {"0 .array", "[ ]", ""},
    {"7 1.9 .array", "[ 7 ]", ""},
    {"@a 1 @b \"x\" 2 .dictionary", "{ @a 1 @b \"x\" }", ""},
    {"@a 1 @a 2 2 .dictionary", "{ @a 2 }", ""},
    {"0 .dictionary", "{ }", ""},
    {"1 1 1 .dictionary", nullptr, cast_error("double", "name_t:version_1:velmor")},
    // indexing
    {"@arr .variable 2 .index", "30", ""},
    {"@arr .variable 2.9 .index", "30", ""},
    {"@arr .variable -0.5 .index", "10", ""},
    {"@arr .variable 3 .index", nullptr, "runtime_error: index: array index out of range"},
    {"@arr .variable -1 .index", nullptr, "runtime_error: index: array index out of range"},
    {"@arr .variable nan .index", nullptr, "runtime_error: index: array index out of range"},
    {"@arr .variable 1e30 .index", nullptr, "runtime_error: index: array index out of range"},
    {"@dict .variable @k .index", "7", ""},
    {"@dict .variable @zz .index", nullptr, "out_of_range: dictionary_t: key 'zz' not found"},
    {"@arr .variable @k .index", nullptr, cast_error(array_type, dictionary_type)},
    {"@dict .variable 0 .index", nullptr, cast_error(dictionary_type, array_type)},
    {"@arr .variable true .index", nullptr, cast_error("bool", "double")},
    // calls: built-ins first, then the installed lookups
    {"3 1 .array @twice .function", "6", ""},
    {"1 2 2 .array @max .function", "2", ""},
    {"@v 4 1 .dictionary @named_f .function", "4", ""},
    {"0 .array @nosuch .function", nullptr, "runtime_error: no function nosuch"},
    {"1 @max .function", nullptr, cast_error("double", dictionary_type)},
    {"0 .array 1 .function", nullptr, cast_error("double", "name_t:version_1:velmor")},
    // typeof
    {"1 1 .array @typeof .function", "@number", ""},
    {"true 1 .array @typeof .function", "@boolean", ""},
    {"empty 1 .array @typeof .function", "@empty", ""},
    {"\"s\" 1 .array @typeof .function", "@string", ""},
    {"[ ] 1 .array @typeof .function", "@array", ""},
    {"{ } 1 .array @typeof .function", "@dictionary", ""},
    {"@n 1 2 .array @typeof .function", "@name", ""},
    {"0 .array @typeof .function", nullptr, "runtime_error: typeof: parameter error"},
    // min and max
    {"3 1 1 3 .array @min .function", "1", ""},
    {"1 3 2 3 .array @max .function", "3", ""},
    {"\"abc\" 1 .array @min .function", "\"abc\"", ""},
    {"nan 1 2 .array @min .function", "nan", ""},
    {"1 nan 2 .array @max .function", "1", ""},
    {"0 .array @min .function", nullptr, "runtime_error: min: parameter error"},
    {"0 .array @max .function", nullptr, "runtime_error: max: parameter error"},
    {"1 \"a\" 2 .array @min .function", nullptr, cast_error("string_t:version_1:velmor", "double")},
    {"\"a\" 1 2 .array @max .function", nullptr, cast_error("string_t:version_1:velmor", "double")},
    // round
    {"2.5 1 .array @round .function", "3", ""},
    {"-2.5 1 .array @round .function", "-3", ""},
    {"2.4 @ignored 2 .array @round .function", "2", ""},
    {"0 .array @round .function", nullptr, "runtime_error: round: parameter error"},
    {"true 1 .array @round .function", nullptr, cast_error("bool", "double")},
    // localize (no routine registered), xml_escape, xml_unescape
    {"\"$$$/a/b=Text\" 1 .array @localize .function", "\"$$$/a/b=Text\"", ""},
    {"0 .array @localize .function", nullptr, "runtime_error: localize: parameter error"},
    {"1 1 .array @localize .function", nullptr, cast_error("double", "string_t:version_1:velmor")},
    {"\"a<b&c\" 1 .array @xml_escape .function", "\"a&lt;b&amp;c\"", ""},
    {"1 1 .array @xml_escape .function", nullptr, "runtime_error: xml_escape: parameter error"},
    {"\"a\" \"b\" 2 .array @xml_escape .function", nullptr,
     "runtime_error: xml_escape: parameter error"},
    {"\"&amp;&#65;\" 1 .array @xml_unescape .function", "\"&A\"", ""},
    {"1 1 .array @xml_unescape .function", nullptr, "runtime_error: xml_unescape: parameter error"},
    // scale (named arguments)
    {"@x 2 1 .dictionary @scale .function", "2", ""},
    {"@m 3 @x 2 @b 1 3 .dictionary @scale .function", "7", ""},
    {"@x \"2\" 1 .dictionary @scale .function", "0", ""},
    {"0 .dictionary @scale .function", "0", ""},
    // type errors name the held type first; b is checked before a
    {"1 .not", nullptr, cast_error("double", "bool")},
    {"true .unary_negate", nullptr, cast_error("bool", "double")},
    {"\"a\" true .add", nullptr, cast_error("bool", "double")},
    {"1 \"a\" .less", nullptr, cast_error("string_t:version_1:velmor", "double")},
    {"1 .variable", nullptr, cast_error("double", "name_t:version_1:velmor")},
    {"true 1 .and", nullptr, cast_error("double", array_type)},
    {"1 [ 1 ] [ 2 ] .ifelse", nullptr, cast_error("double", "bool")},
    {"@a 1 \"n\" .dictionary", nullptr, cast_error("string_t:version_1:velmor", "double")},
    // unknown operators and malformed streams
    {"1 .bogus", nullptr, "logic_error: static_table key not found"},
    {".add", nullptr, "runtime_error: Invalid expression token stream"},
    {"1 .add", nullptr, "runtime_error: Invalid expression token stream"},
    {".not", nullptr, "runtime_error: Invalid expression token stream"},
    {"1 2 5 .array", nullptr, "runtime_error: Invalid expression token stream"},
    {"-1 .array", nullptr, "runtime_error: Invalid expression token stream"},
    {"nan .array", nullptr, "runtime_error: Invalid expression token stream"},
    {"@a 1 2 .dictionary", nullptr, "runtime_error: Invalid expression token stream"},
    {"true [ 1 2 ] [ 3 ] .ifelse", nullptr, "runtime_error: Invalid expression token stream"},
    {"true [ ] [ 3 ] .ifelse", nullptr, "runtime_error: Invalid expression token stream"},
    {"true [ 1 .add ] .and", nullptr, "runtime_error: Invalid expression token stream"},
};

/// Nests `depth` conditionals: true ? (true ? (... 1 ...) : 0) : 0.
inline array_t nested_conditionals(std::size_t depth) {
    // Depth 0 returns just `1`; depth 1 returns `true [ 1 ] [ 0 ] .ifelse`. The conditions are all
    // true, so the value is 1 at any depth.
    array_t expression = tokens("1");
    // Wraps from the innermost level outwards, so building needs no recursion however large the
    // depth is.
    for (std::size_t i = 0; i < depth; ++i) {
        array_t outer = tokens("true");
        // Moving hands the inner array over. Copying it at each level would make the total work
        // grow with the square of the depth.
        outer.push_back(any_regular_t(std::move(expression)));
        // The branch not taken holds 0 rather than 1, so taking the wrong one shows in the result.
        outer.push_back(value("[ 0 ]"));
        outer.push_back(value(".ifelse"));
        // `expression` was moved from above; this assignment gives it a known value again before
        // the next round or the return.
        expression = std::move(outer);
    }
    return expression;
}

/// A random token array: operators, small counts, names, literals of every type and nested
/// arrays, mostly malformed.
inline array_t random_stream(std::mt19937& random, int depth) {
    // The size of this list sets how often arrays nest. It holds 43 words and picks run from 0 to
    // 49, so 7 picks in 50 ask for a nested array. With 50 words or more nothing would nest, and
    // words past the fiftieth would never be picked.
    static const char* const words[] = {".not",
                                        ".unary_negate",
                                        ".add",
                                        ".subtract",
                                        ".multiply",
                                        ".divide",
                                        ".modulus",
                                        ".less",
                                        ".greater",
                                        ".less_equal",
                                        ".greater_equal",
                                        ".equal",
                                        ".not_equal",
                                        ".and",
                                        ".or",
                                        ".ifelse",
                                        ".array",
                                        ".dictionary",
                                        ".index",
                                        ".variable",
                                        ".function",
                                        ".bogus",
                                        "0",
                                        "1",
                                        "2",
                                        "3",
                                        "-1",
                                        "nan",
                                        "1e300",
                                        "true",
                                        "false",
                                        "empty",
                                        "\"s\"",
                                        "@x",
                                        "@max",
                                        "@min",
                                        "@round",
                                        "@typeof",
                                        "@scale",
                                        "@xml_escape",
                                        "@localize",
                                        "{ @a 1 }",
                                        "[ ]"};
    array_t stream;
    // Both bounds are included, so a stream may be empty. The generator is passed by reference and
    // nested calls advance it too, so one seed reproduces the whole tree with the same standard
    // library.
    const int length = std::uniform_int_distribution<int>(0, 8)(random);
    for (int i = 0; i < length; ++i) {
        const int pick = std::uniform_int_distribution<int>(0, 49)(random);
        // The depth limit ends the recursion: a call with depth 0 yields arrays nested at most
        // three deep. At depth 3 the picks 43 to 49 wrap round instead, 43 % 43 = 0 to 49 % 43 =
        // 6, so `.not` to `.modulus` come up twice as often there.
        if (pick >= static_cast<int>(std::size(words)) && depth < 3)
            stream.push_back(any_regular_t(random_stream(random, depth + 1)));
        else
            stream.push_back(value(words[pick % std::size(words)]));
    }
    return stream;
}

} // namespace velmor::machine_test
