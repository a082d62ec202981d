// The layout script's syntax: a parse that records the cells, widgets and parameters with
// their expressions compiled, and each error at the point where building meets it.

#include "kvobraskflen/LayoutRecipe.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "script/any_regular_t.hpp"
#include "script/pair.hpp"
#include "script/string_t.hpp"
#include "script/virtual_machine_t.hpp"

namespace kvobraskflen {

namespace {

using Widget = LayoutRecipe::Widget;
using Fragment = LayoutRecipe::Fragment;

constexpr int kMaxDepth = 64;

std::unique_ptr<velmor::stream_error_t> Keep(const velmor::stream_error_t& e) {
    return std::make_unique<velmor::stream_error_t>(e);
}

/// The value of `tokens`, literal values and array and dictionary constructors only, made as
/// the machine makes it (the same arrays, and dictionaries filled in the same order) on
/// `stack`. False, with `tokens` as they were, for tokens that make no single value with
/// whole counts: the machine is left to them.
bool BuildLiteral(const velmor::array_t& tokens, const velmor::name_t& array,
                  std::vector<velmor::any_regular_t>& stack, velmor::any_regular_t& value) {
    stack.clear();
    for (const velmor::any_regular_t& token : tokens) {
        // The values are told from the constructors by their tables.
        if (!token.holds_exactly<velmor::name_t>() ||
            token.unchecked_value<velmor::name_t>().c_str()[0] != '.') {
            if (token.holds_exactly<velmor::name_t>() || token.holds_exactly<double>() ||
                token.holds_exactly<velmor::string_t>() || token.holds_exactly<bool>()) {
                stack.push_back(token);
                continue;
            }
            return false;
        }
        // ".array" or ".dictionary" after the count of its items.
        if (stack.empty() || !stack.back().holds_exactly<double>())
            return false;
        const double n = stack.back().unchecked_value<double>();
        const bool isArray = token.unchecked_value<velmor::name_t>() == array;
        if (!(n >= 0.0) || (isArray ? n : 2.0 * n) > static_cast<double>(stack.size() - 1) ||
            n != static_cast<double>(static_cast<std::size_t>(n)))
            return false;
        stack.pop_back();
        const std::size_t count = static_cast<std::size_t>(n);
        if (isArray) {
            velmor::array_t result;
            result.reserve(count);
            const std::size_t first = stack.size() - count;
            for (std::size_t i = first; i < stack.size(); ++i)
                result.push_back(std::move(stack[i]));
            stack.resize(first);
            stack.emplace_back(std::move(result));
        } else {
            const std::size_t first = stack.size() - 2 * count;
            for (std::size_t i = first; i < stack.size(); i += 2) {
                if (!stack[i].holds_exactly<velmor::name_t>())
                    return false;
            }
            velmor::dictionary_t result;
            for (std::size_t i = first; i < stack.size(); i += 2) {
                result.insert(velmor::pair<velmor::name_t, velmor::any_regular_t>(
                    stack[i].unchecked_value<velmor::name_t>(), std::move(stack[i + 1])));
            }
            stack.resize(first);
            stack.emplace_back(std::move(result));
        }
    }
    if (stack.size() != 1)
        return false;
    value = std::move(stack.back());
    stack.clear();
    return true;
}

/// True when `tokens` holds literal values and array and dictionary constructors only, and
/// `value` is then what evaluating them gives (no lookup, function or index is involved).
bool LiteralValue(std::unique_ptr<velmor::virtual_machine_t>& machine,
                  std::vector<velmor::any_regular_t>& stack, const velmor::array_t& tokens,
                  velmor::any_regular_t& value) {
    static const velmor::name_t kArray(".array");
    static const velmor::name_t kDictionary(".dictionary");
    for (const velmor::any_regular_t& token : tokens) {
        // The usual literals are told from names by their tables, without comparing types.
        if (token.holds_exactly<double>() || token.holds_exactly<velmor::string_t>() ||
            token.holds_exactly<bool>() || !token.is_type<velmor::name_t>())
            continue;
        const velmor::name_t name = token.cast<velmor::name_t>();
        if (name.c_str()[0] == '.' && name != kArray && name != kDictionary)
            return false;
    }
    if (tokens.size() == 1 && !(tokens[0].is_type<velmor::name_t>() &&
                                tokens[0].cast<velmor::name_t>().c_str()[0] == '.')) {
        // One literal evaluates to itself.
        value = tokens[0];
        return true;
    }
    if (BuildLiteral(tokens, kArray, stack, value))
        return true;
    if (!machine)
        machine = std::make_unique<velmor::virtual_machine_t>();
    try {
        machine->evaluate(tokens);
    } catch (const std::exception&) {
        machine.reset(); // whatever the failed evaluation left
        return false;
    }
    value = std::move(machine->back());
    machine->pop_back();
    return true;
}

/// Unwinds a parse whose error has been kept where it belongs.
struct Stopped {};

/// The numbers of parameters and children that widgets of a kind had when last seen, by the
/// pooled text of the kind: a script writes the widgets of one kind alike, so that their lists
/// are made with room for all of them at once rather than grown.
class UsualSizes {
public:
    struct Sizes {
        const char* kind = nullptr;
        std::size_t parameters = 0;
        std::size_t children = 0;
    };
    /// The entry of `kind` (a new one is empty).
    Sizes& Of(const velmor::name_t& kind) {
        const char* text = kind.c_str();
        Sizes& s = sizes_[(reinterpret_cast<std::uintptr_t>(text) >> 3) & (kSize - 1)];
        if (s.kind != text)
            s = Sizes{text, 0, 0};
        return s;
    }

private:
    static constexpr std::size_t kSize = 64; // a power of two
    Sizes sizes_[kSize];
};

class RecipeParser {
public:
    explicit RecipeParser(std::shared_ptr<const std::string> sourceName)
        : sourceName_(std::move(sourceName)) {}

