/*
 * Wraps the utilities interface in free functions: each one fetches the revalidated procedure
 * table, picks a procedure by its slot and calls it through a function type given at the call.
 * Functions that fetch through Recorded also store the table in the shared static sProcs, while
 * those that use Silent leave it alone. Without a table nothing is called and a fallback such as
 * zero or false comes back. Procedures that return an error code go through CallChecked and hand
 * their results back through pointers.
 */
#include "graphics_binding/HOV/HOVUtils.hpp"

namespace XUB_T_MT {

namespace {

using U = std::uintptr_t;
using C = xub::XUBContainer;
using E = xub::XUBError;
using B = xub::XUBBool;

/// The utilities' table after revalidation, recorded as the current table.
XUBProc* Recorded() {
    // Writes shared static state on each call, even when the fetched table is null, so sProcs then
    // becomes null as well.
    HOVUtilsInterface::sProcs = HOVUtilsInterface::GetProcTable();
    return HOVUtilsInterface::sProcs;
}

/// The same without touching the current table.
XUBProc* Silent() {
    return HOVUtilsInterface::GetProcTable();
}

// Slots of the interface's table.
enum Slot : std::size_t {
    // The values are positions in the engine's table. An entry put in the middle shifts the later
    // ones, and their calls would then reach other procedures with the wrong arguments.
    kRegisterMonitorProc = 0,
    kUnregisterMonitorProc,
    kGradientNew,
    kGradientSetColorStop,
    kGradientAddRef,
    kGradientRelease,
    kGradientGetInfo,
    kGradientGetColorStop,
    kPaintImage,
    kWinInitImage,
    kSetUncalProfile,
    kSetUncalProfilePolicy,
    kResetDrawWindow,
    kGetXFormCacheSizeMax,
    kGetXFormCacheSizeUsed,
    kSetXFormCacheSizeMax,
    kFlushXFormCache,
    kFlushGlobalCaches,
    kGetGlobalPalette,
    kSetClientOptions,
    kGYEnableTags,
    kGYEnableWarningBroadcast,
    kGYPythonCallback,
    kGetHOVCounter,
    kGetHOVCounterCount,
    kGetHOVCounterAccumulator,
    kGetHOVCounterNum,
    kGetHOVCounterName,
    kGetHOVMemStats,
    kGetHOVMemStatsNumAllocs,
    kGetHOVMemStatsCurAlloc,
    kGetHOVMemStatsNum,
    kGetHOVMemStatsName,
    kMemStatsWrite,
    kCheckGPUCompatibility,
    kGetGPUInfo,
    kGenerateGPUFailures,
    kGetBoundingBoxPrecision,
    kSetBoundingBoxPrecision,
    kGetQuelpSpotPolicy,
    kSetQuelpSpotPolicy,
};
// The last slot is 40, so kCount has to be 41. The check catches an added or dropped entry, but
// not two entries that have changed places.
static_assert(kSetQuelpSpotPolicy + 1 == HOVUtilsInterface::kCount);

/// A success-flag procedure of one word.
bool FlagOfWord(std::size_t slot, U word) {
    XUBProc* t = Recorded();
    // The null test comes first and stops the call. False can therefore mean that there was no
    // table or that the procedure returned zero.
    return t != nullptr && CallProc<B (*)(U)>(t, slot, word) != 0;
}

/// A silent procedure returning a value.
U SilentValue(std::size_t slot, U word) {
    XUBProc* t = Silent();
    return t != nullptr ? CallProc<U (*)(U)>(t, slot, word) : 0;
}
U SilentValue(std::size_t slot) {
    XUBProc* t = Silent();
    return t != nullptr ? CallProc<U (*)()>(t, slot) : 0;
}
// Has a name of its own because the procedure takes a signed 32-bit index, and the function type
// must match that instead of a pointer-sized word.
U SilentValueOfIndex(std::size_t slot, std::int32_t index) {
    XUBProc* t = Silent();
    return t != nullptr ? CallProc<U (*)(std::int32_t)>(t, slot, index) : 0;
}
bool SilentFlag(std::size_t slot, U word) {
    XUBProc* t = Silent();
    return t != nullptr && CallProc<B (*)(U)>(t, slot, word) != 0;
}

} // namespace

bool RegisterMonitorProc(U proc) {
    return FlagOfWord(kRegisterMonitorProc, proc);
}
bool UnregisterMonitorProc(U proc) {
    return FlagOfWord(kUnregisterMonitorProc, proc);
}

U HOVGradientNew(U a, std::uint16_t index, U b) {
    XUBProc* t = Recorded();
    // A zero result covers both a missing table and a zero from the engine.
    return t != nullptr ? CallProc<U (*)(U, std::uint16_t, U)>(t, kGradientNew, a, index, b) : 0;
}

bool HOVGradientSetColorStop(U gradient, std::uint16_t index, double x, double y,
                             const CHOVHandle& handle, U value) {
    XUBProc* t = Recorded();
    return t != nullptr &&
           CallProc<B (*)(U, std::uint16_t, double, double, C, U)>(
               t, kGradientSetColorStop, gradient, index, x, y, handle.get(), value) != 0;
}

// The gradient is a plain word with no handle around it, so nothing here counts references for the
// caller: AddRef and Release have to be balanced by hand.
bool HOVGradientAddRef(U gradient) {
    return FlagOfWord(kGradientAddRef, gradient);
}
bool HOVGradientRelease(U gradient) {
    return FlagOfWord(kGradientRelease, gradient);
}

bool HOVGradientGetInfo(U gradient, U a, U b, U c) {
    XUBProc* t = Recorded();
    return t != nullptr && CallProc<B (*)(U, U, U, U)>(t, kGradientGetInfo, gradient, a, b, c) != 0;
}

bool PaintImage(const CHOVHandle& first, const CHOVHandle& second, U a, U b, U c, U d, U e, U f,
                U g, U h) {
    XUBProc* t = Recorded();
    return t != nullptr &&
           CallProc<B (*)(C, C, U, U, U, U, U, U, U, U)>(t, kPaintImage, first.get(), second.get(),
                                                         a, b, c, d, e, f, g, h) != 0;
}

bool WinInitImage(U a, U b, U c) {
    XUBProc* t = Recorded();
    return t != nullptr && CallProc<B (*)(U, U, U)>(t, kWinInitImage, a, b, c) != 0;
}

bool SetUncalProfile(std::int32_t kind, const CHOVHandle& profile) {
    XUBProc* t = Recorded();
    return t != nullptr &&
           CallProc<B (*)(std::int32_t, C)>(t, kSetUncalProfile, kind, profile.get()) != 0;
}

std::int32_t SetUncalProfilePolicy(std::int32_t policy) {
    XUBProc* t = Recorded();
    // The fallback is not zero here, unlike in the neighbouring functions, so a test against zero
    // does not detect a missing table.
    return t != nullptr
               ? CallProc<std::int32_t (*)(std::int32_t)>(t, kSetUncalProfilePolicy, policy)
               : 0x40000000;
}

U ResetDrawWindow(const CHOVHandle& window, U value) {
    XUBProc* t = Recorded();
    return t != nullptr ? CallProc<U (*)(C, U)>(t, kResetDrawWindow, window.get(), value) : 0;
}

U GetXFormCacheSizeMax() {
    XUBProc* t = Recorded();
    return t != nullptr ? CallProc<U (*)()>(t, kGetXFormCacheSizeMax) : 0;
}
U GetXFormCacheSizeUsed() {
    XUBProc* t = Recorded();
    return t != nullptr ? CallProc<U (*)()>(t, kGetXFormCacheSizeUsed) : 0;
}
U SetXFormCacheSizeMax(U size) {
    XUBProc* t = Recorded();
    return t != nullptr ? CallProc<U (*)(U)>(t, kSetXFormCacheSizeMax, size) : 0;
}
void FlushXFormCache() {
    // There is no result to return, so a missing table makes this a silent no-op.
    if (XUBProc* t = Recorded()) {
        CallProc<void (*)()>(t, kFlushXFormCache);
    }
}
U FlushGlobalCaches(std::uint32_t flags) {
    XUBProc* t = Recorded();
    return t != nullptr ? CallProc<U (*)(std::uint32_t)>(t, kFlushGlobalCaches, flags) : 0;
}
U SetClientOptions(U options) {
    XUBProc* t = Recorded();
    return t != nullptr ? CallProc<U (*)(U)>(t, kSetClientOptions, options) : 0;
}

bool GYEnableTags(bool flag) {
    XUBProc* t = Silent();
    // The C++ bool is converted to the engine's own boolean type first, as the function type
    // expects that type.
    return t != nullptr && CallProc<B (*)(B)>(t, kGYEnableTags, ToXUBBool(flag)) != 0;
}
bool GYEnableWarningBroadcast(U value) {
    return SilentFlag(kGYEnableWarningBroadcast, value);
}
bool GYPythonCallback(U value) {
    return SilentFlag(kGYPythonCallback, value);
}

// The counter and memory figures down to HOVMemStatsWrite go through the silent fetch, so reading
// them does not change sProcs.
U GetHOVCounter(U value) {
    return SilentValue(kGetHOVCounter, value);
}
U GetHOVCounterCount(U value) {
    return SilentValue(kGetHOVCounterCount, value);
}
U GetHOVCounterAccumulator(U value) {
    return SilentValue(kGetHOVCounterAccumulator, value);
}
U GetHOVCounterNum() {
    return SilentValue(kGetHOVCounterNum);
}
U GetHOVCounterName(std::int32_t index) {
    return SilentValueOfIndex(kGetHOVCounterName, index);
}
U GetHOVMemStats(U value) {
    return SilentValue(kGetHOVMemStats, value);
}
U GetHOVMemStatsNumAllocs(U value) {
    return SilentValue(kGetHOVMemStatsNumAllocs, value);
}
U GetHOVMemStatsCurAlloc(U value) {
    return SilentValue(kGetHOVMemStatsCurAlloc, value);
}
U GetHOVMemStatsNum() {
    return SilentValue(kGetHOVMemStatsNum);
}
U GetHOVMemStatsName(std::int32_t index) {
    return SilentValueOfIndex(kGetHOVMemStatsName, index);
}
// Fetches the table itself because none of the silent helpers passes three words.
U HOVMemStatsWrite(U a, U b, U value) {
    XUBProc* t = Silent();
    return t != nullptr ? CallProc<U (*)(U, U, U)>(t, kMemStatsWrite, a, b, value) : 0;
}

bool GetGlobalPalette(std::uint32_t* palette, U value) {
    XUBProc* t = Recorded();
    if (t == nullptr) {
        return false;
    }
    CallChecked<E (*)(std::uint32_t*, U)>(t, kGetGlobalPalette, palette, value);
    // The answer is read back through the caller's pointer, so palette must not be null once there
    // is a table. A stored value of 0 gives false and any other value true. Without a table the
    // function has already returned false and left the palette as it was.
    return *palette != 0;
}

std::int32_t CheckGPUCompatibility(U a, std::int32_t b, std::int32_t* level, U c, U d, U e,
                                   std::int32_t* status) {
    XUBProc* t = Recorded();
    if (t == nullptr) {
        // Without a table the status is 1, the result 0 and *level keeps its old value. The status
        // pointer may be null and is tested before each write.
        if (status != nullptr) {
            *status = 1;
        }
        return 0;
    }
    std::int32_t result = 0;
    // The engine gets these locals, not the caller's variables, so what *level held before plays
    // no part. If the engine leaves them unwritten, the caller receives 3 and 255. The level
    // pointer is written without a test and must be valid.
    std::int32_t engineLevel = 3;
    std::int32_t engineStatus = 0xFF;
    // The engine returns an error code, so the compatibility result comes through its first
    // pointer argument and becomes the return value here.
    CallChecked<E (*)(std::int32_t*, U, std::int32_t, std::int32_t*, U, U, U, std::int32_t*)>(
        t, kCheckGPUCompatibility, &result, a, b, &engineLevel, c, d, e, &engineStatus);
    if (status != nullptr) {
        *status = engineStatus;
    }
    *level = engineLevel;
    return result;
}

bool GetGPUInfo(U a, std::int32_t b, std::int32_t* level, U c, U d, std::int32_t* status) {
    XUBProc* t = Recorded();
    if (t == nullptr) {
        if (status != nullptr) {
            *status = 1;
        }
        return false;
    }
    std::int32_t engineLevel = 3;
    std::int32_t engineStatus = 0xFF;
    CallChecked<E (*)(U, std::int32_t, std::int32_t*, U, U, std::int32_t*)>(
        t, kGetGPUInfo, a, b, &engineLevel, c, d, &engineStatus);
    if (status != nullptr) {
        *status = engineStatus;
    }
    *level = engineLevel;
    // Success means a status of exactly 0. The preset 0xFF counts as failure, so a status that the
    // engine never writes gives false.
    return engineStatus == 0;
}

std::int32_t GenerateGPUFailures(U a, U b, U c, U d, U e) {
    // The return value is 0 with or without a table, so it does not tell whether the call took
    // place.
    if (XUBProc* t = Recorded()) {
        CallChecked<E (*)(U, U, U, U, U)>(t, kGenerateGPUFailures, a, b, c, d, e);
    }
    return 0;
}

std::int32_t GetBoundingBoxPrecision() {
    // The preset doubles as the fallback: without a table the precision reads as 0.
    std::int32_t precision = 0;
    if (XUBProc* t = Recorded()) {
        CallChecked<E (*)(std::int32_t*)>(t, kGetBoundingBoxPrecision, &precision);
    }
    return precision;
}

std::int32_t SetBoundingBoxPrecision(std::int32_t precision) {
    if (XUBProc* t = Recorded()) {
        CallChecked<E (*)(std::int32_t)>(t, kSetBoundingBoxPrecision, precision);
    }
    return 0;
}

bool GetQuelpSpotPolicy() {
    std::int32_t policy = 0;
    if (XUBProc* t = Recorded()) {
        CallChecked<E (*)(std::int32_t*)>(t, kGetQuelpSpotPolicy, &policy);
    }
    // The engine's policy is a 32-bit number reduced to a flag: 0 gives false, while 1 and 2 both
    // give true.
    return policy != 0;
}

std::int32_t SetQuelpSpotPolicy(bool flag) {
    if (XUBProc* t = Recorded()) {
        // The setter takes the engine's boolean, whereas the getter reads a 32-bit number, so the
        // two function types differ on purpose and must not be merged.
        CallChecked<E (*)(B)>(t, kSetQuelpSpotPolicy, ToXUBBool(flag));
    }
    return 0;
}

} // namespace XUB_T_MT
