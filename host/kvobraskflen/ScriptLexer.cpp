#include "kvobraskflen/ScriptLexer.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <iterator>
#include <limits>

#include <locale.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "script/name_t.hpp"
#include "script/stream_error_t.hpp"
#include "script/string_t.hpp"

namespace kvobraskflen {

namespace {

// Character classes, one table lookup per byte. Bytes past 0x7f are in no class, NUL only in
// kStringStop.
enum : std::uint8_t {
    kBlank = 1,        // space, tab, CR, FF, VT (LF is counted apart)
    kIdentStart = 2,   // a-z A-Z _
    kIdentChar = 4,    // a-z A-Z _ 0-9
    kDigit = 8,        // 0-9
    kStringStop = 16,  // " ' \ LF NUL: what a run of plain string characters stops at
    kSinglePunct = 32, // ( ) { } [ ] , ; : ? - + * %: punctuation that starts no longer token
};

struct CharClasses {
    std::uint8_t of[256] = {};
    constexpr CharClasses() {
        for (int c = 'a'; c <= 'z'; ++c)
            of[c] = kIdentStart | kIdentChar;
        for (int c = 'A'; c <= 'Z'; ++c)
            of[c] = kIdentStart | kIdentChar;
        of[static_cast<unsigned char>('_')] = kIdentStart | kIdentChar;
        for (int c = '0'; c <= '9'; ++c)
            of[c] = kIdentChar | kDigit;
        for (char c : {' ', '\t', '\r', '\f', '\v'})
            of[static_cast<unsigned char>(c)] = kBlank;
        for (char c : {'"', '\'', '\\', '\n', '\0'})
            of[static_cast<unsigned char>(c)] = kStringStop;
        for (char c : {'(', ')', '{', '}', '[', ']', ',', ';', ':', '?', '-', '+', '*', '%'})
            of[static_cast<unsigned char>(c)] = kSinglePunct;
    }
};
constexpr CharClasses kClasses;

inline std::uint8_t ClassOf(char c) {
    return kClasses.of[static_cast<unsigned char>(c)];
}

/// The end of the run of plain characters of a string quoted with `quote` from `q` on: the
/// first `quote`, backslash, LF or NUL (the text's terminator included).
inline const char* StringRunEnd(const char* q, char quote) {
    for (;;) {
        while (!(ClassOf(*q) & kStringStop))
            ++q;
        if ((*q == '"' || *q == '\'') && *q != quote) {
            ++q; // the other quote stands for itself
            continue;
        }
        return q;
    }
}

/// The first character from `p` on that is no space, `end` at the latest: sixteen at a time
/// while the text lasts for them (a line's indentation), then one by one.
inline const char* SkipSpaces(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i spaces = _mm_set1_epi8(' ');
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned same =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, spaces)));
        if (same != 0xffffu)
            return p + std::countr_one(same);
        p += 16;
    }
#endif
    while (p != end && *p == ' ')
        ++p;
    return p;
}

/// The length of the punctuation token at `p` (0: none), the longest that fits: "<==" wins
/// over "<=" and "<". The tokens: <== <= >= == != && || ( ) { } [ ] , ; : . ? ! - + * / % < >
/// `p` points into a text whose end is marked by a NUL (a std::string's terminator), so the
/// characters after it may be read while they are not NUL.
[[gnu::always_inline]] inline std::size_t PunctuationAt(const char* p) {
    const char d = p[1];
    switch (*p) {
    case '<':
        if (d == '=')
            return p[2] == '=' ? 3 : 2;
        return 1;
    case '>':
        return d == '=' ? 2 : 1;
    case '=':
        return d == '=' ? 2 : 0;
    case '!':
        return d == '=' ? 2 : 1;
    case '&':
        return d == '&' ? 2 : 0;
    case '|':
        return d == '|' ? 2 : 0;
    case '(':
    case ')':
    case '{':
    case '}':
    case '[':
    case ']':
    case ',':
    case ';':
    case ':':
    case '.':
    case '?':
    case '-':
    case '+':
    case '*':
    case '/':
    case '%':
        return 1;
    default:
        return 0;
    }
}

/// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// The value of the decimal digits in [first, last) (digits with at most one '.', no
/// exponent) when one correctly rounded division gives it exactly as strtod does: the digits
/// make an integer below 2^53 and the fraction has at most 22 digits. False otherwise.
[[gnu::always_inline]] inline bool ExactDecimal(const char* first, const char* last,
                                                double& value) {
    std::uint64_t mantissa = 0;
    int digits = 0, fraction = 0;
    bool inFraction = false;
    for (const char* p = first; p != last; ++p) {
        if (*p == '.') {
            inFraction = true;
            continue;
        }
        if (mantissa != 0 || *p != '0')
            ++digits;
        if (digits > 15)
            return false; // below 10^15 < 2^53 stays exact
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        if (inFraction)
            ++fraction;
    }
    if (fraction > 22)
        return false;
    value = static_cast<double>(mantissa) / kExactPowersOfTen[fraction];
    return true;
}

/// The number a number token's text spells, read with '.' as the decimal mark whatever locale
/// the host process has set (`strtod` alone reads "1.5e1" as 1 where the mark is a comma).
double ReadNumber(const char* text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return cLocale != locale_t(0) ? strtod_l(text, nullptr, cLocale) : std::strtod(text, nullptr);
}

velmor::any_regular_t NameValue(const char* text) {
    return velmor::any_regular_t(velmor::name_t(text));
}

/// The operator tokens, made once.
struct OperatorTokens {
    const velmor::any_regular_t ifelse_ = NameValue(".ifelse");
    const velmor::any_regular_t or_ = NameValue(".or");
    const velmor::any_regular_t and_ = NameValue(".and");
    const velmor::any_regular_t equal_ = NameValue(".equal");
    const velmor::any_regular_t not_equal_ = NameValue(".not_equal");
    const velmor::any_regular_t less_ = NameValue(".less");
    const velmor::any_regular_t greater_ = NameValue(".greater");
    const velmor::any_regular_t less_equal_ = NameValue(".less_equal");
    const velmor::any_regular_t greater_equal_ = NameValue(".greater_equal");
    const velmor::any_regular_t add_ = NameValue(".add");
    const velmor::any_regular_t subtract_ = NameValue(".subtract");
    const velmor::any_regular_t multiply_ = NameValue(".multiply");
    const velmor::any_regular_t divide_ = NameValue(".divide");
    const velmor::any_regular_t modulus_ = NameValue(".modulus");
    const velmor::any_regular_t not_ = NameValue(".not");
    const velmor::any_regular_t unary_negate_ = NameValue(".unary_negate");
    const velmor::any_regular_t index_ = NameValue(".index");
    const velmor::any_regular_t variable_ = NameValue(".variable");
    const velmor::any_regular_t array_ = NameValue(".array");
    const velmor::any_regular_t dictionary_ = NameValue(".dictionary");
    const velmor::any_regular_t function_ = NameValue(".function");
};

[[gnu::always_inline]] inline const OperatorTokens& Op() {
    static const OperatorTokens tokens;
    return tokens;
}

/// The precedence levels of the binary operators, loosest first; `kNoOperator` is below
/// every level.
enum BinaryLevel : int {
    kNoOperator = -1,
    kOrLevel,             // ||
    kAndLevel,            // &&
    kEqualityLevel,       // == !=
    kRelationalLevel,     // < > <= >=
    kAdditiveLevel,       // + -
    kMultiplicativeLevel, // * / %
};

struct BinaryOperator {
    int level = kNoOperator;
    const velmor::any_regular_t* token = nullptr;
};

/// The binary operator `token` is, if it is one. The punctuation tokens of two characters
/// are told apart by their first one ("<==" is none).
BinaryOperator BinaryOperatorOf(const ScriptToken& token) {
    if (token.kind != ScriptToken::Kind::kPunctuation)
        return {};
    const OperatorTokens& op = Op();
    if (token.text.size() == 1) {
        switch (token.text[0]) {
        case '<':
            return {kRelationalLevel, &op.less_};
        case '>':
            return {kRelationalLevel, &op.greater_};
        case '+':
            return {kAdditiveLevel, &op.add_};
        case '-':
            return {kAdditiveLevel, &op.subtract_};
        case '*':
            return {kMultiplicativeLevel, &op.multiply_};
        case '/':
            return {kMultiplicativeLevel, &op.divide_};
        case '%':
            return {kMultiplicativeLevel, &op.modulus_};
        default:
            return {};
        }
    }
    if (token.text.size() == 2) {
        switch (token.text[0]) {
        case '|':
            return {kOrLevel, &op.or_};
        case '&':
            return {kAndLevel, &op.and_};
        case '=':
            return {kEqualityLevel, &op.equal_};
        case '!':
            return {kEqualityLevel, &op.not_equal_};
        case '<':
            return {kRelationalLevel, &op.less_equal_};
        case '>':
            return {kRelationalLevel, &op.greater_equal_};
        default:
            return {};
        }
    }
    return {};
}

