#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kvocore/UTF16String.hpp"

namespace kvoui::ui {

/// A fault in a UI node archive: malformed XML, a value of the wrong type, an unknown adapter
/// or property, a missing resource. The message names the archive and what is wrong, with the
/// document line where there is one: `UI node archive "StereoExpander": line 12: ...`.
class ArchiveError : public std::runtime_error {
public:
    ArchiveError(const std::string& archive, const std::string& what, int line = 0);

    /// The archive's name as the loader was asked for it.
    const std::string& GetArchive() const noexcept { return archive_; }
    /// The line of the document where the fault is, 0 when it has none.
    int GetLine() const noexcept { return line_; }

private:
    std::string archive_;
    int line_;
};

struct ArchiveValue;

/// A property list: (key, value) pairs in document order.
using ArchiveList = std::vector<std::pair<std::string, ArchiveValue>>;

/// One value of a property-map document.
struct ArchiveValue {
    enum class Kind { Bool, Int32, UInt32, Float, Double, String, UString, Array, List };

    Kind kind = Kind::Bool;
    bool boolean = false;
    std::int64_t integer = 0;          ///< Int32 and UInt32
    double number = 0.0;               ///< Float (already rounded to 32 bits) and Double
    std::string string;                ///< String: 8-bit text as stored
    UTF16String ustring;               ///< UString
    std::vector<UTF16String> items;    ///< Array (of ustring, the only item type used)
    std::shared_ptr<ArchiveList> list; ///< List
    int line = 0;                      ///< line of the value element in the document

    /// The value of `key` in a List, or null when the list has no such key.
    const ArchiveValue* Find(std::string_view key) const;
};

/// The name of a value kind as the document spells it ("int", "float", "prop.list", ...).
const char* ArchiveKindName(ArchiveValue::Kind kind);

/// Reads a property-map document (`<prop.map version='4'>` holding one `prop.list`) and
/// returns its top list. Every structural fault raises an `ArchiveError` naming `archive`.
ArchiveValue ParseNodeArchive(const std::string& archive, const void* data, std::size_t size);

} // namespace kvoui::ui
