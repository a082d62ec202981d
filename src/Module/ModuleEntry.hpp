#pragma once

#include "platform/Module.hpp"

namespace oxcui::module {

/// The library's entry function, run with process attach when the library is loaded and with
/// process detach when it is unloaded (the platform runs it from the module's load and unload
/// hooks). Attach stores `instance`, detach clears it; thread attach and detach do nothing.
/// Returns 1 for every reason.
int DllMain(platform::HINSTANCE instance, unsigned long reason, void* reserved);

/// The instance the entry function stored: null before attach and after detach.
platform::HINSTANCE GetStoredModuleInstance();

} // namespace oxcui::module