/// Moves the tokens of `out` from `mark` on into an array of their own, made to their size:
/// a sub-expression is compiled onto the end of its parent's array, which has room already,
/// and made an array once it is whole.
velmor::array_t TakeTail(velmor::array_t& out, std::size_t mark) {
    velmor::array_t tail(std::make_move_iterator(out.begin() + mark),
                         std::make_move_iterator(out.end()));
    out.resize(mark);
    return tail;
}

} // namespace

velmor::name_t NameOf(const ScriptToken& token) {
    return velmor::name_t(token.text);
}

ScriptLexer::ScriptLexer(const std::string& text, std::shared_ptr<const std::string> sourceName,
                         std::int32_t firstLine, std::int32_t firstColumn)
    : text_(text), data_(text.data()), end_(text.data() + text.size()),
      sourceName_(std::move(sourceName)), line_(firstLine), columnBase_(firstColumn) {
    // Recipes keep places with 32-bit offsets (`ScriptPosition`); the bindings refuse any text
    // over 16 MB long before this.
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw velmor::stream_error_t("script text too large",
                                     velmor::line_position_t(1, 1, sourceName_));
    current_.position.source_name = sourceName_;
    next_.position.source_name = sourceName_;
    Scan(current_);
}

ScriptToken ScriptLexer::Take() {
    ScriptToken taken = std::move(current_);
    current_.position.source_name = sourceName_; // moved out with the token
    Skip();
    return taken;
}

void ScriptLexer::ExpectFailed(const char* text, const char* context) const {
    Fail(std::string("expected '") + text + "' " + context + ", found " + Describe(current_));
}

ScriptToken ScriptLexer::ExpectIdentifier(const char* what) {
    if (current_.kind != ScriptToken::Kind::kIdentifier)
        Fail(std::string("expected ") + what + ", found " + Describe(current_));
    return Take();
}

velmor::name_t ScriptLexer::ExpectName(const char* what) {
    if (current_.kind != ScriptToken::Kind::kIdentifier)
        Fail(std::string("expected ") + what + ", found " + Describe(current_));
    const velmor::name_t name = CurrentName();
    Skip();
    return name;
}

velmor::name_t ScriptLexer::CurrentName() {
    // A token's text holds no NUL, so its name has all of its characters.
    const std::string_view text = current_.text;
    const std::size_t n = text.size();
    if (n == 0)
        return velmor::name_t();
    const char* const c = text.data();
    // The first sixteen characters as two words, zero past the text's end: read in place
    // where the script's text lasts for sixteen bytes, else byte by byte.
    std::uint64_t first = 0, second = 0;
    const auto at = reinterpret_cast<std::uintptr_t>(c);
    if constexpr (std::endian::native == std::endian::little) {
        if (at >= reinterpret_cast<std::uintptr_t>(data_) &&
            at + 16 <= reinterpret_cast<std::uintptr_t>(end_)) {
            std::memcpy(&first, c, 8);
            std::memcpy(&second, c + 8, 8);
            if (n < 8) {
                first &= (std::uint64_t{1} << (8 * n)) - 1;
                second = 0;
            } else if (n < 16) {
                second &= (std::uint64_t{1} << (8 * (n - 8))) - 1;
            }
        } else {
            char words[16] = {};
            std::memcpy(words, c, std::min<std::size_t>(n, 16));
            std::memcpy(&first, words, 8);
            std::memcpy(&second, words + 8, 8);
        }
    } else {
        for (std::size_t i = 0; i < n && i < 16; ++i) {
            const std::uint64_t byte = static_cast<unsigned char>(c[i]);
            (i < 8 ? first : second) |= byte << (8 * (i & 7));
        }
    }
    const std::uint64_t hash =
        ((first * 0x9e3779b97f4a7c15ull) ^ (second + n)) * 0xc2b2ae3d27d4eb4full;
    RecentName& recent = recentNames_[hash >> (64 - kRecentNameBits)];
    // A text's first word is never zero, so an empty entry matches none. The words tell the
    // length of a text shorter than sixteen characters (its first zero byte); from sixteen on
    // the rest, and the end, are compared with the name's text, which has at least sixteen
    // characters as its first ones are no NUL.
    if (recent.first == first && recent.second == second &&
        (n < 16 || (std::strncmp(recent.name.c_str() + 16, c + 16, n - 16) == 0 &&
                    recent.name.c_str()[n] == '\0')))
        return recent.name;
    const velmor::name_t name = NameOf(current_);
    recent.first = first;
    recent.second = second;
    recent.name = name;
    return name;
}

