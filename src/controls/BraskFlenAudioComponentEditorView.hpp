#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/AudioComponentEditorViewBase.hpp"
#include "kvocore/UTF16String.hpp"
#include "platform/Module.hpp"

namespace kvoui::pintel {
class SupplierInterface;
}

namespace oxcui::controls {

/// The editor view driven by a property-model sheet script and a layout script, read from the
/// module's resources of types "brk" and "flen" under one resource base name. One class serves
/// every script-described effect; `Create` makes a finished view (`Init` is not needed).
class OXCUI_EXPORT BraskFlenAudioComponentEditorView : public AudioComponentEditorViewBase {
public:
    /// Builds the view over `filter` with the scripts named `resourceBaseName` in the module
    /// `moduleInstance`; `supplier` (may be null) draws its controls.
    BraskFlenAudioComponentEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
                                      const kvoui::pintel::SupplierInterface* supplier,
                                      const UTF16String& resourceBaseName,
                                      platform::HINSTANCE moduleInstance);
    ~BraskFlenAudioComponentEditorView() override;

    /// Constructs the view and lays it out; exceptions pass to the caller.
    static boost::intrusive_ptr<BraskFlenAudioComponentEditorView>
    Create(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
           const kvoui::pintel::SupplierInterface* supplier, const UTF16String& resourceBaseName,
           platform::HINSTANCE moduleInstance);

    /// The base name of the view's script resources.
    const UTF16String& GetResourceBaseName() const noexcept { return resourceBaseName_; }
    /// The module whose resources hold the scripts.
    platform::HINSTANCE GetScriptModuleInstance() const noexcept { return moduleInstance_; }
    const kvoui::pintel::SupplierInterface* GetViewDrawSupplier() const noexcept {
        return supplier_;
    }

protected:
    /// The base poll, then the view's own synchronisation of the sheet.
    void SyncParameters() override;
    /// Shows the layout's root node as the view's only child.
    virtual void CreateLayout();

private:
    const kvoui::pintel::SupplierInterface* supplier_; // the host's, outlives the view
    UTF16String resourceBaseName_;
    platform::HINSTANCE moduleInstance_;
};

} // namespace oxcui::controls
