/*
 * Finds scripts and other files among a module's embedded resources: the copying loader is built
 * on the finder that returns views, so both share one lookup of the script pair, while the
 * provider splits a file name into resource name and type.
 */
#include "controls/BraskFlenScriptResources.hpp"

#include "Module/StringHelpers.hpp"
#include "kvocore/ModuleResources.hpp"
#include "platform/ModuleResources.hpp"

namespace oxcui::controls {

bool FindBraskFlenScripts(platform::HINSTANCE module, const UTF16String& baseName,
                          std::string_view& sheetText, std::string_view& layoutText) {
    if (module == nullptr) {
        return false;
    }
    const std::string name = kvocore::utility::UTF16to8(baseName);
    const platform::EmbeddedResource* sheet = platform::FindModuleResource(module, name, "brk");
    if (sheet == nullptr) {
        return false;
    }
    const platform::EmbeddedResource* layout = platform::FindModuleResource(module, name, "flen");
    if (layout == nullptr) {
        return false;
    }
    // The length comes from the resource, so the text needs no terminating zero and the view keeps
    // any zero bytes inside it.
    sheetText = std::string_view(reinterpret_cast<const char*>(sheet->data), sheet->size);
    layoutText = std::string_view(reinterpret_cast<const char*>(layout->data), layout->size);
    return true;
}

bool LoadBraskFlenScripts(platform::HINSTANCE module, const UTF16String& baseName,
                          std::string& sheetText, std::string& layoutText) {
    std::string_view sheet, layout;
    if (!FindBraskFlenScripts(module, baseName, sheet, layout)) {
        return false;
    }
    // Copying makes the caller's strings independent of the module's resource storage, which the
    // views still point into.
    sheetText.assign(sheet);
    layoutText.assign(layout);
    return true;
}

ResourceBytes ReadNamedModuleResource(velmor::name_t fileName, platform::HINSTANCE module) {
    const std::string whole = fileName.c_str();
    // Searching from the end keeps earlier dots in the name: "a.b.png" gives name "a.b" and type
    // "png".
    const std::string::size_type dot = whole.rfind('.');
    const std::string name = dot == std::string::npos ? whole : whole.substr(0, dot);
    const std::string type = dot == std::string::npos ? whole : whole.substr(dot + 1);
    kvocore::utility::BinaryData bytes;
    if (!kvocore::utility::GetBinaryFromModule(module, AsciiToUTF16String(name.c_str()),
                                               AsciiToUTF16String(type.c_str()), bytes)) {
        return {};
    }
    // A resource of zero length gives the same empty block as a missing one, so callers cannot
    // tell them apart.
    return ResourceBytes(bytes.begin(), bytes.end());
}

} // namespace oxcui::controls
