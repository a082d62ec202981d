#include "graphics_binding/XUB/AtomString.hpp"

#include <cstring>
#include <new>

#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"

namespace XUB_T_MT {
namespace {

xub::XUBStringAtom NewAtomOrThrow(const char* text) {
    xub::XUBStringAtom atom = binder::NewStringAtom(text);
    if (atom == nullptr) {
        ThrowBadAlloc();
    }
    return atom;
}

} // namespace

AtomString::AtomString(const char* t) : atom(NewAtomOrThrow(t)), text(binder::GetCString(atom)) {}

AtomString::AtomString(xub::XUBStringAtom a, bool adopt) : atom(a), text(nullptr) {
    if (atom != nullptr) {
        if (!adopt) {
            binder::StringAddRef(atom);
        }
        text = binder::GetCString(atom);
    }
}

AtomString::AtomString(const void* pointer) : atom(nullptr), text(nullptr) {
    static constexpr char kDigits[] = "0123456789abcdef";
    char buffer[19];
    buffer[0] = '0';
    buffer[1] = 'x';
    auto value = reinterpret_cast<std::uintptr_t>(pointer);
    for (int i = 17; i >= 2; --i) {
        buffer[i] = kDigits[value & 0xF];
        value >>= 4;
    }
    buffer[18] = '\0';
    atom = NewAtomOrThrow(buffer);
    text = binder::GetCString(atom);
}

AtomString::AtomString(const AtomString& other) : atom(other.atom), text(other.text) {
    if (atom != nullptr) {
        binder::StringAddRef(atom);
    }
}

AtomString& AtomString::operator=(const AtomString& other) {
    AtomString copy(other);
    std::swap(atom, copy.atom);
    std::swap(text, copy.text);
    return *this;
}

AtomString& AtomString::operator=(const char* t) {
    xub::XUBStringAtom fresh = NewAtomOrThrow(t);
    if (atom != nullptr) {
        binder::DeleteStringAtom(atom);
    }
    atom = fresh;
    text = binder::GetCString(fresh);
    return *this;
}

AtomString::~AtomString() {
    if (atom != nullptr) {
        binder::DeleteStringAtom(atom);
    }
}

AtomString AtomString::Join(const AtomString& a, const AtomString& b) {
    const char* ta = a.text != nullptr ? a.text : "";
    const char* tb = b.text != nullptr ? b.text : "";
    const std::uint64_t la = std::strlen(ta);
    const std::uint64_t lb = std::strlen(tb);
    std::uint64_t total = 0;
    if (!CheckedAdd(la, lb, total) || !CheckedAdd(total, 1, total)) {
        ThrowMathOverflow();
    }
    XUBMemoryBlock block(total);
    auto* bytes = static_cast<char*>(block.block);
    if (bytes == nullptr) {
        ThrowMemoryCopyError();
    }
    std::memcpy(bytes, ta, la);
    std::memcpy(bytes + la, tb, lb);
    bytes[la + lb] = '\0';
    return AtomString(static_cast<const char*>(bytes));
}

XUBMemoryBlock::XUBMemoryBlock(std::uint64_t s) : block(nullptr), size(s) {
    if (s == 0) {
        return;
    }
    block = binder::MemAlloc(s);
    if (block == nullptr) {
        ThrowBadAlloc();
    }
}

XUBMemoryBlock::~XUBMemoryBlock() {
    if (block != nullptr) {
        binder::MemFree(block);
    }
}

namespace {

XUBProc* SharedBuffProcs() {
    XUBSharedBuffInterface::Check();
    return XUBSharedBuffInterface::Table();
}

} // namespace

SharedBufferRef::SharedBufferRef(std::uint64_t size, void* record,
                                 xub::XUBClientBufferRefProc reference, void* d,
                                 std::uint64_t dataSize)
    : buffer(nullptr), data(nullptr), firstArgument(size) {
    XUBProc* procs = SharedBuffProcs();
    auto newBuffer = ProcAs<xub::XUBSharedBuffNewBufferProc>(procs, sharedbuff_procs::NewBuffer);
    buffer = newBuffer(size, record, reference, d, dataSize);
    if (buffer == nullptr) {
        ThrowBadAlloc();
    }
    data = ProcAs<xub::XUBSharedBuffGetBufferProc>(procs, sharedbuff_procs::GetBuffer)(buffer);
}

SharedBufferRef& SharedBufferRef::operator=(const SharedBufferRef& other) {
    XUBProc* procs = XUBGetSharedBuffProcs();
    if (other.buffer != nullptr) {
        if (auto addRef = ProcAs<xub::XUBSharedBuffAddRefProc>(procs, sharedbuff_procs::AddRef)) {
            addRef(other.buffer);
        }
    }
    if (buffer != nullptr) {
        if (auto release =
                ProcAs<xub::XUBSharedBuffReleaseProc>(procs, sharedbuff_procs::Release)) {
            release(buffer);
        }
    }
    buffer = other.buffer;
    data = other.data;
    firstArgument = other.firstArgument;
    return *this;
}

SharedBufferRef::~SharedBufferRef() {
    auto release =
        ProcAs<xub::XUBSharedBuffReleaseProc>(XUBGetSharedBuffProcs(), sharedbuff_procs::Release);
    if (buffer != nullptr && release != nullptr) {
        release(buffer);
    }
}

ClientBufferRecord* ClientBufferRecord::Create(void* data, void* context, ReleaseProc release) {
    void* block = binder::MemAlloc(sizeof(ClientBufferRecord));
    if (block == nullptr) {
        ThrowBadAlloc();
    }
    auto* record = static_cast<ClientBufferRecord*>(block);
    record->data = data;
    record->context = context;
    record->release = release;
    new (&record->references) std::atomic<std::int32_t>(1);
    return record;
}

void ClientBufferRecord::Reference(void* r, xub::XUBBool add) {
    auto* record = static_cast<ClientBufferRecord*>(r);
    if (add != 0) {
        record->references.fetch_add(1);
        return;
    }
    if (record->references.fetch_sub(1) == 1) {
        if (record->release != nullptr) {
            record->release(record->context, record->data);
        }
        binder::MemFree(record);
    }
}

SharedBufferRef ClientBufferRecord::NewSharedBuffer(void* data, std::uint64_t size, void* context,
                                                    ReleaseProc release) {
    ClientBufferRecord* record = Create(data, context, release);
    try {
        return SharedBufferRef(size, record, &ClientBufferRecord::Reference, data, size);
    } catch (...) {
        // The binder never took the record: give it back as the binder would have.
        Reference(record, 0);
        throw;
    }
}

} // namespace XUB_T_MT
