#include "controls/BraskFlenScriptResources.hpp"

#include "Module/StringHelpers.hpp"
#include "kvocore/ModuleResources.hpp"

namespace oxcui::controls {

namespace {

const UTF16String kSheetType = u"brk";
const UTF16String kLayoutType = u"flen";

} // namespace

bool LoadBraskFlenScripts(platform::HINSTANCE module, const UTF16String& baseName,
                          std::string& sheetText, std::string& layoutText) {
    if (module == nullptr) {
        return false;
    }
    kvocore::utility::BinaryData sheet;
    if (!kvocore::utility::GetBinaryFromModule(module, baseName, kSheetType, sheet)) {
        return false;
    }
    kvocore::utility::BinaryData layout;
    if (!kvocore::utility::GetBinaryFromModule(module, baseName, kLayoutType, layout)) {
        return false;
    }
    sheetText.assign(sheet.begin(), sheet.end());
    layoutText.assign(layout.begin(), layout.end());
    return true;
}

ResourceBytes ReadNamedModuleResource(velmor::name_t fileName, platform::HINSTANCE module) {
    const std::string whole = fileName.c_str();
    const std::string::size_type dot = whole.rfind('.');
    const std::string name = dot == std::string::npos ? whole : whole.substr(0, dot);
    const std::string type = dot == std::string::npos ? whole : whole.substr(dot + 1);
    kvocore::utility::BinaryData bytes;
    if (!kvocore::utility::GetBinaryFromModule(module, AsciiToUTF16String(name.c_str()),
                                               AsciiToUTF16String(type.c_str()), bytes)) {
        return {};
    }
    return ResourceBytes(bytes.begin(), bytes.end());
}

} // namespace oxcui::controls
