/*
 * Converts between entity names, code points and bytes, and uses this to escape and unescape text.
 * One constant array feeds a table of strings, and two indexes of pointers into that table are
 * sorted by code point and by name, so both lookups are binary searches. Table and indexes are
 * built on first use and then just read. Escaping looks up each byte by code point; unescaping
 * cuts out the text between '&' and ';' and passes it to the name and number parser. An unknown
 * name raises an exception that passes through unescaping to the caller.
 */
#include "script/xml_entities.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace velmor {

namespace {

// Keeps the name as a plain character pointer, so that the array can be constexpr; EntityTableInit
// makes the strings from it.
struct raw_entity {
    const char* name;
    std::uint32_t code_point;
};

// The HTML 4.01 character entity references in case-insensitive alphabetical order, then the
// four names this library adds ("apos" last).
constexpr raw_entity raw_entities[] = {
    {"Aacute", 193},  {"aacute", 225},  {"Acirc", 194},   {"acirc", 226},   {"acute", 180},
    {"AElig", 198},   {"aelig", 230},   {"Agrave", 192},  {"agrave", 224},  {"alefsym", 8501},
    {"Alpha", 913},   {"alpha", 945},   {"amp", 38},      {"and", 8743},    {"ang", 8736},
    {"Aring", 197},   {"aring", 229},   {"asymp", 8776},  {"Atilde", 195},  {"atilde", 227},
    {"Auml", 196},    {"auml", 228},    {"bdquo", 8222},  {"Beta", 914},    {"beta", 946},
    {"brvbar", 166},  {"bull", 8226},   {"cap", 8745},    {"Ccedil", 199},  {"ccedil", 231},
    {"cedil", 184},   {"cent", 162},    {"Chi", 935},     {"chi", 967},     {"circ", 710},
    {"clubs", 9827},  {"cong", 8773},   {"copy", 169},    {"crarr", 8629},  {"cup", 8746},
    {"curren", 164},  {"Dagger", 8225}, {"dagger", 8224}, {"dArr", 8659},   {"darr", 8595},
    {"deg", 176},     {"Delta", 916},   {"delta", 948},   {"diams", 9830},  {"divide", 247},
    {"Eacute", 201},  {"eacute", 233},  {"Ecirc", 202},   {"ecirc", 234},   {"Egrave", 200},
    {"egrave", 232},  {"empty", 8709},  {"emsp", 8195},   {"ensp", 8194},   {"Epsilon", 917},
    {"epsilon", 949}, {"equiv", 8801},  {"Eta", 919},     {"eta", 951},     {"ETH", 208},
    {"eth", 240},     {"Euml", 203},    {"euml", 235},    {"euro", 8364},   {"exist", 8707},
    {"fnof", 402},    {"forall", 8704}, {"frac12", 189},  {"frac14", 188},  {"frac34", 190},
    {"frasl", 8260},  {"Gamma", 915},   {"gamma", 947},   {"ge", 8805},     {"gt", 62},
    {"hArr", 8660},   {"harr", 8596},   {"hearts", 9829}, {"hellip", 8230}, {"Iacute", 205},
    {"iacute", 237},  {"Icirc", 206},   {"icirc", 238},   {"iexcl", 161},   {"Igrave", 204},
    {"igrave", 236},  {"image", 8465},  {"infin", 8734},  {"int", 8747},    {"Iota", 921},
    {"iota", 953},    {"iquest", 191},  {"isin", 8712},   {"Iuml", 207},    {"iuml", 239},
    {"Kappa", 922},   {"kappa", 954},   {"Lambda", 923},  {"lambda", 955},  {"lang", 9001},
    {"laquo", 171},   {"lArr", 8656},   {"larr", 8592},   {"lceil", 8968},  {"ldquo", 8220},
    {"le", 8804},     {"lfloor", 8970}, {"lowast", 8727}, {"loz", 9674},    {"lrm", 8206},
    {"lsaquo", 8249}, {"lsquo", 8216},  {"lt", 60},       {"macr", 175},    {"mdash", 8212},
    {"micro", 181},   {"middot", 183},  {"minus", 8722},  {"Mu", 924},      {"mu", 956},
    {"nabla", 8711},  {"nbsp", 160},    {"ndash", 8211},  {"ne", 8800},     {"ni", 8715},
    {"not", 172},     {"notin", 8713},  {"nsub", 8836},   {"Ntilde", 209},  {"ntilde", 241},
    {"Nu", 925},      {"nu", 957},      {"Oacute", 211},  {"oacute", 243},  {"Ocirc", 212},
    {"ocirc", 244},   {"OElig", 338},   {"oelig", 339},   {"Ograve", 210},  {"ograve", 242},
    {"oline", 8254},  {"Omega", 937},   {"omega", 969},   {"Omicron", 927}, {"omicron", 959},
    {"oplus", 8853},  {"or", 8744},     {"ordf", 170},    {"ordm", 186},    {"Oslash", 216},
    {"oslash", 248},  {"Otilde", 213},  {"otilde", 245},  {"otimes", 8855}, {"Ouml", 214},
    {"ouml", 246},    {"para", 182},    {"part", 8706},   {"permil", 8240}, {"perp", 8869},
    {"Phi", 934},     {"phi", 966},     {"Pi", 928},      {"pi", 960},      {"piv", 982},
    {"plusmn", 177},  {"pound", 163},   {"Prime", 8243},  {"prime", 8242},  {"prod", 8719},
    {"prop", 8733},   {"Psi", 936},     {"psi", 968},     {"quot", 34},     {"radic", 8730},
    {"rang", 9002},   {"raquo", 187},   {"rArr", 8658},   {"rarr", 8594},   {"rceil", 8969},
    {"rdquo", 8221},  {"real", 8476},   {"reg", 174},     {"rfloor", 8971}, {"Rho", 929},
    {"rho", 961},     {"rlm", 8207},    {"rsaquo", 8250}, {"rsquo", 8217},  {"sbquo", 8218},
    {"Scaron", 352},  {"scaron", 353},  {"sdot", 8901},   {"sect", 167},    {"shy", 173},
    {"Sigma", 931},   {"sigma", 963},   {"sigmaf", 962},  {"sim", 8764},    {"spades", 9824},
    {"sub", 8834},    {"sube", 8838},   {"sum", 8721},    {"sup", 8835},    {"sup1", 185},
    {"sup2", 178},    {"sup3", 179},    {"supe", 8839},   {"szlig", 223},   {"Tau", 932},
    {"tau", 964},     {"there4", 8756}, {"Theta", 920},   {"theta", 952},   {"thetasym", 977},
    {"thinsp", 8201}, {"THORN", 222},   {"thorn", 254},   {"tilde", 732},   {"times", 215},
    {"trade", 8482},  {"Uacute", 218},  {"uacute", 250},  {"uArr", 8657},   {"uarr", 8593},
    {"Ucirc", 219},   {"ucirc", 251},   {"Ugrave", 217},  {"ugrave", 249},  {"uml", 168},
    {"upsih", 978},   {"Upsilon", 933}, {"upsilon", 965}, {"Uuml", 220},    {"uuml", 252},
    {"weierp", 8472}, {"Xi", 926},      {"xi", 958},      {"Yacute", 221},  {"yacute", 253},
    {"yen", 165},     {"Yuml", 376},    {"yuml", 255},    {"Zeta", 918},    {"zeta", 950},
    {"zwj", 8205},    {"zwnj", 8204},   {"cr", 13},       {"lf", 10},       {"tab", 9},
    {"apos", 39},
};

// The 252 names of HTML 4.01 plus the four added ones. This catches a lost or extra row at compile
// time, but not a misspelt name or a repeated code point.
static_assert(sizeof(raw_entities) / sizeof(raw_entities[0]) == 256);

// Bytewise order of entity names.
bool name_less(const string_t& x, const string_t& y) {
    // Plain char may be signed, in which case bytes from 0x80 up would sort before ASCII; the
    // casts prevent that. Capitals sort before all small letters here ("Zeta" before "aacute"),
    // which differs from the order of the raw table, so the name index needs its own sort.
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char a, char b) {
        return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
    });
}

