// The sheet language: scripts in the shape of the panel sheets become cells and relate clauses
// that compute as written; malformed scripts fail with the line and column of the fault.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "kvobraskflen/UI_Flen.hpp"
#include "script/dictionary_t.hpp"
#include "script/sheet_t.hpp"
#include "script/stream_error_t.hpp"

namespace {

using velmor::any_regular_t;
using velmor::name_t;

std::shared_ptr<velmor::sheet_t> NewSheet() {
    auto sheet = std::make_shared<velmor::sheet_t>();
    // The machine belongs to the sheet and holds this lookup, so the lambda takes a raw pointer;
    // capturing the shared_ptr would make the sheet keep itself alive. The lookup is how an
    // expression reads another cell by name.
    velmor::sheet_t* raw = sheet.get();
    sheet->machine.install_variable_lookup([raw](name_t name) { return raw->get(name); });
    return sheet;
}

// The default argument is evaluated anew at each call, so two calls without a sheet share no
// cells. The stream and the UI_Flen end with this function while the tests go on to update and
// read the sheet, so its cells must not depend on either. The source name given here is the one
// the error tests expect back in the positions.
std::shared_ptr<velmor::sheet_t> Parse(const std::string& text,
                                       std::shared_ptr<velmor::sheet_t> sheet = NewSheet()) {
    std::istringstream in(text);
    kvobraskflen::UI_Flen flen(nullptr, nullptr);
    return flen.ParseBraskScript(in, sheet, "property model description");
}

// Serves the cells that hold a double; those holding booleans, names, strings or containers are
// read through get() with their own type.
double Number(velmor::sheet_t& sheet, const char* cell) {
    return sheet.get(name_t(cell)).cast<double>();
}

// In the shape of the panel sheets: CR LF line ends, comments, every section, unlinked interface
// cells with initializer and expression, a relate clause with two terms.
const char* const kPanelSheet =
    "sheet DelayUI\r\n"
    "{\r\n"
    "// parameters\r\n"
    "constant:\r\n"
    "\tmax_ms : 2000; // the range\r\n"
    "\tlabels : [\"$$$/Delay/Slider/ms=ms\", 'beats', @samples];\r\n"
    "input:\r\n"
    "    in0 : 0.5;\r\n"
    "    in1 : 0.25;\r\n"
    "    in2 : 0;\r\n"
    "    sample_rate : 44100;\r\n"
    "interface:\r\n"
    "    delay_ms : in0 * max_ms;\r\n"
    "    unlink mix : in1 * 100 <== mix > 90 ? 90 : mix;\r\n"
    "    unlink left_edge <== in2 * 10;\r\n"
    "    a : 1;\r\n"
    "    b : 2;\r\n"
    "logic:\r\n"
    "    processing <== in2 >= 0.5;\r\n"
    "    when (!processing) relate {\r\n"
    "        a <== b - 1;\r\n"
    "        b <== a + 1;\r\n"
    "    }\r\n"
    "output:\r\n"
    "    out0 <== processing ? in0 : delay_ms / max_ms;\r\n"
    "    out1 <== mix / 100;\r\n"
    "    info <== {size: [1, 2, 3][1], half: sample_rate / 2, neg: -in1, key: labels[0], "
    "empty: {}, none: []};\r\n"
    "invariant:\r\n"
    "    mix_ok <== mix <= 100 && mix >= 0 || false;\r\n"
    "}\r\n";

TEST(SheetScript, PanelShapedSheetComputesAsWritten) {
    auto sheet = Parse(kPanelSheet);
    // With the initial inputs delay_ms is 0.5 * 2000 = 1000, and in2 is 0, so processing is false
    // and out0 is 1000 / 2000 = 0.5. mix starts at 0.25 * 100 = 25, which is under the limit of
    // 90, so out1 is 0.25.
    sheet->update();
    EXPECT_DOUBLE_EQ(Number(*sheet, "out0"), 0.5);
    EXPECT_DOUBLE_EQ(Number(*sheet, "out1"), 0.25);
    // A linked interface cell counts as an input as well, and an output cell answers to
    // has_interface(); the constant max_ms is no input.
    EXPECT_TRUE(sheet->has_input(name_t("delay_ms")));
    EXPECT_TRUE(sheet->has_interface(name_t("out1")));
    EXPECT_FALSE(sheet->has_input(name_t("max_ms")));

    // The dictionary mixes literals with computed values: [1, 2, 3][1] counts from zero and gives
    // 2, and half is 44100 / 2. The string literal keeps its "$$$/" key, since nothing here calls
    // localize(). {} and [] must come out as empty containers of their own types, so the casts
    // matter as much as empty().
    const auto info = sheet->get(name_t("info")).cast<velmor::dictionary_t>();
    EXPECT_DOUBLE_EQ(velmor::dictionary_lookup(info, name_t("size")).cast<double>(), 2.0);
    EXPECT_DOUBLE_EQ(velmor::dictionary_lookup(info, name_t("half")).cast<double>(), 22050.0);
    EXPECT_DOUBLE_EQ(velmor::dictionary_lookup(info, name_t("neg")).cast<double>(), -0.25);
    EXPECT_EQ(velmor::dictionary_lookup(info, name_t("key")).cast<velmor::string_t>().str(),
              "$$$/Delay/Slider/ms=ms");
    EXPECT_TRUE(
        velmor::dictionary_lookup(info, name_t("empty")).cast<velmor::dictionary_t>().empty());
    EXPECT_TRUE(velmor::dictionary_lookup(info, name_t("none")).cast<velmor::array_t>().empty());
    const auto labels = sheet->get(name_t("labels")).cast<velmor::array_t>();
    // This is an ASSERT because the indexing below needs the three elements. @samples must yield a
    // name, where 'beats' yields a string.
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[1].cast<velmor::string_t>().str(), "beats");
    EXPECT_EQ(labels[2].cast<name_t>(), name_t("samples"));