    void Layout(const std::string& text, LayoutRecipe& recipe) {
        std::unique_ptr<ScriptLexer> made;
        try {
            made = std::make_unique<ScriptLexer>(text, sourceName_);
        } catch (const velmor::stream_error_t& e) {
            recipe.failLexing = Keep(e);
            return;
        }
        ScriptLexer& lexer = *made;
        if (lexer.Peek().kind == ScriptToken::Kind::kEnd) {
            recipe.empty = true;
            return;
        }
        recipe.startAt = lexer.Peek().position;
        try {
            if (!lexer.IsIdentifier("layout"))
                lexer.Fail("expected 'layout' at the start of the script, found " +
                           ScriptLexer::Describe(lexer.Peek()));
            lexer.Skip();
            // The name is only passed over: the token is not taken out of the lexer.
            if (lexer.Peek().kind != ScriptToken::Kind::kIdentifier)
                lexer.ExpectIdentifier("the layout's name"); // raises
            lexer.Skip();
            lexer.Expect("{", "after the layout's name");
        } catch (const velmor::stream_error_t& e) {
            recipe.failAtStart = Keep(e);
            return;
        }
        try {
            if (lexer.IsIdentifier("interface") &&
                lexer.PeekNext().kind == ScriptToken::Kind::kPunctuation &&
                lexer.PeekNext().Is(":")) {
                lexer.Skip();
                lexer.Skip();
                while (lexer.Peek().kind == ScriptToken::Kind::kIdentifier &&
                       lexer.PeekNext().kind == ScriptToken::Kind::kPunctuation &&
                       lexer.PeekNext().Is(":")) {
                    LayoutRecipe::Cell cell;
                    cell.name = LayoutRecipe::Word(lexer.Peek());
                    lexer.Skip();
                    lexer.Skip();
                    ExpressionCompiler compiler(lexer);
                    velmor::array_t expression = compiler.Compile(&at_);
                    cell.at = LayoutRecipe::Position(at_);
                    lexer.Expect(";", "after the layout cell");
                    cell.expression = velmor::compiled_expression_t(std::move(expression));
                    recipe.cells.push_back(std::move(cell));
                }
            }
        } catch (const velmor::stream_error_t& e) {
            recipe.failInCells = Keep(e);
            return;
        }
        try {
            if (lexer.IsIdentifier("view"))
                lexer.Skip();
            if (!lexer.IsIdentifier("subview"))
                lexer.Fail("expected the layout's top view 'view subview(...)', found " +
                           ScriptLexer::Describe(lexer.Peek()));
        } catch (const velmor::stream_error_t& e) {
            recipe.failBeforeTop = Keep(e);
            return;
        }
        recipe.top = std::make_unique<Widget>();
        try {
            ParseWidget(lexer, *recipe.top, 0, false);
        } catch (const Stopped&) {
            recipe.widgetCount = widgets_;
            return;
        }
        recipe.widgetCount = widgets_;
        try {
            lexer.Expect("}", "to close the layout");
            lexer.Accept(";");
            if (lexer.Peek().kind != ScriptToken::Kind::kEnd)
                lexer.Fail("expected the end of the text after the layout, found " +
                           ScriptLexer::Describe(lexer.Peek()));
        } catch (const velmor::stream_error_t& e) {
            recipe.failAfterTop = Keep(e);
        }
    }

