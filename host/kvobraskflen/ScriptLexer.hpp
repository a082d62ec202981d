#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "script/any_regular_t.hpp"
#include "script/line_position_t.hpp"
#include "script/name_t.hpp"

namespace kvobraskflen {

/// A place in a script, as a `velmor::line_position_t` holds it but for what all places of one
/// script share: its source name and the free fields (zero). A recipe keeps its places so and
/// makes a whole position where one is reported. Offsets are 32-bit: the lexer refuses a longer
/// text.
struct ScriptPosition {
    ScriptPosition() = default;
    explicit ScriptPosition(const velmor::line_position_t& at)
        : line(at.line_number), column(at.column),
          lineStart(static_cast<std::uint32_t>(at.line_start)),
          position(static_cast<std::uint32_t>(at.position)),
          length(static_cast<std::uint32_t>(at.length)) {}

    /// Makes `at`, whose source is the script's and whose free fields are zero, the position
    /// this stands for.
    void Into(velmor::line_position_t& at) const {
        at.line_number = line;
        at.column = column;
        at.line_start = lineStart;
        at.position = position;
        at.length = length;
    }

    std::int32_t line = 0;
    std::int32_t column = 0;
    std::uint32_t lineStart = 0;
    std::uint32_t position = 0;
    std::uint32_t length = 0;
};

/// One token of the panel-script languages.
struct ScriptToken {
    enum class Kind { kEnd, kIdentifier, kNumber, kString, kName, kPunctuation };
    Kind kind = Kind::kEnd;
    /// Identifier, punctuation ("<==", "&&"), the decoded string or the name's characters. It
    /// views the lexer's text, or the token's own copy for a string with escapes, and holds no
    /// NUL; a token copied out of the lexer stays valid for as long as the lexer's text lives.
    std::string_view text;
    double number = 0.0;
    velmor::line_position_t position;

    ScriptToken() = default;
    ScriptToken(const ScriptToken& x)
        : kind(x.kind), text(x.text), number(x.number), position(x.position), decoded_(x.decoded_),
          ownText_(x.ownText_) {
        if (ownText_)
            text = decoded_;
    }
    ScriptToken(ScriptToken&& x) noexcept
        : kind(x.kind), text(x.text), number(x.number), position(std::move(x.position)),
          decoded_(std::move(x.decoded_)), ownText_(x.ownText_) {
        if (ownText_)
            text = decoded_;
    }
    ScriptToken& operator=(const ScriptToken& x) {
        if (this != &x) {
            ScriptToken copy(x);
            *this = std::move(copy);
        }
        return *this;
    }
    ScriptToken& operator=(ScriptToken&& x) noexcept {
        kind = x.kind;
        text = x.text;
        number = x.number;
        position = std::move(x.position);
        ownText_ = x.ownText_;
        if (ownText_) {
            decoded_.swap(x.decoded_);
            text = decoded_;
        }
        return *this;
    }

    /// True when the text is `t`.
    bool Is(const char* t) const {
        const std::size_t n = text.size();
        std::size_t i = 0;
        for (; t[i] != '\0'; ++i) {
            if (i == n || text[i] != t[i])
                return false;
        }
        return i == n;
    }

private:
    friend class ScriptLexer;
    /// The decoded characters of a string with escapes (`text` views them when `ownText_`).
    std::string decoded_;
    bool ownText_ = false;
};

/// The interned name of a token's text.
velmor::name_t NameOf(const ScriptToken& token);

/// Splits a script text into tokens, with 1-based lines and columns. Comments ("//" to the end
/// of the line, "/*" to "*/") and white space (CR, LF, tab, space) separate tokens. Malformed
/// text (an unterminated string or comment, a stray character) raises `velmor::stream_error_t`
/// at its position.
class ScriptLexer {
public:
    /// `text` must outlive the lexer. `first` is the position of the text's first character
    /// (line 1, column 1 for a whole script; elsewhere for a script inside a string).
    ScriptLexer(const std::string& text, std::shared_ptr<const std::string> sourceName,
                std::int32_t firstLine = 1, std::int32_t firstColumn = 1);

