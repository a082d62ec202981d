#pragma once

// Client containers of the stand-in graphics manager: its New procedures for PostScript
// resource-information clients and EPS clients make a binder container around the caller's
// client object and entry points, and the container's procedures call those entry points. An
// engine-made resource-information container answers its procedures itself and records them.

#include <cstdint>
#include <string>
#include <vector>

#include "engines/XUB/XUBInterface.hpp"

namespace engines::client_containers {

/// Signatures of the containers made here.
inline constexpr const char* kPSResInfoClientSignature = "HOVPrintPSResInfoClient";
inline constexpr const char* kPSResInfoEngineSignature = "HOVPrintPSResInfoEngine";
inline constexpr const char* kEPSClientSignature = "HOVEPSClient";
inline constexpr const char* kErrorHandlerClientSignature = "KQLineErrorHandlerClient";
inline constexpr const char* kErrorHandlerEngineSignature = "KQLineErrorHandlerEngine";
inline constexpr const char* kIteratorClientSignature = "HOVVirtualImageIteratorClient";
inline constexpr const char* kProducerClientSignature = "HOVVirtualImageProducerClient";
inline constexpr const char* kTileEngineSignature = "HOVVirtualImageTileEngine";

/// Registers the New interfaces ("HOVNewPrintPSResInfoInterface", "HOVNewEPSClientInterface",
/// "HOVNewOPIInterface", "KQLineErrorHandlerInterface", "HOVNewVirtualImageInterface")
/// and defines the container implementations; `lookup` reaches the binder's container service.
void Install(xub::XUBLookupProc lookup);
/// Unregisters the New interfaces.
void Uninstall();

/// A resource-information container answered by the engine itself, with one reference for the
/// caller. Its `ProcessColorsUsed` sets the flags 2, 0, 255, 0; every other procedure succeeds.
xub::XUBContainer NewEnginePSResInfo();

/// A virtual-image tile of the engine, with one reference for the caller.
xub::XUBContainer NewEngineTile();

/// A line error handler answered by the engine itself (its `Error` calls are recorded as
/// "Error <message> <flag>"), with one reference for the caller.
xub::XUBContainer NewEngineErrorHandler();

/// Calls of the engine-made container's procedures ("FontNeeded", ...) since the last clear.
std::vector<std::string> EngineCalls();
void ClearEngineCalls();

/// Number of client containers made by the New procedures, and the client object of the last.
int ClientContainersMade();
void* LastClientObject();
/// Number of client objects the engine has destroyed through their destroy entry point.
int ClientObjectsDestroyed();

/// What the EPS New procedure received in its last call: the ten entry points after the client.
std::vector<xub::XUBProc> LastEPSEntryPoints();

} // namespace engines::client_containers
