/*
 * Turns a property-map document into a tree of UI nodes, checking it strictly and raising an
 * ArchiveError at the first fault. Both build entry points obtain an ArchiveDocument, one by
 * parsing raw memory and the other through a process-wide cache of resource archives, and pass it
 * to BuildTree. That runs one Build, whose recursive MakeNode finds the adapter in shared tables,
 * creates the node, applies its sections in chain order and then builds its children. Named nodes
 * gather in the Build and reach the caller's map after the tree is complete, so a document fault
 * leaves the map untouched.
 */
#include "kvoui/UI_NodeBuilder.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "kvoui/UI_NodeProperties.hpp"
#include "uit/controls/UI_OutlineBoxWithLabel.hpp"

namespace kvoui::ui {

namespace {

using Kind = ArchiveValue::Kind;
using node_properties::Adapters;
using node_properties::AdapterSpec;
using node_properties::EnumItems;
using node_properties::PropertySpec;
using node_properties::PropKind;
using node_properties::PropKindName;
using node_properties::Sections;
using node_properties::SectionSpec;
using node_properties::Value;
using uit::controls::UI_OptionalView;

// One build: the archive's name for errors and the collected named nodes.
class Build {
public:
    Build(const std::string& archive, const pintel::SupplierInterface* supplier,
          const CustomNodeCallback& custom)
        : archive_(archive), supplier_(supplier), custom_(custom) {}

    // Being noreturn, this lets callers use a value straight after the check that guards it. `at`
    // supplies the line for the message, so pass the value nearest the fault.
    [[noreturn]] void Fail(const std::string& what, const ArchiveValue& at) const {
        throw ArchiveError(archive_, what, at.line);
    }

    // A missing key has no line of its own, so the error points at the list that should hold it.
    // The reference returned points into the document.
    const ArchiveValue& Need(const ArchiveValue& list, const char* key, const char* where) const {
        const ArchiveValue* v = list.Find(key);
        if (v == nullptr) {
            Fail(std::string(where) + " has no \"" + key + "\"", list);
        }
        return *v;
    }

    // Returns its argument so that it can wrap a Need call and yield the checked list in one
    // expression.
    const ArchiveValue& NeedList(const ArchiveValue& value, const std::string& what) const {
        if (value.kind != Kind::List) {
            Fail(what + " must be a prop.list, not " + ArchiveKindName(value.kind), value);
        }
        return value;
    }

    // The kind is checked first because `integer` holds signed and unsigned values alike; a signed
    // count fails here even when it is positive.
    std::uint32_t NeedCount(const ArchiveValue& list, const std::string& what) const {
        const ArchiveValue& count = Need(list, "count", what.c_str());
        if (count.kind != Kind::UInt32) {
            Fail(what + " count must be an unsigned int", count);
        }
        return static_cast<std::uint32_t>(count.integer);
    }