    /// Parses a header fragment; `failed` is set when it kept an error.
    std::unique_ptr<Fragment> ParseFragment(const std::string& text,
                                            const LayoutRecipe::Position& at, int columnShift,
                                            int depth) {
        auto fragment = std::make_unique<Fragment>();
        fragment->at = at;
        std::unique_ptr<ScriptLexer> inner;
        try {
            inner =
                std::make_unique<ScriptLexer>(text, sourceName_, at.line, at.column + columnShift);
        } catch (const velmor::stream_error_t& e) {
            fragment->failAtStart = Keep(e);
            fragment->failed = true;
            return fragment;
        }
        fragment->widget = std::make_unique<Widget>();
        try {
            // The header may stand without its closing ';'.
            ParseWidget(*inner, *fragment->widget, depth + 1, true);
        } catch (const Stopped&) {
            fragment->failed = true;
            return fragment;
        }
        try {
            if (inner->Peek().kind != ScriptToken::Kind::kEnd)
                inner->Fail("expected the end of the header widget, found " +
                            ScriptLexer::Describe(inner->Peek()));
        } catch (const velmor::stream_error_t& e) {
            fragment->failAfter = Keep(e);
            fragment->failed = true;
        }
        return fragment;
    }

private:
    /// "kind(parameters)" and its ";" or block. Throws `Stopped` once it kept an error.
    void ParseWidget(ScriptLexer& lexer, Widget& widget, int depth, bool allowEnd) {
        // The position of a header declared in place (`hasHeaderInPlace`): all that is kept
        // of its first token.
        bool hasHeaderInPlace = false;
        LayoutRecipe::Position headerAt;
        std::size_t headerStart = 0, headerEnd = 0;
        // Where the parameters are read: the widget's own list, made with room for as many as
        // the kind had last, or for a kind not seen yet the parser's.
        std::vector<LayoutRecipe::Parameter>* read = &parameters_;
        try {
            if (depth > kMaxDepth)
                lexer.Fail("widgets nested too deeply");
            if (lexer.Peek().kind != ScriptToken::Kind::kIdentifier)
                lexer.ExpectIdentifier("a widget kind"); // raises
            widget.kind = LayoutRecipe::Word(lexer.Peek());
            ++widgets_;
            widget.kindName = lexer.CurrentName();
            lexer.Skip();
            lexer.Expect("(", "after the widget kind");
            if (const std::size_t usual = usual_.Of(widget.kindName).parameters) {
                read = &widget.parameters;
                read->reserve(usual);
            }
            std::vector<LayoutRecipe::Parameter>& parameters = *read;
            while (!lexer.IsPunctuation(")")) {
                // The name's text views the script (an identifier is never decoded), so it
                // outlives the token.
                if (lexer.Peek().kind != ScriptToken::Kind::kIdentifier)
                    lexer.ExpectIdentifier("a parameter name"); // raises
                const std::string_view nameText = lexer.Peek().text;
                // Where the name stands, for the error of a name given twice: the numbers
                // only, as the token's free fields are zero and its source is the lexer's.
                const velmor::line_position_t& nameToken = lexer.Peek().position;
                const std::int32_t nameLine = nameToken.line_number;
                const std::int32_t nameColumn = nameToken.column;
                const std::int64_t nameLineStart = nameToken.line_start;
                const std::int64_t nameStart = nameToken.position;
                const std::int64_t nameLength = nameToken.length;
                const velmor::name_t name = lexer.CurrentName();
                lexer.Skip();
                lexer.Expect(":", "after the parameter name");
                // The names are the name pool's, which holds one text once: the same
                // name is the same pointer.
                for (const LayoutRecipe::Parameter& p : parameters) {
                    if (name.c_str() == p.name.c_str()) {
                        velmor::line_position_t nameAt(nameLine, nameColumn, lexer.GetSourceName());
                        nameAt.line_start = nameLineStart;
                        nameAt.position = nameStart;
                        nameAt.length = nameLength;
                        throw velmor::stream_error_t(
                            "parameter '" + std::string(nameText) + "' given twice", nameAt);
                    }
                }
                if (nameText == "header" && lexer.Peek().kind == ScriptToken::Kind::kIdentifier &&
                    lexer.PeekNext().kind == ScriptToken::Kind::kPunctuation &&
                    lexer.PeekNext().Is("(")) {
                    // A widget declaration in place: built once the group exists.
                    headerStart = static_cast<std::size_t>(lexer.Peek().position.position);
                    hasHeaderInPlace = true;
                    headerAt = LayoutRecipe::Position(lexer.Peek().position);
                    SkipWidgetCall(lexer);
                    headerEnd = static_cast<std::size_t>(lexer.Peek().position.position);
                } else {
                    // Most parameters are literals, whose tokens go once their value is
                    // known: one array serves them all.
                    tokens_.clear();
                    if (tokens_.capacity() == 0)
                        tokens_.reserve(16);
                    ExpressionCompiler compiler(lexer);
                    compiler.CompileInto(tokens_, &at_);
                    // Made in place once the expression is read (nothing after raises), an
                    // expression compiled there.
                    velmor::any_regular_t value;
                    const bool literal = LiteralValue(literals_, literalStack_, tokens_, value);
                    parameters.emplace_back(name, LayoutRecipe::Position(at_), literal,
                                            std::move(value),
                                            literal ? velmor::array_t() : std::move(tokens_));
                }
                if (!lexer.Accept(","))
                    break;
            }
            lexer.Expect(")", "to close the parameters");
            KeepParameters(widget, *read);
        } catch (const velmor::stream_error_t& e) {
            KeepParameters(widget, *read);
            widget.failBeforeMake = Keep(e);
            throw Stopped();
        }

        if (hasHeaderInPlace) {
            const std::string text = lexer.GetText().substr(headerStart, headerEnd - headerStart);
            widget.headerInPlace = ParseFragment(text, headerAt, 0, depth);
            if (widget.headerInPlace->failed)
                throw Stopped();
        }

        try {
            if (lexer.Accept(";") || (allowEnd && lexer.Peek().kind == ScriptToken::Kind::kEnd))
                return;
            if (lexer.IsPunctuation("{")) {
                widget.hasChildren = true;
                widget.childrenAt = LayoutRecipe::Position(lexer.Peek().position);
                lexer.Skip();
                while (!lexer.IsPunctuation("}")) {
                    if (lexer.Peek().kind == ScriptToken::Kind::kEnd)
                        lexer.Fail("expected '}' to close the children of '" + widget.kind.text +
                                   "', found the end of the text");
                    if (widget.children.empty())
                        widget.children.reserve(usual_.Of(widget.kindName).children);
                    widget.children.emplace_back();
                    ParseWidget(lexer, widget.children.back(), depth + 1, allowEnd);
                }
                usual_.Of(widget.kindName).children = widget.children.size();
                if (widget.children.capacity() != widget.children.size()) {
                    // Made with room for more: kept in a list of their own size.
                    std::vector<Widget> kept;
                    kept.reserve(widget.children.size());
                    for (Widget& child : widget.children)
                        kept.push_back(std::move(child));
                    widget.children = std::move(kept);
                }
                lexer.Skip();
                lexer.Accept(";");
                return;
            }
            lexer.Fail("expected ';' or '{' after the widget '" + widget.kind.text + "', found " +
                       ScriptLexer::Describe(lexer.Peek()));
        } catch (const velmor::stream_error_t& e) {
            widget.failAfter = Keep(e);
            throw Stopped();
        }
    }

