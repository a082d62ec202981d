/*
 * Wraps object-model containers in typed handles and runs dictionary lookups, changes and
 * iteration through procedure tables that are found by name. A handle carries its container and
 * the table of the container's class; `Bind` fetches that table from a shared per-class cache,
 * while copies and downcasts reuse the source's pointer. Downcasts also load the target type's
 * interface table, and the dictionary's table pointer is then kept for later calls. Text keys are
 * turned into binder atoms for the length of one call. Failures raise an exception, except where a
 * `noThrow` argument asks for an empty result.
 */
#include "graphics_binding/VDR/VDRObject.hpp"

#include "graphics_binding/XUB/ClassProcTableCache.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {
namespace {

using xub::XUBContainer;
using xub::XUBStringAtom;

// Two procedures, the number that `LoadVDRObjectProcs` passes on; the closing row is not counted.
constexpr NamePair kVDRObjectPairs[] = {
    {"Clone", "VDRObjectCloneProc"}, {"IsEqual", "VDRObjectIsEqualProc"}, {"", ""}};
constexpr NamePair kVDRValidatorPairs[] = {{"Validate", "VDRValidatorValidateProc"}, {"", ""}};

XUBProc* gNumberTable = nullptr;
XUBProc* gStringTable = nullptr;
XUBProc* gBinDataTable = nullptr;
XUBProc* gRawPointerTable = nullptr;
XUBProc* gArrayTable = nullptr;
// Null until `VDRDictClassTable` first runs, which a dictionary downcast or the first `DictProc`
// call brings about.
XUBProc* gDictTable = nullptr;
XUBProc* gDictIteratorTable = nullptr;

using TypeTestProc = xub::XUBBool (*)(XUBContainer);
using DictGetProc = XUBContainer (*)(XUBContainer, XUBStringAtom);
using DictPutProc = void (*)(XUBContainer, XUBStringAtom, XUBContainer);
using DictRemoveProc = void (*)(XUBContainer, XUBStringAtom);
using NewIteratorProc = XUBContainer (*)(XUBContainer);
using IteratorStepProc = void (*)(XUBContainer);
using IteratorIsDoneProc = xub::XUBBool (*)(XUBContainer);

/// A binder string atom for a key text, released when the scope ends (also by an exception).
class KeyAtom {
public:
    // If creating the atom raises, the constructor does not finish and the destructor does not
    // run, so nothing is released that was never made.
    explicit KeyAtom(const char* text) : atom_(binder::NewStringAtom(text)) {}
    // Copying is ruled out because two objects holding one atom would each delete it.
    KeyAtom(const KeyAtom&) = delete;
    KeyAtom& operator=(const KeyAtom&) = delete;
    ~KeyAtom() { binder::DeleteStringAtom(atom_); }
    XUBStringAtom get() const noexcept { return atom_; }

private:
    XUBStringAtom atom_;
};

/// The dictionary procedure in `slot`. The class-table pointer is set when a handle is
/// downcast to a dictionary; a dictionary handle made any other way finds it unset, so the
/// getter runs then, and a table that cannot be had raises instead of calling address zero.
template <class Sig>
Sig DictProc(std::size_t slot) {
    XUBProc* table = gDictTable != nullptr ? gDictTable : VDRDictClassTable();
    if (table == nullptr || table[slot] == nullptr) {
        ThrowMissingInterface();
    }
    return ProcAs<Sig>(table, slot);
}

// Tests the source with the target type's own type-test procedure and moves a copy into `target`
// on success. An empty source is no error: it gives an empty target and false, even when `noThrow`
// is false. A failed test raises `text`, or with `noThrow` empties the target and returns false.
// When it raises, `target` keeps its old value, because the work is done on a local candidate.
template <class Target>
bool DowncastTo(Target& target, const CVDRObject& source, bool noThrow, XUBProc* (*classTable)(),
                std::size_t testSlot, const char* text) {
    Target candidate;
    candidate.CopyFrom(source);
    if (!candidate) {
        target = std::move(candidate);
        return false;
    }
    // The getter is passed as a function and called only here, so an empty source loads no
    // interface at all.
    XUBProc* table = classTable();
    // A table or test procedure that cannot be had counts as a failed test, so the caller sees the
    // downcast error and not the missing-interface one.
    if (table != nullptr && table[testSlot] != nullptr &&
        ProcAs<TypeTestProc>(table, testSlot)(candidate.container()) != 0) {
        target = std::move(candidate);
        return true;
    }
    if (!noThrow) {
        ThrowVDRException(text);
    }
    target = Target();
    return false;
}

} // namespace

