#include "graphics_binding/GY/GlyphorObjects.hpp"

#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {
namespace {

using xub::XUBContainer;
using xub::XUBError;

// A table that could not be loaded, or a slot never filled, would send the call to address
// zero: such a call raises "Missing Interface" instead.
template <class Sig>
Sig SlotOrThrow(const XUBProc* table, std::size_t slot) {
    if (table == nullptr || table[slot] == nullptr) {
        ThrowMissingInterface();
    }
    return ProcAs<Sig>(table, slot);
}

template <class Interface, class Sig>
Sig Revalidated(std::size_t slot) {
    return SlotOrThrow<Sig>(Interface::GetProcTable(), slot);
}

template <class Interface, class Sig>
Sig Direct(std::size_t slot) {
    return SlotOrThrow<Sig>(Interface::Cache().procs, slot);
}

void Check(XUBError error) {
    if (error != nullptr) {
        ThrowXUBError(error);
    }
}

using AddRefProc = std::int32_t (*)(GYObject);
using ReleaseProc = void (*)(GYObject);

} // namespace

// --- holder ---------------------------------------------------------------------------------

GYObjectHolder::GYObjectHolder(GYObject object, bool alreadyOwned) : object_(object) {
    if (!alreadyOwned && !AddRef()) {
        object_ = nullptr;
    }
}

