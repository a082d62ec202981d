#include "graphics_binding/TamselInit.hpp"

#include <algorithm>
#include <cstring>

#include "graphics_binding/XUB/XUBClient.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "kvocore/Error.hpp"
#include "kvocore/SmallBlockAllocator.hpp"

namespace opo::test {
namespace {

TamselInit* gInstance = nullptr;
std::uint32_t gErrorNumber = 0;
std::int32_t gErrorCode = 0;

[[noreturn]] void Raise(const char* key, std::uint32_t number, std::int32_t code) {
    kvocore::config::ThrowError(
        0, key, static_cast<int>(number), code, true, kvocore::config::ReplacementValue(),
        kvocore::config::ReplacementValue(), kvocore::config::ReplacementValue(),
        kvocore::config::ReplacementValue());
}

constexpr std::uint64_t kHeader = 16;
constexpr std::uint64_t kMinimumBlock = 32;

} // namespace

void* TamselAllocate(std::uint64_t size) {
    std::uint64_t total = 0;
    if (!XUB_T_MT::CheckedAdd(size, kHeader, total)) {
        return nullptr;
    }
    total = std::max(total, kMinimumBlock);
    void* block = nullptr;
    try {
        block = kvocore::utility::SmallBlockAllocator::Allocate(static_cast<std::size_t>(total));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    std::memcpy(block, &total, sizeof(total));
    return static_cast<char*>(block) + kHeader;
}

void TamselFree(void* p) {
    if (p == nullptr) {
        return;
    }
    char* block = static_cast<char*>(p) - kHeader;
    std::uint64_t total = 0;
    std::memcpy(&total, block, sizeof(total));
    kvocore::utility::SmallBlockAllocator::Dispose(block, static_cast<std::size_t>(total));
}

std::uint64_t TamselBlockSize(void* p) {
    if (p == nullptr) {
        return 0;
    }
    std::uint64_t total = 0;
    std::memcpy(&total, static_cast<char*>(p) - kHeader, sizeof(total));
    return total - kHeader;
}

void* TamselReallocate(void* p, std::uint64_t size) {
    const std::uint64_t old = TamselBlockSize(p);
    void* fresh = TamselAllocate(size);
    if (fresh == nullptr) {
        // Like any reallocation, a failed one leaves the old block as it was.
        return nullptr;
    }
    if (p != nullptr) {
        std::memcpy(fresh, p, static_cast<std::size_t>(std::min(size, old)));
        TamselFree(p);
    }
    return fresh;
}

void TamselError(const char* text) {
    Raise(text != nullptr ? text : "", 0, -1);
}

TamselInit::TamselInit() noexcept : context(nullptr), stage(-1) {}

TamselInit::~TamselInit() {
    switch (stage) {
    case 3:
        engines::GlyphorOrdinal3();
        [[fallthrough]];
    case 2:
        engines::HOVOrdinal4();
        [[fallthrough]];
    case 1:
        engines::DUNOrdinal4();
        [[fallthrough]];
    case 0:
        XUB_T_MT::XUBRelease();
        break;
    default:
        break;
    }
}

void TamselInit::Init(std::uint32_t errorNumber, std::int32_t errorCode) {
    context = XUB_T_MT::XUBAcquire(&TamselAllocate, &TamselReallocate, &TamselFree,
                                   &TamselBlockSize, &TamselError);
    gErrorNumber = errorNumber;
    gErrorCode = errorCode;
    if (context == nullptr) {
        Raise(kXUBInitErrorKey, errorNumber, errorCode);
    }
    stage = 0;

    DUNStartRecord record{};
    record.version = 1;
    record.threadModel = 0x6D546872; // 'mThr'
    record.flags = 1;
    if (engines::DUNOrdinal7(context, 0, &record) == 0) {
        Raise(kDUNInitErrorKey, errorNumber, errorCode);
    }
    stage = 1;

    if (engines::HOVOrdinal3(context, 0x41A11, 1, 0) == 0) {
        Raise(kHOVInitErrorKey, errorNumber, errorCode);
    }
    stage = 2;

    if (engines::GlyphorOrdinal1(context, 10, 0, 0) == 0) {
        Raise(kGlyphorInitErrorKey, errorNumber, errorCode);
    }
    stage = 3;
}

void TamselInitCreate(std::uint32_t errorNumber, std::int32_t errorCode) {
    // A second create replaces the first, taking its engines down before starting again.
    TamselInitDestroy();
    gInstance = new TamselInit();
    gInstance->Init(errorNumber, errorCode);
}

TamselInit* TamselInitGet() {
    if (gInstance == nullptr) {
        Raise(kTamselInitErrorKey, gErrorNumber, gErrorCode);
    }
    return gInstance;
}

void TamselInitDestroy() {
    if (gInstance != nullptr) {
        delete gInstance;
        gInstance = nullptr;
    }
}

} // namespace opo::test
