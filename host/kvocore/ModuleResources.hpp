#pragma once

#include <vector>

#include "kvocore/UTF16String.hpp"
#include "platform/Module.hpp"

namespace kvocore::utility {

/// The bytes of one resource.
using BinaryData = std::vector<unsigned char>;

/// Reads the resource of `module` named `name` with type `type` (letter case ignored) into
/// `out`. Returns false, leaving `out` as it was, when the module has no such resource.
bool GetBinaryFromModule(platform::HINSTANCE module, const UTF16String& name,
                         const UTF16String& type, BinaryData& out);

/// True when `module` has the resource; nothing is copied.
bool ModuleHasResource(platform::HINSTANCE module, const UTF16String& name,
                       const UTF16String& type);

} // namespace kvocore::utility