    // The entries "<prefix>0" .. "<prefix>(count-1)" of a counted list, in numeric order.
    std::vector<const ArchiveValue*> Counted(const ArchiveValue& list, const char* prefix,
                                             const std::string& what) const {
        std::uint32_t count = NeedCount(list, what);
        // Checked before the vector is sized, so a count of 4000000000 in a list of three entries
        // fails instead of asking for that much memory. The "count" key is itself an entry, so a
        // count one too high can pass here; the search for gaps below catches it.
        if (count > list.Entries().size()) {
            Fail(what + " counts " + std::to_string(count) + " entries but holds fewer", list);
        }
        std::vector<const ArchiveValue*> entries(count, nullptr);
        const std::size_t n = std::strlen(prefix);
        for (const ArchiveEntry& entry : list.Entries()) {
            const std::string_view key = entry.key;
            const ArchiveValue& value = entry.value;
            if (key == "count") {
                continue;
            }
            std::uint64_t index = 0;
            // At most ten digits are read, so the index stays below 10^10 and cannot overflow its
            // 64 bits. The loop also refuses a leading zero: "child-0" and "child-10" pass,
            // "child-01" does not, which leaves one spelling for each index.
            bool numeric = key.size() > n && key.compare(0, n, prefix) == 0 && key.size() - n <= 10;
            for (std::size_t i = n; numeric && i < key.size(); ++i) {
                numeric = key[i] >= '0' && key[i] <= '9' &&
                          !(i == n && key[i] == '0' && key.size() > n + 1);
                index = index * 10 + static_cast<unsigned>(key[i] - '0');
            }
            if (!numeric) {
                Fail(what + " holds an unexpected key \"" + std::string(key) + "\"", value);
            }
            if (index >= count) {
                Fail(what + " holds \"" + std::string(key) + "\" beyond its count " +
                         std::to_string(count),
                     value);
            }
            // The slot comes from the number in the key, so the document may list its entries in
            // any order. Should a key occur twice, the later value stays.
            entries[index] = &value;
        }
        // With a count of 3 and only "child-0" and "child-2" present, slot 1 is still null and the
        // error names "child-1". Past this loop callers may dereference each pointer without a
        // test.
        for (std::uint32_t i = 0; i < count; ++i) {
            if (entries[i] == nullptr) {
                Fail(what + " lacks \"" + prefix + std::to_string(i) + "\"", list);
            }
        }
        return entries;
    }

    // Checks a value against the kind its property declares and moves it into the matching field
    // of a Value; the other fields keep their defaults. Kinds must match exactly, with no numeric
    // conversion: an int given for a float property is a fault.
    Value Convert(const PropertySpec& spec, const ArchiveValue& v, const char* section) const {
        Value out;
        auto wrong = [&](const char* found) {
            Fail("property \"" + std::string(spec.name) + "\" of " + section + " must be " +
                     PropKindName(spec.kind) + ", not " + found,
                 v);
        };
        auto expect = [&](Kind kind) {
            if (v.kind != kind) {
                wrong(ArchiveKindName(v.kind));
            }
        };
        switch (spec.kind) {
        case PropKind::Bool:
            expect(Kind::Bool);
            out.boolean = v.boolean;
            break;
        case PropKind::Float:
            expect(Kind::Float);
            out.number = v.number;
            break;
        case PropKind::Double:
            expect(Kind::Double);
            out.number = v.number;
            break;
        case PropKind::I32:
            expect(Kind::Int32);
            out.integer = v.integer;
            break;
        case PropKind::U32:
            expect(Kind::UInt32);
            out.integer = v.integer;
            break;
        case PropKind::String:
            expect(Kind::String);
            out.string = v.Text();
            break;
        case PropKind::UString:
            expect(Kind::UString);
            out.ustring = v.UText();
            break;
        case PropKind::UStrings:
            expect(Kind::Array);
            out.items.reserve(v.Items().size());
            for (std::string_view item : v.Items()) {
                out.items.push_back(ArchiveValue::ToUTF16(item));
            }
            break;
        case PropKind::Rect: {
            expect(Kind::List);
            // Each kind stored as a tagged list has its own .aptype here: 1 for Rect, 2 for Enum
            // and 4 for Constraints.
            CheckAptype(v, 1, spec.name);
            // This array and `names` run in parallel, so a change to the order of one must be made
            // in the other, or values land in the wrong fields.
            float* fields[] = {&out.rect.height, &out.rect.left, &out.rect.top, &out.rect.width};
            const char* names[] = {"height", "left", "top", "width"};
            for (int i = 0; i < 4; ++i) {
                const ArchiveValue& f = Need(v, names[i], spec.name);
                if (f.kind != Kind::Float) {
                    Fail(std::string("\"") + names[i] + "\" of " + spec.name + " must be float", f);
                }
                *fields[i] = static_cast<float>(f.number);
            }
            // Need has proved the required keys present and this proves there are no others, so a
            // misspelt key is reported rather than ignored.
            OnlyKeys(v, {".aptype", "height", "left", "top", "width"}, spec.name);
            break;
        }
        case PropKind::Enum: {
            expect(Kind::List);
            CheckAptype(v, 2, spec.name);
            const ArchiveValue& selected = Need(v, "selected", spec.name);
            if (selected.kind != Kind::Int32) {
                Fail(std::string("\"selected\" of ") + spec.name + " must be a signed int",
                     selected);
            }
            out.integer = selected.integer;
            // "items" is optional. When given, it must equal the choices known for this property
            // name, if there are any; for a name without known choices the archive's own list is
            // taken as it is.
            const ArchiveValue* items = v.Find("items");
            auto known = EnumItems().find(spec.name);
            if (items != nullptr) {
                if (items->kind != Kind::Array) {
                    Fail(std::string("\"items\" of ") + spec.name + " must be an array", *items);
                }
                if (known != EnumItems().end() && !SameItems(*items, known->second)) {
                    Fail(std::string("\"items\" of ") + spec.name + " are not its choices", *items);
                }
            }
            // The range comes from the archive's items, else from the known choices. With three
            // choices, 0 to 2 pass while -1 and 3 fail. With neither source, or an empty list,
            // `choices` is 0 and the index goes unchecked.
            std::size_t choices = items != nullptr             ? items->Items().size()
                                  : known != EnumItems().end() ? known->second.size()
                                                               : 0;
            if (choices > 0 &&
                (out.integer < 0 || static_cast<std::size_t>(out.integer) >= choices)) {
                Fail(std::string("\"selected\" of ") + spec.name + " is " +
                         std::to_string(out.integer) + ", outside its " + std::to_string(choices) +
                         " choices",
                     selected);
            }
            OnlyKeys(v, {".aptype", "items", "selected"}, spec.name);
            break;
        }
        case PropKind::Constraints: {
            expect(Kind::List);
            CheckAptype(v, 4, spec.name);
            const ArchiveValue& c = Need(v, "constraints", spec.name);
            if (c.kind != Kind::UInt32) {
                Fail(std::string("\"constraints\" of ") + spec.name + " must be an unsigned int",
                     c);
            }
            out.integer = c.integer;
            OnlyKeys(v, {".aptype", "constraints"}, spec.name);
            break;
        }
        // MakeNode takes children out before it calls Convert, so this case only completes the
        // switch and would return a default Value.
        case PropKind::Children:
            break;
        }
        return out;
    }