void ScriptLexer::Fail(const std::string& message) const {
    FailAt(message, current_.position);
}

void ScriptLexer::FailAt(const std::string& message, const velmor::line_position_t& at) const {
    throw velmor::stream_error_t(message, at);
}

std::string ScriptLexer::Describe(const ScriptToken& token) {
    switch (token.kind) {
    case ScriptToken::Kind::kEnd:
        return "the end of the text";
    case ScriptToken::Kind::kIdentifier:
    case ScriptToken::Kind::kPunctuation:
        return "'" + std::string(token.text) + "'";
    case ScriptToken::Kind::kNumber:
        return "a number";
    case ScriptToken::Kind::kString:
        return "a string";
    case ScriptToken::Kind::kName:
        return "the name @" + std::string(token.text);
    }
    return "a token";
}

velmor::line_position_t ScriptLexer::Here() const {
    velmor::line_position_t at(line_, Column(), sourceName_);
    at.line_start = static_cast<std::int64_t>(lineStart_);
    at.position = static_cast<std::int64_t>(offset_);
    return at;
}

void ScriptLexer::SkipBlanks() {
    const char* const data = text_.data();
    const char* const end = data + text_.size();
    const char* p = data + offset_;
    for (;;) {
        // The text's terminating NUL is in no class and stops the runs below.
        while (ClassOf(*p) & kBlank)
            ++p;
        if (p == end)
            break;
        const char c = *p;
        if (c == '\n') {
            ++p;
            ++line_;
            columnBase_ = 1;
            lineStart_ = static_cast<std::size_t>(p - data);
        } else if (c == '/' && p[1] == '/') {
            const void* newline = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
            p = newline ? static_cast<const char*>(newline) : end;
        } else if (c == '/' && p[1] == '*') {
            offset_ = static_cast<std::size_t>(p - data);
            const velmor::line_position_t start = Here();
            p += 2;
            for (;;) {
                if (p == end) {
                    offset_ = static_cast<std::size_t>(p - data);
                    FailAt("unterminated comment", start);
                }
                if (*p == '*' && p[1] == '/') {
                    p += 2;
                    break;
                }
                if (*p == '\n') {
                    ++line_;
                    columnBase_ = 1;
                    lineStart_ = static_cast<std::size_t>(p - data) + 1;
                }
                ++p;
            }
        } else {
            break;
        }
    }
    offset_ = static_cast<std::size_t>(p - data);
}

const char* ScriptLexer::SkipSpacing(const char* p) {
    // Most tokens follow the one before directly or after one space. Blanks and line ends are
    // at most ' '; the text's terminating NUL is neither.
    if (static_cast<unsigned char>(*p) > ' ')
        return p;
    if (*p == ' ' && static_cast<unsigned char>(p[1]) > ' ')
        return p + 1;
    for (;;) {
        while (ClassOf(*p) & kBlank)
            ++p;
        if (*p != '\n')
            return p;
        ++p;
        ++line_;
        columnBase_ = 1;
        lineStart_ = static_cast<std::size_t>(p - data_);
        p = SkipSpaces(p, end_);
    }
}

/// Reads the string token whose opening quote is at `p`; returns the end of the token.
const char* ScriptLexer::ScanString(ScriptToken& token, const char* p) {
    const char* const end = text_.data() + text_.size();
    const char quote = *p;
    const char* q = p + 1;
    // A string without escapes is viewed in place; one with escapes is decoded into the
    // token's own storage from its first backslash on.
    const char* const first = q;
    q = StringRunEnd(q, quote);
    std::string& value = token.decoded_;
    bool decoding = false;
    for (;;) {
        if (decoding) {
            // A run of plain characters is copied at once.
            const char* run = q;
            q = StringRunEnd(q, quote);
            value.append(run, static_cast<std::size_t>(q - run));
        }
        if (q == end || *q == '\n')
            FailToken(token, "unterminated string");
        const char d = *q;
        if (d == quote) {
            if (decoding) {
                token.ownText_ = true;
                token.text = value;
            } else {
                token.text = std::string_view(first, static_cast<std::size_t>(q - first));
            }
            ++q;
            break;
        }
        if (d == '\0')
            FailToken(token, "a NUL character inside a string");
        if (!decoding) {
            value.assign(first, static_cast<std::size_t>(q - first));
            decoding = true;
        }
        // A backslash.
        if (q + 1 == end)
            FailToken(token, "unterminated string");
        const char e = q[1];
        if (e == '\0')
            FailToken(token, "a NUL character inside a string");
        switch (e) {
        case 'n':
            value += '\n';
            break;
        case 't':
            value += '\t';
            break;
        case 'r':
            value += '\r';
            break;
        case '\\':
        case '"':
        case '\'':
            value += e;
            break;
        default:
            // Any other escape stands for itself, backslash included.
            value += '\\';
            value += e;
        }
        q += 2;
    }
    token.kind = ScriptToken::Kind::kString;
    return q;
}