    /// Leaves the parameters read (`read`: the widget's list or the parser's) in `widget`, in a
    /// list of their own size: the recipe keeps it as long as the process runs.
    void KeepParameters(Widget& widget, std::vector<LayoutRecipe::Parameter>& read) {
        usual_.Of(widget.kindName).parameters = read.size();
        if (&read == &widget.parameters && read.size() == read.capacity())
            return;
        std::vector<LayoutRecipe::Parameter> kept;
        kept.reserve(read.size());
        for (LayoutRecipe::Parameter& p : read)
            kept.push_back(std::move(p));
        read.clear();
        widget.parameters = std::move(kept);
    }

    /// Skips "kind(...)" with balanced brackets.
    static void SkipWidgetCall(ScriptLexer& lexer) {
        lexer.Skip();
        int level = 0;
        do {
            const ScriptToken& t = lexer.Peek();
            if (t.kind == ScriptToken::Kind::kEnd)
                lexer.Fail("expected ')' to close the header widget, found the end of the text");
            if (t.kind == ScriptToken::Kind::kPunctuation) {
                if (t.Is("(") || t.Is("[") || t.Is("{"))
                    ++level;
                else if (t.Is(")") || t.Is("]") || t.Is("}"))
                    --level;
            }
            lexer.Skip();
        } while (level > 0);
    }

