#include "kvoui/UI_NodeArchive.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include <pugixml.hpp>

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

class Reader {
public:
    Reader(const std::string& archive, const char* data, std::size_t size)
        : archive_(archive), data_(data), size_(size) {}

    ArchiveValue ReadDocument(const pugi::xml_document& document) {
        pugi::xml_node map = FirstElement(document);
        if (!map || std::strcmp(map.name(), "prop.map") != 0) {
            Fail("the document element is not prop.map", map);
        }
        for (pugi::xml_node other = map.next_sibling(); other; other = other.next_sibling()) {
            if (other.type() == pugi::node_element) {
                Fail("a second document element", other);
            }
        }
        pugi::xml_attribute version = map.attribute("version");
        if (!version || std::strcmp(version.value(), "4") != 0) {
            Fail("prop.map has no version '4'", map);
        }
        pugi::xml_node children[2];
        const std::size_t count = Elements(map, children, 2);
        if (count != 1 || std::strcmp(children[0].name(), "prop.list") != 0) {
            Fail("prop.map must hold exactly one prop.list", map);
        }
        ArchiveValue top;
        ReadValue(children[0], 0, top);
        return top;
    }

    [[noreturn]] void Fail(const std::string& what, pugi::xml_node at) const {
        throw ArchiveError(archive_, what, LineOf(at));
    }

