/*
 * Turns failures into C++ exceptions and binder error objects, and back again. A CXUBError owns
 * one reference: its constructors adopt one, copies add their own and the destructor gives one
 * back. ThrowXUBError carries a procedure's error result up into C++, while ToXUBError and
 * ErrorOfException carry an exception down to an engine, which receives a reference of its own.
 * Two shared errors, set when the client starts and cleared when it terminates, serve as
 * fallbacks, and two checked operations guard size arithmetic.
 */
#include "graphics_binding/XUB/XUBErrors.hpp"

#include <cstring>

#include "graphics_binding/XUB/AtomString.hpp"
#include "graphics_binding/XUB/XUBClient.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"

namespace XUB_T_MT {

void ThrowBadAlloc() {
    throw BadAllocation();
}

CXUBError::CXUBError() noexcept : std::exception(), error(nullptr) {}

CXUBError::CXUBError(xub::XUBError e) noexcept : std::exception(), error(e) {}

CXUBError::CXUBError(std::uint32_t coreError)
    : std::exception(), error(binder::GetCoreError(coreError)) {}

CXUBError::CXUBError(const char* message, const char* component, std::uint32_t id,
                     std::uintptr_t word1, std::uintptr_t word2)
    : std::exception(), error(binder::NewError(message, component, id, word1, word2)) {}

CXUBError::CXUBError(const std::exception& e) : std::exception(), error(ToXUBError(e)) {}

CXUBError::CXUBError(const CXUBError& other) noexcept : std::exception(other), error(other.error) {
    if (error != nullptr) {
        binder::ErrorAddRef(error);
    }
}

// The new reference is taken before the old one is released, so assigning an error to itself
// cannot drop its last reference midway.
CXUBError& CXUBError::operator=(const CXUBError& other) noexcept {
    if (other.error != nullptr) {
        binder::ErrorAddRef(other.error);
    }
    xub::XUBError old = error;
    error = other.error;
    binder::ErrorRelease(old);
    return *this;
}

CXUBError::~CXUBError() {
    binder::ErrorRelease(error);
}

const char* CXUBError::what() const noexcept {
    if (error == nullptr) {
        return "Invalid CXUBError";
    }
    // The error keeps its message, so the text outlives the atom reference taken here.
    xub::XUBStringAtom atom = binder::ErrorGetMessage(error);
    if (atom == nullptr) {
        return "Invalid CXUBError";
    }
    const char* text = binder::GetCString(atom);
    binder::DeleteStringAtom(atom);
    return text != nullptr ? text : "";
}

AtomString CXUBError::GetMessage() const {
    if (error == nullptr) {
        return AtomString("Invalid CXUBError");
    }
    xub::XUBStringAtom atom = binder::ErrorGetMessage(error);
    // A non-null error without a message atom counts as an allocation failure here, whereas
    // what(), being noexcept, falls back to a fixed text.
    if (atom == nullptr) {
        ThrowBadAlloc();
    }
    return AtomString(atom, true);
}

AtomString CXUBError::GetComponent() const {
    if (error == nullptr) {
        return AtomString("");
    }
    xub::XUBStringAtom atom = binder::ErrorGetComponent(error);
    if (atom == nullptr) {
        ThrowBadAlloc();
    }
    return AtomString(atom, true);
}

bool CXUBError::Is(const char* component, std::uint32_t id) const {
    const AtomString own = GetComponent();
    const char* text = own.text != nullptr ? own.text : "";
    const std::uint32_t ownID = error != nullptr ? binder::ErrorGetID(error) : 0;
    return std::strcmp(text, component != nullptr ? component : "") == 0 && ownID == id;
}

void ThrowXUBError(xub::XUBError error) {
    // The wrapper adopts the caller's reference first, so it is given back on both ways out,
    // including the one that throws a bad allocation instead.
    CXUBError wrapper(error);
    if (error != nullptr && binder::ErrorGetID(error) == 1) {
        const AtomString component = wrapper.GetComponent();
        if (component.text != nullptr && std::strcmp(component.text, "TML") == 0) {
            ThrowBadAlloc();
        }
    }
    throw CXUBError(wrapper);
}

xub::XUBError ToXUBError(const std::exception& e) {
    // This test comes first so that a binder error passes through as the same object, keeping its
    // ID and component. Other exceptions become core error 1 or a new "TML" error with ID 0, which
    // ThrowXUBError does not turn back into a bad allocation.
    if (const auto* x = dynamic_cast<const CXUBError*>(&e)) {
        if (x->error != nullptr) {
            binder::ErrorAddRef(x->error);
        }
        return x->error;
    }
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
        return binder::GetCoreError(1);
    }
    return binder::NewError(e.what(), "TML", 0, 0, 0);
}