    std::shared_ptr<const std::string> sourceName_;
    /// Where the expression being read stands (its source is the lexer's once one was read).
    velmor::line_position_t at_;
    /// The tokens of the parameter being read.
    velmor::array_t tokens_;
    /// Evaluates the parameters made of literals.
    std::unique_ptr<velmor::virtual_machine_t> literals_;
    std::vector<velmor::any_regular_t> literalStack_;
    UsualSizes usual_;
    /// The widgets read so far.
    std::size_t widgets_ = 0;
    /// The parameters of the widget being read (widgets nest only after their parameters).
    std::vector<LayoutRecipe::Parameter> parameters_;
};

} // namespace

std::shared_ptr<const LayoutRecipe>
LayoutRecipe::Parse(const std::string& text, const std::shared_ptr<const std::string>& sourceName) {
    auto recipe = std::make_shared<LayoutRecipe>();
    recipe->sourceName = sourceName;
    RecipeParser(sourceName).Layout(text, *recipe);
    return recipe;
}

std::shared_ptr<const LayoutRecipe::Fragment> LayoutRecipe::StringHeader(const std::string& text,
                                                                         const Position& at,
                                                                         int columnShift,
                                                                         int depth) const {
    const auto key = std::make_pair(text, std::make_pair(at.line, at.column + columnShift));
    {
        std::lock_guard<std::mutex> lock(headersMutex_);
        const auto found = headers_.find(key);
        if (found != headers_.end())
            return found->second;
    }
    std::shared_ptr<const Fragment> fragment =
        RecipeParser(sourceName).ParseFragment(text, at, columnShift, depth);
    std::lock_guard<std::mutex> lock(headersMutex_);
    return headers_.emplace(key, fragment).first->second;
}

} // namespace kvobraskflen