void ScriptLexer::FailToken(ScriptToken& token, const std::string& message) const {
    token.text = {};
    FailAt(message, token.position);
}

void ScriptLexer::Scan(ScriptToken& token) {
    const char* const p = SkipSpacing(data_ + offset_);
    const char c = *p;
    const std::uint8_t cls = ClassOf(c);
    const char* text = p;  // the token's text, up to `q` but for a string
    const char* q = p + 1; // the end of the token
    ScriptToken::Kind kind;
    double number = 0.0;
    if (cls & kIdentStart) {
        while (ClassOf(*q) & kIdentChar)
            ++q;
        kind = ScriptToken::Kind::kIdentifier;
    } else if (cls & kSinglePunct) {
        kind = ScriptToken::Kind::kPunctuation;
    } else if ((cls & kDigit) || (c == '.' && (ClassOf(*q) & kDigit))) {
        q = p;
        while (ClassOf(*q) & kDigit)
            ++q;
        if (*q == '.') {
            ++q;
            while (ClassOf(*q) & kDigit)
                ++q;
        }
        // An exponent, a letter after the digits (an error) or digits past the exact ones.
        if (*q == 'e' || *q == 'E' || (ClassOf(*q) & kIdentStart) || !ExactDecimal(p, q, number))
            return ScanFully(token, p);
        kind = ScriptToken::Kind::kNumber;
    } else if (c == '\0') {
        // The end of the text (the character after it is not to be read), a stray NUL.
        return ScanFully(token, p);
    } else if (c == '@' && (ClassOf(*q) & kIdentStart)) {
        while (ClassOf(*q) & kIdentChar)
            ++q;
        text = p + 1;
        kind = ScriptToken::Kind::kName;
    } else if (const std::size_t n = PunctuationAt(p)) {
        if (c == '/' && (*q == '/' || *q == '*'))
            return ScanFully(token, p); // a comment
        q = p + n;
        kind = ScriptToken::Kind::kPunctuation;
    } else if (c == '"' || c == '\'') {
        // A string without escapes, viewed in place; any other goes the full way.
        const char* const close = StringRunEnd(q, c);
        if (*close != c)
            return ScanFully(token, p);
        text = q;
        q = close + 1;
        kind = ScriptToken::Kind::kString;
        token.text = std::string_view(text, static_cast<std::size_t>(close - text));
    } else {
        // A stray character.
        return ScanFully(token, p);
    }
    // Every field as `ScanFully` sets it.
    const std::size_t offset = static_cast<std::size_t>(p - data_);
    velmor::line_position_t& at = token.position;
    at.line_number = line_;
    at.column = columnBase_ + static_cast<std::int32_t>(offset - lineStart_);
    at.line_start = static_cast<std::int64_t>(lineStart_);
    at.position = static_cast<std::int64_t>(offset);
    at.length = static_cast<std::int64_t>(q - p);
    token.number = number;
    token.ownText_ = false;
    token.kind = kind;
    if (kind != ScriptToken::Kind::kString)
        token.text = std::string_view(text, static_cast<std::size_t>(q - text));
    offset_ = static_cast<std::size_t>(q - data_);
}

