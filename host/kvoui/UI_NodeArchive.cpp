#include "kvoui/UI_NodeArchive.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kvoui::ui {

namespace {

std::string Describe(const std::string& archive, const std::string& what, int line) {
    std::string text = "UI node archive \"" + archive + "\": ";
    if (line > 0) {
        text += "line " + std::to_string(line) + ": ";
    }
    return text + what;
}

// Property lists nest once per node level, section and compound value; real archives stay far
// below this. The limit keeps a hostile document from exhausting the stack.
constexpr int kMaxDepth = 200;

bool IsBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Number texts are short and seldom padded: the ends are looked at directly.
std::string_view Trimmed(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b != e && IsBlankChar(text[b])) {
        ++b;
    }
    while (e != b && IsBlankChar(text[e - 1])) {
        --e;
    }
    return text.substr(b, e - b);
}

bool IsBlank(const char* text) {
    for (; *text; ++text) {
        if (!IsBlankChar(*text)) {
            return false;
        }
    }
    return true;
}

// The line ends in [begin, end) of `buffer`, sixteen bytes at a time: values lie a line or two
// apart, too close for a library search to pay for its start. A partial last step reads the
// sixteen bytes that end at `end` and counts only the lanes of the range.
std::size_t CountLineEnds(const char* buffer, const char* begin, const char* end) {
#if defined(__SSE2__)
    // A lane of the mask loaded at `lanes + n` is set from lane 16 - n on.
    alignas(16) static constexpr unsigned char lanes[32] = {
        0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
        0,    0,    0,    0,    0,    0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
        0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i one = _mm_set1_epi8(1);
    // Each step adds its lanes' line ends (0 or 1 each) into the two 64-bit halves.
    __m128i sums = _mm_setzero_si128();
    auto add = [&](const char* at, __m128i mask) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i ends =
            _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(bytes, newline), mask), one);
        sums = _mm_add_epi64(sums, _mm_sad_epu8(ends, _mm_setzero_si128()));
    };
    const __m128i all = _mm_set1_epi8(-1);
    for (; end - begin >= 16; begin += 16) {
        add(begin, all);
    }
    const auto tail = static_cast<std::size_t>(end - begin);
    if (tail != 0 && end - buffer >= 16) {
        add(end - 16, _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + tail)));
        begin = end;
    }
    std::size_t count = static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
                        static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
#else
    std::size_t count = 0;
#endif
    for (; begin != end; ++begin) {
        count += *begin == '\n';
    }
    return count;
}

// Names are compared against literals, unrolled: the comparison stops at the first byte that
// differs (the name's end differs from any letter), so it never reads past the end of `name`.
template <std::size_t... I>
bool IsAt(const char* name, const char* expected, std::index_sequence<I...>) {
    return ((name[I] == expected[I]) && ...);
}

template <std::size_t N>
bool Is(const char* name, const char (&expected)[N]) {
    return IsAt(name, expected, std::make_index_sequence<N>());
}

std::string_view View(const char* text) {
    std::size_t size = 0;
    while (text[size] != '\0') {
        ++size;
    }
    return {text, size};
}

// Whether a node is null, without a call into the library: a node is its one pointer.
static_assert(sizeof(pugi::xml_node) == sizeof(void*) &&
              std::is_trivially_copyable_v<pugi::xml_node>);
bool IsNull(pugi::xml_node node) {
    void* object;
    std::memcpy(&object, &node, sizeof object);
    return object == nullptr;
}

bool IsText(pugi::xml_node_type type) {
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// A real number text (already trimmed) as the archive reads it: false when it is not a finite
// decimal, or for a float not one within 32 bits. A float is kept rounded to 32 bits.
bool ParseReal(std::string_view text, bool isFloat, double& out) {
    // Archive numbers are mostly short decimals, [-]digits[.digits] with at most fifteen
    // digits: the digits as an integer are exact in a double, and so is ten to the power of
    // the fraction's length, so their quotient is the correctly rounded value, which is what
    // from_chars gives too. Other texts go to from_chars.
    {
        static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const char* p = text.data();
        const char* const end = p + text.size();
        const bool negative = p != end && *p == '-';
        p += negative ? 1 : 0;
        std::uint64_t digits = 0;
        int count = 0;
        int fraction = -1; // digits after the point, -1 without one
        bool plain = p != end && *p >= '0' && *p <= '9';
        for (; plain && p != end; ++p) {
            if (*p >= '0' && *p <= '9') {
                digits = digits * 10 + static_cast<unsigned>(*p - '0');
                ++count;
                fraction += fraction >= 0 ? 1 : 0;
            } else if (*p == '.' && fraction < 0 && p + 1 != end) {
                fraction = 0;
            } else {
                plain = false;
            }
        }
        if (plain && count <= 15) {
            double d = static_cast<double>(digits);
            if (fraction > 0) {
                d /= kTens[fraction];
            }
            d = negative ? -d : d;
            const double stored = isFloat ? static_cast<double>(static_cast<float>(d)) : d;
            if (!std::isfinite(stored)) {
                return false;
            }
            out = stored;
            return true;
        }
    }
    double d = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    // Archives hold finite decimals; NaN, infinities and floats beyond 32 bits are faults.
    const double stored = isFloat ? static_cast<double>(static_cast<float>(d)) : d;
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(stored)) {
        return false;
    }
    out = stored;
    return true;
}

