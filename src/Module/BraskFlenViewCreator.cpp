#include "Module/BraskFlenViewCreator.hpp"

#include "Module/Module.hpp"
#include "Module/StringHelpers.hpp"
#include "controls/BraskFlenAudioComponentEditorView.hpp"

boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase>
BraskFlenViewCreator(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
                     const char* resourceBaseName) {
    UTF16String name;
    oxcui::AsciiToUTF16String(name, resourceBaseName);
    const platform::HINSTANCE instance = oxcui::module::GetModuleInstance();
    const kvoui::pintel::SupplierInterface* supplier = oxcui::module::GetModuleDrawSupplier();
    return oxcui::controls::BraskFlenAudioComponentEditorView::Create(std::move(filter), supplier,
                                                                      name, instance);
}
