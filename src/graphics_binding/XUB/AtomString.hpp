#pragma once

// Value classes over the binder's string atoms, memory blocks and shared buffers. Each holds
// exactly one reference to what it holds and gives it back in its destructor.

#include <atomic>
#include <cstdint>

#include "engines/XUB/XUBInterface.hpp"

namespace XUB_T_MT {

/// A string atom of the binder with its text.
class AtomString {
public:
    /// A new atom of `text`; throws `std::bad_alloc` ("bad allocation") when the binder has none.
    explicit AtomString(const char* text);
    /// Takes `atom` (adopting the caller's reference, or adding one); null gives an empty holder.
    AtomString(xub::XUBStringAtom atom, bool adopt);
    /// The text "0x" and the pointer value as 16 lower-case hexadecimal digits.
    explicit AtomString(const void* pointer);
    AtomString(const AtomString& other);
    AtomString& operator=(const AtomString& other);
    AtomString& operator=(const char* text);
    ~AtomString();

    /// a's text followed by b's text (a null text counts as empty).
    static AtomString Join(const AtomString& a, const AtomString& b);

    xub::XUBStringAtom GetAtom() const noexcept { return atom; }
    /// The text; null for an empty holder.
    const char* GetText() const noexcept { return text; }
    const char* c_str() const noexcept { return text; }

    xub::XUBStringAtom atom;
    const char* text;
};

/// A block of the binder's memory interface.
class XUBMemoryBlock {
public:
    /// Size 0 leaves it empty; otherwise `Alloc`, null throwing `std::bad_alloc`.
    explicit XUBMemoryBlock(std::uint64_t size);
    XUBMemoryBlock(const XUBMemoryBlock&) = delete;
    XUBMemoryBlock& operator=(const XUBMemoryBlock&) = delete;
    ~XUBMemoryBlock();

    void* Get() const noexcept { return block; }
    std::uint64_t Size() const noexcept { return size; }

    void* block;
    std::uint64_t size;
};

/// A shared buffer of the binder with its data pointer.
class SharedBufferRef {
public:
    /// `NewBuffer` with these arguments, after the shared-buffer table check ("Missing
    /// Interface"); a null buffer throws `std::bad_alloc`.
    SharedBufferRef(std::uint64_t size, void* record, xub::XUBClientBufferRefProc reference,
                    void* data, std::uint64_t dataSize);
    SharedBufferRef(const SharedBufferRef&) = delete;
    SharedBufferRef& operator=(const SharedBufferRef& other);
    ~SharedBufferRef();

    xub::XUBSharedBuffer GetBuffer() const noexcept { return buffer; }
    void* GetData() const noexcept { return data; }

    xub::XUBSharedBuffer buffer;
    void* data;
    std::uint64_t firstArgument;
};

/// Memory of a client living inside a binder shared buffer. The record sits in binder memory;
/// the binder holds it through `(record, Reference, data, size)` and the last reference calls the
/// release procedure and frees the record.
struct ClientBufferRecord {
    using ReleaseProc = void (*)(void* context, void* data);

    void* data;
    void* context;
    ReleaseProc release;
    std::atomic<std::int32_t> references;

    /// A new record in binder memory with one reference; `std::bad_alloc` when memory is short.
    static ClientBufferRecord* Create(void* data, void* context, ReleaseProc release);
    /// The reference procedure handed to the binder.
    static void Reference(void* record, xub::XUBBool add);
    /// A shared buffer over client memory: the record takes over `data` (released through
    /// `release` when the binder lets go of it).
    static SharedBufferRef NewSharedBuffer(void* data, std::uint64_t size, void* context,
                                           ReleaseProc release);
};

} // namespace XUB_T_MT