// A 32-bit int text (already trimmed): false when it is not one of the signedness asked for.
bool ParseInt(std::string_view text, bool isSigned, std::int64_t& out) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    bool inRange = isSigned ? (v >= INT32_MIN && v <= INT32_MAX) : (v >= 0 && v <= UINT32_MAX);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !inRange) {
        return false;
    }
    out = v;
    return true;
}

// A literal spelling as a template argument, in whole steps of sixteen bytes (zeros after it),
// so that it can be compared sixteen bytes at a time.
template <std::size_t N>
struct Spelling {
    static constexpr std::size_t size = N - 1;
    static constexpr std::size_t steps = (N - 1 + 15) / 16;
    char bytes[steps * 16] = {};
    constexpr Spelling(const char (&text)[N]) { // NOLINT: taken from literals
        for (std::size_t i = 0; i < size; ++i) {
            bytes[i] = text[i];
        }
    }
};

// The characters of the element and attribute names a plain document may use.
constexpr std::array<bool, 256> kNameChars = [] {
    std::array<bool, 256> table{};
    for (int c = 'a'; c <= 'z'; ++c) {
        table[static_cast<std::size_t>(c)] = true;
        table[static_cast<std::size_t>(c - 'a' + 'A')] = true;
    }
    for (int c = '0'; c <= '9'; ++c) {
        table[static_cast<std::size_t>(c)] = true;
    }
    for (char c : {'.', '_', '-', ':'}) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

bool IsNameChar(char c) {
    return kNameChars[static_cast<unsigned char>(c)];
}

} // namespace

// Reads a document into an `ArchiveDocument` in one pass: straight from its bytes when it is
// plain (see ReadPlain), else over pugixml's tree of it. A list's entries are gathered on a
// stack shared by all lists (a nested list's entries above its parent's, gone before the
// parent's next entry) and copied into the document's blocks when the list ends; texts are
// copied once into the blocks. The accessors of the tree are calls into the library, so each
// node is asked for each thing once.
class ArchiveReader {
public:
    ArchiveReader(const std::string& archive, const char* data, std::size_t size,
                  ArchiveDocument& out)
        : archive_(archive), data_(data), size_(size), out_(out) {
        stack_.clear();
    }

    // The bytes read (and those pugixml parses in place): a copy of the document, closed by a
    // zero as pugixml closes the copy it makes itself. The document keeps it, and with it the texts
    // of its values; its lists and arrays come after it, about two bytes for every three of markup.
    char* ParseBuffer() {
        out_.blockSize_ = size_ + 1;
        auto* buffer = out_.Allocate<char>(size_ + 1);
        std::memcpy(buffer, data_, size_);
        buffer[size_] = '\0';
        buffer_ = buffer;
        out_.blockSize_ = std::max<std::size_t>(size_ / 3 * 2, 4096);
        return buffer;
    }

    // Reads from the bytes as they are, closed by a zero at `data_[size_]`, in place of a
    // copy: only for the plain reading, which does not change them.
    void UseBytes() {
        buffer_ = data_;
        out_.blockSize_ = std::max<std::size_t>(size_ / 3 * 2, 4096);
    }

    void ReadDocument(const pugi::xml_document& document) {
        pugi::xml_node map = FirstElement(document);
        if (!map || !Is(map.name(), "prop.map")) {
            Fail("the document element is not prop.map", map);
        }
        for (pugi::xml_node other = map.next_sibling(); other; other = other.next_sibling()) {
            if (other.type() == pugi::node_element) {
                Fail("a second document element", other);
            }
        }
        pugi::xml_attribute version = map.attribute("version");
        if (!version || !Is(version.value(), "4")) {
            Fail("prop.map has no version '4'", map);
        }
        Child children[2] = {{map, ""}, {map, ""}};
        const std::size_t count = Elements(map, children, 2);
        if (count != 1 || !Is(children[0].name, "prop.list")) {
            Fail("prop.map must hold exactly one prop.list", map);
        }
        ReadValue(children[0].node, children[0].name, 0, out_.top_);
    }

    // Reads the document straight from the parse buffer, without pugixml, when it is plain:
    // an optional `<?xml version='1.0'?>` at its start, then elements with quoted attributes and
    // text only (no carriage return in a text or an attribute value, no entity or character
    // reference, comment, CDATA section, processing instruction or doctype, and every end tag
    // written `</name>`), and no fault.
    // Such a document is well-formed, and reads here exactly as its pugixml tree reads (same
    // values, texts at the same places of the parse buffer, same storage). Anything else, a
    // fault included, returns false; the caller then reads the document through pugixml with a
    // fresh reader and document, which gives the fault its message.
    bool ReadPlain() {
        at_ = buffer_;
        line_ = 1;
        constexpr std::string_view declaration = "<?xml version='1.0'?>";
        constexpr std::string_view declaration2 = "<?xml version=\"1.0\"?>";
        const std::string_view all(buffer_, size_);
        if (all.starts_with(declaration) || all.starts_with(declaration2)) {
            at_ += declaration.size();
        }
        Tag map;
        if (!NextStart(map) || map.name != Name::PropMap || map.empty || map.version != "4") {
            return false;
        }
        Tag list;
        if (!NextStart(list) || list.name != Name::PropList || !PlainValue(list, 0, out_.top_)) {
            return false;
        }
        SkipSpace();
        if (!EndTag(map)) {
            return false;
        }
        SkipSpace();
        return at_ == buffer_ + size_;
    }