    // The interface cell with an expression clamps what the user sets.
    sheet->set(name_t("mix"), any_regular_t(95.0));
    sheet->update();
    // The user's 95 is over 90, so the cell's expression turns it into 90 and out1 becomes 90 /
    // 100.
    EXPECT_DOUBLE_EQ(Number(*sheet, "out1"), 0.9);
    EXPECT_TRUE(sheet->get(name_t("mix_ok")).cast<bool>());

    // Setting the input re-initialises the linked interface cell that reads it.
    sheet->set(name_t("in0"), any_regular_t(0.25));
    // Runs the initializer again with the new in0: 0.25 * 2000 = 500. It comes before update() so
    // that out0 is computed from 500 and not from the old 1000.
    sheet->reinitialize_interface_cells();
    sheet->update();
    EXPECT_DOUBLE_EQ(Number(*sheet, "delay_ms"), 500.0);
    EXPECT_DOUBLE_EQ(Number(*sheet, "out0"), 0.25);

    // The relate clause derives one cell from the other, while it is active.
    sheet->set(name_t("a"), any_regular_t(10.0));
    // processing is still false, so the clause is active. a was set last, so b gives way to it and
    // becomes 10 + 1. The starting values 1 and 2 already satisfy both terms.
    sheet->update();
    EXPECT_DOUBLE_EQ(Number(*sheet, "b"), 11.0);

    // While processing, out0 yields its input unchanged.
    sheet->set(name_t("in2"), any_regular_t(1.0));
    // Moving delay_ms makes the two branches of out0 differ: the other branch would now give 100 /
    // 2000 = 0.05. Left at 500, it would give 0.25 as well and the check below would prove
    // nothing.
    sheet->set(name_t("delay_ms"), any_regular_t(100.0));
    sheet->update();
    EXPECT_DOUBLE_EQ(Number(*sheet, "out0"), 0.25);
}

// Whatever the parser may reuse for equal text, the cells, the initializers and the relate clause
// must belong to one sheet each. The first sheet is changed through all three, and the second must
// keep its 1000 and 2.
TEST(SheetScript, TheSameTextMakesSheetsOfTheirOwn) {
    auto first = Parse(kPanelSheet);
    auto second = Parse(kPanelSheet);
    first->update();
    second->update();
    first->set(name_t("in0"), any_regular_t(0.25));
    first->reinitialize_interface_cells();
    first->set(name_t("a"), any_regular_t(10.0));
    first->update();
    EXPECT_DOUBLE_EQ(Number(*first, "delay_ms"), 500.0);
    EXPECT_DOUBLE_EQ(Number(*first, "b"), 11.0);
    EXPECT_DOUBLE_EQ(Number(*second, "delay_ms"), 1000.0);
    EXPECT_DOUBLE_EQ(Number(*second, "b"), 2.0);
    // Updating the second sheet after the first has changed shows that its expressions read its
    // own cells; with the first sheet's in0 this would give 0.25.
    second->update();
    EXPECT_DOUBLE_EQ(Number(*second, "out0"), 0.5);
}

