#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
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

struct ArchiveEntry;

/// One value of a property-map document: 32 bytes whatever its kind. Texts, list entries and
/// array items live in the `ArchiveDocument` the value belongs to, and stay valid as long as
/// the document does.
struct ArchiveValue {
    enum class Kind : std::uint8_t {
        Bool,
        Int32,
        UInt32,
        Float,
        Double,
        String,
        UString,
        Array,
        List
    };

    Kind kind = Kind::Bool;
    bool boolean = false;
    int line = 0; ///< line of the value element in the document
    union {
        std::int64_t integer = 0; ///< Int32 and UInt32
        double number;            ///< Float (already rounded to 32 bits) and Double
    };

    /// String: the 8-bit text as stored; UString: its UTF-8 text. Empty for other kinds.
    std::string_view Text() const noexcept {
        return kind == Kind::String || kind == Kind::UString ? std::string_view(text_, size_)
                                                             : std::string_view();
    }
    /// A UString's text in UTF-16 (a String's read as UTF-8).
    UTF16String UText() const { return ToUTF16(Text()); }
    /// UTF-8 archive text in UTF-16, as `kvocore::utility::UTF8to16` reads it.
    static UTF16String ToUTF16(std::string_view text);
    /// A List's (key, value) pairs in document order; empty for other kinds.
    std::span<const ArchiveEntry> Entries() const noexcept;
    /// An Array's items (ustrings, the only item type used) in UTF-8; empty for other kinds.
    std::span<const std::string_view> Items() const noexcept {
        return kind == Kind::Array ? std::span<const std::string_view>(items_, size_)
                                   : std::span<const std::string_view>();
    }

    /// The value of `key` in a List, or null when the list has no such key.
    const ArchiveValue* Find(std::string_view key) const noexcept;

private:
    friend class ArchiveDocument;

    union {
        const char* text_ = nullptr;
        const ArchiveEntry* entries_;
        const std::string_view* items_;
    };
    std::uint32_t size_ = 0;
};

/// A key of a property list with its value.
struct ArchiveEntry {
    std::string_view key;
    ArchiveValue value;
};

inline std::span<const ArchiveEntry> ArchiveValue::Entries() const noexcept {
    return kind == Kind::List ? std::span<const ArchiveEntry>(entries_, size_)
                              : std::span<const ArchiveEntry>();
}

/// A read property-map document: its top list and the storage of every text, list and array
/// in it, in a few large blocks. Move-only; values taken from it live as long as it does.
class ArchiveDocument {
public:
    ArchiveDocument() = default;
    ArchiveDocument(ArchiveDocument&&) noexcept = default;
    ArchiveDocument& operator=(ArchiveDocument&&) noexcept = default;
    ArchiveDocument(const ArchiveDocument&) = delete;
    ArchiveDocument& operator=(const ArchiveDocument&) = delete;

    /// The document's top list.
    const ArchiveValue& Top() const noexcept { return top_; }
    /// The bytes of storage the document holds.
    std::size_t StorageSize() const noexcept;
    /// The bytes the document was read from, when it took them over (see ParseNodeArchive),
    /// unchanged; else empty.
    std::span<const unsigned char> Source() const noexcept;

private:
    friend class ArchiveReader;

    /// Room for `count` objects of `T` (trivially destructible) in the blocks.
    template <class T>
    T* Allocate(std::size_t count);
    void* AllocateBytes(std::size_t size, std::size_t align);
    /// A copy of `text` in the blocks.
    std::string_view Keep(std::string_view text);
    static void SetText(ArchiveValue& value, std::string_view text);
    static void SetEntries(ArchiveValue& value, const ArchiveEntry* entries, std::size_t count);
    static void SetItems(ArchiveValue& value, const std::string_view* items, std::size_t count);

    /// A block of storage: this header, then its bytes.
    struct Block {
        std::unique_ptr<Block, void (*)(Block*)> next{nullptr, &Release};
        std::size_t size = 0;
    };
    static void Release(Block* block) noexcept;

    friend ArchiveDocument ParseNodeArchive(const std::string& archive,
                                            std::vector<unsigned char> bytes);

    ArchiveValue top_;
    // The bytes taken over, closed by a zero: a plain document's texts lie in them.
    std::vector<unsigned char> source_;
    std::unique_ptr<Block, void (*)(Block*)> blocks_{nullptr, &Release}; // the newest first
    std::byte* cursor_ = nullptr;
    std::size_t left_ = 0;
    std::size_t blockSize_ = 0;
};

/// The name of a value kind as the document spells it ("int", "float", "prop.list", ...).
const char* ArchiveKindName(ArchiveValue::Kind kind);

/// Reads a property-map document (`<prop.map version='4'>` holding one `prop.list`) and
/// returns it. Every structural fault raises an `ArchiveError` naming `archive`.
ArchiveDocument ParseNodeArchive(const std::string& archive, const void* data, std::size_t size);

/// Reads a property-map document as the other form does, from `bytes`, which the document
/// keeps unchanged (see ArchiveDocument::Source): a plain document is read from them and its
/// texts lie in them, so that they are not copied. (A capacity beyond the size spares moving
/// them for the closing zero the reading puts after them.)
ArchiveDocument ParseNodeArchive(const std::string& archive, std::vector<unsigned char> bytes);

} // namespace kvoui::ui
