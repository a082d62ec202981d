#pragma once

// The stand-in interface binder: a registry of procedures by (interface, method, procedure)
// name, the unregister count, and the binder's own error, string, memory, container,
// shared-buffer, cache, stream, filter and progress services. Clients reach it only through the
// numbered entry points and the lookup procedure (engines/XUBInterface.hpp); the functions here
// are the controls a test or an engine stand-in uses to set the scene and to observe it.

#include <cstdint>
#include <string>
#include <vector>

#include "engines/XUB/XUBInterface.hpp"

namespace engines::binder {

/// One procedure of an interface or of a container implementation.
struct MethodEntry {
    std::string method;
    std::string procedure;
    xub::XUBProc address = nullptr;
};

// --- registry -------------------------------------------------------------------------------

/// Registers (or replaces) one procedure of `interfaceName`. Does not move the unregister count.
void RegisterProcedure(const std::string& interfaceName, const std::string& method,
                       const std::string& procedure, xub::XUBProc address);
/// Removes one procedure without moving the unregister count (a binder that never had it).
void RemoveProcedure(const std::string& interfaceName, const std::string& method);
/// Removes every procedure of an interface and increases the unregister count; false when the
/// interface was not registered (the count moves all the same).
bool UnregisterInterface(const std::string& interfaceName);
/// True when the interface has at least one procedure.
bool IsRegistered(const std::string& interfaceName);
/// The current unregister count (starts at 1, never 0).
std::uint32_t UnregisterCount();

/// Number of lookups asked for `interfaceName` since the log was last cleared.
int LookupCount(const std::string& interfaceName);
/// Procedure names asked for `interfaceName`, in order, since the log was last cleared.
std::vector<std::string> LookedUp(const std::string& interfaceName);
void ClearLookupLog();

// --- acquisition ----------------------------------------------------------------------------

/// While set, ordinal 11 refuses (returns null).
void SetAcquireRefused(bool refused);
/// Number of acquisitions not yet released.
int HeldAcquisitions();
/// The acquisition number that ordinal 11 last received.
std::uint32_t LastAcquisitionNumber();
/// Number of times ordinal 4 was called.
int ReleaseCalls();
/// Texts the binder was asked to report through "XUBReportError".
std::vector<std::string> ReportedErrors();
void ClearReportedErrors();
/// Bootstrap calls ("XUBReportError", "XUBRegisterProcAddress") that reached the binder while no
/// client held it: a released binder would no longer be there to take them.
int CallsAfterRelease();
/// Makes the binder call the error callback of the current acquisition with `text`.
void RaiseFatalError(const char* text);

// --- events shared with the engine stand-ins --------------------------------------------------

/// Appends one line to the event log ("DUN start", "XUB release", ...).
void LogEvent(const std::string& event);
std::vector<std::string> Events();
void ClearEvents();

// --- objects --------------------------------------------------------------------------------

/// Number of live error objects made by "NewError" (core errors not counted).
int LiveErrors();
/// References held on an error (core errors included); 0 for null.
int ErrorReferences(xub::XUBError error);
/// The core error of that number, without a reference for the caller.
xub::XUBError PeekCoreError(std::uint32_t number);
/// Number of live string atoms, and the references held on one.
int LiveAtoms();
int AtomReferences(xub::XUBStringAtom atom);
/// The next `count` atom creations fail (return null).
void FailNextAtoms(int count);
/// Live blocks of the memory interface, and the next `count` allocations fail.
int LiveBlocks();
void FailNextAllocations(int count);
/// Live shared buffers and references held on one.
int LiveSharedBuffers();
int SharedBufferReferences(xub::XUBSharedBuffer buffer);

/// Defines (or redefines) the methods of the container implementation with this signature.
void DefineImplementation(const std::string& signature, std::vector<MethodEntry> methods);
/// A container of the implementation with this signature (defined empty when unknown), with
/// one reference for the caller.
xub::XUBContainer NewContainer(const std::string& signature);
/// A container whose primary instance has no signature.
xub::XUBContainer NewUnsignedContainer();
/// The signature pointer stored in a container's primary instance.
const char* SignatureOf(xub::XUBContainer container);
/// References held on a live container; -1 once it was destroyed.
int ContainerReferences(xub::XUBContainer container);
/// Adds or gives back one reference of a live container, as the container interface does but
/// without counting the call (the engine stand-ins' own bookkeeping).
void AddRefContainer(xub::XUBContainer container);
void ReleaseContainer(xub::XUBContainer container);
/// Containers created and not yet destroyed.
int LiveContainers();
/// While set for a container, "AddRef" refuses it (returns 0).
void RejectContainer(xub::XUBContainer container, bool rejected);
/// Makes "GetMethod" of this implementation's `method` return a new error with this message.
void FailGetMethod(const std::string& signature, const std::string& method,
                   const std::string& message);
/// Number of "GetMethod" calls since the count was last cleared, and the method names asked.
int GetMethodCalls();
std::vector<std::string> GetMethodNames();
void ClearGetMethodLog();
/// Calls of the container interface's "AddRef", "Release" and "DecrementWithoutDelete", the
/// last argument each was given included.
struct ContainerCalls {
    int addRef = 0;
    int release = 0;
    int decrementWithoutDelete = 0;
    xub::XUBContainer lastRelease = nullptr;
};
ContainerCalls GetContainerCalls();
void ClearContainerCalls();

/// Live cache IDs, whether one is marked not purgeable, and its references.
int LiveCacheIDs();
bool IsNoPurge(xub::XUBCacheID id);
int CacheIDReferences(xub::XUBCacheID id);
/// Registered client purge procedures; "PurgeAll" calls each.
int ClientPurgeCount();
void PurgeAll();

/// Progress objects: references, and the number of live ones.
int LiveProgress();
int ProgressReferences(xub::XUBProgress progress);
/// Filters are containers; their client object (null for binder-made filters).
void* FilterClient(xub::XUBFilter filter);

} // namespace engines::binder