// Holds pointers, not copies. They stay valid because the table is complete before the first
// address is taken and is never changed afterwards.
const vector<const entity_t*>& code_point_index() {
    static const vector<const entity_t*> index = [] {
        vector<const entity_t*> v;
        for (const entity_t& e : EntityTableInit()) {
            v.push_back(&e);
        }
        // No two entries share a code point, so the order is fully determined although std::sort
        // is not stable.
        std::sort(v.begin(), v.end(), [](const entity_t* x, const entity_t* y) {
            return x->code_point < y->code_point;
        });
        return v;
    }();
    return index;
}

const vector<const entity_t*>& name_index() {
    static const vector<const entity_t*> index = [] {
        vector<const entity_t*> v;
        for (const entity_t& e : EntityTableInit()) {
            v.push_back(&e);
        }
        // Must use the same name_less as the search in EntityNameToCodePoint; a binary search over
        // a different order would miss names that are present.
        std::sort(v.begin(), v.end(),
                  [](const entity_t* x, const entity_t* y) { return name_less(x->name, y->name); });
        return v;
    }();
    return index;
}

// The search stops at the first entry that is not below the wanted code point, so the equality
// test decides whether it was found. For 65 it stops at 160 ("nbsp"), the next entry after 62, and
// the result is null.
const entity_t* find_code_point(std::uint32_t code_point) {
    const auto& index = code_point_index();
    const auto i =
        std::lower_bound(index.begin(), index.end(), code_point,
                         [](const entity_t* e, std::uint32_t c) { return e->code_point < c; });
    return i != index.end() && (*i)->code_point == code_point ? *i : nullptr;
}

