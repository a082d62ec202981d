#pragma once

// Font-engine objects as the binding layer hands them out: the holder of a reference-counted
// engine object (counted through GYBaseInterface), the text and text-list handles of the
// per-object interfaces, and the graphics-manager handle that image and display-list results
// come back in. The call wrappers of the engine's global interfaces are in GYFactories,
// GYFontDict, GYFontSet and GYEncoding.

#include <cstdint>
#include <utility>

#include "engines/GY/GYInterface.hpp"
#include "graphics_binding/GY/GlyphorInterfaces.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"
#include "graphics_binding/XUB/TXUBContainerRef.hpp"

namespace XUB_T_MT {

/// An opaque engine object.
using GYObject = gy::GYObject;

/// The three-field record that the text and PostScript-font-generator factories take last.
struct GYVersionRecord {
    std::uint64_t first = 0;
    std::int32_t second = 0;
    std::uint64_t third = 0;
};

/// Owns one reference of an engine object, or nothing. Move-only; the destructor gives the
/// reference back.
class GYObjectHolder {
public:
    GYObjectHolder() noexcept = default;
    /// Stores `object`; unless `alreadyOwned`, takes a reference, and an engine that refuses it
    /// leaves the holder empty. A null object calls nothing.
    GYObjectHolder(GYObject object, bool alreadyOwned);
    GYObjectHolder(GYObjectHolder&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)) {}
    GYObjectHolder& operator=(GYObjectHolder&& other) noexcept;
    GYObjectHolder(const GYObjectHolder&) = delete;
    GYObjectHolder& operator=(const GYObjectHolder&) = delete;
    ~GYObjectHolder() { Release(); }

    /// The result form: runs the pass-through getter of `Interface` (CMap, font set or font
    /// dictionary) and then makes the holder.
    template <class Interface>
    static GYObjectHolder Make(GYObject object, bool alreadyOwned) {
        return GYObjectHolder(Interface::PassThrough(object), alreadyOwned);
    }

    /// One more reference: false without a call when empty, else whether the engine took it.
    bool AddRef() const;
    /// Gives the reference back (through the loaded table, not revalidated) and empties.
    void Release() noexcept;
    GYObject get() const noexcept { return object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

private:
    GYObject object_ = nullptr;
};

struct GYTextListKind {};
struct HOVObjectKind {};

/// A graphics-manager object that a font-engine call returned: its container (with its own
/// reference) and the table of its interface. Empty: {null, null}.
struct HOVObjectHandle {
    TXUBContainerRef<HOVObjectKind> container;
    XUBProc* table = nullptr;

    /// Takes a reference of `raw` ("invalid container" when refused) and stores `table`.
    static HOVObjectHandle FromContainer(xub::XUBContainer raw, XUBProc* table);
    /// The image and display-list forms, with the table from the interface's getter.
    static HOVObjectHandle ImageFromContainer(xub::XUBContainer raw);
    static HOVObjectHandle DisplayListFromContainer(xub::XUBContainer raw);
};

/// Handle of a text list: its container and the class table of `_t_GYTextListInterface`.
class GYTextListHandle {
public:
    GYTextListHandle() noexcept = default;
    /// Takes a reference of `container` and binds; "invalid container" when the reference is
    /// refused or the class lacks a procedure.
    static GYTextListHandle FromContainer(xub::XUBContainer container);
    /// A new text list of `object` through `GYNewTextListInterface`; the handle adopts the
    /// factory's reference.
    static GYTextListHandle FromNewTextList(GYObject object);

    /// The text list's image (a new reference) and the engine's flag in `flag`.
    HOVObjectHandle GetTextImage(void* first, void* second, std::int32_t third, bool& flag,
                                 void* fourth) const;

    xub::XUBContainer container() const noexcept { return container_.get(); }
    const _t_GYTextListInterface* table() const noexcept { return table_; }

private:
    void Bind();

    TXUBContainerRef<GYTextListKind> container_;
    const _t_GYTextListInterface* table_ = nullptr;
};

struct GYTextKind {};

/// Handle of a text: its container and the class table of `_t_GYTextInterface`.
class GYTextHandle {
public:
    GYTextHandle() noexcept = default;
    /// Takes a reference of `container` and binds; "invalid container" when the reference is
    /// refused or the class lacks a procedure.
    static GYTextHandle FromContainer(xub::XUBContainer container);

    /// The display list of a Type 3 glyph (a new reference) and the engine's value in `value`.
    HOVObjectHandle GetNthType3GlyphDesc(void* a, void* b, void* c, void* d,
                                         std::uint32_t& value) const;
    HOVObjectHandle GetNthType3GlyphDescV2(void* a, void* b, std::uint32_t& value) const;

    xub::XUBContainer container() const noexcept { return container_.get(); }
    const _t_GYTextInterface* table() const noexcept { return table_; }

private:
    TXUBContainerRef<GYTextKind> container_;
    const _t_GYTextInterface* table_ = nullptr;
};

/// Per-object slots of `_t_GYTextInterface` that the handle calls.
namespace gy_text_procs {
enum : std::size_t { GetNthType3GlyphDesc = 20, GetNthType3GlyphDescV2 = 21 };
}

/// The one-shot form: a temporary text list of `object`, its image, the list released.
HOVObjectHandle GetTextImage(GYObject object, void* first, void* second, std::int32_t third,
                             bool& flag, void* fourth);

/// Per-object slots of `_t_GYTextListInterface`.
namespace gy_text_list_procs {
enum : std::size_t { AddText = 0, GetNumText, GetNthText, HasSyntheticBold, GetTextImage };
}

} // namespace XUB_T_MT