    /// The current token.
    const ScriptToken& Peek() const { return current_; }
    /// The token after the current one.
    const ScriptToken& PeekNext() {
        if (!hasNext_) {
            Scan(next_);
            hasNext_ = true;
        }
        return next_;
    }
    /// Moves to the next token and returns the one left behind.
    ScriptToken Take();
    /// Moves to the next token.
    void Skip() {
        if (hasNext_) {
            TakeNext();
            hasNext_ = false;
        } else {
            Scan(current_);
        }
    }

    bool IsPunctuation(const char* text) const {
        return current_.kind == ScriptToken::Kind::kPunctuation && current_.Is(text);
    }
    bool IsIdentifier(const char* text) const {
        return current_.kind == ScriptToken::Kind::kIdentifier && current_.Is(text);
    }
    /// Takes the punctuation `text` when it is the current token.
    bool Accept(const char* text) {
        if (!IsPunctuation(text))
            return false;
        Skip();
        return true;
    }
    /// Takes the punctuation `text` or raises "expected 'text' <context>, found ...".
    void Expect(const char* text, const char* context) {
        if (!Accept(text))
            ExpectFailed(text, context);
    }
    /// Takes an identifier or raises "expected <what>, found ...".
    ScriptToken ExpectIdentifier(const char* what);
    /// Takes an identifier and returns its name, or raises as `ExpectIdentifier` does.
    velmor::name_t ExpectName(const char* what);
    /// The name of the current token's text, as `NameOf(Peek())` gives it.
    velmor::name_t CurrentName();

    /// Raises `velmor::stream_error_t` with `message` at the current token.
    [[noreturn]] void Fail(const std::string& message) const;
    /// "'x'", "end of text", "string \"...\"" for messages.
    static std::string Describe(const ScriptToken& token);

    const std::shared_ptr<const std::string>& GetSourceName() const { return sourceName_; }
    /// The text being read (token positions are byte offsets into it).
    const std::string& GetText() const { return text_; }

private:
    /// Makes the token after the current one current, as a swap of the two would, but copying
    /// one way: the token after is read again before it is used, so its fields may stay as
    /// they are. Decoded characters are exchanged, so that the storage of neither is lost. Both
    /// tokens hold the lexer's source and zero free fields at all times (see `Scan`), so
    /// neither is copied.
    void TakeNext() {
        current_.kind = next_.kind;
        current_.number = next_.number;
        velmor::line_position_t& at = current_.position;
        const velmor::line_position_t& from = next_.position;
        at.line_number = from.line_number;
        at.column = from.column;
        at.line_start = from.line_start;
        at.position = from.position;
        at.length = from.length;
        current_.ownText_ = next_.ownText_;
        if (next_.ownText_) {
            current_.decoded_.swap(next_.decoded_);
            next_.ownText_ = false;
            current_.text = current_.decoded_;
        } else {
            current_.text = next_.text;
        }
    }
    /// Reads the next token into `token` (`current_` or `next_`), reusing its storage.
    /// Identifiers, names, punctuation, plain numbers and strings without escapes are read
    /// here, calling nothing; the rest by `ScanFully`. The token's source and free position
    /// fields are left as they are: the lexer's source and zero, set once for both tokens.
    void Scan(ScriptToken& token);
    /// `Scan` for every token from `p`, where the blanks and line ends before it end: comments,
    /// strings, names, numbers with exponents or past the exact ones, the end of the text and
    /// the errors.
    [[gnu::noinline]] void ScanFully(ScriptToken& token, const char* p);
    void SkipBlanks();
    /// The first character from `p` on that is neither a blank nor a line end, counting the
    /// lines passed. Inlined into `Scan`.
    [[gnu::always_inline]] inline const char* SkipSpacing(const char* p);
    /// Reads the string whose opening quote is at `p` into `token`; returns its end. Out of
    /// line, so that the usual tokens take the short path of `ScanFully`.
    [[gnu::noinline]] const char* ScanString(ScriptToken& token, const char* p);
    /// Raises `message` at `token`, which is left as a new token with its position.
    [[noreturn, gnu::noinline, gnu::cold]] void FailToken(ScriptToken& token,
                                                          const std::string& message) const;
    velmor::line_position_t Here() const;
    [[noreturn]] void FailAt(const std::string& message, const velmor::line_position_t& at) const;
    [[noreturn, gnu::noinline, gnu::cold]] void ExpectFailed(const char* text,
                                                             const char* context) const;

