#pragma once

// Handles of object-model values: `CVDRObject` owns one reference of a value's container and
// the class table of its `VDRObject` interface; the typed handles are made from it by downcasts
// that ask the type's interface whether the value is of that type. Dictionaries are looked up,
// tested, changed and counted through `VDRDictInterface` and `VDRDictIteratorInterface`.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "graphics_binding/XUB/TXUBContainerRef.hpp"
#include "graphics_binding/VDR/VDRException.hpp"
#include "graphics_binding/VDR/VDRInterfaces.hpp"

namespace XUB_T_MT {

struct VDRObjectKind {};

/// Per-object slots of `VDRObject` and `VDRValidator`.
namespace vdr_object_procs {
enum : std::size_t { Clone = 0, IsEqual };
}
namespace vdr_validator_procs {
enum : std::size_t { Validate = 0 };
}

/// Container loaders of the two per-object interfaces, for the per-class caches.
xub::XUBBool LoadVDRObjectProcs(xub::XUBContainer container, std::int32_t required, XUBProc* table);
xub::XUBBool LoadVDRValidatorProcs(xub::XUBContainer container, std::int32_t required,
                                   XUBProc* table);
/// The validator's loader without the flag: nothing required.
xub::XUBBool LoadVDRValidatorProcs(xub::XUBContainer container, XUBProc* table);

/// The class tables of the seven types: each getter runs its interface's getter, stores the
/// result (null when the load failed) in the type's class-table pointer and returns it.
XUBProc* VDRNumberClassTable();
XUBProc* VDRStringClassTable();
XUBProc* VDRBinDataClassTable();
XUBProc* VDRRawPointerClassTable();
XUBProc* VDRArrayClassTable();
XUBProc* VDRDictClassTable();
XUBProc* VDRDictIteratorClassTable();
/// The class-table pointers as the getters last left them.
XUBProc* VDRDictClassTablePointer() noexcept;

/// A value of the object model, or nothing.
class CVDRObject {
public:
    CVDRObject() noexcept = default;
    /// A new reference of `container` ("invalid container" when refused), then bound.
    explicit CVDRObject(xub::XUBContainer container);
    /// A new reference of the source's container; the class table is copied.
    CVDRObject(const CVDRObject& other) = default;
    CVDRObject& operator=(const CVDRObject& other) = default;
    CVDRObject(CVDRObject&& other) noexcept { swap(other); }
    CVDRObject& operator=(CVDRObject&& other) noexcept {
        CVDRObject moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~CVDRObject() = default;

    /// The class table of the container from the `CVDRObject` list; "invalid container" when
    /// the class lacks a procedure.
    void Bind();
    /// Drops the reference and empties the handle.
    void release() noexcept;

    xub::XUBContainer container() const noexcept { return container_.get(); }
    XUBProc* classTable() const noexcept { return classTable_; }
    explicit operator bool() const noexcept { return container_.get() != nullptr; }

    void swap(CVDRObject& other) noexcept {
        container_.swap(other.container_);
        std::swap(classTable_, other.classTable_);
    }

    /// The source's container with a new reference ("invalid container" when refused for a
    /// non-empty source) and its class table.
    void CopyFrom(const CVDRObject& source);

private:
    TXUBContainerRef<VDRObjectKind> container_;
    XUBProc* classTable_ = nullptr;
};

#define XUB_T_MT_VDR_TYPED_HANDLE(Name)                                                            \
    class Name : public CVDRObject {                                                               \
    public:                                                                                        \
        Name() noexcept = default;                                                                 \
    }

XUB_T_MT_VDR_TYPED_HANDLE(CVDRNumber);
XUB_T_MT_VDR_TYPED_HANDLE(CVDRString);
XUB_T_MT_VDR_TYPED_HANDLE(CVDRBinData);
XUB_T_MT_VDR_TYPED_HANDLE(CVDRRawPointer);
XUB_T_MT_VDR_TYPED_HANDLE(CVDRXUBObjRef);
XUB_T_MT_VDR_TYPED_HANDLE(CVDRArray);
XUB_T_MT_VDR_TYPED_HANDLE(CVDRDict);

#undef XUB_T_MT_VDR_TYPED_HANDLE

/// Makes `target` the source as the requested type. A value of another type raises
/// `VDRException` with the type's text, or with `noThrow` leaves `target` empty. An empty source
/// gives an empty target. Returns whether `target` holds the value.
bool Downcast(CVDRNumber& target, const CVDRObject& source, bool noThrow);
bool Downcast(CVDRString& target, const CVDRObject& source, bool noThrow);
bool Downcast(CVDRBinData& target, const CVDRObject& source, bool noThrow);
bool Downcast(CVDRRawPointer& target, const CVDRObject& source, bool noThrow);
bool Downcast(CVDRXUBObjRef& target, const CVDRObject& source, bool noThrow);
bool Downcast(CVDRArray& target, const CVDRObject& source, bool noThrow);
bool Downcast(CVDRDict& target, const CVDRObject& source, bool noThrow);

/// The value under `key`: "CVDRDict::Get failed" when missing, or with `noThrow` an empty
/// handle. The forms without the flag always raise.
void Get(const CVDRDict& dict, CVDRObject& result, xub::XUBStringAtom key, bool noThrow);
void Get(const CVDRDict& dict, CVDRObject& result, const char* key, bool noThrow);
void Get(const CVDRDict& dict, CVDRObject& result, xub::XUBStringAtom key);
void Get(const CVDRDict& dict, CVDRObject& result, const char* key);
/// The value at a key path; a missing one raises `VDRException` (with the text of a failed
/// subscript), or with `noThrow` gives an empty handle.
void DeepGet(const CVDRDict& dict, CVDRObject& result, xub::XUBStringAtom keyPath, bool noThrow);
void DeepGet(const CVDRDict& dict, CVDRObject& result, const char* keyPath, bool noThrow);

/// The seven typed handles.
template <class T>
concept TypedVDRHandle = std::is_same_v<T, CVDRNumber> || std::is_same_v<T, CVDRString> ||
    std::is_same_v<T, CVDRBinData> || std::is_same_v<T, CVDRRawPointer> ||
    std::is_same_v<T, CVDRXUBObjRef> || std::is_same_v<T, CVDRArray> || std::is_same_v<T, CVDRDict>;

/// Typed lookups, by key atom or key text: `Get` (or `DeepGet`) into a temporary with the
/// caller's flag, then the downcast to `T` with the same flag; the temporary is released.
template <TypedVDRHandle T>
void Get(const CVDRDict& dict, T& result, xub::XUBStringAtom key, bool noThrow) {
    CVDRObject value;
    Get(dict, value, key, noThrow);
    Downcast(result, value, noThrow);
}
template <TypedVDRHandle T>
void Get(const CVDRDict& dict, T& result, const char* key, bool noThrow) {
    CVDRObject value;
    Get(dict, value, key, noThrow);
    Downcast(result, value, noThrow);
}
template <TypedVDRHandle T>
void DeepGet(const CVDRDict& dict, T& result, xub::XUBStringAtom keyPath, bool noThrow) {
    CVDRObject value;
    DeepGet(dict, value, keyPath, noThrow);
    Downcast(result, value, noThrow);
}
template <TypedVDRHandle T>
void DeepGet(const CVDRDict& dict, T& result, const char* keyPath, bool noThrow) {
    CVDRObject value;
    DeepGet(dict, value, keyPath, noThrow);
    Downcast(result, value, noThrow);
}
/// The text-key typed `Get` under its earlier name.
template <TypedVDRHandle T>
void GetTyped(const CVDRDict& dict, T& result, const char* key, bool noThrow) {
    Get(dict, result, key, noThrow);
}

/// An iterator over a dictionary's entries: the iterator's container only.
class CVDRDictIterator {
public:
    /// A new iterator of `dict` through `VDRDictIteratorInterface`; "invalid container" when the
    /// interface gives none. The factory's reference is the handle's.
    explicit CVDRDictIterator(const CVDRDict& dict);
    xub::XUBContainer container() const noexcept { return container_.get(); }