// The range test keeps bytes from 0x80 up out whatever the C locale says about them. Space counts
// as plain; control characters and 0x7F do not.
bool is_plain(unsigned char c) {
    return c < 0x80 && std::isprint(c);
}

} // namespace

const entity_table_t& EntityTableInit() {
    static const entity_table_t table = [] {
        entity_table_t t;
        t.reserve(std::size(raw_entities));
        for (const raw_entity& e : raw_entities) {
            t.push_back(entity_t{string_t(e.name), e.code_point});
        }
        return t;
    }();
    return table;
}

// The returned reference points into the static table, so it stays valid after the call.
const string_t& CodePointToEntityName(std::uint32_t code_point) {
    const entity_t* e = find_code_point(code_point);
    if (!e) {
        throw std::range_error("code point not found");
    }
    return e->name;
}

// Stops at the first character that is not a hexadecimal digit, without reporting an error. For
// "41" the value goes 0, 4, 4 * 16 + 1 = 65.
const char* ParseHexCodePoint(const char* first, const char* last, std::uint32_t& value) {
    value = 0;
    for (; first != last && std::isxdigit(static_cast<unsigned char>(*first)); ++first) {
        const int c = static_cast<unsigned char>(*first);
        // 'a' is 97 in ASCII, so subtracting 87 maps 'a' to 10 and 'f' to 15; tolower first makes
        // capitals give the same digits.
        const int digit = std::isdigit(c) ? c - '0' : std::tolower(c) - 87;
        // Unsigned arithmetic wraps without undefined behaviour: "100000041" ends as 0x41, because
        // the leading 1 is shifted out.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return first;
}

const char* ParseDecimalCodePoint(const char* first, const char* last, std::uint32_t& value) {
    value = 0;
    for (; first != last && std::isdigit(static_cast<unsigned char>(*first)); ++first) {
        value = value * 10 + static_cast<std::uint32_t>(*first - '0');
    }
    return first;
}

std::uint32_t EntityNameToCodePoint(const char* first, const char* last) {
    // The length test comes first so that first[1] exists. A lone "#" fails it, is looked up as a
    // name and throws.
    if (last - first >= 2 && first[0] == '#') {
        std::uint32_t value = 0;
        if (first[1] == 'x') {
            // The returned end position is dropped here and in the decimal branch, so whatever
            // follows the digits is ignored: "#x41zz" gives 65.
            ParseHexCodePoint(first + 2, last, value);
        } else {
            ParseDecimalCodePoint(first + 1, last, value);
        }
        return value;
    }
    const string_t name(first, last);
    const auto& index = name_index();
    const auto i = std::lower_bound(
        index.begin(), index.end(), name,
        [](const entity_t* e, const string_t& n) { return name_less(e->name, n); });
    // lower_bound gives the place where the name would be, which may be the end or a different
    // name, so both are ruled out before the entry is used.
    if (i == index.end() || (*i)->name != name) {
        throw std::range_error("entity name not found");
    }
    return (*i)->code_point;
}

std::uint32_t EntityNameToCodePoint(const string_t& text) {
    return EntityNameToCodePoint(text.begin(), text.end());
}

// Works byte by byte and knows nothing of multi-byte encodings: the bytes 0xC3 0xA9 become
// "&Atilde;&copy;".
string_t XmlEscapeText(const string_t& text) {
    static const char hex[] = "0123456789ABCDEF";
    string_t result;
    result.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // The entity lookup must come before the plain test, since '&', '<', '>' and both quotes
        // are printable and would otherwise be copied unescaped.
        if (const entity_t* e = find_code_point(c)) {
            result.push_back('&');
            result += e->name;
            result.push_back(';');
        } else if (is_plain(c)) {
            result.push_back(ch);
        } else {
            // The array has no terminating zero, so its size is the exact length to append. Byte
            // 0x7F gives "&#x7F;", with both digits always written.
            const char reference[] = {'&', '#', 'x', hex[c >> 4], hex[c & 15], ';'};
            result.append(reference, reference + sizeof(reference));
        }
    }
    return result;
}

