#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "kvocore/UTF16String.hpp"
#include "kvocore/geom/RectT.hpp"
#include "kvoui/ui/UI_Node.hpp"

// The property tables of the node builder: for every section class an archive may name, the
// properties it may hold, the kind of value each must have and how it is applied to a node; for
// every adapter class, how its node is made and its chain of sections. Read by `UI_NodeBuilder`;
// internal to the host.
namespace kvoui::ui::node_properties {

/// What a property's value must be. The compound kinds are prop.lists tagged with ".aptype".
enum class PropKind {
    Bool,
    Float,
    Double,
    I32,
    U32,
    String,
    UString,
    UStrings,
    Rect,
    Enum,
    Constraints,
    Children
};

/// The kind's name as errors spell it ("unsigned int", "rectangle", ...).
const char* PropKindName(PropKind kind);

/// A property value checked against its kind, in the form the setters take.
struct Value {
    bool boolean = false;
    double number = 0.0;
    std::int64_t integer = 0;
    std::string string;
    UTF16String ustring;
    std::vector<UTF16String> items;
    kvocore::geom::RectT<float> rect;
};

/// A property a section may hold: its key, its kind and how it is applied to the node.
struct PropertySpec {
    const char* name;
    PropKind kind;
    std::function<void(UI_Node&, const Value&)> apply;
};

/// A section class: which nodes it applies to, its properties, and what runs after them.
struct SectionSpec {
    const char* name;
    std::function<bool(UI_Node&)> accepts; // the node is of the section's class
    std::vector<PropertySpec> properties;
    std::function<void(UI_Node&)> finish;    // runs after the section's properties
    std::vector<std::string_view> keys = {}; // the properties' names, filled with the table

    /// The property of key `key`, or null when the section has none.
    const PropertySpec* Find(std::string_view key) const {
        // The last property of the name, so the table is searched from its end and the first
        // match is the one. Names of one length mostly differ in their first letter: that is
        // looked at first.
        for (std::size_t i = keys.size(); i-- > 0;) {
            if (keys[i].size() == key.size() && !key.empty() && keys[i][0] == key[0] &&
                keys[i] == key) {
                return &properties[i];
            }
        }
        return nullptr;
    }
};

/// An adapter class: how its node is made and the section classes its archive node holds.
struct AdapterSpec {
    std::function<boost::intrusive_ptr<UI_Node>()> make;
    std::vector<const char*> chain;                // section classes, most derived first
    std::vector<const SectionSpec*> sections = {}; // their entries in `Sections()`, filled with it
};

/// The sections by class name ("kvoui::ui::UI_Node", "kvoui::controls::UI_Popup", ...).
const std::map<std::string, SectionSpec, std::less<>>& Sections();

/// The enumeration choices that the archives spell out ("items"), by property name.
const std::map<std::string, std::vector<std::u16string>, std::less<>>& EnumItems();

/// The adapters by fully qualified class name.
const std::map<std::string, AdapterSpec, std::less<>>& Adapters();

} // namespace kvoui::ui::node_properties