    // The line of a node: values are read in document order, so the line ends are counted
    // once, from the last node asked for to this one (and from the start when a fault names an
    // earlier node).
    int LineOf(pugi::xml_node node) const {
        if (!node) {
            return 0;
        }
        std::ptrdiff_t offset = node.offset_debug();
        if (offset < 0 || static_cast<std::size_t>(offset) > size_) {
            return 0;
        }
        const auto at = static_cast<std::size_t>(offset);
        if (at < counted_) {
            counted_ = 0;
            line_ = 1;
        }
        for (const char* p = data_ + counted_;
             (p = static_cast<const char*>(std::memchr(p, '\n', at - (p - data_)))); ++p) {
            ++line_;
        }
        counted_ = at;
        return line_;
    }

private:
    static pugi::xml_node FirstElement(pugi::xml_node parent) {
        for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element) {
                return n;
            }
        }
        return {};
    }

    // The element children of a node: the first `room` of them go to `out`, and their number
    // is returned; text between elements must be blank.
    std::size_t Elements(pugi::xml_node parent, pugi::xml_node* out, std::size_t room) const {
        std::size_t count = 0;
        for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
            switch (n.type()) {
            case pugi::node_element:
                if (count < room) {
                    out[count] = n;
                }
                ++count;
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                if (!IsBlank(n.value())) {
                    Fail(std::string("unexpected text in ") + parent.name(), n);
                }
                break;
            default:
                break; // comments, processing instructions
            }
        }
        return count;
    }

    // Checks the text between the element children of `parent` (as `Elements` does) and
    // calls `visit` for each element child in order.
    template <class Visit>
    void ForEachElement(pugi::xml_node parent, Visit visit) const {
        for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
            switch (n.type()) {
            case pugi::node_element:
                visit(n);
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                if (!IsBlank(n.value())) {
                    Fail(std::string("unexpected text in ") + parent.name(), n);
                }
                break;
            default:
                break;
            }
        }
    }

    static bool IsBlank(const char* text) {
        for (; *text; ++text) {
            if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n') {
                return false;
            }
        }
        return true;
    }

    // The text content of a leaf element; a leaf holds no elements.
    std::string LeafText(pugi::xml_node node) const {
        pugi::xml_node only = node.first_child();
        if (!only) {
            return {};
        }
        if (!only.next_sibling() &&
            (only.type() == pugi::node_pcdata || only.type() == pugi::node_cdata)) {
            return only.value();
        }
        std::string text;
        for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element) {
                Fail(std::string(node.name()) + " must not hold elements", n);
            }
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
                text += n.value();
            }
        }
        return text;
    }

    static std::string Trimmed(const std::string& text) {
        std::size_t b = text.find_first_not_of(" \t\r\n");
        if (b == std::string::npos) {
            return {};
        }
        std::size_t e = text.find_last_not_of(" \t\r\n");
        return text.substr(b, e - b + 1);
    }

    void ReadValue(pugi::xml_node node, int depth, ArchiveValue& value) {
        if (depth > kMaxDepth) {
            Fail("property lists nested too deeply", node);
        }
        value.line = LineOf(node);
        const char* name = node.name();
        if (std::strcmp(name, "prop.list") == 0) {
            value.kind = ArchiveValue::Kind::List;
            value.list = std::make_shared<ArchiveList>();
            ArchiveList& list = *value.list;
            list.reserve(Elements(node, nullptr, 0));
            ForEachElement(node, [&](pugi::xml_node pair) {
                if (std::strcmp(pair.name(), "prop.pair") != 0) {
                    Fail(std::string("prop.list holds ") + pair.name() + ", not prop.pair", pair);
                }
                pugi::xml_node parts[2];
                if (Elements(pair, parts, 2) != 2 || std::strcmp(parts[0].name(), "key") != 0) {
                    Fail("prop.pair must hold a key and one value", pair);
                }
                std::string key = LeafText(parts[0]);
                if (key.empty()) {
                    Fail("empty key", parts[0]);
                }
                // Lists are short: the keys read so far are compared in place.
                for (const auto& entry : list) {
                    if (entry.first == key) {
                        Fail("key \"" + key + "\" appears twice in one list", parts[0]);
                    }
                }
                list.emplace_back(std::move(key), ArchiveValue());
                ReadValue(parts[1], depth + 1, list.back().second);
            });
        } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            if (!Trimmed(LeafText(node)).empty()) {
                Fail(std::string(name) + " must be empty", node);
            }
            value.kind = ArchiveValue::Kind::Bool;
            value.boolean = name[0] == 't';
        } else if (std::strcmp(name, "int") == 0) {
            ReadInt(node, value);
        } else if (std::strcmp(name, "float") == 0 || std::strcmp(name, "double") == 0) {
            bool isFloat = name[0] == 'f';
            value.kind = isFloat ? ArchiveValue::Kind::Float : ArchiveValue::Kind::Double;
            std::string text = Trimmed(LeafText(node));
            double d = 0.0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
            // Archives hold finite decimals; NaN, infinities and floats beyond 32 bits are faults.
            double stored = isFloat ? static_cast<double>(static_cast<float>(d)) : d;
            if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
                !std::isfinite(stored)) {
                Fail(std::string("bad ") + name + " \"" + text + "\"", node);
            }
            value.number = stored;
        } else if (std::strcmp(name, "string") == 0) {
            value.kind = ArchiveValue::Kind::String;
            value.string = LeafText(node);
        } else if (std::strcmp(name, "ustring") == 0) {
            value.kind = ArchiveValue::Kind::UString;
            value.ustring = kvocore::utility::UTF8to16(LeafText(node));
        } else if (std::strcmp(name, "array") == 0) {
            ReadArray(node, value);
        } else {
            Fail(std::string("unknown value element ") + name, node);
        }
    }

    void ReadInt(pugi::xml_node node, ArchiveValue& value) {
        std::string type = node.attribute("type").value();
        std::string size = node.attribute("size").value();
        if (type != "signed" && type != "unsigned") {
            Fail("int has no type 'signed' or 'unsigned'", node);
        }
        if (size != "32") {
            Fail("int has no size '32'", node);
        }
        bool isSigned = type == "signed";
        value.kind = isSigned ? ArchiveValue::Kind::Int32 : ArchiveValue::Kind::UInt32;
        std::string text = Trimmed(LeafText(node));
        std::int64_t v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        bool inRange = isSigned ? (v >= INT32_MIN && v <= INT32_MAX) : (v >= 0 && v <= UINT32_MAX);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !inRange) {
            Fail("bad " + type + " 32-bit int \"" + text + "\"", node);
        }
        value.integer = v;
    }

    void ReadArray(pugi::xml_node node, ArchiveValue& value) {
        value.kind = ArchiveValue::Kind::Array;
        pugi::xml_node first;
        if (Elements(node, &first, 1) == 0 || std::strcmp(first.name(), "array.type") != 0) {
            Fail("array must start with array.type", node);
        }
        pugi::xml_node type;
        if (Elements(first, &type, 1) != 1 || std::strcmp(type.name(), "ustring") != 0) {
            Fail("array item type must be ustring", first);
        }
        bool head = true;
        ForEachElement(node, [&](pugi::xml_node item) {
            if (head) {
                head = false;
                return;
            }
            if (std::strcmp(item.name(), "ustring") != 0) {
                Fail(std::string("array item is ") + item.name() + ", not ustring", item);
            }
            value.items.push_back(kvocore::utility::UTF8to16(LeafText(item)));
        });
    }

    const std::string& archive_;
    const char* data_;
    std::size_t size_;
    // Line ends counted so far: up to `counted_`, which lies on line `line_`.
    mutable std::size_t counted_ = 0;
    mutable int line_ = 1;
};

} // namespace

ArchiveError::ArchiveError(const std::string& archive, const std::string& what, int line)
    : std::runtime_error(Describe(archive, what, line)), archive_(archive), line_(line) {}

const ArchiveValue* ArchiveValue::Find(std::string_view key) const {
    if (kind != Kind::List || !list) {
        return nullptr;
    }
    for (const auto& [k, v] : *list) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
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

ArchiveValue ParseNodeArchive(const std::string& archive, const void* data, std::size_t size) {
    if (data == nullptr || size == 0) {
        throw ArchiveError(archive, "the archive is empty");
    }
    const char* bytes = static_cast<const char*>(data);
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(
        bytes, size, pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    if (!result) {
        int line = 1 + static_cast<int>(std::count(
                           bytes, bytes + std::min<std::size_t>(size, result.offset), '\n'));
        throw ArchiveError(archive, std::string("malformed XML: ") + result.description(), line);
    }
    Reader reader(archive, bytes, size);
    return reader.ReadDocument(document);
}

} // namespace kvoui::ui