// Restores what XmlEscapeText wrote, since each of its references names a code point from 0 to 255
// and so yields one byte. The result is never longer than the input, so the reservation is enough.
string_t XmlUnescapeText(const string_t& text) {
    string_t result;
    result.reserve(text.size());
    const char* p = text.begin();
    const char* const end = text.end();
    for (;;) {
        const char* amp = std::find(p, end, '&');
        result.append(p, amp);
        if (amp == end) {
            return result;
        }
        // Takes the nearest ';' however far away it is, so in "a & b; c" the text " b" is looked
        // up as a name and throws.
        const char* semicolon = std::find(amp + 1, end, ';');
        if (semicolon == end) {
            return result; // an unterminated reference ends the text
        }
        const std::uint32_t code_point = EntityNameToCodePoint(amp + 1, semicolon);
        // A larger code point does not fit in one byte, so "&euro;" (8364) vanishes from the
        // result instead of being cut to its low bits.
        if (code_point <= 255) {
            result.push_back(static_cast<char>(code_point));
        }
        // Continues behind the reference, so a decoded '&' is not read again: "&amp;lt;" becomes
        // "&lt;" and not "<".
        p = semicolon + 1;
    }
}

// Repeats the two tests of XmlEscapeText and has to change together with them. Empty text needs no
// escaping.
bool NeedsEntityEscape(const string_t& text) {
    return std::any_of(text.begin(), text.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return find_code_point(c) || !is_plain(c);
    });
}

// Checking the first '&' is enough, because a ';' behind a later one is also behind the first. The
// name between them is not checked, so XmlUnescapeText may still throw when this returns true.
bool HasEntityReference(const string_t& text) {
    const char* amp = std::find(text.begin(), text.end(), '&');
    return amp != text.end() && std::find(amp + 1, text.end(), ';') != text.end();
}

} // namespace velmor