    void CheckAptype(const ArchiveValue& v, int type, const char* what) const {
        const ArchiveValue& t = Need(v, ".aptype", what);
        if (t.kind != Kind::Int32 || t.integer != type) {
            Fail(std::string(what) + " must have .aptype " + std::to_string(type), t);
        }
    }

    // Order counts as well as content, because "selected" is an index into these items: the same
    // texts rearranged would make it mean another choice.
    static bool SameItems(const ArchiveValue& items, const std::vector<std::u16string>& known) {
        const auto have = items.Items();
        if (have.size() != known.size()) {
            return false;
        }
        for (std::size_t i = 0; i < have.size(); ++i) {
            if (ArchiveValue::ToUTF16(have[i]) != known[i]) {
                return false;
            }
        }
        return true;
    }

    // Refuses keys outside `keys` but does not ask for the ones that are absent; that is Need's
    // part. This is how "items" can be allowed yet optional.
    void OnlyKeys(const ArchiveValue& v, std::initializer_list<std::string_view> keys,
                  const char* what) const {
        for (const ArchiveEntry& entry : v.Entries()) {
            bool ok = false;
            for (std::string_view k : keys) {
                ok = ok || entry.key == k;
            }
            if (!ok) {
                Fail(std::string(what) + " holds an unexpected key \"" + std::string(entry.key) +
                         "\"",
                     entry.value);
            }
        }
    }

    // An archive text as the messages show it: through UTF-16, as the host reads it.
    static std::string Shown(const ArchiveValue& text) {
        return kvocore::utility::UTF16to8(text.UText());
    }