    [[noreturn]] void Fail(const std::string& what, pugi::xml_node at) const {
        throw ArchiveError(archive_, what, at ? LineOf(at) : 0);
    }

private:
    // The line of a node: values are read in document order, so the line ends are counted
    // once, from the last node asked for to this one (and from the start when a fault names an
    // earlier node).
    int LineOf(pugi::xml_node node) const { return LineAt(node.offset_debug()); }

    // The line of an element by its name, which lies in the parse buffer (as pugixml's offset
    // of an element is its name's).
    int LineOfName(pugi::xml_node node, const char* name) const {
        if (name >= buffer_ && name <= buffer_ + size_) {
            return LineAt(name - buffer_);
        }
        return LineOf(node);
    }

    int LineAt(std::ptrdiff_t offset) const {
        if (offset < 0 || static_cast<std::size_t>(offset) > size_) {
            return 0;
        }
        const auto at = static_cast<std::size_t>(offset);
        if (at < counted_) {
            counted_ = 0;
            line_ = 1;
        }
        line_ += static_cast<int>(CountLineEnds(data_, data_ + counted_, data_ + at));
        counted_ = at;
        return line_;
    }

    static pugi::xml_node FirstElement(pugi::xml_node parent) {
        for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element) {
                return n;
            }
        }
        return {};
    }

    void CheckText(pugi::xml_node text, pugi::xml_node parent) const {
        if (!IsBlank(text.value())) {
            Fail(std::string("unexpected text in ") + parent.name(), text);
        }
    }

    // Below the document element the tree holds only elements and texts (pcdata, cdata): the
    // document is parsed without comments, processing instructions and doctype, and a
    // declaration there is a parse error. An element always has a name and a text never has
    // one, so a child's name tells the two apart with one call into the library.
    struct Child {
        pugi::xml_node node;
        const char* name;
    };

    // The element children of an element: the first `room` of them go to `out`, and their
    // number is returned; text between elements must be blank.
    std::size_t Elements(pugi::xml_node parent, Child* out, std::size_t room) const {
        std::size_t count = 0;
        for (pugi::xml_node n = parent.first_child(); !IsNull(n); n = n.next_sibling()) {
            const char* name = n.name();
            if (*name != '\0') {
                if (count < room) {
                    out[count] = {n, name};
                }
                ++count;
            } else {
                CheckText(n, parent);
            }
        }
        return count;
    }

    // The text of a leaf element (a leaf holds no elements), as a view that lives as long as
    // the parser's tree, or joined into `joined` when it comes in several pieces.
    std::string_view Leaf(pugi::xml_node node, std::string& joined) const {
        const pugi::xml_node only = node.first_child();
        if (IsNull(only)) {
            return {};
        }
        // A lone child with a value is a text: an element has none. A lone empty CDATA section
        // goes the long way, which gives the same empty text.
        if (IsNull(only.next_sibling())) {
            const char* text = only.value();
            if (*text != '\0') {
                return View(text);
            }
        }
        for (pugi::xml_node n = only; n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element) {
                Fail(std::string(node.name()) + " must not hold elements", n);
            }
            if (IsText(n.type())) {
                joined += n.value();
            }
        }
        return joined;
    }

    // A leaf's text as the document keeps it: in place in the parse buffer, which the
    // document owns, or copied into the document when it was joined from several pieces.
    std::string_view LeafText(pugi::xml_node node) {
        std::string joined;
        return Kept(Leaf(node, joined), joined);
    }

    std::string_view Kept(std::string_view text, const std::string& joined) {
        if (text.empty()) {
            return {};
        }
        return text.data() == joined.data() ? out_.Keep(text) : text;
    }

    // Reads the value element `node`, whose name is `name`.
    void ReadValue(pugi::xml_node node, const char* name, int depth, ArchiveValue& value) {
        if (depth > kMaxDepth) {
            Fail("property lists nested too deeply", node);
        }
        value.line = LineOfName(node, name);
        switch (name[0]) {
        case 'p':
            if (Is(name, "prop.list")) {
                ReadList(node, depth, value);
                return;
            }
            break;
        case 't':
        case 'f':
            if (Is(name, "true") || Is(name, "false")) {
                std::string joined;
                if (!Trimmed(Leaf(node, joined)).empty()) {
                    Fail(std::string(name) + " must be empty", node);
                }
                value.kind = ArchiveValue::Kind::Bool;
                value.boolean = name[0] == 't';
                return;
            }
            if (Is(name, "float")) {
                ReadReal(node, true, value);
                return;
            }
            break;
        case 'd':
            if (Is(name, "double")) {
                ReadReal(node, false, value);
                return;
            }
            break;
        case 'i':
            if (Is(name, "int")) {
                ReadInt(node, value);
                return;
            }
            break;
        case 's':
            if (Is(name, "string")) {
                value.kind = ArchiveValue::Kind::String;
                ArchiveDocument::SetText(value, LeafText(node));
                return;
            }
            break;
        case 'u':
            if (Is(name, "ustring")) {
                value.kind = ArchiveValue::Kind::UString;
                ArchiveDocument::SetText(value, LeafText(node));
                return;
            }
            break;
        case 'a':
            if (Is(name, "array")) {
                ReadArray(node, value);
                return;
            }
            break;
        default:
            break;
        }
        Fail(std::string("unknown value element ") + name, node);
    }

    void ReadList(pugi::xml_node node, int depth, ArchiveValue& value) {
        value.kind = ArchiveValue::Kind::List;
        const std::size_t base = stack_.size();
        try {
            for (pugi::xml_node child = node.first_child(); !IsNull(child);
                 child = child.next_sibling()) {
                const char* name = child.name();
                if (*name != '\0') {
                    ReadPair(child, name, depth, base);
                } else {
                    CheckText(child, node);
                }
            }
        } catch (const ArchiveError&) {
            // A list's text is looked at before its pairs: text further on is the fault shown.
            stack_.resize(base);
            Elements(node, nullptr, 0);
            throw;
        }
        CloseList(base, value);
    }

    /// Gives the list `value` the entries read onto the stack from `base` on, and takes them off.
    void CloseList(std::size_t base, ArchiveValue& value) {
        const std::size_t count = stack_.size() - base;
        ArchiveEntry* entries = out_.Allocate<ArchiveEntry>(count);
        std::uninitialized_copy(stack_.begin() + static_cast<std::ptrdiff_t>(base), stack_.end(),
                                entries);
        stack_.resize(base);
        ArchiveDocument::SetEntries(value, entries, count);
    }

    void ReadPair(pugi::xml_node pair, const char* name, int depth, std::size_t base) {
        if (!Is(name, "prop.pair")) {
            Fail(std::string("prop.list holds ") + name + ", not prop.pair", pair);
        }
        // Copies of the pair until they are filled: a default node is a call into the library.
        Child parts[2] = {{pair, ""}, {pair, ""}};
        if (Elements(pair, parts, 2) != 2 || !Is(parts[0].name, "key")) {
            Fail("prop.pair must hold a key and one value", pair);
        }
        std::string joined;
        const std::string_view key = Leaf(parts[0].node, joined);
        if (key.empty()) {
            Fail("empty key", parts[0].node);
        }
        // Lists are short: the keys read so far are compared in place.
        for (std::size_t i = base; i < stack_.size(); ++i) {
            if (stack_[i].key == key) {
                Fail("key \"" + std::string(key) + "\" appears twice in one list", parts[0].node);
            }
        }
        ArchiveEntry entry{Kept(key, joined), ArchiveValue()};
        ReadValue(parts[1].node, parts[1].name, depth + 1, entry.value);
        stack_.push_back(entry);
    }

    void ReadReal(pugi::xml_node node, bool isFloat, ArchiveValue& value) {
        value.kind = isFloat ? ArchiveValue::Kind::Float : ArchiveValue::Kind::Double;
        std::string joined;
        const std::string_view text = Trimmed(Leaf(node, joined));
        if (!ParseReal(text, isFloat, value.number)) {
            Fail(std::string("bad ") + (isFloat ? "float" : "double") + " \"" + std::string(text) +
                     "\"",
                 node);
        }
    }

    void ReadInt(pugi::xml_node node, ArchiveValue& value) {
        const char* type = node.attribute("type").value();
        const char* size = node.attribute("size").value();
        const bool isSigned = Is(type, "signed");
        if (!isSigned && !Is(type, "unsigned")) {
            Fail("int has no type 'signed' or 'unsigned'", node);
        }
        if (!Is(size, "32")) {
            Fail("int has no size '32'", node);
        }
        value.kind = isSigned ? ArchiveValue::Kind::Int32 : ArchiveValue::Kind::UInt32;
        std::string joined;
        const std::string_view text = Trimmed(Leaf(node, joined));
        if (!ParseInt(text, isSigned, value.integer)) {
            Fail("bad " + std::string(type) + " 32-bit int \"" + std::string(text) + "\"", node);
        }
    }

    void ReadArray(pugi::xml_node node, ArchiveValue& value) {
        value.kind = ArchiveValue::Kind::Array;
        Child first{node, ""};
        const std::size_t count = Elements(node, &first, 1);
        if (count == 0 || !Is(first.name, "array.type")) {
            Fail("array must start with array.type", node);
        }
        Child type{node, ""};
        if (Elements(first.node, &type, 1) != 1 || !Is(type.name, "ustring")) {
            Fail("array item type must be ustring", first.node);
        }
        std::string_view* items = out_.Allocate<std::string_view>(count - 1);
        std::size_t read = 0;
        for (pugi::xml_node item = first.node.next_sibling(); item; item = item.next_sibling()) {
            if (item.type() != pugi::node_element) {
                continue;
            }
            if (!Is(item.name(), "ustring")) {
                Fail(std::string("array item is ") + item.name() + ", not ustring", item);
            }
            new (items + read++) std::string_view(LeafText(item));
        }
        ArchiveDocument::SetItems(value, items, read);
    }

    // The plain reading (see ReadPlain). The parse buffer ends in a zero, which every step
    // stops at, so the cursor never passes the end.

    enum class Name : std::uint8_t {
        Other,
        PropMap,
        PropList,
        PropPair,
        Key,
        True,
        False,
        Float,
        Double,
        Int,
        String,
        UString,
        Array,
        ArrayType
    };

    static Name Classify(std::string_view name) {
        switch (name.size()) {
        case 3:
            return name == "key" ? Name::Key : name == "int" ? Name::Int : Name::Other;
        case 4:
            return name == "true" ? Name::True : Name::Other;
        case 5:
            return name == "false"   ? Name::False
                   : name == "float" ? Name::Float
                   : name == "array" ? Name::Array
                                     : Name::Other;
        case 6:
            return name == "double" ? Name::Double : name == "string" ? Name::String : Name::Other;
        case 7:
            return name == "ustring" ? Name::UString : Name::Other;
        case 8:
            return name == "prop.map" ? Name::PropMap : Name::Other;
        case 9:
            return name == "prop.list"   ? Name::PropList
                   : name == "prop.pair" ? Name::PropPair
                                         : Name::Other;
        case 10:
            return name == "array.type" ? Name::ArrayType : Name::Other;
        default:
            return Name::Other;
        }
    }

    // A start tag: its element, its name in the buffer and the first value of each attribute
    // the reader looks at (as pugixml's attribute() finds the first); unset ones have no data.
    struct Tag {
        Name name = Name::Other;
        std::string_view text;
        bool empty = false; // written <name/>
        int line = 0;
        std::string_view version, type, size;
    };

    // Blanks between tags, which pugixml skips; lines are counted by their line feeds.
    void SkipSpace() {
        // Tags mostly stand one to a line.
        if (at_[0] == '\r' && at_[1] == '\n' && at_[2] == '<') {
            at_ += 2;
            ++line_;
            return;
        }
        for (;; ++at_) {
            const char c = *at_;
            if (c == '\n') {
                ++line_;
            } else if (c != ' ' && c != '\r' && c != '\t') {
                return;
            }
        }
    }

    // Whether the bytes at the cursor are `L`; if so the cursor passes them. Where sixteen-byte
    // steps fit in the buffer they compare the literal's bytes at once.
    template <Spelling L>
    bool At() {
        constexpr std::size_t n = L.size;
        const auto left = static_cast<std::size_t>(buffer_ + size_ - at_);
#if defined(__SSE2__)
        if (left >= L.steps * 16) {
            for (std::size_t step = 0; step < L.steps; ++step) {
                const std::size_t lanes = std::min<std::size_t>(n - step * 16, 16);
                const unsigned want = lanes == 16 ? 0xffffu : (1u << lanes) - 1;
                const __m128i have =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(at_ + step * 16));
                const __m128i expected =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(L.bytes + step * 16));
                const auto same =
                    static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(have, expected)));
                if ((same & want) != want) {
                    return false;
                }
            }
            at_ += n;
            return true;
        }