xub::XUBBool LoadVDRObjectProcs(XUBContainer container, std::int32_t required, XUBProc* table) {
    return ResolveContainerProcTable(kVDRObjectPairs, 2, container, required, table) ? 1 : 0;
}
xub::XUBBool LoadVDRValidatorProcs(XUBContainer container, std::int32_t required, XUBProc* table) {
    return ResolveContainerProcTable(kVDRValidatorPairs, 1, container, required, table) ? 1 : 0;
}
// Shorter form with `required` set to 0. Where the function's address is taken, the parameter type
// at that place selects between the two overloads.
xub::XUBBool LoadVDRValidatorProcs(XUBContainer container, XUBProc* table) {
    return LoadVDRValidatorProcs(container, 0, table);
}

// The class-table functions go through `GetProcTable()` on every call and store what it returns,
// so a table that was loaded again also replaces the remembered pointer.
XUBProc* VDRNumberClassTable() {
    return gNumberTable = VDRNumberInterface::GetProcTable();
}
XUBProc* VDRStringClassTable() {
    return gStringTable = VDRStringInterface::GetProcTable();
}
XUBProc* VDRBinDataClassTable() {
    return gBinDataTable = VDRBinDataInterface::GetProcTable();
}
XUBProc* VDRRawPointerClassTable() {
    return gRawPointerTable = VDRRawPointerInterface::GetProcTable();
}
XUBProc* VDRArrayClassTable() {
    return gArrayTable = VDRArrayInterface::GetProcTable();
}
XUBProc* VDRDictClassTable() {
    return gDictTable = VDRDictInterface::GetProcTable();
}
XUBProc* VDRDictIteratorClassTable() {
    return gDictIteratorTable = VDRDictIteratorInterface::GetProcTable();
}
// Only reports the remembered pointer and loads nothing, so it is null until the dictionary table
// has been fetched once.
XUBProc* VDRDictClassTablePointer() noexcept {
    return gDictTable;
}

// --- CVDRObject -----------------------------------------------------------------------------

CVDRObject::CVDRObject(XUBContainer container) : container_(container) {
    Bind();
}

// Needs `container_` to be set already, since the lookup goes by the container. A class not yet in
// the cache has its table filled by `LoadVDRObjectProcs`.
void CVDRObject::Bind() {
    classTable_ = ClassProcTableCacheFindOrThrow(CVDRObjectTerminate::List(), container_.get(),
                                                 &LoadVDRObjectProcs);
}

// The table pointer is cleared together with the container, so the handle does not keep a table
// for a container it has let go.
void CVDRObject::release() noexcept {
    container_.release();
    classTable_ = nullptr;
}

// Takes over the table pointer instead of calling `Bind`. Both handles refer to the same
// container, so the table is the same, and an empty source can be copied without any lookup.
void CVDRObject::CopyFrom(const CVDRObject& source) {
    container_ = source.container_;
    classTable_ = source.classTable_;
}

// --- downcasts ------------------------------------------------------------------------------