    // Builds one node and, by recursion, its subtree. The order matters: create the node, apply
    // the sections from first to last, record its name, then add the children, which therefore
    // join a parent whose properties are already set.
    boost::intrusive_ptr<UI_Node> MakeNode(const ArchiveValue& nodeValue, int depth) {
        NeedList(nodeValue, "a node");
        // The root is at depth 0, so 65 levels are accepted and the next one fails. This bounds
        // the recursion, and with it the stack a document can use.
        if (depth > 64) {
            Fail("nodes nested too deeply", nodeValue);
        }
        const ArchiveValue& adapterValue = Need(nodeValue, "adapter", "a node");
        if (adapterValue.kind != Kind::UString) {
            Fail("\"adapter\" must be a ustring", adapterValue);
        }
        // Adapter and section names are ASCII: their UTF-8 text compares as the host's would.
        const std::string_view adapter = adapterValue.Text();
        auto found = Adapters().find(adapter);
        if (found == Adapters().end()) {
            Fail("unknown adapter \"" + Shown(adapterValue) + "\"", adapterValue);
        }
        const AdapterSpec& spec = found->second;

        const ArchiveValue* classNameValue = nodeValue.Find("className");
        boost::intrusive_ptr<UI_Node> node;
        bool custom = false;
        if (classNameValue != nullptr) {
            if (classNameValue->kind != Kind::UString) {
                Fail("\"className\" must be a ustring", *classNameValue);
            }
            // A className marks a node the caller may supply itself, and just this one adapter may
            // carry it.
            if (adapter != "kvoui::ui::UI_SubView") {
                Fail("a node with a className must have the adapter kvoui::ui::UI_SubView",
                     *classNameValue);
            }
            // The callback may be empty or may return null to decline. Either way `node` stays
            // null, the adapter's own maker is used below, and `custom` remains false.
            if (custom_) {
                node = custom_(classNameValue->UText());
            }
            custom = static_cast<bool>(node);
        }
        if (!node) {
            node = spec.make();
        }
        for (const ArchiveEntry& entry : nodeValue.Entries()) {
            if (entry.key != "adapter" && entry.key != "className" && entry.key != "sections") {
                Fail("a node holds an unexpected key \"" + std::string(entry.key) + "\"",
                     entry.value);
            }
        }

        const ArchiveValue& sections =
            NeedList(Need(nodeValue, "sections", "a node"), "\"sections\"");
        std::vector<const ArchiveValue*> entries = Counted(sections, "section-", "\"sections\"");
        // Counted has already ruled out gaps, so equal sizes mean that section i, chain[i] and
        // sections[i] can be walked together with one index.
        if (entries.size() != spec.chain.size()) {
            Fail(std::string(adapter) + " needs " + std::to_string(spec.chain.size()) +
                     " sections, not " + std::to_string(entries.size()),
                 sections);
        }
        const ArchiveValue* children = nullptr;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const ArchiveValue& section = NeedList(*entries[i], "a section");
            const ArchiveValue& nameValue = Need(section, "sectionName", "a section");
            if (nameValue.kind != Kind::UString) {
                Fail("\"sectionName\" must be a ustring", nameValue);
            }
            // Sections must come in the order of the adapter's class chain; a right name at the
            // wrong position is a fault too.
            if (nameValue.Text() != spec.chain[i]) {
                Fail("section-" + std::to_string(i) + " of " + std::string(adapter) + " must be " +
                         spec.chain[i] + ", not \"" + Shown(nameValue) + "\"",
                     nameValue);
            }
            const SectionSpec& sectionSpec = *spec.sections[i];
            const char* sectionName = sectionSpec.name;
            // A custom node need not be of every class of the chain; it gets what it is.
            bool applies = !custom || sectionSpec.accepts(*node);
            for (const ArchiveEntry& entry : section.Entries()) {
                const std::string_view key = entry.key;
                const ArchiveValue& value = entry.value;
                if (key == "sectionName") {
                    continue;
                }
                const PropertySpec* prop = sectionSpec.Find(key);
                if (prop == nullptr) {
                    Fail("unknown property \"" + std::string(key) + "\" in section " + sectionName,
                         value);
                }
                if (prop->kind == PropKind::Children) {
                    // Index 0 is the first section of the chain. Allowing children only there
                    // means at most one section can supply them.
                    if (i != 0) {
                        Fail("\"children\" outside the node's first section", value);
                    }
                    // Only remembered here: the remaining sections must be applied before any
                    // child is made.
                    children = &NeedList(value, "\"children\"");
                    continue;
                }
                // Conversion comes before the test of `applies`, so a bad value is reported even
                // in a section that a custom node does not accept.
                Value converted = Convert(*prop, value, sectionName);
                // A property without an apply function is still checked, then has no effect.
                // `converted` ends with this iteration, so an apply function must copy whatever it
                // wants to keep.
                if (applies && prop->apply) {
                    prop->apply(*node, converted);
                }
            }
            // Runs once the section's properties are all in, for work that depends on several of
            // them, whatever order the document gave them in.
            if (applies && sectionSpec.finish) {
                sectionSpec.finish(*node);
            }
        }