GYObjectHolder& GYObjectHolder::operator=(GYObjectHolder&& other) noexcept {
    if (this != &other) {
        Release();
        object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
}

bool GYObjectHolder::AddRef() const {
    if (object_ == nullptr) {
        return false;
    }
    XUBProc* table = GYBaseInterface::GetProcTable();
    if (table == nullptr || table[GYBaseInterface::Slot::AddRef] == nullptr) {
        return false;
    }
    return ProcAs<AddRefProc>(table, GYBaseInterface::Slot::AddRef)(object_) != 0;
}

void GYObjectHolder::Release() noexcept {
    if (object_ == nullptr) {
        return;
    }
    const XUBProc* table = GYBaseInterface::Cache().procs;
    if (table[GYBaseInterface::Slot::Release] != nullptr) {
        ProcAs<ReleaseProc>(table, GYBaseInterface::Slot::Release)(object_);
    }
    object_ = nullptr;
}

// --- handles --------------------------------------------------------------------------------

HOVObjectHandle HOVObjectHandle::FromContainer(XUBContainer raw, XUBProc* table) {
    HOVObjectHandle handle;
    handle.container = TXUBContainerRef<HOVObjectKind>(raw);
    handle.table = table;
    return handle;
}

HOVObjectHandle HOVObjectHandle::ImageFromContainer(XUBContainer raw) {
    return FromContainer(raw, HOVImageInterface::GetProcTable());
}

HOVObjectHandle HOVObjectHandle::DisplayListFromContainer(XUBContainer raw) {
    return FromContainer(raw, HOVDisplayListInterface::GetProcTable());
}

void GYTextListHandle::Bind() {
    table_ = GYTextListTables().FindTable(container_.get());
    if (table_ == nullptr) {
        ThrowInvalidContainer();
    }
}

GYTextListHandle GYTextListHandle::FromContainer(XUBContainer container) {
    GYTextListHandle handle;
    handle.container_ = TXUBContainerRef<GYTextListKind>(container);
    handle.Bind();
    return handle;
}

GYTextListHandle GYTextListHandle::FromNewTextList(GYObject object) {
    GYTextListHandle handle;
    // Adopted rather than taken with a reference of its own: the factory's reference is the
    // handle's, as for every factory result, and one more would keep the list alive after the
    // handle is gone.
    handle.container_ = TXUBContainerRef<GYTextListKind>(GYNewTextList::NewTextList(object), true);
    if (!handle.container_) {
        ThrowInvalidContainer();
    }
    handle.Bind();
    return handle;
}

HOVObjectHandle GYTextListHandle::GetTextImage(void* first, void* second, std::int32_t third,
                                               bool& flag, void* fourth) const {
    using Proc =
        XUBError (*)(XUBContainer, void*, void*, std::int32_t, XUBContainer*, std::int32_t*, void*);
    if (table_ == nullptr) {
        ThrowInvalidContainer();
    }
    XUBContainer image = nullptr;
    std::int32_t engineFlag = 0;
    Check(SlotOrThrow<Proc>(table_->procs, gy_text_list_procs::GetTextImage)(
        container_.get(), first, second, third, &image, &engineFlag, fourth));
    HOVObjectHandle result = HOVObjectHandle::ImageFromContainer(image);
    flag = engineFlag != 0;
    return result;
}

GYTextHandle GYTextHandle::FromContainer(XUBContainer container) {
    GYTextHandle handle;
    handle.container_ = TXUBContainerRef<GYTextKind>(container);
    handle.table_ = GYTextTables().FindTable(handle.container_.get());
    if (handle.table_ == nullptr) {
        ThrowInvalidContainer();
    }
    return handle;
}

HOVObjectHandle GYTextHandle::GetNthType3GlyphDesc(void* a, void* b, void* c, void* d,
                                                   std::uint32_t& value) const {
    using Proc =
        XUBError (*)(XUBContainer, void*, void*, void*, void*, XUBContainer*, std::uint32_t*);
    if (table_ == nullptr) {
        ThrowInvalidContainer();
    }
    XUBContainer list = nullptr;
    std::uint32_t engineValue = 0;
    Check(SlotOrThrow<Proc>(table_->procs, gy_text_procs::GetNthType3GlyphDesc)(
        container_.get(), a, b, c, d, &list, &engineValue));
    HOVObjectHandle result = HOVObjectHandle::DisplayListFromContainer(list);
    value = engineValue;
    return result;
}

HOVObjectHandle GYTextHandle::GetNthType3GlyphDescV2(void* a, void* b, std::uint32_t& value) const {
    using Proc = XUBError (*)(XUBContainer, void*, void*, XUBContainer*, std::uint32_t*);
    if (table_ == nullptr) {
        ThrowInvalidContainer();
    }
    XUBContainer list = nullptr;
    std::uint32_t engineValue = 0;
    Check(SlotOrThrow<Proc>(table_->procs, gy_text_procs::GetNthType3GlyphDescV2)(
        container_.get(), a, b, &list, &engineValue));
    HOVObjectHandle result = HOVObjectHandle::DisplayListFromContainer(list);
    value = engineValue;
    return result;
}

HOVObjectHandle GetTextImage(GYObject object, void* first, void* second, std::int32_t third,
                             bool& flag, void* fourth) {
    GYTextListHandle list = GYTextListHandle::FromNewTextList(object);
    return list.GetTextImage(first, second, third, flag, fourth);
}

// --- call wrappers --------------------------------------------------------------------------

GYObject GYGDICache::NewGDICache() {
    using Proc = XUBError (*)(GYObject*);
    GYObject result = nullptr;
    Check(Revalidated<GYGDICacheInterface, Proc>(GYGDICacheInterface::Slot::NewGDICache)(&result));
    return result;
}

GYObject GYNewText::NewText(GYObject font, const void* text, std::uint64_t length,
                            const GYVersionRecord& record) {
    using Proc = XUBError (*)(GYObject, const void*, std::uint64_t, std::uint64_t, std::int32_t,
                              std::uint64_t, GYObject*);
    GYObject result = nullptr;
    Check(Revalidated<GYNewTextInterface, Proc>(GYNewTextInterface::Slot::NewText)(
        font, text, length, record.first, record.second, record.third, &result));
    return result;
}

XUBContainer GYNewTextList::NewTextList(GYObject object) {
    using Proc = XUBError (*)(GYObject, XUBContainer*);
    XUBContainer result = nullptr;
    Check(Revalidated<GYNewTextListInterface, Proc>(GYNewTextListInterface::Slot::NewTextList)(
        object, &result));
    return result;
}

XUBContainer GYNewTextList::NewEmptyTextList() {
    using Proc = XUBError (*)(XUBContainer*);
    XUBContainer result = nullptr;
    Check(Revalidated<GYNewTextListInterface, Proc>(GYNewTextListInterface::Slot::NewEmptyTextList)(
        &result));
    return result;
}

GYObject GYFontDict::NewFont(xub::XUBStream stream, std::int32_t index) {
    using Proc = XUBError (*)(GYObject*, xub::XUBStream, std::int32_t);
    GYObject result = nullptr;
    Check(Revalidated<GYFontDictInterface, Proc>(GYFontDictInterface::Slot::NewFont)(
        &result, stream, index));
    return result;
}

namespace {
using NameProc = XUBError (*)(GYObject, std::int32_t*, char*, std::uint64_t);
bool CallName(NameProc proc, GYObject font, char* buffer, std::uint64_t size) {
    std::int32_t flag = 0;
    Check(proc(font, &flag, buffer, size));
    return flag != 0;
}
} // namespace

bool GYFontDict::GetFullName(GYObject font, char* buffer, std::uint64_t size) {
    return CallName(
        Revalidated<GYFontDictInterface, NameProc>(GYFontDictInterface::Slot::GetFullName), font,
        buffer, size);
}

bool GYFontDict::GetFamilyName(GYObject font, char* buffer, std::uint64_t size) {
    return CallName(Direct<GYFontDictInterface, NameProc>(GYFontDictInterface::Slot::GetFamilyName),
                    font, buffer, size);
}

void GYFontDict::Type3FontInfoGetNthGlyphInfo(GYObject font, std::uint64_t index,
                                              AtomString& glyphName, void* a, void* b,
                                              HOVObjectHandle& displayList, void* c) {
    using Proc = XUBError (*)(GYObject, std::uint64_t, xub::XUBStringAtom*, void*, void*,
                              XUBContainer*, void*);
    xub::XUBStringAtom name = nullptr;
    XUBContainer list = nullptr;
    Check(
        Direct<GYFontDictInterface, Proc>(GYFontDictInterface::Slot::Type3FontInfoGetNthGlyphInfo)(
            font, index, &name, a, b, &list, c));
    HOVObjectHandle newList = HOVObjectHandle::DisplayListFromContainer(list);
    glyphName = AtomString(name, false);
    displayList = std::move(newList);
}

void GYFontDict::StreamForSWF(GYObject font, xub::XUBStream stream, std::int32_t mode,
                              std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                              std::int32_t e) {
    using Proc = XUBError (*)(GYObject, xub::XUBStream, std::int32_t, std::int32_t, std::int32_t,
                              std::int32_t, std::int32_t, std::int32_t);
    Check(Direct<GYFontDictInterface, Proc>(GYFontDictInterface::Slot::StreamForSWF)(
        font, stream, mode, a, b, c, d, e));
}

void GYFontDict::StreamForSWF(GYObject font, xub::XUBStream stream) {
    StreamForSWF(font, stream, 2, 0, 0, 0, 0, 0);
}

GYObjectHolder GYFontSet::FindFontByID(GYObject fontSet, std::uint32_t id) {
    using Proc = XUBError (*)(GYObject*, GYObject, std::uint32_t);
    GYObject result = nullptr;
    Check(Direct<GYFontSetInterface, Proc>(GYFontSetInterface::Slot::FindFontByID)(&result, fontSet,
                                                                                   id));
    return GYObjectHolder::Make<GYFontDictInterface>(result, true);
}

GYObject GYCMap::NewCMap(xub::XUBStream stream) {
    using Proc = XUBError (*)(GYObject*, xub::XUBStream);
    GYObject result = nullptr;
    Check(Revalidated<GYCMapInterface, Proc>(GYCMapInterface::Slot::NewCMap)(&result, stream));
    return result;
}

GYObjectHolder GYFontSet::FindFont(GYObject fontSet, const char* name, AtomString& foundName) {
    using Proc = XUBError (*)(GYObject, const char*, GYObject*, xub::XUBStringAtom*);
    GYObject font = nullptr;
    xub::XUBStringAtom atom = nullptr;
    const XUBError error = Direct<GYFontSetInterface, Proc>(GYFontSetInterface::Slot::FindFont)(
        fontSet, name, &font, &atom);
    // Both results are owned: take them before an error is raised so that nothing leaks.
    GYObjectHolder holder = GYObjectHolder::Make<GYFontDictInterface>(font, true);
    AtomString adopted(atom, true);
    Check(error);
    foundName = adopted;
    return holder;
}

GYObjectHolder GYFontSet::FindCMap(GYObject fontSet, const char* name) {
    using Proc = XUBError (*)(GYObject, GYObject*, const char*);
    GYObject result = nullptr;
    Check(Direct<GYFontSetInterface, Proc>(GYFontSetInterface::Slot::FindCMap)(fontSet, &result,
                                                                               name));
    return GYObjectHolder::Make<GYCMapInterface>(result, true);
}

GYObjectHolder GYFontSet::MemberTest(GYObject fontSet, GYObject font) {
    using Proc = XUBError (*)(GYObject, GYObject, GYObject*);
    GYObject result = nullptr;
    Check(Direct<GYFontSetInterface, Proc>(GYFontSetInterface::Slot::MemberTest)(fontSet, font,
                                                                                 &result));
    GYFontSetInterface::GetProcTable();
    return GYObjectHolder(result, true);
}

void GYFontSet::AddFont(GYObject fontSet, GYObject font) {
    using Proc = XUBError (*)(GYObject, GYObject);
    Check(Direct<GYFontSetInterface, Proc>(GYFontSetInterface::Slot::AddFont)(fontSet, font));
}

void GYFontSet::RemoveFont(GYObject fontSet, GYObject font) {
    using Proc = XUBError (*)(GYObject, GYObject);
    Check(Direct<GYFontSetInterface, Proc>(GYFontSetInterface::Slot::RemoveFont)(fontSet, font));
}

std::uint64_t GYFontSet::GetNumAvailableCMaps(GYObject fontSet, std::int32_t script) {
    using Proc = XUBError (*)(GYObject, std::int32_t, std::uint64_t*);
    std::uint64_t count = 0;
    Check(Direct<GYFontSetInterface, Proc>(GYFontSetInterface::Slot::GetNumAvailableCMaps)(
        fontSet, script, &count));
    return count;
}

GYObjectHolder GYFamily::GetNthFont(GYObject family, std::uint64_t index) {
    using Proc = XUBError (*)(GYObject, const std::uint64_t*, GYObject*);
    GYObject result = nullptr;
    Check(Revalidated<GYFamilyInterface, Proc>(GYFamilyInterface::Slot::GetNthFont)(family, &index,
                                                                                    &result));
    return GYObjectHolder::Make<GYFontDictInterface>(result, false);
}

} // namespace XUB_T_MT