void ScriptLexer::ScanFully(ScriptToken& token, const char* p) {
    const char* const data = data_;
    const char* const end = end_;
    // A comment, and what follows it, is skipped by `SkipBlanks`.
    offset_ = static_cast<std::size_t>(p - data);
    if (*p == '/' && (p[1] == '/' || p[1] == '*')) {
        SkipBlanks();
        p = data + offset_;
    }
    // Every field is set as for a new token; the decoded text's and the name's storage is
    // reused.
    velmor::line_position_t& at = token.position;
    at.line_number = line_;
    at.column = Column();
    at.line_start = static_cast<std::int64_t>(lineStart_);
    at.position = static_cast<std::int64_t>(offset_);
    at.length = 0;
    at.parser_data[0] = at.parser_data[1] = at.parser_data[2] = 0;
    if (at.source_name != sourceName_)
        at.source_name = sourceName_;
    token.number = 0.0;
    token.ownText_ = false;
    // A failure leaves the token as a new one would be, with its position (`FailToken`).
    if (p == end) {
        token.kind = ScriptToken::Kind::kEnd;
        token.text = {};
        return;
    }
    const char c = *p;
    const std::uint8_t cls = ClassOf(c);
    const char* q = p + 1; // the end of the token
    if (cls & kIdentStart) {
        while (ClassOf(*q) & kIdentChar)
            ++q;
        token.kind = ScriptToken::Kind::kIdentifier;
        token.text = std::string_view(p, static_cast<std::size_t>(q - p));
    } else if (c == '@') {
        if (!(ClassOf(*q) & kIdentStart))
            FailToken(token, "expected a name after '@'");
        while (ClassOf(*q) & kIdentChar)
            ++q;
        token.kind = ScriptToken::Kind::kName;
        token.text = std::string_view(p + 1, static_cast<std::size_t>(q - p - 1));
    } else if ((cls & kDigit) || (c == '.' && (ClassOf(*q) & kDigit))) {
        q = p;
        while (ClassOf(*q) & kDigit)
            ++q;
        if (*q == '.') {
            ++q;
            while (ClassOf(*q) & kDigit)
                ++q;
        }
        const char* const mantissaEnd = q;
        if (*q == 'e' || *q == 'E') {
            const char* exponent = q + 1;
            if (*exponent == '+' || *exponent == '-')
                ++exponent;
            if (ClassOf(*exponent) & kDigit) {
                q = exponent;
                while (ClassOf(*q) & kDigit)
                    ++q;
            }
        }
        if (ClassOf(*q) & kIdentStart)
            FailToken(token, "malformed number '" +
                                 std::string(p, static_cast<std::size_t>(q - p + 1)) + "'");
        token.kind = ScriptToken::Kind::kNumber;
        token.text = std::string_view(p, static_cast<std::size_t>(q - p));
        // The character after the number is no digit, '.', exponent or letter, so reading
        // from `p` stops at the number's end.
        if (q != mantissaEnd || !ExactDecimal(p, q, token.number))
            token.number = ReadNumber(p);
    } else if (c == '"' || c == '\'') {
        q = ScanString(token, p);
    } else if (const std::size_t n = PunctuationAt(p)) {
        q = p + n;
        token.kind = ScriptToken::Kind::kPunctuation;
        token.text = std::string_view(p, n);
    } else {
        const unsigned char u = static_cast<unsigned char>(c);
        std::string shown =
            (u >= 0x20 && u < 0x7f) ? std::string("'") + c + "'" : "byte " + std::to_string(u);
        FailToken(token, "unexpected character " + shown);
    }
    offset_ = static_cast<std::size_t>(q - data);
    token.position.length = static_cast<std::int64_t>(q - p);
}

// ---- Expressions -------------------------------------------------------------------------------

void ExpressionCompiler::TooDeep() {
    --depth_; // the level that was not entered
    lexer_.Fail("expression nested too deeply");
}

velmor::array_t ExpressionCompiler::Compile(velmor::line_position_t* position) {
    // Room for a usual expression, so that its array grows once rather than token by token.
    velmor::array_t out;
    out.reserve(kUsualLength);
    CompileInto(out, position);
    return out;
}

void ExpressionCompiler::CompileInto(velmor::array_t& out, velmor::line_position_t* position) {
    // The expression's position is its first token's but for the length; the token's free
    // fields are zero and its source is the lexer's, as for every token, so that only the
    // numbers are kept while the expression is read.
    const velmor::line_position_t& first = lexer_.Peek().position;
    const std::int32_t line = first.line_number;
    const std::int32_t column = first.column;
    const std::int64_t lineStart = first.line_start;
    const std::int64_t start = first.position;
    Conditional(out);
    if (position) {
        position->line_number = line;
        position->column = column;
        position->line_start = lineStart;
        position->position = start;
        // The length runs to the start of the token after the expression.
        position->length = lexer_.Peek().position.position - start;
        position->parser_data[0] = position->parser_data[1] = position->parser_data[2] = 0;
        if (position->source_name != lexer_.GetSourceName())
            position->source_name = lexer_.GetSourceName();
    }
}