        // The name is read after the sections, since a property may have set it. Recording before
        // the children puts a parent ahead of its descendants in the list.
        named_.emplace_back(node->UI_GetNodeName(), node.get());
        if (children != nullptr) {
            for (const ArchiveValue* child : Counted(*children, "child-", "\"children\"")) {
                // The child comes back with its own subtree finished, so whole branches are
                // attached from the bottom up.
                boost::intrusive_ptr<UI_Node> childNode = MakeNode(*child, depth + 1);
                if (!node->ChildPushBack(childNode)) {
                    Fail("a child could not be added to its parent", *child);
                }
            }
            // The sections ran while this view had no children yet. Passing its own index back
            // through the setter lets the choice take effect on the children now present.
            if (auto* optional = dynamic_cast<UI_OptionalView*>(node.get())) {
                optional->SetVisibleChildIndex(optional->GetVisibleChildIndex());
            }
        }
        return node;
    }

    // Checks the format version before anything else, so an archive of another version fails with
    // that message and not with some later structural one.
    boost::intrusive_ptr<UI_Node> Run(const ArchiveValue& top) {
        const ArchiveValue& version = Need(top, "UINodeArchive", "the archive");
        if (version.kind != Kind::UInt32 || version.integer != 1) {
            Fail("\"UINodeArchive\" must be the unsigned int 1", version);
        }
        for (const ArchiveEntry& entry : top.Entries()) {
            if (entry.key != "UINodeArchive" && entry.key != "root") {
                Fail("the archive holds an unexpected key \"" + std::string(entry.key) + "\"",
                     entry.value);
            }
        }
        boost::intrusive_ptr<UI_Node> root = MakeNode(Need(top, "root", "the archive"), 0);
        // Set on the root after the whole tree is joined, and not during the build. A null
        // supplier leaves the tree as its nodes were made.
        if (supplier_ != nullptr) {
            root->UI_SetDrawSupplier(supplier_);
        }
        return root;
    }

    const std::vector<std::pair<std::string, UI_Node*>>& Named() const { return named_; }

private:
    // This and `custom_` are references, so the caller's name and callback must outlive the Build;
    // BuildTree's parameters do.
    const std::string& archive_;
    const pintel::SupplierInterface* supplier_;
    const CustomNodeCallback& custom_;
    // Plain pointers that keep nothing alive. If a build throws, the nodes may be gone, but the
    // Build goes with the exception and the list is not read.
    std::vector<std::pair<std::string, UI_Node*>> named_;
};

// The archives read from resources, kept for the life of the process: a view opened again
// builds its tree from the document read the first time. A document keeps the bytes it was
// read from (which a plain one's texts lie in) and serves only the same bytes under the same
// name; documents are never changed once read, so builds on several threads may share one.
class ReadArchives {
public:
    static ReadArchives& Get() {
        static ReadArchives archives;
        return archives;
    }

