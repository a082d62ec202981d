#pragma once

/// Marks a declaration of the editor library as exported from its shared object. The library is
/// built with hidden visibility, so only what hosts call carries this mark.
#if defined(OXCUI_BUILDING_LIBRARY)
#define OXCUI_EXPORT __attribute__((visibility("default")))
#else
#define OXCUI_EXPORT
#endif
