#pragma once

// Start-up of the graphics stack: the interface binder with this library's memory and error
// callbacks, then the colour engine, the graphics manager and the font engine. The destructor
// takes down exactly what came up, in the reverse order. One instance is held process-wide by
// the create function; nothing in this library calls the three functions.

#include <cstdint>

#include "engines/XUB/XUBInterface.hpp"

namespace opo::test {

/// Host error keys of a failing start.
inline constexpr const char* kTamselInitErrorKey =
    "$$$/pintelhov/init/Error/TamselInitError=Tamsel initialization error.";
inline constexpr const char* kXUBInitErrorKey =
    "$$$/pintelhov/init/Error/XUBInitError=XUB initialization error.";
inline constexpr const char* kDUNInitErrorKey =
    "$$$/pintelhov/init/Error/DUNInitError=DUN initialization error.";
inline constexpr const char* kHOVInitErrorKey =
    "$$$/pintelhov/init/Error/HOVInitError=HOV initialization error.";
inline constexpr const char* kGlyphorInitErrorKey =
    "$$$/pintelhov/init/Error/GlyphorInitError=Glyphor initialization error.";

class TamselInit {
public:
    TamselInit() noexcept;
    TamselInit(const TamselInit&) = delete;
    TamselInit& operator=(const TamselInit&) = delete;
    /// Stops the engines that started, the last one first, then releases the binder.
    virtual ~TamselInit();

    /// Starts the stack; a failing step raises its host error with the two error numbers and
    /// leaves `stage` at the last engine that is up.
    void Init(std::uint32_t errorNumber, std::int32_t errorCode);

    /// The binder's lookup procedure, handed to each engine's start.
    xub::XUBLookupProc context;
    /// -1 nothing, 0 binder, 1 colour engine, 2 graphics manager, 3 font engine.
    std::int32_t stage;
};

/// Creates the instance, keeps it process-wide, then starts it.
void TamselInitCreate(std::uint32_t errorNumber, std::int32_t errorCode);
/// The instance; raises the Tamsel host error (with the last error numbers) when there is none.
TamselInit* TamselInitGet();
/// Destroys the instance, when there is one.
void TamselInitDestroy();

/// The callbacks handed to the binder: blocks of the host's small-block allocator with their
/// total size stored in front of them.
void* TamselAllocate(std::uint64_t size);
void* TamselReallocate(void* block, std::uint64_t size);
void TamselFree(void* block);
std::uint64_t TamselBlockSize(void* block);
/// Raises the host error with the binder's text as key.
void TamselError(const char* text);

/// The 84-byte start record of the colour engine.
struct DUNStartRecord {
    std::uint32_t version;
    std::uint32_t threadModel;
    std::uint32_t flags;
    std::uint8_t reserved[72];
};
static_assert(sizeof(DUNStartRecord) == 84);

} // namespace opo::test
