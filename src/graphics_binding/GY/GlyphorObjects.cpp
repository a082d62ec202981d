#include "graphics_binding/GY/GlyphorObjects.hpp"

#include "graphics_binding/GY/GYFactories.hpp"
#include "graphics_binding/GY/GlyphorCall.hpp"
#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {
namespace {

using gy_call::Check;
using gy_call::SlotOrThrow;
using xub::XUBContainer;
using xub::XUBError;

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

} // namespace XUB_T_MT
