#pragma once

// The published-procedure lists of the stand-in font engine.

#include <cstddef>

#include "engines/EnginesCatalogue.hpp"

namespace engines::detail {

/// Every procedure of the font engine's global interfaces, in slot order.
extern const PublishedProcedure kGlyphorCatalogue[];
extern const std::size_t kGlyphorCatalogueCount;

/// The container classes of its texts, text lists, text lists with matrices and PostScript
/// emitters, in table order.
extern const ClassMethod kGYTextClass[];
extern const std::size_t kGYTextClassCount;
extern const ClassMethod kGYTextListClass[];
extern const std::size_t kGYTextListClassCount;
extern const ClassMethod kGYTextWithCTMListClass[];
extern const std::size_t kGYTextWithCTMListClassCount;
extern const ClassMethod kGYPSEmitterClass[];
extern const std::size_t kGYPSEmitterClassCount;

} // namespace engines::detail