    // Returns the kept document when both name and bytes match, else parses the bytes. They are
    // moved from only on a miss. Comparing contents means that a resource whose bytes have changed
    // under the same name is read afresh.
    std::shared_ptr<const ArchiveDocument> Read(const std::string& name,
                                                kvocore::utility::BinaryData&& bytes) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (const Entry& entry : entries_) {
                const std::span<const unsigned char> kept = entry.document->Source();
                if (entry.name == name &&
                    std::equal(kept.begin(), kept.end(), bytes.begin(), bytes.end())) {
                    return entry.document;
                }
            }
        }
        // Parsed with the lock released, so a long read does not hold up other threads. Two
        // threads missing the same archive at once may therefore both parse it and both keep a
        // copy. A parse error leaves the cache unchanged.
        auto document =
            std::make_shared<const ArchiveDocument>(ParseNodeArchive(name, std::move(bytes)));
        // Asked of the document because `bytes` has been moved from by now.
        const std::size_t size = document->Source().size();
        std::lock_guard<std::mutex> lock(mutex_);
        // A bound on what is kept: the library's archives come to a few hundred kilobytes.
        if (kept_ + size <= kMaxKeptBytes) {
            // Nothing is evicted: a document that would pass the limit is returned but not kept,
            // and is parsed again next time. A smaller one may still fit later.
            kept_ += size;
            entries_.push_back({name, document});
        }
        return document;
    }

private:
    // 16 shifted left by 20 bits is 16777216 bytes, counted over the source bytes alone and not
    // the parsed storage.
    static constexpr std::size_t kMaxKeptBytes = 16u << 20;

    struct Entry {
        std::string name;
        std::shared_ptr<const ArchiveDocument> document;
    };

    // Guards both `entries_` and `kept_`, which must change together. The documents need no lock,
    // being const once stored.
    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::size_t kept_ = 0;
};

// Builds the tree of a read document into `namedNodes`: only a complete tree reaches the map.
boost::intrusive_ptr<UI_Node> BuildTree(const std::string& archiveName,
                                        const ArchiveDocument& document,
                                        const pintel::SupplierInterface* supplier,
                                        NamedNodeMap& namedNodes,
                                        const CustomNodeCallback& customNodes) {
    Build build(archiveName, supplier, customNodes);
    boost::intrusive_ptr<UI_Node> root = build.Run(document.Top());
    // `root` still holds the tree here, so the recorded pointers are valid as they go into the
    // map.
    for (const auto& [name, node] : build.Named()) {
        namedNodes.emplace(name, node);
    }
    return root;
}

} // namespace

// Skips the cache: the memory is parsed on each call, and the document ends when the call returns,
// so the tree must not keep views into it.
boost::intrusive_ptr<UI_Node>
UI_NodeBuilder::BuildFromArchive(const std::string& archiveName, const void* data, std::size_t size,
                                 const pintel::SupplierInterface* supplier,
                                 NamedNodeMap& namedNodes, const CustomNodeCallback& customNodes) {
    const ArchiveDocument document = ParseNodeArchive(archiveName, data, size);
    return BuildTree(archiveName, document, supplier, namedNodes, customNodes);
}

// The UTF-8 form of the name serves both as the cache key and as the archive name in errors.
boost::intrusive_ptr<UI_Node>
UI_NodeBuilder::LoadViewFromXML(utility::ResourceManager& resources,
                                const pintel::SupplierInterface* supplier, const UTF16String& name,
                                NamedNodeMap& namedNodes, CustomNodeCallback customNodes) {
    std::string archiveName = kvocore::utility::UTF16to8(name);
    kvocore::utility::BinaryData data;
    if (!resources.GetResource(name, u"XML", data)) {
        throw ArchiveError(archiveName, "no resource of type XML has this name");
    }
    // Holding the shared pointer keeps the document alive through the build even when the cache
    // had no room for it.
    const std::shared_ptr<const ArchiveDocument> document =
        ReadArchives::Get().Read(archiveName, std::move(data));
    return BuildTree(archiveName, *document, supplier, namedNodes, customNodes);
}

// Looks in the same table as MakeNode, so true means that the adapter name will not be refused as
// unknown; the rest of a node can still be at fault.
bool UI_NodeBuilder::IsKnownAdapter(const std::string& adapter) {
    return Adapters().count(adapter) != 0;
}

} // namespace kvoui::ui