bool Downcast(CVDRNumber& target, const CVDRObject& source, bool noThrow) {
    return DowncastTo(target, source, noThrow, &VDRNumberClassTable,
                      VDRNumberInterface::Slot::IsVDRNumber,
                      "downcast from CVDRObject to CVDRNumber failed");
}
bool Downcast(CVDRString& target, const CVDRObject& source, bool noThrow) {
    return DowncastTo(target, source, noThrow, &VDRStringClassTable,
                      VDRStringInterface::Slot::IsVDRString,
                      "downcast from CVDRObject to CVDRString failed");
}
bool Downcast(CVDRBinData& target, const CVDRObject& source, bool noThrow) {
    return DowncastTo(target, source, noThrow, &VDRBinDataClassTable,
                      VDRBinDataInterface::Slot::IsVDRBinData,
                      "downcast from CVDRObject to CVDRBinData failed");
}
bool Downcast(CVDRRawPointer& target, const CVDRObject& source, bool noThrow) {
    return DowncastTo(target, source, noThrow, &VDRRawPointerClassTable,
                      VDRRawPointerInterface::Slot::IsVDRRawPointer,
                      "downcast from CVDRObject to CVDRRawPointer failed");
}
// Has no type test of its own: any raw pointer object is accepted. Unlike the other downcasts, an
// empty source raises here when `noThrow` is false, because the inner downcast returns an empty
// `raw` without raising. A source of another type raises inside that inner call, with the raw
// pointer's text.
bool Downcast(CVDRXUBObjRef& target, const CVDRObject& source, bool noThrow) {
    CVDRRawPointer raw;
    Downcast(raw, source, noThrow);
    if (!raw) {
        if (!noThrow) {
            ThrowVDRException("downcast from CVDRObject to CVDRXUBObjRef failed");
        }
        target = CVDRXUBObjRef();
        return false;
    }
    target.CopyFrom(raw);
    return true;
}
bool Downcast(CVDRArray& target, const CVDRObject& source, bool noThrow) {
    return DowncastTo(target, source, noThrow, &VDRArrayClassTable,
                      VDRArrayInterface::Slot::IsVDRArray,
                      "downcast from CVDRObject to CVDRArray failed");
}
bool Downcast(CVDRDict& target, const CVDRObject& source, bool noThrow) {
    return DowncastTo(target, source, noThrow, &VDRDictClassTable,
                      VDRDictInterface::Slot::IsVDRDict,
                      "downcast from CVDRObject to CVDRDict failed");
}

// --- dictionaries ---------------------------------------------------------------------------

void Get(const CVDRDict& dict, CVDRObject& result, XUBStringAtom key, bool noThrow) {
    // Null is the only sign of a missing key. With `noThrow` the old content of `result` is
    // replaced by an empty handle, so a caller never mistakes a previous value for the one asked
    // for.
    XUBContainer found = DictProc<DictGetProc>(VDRDictInterface::Slot::Get)(dict.container(), key);
    if (found == nullptr) {
        if (!noThrow) {
            ThrowVDRException("CVDRDict::Get failed");
        }
        result = CVDRObject();
        return;
    }
    result = CVDRObject(found);
}

void Get(const CVDRDict& dict, CVDRObject& result, const char* key, bool noThrow) {
    // The atom lives until the end of this function, so it is still valid during the lookup and is
    // deleted even if the lookup raises.
    KeyAtom atom(key);
    Get(dict, result, atom.get(), noThrow);
}

// The forms without a flag are the strict ones: a missing key raises.
void Get(const CVDRDict& dict, CVDRObject& result, XUBStringAtom key) {
    Get(dict, result, key, false);
}

void Get(const CVDRDict& dict, CVDRObject& result, const char* key) {
    Get(dict, result, key, false);
}

void DeepGet(const CVDRDict& dict, CVDRObject& result, XUBStringAtom keyPath, bool noThrow) {
    XUBContainer found =
        DictProc<DictGetProc>(VDRDictInterface::Slot::DeepGet)(dict.container(), keyPath);
    if (found == nullptr) {
        if (!noThrow) {
            ThrowVDRException("CVDRArray::GetAt subscript failed");
        }
        result = CVDRObject();
        return;
    }
    result = CVDRObject(found);
}

void DeepGet(const CVDRDict& dict, CVDRObject& result, const char* keyPath, bool noThrow) {
    KeyAtom atom(keyPath);
    DeepGet(dict, result, atom.get(), noThrow);
}

// Compares the raw result with null and builds no handle, so no class table is looked up for the
// value found. A missing path gives false, but a missing dictionary interface still raises in
// `DictProc`.
bool HasKeyPath(const CVDRDict& dict, XUBStringAtom keyPath) {
    return DictProc<DictGetProc>(VDRDictInterface::Slot::DeepGet)(dict.container(), keyPath) !=
           nullptr;
}

bool HasKeyPath(const CVDRDict& dict, const char* keyPath) {
    KeyAtom atom(keyPath);
    return HasKeyPath(dict, atom.get());
}

bool HasKey(const CVDRDict& dict, XUBStringAtom key) {
    return DictProc<DictGetProc>(VDRDictInterface::Slot::Get)(dict.container(), key) != nullptr;
}