#endif
        if (left < n || std::memcmp(at_, L.bytes, n) != 0) {
            return false;
        }
        at_ += n;
        return true;
    }

    // A start tag written the way archives write it, `<name>`, `<name/>` or an int's
    // `<int type='signed' size='32'>`: taken whole. Any other spelling goes through StartTag.
    template <Spelling L>
    bool Common(Tag& tag, Name name, bool empty = false) {
        const char* begin = at_;
        if (!At<L>()) {
            return false;
        }
        tag.name = name;
        tag.text = std::string_view(begin + 1, L.size - (empty ? 3 : 2));
        tag.empty = empty;
        tag.line = line_;
        return true;
    }

    bool CommonStart(Tag& tag) {
        switch (at_[1]) {
        case 'p':
            return Common<"<prop.pair>">(tag, Name::PropPair) ||
                   Common<"<prop.list>">(tag, Name::PropList);
        case 'k':
            return Common<"<key>">(tag, Name::Key);
        case 'f':
            return Common<"<false/>">(tag, Name::False, true) ||
                   Common<"<float>">(tag, Name::Float);
        case 't':
            return Common<"<true/>">(tag, Name::True, true);
        case 'u':
            return Common<"<ustring>">(tag, Name::UString) ||
                   Common<"<ustring/>">(tag, Name::UString, true);
        case 's':
            return Common<"<string>">(tag, Name::String);
        case 'd':
            return Common<"<double>">(tag, Name::Double);
        case 'i': {
            const char* begin = at_;
            if (At<"<int type='signed' size='32'>">()) {
                tag.type = "signed";
            } else if (At<"<int type='unsigned' size='32'>">()) {
                tag.type = "unsigned";
            } else {
                return false;
            }
            tag.name = Name::Int;
            tag.text = std::string_view(begin + 1, 3);
            tag.size = "32";
            tag.line = line_;
            return true;
        }
        default:
            return false;
        }
    }

    // The next start tag after blanks: false at an end tag, text, or anything not plain.
    bool NextStart(Tag& tag) {
        SkipSpace();
        if (at_[0] != '<' || !IsNameChar(at_[1])) {
            return false;
        }
        if (CommonStart(tag)) {
            return true;
        }
        ++at_;
        return StartTag(tag);
    }

    // After blanks, whether the end tag of the element being read comes next.
    bool AtEnd() {
        SkipSpace();
        return at_[0] == '<' && at_[1] == '/';
    }

    bool StartTag(Tag& tag) {
        const char* name = at_;
        while (IsNameChar(*at_)) {
            ++at_;
        }
        tag.text = std::string_view(name, static_cast<std::size_t>(at_ - name));
        tag.name = Classify(tag.text);
        tag.line = line_;
        if (tag.name == Name::Other) {
            return false;
        }
        bool spaced = false;
        for (;;) {
            const char c = *at_;
            if (c == '>') {
                ++at_;
                return true;
            }
            if (c == '/') {
                if (at_[1] != '>') {
                    return false;
                }
                at_ += 2;
                tag.empty = true;
                return true;
            }
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                SkipSpace();
                spaced = true;
                continue;
            }
            // An attribute, after blanks: name='value' or name="value", its value free of
            // blanks other than spaces (which pugixml would turn into spaces), references and '<'.
            if (!spaced || !IsNameChar(c) || (c >= '0' && c <= '9') || c == '.' || c == '-') {
                return false;
            }
            const char* attribute = at_;
            while (IsNameChar(*at_)) {
                ++at_;
            }
            const std::string_view key(attribute, static_cast<std::size_t>(at_ - attribute));
            const char quote = at_[0] == '=' ? at_[1] : '\0';
            if (quote != '\'' && quote != '"') {
                return false;
            }
            at_ += 2;
            const char* value = at_;
            for (; *at_ != quote; ++at_) {
                const char v = *at_;
                if (v == '\0' || v == '&' || v == '<' || v == '\t' || v == '\n' || v == '\r') {
                    return false;
                }
            }
            const std::string_view text(value, static_cast<std::size_t>(at_ - value));
            ++at_;
            spaced = false;
            std::string_view* slot = key == "version" ? &tag.version
                                     : key == "type"  ? &tag.type
                                     : key == "size"  ? &tag.size
                                                      : nullptr;
            if (slot != nullptr && slot->data() == nullptr) {
                *slot = text;
            }
        }
    }

    // The end tag of `tag` at the cursor, written `</name>`. A tag's name is the one spelling
    // of its element.
    bool EndTag(const Tag& tag) {
        switch (tag.name) {
        case Name::PropPair:
            return At<"</prop.pair>">();
        case Name::PropList:
            return At<"</prop.list>">();
        case Name::Key:
            return At<"</key>">();
        case Name::UString:
            return At<"</ustring>">();
        case Name::Float:
            return At<"</float>">();
        case Name::Int:
            return At<"</int>">();
        default:
            break;
        }
        if (at_[0] != '<' || at_[1] != '/') {
            return false;
        }
        const char* name = at_ + 2;
        for (std::size_t i = 0; i < tag.text.size(); ++i) {
            if (name[i] != tag.text[i]) { // the buffer's closing zero differs too
                return false;
            }
        }
        if (name[tag.text.size()] != '>') {
            return false;
        }
        at_ = name + tag.text.size() + 1;
        return true;
    }

    // The text of a leaf and its end tag: nothing when the text is blank (pugixml keeps no
    // blank text), else the text as it stands between the tags. A text that is not blank and
    // holds a carriage return is not plain (pugixml turns line ends into line feeds).
    bool PlainLeaf(const Tag& tag, std::string_view& text) {
        text = {};
        if (tag.empty) {
            return true;
        }
        const char* begin = at_;
        bool blank = true;
        bool returns = false;
        int lines = 0;
#if defined(__SSE2__)
        // Sixteen bytes at a time while they lie in the buffer: texts are short, and most end
        // in the first step.
        const __m128i lt = _mm_set1_epi8('<');
        const __m128i amp = _mm_set1_epi8('&');
        const __m128i zero = _mm_setzero_si128();
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i space = _mm_set1_epi8(' ');
        const __m128i tab = _mm_set1_epi8('\t');
        while (buffer_ + size_ - at_ >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at_));
            const auto mask = [&](__m128i c) {
                return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, c)));
            };
            const unsigned ends = mask(lt);
            // The lanes before the first '<', all sixteen when there is none.
            const unsigned before = ends != 0 ? (1u << __builtin_ctz(ends)) - 1 : 0xffffu;
            // Bytes up to the space (blanks, zeros and other controls) are looked at one by
            // one only when there are any: most texts hold none.
            const auto low = static_cast<unsigned>(_mm_movemask_epi8(
                                 _mm_cmpeq_epi8(_mm_min_epu8(bytes, space), bytes))) &
                             before;
            if ((mask(amp) & before) != 0) {
                return false;
            }
            if (low == 0) {
                blank = blank && before == 0;
                if (ends != 0) {
                    at_ += __builtin_ctz(ends);
                    break;
                }
                at_ += 16;
                continue;
            }
            if ((mask(zero) & before) != 0) {
                return false;
            }
            const unsigned feeds = mask(lf) & before;
            const unsigned returnsHere = mask(cr) & before;
            for (unsigned f = feeds; f != 0; f &= f - 1) { // texts seldom hold line feeds
                ++lines;
            }
            returns = returns || returnsHere != 0;
            const unsigned blanks = feeds | returnsHere | mask(space) | mask(tab);
            blank = blank && (before & ~blanks) == 0;
            if (ends != 0) {
                at_ += __builtin_ctz(ends);
                break;
            }
            at_ += 16;
        }
