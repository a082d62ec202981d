/*
 * Converts script values to expression text or to token arrays and evaluates either form back into
 * a value. Text passes through the lexer and the compiler to become tokens, and a virtual machine
 * made for that one evaluation runs them. In the other direction, two recursive writers walk a
 * value and append to a single output that the public function owns, so a refusal thrown halfway
 * discards the partial result. Both writers carry a depth count that bounds the recursion.
 */
#include "kvobraskflen/ValueHelpers.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "kvobraskflen/ScriptLexer.hpp"
#include "script/dictionary_t.hpp"
#include "script/stream_error_t.hpp"
#include "script/virtual_machine_t.hpp"

namespace kvobraskflen {

namespace {

velmor::array_t CompileText(const std::string& text) {
    static const auto source = std::make_shared<const std::string>("serialization");
    ScriptLexer lexer(text, source);
    ExpressionCompiler compiler(lexer);
    velmor::array_t tokens = compiler.Compile();
    // Text left over after a complete expression, such as the 2 in "1 2", is an error here;
    // without this check it would be dropped silently.
    if (lexer.Peek().kind != ScriptToken::Kind::kEnd)
        lexer.Fail("expected the end of the expression, found " +
                   ScriptLexer::Describe(lexer.Peek()));
    return tokens;
}

// Emits postfix order: the elements first, then their count, then the operator name that gathers
// them. The array [7, 8] becomes 7, 8, 2, .array, and a nested array is complete before its
// parent's count is written.
void Tokenize(const velmor::any_regular_t& value, velmor::array_t& out, int depth) {
    if (depth > ExpressionCompiler::kMaxDepth)
        throw std::runtime_error("value nested too deeply to tokenize");
    if (value.is_type<velmor::array_t>()) {
        const velmor::array_t& array = value.cast<velmor::array_t>();
        for (const velmor::any_regular_t& element : array)
            Tokenize(element, out, depth + 1);
        out.push_back(velmor::any_regular_t(static_cast<double>(array.size())));
        out.push_back(velmor::any_regular_t(velmor::name_t(".array")));
    } else if (value.is_type<velmor::dictionary_t>()) {
        const velmor::dictionary_t& dictionary = value.cast<velmor::dictionary_t>();
        for (const auto& entry : dictionary) {
            // The key goes directly before its value and the count is of pairs, not tokens, so {a:
            // 1} becomes a, 1, 1, .dictionary.
            out.push_back(velmor::any_regular_t(entry.first));
            Tokenize(entry.second, out, depth + 1);
        }
        out.push_back(velmor::any_regular_t(static_cast<double>(dictionary.size())));
        out.push_back(velmor::any_regular_t(velmor::name_t(".dictionary")));
    } else {
        if (value.is_type<velmor::name_t>() && value.cast<velmor::name_t>().c_str()[0] == '.')
            throw std::runtime_error(std::string("cannot tokenize the name ") +
                                     value.cast<velmor::name_t>().c_str());
        out.push_back(value);
    }
}

// Compares plain ASCII ranges, so the locale has no influence. An empty text fails because its
// terminating NUL is no start character; "k5" passes and "5k" does not, since a digit may only
// follow.
bool IsIdentifier(const char* text) {
    const auto start = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    if (!start(*text))
        return false;
    for (++text; *text != '\0'; ++text) {
        if (!start(*text) && !(*text >= '0' && *text <= '9'))
            return false;
    }
    return true;
}

// Characters without a case of their own, including the bytes of multi-byte text, are copied
// unchanged.
void WriteString(const std::string& text, std::string& out) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\0':
            throw std::runtime_error("cannot serialize a string that holds a NUL character");
        default:
            out += c;
        }
    }
    out += '"';
}

// A name value has no quoted fallback, unlike a dictionary key. A compiled token array that holds
// an operator name such as .array is therefore refused too.
void WriteName(velmor::name_t name, std::string& out) {
    if (!IsIdentifier(name.c_str()))
        throw std::runtime_error(std::string("cannot serialize the name \"") + name.c_str() +
                                 "\": it is not an identifier");
    out += name.c_str();
}

// Numbers are written with as many digits as it takes to read back the same double; the
// infinities and NaN, which have no literal, as the divisions that give them.
void WriteNumber(double value, std::string& out) {
    // The parentheses keep the division a single operand wherever the text is inserted.
    if (std::isnan(value)) {
        out += "(0 / 0)";
    } else if (std::isinf(value)) {
        out += value > 0 ? "(1 / 0)" : "(-1 / 0)";
    } else {
        // Without a precision argument, to_chars writes the shortest text that reads back exactly,
        // with a point whatever the locale. That text is far shorter than 64 characters for a
        // double, so the call cannot run out of room. It adds no terminating NUL, hence the append
        // up to the returned pointer.
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    }
}