void ReportXUBError(const char* text) noexcept {
    // Slot 1 matches the position of XUBReportError in the client's list of bootstrap names; the
    // two must change together.
    auto report = reinterpret_cast<xub::XUBReportErrorProc>(XUBClient().bootstrap[1]);
    if (report != nullptr) {
        report(text);
    }
}

void ThrowXUBError(const char* message, const char* component, std::uint32_t id,
                   std::uintptr_t word1, std::uintptr_t word2) {
    throw CXUBError(message, component, id, word1, word2);
}

void ThrowXUBCoreError(std::uint32_t number) {
    throw CXUBError(number);
}

void ThrowCouldntGetSignature() {
    ThrowXUBError("couldn't get signature", "");
}
void ThrowInvalidContainer() {
    ThrowXUBError("invalid container", "");
}
void ThrowMissingInterface() {
    ThrowXUBError("Missing Interface", "XUB");
}
void ThrowMissingProcedure() {
    ThrowXUBError("", "XUB");
}
void ThrowMemoryCopyError() {
    ThrowXUBError("Memory Copy Error", "");
}
void ThrowCouldntCreateCacheID() {
    ThrowXUBError("couldn't create cacheID", "");
}
void ThrowCouldntConstructProgress() {
    ThrowXUBError("couldn't construct CXUBProgress", "");
}
void ThrowMathOverflow() {
    throw TMLException("Math overflow exception");
}

CXUBError& CatchAllError() {
    static CXUBError error;
    return error;
}

CXUBError& OutOfMemoryError() {
    static CXUBError error;
    return error;
}

bool CheckedMultiply(std::uint64_t a, std::uint64_t b, std::uint64_t& result) noexcept {
    constexpr std::uint64_t kHigh = 0xFFFFFFFF00000000ULL;
    if (((a | b) & kHigh) == 0) {
        result = a * b;
        return true;
    }
    // Near 2^64 the double product cannot tell on which side the exact one lies; the wrapped
    // product's top bit decides there, as it is set exactly when no wrap happened.
    const double p = static_cast<double>(a) * static_cast<double>(b);
    // The bounds are 2^64 - 4096 and 2^64 + 4096. For a product near 2^64 at most one factor
    // exceeds 2^53, so at most one conversion and the multiplication round, by about 2048 each.
    if (p <= 18446744073709547520.0) {
        result = a * b;
        return true;
    }
    if (p > 18446744073709555712.0) {
        return false;
    }
    const std::uint64_t wrapped = a * b;
    // With a = 2^64 - 1 and b = 1 the wrapped product keeps its top bit and is accepted; with a =
    // 2^33 and b = 2^31 it wraps to 0 and is refused.
    if ((wrapped >> 63) != 0) {
        result = wrapped;
        return true;
    }
    return false;
}

bool CheckedAdd(std::uint64_t a, std::uint64_t b, std::uint64_t& result) noexcept {
    const std::uint64_t s = a + b;
    // A wrapped sum is smaller than either operand: 2^64 - 1 plus 1 gives 0.
    if (s < a || s < b) {
        return false;
    }
    result = s;
    return true;
}

namespace detail {

xub::XUBError AddRefError(xub::XUBError error) noexcept {
    return binder::ErrorAddRef(error);
}

xub::XUBError ErrorOfException(const std::exception& e) noexcept {
    try {
        const CXUBError temporary(e);
        // The temporary's own reference ends with this scope, so the caller needs another. If
        // making the error throws, the catch-all error takes its place, as nothing may escape into
        // an engine.
        return binder::ErrorAddRef(temporary.error);
    } catch (...) {
        return binder::ErrorAddRef(CatchAllError().error);
    }
}

} // namespace detail
} // namespace XUB_T_MT
