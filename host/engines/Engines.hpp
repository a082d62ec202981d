#pragma once

// Stand-ins of the engines that publish procedures through the interface binder: the colour
// engine (DUN), the graphics manager (HOV) and the font engine (Glyphor). Each starts through its
// numbered entry point with the binder's lookup procedure, registers its interfaces by name
// through "XUBRegisterProcAddress" and unregisters them when it terminates. Every procedure is a
// typed one (engines/TypedProcedure.hpp): it records its call, checks the type it was called
// through and answers neutrally or with live objects.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engines/XUB/XUBInterface.hpp"

namespace engines {

enum class Engine { DUN, HOV, Glyphor };

/// While set, the engine's start entry point refuses (returns 0).
void SetStartRefused(Engine engine, bool refused);
/// Whether the engine is started.
bool IsStarted(Engine engine);

/// Calls of engine procedures since the log was last cleared, as "DUN.MakeCalRGB" or
/// "HOVColorSpaceInterface.GetFamily".
std::vector<std::string> EngineCalls();
void ClearEngineCalls();

/// The 84 bytes of the start record the colour engine last received, and its other arguments.
std::vector<std::uint8_t> LastDUNStartRecord();
std::uint32_t LastDUNStartFlags();
/// The arguments the graphics manager and the font engine last received.
struct StartArguments {
    std::uint32_t version = 0;
    std::int32_t mode = 0;
    std::uintptr_t word1 = 0;
    std::uintptr_t word2 = 0;
};
StartArguments LastHOVStart();
StartArguments LastGlyphorStart();

/// The signature an engine publishes the procedure of (interface, method) with.
const std::type_info* PublishedSignature(Engine engine, const char* interfaceName,
                                         const char* method);

/// The interfaces each engine registers, as (interface, method, procedure) names.
struct PublishedProcedure {
    const char* interfaceName;
    const char* method;
    const char* procedure;
};
std::vector<PublishedProcedure> PublishedProcedures(Engine engine);

} // namespace engines