void ExpressionCompiler::Conditional(velmor::array_t& out) {
    DepthGuard guard(*this);
    Binary(out, kOrLevel);
    const ScriptToken& question = lexer_.Peek();
    if (question.kind == ScriptToken::Kind::kPunctuation && question.text.size() == 1 &&
        question.text[0] == '?') {
        lexer_.Skip();
        const std::size_t mark = out.size();
        Conditional(out);
        velmor::array_t yes = TakeTail(out, mark);
        lexer_.Expect(":", "between the branches of '?'");
        Conditional(out);
        velmor::array_t no = TakeTail(out, mark);
        out.push_back(velmor::any_regular_t(std::move(yes)));
        out.push_back(velmor::any_regular_t(std::move(no)));
        out.push_back(Op().ifelse_);
    }
}

// The binary operators by precedence climbing: an operand, then each operator of `minLevel`
// or tighter with its right operand, which takes only operators tighter than its own (so
// that operators of one level group from the left). The tokens come out as a descent through
// one function per level would make them, and the nesting levels are entered at the same
// tokens: one for the right operand of each "||" and "&&".
void ExpressionCompiler::Binary(velmor::array_t& out, int minLevel) {
    Operand(out);
    for (;;) {
        const BinaryOperator op = BinaryOperatorOf(lexer_.Peek());
        if (op.level < minLevel)
            return;
        lexer_.Skip();
        if (op.level <= kAndLevel) {
            // The right operand of "||" and "&&" is an array of its own, evaluated only when
            // the left one does not decide.
            DepthGuard guard(*this);
            const std::size_t mark = out.size();
            Binary(out, op.level + 1);
            velmor::array_t right = TakeTail(out, mark);
            out.push_back(velmor::any_regular_t(std::move(right)));
        } else {
            Binary(out, op.level + 1);
        }
        out.push_back(*op.token);
    }
}

void ExpressionCompiler::Operand(velmor::array_t& out) {
    const ScriptToken& token = lexer_.Peek();
    if (token.kind == ScriptToken::Kind::kPunctuation && token.text.size() == 1 &&
        (token.text[0] == '!' || token.text[0] == '-' || token.text[0] == '+')) {
        Unary(out);
        return;
    }
    // `Unary` without a prefix operator: its nesting level, then the operand.
    DepthGuard guard(*this);
    Postfix(out);
}

void ExpressionCompiler::Unary(velmor::array_t& out) {
    DepthGuard guard(*this);
    const ScriptToken& token = lexer_.Peek();
    if (token.kind == ScriptToken::Kind::kPunctuation && token.text.size() == 1) {
        switch (token.text[0]) {
        case '!':
            lexer_.Skip();
            Unary(out);
            out.push_back(Op().not_);
            return;
        case '-':
            lexer_.Skip();
            // A negative number literal is folded; anything else is negated at run time.
            if (lexer_.Peek().kind == ScriptToken::Kind::kNumber &&
                !(lexer_.PeekNext().kind == ScriptToken::Kind::kPunctuation &&
                  (lexer_.PeekNext().Is(".") || lexer_.PeekNext().Is("[")))) {
                out.push_back(velmor::any_regular_t(-lexer_.Peek().number));
                lexer_.Skip();
                return;
            }
            Unary(out);
            out.push_back(Op().unary_negate_);
            return;
        case '+':
            lexer_.Skip();
            Unary(out);
            return;
        default:
            break;
        }
    }
    Postfix(out);
}

void ExpressionCompiler::Postfix(velmor::array_t& out) {
    Primary(out);
    for (;;) {
        const ScriptToken& token = lexer_.Peek();
        if (token.kind != ScriptToken::Kind::kPunctuation || token.text.size() != 1)
            return;
        if (token.text[0] == '.') {
            lexer_.Skip();
            out.push_back(velmor::any_regular_t(lexer_.ExpectName("a key after '.'")));
            out.push_back(Op().index_);
        } else if (token.text[0] == '[') {
            lexer_.Skip();
            DepthGuard guard(*this);
            Conditional(out);
            lexer_.Expect("]", "after the index");
            out.push_back(Op().index_);
        } else {
            return;
        }
    }
}