#endif
        for (;; ++at_) {
            const char c = *at_;
            if (c == '<') {
                break;
            }
            if (c == '&' || c == '\0') {
                return false;
            }
            lines += c == '\n';
            returns = returns || c == '\r';
            blank = blank && IsBlankChar(c);
        }
        line_ += lines;
        if (!blank) {
            if (returns) {
                return false;
            }
            text = std::string_view(begin, static_cast<std::size_t>(at_ - begin));
        }
        return EndTag(tag);
    }

    bool PlainValue(const Tag& tag, int depth, ArchiveValue& value) {
        if (depth > kMaxDepth) {
            return false;
        }
        value.line = tag.line;
        std::string_view text;
        switch (tag.name) {
        case Name::PropList:
            return PlainList(tag, depth, value);
        case Name::True:
        case Name::False:
            value.kind = ArchiveValue::Kind::Bool;
            value.boolean = tag.name == Name::True;
            return PlainLeaf(tag, text) && Trimmed(text).empty();
        case Name::Float:
        case Name::Double:
            value.kind =
                tag.name == Name::Float ? ArchiveValue::Kind::Float : ArchiveValue::Kind::Double;
            return PlainLeaf(tag, text) &&
                   ParseReal(Trimmed(text), tag.name == Name::Float, value.number);
        case Name::Int: {
            const bool isSigned = tag.type == "signed";
            if ((!isSigned && tag.type != "unsigned") || tag.size != "32") {
                return false;
            }
            value.kind = isSigned ? ArchiveValue::Kind::Int32 : ArchiveValue::Kind::UInt32;
            return PlainLeaf(tag, text) && ParseInt(Trimmed(text), isSigned, value.integer);
        }
        case Name::String:
        case Name::UString:
            value.kind =
                tag.name == Name::String ? ArchiveValue::Kind::String : ArchiveValue::Kind::UString;
            if (!PlainLeaf(tag, text)) {
                return false;
            }
            ArchiveDocument::SetText(value, text);
            return true;
        case Name::Array:
            return PlainArray(tag, value);
        default:
            return false;
        }
    }

    bool PlainList(const Tag& tag, int depth, ArchiveValue& value) {
        value.kind = ArchiveValue::Kind::List;
        const std::size_t base = stack_.size();
        if (!tag.empty) {
            std::uint64_t seen = 0;
            while (!AtEnd()) {
                Tag pair;
                if (!NextStart(pair) || pair.name != Name::PropPair || pair.empty ||
                    !PlainPair(pair, depth, base, seen)) {
                    return false;
                }
            }
            if (!EndTag(tag)) {
                return false;
            }
        }
        CloseList(base, value);
        return true;
    }

    // `seen` marks the keys of the list read so far by a hash of their size and ends: only a
    // key whose mark is set can be one read before, and only then are the keys compared.
    bool PlainPair(const Tag& pair, int depth, std::size_t base, std::uint64_t& seen) {
        Tag key;
        std::string_view text;
        if (!NextStart(key) || key.name != Name::Key || !PlainLeaf(key, text) || text.empty()) {
            return false;
        }
        const std::uint64_t mark = std::uint64_t{1}
                                   << ((text.size() * 7 + static_cast<unsigned char>(text.front()) +
                                        static_cast<unsigned char>(text.back()) * 3) &
                                       63);
        if ((seen & mark) != 0) {
            const ArchiveEntry* const end = stack_.data() + stack_.size();
            for (const ArchiveEntry* other = stack_.data() + base; other != end; ++other) {
                if (other->key == text) {
                    return false;
                }
            }
        }
        seen |= mark;
        ArchiveEntry entry{text, ArchiveValue()};
        Tag value;
        if (!NextStart(value) || !PlainValue(value, depth + 1, entry.value)) {
            return false;
        }
        SkipSpace();
        if (!EndTag(pair)) {
            return false;
        }
        stack_.push_back(entry);
        return true;
    }

    // An array's items are gathered, then placed in the document as the tree's reading places
    // them: nothing else is put in the document between the two.
    bool PlainArray(const Tag& tag, ArchiveValue& value) {
        value.kind = ArchiveValue::Kind::Array;
        Tag type;
        Tag itemType;
        std::string_view text;
        if (tag.empty || !NextStart(type) || type.name != Name::ArrayType || type.empty ||
            !NextStart(itemType) || itemType.name != Name::UString || !PlainLeaf(itemType, text) ||
            !AtEnd() || !EndTag(type)) {
            return false;
        }
        items_.clear();
        while (!AtEnd()) {
            Tag item;
            if (!NextStart(item) || item.name != Name::UString || !PlainLeaf(item, text)) {
                return false;
            }
            items_.push_back(text);
        }
        if (!EndTag(tag)) {
            return false;
        }
        std::string_view* items = out_.Allocate<std::string_view>(items_.size());
        std::uninitialized_copy(items_.begin(), items_.end(), items);
        ArchiveDocument::SetItems(value, items, items_.size());
        return true;
    }

    const std::string& archive_;
    const char* data_;
    std::size_t size_;
    const char* buffer_ = nullptr; // the parse buffer
    ArchiveDocument& out_;
    // The entries of the lists being read, innermost last: one stack per thread, kept from
    // one document to the next.
    static thread_local std::vector<ArchiveEntry> threadStack_;
    std::vector<ArchiveEntry>& stack_ = threadStack_;
    // Line ends counted so far: up to `counted_`, which lies on line `line_` (the plain
    // reading counts them as it passes them, in `line_`).
    mutable std::size_t counted_ = 0;
    mutable int line_ = 1;
    const char* at_ = nullptr;            // the plain reading's cursor
    std::vector<std::string_view> items_; // the plain reading's array items
};

