#pragma once

// The published-procedure lists of the engine stand-ins, shared by their source files.

#include <cstddef>

#include "engines/Engines.hpp"
#include "engines/TypedProcedure.hpp"

namespace engines::detail {

/// Every procedure the graphics manager publishes (its interfaces and the colour pipeline's).
extern const PublishedProcedure kHOVCatalogue[];
extern const std::size_t kHOVCatalogueCount;

/// One method of a container class: (method, procedure) names.
struct ClassMethod {
    const char* method;
    const char* procedure;
};
/// The container classes of the graphics manager and the colour pipeline, in table order.
extern const ClassMethod kHOVPortClass[];
extern const std::size_t kHOVPortClassCount;
extern const ClassMethod kHOVGStatePortClass[];
extern const std::size_t kHOVGStatePortClassCount;
extern const ClassMethod kHOVGraphixPortClass[];
extern const std::size_t kHOVGraphixPortClassCount;
extern const ClassMethod kKQLineSegmentClass[];
extern const std::size_t kKQLineSegmentClassCount;
extern const ClassMethod kKQColorConvSegmentClass[];
extern const std::size_t kKQColorConvSegmentClassCount;
extern const ClassMethod kHOVPrintDeviceControllerClass[];
extern const std::size_t kHOVPrintDeviceControllerClassCount;
extern const ClassMethod kHOVVirtualImageClass[];
extern const std::size_t kHOVVirtualImageClassCount;

/// The graphics manager's procedures with a signature of their own (HOVProcedures.cpp); every
/// other one is published with `ConventionSignature`.
extern const TypedProcedure kHOVTyped[];
extern const std::size_t kHOVTypedCount;
/// The same for the font engine (GY/GlyphorProcedures.cpp). The colour engine has none yet.
extern const TypedProcedure kGlyphorTyped[];
extern const std::size_t kGlyphorTypedCount;
/// The colour pipeline's segment procedures, which the graphics manager publishes as well
/// (KQ/KQPipeline.cpp), and the definition of its live segment kinds (at the same start).
extern const TypedProcedure kKQTyped[];
extern const std::size_t kKQTypedCount;
void DefineKQObjectKinds();

} // namespace engines::detail
