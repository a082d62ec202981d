#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/BraskFlenAudioComponentEditorView.hpp"

namespace oxcui::ui {

/// The Dynamics effect's editor: the script-driven view of the "DynamicsUI" scripts, with coded
/// handling of the curve editor that its layout declares.
class OXCUI_EXPORT DynamicsEditorView : public controls::BraskFlenAudioComponentEditorView {
public:
    /// Builds the script-driven view with the module's supplier and instance, and its layout.
    explicit DynamicsEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~DynamicsEditorView() override;
};

/// The Dynamics effect's factory function: a new view with one reference; `Init` is not called.
boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateDynamicsEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

} // namespace oxcui::ui