thread_local std::vector<ArchiveEntry> ArchiveReader::threadStack_;

ArchiveError::ArchiveError(const std::string& archive, const std::string& what, int line)
    : std::runtime_error(Describe(archive, what, line)), archive_(archive), line_(line) {}

UTF16String ArchiveValue::ToUTF16(std::string_view text) {
    // Archive texts are nearly always ASCII, which widens as it is.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return UTF16String(text.begin(), text.end());
    }
    return kvocore::utility::UTF8to16(std::string(text));
}

const ArchiveValue* ArchiveValue::Find(std::string_view key) const noexcept {
    for (const ArchiveEntry& entry : Entries()) {
        // Keys are never empty; keys of one length mostly differ in their first letter.
        if (entry.key.size() == key.size() && !key.empty() && entry.key[0] == key[0] &&
            entry.key == key) {
            return &entry.value;
        }
    }
    return nullptr;
}

void ArchiveDocument::Release(Block* block) noexcept {
    // Iteratively, so that a long chain does not recurse.
    while (block != nullptr) {
        Block* next = block->next.release();
        block->~Block();
        ::operator delete(block);
        block = next;
    }
}

void* ArchiveDocument::AllocateBytes(std::size_t size, std::size_t align) {
    auto padding = [&](const std::byte* at) {
        const auto misalignment =
            static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(at) % align);
        return misalignment != 0 ? align - misalignment : 0;
    };
    std::size_t pad = cursor_ != nullptr ? padding(cursor_) : 0;
    if (cursor_ == nullptr || pad + size > left_) {
        const std::size_t bytes = std::max(blockSize_, size + align);
        void* memory = ::operator new(sizeof(Block) + bytes);
        auto* block = new (memory) Block;
        block->size = bytes;
        block->next = std::move(blocks_);
        blocks_.reset(block);
        cursor_ = reinterpret_cast<std::byte*>(block + 1);
        left_ = bytes;
        pad = padding(cursor_);
    }
    std::byte* at = cursor_ + pad;
    cursor_ = at + size;
    left_ -= pad + size;
    return at;
}

