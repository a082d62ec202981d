#include "script/expression_formatter.hpp"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/thread/once.hpp>

#include "script/serializable_t.hpp"
#include "script/static_table.hpp"
#include "script/virtual_machine_t.hpp"

namespace velmor {
inline namespace version_1 {
namespace implementation {

/// Formats one token array with a stack of texts: a literal pushes its text, an operator pops
/// the texts of its operands and pushes the text of the whole.
class expression_formatter_t {
public:
    using handler_t = void (expression_formatter_t::*)(const char* symbol);
    struct operator_t {
        handler_t handler;
        const char* symbol;
    };
    using table_t = static_table<const char*, operator_t, 21>;

    expression_formatter_t(std::size_t indent, bool compact, std::size_t depth)
        : indent_(indent), compact_(compact), depth_(depth) {}

    std::string format(const array_t& expression);

private:
    static const table_t& operators();

    std::string pop() {
        if (stack_.empty())
            throw std::runtime_error("Expression invalid.");
        std::string text = std::move(stack_.back());
        stack_.pop_back();
        return text;
    }

    std::string literal_text(const any_regular_t& token) const;

    void format_unary(const char* symbol);
    void format_binary(const char* symbol);
    void format_ifelse(const char*);
    void format_index(const char*);
    void format_variable(const char*);
    void format_call(const char*);
    void format_array(const char*);
    void format_dictionary(const char*);

    std::vector<std::string> stack_;
    std::size_t indent_;
    bool compact_;
    std::size_t depth_;
};

namespace {

std::string strip_outer_parentheses(std::string text) {
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        return text.substr(1, text.size() - 2);
    return text;
}

/// Moves every continuation line that starts with four blanks by `column` further blanks.
std::string reindent_lines(std::string text, long column) {
    const std::string blanks(static_cast<std::size_t>(column + 4 > 0 ? column + 4 : 0), ' ');
    std::size_t at = 0;
    while ((at = text.find("\n    ", at)) != std::string::npos) {
        text.replace(at + 1, 4, blanks);
        at += 1;
    }
    return text;
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Drops the opening bracket and the white space after it, and the closing bracket; white
/// space before the closing bracket stays.
std::string trim_argument_list(const std::string& a) {
    if (a.empty())
        return std::string();
    std::size_t b = 1;
    while (b < a.size() && is_space(a[b]))
        ++b;
    std::size_t e = a.size() - 1;
    while (e > b && is_space(a[e]))
        --e;
    return e > b ? a.substr(b, e - b) : std::string();
}

/// Reads a count text: an optional sign and leading digits; anything else reads as 0.
long read_count(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value > 100000000L)
            break; // far beyond any stack; the pops will report it
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

const expression_formatter_t::table_t* operator_table_g = nullptr;
boost::once_flag operator_table_once_g = BOOST_ONCE_INIT;

} // namespace

const expression_formatter_t::table_t& expression_formatter_t::operators() {
    boost::call_once(operator_table_once_g, [] {
        using f = expression_formatter_t;
        static table_t table;
        table.entries = {{
            {".not", {&f::format_unary, "!"}},
            {".unary_negate", {&f::format_unary, "-"}},
            {".add", {&f::format_binary, "+"}},
            {".subtract", {&f::format_binary, "-"}},
            {".multiply", {&f::format_binary, "*"}},
            {".modulus", {&f::format_binary, "%"}},
            {".divide", {&f::format_binary, "/"}},
            {".less", {&f::format_binary, "<"}},
            {".greater", {&f::format_binary, ">"}},
            {".less_equal", {&f::format_binary, "<="}},
            {".greater_equal", {&f::format_binary, ">="}},
            {".equal", {&f::format_binary, "=="}},
            {".not_equal", {&f::format_binary, "!="}},
            {".ifelse", {&f::format_ifelse, ""}},
            {".index", {&f::format_index, ""}},
            {".function", {&f::format_call, ""}},
            {".array", {&f::format_array, ""}},
            {".dictionary", {&f::format_dictionary, ""}},
            {".variable", {&f::format_variable, ""}},
            {".and", {&f::format_binary, "&&"}},
            {".or", {&f::format_binary, "||"}},
        }};
        table.sort();
        operator_table_g = &table;
    });
    return *operator_table_g;
}

std::string expression_formatter_t::format(const array_t& expression) {
    if (depth_ >= virtual_machine_t::max_nesting_depth)
        throw std::runtime_error("Expression nesting too deep.");
    const table_t& table = operators();
    for (const any_regular_t& token : expression) {
        if (token.is_type<name_t>()) {
            const char* text = token.checked_value<name_t>().c_str();
            if (text[0] == '.') {
                const operator_t& op = table(text);
                (this->*op.handler)(op.symbol);
                continue;
            }
        }
        stack_.push_back(literal_text(token));
    }
    if (stack_.size() != 1)
        throw std::runtime_error("Invalid expression token stream");
    return strip_outer_parentheses(pop());
}

std::string expression_formatter_t::literal_text(const any_regular_t& token) const {
    if (token.is_type<name_t>())
        return std::string("@") + token.checked_value<name_t>().c_str();
    if (token.is_type<array_t>()) {
        const array_t& nested = token.checked_value<array_t>();
        if (nested.empty())
            return "[ ]";
        return expression_formatter_t(indent_ + 4, false, depth_ + 1).format(nested);
    }
    if (token.is_type<dictionary_t>())
        return "{ }";
    if (token.is_type<bool>())
        return token.checked_value<bool>() ? "true" : "false";
    std::ostringstream out;
    serialize_value(out, token);
    if (token.is_type<string_t>())
        return "\"" + out.str() + "\"";
    return out.str();
}

void expression_formatter_t::format_unary(const char* symbol) {
    std::string x = pop();
    stack_.push_back(symbol + x);
}

void expression_formatter_t::format_binary(const char* symbol) {
    std::string r = pop();
    std::string l = pop();
    stack_.push_back("(" + l + " " + symbol + " " + r + ")");
}

void expression_formatter_t::format_ifelse(const char*) {
    std::string e = pop();
    std::string t = pop();
    std::string c = pop();
    stack_.push_back("(" + strip_outer_parentheses(c) + " ? " + strip_outer_parentheses(t) + " : " +
                     strip_outer_parentheses(e) + ")");
}

void expression_formatter_t::format_index(const char*) {
    std::string i = pop();
    std::string o = pop();
    if (!i.empty() && i[0] == '@')
        stack_.push_back(o + "." + i.substr(1));
    else
        stack_.push_back(o + "[" + strip_outer_parentheses(i) + "]");
}

void expression_formatter_t::format_variable(const char*) {
    std::string n = pop();
    stack_.push_back(n.empty() ? n : n.substr(1));
}

void expression_formatter_t::format_call(const char*) {
    std::string n = pop();
    std::string a = pop();
    const std::string head = (n.empty() ? n : n.substr(1)) + "(";
    const long column = static_cast<long>(head.size()) - 2;
    stack_.push_back(head + reindent_lines(trim_argument_list(a), column) + ")");
}

void expression_formatter_t::format_array(const char*) {
    const long count = read_count(pop());
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (stack_.size() < n)
        throw std::runtime_error("Expression invalid.");
    const std::size_t step = compact_ ? 2 : 4;
    indent_ += step;
    std::string text = compact_ ? "[ " : "[\n";
    const std::size_t first = stack_.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0)
            text += ",\n";
        if (!compact_ || i > 0)
            text.append(indent_, ' ');
        text += reindent_lines(strip_outer_parentheses(std::move(stack_[first + i])), 2);
    }
    stack_.resize(first);
    indent_ -= step;
    if (compact_) {
        text += " ";
    } else {
        text += "\n";
        text.append(indent_, ' ');
    }
    text += "]";
    stack_.push_back(std::move(text));
}

void expression_formatter_t::format_dictionary(const char*) {
    const long count = read_count(pop());
    std::vector<std::string> entries;
    for (long i = 0; i < count; ++i) {
        std::string v = pop();
        std::string k = pop();
        std::string key = k.empty() ? k : k.substr(1);
        std::string entry = key + ":";
        const bool own_line = (v.size() >= 1 && v[0] == '[' && v != "[ ]") ||
                              (v.size() >= 1 && v[0] == '{' && v != "{ }");
        if (!compact_ && own_line) {
            entry += "\n";
            entry.append(indent_, ' ');
        } else {
            entry += " ";
        }
        entry += reindent_lines(strip_outer_parentheses(std::move(v)),
                                static_cast<long>(key.size()) + 4);
        entries.push_back(std::move(entry));
    }
    const std::size_t step = compact_ ? 2 : 4;
    indent_ += step;
    std::string text = compact_ ? "{ " : "{\n";
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (i + 1 < entries.size())
            text += ",\n";
        if (!compact_ || i + 1 < entries.size())
            text.append(indent_, ' ');
        text += strip_outer_parentheses(std::move(entries[i]));
    }
    indent_ -= step;
    if (compact_) {
        text += " ";
    } else {
        text += "\n";
        text.append(indent_, ' ');
    }
    text += "}";
    stack_.push_back(std::move(text));
}

} // namespace implementation

string_t format_expression(const array_t& expression, std::size_t indent, bool compact) {
    if (expression.empty())
        return string_t();
    return string_t(implementation::expression_formatter_t(indent, compact, 0).format(expression));
}

string_t serialize_token_stream(const array_t& expression) {
    return format_expression(expression, 0, false);
}

} // namespace version_1
} // namespace velmor
