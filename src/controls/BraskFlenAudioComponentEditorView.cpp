#include "controls/BraskFlenAudioComponentEditorView.hpp"

namespace oxcui::controls {

BraskFlenAudioComponentEditorView::BraskFlenAudioComponentEditorView(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
    const kvoui::pintel::SupplierInterface* supplier, const UTF16String& resourceBaseName,
    platform::HINSTANCE moduleInstance)
    : AudioComponentEditorViewBase(std::move(filter)), supplier_(supplier),
      resourceBaseName_(resourceBaseName), moduleInstance_(moduleInstance) {}

BraskFlenAudioComponentEditorView::~BraskFlenAudioComponentEditorView() = default;

boost::intrusive_ptr<BraskFlenAudioComponentEditorView> BraskFlenAudioComponentEditorView::Create(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
    const kvoui::pintel::SupplierInterface* supplier, const UTF16String& resourceBaseName,
    platform::HINSTANCE moduleInstance) {
    boost::intrusive_ptr<BraskFlenAudioComponentEditorView> view(
        new BraskFlenAudioComponentEditorView(std::move(filter), supplier, resourceBaseName,
                                              moduleInstance));
    view->CreateLayout();
    return view;
}

void BraskFlenAudioComponentEditorView::SyncParameters() {
    AudioComponentEditorViewBase::SyncParameters();
}

void BraskFlenAudioComponentEditorView::CreateLayout() {
    // The layout root comes with the layout script binding; until then the view has no child.
}

} // namespace oxcui::controls