    /// The column of the current line's first byte (the first line may start anywhere).
    std::int32_t Column() const {
        return columnBase_ + static_cast<std::int32_t>(offset_ - lineStart_);
    }

    const std::string& text_;
    /// The text's characters and their end (where its terminating NUL stands).
    const char* const data_;
    const char* const end_;
    std::shared_ptr<const std::string> sourceName_;
    std::size_t offset_ = 0;
    std::int32_t line_;
    std::int32_t columnBase_;
    std::size_t lineStart_ = 0;
    ScriptToken current_;
    ScriptToken next_;
    bool hasNext_ = false;
    /// The names of this text met lately, by a hash of their first sixteen characters: a
    /// script repeats its names, and finding one here is cheaper than in the name pool. The
    /// characters are kept as two words, zero past the text's end; as a token's text holds no
    /// NUL, the words tell a text shorter than sixteen characters from every other.
    struct RecentName {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        velmor::name_t name;
    };
    static constexpr int kRecentNameBits = 8;
    static constexpr std::size_t kRecentNames = std::size_t{1} << kRecentNameBits;
    RecentName recentNames_[kRecentNames];
};

/// Compiles expressions of the panel-script languages into the token format of
/// `velmor::virtual_machine_t`.
class ExpressionCompiler {
public:
    explicit ExpressionCompiler(ScriptLexer& lexer) : lexer_(lexer) {}

    /// Compiles one expression starting at the current token; `position` receives where it
    /// starts (and its length once it ends).
    velmor::array_t Compile(velmor::line_position_t* position = nullptr);
    /// `Compile` into `out`, which must be empty; its room is used, so that a caller that
    /// keeps one array for many expressions allocates once.
    void CompileInto(velmor::array_t& out, velmor::line_position_t* position = nullptr);

    /// The deepest nesting of brackets and operators an expression may have.
    static constexpr int kMaxDepth = 100;
    /// The deepest nesting of array and dictionary literals an expression may have whatever
    /// they hold: each literal passes three of those levels (its conditional, its unary operand
    /// and its bracket), and the innermost value two more.
    static constexpr int kMaxLiteralDepth = (kMaxDepth - 2) / 3;

private:
    /// The tokens an expression's array is made with room for.
    static constexpr std::size_t kUsualLength = 16;

private:
    void Conditional(velmor::array_t& out);
    /// The operands and binary operators from the current token on whose precedence is
    /// `minLevel` or tighter (see `BinaryLevel` in the source), left to right.
    void Binary(velmor::array_t& out, int minLevel);
    void Unary(velmor::array_t& out);
    /// `Unary` for the operands of `Binary`, inlined there: an operand without a prefix
    /// operator is read without a call of its own.
    [[gnu::always_inline]] inline void Operand(velmor::array_t& out);
    /// Part of `Unary`, inlined there: one call per operand rather than three.
    [[gnu::always_inline]] inline void Postfix(velmor::array_t& out);
    /// Part of `Postfix`, inlined there.
    [[gnu::always_inline]] inline void Primary(velmor::array_t& out);
    void Call(velmor::name_t function, velmor::array_t& out);

    /// One nesting level for as long as it lives; entering one past `kMaxDepth` raises
    /// "expression nested too deeply" at the current token.
    struct DepthGuard {
        explicit DepthGuard(ExpressionCompiler& c) : compiler(c) {
            if (++compiler.depth_ > kMaxDepth)
                compiler.TooDeep();
        }
        ~DepthGuard() { --compiler.depth_; }
        ExpressionCompiler& compiler;
    };
    [[noreturn]] void TooDeep();

    ScriptLexer& lexer_;
    int depth_ = 0;
};

/// Reads the whole stream into a string; a text larger than `limit` bytes raises
/// `velmor::stream_error_t` (scripts are small, and the parsers keep the text whole).
std::string ReadWholeStream(std::istream& in, const std::shared_ptr<const std::string>& sourceName,
                            std::size_t limit = 16u << 20);

} // namespace kvobraskflen