template <class T>
T* ArchiveDocument::Allocate(std::size_t count) {
    static_assert(std::is_trivially_destructible_v<T>, "the blocks run no destructors");
    return static_cast<T*>(AllocateBytes(count * sizeof(T), alignof(T)));
}

std::string_view ArchiveDocument::Keep(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    char* copy = static_cast<char*>(AllocateBytes(text.size(), 1));
    std::memcpy(copy, text.data(), text.size());
    return {copy, text.size()};
}

void ArchiveDocument::SetText(ArchiveValue& value, std::string_view text) {
    value.text_ = text.data();
    value.size_ = static_cast<std::uint32_t>(text.size());
}

void ArchiveDocument::SetEntries(ArchiveValue& value, const ArchiveEntry* entries,
                                 std::size_t count) {
    value.entries_ = entries;
    value.size_ = static_cast<std::uint32_t>(count);
}

void ArchiveDocument::SetItems(ArchiveValue& value, const std::string_view* items,
                               std::size_t count) {
    value.items_ = items;
    value.size_ = static_cast<std::uint32_t>(count);
}

std::span<const unsigned char> ArchiveDocument::Source() const noexcept {
    if (source_.empty()) {
        return {};
    }
    return {source_.data(), source_.size() - 1};
}

std::size_t ArchiveDocument::StorageSize() const noexcept {
    std::size_t total = source_.size();
    for (const Block* block = blocks_.get(); block != nullptr; block = block->next.get()) {
        total += block->size;
    }
    return total;
}