// The numbers tell the possible groupings apart: 10 - 4 - 3 is 3 from the left but 9 from the
// right, and 1 + 2 * 3 would be 9 without precedence. In the chained conditional the second test
// belongs to the else branch, so a false 1 > 2 leads on to 2 > 1 and gives 30. Boolean results are
// turned into numbers with ?: because Number() reads a double.
TEST(SheetScript, PrecedenceAndOperators) {
    struct Case {
        const char* expression;
        double expected;
    } cases[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"10 - 4 - 3", 3},
        {"2 * -3", -6},
        {"-(2 + 3)", -5},
        {"7 % 4", 3},
        {"1 < 2 ? 10 : 20", 10},
        {"1 > 2 ? 10 : 2 > 1 ? 30 : 40", 30},
        {"true && !false ? 1 : 0", 1},
        {"1 == 1 && 2 != 2 ? 1 : 0", 0},
        {"[4, 5, 6][2]", 6},
        {"{a: {b: 8}}.a.b", 8},
        {"max(1, 5, 3)", 5},
        {"1e3 + .5", 1000.5},
        {"3 >= 3 ? (2 <= 1 ? 1 : 2) : 3", 2},
    };
    for (const Case& c : cases) {
        // A fresh sheet for each expression lets the cell be called r every time, as a name may be
        // declared once in a sheet.
        auto sheet = Parse(std::string("sheet t { output: r <== ") + c.expression + "; }");
        sheet->update();
        EXPECT_DOUBLE_EQ(Number(*sheet, "r"), c.expected) << c.expression;
    }
}

// The constants can be read without an update(). The test holds the calls to the kind of result,
// some text and a double, and leaves the values open. Calls with positional arguments are covered
// by max(1, 5, 3) above.
TEST(SheetScript, LocalizeAndNamedCallsReachTheMachine) {
    auto sheet =
        Parse("sheet t { constant: k: localize(\"$$$/A/B=Text\"); s: scale(m: 2, x: 3, b: 1); }");
    EXPECT_FALSE(sheet->get(name_t("k")).cast<velmor::string_t>().str().empty());
    EXPECT_TRUE(sheet->get(name_t("s")).is_type<double>());
}

// Text without a single token is accepted and leaves the sheet without the cell, whereas text that
// starts with another word than 'sheet' is an error.
TEST(SheetScript, EmptyTextAddsNothing) {
    for (const char* text : {"", "  \r\n", "// only a comment\r\n"}) {
        auto sheet = Parse(text);
        EXPECT_FALSE(sheet->has_input(name_t("in0"))) << text;
    }
}

TEST(SheetScript, NullSheetGetsANewOne) {
    std::istringstream in("sheet t { input: x: 1; }");
    kvobraskflen::UI_Flen flen(nullptr, nullptr);
    auto sheet = flen.ParseBraskScript(in, nullptr, "test");
    // The returned pointer is the caller's way to the new sheet, and the next line dereferences
    // it, hence the ASSERT.
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->has_input(name_t("x")));
}

// Lines and columns count from 1. Most faults point at the token that does not fit: in "sheet t {
// input: x: 1 +; }" the ';' is character 24. An unterminated string or comment points at its
// opening, a missing final '}' at one past the last of 23 characters, and a cell or clause the
// sheet refuses at the start of its declaration. A CR before the LF adds no line.
TEST(SheetScript, ErrorsSayWhereAndWhat) {
    struct Case {
        const char* text;
        int line, column;
        const char* message;
    } cases[] = {
        {"shet t {}", 1, 1, "expected 'sheet' at the start of the script, found 'shet'"},
        {"sheet {", 1, 7, "expected the sheet's name, found '{'"},
        {"sheet t { x: 1; }", 1, 11, "expected a section"},
        {"sheet t {\n input:\n  x: 1\n}", 4, 1, "expected ';' after the declaration, found '}'"},
        {"sheet t {\r\n output:\r\n   y: 1;\r\n}", 3, 5, "expected '<==' after cell 'y'"},
        {"sheet t { constant: c; }", 1, 22, "expected ':' and the value of constant 'c'"},
        {"sheet t { input: x: 1 +; }", 1, 24, "expected an expression, found ';'"},
        {"sheet t { input: x: \"abc; }", 1, 21, "unterminated string"},
        {"sheet t { input: x: 1; ", 1, 24, "expected '}' to close the sheet"},
        {"sheet t { input: x: 1; } extra", 1, 26, "expected the end of the text after the sheet"},
        {"sheet t { input: x: 1 # 2; }", 1, 23, "unexpected character '#'"},
        {"sheet t { input: x: [1, 2; }", 1, 26, "expected ']' to close the array"},
        {"sheet t { input: x: f(a: 1, 2); }", 1, 29, "expected an argument name"},
        {"sheet t { logic: when (true) relat { } }", 1, 30,
         "expected 'relate' after the condition"},
        {"sheet t { logic: when (true) relate { } }", 1, 18,
         "a relate clause needs at least one term"},
        {"sheet t { input: x: 1; y: 2; x: 3; }", 1, 30, "cell named 'x'already exists."},
        // The sheet refuses the second cell before the parse reaches the later fault.
        {"sheet t { input: x: 1; x: 3; y: 2 +; }", 1, 24, "cell named 'x'already exists."},
        {"sheet t { input: x: 2 @; }", 1, 23, "expected a name after '@'"},
        {"sheet t { input: x: 12abc; }", 1, 21, "malformed number"},
        {"sheet t { /* open", 1, 11, "unterminated comment"},
        {"sheet t { interface: unlink v; }", 1, 30,
         "expected ':' or '<==' after interface cell 'v'"},
        {"sheet t { logic: when (true) relate { q <== 1; } }", 1, 18,
         "interface cell q does not exist."},
    };
    // The second round builds from the text parsed in the first.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            try {
                Parse(c.text);
                // Records the failure and lets the loop go on with the next script.
                ADD_FAILURE() << "no error for: " << c.text;
            } catch (const velmor::stream_error_t& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                    << c.text << " -> " << e.what();
                // front() on an empty list is undefined, so the test stops here instead of going
                // on.
                ASSERT_FALSE(e.positions().empty());
                EXPECT_EQ(e.positions().front().line_number, c.line)
                    << c.text << " -> " << e.what();
                EXPECT_EQ(e.positions().front().column, c.column) << c.text << " -> " << e.what();
                ASSERT_TRUE(e.positions().front().source_name);
                EXPECT_EQ(*e.positions().front().source_name, "property model description");
            }
        }
}

