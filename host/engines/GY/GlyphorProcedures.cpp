// The font engine's procedures that callers in this library use, each published with its own
// signature and behaviour. Every other procedure of its catalogue is published with the
// convention signature (engines/TypedProcedure.hpp).

#include "engines/EnginesCatalogue.hpp"

ENGINE_TYPED_FILE

namespace engines::detail {

const TypedProcedure kGlyphorTyped[] = {
    // Font-engine objects are plain pointers; their reference counting answers success.
    ENGINE_TYPED("GYBaseInterface", "AddRef", std::int32_t (*)(void*), Neutral),
    ENGINE_TYPED("GYBaseInterface", "Release", void (*)(void*), Neutral),
};

const std::size_t kGlyphorTypedCount = sizeof(kGlyphorTyped) / sizeof(kGlyphorTyped[0]);

} // namespace engines::detail