bool HasKey(const CVDRDict& dict, const char* key) {
    KeyAtom atom(key);
    return HasKey(dict, atom.get());
}

// The handle is const, yet the dictionary behind it changes: constness covers the handle's own
// fields, not the container they refer to.
void Put(const CVDRDict& dict, const char* key, const CVDRObject& value) {
    KeyAtom atom(key);
    DictProc<DictPutProc>(VDRDictInterface::Slot::Put)(dict.container(), atom.get(),
                                                       value.container());
}

void Remove(const CVDRDict& dict, const char* key) {
    KeyAtom atom(key);
    DictProc<DictRemoveProc>(VDRDictInterface::Slot::Remove)(dict.container(), atom.get());
}

namespace {

/// The iterator procedure in `slot`; a missing one raises instead of calling address zero.
template <class Sig>
Sig IteratorProc(std::size_t slot) {
    // Fetches the table through its getter on each call, where `DictProc` prefers the remembered
    // pointer.
    XUBProc* table = VDRDictIteratorClassTable();
    if (table == nullptr || table[slot] == nullptr) {
        ThrowMissingInterface();
    }
    return ProcAs<Sig>(table, slot);
}

// Every failure ends in the same invalid-container error, whether the table is absent, the factory
// entry is empty or the factory returns null. The constructor below therefore never receives null.
XUBContainer NewIterator(const CVDRDict& dict) {
    XUBProc* table = VDRDictIteratorClassTable();
    XUBContainer raw = nullptr;
    if (table != nullptr && table[VDRDictIteratorInterface::Slot::NewVDRDictIterator] != nullptr) {
        raw = ProcAs<NewIteratorProc>(table, VDRDictIteratorInterface::Slot::NewVDRDictIterator)(
            dict.container());
    }
    if (raw == nullptr) {
        ThrowInvalidContainer();
    }
    return raw;
}

} // namespace

// The new iterator is adopted rather than taken with a reference of its own: the factory's
// reference is the handle's, as for every factory result, and another one would keep every
// iterator alive after it is done.
CVDRDictIterator::CVDRDictIterator(const CVDRDict& dict) : container_(NewIterator(dict), true) {}

// Has to come before the first `IsDone` or `Next`, as in `Count`. The position is kept in the
// iterator's container, which is why the stepping methods can be const.
void CVDRDictIterator::Begin() const {
    IteratorProc<IteratorStepProc>(VDRDictIteratorInterface::Slot::Begin)(container_.get());
}

void CVDRDictIterator::Next() const {
    IteratorProc<IteratorStepProc>(VDRDictIteratorInterface::Slot::Next)(container_.get());
}

bool CVDRDictIterator::IsDone() const {
    return IteratorProc<IteratorIsDoneProc>(VDRDictIteratorInterface::Slot::IsDone)(
               container_.get()) != 0;
}

// Walks the whole dictionary with an iterator of its own, so the cost grows with the number of
// entries. For two entries the loop sees not done (1), steps, not done (2), steps, done, and
// returns 2. An empty dictionary is done right after `Begin` and gives 0.
std::uint32_t Count(const CVDRDict& dict) {
    const CVDRDictIterator iterator(dict);
    std::uint32_t count = 0;
    iterator.Begin();
    while (!iterator.IsDone()) {
        ++count;
        iterator.Next();
    }
    return count;
}

CVDRValidator::CVDRValidator(XUBContainer container) : container_(container) {
    Bind();
}

// Works as in `CVDRObject`, but with the validator list, whose tables have one slot. The container
// must be set first.
void CVDRValidator::Bind() {
    classTable_ = ClassProcTableCacheFindOrThrow(CVDRValidatorTerminate::List(), container_.get(),
                                                 &LoadVDRValidatorProcs);
}

// Counts 16-bit units before the terminating zero, not characters: 0x0041, 0xD83D, 0xDE00, 0 gives
// 3, although the middle pair encodes one character. Null gives 0. Text that is not null must end
// in a zero unit, as there is no other limit.
std::size_t VDRUnicodeLength(const std::uint16_t* text) noexcept {
    std::size_t n = 0;
    if (text != nullptr) {
        while (text[n] != 0) {
            ++n;
        }
    }
    return n;
}

} // namespace XUB_T_MT