    void Begin() const;
    void Next() const;
    /// Whether the iterator is past the last entry.
    bool IsDone() const;

private:
    TXUBContainerRef<VDRObjectKind> container_;
};

bool HasKeyPath(const CVDRDict& dict, xub::XUBStringAtom keyPath);
bool HasKeyPath(const CVDRDict& dict, const char* keyPath);
bool HasKey(const CVDRDict& dict, xub::XUBStringAtom key);
bool HasKey(const CVDRDict& dict, const char* key);
void Put(const CVDRDict& dict, const char* key, const CVDRObject& value);
void Remove(const CVDRDict& dict, const char* key);
/// The number of entries, counted with a dictionary iterator.
std::uint32_t Count(const CVDRDict& dict);

/// A validator: its container and the class table of its `VDRValidator` interface.
class CVDRValidator {
public:
    CVDRValidator() noexcept = default;
    /// A new reference of `container` ("invalid container" when refused), then bound.
    explicit CVDRValidator(xub::XUBContainer container);
    /// The class table from the validator list; "invalid container" when it cannot be had.
    void Bind();
    xub::XUBContainer container() const noexcept { return container_.get(); }
    XUBProc* classTable() const noexcept { return classTable_; }

private:
    TXUBContainerRef<VDRObjectKind> container_;
    XUBProc* classTable_ = nullptr;
};

/// Units before the first zero of a text of 16-bit code units; 0 for null.
std::size_t VDRUnicodeLength(const std::uint16_t* text) noexcept;

} // namespace XUB_T_MT
