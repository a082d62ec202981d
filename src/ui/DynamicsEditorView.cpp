#include "ui/DynamicsEditorView.hpp"

#include "Module/Module.hpp"

namespace oxcui::ui {

DynamicsEditorView::DynamicsEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : BraskFlenAudioComponentEditorView(std::move(filter), module::GetModuleDrawSupplier(),
                                        u"DynamicsUI", module::GetModuleInstance()) {
    CreateLayout();
}

DynamicsEditorView::~DynamicsEditorView() = default;

boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateDynamicsEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    return boost::intrusive_ptr<controls::AudioComponentEditorViewBase>(
        new DynamicsEditorView(std::move(filter)));
}

} // namespace oxcui::ui
