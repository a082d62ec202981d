#pragma once

// Errors of the binding layer: `TMLException` (a fixed text), `CXUBError` (an error object of
// the binder), the conversions between exceptions and binder errors, the fixed-text throwers,
// the catch conventions of callbacks that the engines call, and the overflow-safe size
// arithmetic.

#include <cstdint>
#include <exception>
#include <new>

#include "engines/XUB/XUBInterface.hpp"

namespace XUB_T_MT {
class AtomString;
}

/// An exception carrying a constant text that it does not own.
class TMLException : public std::exception {
public:
    explicit TMLException(const char* text) noexcept : message(text) {}
    TMLException(const TMLException&) noexcept = default;
    TMLException& operator=(const TMLException&) noexcept = default;
    ~TMLException() override = default;

    const char* what() const noexcept override { return message; }

    const char* message;
};

namespace XUB_T_MT {

/// `std::bad_alloc` whose text is "bad allocation", whatever the standard library says.
class BadAllocation : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "bad allocation"; }
};

/// Throws `std::bad_alloc` with the text "bad allocation".
[[noreturn]] void ThrowBadAlloc();

/// An exception holding one reference to an error object of the binder (null allowed).
class CXUBError : public std::exception {
public:
    /// A null error.
    CXUBError() noexcept;
    /// Takes the caller's reference to `error`.
    explicit CXUBError(xub::XUBError error) noexcept;
    /// The binder's core error of that number.
    explicit CXUBError(std::uint32_t coreError);
    /// A new error of the binder with these arguments.
    CXUBError(const char* message, const char* component, std::uint32_t id, std::uintptr_t word1,
              std::uintptr_t word2);
    /// The binder error that `ToXUBError` makes of `e`.
    explicit CXUBError(const std::exception& e);
    CXUBError(const CXUBError& other) noexcept;
    CXUBError& operator=(const CXUBError& other) noexcept;
    ~CXUBError() override;

    /// The message text; valid while this object lives.
    const char* what() const noexcept override;

    /// The error's message as an atom holder; "Invalid CXUBError" for a null error.
    AtomString GetMessage() const;
    /// The error's component as an atom holder; empty for a null error.
    AtomString GetComponent() const;
    /// True when the component's text is `component` and the error's ID is `id`.
    bool Is(const char* component, std::uint32_t id) const;

    xub::XUBError error;
};

/// Throws `error` (taking the caller's reference): `std::bad_alloc` for component "TML" with
/// ID 1, else a `CXUBError`.
[[noreturn]] void ThrowXUBError(xub::XUBError error);
/// A binder error for `e` with one reference for the caller.
xub::XUBError ToXUBError(const std::exception& e);
/// Hands `text` to the binder's error reporting while the client holds it; nothing before the
/// first start and after release.
void ReportXUBError(const char* text) noexcept;

/// Throws a `CXUBError` made with `NewError`(message, component, id, word1, word2).
[[noreturn]] void ThrowXUBError(const char* message, const char* component, std::uint32_t id = 0,
                                std::uintptr_t word1 = 0, std::uintptr_t word2 = 0);
/// Throws a `CXUBError` of a core error number.
[[noreturn]] void ThrowXUBCoreError(std::uint32_t number);

// Fixed-text throwers of the core of the layer.
[[noreturn]] void ThrowCouldntGetSignature();      // "couldn't get signature", ""
[[noreturn]] void ThrowInvalidContainer();         // "invalid container", ""
[[noreturn]] void ThrowMissingInterface();         // "Missing Interface", "XUB"
[[noreturn]] void ThrowMissingProcedure();         // "", "XUB"
[[noreturn]] void ThrowMemoryCopyError();          // "Memory Copy Error", ""
[[noreturn]] void ThrowCouldntCreateCacheID();     // "couldn't create cacheID", ""
[[noreturn]] void ThrowCouldntConstructProgress(); // "couldn't construct CXUBProgress", ""
[[noreturn]] void ThrowMathOverflow();             // TMLException "Math overflow exception"

/// The catch-all error (core error 0) and the out-of-memory error (core error 1); null while
/// the client is not started.
CXUBError& CatchAllError();
CXUBError& OutOfMemoryError();

/// a × b when it fits in 64 bits (stored in `result`); false, storing nothing, otherwise.
bool CheckedMultiply(std::uint64_t a, std::uint64_t b, std::uint64_t& result) noexcept;
/// a + b when it fits in 64 bits (stored in `result`); false, storing nothing, otherwise.
bool CheckedAdd(std::uint64_t a, std::uint64_t b, std::uint64_t& result) noexcept;

/// Runs `f` for a callback that returns an error handle: 0 when it returns, the error of a
/// `std::exception` with one reference, the catch-all error with one reference otherwise.
template <class F>
xub::XUBError CallReturningError(F&& f) noexcept;

/// Runs `f` for a callback without a useful result: reports what it throws through the binder
/// and returns `fallback`.
template <class R, class F>
R CallReporting(F&& f, R fallback) noexcept;
template <class F>
void CallReporting(F&& f) noexcept;

/// Runs `f` and swallows whatever it throws, returning `fallback` then.
template <class R, class F>
R CallSwallowing(F&& f, R fallback) noexcept;
template <class F>
void CallSwallowing(F&& f) noexcept;

// --- implementation of the templates ---------------------------------------------------------

namespace detail {
xub::XUBError AddRefError(xub::XUBError error) noexcept;
xub::XUBError ErrorOfException(const std::exception& e) noexcept;
} // namespace detail

template <class F>
xub::XUBError CallReturningError(F&& f) noexcept {
    try {
        f();
        return nullptr;
    } catch (const std::exception& e) {
        return detail::ErrorOfException(e);
    } catch (...) {
        return detail::AddRefError(CatchAllError().error);
    }
}

template <class R, class F>
R CallReporting(F&& f, R fallback) noexcept {
    try {
        return f();
    } catch (const std::exception& e) {
        ReportXUBError(e.what());
    } catch (...) {
        ReportXUBError("unknown XUB error");
    }
    return fallback;
}

template <class F>
void CallReporting(F&& f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        ReportXUBError(e.what());
    } catch (...) {
        ReportXUBError("unknown XUB error");
    }
}

template <class R, class F>
R CallSwallowing(F&& f, R fallback) noexcept {
    try {
        return f();
    } catch (...) {
        return fallback;
    }
}

template <class F>
void CallSwallowing(F&& f) noexcept {
    try {
        f();
    } catch (...) {
    }
}

} // namespace XUB_T_MT
