// The stand-in binder's memory and shared-buffer interfaces: blocks from the acquiring client's
// allocator (or the heap when it gave none), shared buffers that own their bytes or refer to a
// client's record, and the controls that count them or make the next allocations fail.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engines/XUB/BinderState.hpp"

// Serves memory blocks and counted shared buffers under the binder's lock, and can make upcoming
// requests fail on demand. Blocks come from the client's procedures in S() where they are set and
// from the C heap otherwise, while S().blocks maps addresses to the sizes asked for. A shared
// buffer either owns zeroed bytes or borrows those of a client record, and ownsData decides what
// its last release does. The mutex has to be recursive, because MemReallocProc calls the other
// block procedures with the lock already held.
struct xub::XUBSharedBufferObject {
    int references = 1;
    std::uint64_t size = 0;
    void* data = nullptr;
    bool ownsData = false;
    void* record = nullptr;
    xub::XUBClientBufferRefProc reference = nullptr;
};

namespace engines::binder {
namespace detail {
namespace {

// --- memory ---------------------------------------------------------------------------------

void* MemAllocProc(std::uint64_t size) {
    Lock lock(S().mutex);
    // The countdown is shared with SharedBuffNewBufferProc: after FailNextAllocations(2), one
    // block request and one buffer request use it up and the third request goes through.
    if (S().failAllocations > 0) {
        --S().failAllocations;
        return nullptr;
    }
    // On the heap path a zero size becomes one byte, since malloc(0) may return null and that
    // would look like a failure. The client's allocator gets the size unchanged.
    void* block = S().allocate != nullptr ? S().allocate(size) : std::malloc(size != 0 ? size : 1);
    if (block != nullptr) {
        S().blocks[block] = size;
    }
    return block;
}

void MemFreeProc(void* block) {
    if (block == nullptr) {
        return;
    }
    Lock lock(S().mutex);
    S().blocks.erase(block);
    if (S().free != nullptr) {
        S().free(block);
    } else {
        std::free(block);
    }
}

std::uint64_t MemGetBlockSizeProc(void* block) {
    Lock lock(S().mutex);
    if (block == nullptr) {
        return 0;
    }
    // The client's own size procedure takes precedence over the recorded size, which is only the
    // size that was requested.
    if (S().blockSize != nullptr) {
        return S().blockSize(block);
    }
    auto it = S().blocks.find(block);
    return it != S().blocks.end() ? it->second : 0;
}

void* MemReallocProc(void* block, std::uint64_t size) {
    Lock lock(S().mutex);
    if (S().reallocate != nullptr) {
        S().blocks.erase(block);
        void* moved = S().reallocate(block, size);
        if (moved != nullptr) {
            S().blocks[moved] = size;
        }
        return moved;
    }
    // Without a client reallocate procedure the move is made of allocate, copy and free. The old
    // size bounds the copy: growing 16 bytes to 64 copies 16, and shrinking 64 to 16 also copies
    // 16.
    const std::uint64_t old = block != nullptr ? MemGetBlockSizeProc(block) : 0;
    void* moved = MemAllocProc(size);
    // The old block is freed only once the new one exists, so after a failed allocation the caller
    // gets null and still has the old block with its contents.
    if (moved != nullptr && block != nullptr) {
        std::memcpy(moved, block, std::min(old, size));
        MemFreeProc(block);
    }
    return moved;
}

// --- shared buffers -------------------------------------------------------------------------

xub::XUBSharedBuffer SharedBuffNewBufferProc(std::uint64_t size, void* record,
                                             xub::XUBClientBufferRefProc reference, void* data,
                                             std::uint64_t dataSize) {
    Lock lock(S().mutex);
    if (S().failAllocations > 0) {
        --S().failAllocations;
        return nullptr;
    }
    auto* b = new xub::XUBSharedBufferObject();
    // A non-null record selects borrowing: size is ignored, and data with dataSize describe the
    // bytes. With a null record the buffer owns size zeroed bytes, and reference, data and
    // dataSize are ignored.
    if (record != nullptr) {
        b->record = record;
        b->reference = reference;
        b->data = data;
        b->size = dataSize;
    } else {
        b->size = size;
        b->data = std::calloc(size != 0 ? size : 1, 1);
        b->ownsData = true;
    }
    S().buffers.insert(b);
    return b;
}

void SharedBuffReleaseProc(xub::XUBSharedBuffer b) {
    if (b == nullptr) {
        return;
    }
    Lock lock(S().mutex);
    if (--b->references > 0) {
        return;
    }
    S().buffers.erase(b);
    // Owned bytes are freed here. Borrowed bytes are left alone, and the client's procedure is
    // called with its record instead, still under the lock.
    if (b->ownsData) {
        std::free(b->data);
    } else if (b->reference != nullptr) {
        b->reference(b->record, 0);
    }
    delete b;
}

// Works as an ordinary release, so a buffer with other references left stays alive.
void SharedBuffDelUnownedProc(xub::XUBSharedBuffer b) {
    SharedBuffReleaseProc(b);
}

void SharedBuffAddRefProc(xub::XUBSharedBuffer b) {
    if (b != nullptr) {
        Lock lock(S().mutex);
        ++b->references;
    }
}
void* SharedBuffGetBufferProc(xub::XUBSharedBuffer b) {
    return b != nullptr ? b->data : nullptr;
}
std::uint64_t SharedBuffGetSizeProc(xub::XUBSharedBuffer b) {
    return b != nullptr ? b->size : 0;
}

} // namespace

InterfaceList MemoryInterfaceEntries() {
    return {{"XUBMemoryInterface",
             {{"Alloc", "XUBMemAllocProc", P(&MemAllocProc)},
              {"Realloc", "XUBMemReallocProc", P(&MemReallocProc)},
              {"Free", "XUBMemFreeProc", P(&MemFreeProc)},
              {"GetBlockSize", "XUBMemGetBlockSizeProc", P(&MemGetBlockSizeProc)}}},
            {"XUBSharedBuffInterface",
             {{"NewBuffer", "XUBSharedBuffNewBufferV3Proc", P(&SharedBuffNewBufferProc)},
              {"DeleteUnowned", "XUBSharedBuffDelUnownedProc", P(&SharedBuffDelUnownedProc)},
              {"AddRef", "XUBSharedBuffAddRefProc", P(&SharedBuffAddRefProc)},
              {"Release", "XUBSharedBuffReleaseProc", P(&SharedBuffReleaseProc)},
              {"GetBuffer", "XUBSharedBuffGetBufferProc", P(&SharedBuffGetBufferProc)},
              {"GetSize", "XUBSharedBuffGetSizeProc", P(&SharedBuffGetSizeProc)}}}};
}

} // namespace detail

using detail::Lock;
using detail::S;

int LiveBlocks() {
    Lock lock(S().mutex);
    return static_cast<int>(S().blocks.size());
}

// Sets the countdown rather than adding to it, so 0 cancels any failures still pending.
void FailNextAllocations(int count) {
    Lock lock(S().mutex);
    S().failAllocations = count;
}

int LiveSharedBuffers() {
    Lock lock(S().mutex);
    return static_cast<int>(S().buffers.size());
}

int SharedBufferReferences(xub::XUBSharedBuffer buffer) {
    Lock lock(S().mutex);
    return buffer != nullptr ? buffer->references : 0;
}

} // namespace engines::binder