void ExpressionCompiler::Primary(velmor::array_t& out) {
    const ScriptToken& token = lexer_.Peek();
    switch (token.kind) {
    case ScriptToken::Kind::kNumber:
        out.push_back(velmor::any_regular_t(token.number));
        lexer_.Skip();
        return;
    case ScriptToken::Kind::kString:
        out.push_back(
            velmor::any_regular_t(velmor::string_t(token.text.data(), token.text.size())));
        lexer_.Skip();
        return;
    case ScriptToken::Kind::kName:
        out.push_back(velmor::any_regular_t(lexer_.CurrentName()));
        lexer_.Skip();
        return;
    case ScriptToken::Kind::kIdentifier: {
        // The word is read in place. The literal words are told by their length first: most
        // words are none of them.
        const std::size_t length = token.text.size();
        if ((length == 4 && token.Is("true")) || (length == 5 && token.Is("false"))) {
            out.push_back(velmor::any_regular_t(length == 4));
            lexer_.Skip();
        } else if (length == 5 && token.Is("empty")) {
            out.push_back(velmor::any_regular_t());
            lexer_.Skip();
        } else {
            // A function's name or a variable's: the token after the word tells which. The
            // word is taken first, so that the token after it is read as the current one.
            const velmor::name_t name = lexer_.CurrentName();
            lexer_.Skip();
            const ScriptToken& next = lexer_.Peek();
            if (next.kind == ScriptToken::Kind::kPunctuation && next.text.size() == 1 &&
                next.text[0] == '(') {
                Call(name, out);
            } else {
                out.push_back(velmor::any_regular_t(name));
                out.push_back(Op().variable_);
            }
        }
        return;
    }
    case ScriptToken::Kind::kPunctuation:
        if (lexer_.Accept("(")) {
            DepthGuard guard(*this);
            Conditional(out);
            lexer_.Expect(")", "to close the parenthesis");
            return;
        }
        if (lexer_.Accept("[")) {
            DepthGuard guard(*this);
            double count = 0;
            while (!lexer_.IsPunctuation("]")) {
                Conditional(out);
                ++count;
                if (!lexer_.Accept(","))
                    break;
            }
            lexer_.Expect("]", "to close the array");
            out.push_back(velmor::any_regular_t(count));
            out.push_back(Op().array_);
            return;
        }
        if (lexer_.Accept("{")) {
            DepthGuard guard(*this);
            double count = 0;
            while (!lexer_.IsPunctuation("}")) {
                const ScriptToken& key = lexer_.Peek();
                if (key.kind != ScriptToken::Kind::kIdentifier &&
                    key.kind != ScriptToken::Kind::kName && key.kind != ScriptToken::Kind::kString)
                    lexer_.Fail("expected a dictionary key, found " + ScriptLexer::Describe(key));
                out.push_back(velmor::any_regular_t(lexer_.CurrentName()));
                lexer_.Skip();
                lexer_.Expect(":", "after the dictionary key");
                Conditional(out);
                ++count;
                if (!lexer_.Accept(","))
                    break;
            }
            lexer_.Expect("}", "to close the dictionary");
            out.push_back(velmor::any_regular_t(count));
            out.push_back(Op().dictionary_);
            return;
        }
        break;
    case ScriptToken::Kind::kEnd:
        break;
    }
    lexer_.Fail("expected an expression, found " + ScriptLexer::Describe(token));
}

void ExpressionCompiler::Call(velmor::name_t function, velmor::array_t& out) {
    DepthGuard guard(*this);
    lexer_.Expect("(", "after the function name");
    // Named arguments when the first argument is "key:".
    const bool named = lexer_.Peek().kind == ScriptToken::Kind::kIdentifier &&
                       lexer_.PeekNext().kind == ScriptToken::Kind::kPunctuation &&
                       lexer_.PeekNext().Is(":");
    double count = 0;
    while (!lexer_.IsPunctuation(")")) {
        if (named) {
            out.push_back(velmor::any_regular_t(lexer_.ExpectName("an argument name")));
            lexer_.Expect(":", "after the argument name");
        }
        Conditional(out);
        ++count;
        if (!lexer_.Accept(","))
            break;
    }
    lexer_.Expect(")", "to close the argument list");
    out.push_back(velmor::any_regular_t(count));
    out.push_back(named ? Op().dictionary_ : Op().array_);
    out.push_back(velmor::any_regular_t(function));
    out.push_back(Op().function_);
}

std::string ReadWholeStream(std::istream& in, const std::shared_ptr<const std::string>& sourceName,
                            std::size_t limit) {
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > limit)
            throw velmor::stream_error_t("script text too large",
                                         velmor::line_position_t(1, 1, sourceName));
    }
    return text;
}

} // namespace kvobraskflen