const char* ArchiveKindName(ArchiveValue::Kind kind) {
    switch (kind) {
    case ArchiveValue::Kind::Bool:
        return "bool";
    case ArchiveValue::Kind::Int32:
        return "signed int";
    case ArchiveValue::Kind::UInt32:
        return "unsigned int";
    case ArchiveValue::Kind::Float:
        return "float";
    case ArchiveValue::Kind::Double:
        return "double";
    case ArchiveValue::Kind::String:
        return "string";
    case ArchiveValue::Kind::UString:
        return "ustring";
    case ArchiveValue::Kind::Array:
        return "array";
    case ArchiveValue::Kind::List:
        return "prop.list";
    }
    return "?";
}

namespace {

/// `bytes` read through pugixml's tree, from a copy the document keeps (pugixml parses in
/// place).
ArchiveDocument ReadThroughTree(const std::string& archive, const char* bytes, std::size_t size) {
    // The document's first block, the parse buffer, is taken before the parser's tree, which
    // is given back first.
    ArchiveDocument out;
    ArchiveReader reader(archive, bytes, size, out);
    char* buffer = reader.ParseBuffer();
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer_inplace(
        buffer, size + 1, pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    if (!result) {
        int line = 1 + static_cast<int>(std::count(
                           bytes, bytes + std::min<std::size_t>(size, result.offset), '\n'));
        throw ArchiveError(archive, std::string("malformed XML: ") + result.description(), line);
    }
    reader.ReadDocument(document);
    return out;
}

} // namespace

ArchiveDocument ParseNodeArchive(const std::string& archive, const void* data, std::size_t size) {
    if (data == nullptr || size == 0) {
        throw ArchiveError(archive, "the archive is empty");
    }
    const char* bytes = static_cast<const char*>(data);
    {
        ArchiveDocument plain;
        ArchiveReader reader(archive, bytes, size, plain);
        reader.ParseBuffer();
        if (reader.ReadPlain()) {
            return plain;
        }
    }
    return ReadThroughTree(archive, bytes, size);
}

ArchiveDocument ParseNodeArchive(const std::string& archive, std::vector<unsigned char> bytes) {
    const std::size_t size = bytes.size();
    if (size == 0) {
        throw ArchiveError(archive, "the archive is empty");
    }
    bytes.push_back(0);
    const char* data = reinterpret_cast<const char*>(bytes.data());
    {
        ArchiveDocument plain;
        ArchiveReader reader(archive, data, size, plain);
        reader.UseBytes();
        if (reader.ReadPlain()) {
            // Moving the vector keeps its storage, and with it the texts read from it.
            plain.source_ = std::move(bytes);
            return plain;
        }
    }
    // pugixml parses in place: it gets a copy, and the bytes kept stay as they were given.
    ArchiveDocument out = ReadThroughTree(archive, data, size);
    out.source_ = std::move(bytes);
    return out;
}

} // namespace kvoui::ui
