#pragma once

// The published-procedure lists of the engine stand-ins, shared by their source files.

#include <cstddef>

#include "engines/Engines.hpp"

namespace engines::detail {

/// Every procedure the graphics manager publishes (its interfaces and the colour pipeline's).
extern const PublishedProcedure kHOVCatalogue[];
extern const std::size_t kHOVCatalogueCount;

} // namespace engines::detail
