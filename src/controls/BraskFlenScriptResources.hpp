#pragma once

#include <string>
#include <string_view>

#include "kvocore/UTF16String.hpp"
#include "platform/Module.hpp"
#include "script/name_t.hpp"
#include "script/vector.hpp"

namespace oxcui::controls {

/// The bytes of a module resource as the layout binding takes them.
using ResourceBytes = velmor::vector<unsigned char>;

/// Reads the sheet script (resource type "brk") and the layout script (type "flen") named
/// `baseName` from `module`, byte for byte. True when both were read; otherwise false and both
/// texts are left as they were (a missing layout script keeps the sheet text from being set).
/// A null module yields false at once.
bool LoadBraskFlenScripts(platform::HINSTANCE module, const UTF16String& baseName,
                          std::string& sheetText, std::string& layoutText);

/// The same without copying: the texts as the module holds them (valid while its resources
/// stay registered).
bool FindBraskFlenScripts(platform::HINSTANCE module, const UTF16String& baseName,
                          std::string_view& sheetText, std::string_view& layoutText);

/// The resource provider of the layout binding: a file name that a layout script names
/// ("P_Plus_N.png") is read as the module resource named by what precedes its last dot
/// ("P_Plus_N"), of the type given by what follows it ("png"). A name without a dot is used
/// whole as both name and type. An empty block when the module has no such resource.
ResourceBytes ReadNamedModuleResource(velmor::name_t fileName, platform::HINSTANCE module);

} // namespace oxcui::controls