TEST(SheetScript, TheSheetRefusesADeclarationAtEveryFieldOfItsPosition) {
    // The sheet is given each declaration's position whole: its line and column, where its line
    // and the declaration start in the text, its length (a cell with an initializer: up to the
    // ';'; a relate clause: up to the token after it), no free fields, the script's name. The
    // second round builds from the text parsed in the first.
    struct Case {
        const char* text;
        int line;
        // Must be unique from its first match on: "x: 22" is used because "x: " alone would find
        // the first cell. For an interface cell with an expression and no initializer the position
        // starts at the expression, hence "2 * 3" and not "a".
        const char* from; // the declaration's first characters
        char up_to;       // the length runs up to the first of these after them
    } cases[] = {
        {"sheet t {\n input:\n  x: 1;\n  x: 22 + 3;\n}", 4, "x: 22", ';'},
        {"sheet t {\r\n logic:\r\n\twhen (true) relate { q <== 1; }\r\n}", 3, "when", '\r'},
        {"sheet t {\n interface:\n  a: 1;\n    a <== 2 * 3;\n}", 4, "2 * 3", ';'},
    };
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            const std::string text = c.text;
            // For the first script the declaration starts at offset 28 and its line at 26, so the
            // column is 28 - 26 + 1 = 3, and the length is the 9 characters of "x: 22 + 3".
            const std::size_t at = text.find(c.from);
            const std::size_t line_start = text.rfind('\n', at) + 1;
            // A relate clause runs on past the line end, to the '}' after it.
            const std::size_t end = c.up_to == '\r' ? text.rfind('}') : text.find(c.up_to, at);
            try {
                Parse(text);
                ADD_FAILURE() << "no error for: " << text;
            } catch (const velmor::stream_error_t& e) {
                ASSERT_FALSE(e.positions().empty());
                const velmor::line_position_t& p = e.positions().front();
                EXPECT_EQ(p.line_number, c.line) << text;
                EXPECT_EQ(p.column, static_cast<int>(at - line_start) + 1) << text;
                EXPECT_EQ(p.line_start, static_cast<std::int64_t>(line_start)) << text;
                EXPECT_EQ(p.position, static_cast<std::int64_t>(at)) << text;
                EXPECT_EQ(p.length, static_cast<std::int64_t>(end - at)) << text;
                // The OR is zero just when the three fields are.
                EXPECT_EQ(p.parser_data[0] | p.parser_data[1] | p.parser_data[2], 0) << text;
                ASSERT_TRUE(p.source_name);
                EXPECT_EQ(*p.source_name, "property model description");
            }
        }
}

TEST(SheetScript, InitializerErrorsCarryTheExpressionPosition) {
    try {
        Parse("sheet t {\n output: o <== 1;\n input:\n   x: o + 1;\n}");
        FAIL();
    } catch (const velmor::stream_error_t& e) {
        EXPECT_NE(std::string(e.what()).find("o"), std::string::npos);
        EXPECT_EQ(e.positions().back().line_number, 4);
        EXPECT_EQ(e.positions().back().column, 4);
    }
}

TEST(SheetScript, DeepNestingIsAnErrorNotACrash) {
    // These parentheses are left open, so the text is malformed in any case; the check on the
    // message makes sure that the depth limit stops the parse and not the missing ')'.
    std::string deep(5000, '(');
    try {
        Parse("sheet t { input: x: " + deep + "1; }");
        FAIL();
    } catch (const velmor::stream_error_t& e) {
        EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos);
    }
    // An even number of '!' before true is a well-formed expression, so the depth is the one
    // reason to refuse it.
    std::string notes(5000, '!');
    EXPECT_THROW(Parse("sheet t { input: x: " + notes + "true; }"), velmor::stream_error_t);
}

} // namespace