// The depth is the number of brackets already open around the value, 0 at the top. If the limit
// were 2, [[1]] would pass, its inner array having depth 1, while the third bracket of [[[1]]]
// would throw. Scalars are not counted, so they can still be written inside the deepest allowed
// bracket.
void Serialize(const velmor::any_regular_t& value, std::string& out, int depth) {
    // A literal `depth` brackets deep opens bracket `depth + 1`; deeper text would not read back.
    if ((value.is_type<velmor::array_t>() || value.is_type<velmor::dictionary_t>()) &&
        depth + 1 > ExpressionCompiler::kMaxLiteralDepth)
        throw std::runtime_error("value nested too deeply to serialize");
    if (value.is_type<double>()) {
        WriteNumber(value.cast<double>(), out);
    } else if (value.is_type<bool>()) {
        out += value.cast<bool>() ? "true" : "false";
    } else if (value.is_type<velmor::empty_t>()) {
        out += "empty";
    } else if (value.is_type<velmor::name_t>()) {
        out += '@';
        WriteName(value.cast<velmor::name_t>(), out);
    } else if (value.is_type<velmor::string_t>()) {
        WriteString(value.cast<velmor::string_t>().str(), out);
    } else if (value.is_type<velmor::array_t>()) {
        out += '[';
        // Empty until the first element is out, so that [] and [1] get no stray comma.
        const char* separator = "";
        for (const velmor::any_regular_t& element : value.cast<velmor::array_t>()) {
            out += separator;
            Serialize(element, out, depth + 1);
            separator = ", ";
        }
        out += ']';
    } else if (value.is_type<velmor::dictionary_t>()) {
        out += '{';
        const char* separator = "";
        for (const auto& entry : value.cast<velmor::dictionary_t>()) {
            out += separator;
            // A key that is no identifier ("5k", "two words") is written as a string, which the
            // reader also takes for a key.
            if (IsIdentifier(entry.first.c_str()))
                out += entry.first.c_str();
            else
                WriteString(entry.first.c_str(), out);
            out += ": ";
            Serialize(entry.second, out, depth + 1);
            separator = ", ";
        }
        out += '}';
    } else {
        throw std::logic_error("Type not serializable.");
    }
}

// The machine is new for each call, so no values are carried from one evaluation to the next.
velmor::any_regular_t Evaluate(const velmor::array_t& tokens) {
    velmor::virtual_machine_t machine;
    machine.evaluate(tokens);
    // A well-formed expression leaves exactly one value. Two literals without an operator would
    // leave two, and taking the last would hide the mistake.
    if (machine.size() != 1)
        throw std::runtime_error("Invalid expression token stream");
    return machine.back();
}

} // namespace

double default_minimum() {
    // For a floating type, min() is the smallest positive normal number, so the lowest finite
    // value has to be the negated maximum.
    return -std::numeric_limits<double>::max();
}
double default_maximum() {
    return std::numeric_limits<double>::max();
}

velmor::any_regular_t evaluate_serialization(const velmor::string_t& text) {
    return Evaluate(CompileText(text.str()));
}

velmor::any_regular_t evaluate_token_stream(const velmor::array_t& tokens) {
    return Evaluate(tokens);
}

bool has_key(const velmor::dictionary_t& dictionary, velmor::name_t key) {
    return dictionary.find(key) != dictionary.end();
}

velmor::string_t name_to_string(velmor::name_t name) {
    return velmor::string_t(std::string(name.c_str()));
}

// The name is built from a C string, so it ends at the first NUL character in the text.
velmor::name_t string_to_name(const velmor::string_t& text) {
    return velmor::name_t(text.str().c_str());
}

velmor::string_t serialize_regular(const velmor::any_regular_t& value) {
    std::string out;
    Serialize(value, out, 0);
    return velmor::string_t(std::move(out));
}

velmor::array_t tokenize_regular(const velmor::any_regular_t& value) {
    velmor::array_t out;
    Tokenize(value, out, 0);
    return out;
}

// The merge is shallow: {a: 1, b: 2} followed by {b: 3} gives {a: 1, b: 3}, and a nested
// dictionary is replaced whole. No arguments give an empty dictionary.
velmor::any_regular_t merge_dictionary_set(const velmor::array_t& arguments) {
    velmor::dictionary_t result;
    for (const velmor::any_regular_t& argument : arguments) {
        for (const auto& entry : argument.cast<velmor::dictionary_t>())
            result[entry.first] = entry.second;
    }
    return velmor::any_regular_t(std::move(result));
}

// Arguments after the first are ignored. The tokens are returned without being run;
// evaluate_token_stream does that.
velmor::any_regular_t tokenize_serialization(const velmor::array_t& arguments) {
    if (arguments.empty())
        throw std::runtime_error("No value for unnamed argument 1");
    return velmor::any_regular_t(CompileText(arguments[0].cast<velmor::string_t>().str()));
}

} // namespace kvobraskflen
