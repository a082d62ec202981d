#pragma once

#include <memory>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/AudioComponentEditorViewBase.hpp"
#include "controls/BraskFlenScriptResources.hpp"
#include "kvocore/UTF16String.hpp"
#include "platform/Module.hpp"
#include "script/any_regular_t.hpp"
#include "script/function_pack_t.hpp"
#include "script/name_t.hpp"
#include "script/vector.hpp"

namespace kvoui::pintel {
class SupplierInterface;
}
namespace kvobraskflen {
class UI_FlenViewHolder;
class UI_KVOFlenRoot;
} // namespace kvobraskflen
namespace velmor {
class sheet_t;
inline namespace version_1 {
class virtual_machine_t;
}
} // namespace velmor

namespace oxcui::controls {

/// The editor view driven by a property-model sheet script and a layout script, read from the
/// module's resources of types "brk" and "flen" under one resource base name. One class serves
/// every script-described effect.
///
/// Parameter i of the filter belongs to the sheet's settable cell "in" + i, which receives the
/// filter's value, and to the monitorable cell "out" + i, whose changes are written to the
/// filter. The cells "sample_rate", "current_duration", "time_format" and "suspended" receive
/// data of the filter and its host where the sheet declares them as settable cells. Both
/// scripts' expressions may call the standard functions (channel names, curve data, value
/// helpers) and read the reflected alignment and placement names.
///
/// `Create` makes a finished view: the sheet filled and bound, the layout parsed, solved once
/// and shown as the view's only child (`Init` is not needed). Afterwards the base view's poll
/// calls `SyncParameters`, and the layout binding calls `RecalcLayout` when the panel's
/// content changed. UI thread only.
class OXCUI_EXPORT BraskFlenAudioComponentEditorView : public AudioComponentEditorViewBase {
public:
    /// The host node state flag that construction sets on the view once it has built the view
    /// and made its first synchronisation.
    static constexpr unsigned long kBuiltStateFlag = 16;

    /// Constructs the view over `filter` with the scripts named `resourceBaseName` in the module
    /// `moduleInstance` (`supplier`, which may be null, draws the controls), takes one reference
    /// and shows the layout. Script errors (`velmor::stream_error_t`) and sheet errors pass to
    /// the caller; missing script resources give an empty view.
    static boost::intrusive_ptr<BraskFlenAudioComponentEditorView>
    Create(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
           const kvoui::pintel::SupplierInterface* supplier, const UTF16String& resourceBaseName,
           platform::HINSTANCE moduleInstance);

    /// Takes the layout out of the view and disconnects it from the sheet, then frees both.
    ~BraskFlenAudioComponentEditorView() override;

    /// Ends the user edit gesture that a mouse-down on the view began (all parameters).
    void ControlReleased();

    /// Reads both scripts of `baseName` from `module`; see `oxcui::controls::LoadBraskFlenScripts`.
    static bool LoadBraskFlenScripts(platform::HINSTANCE module, const UTF16String& baseName,
                                     std::string& sheetText, std::string& layoutText);
    /// The layout binding's resource provider; see `oxcui::controls::ReadNamedModuleResource`.
    static ResourceBytes ReadNamedModuleResource(velmor::name_t fileName,
                                                 platform::HINSTANCE module);

    /// The base name of the view's script resources.
    const UTF16String& GetResourceBaseName() const noexcept { return resourceBaseName_; }
    /// The module whose resources hold the scripts.
    platform::HINSTANCE GetScriptModuleInstance() const noexcept { return moduleInstance_; }
    /// The supplier the layout's controls were made with (may be null).
    const kvoui::pintel::SupplierInterface* GetViewDrawSupplier() const noexcept {
        return supplier_;
    }
    /// The view's sheet, for the host program and tests: it lives as long as the view.
    velmor::sheet_t& GetSheet() const noexcept { return *sheet; }
    /// The parsed layout's view holder (controls by identifier, cell writes as a control makes
    /// them); null when the layout script gave no layout.
    kvobraskflen::UI_FlenViewHolder* GetViewHolder() const noexcept;

protected:
    /// Builds the whole view (sheet, functions, both scripts, cell bindings, one layout pass,
    /// one synchronisation); `Create` then calls `CreateLayout`. The Dynamics view calls it
    /// directly.
    BraskFlenAudioComponentEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
                                      const kvoui::pintel::SupplierInterface* supplier,
                                      const UTF16String& resourceBaseName,
                                      platform::HINSTANCE moduleInstance);

    /// Shows the parsed layout's top node as the view's only child and gives the view its
    /// rectangle; does nothing without a layout. Call once, after construction.
    void CreateLayout();
    /// The parsed layout; null when the layout script gave none.
    kvobraskflen::UI_KVOFlenRoot* GetFlenRoot() const noexcept { return flenRoot.get(); }
    /// Solves the layout again and resizes the view to it; fires the content-size-changed
    /// signal when the size (in whole pixels) changed.
    void RecalcLayout();

    /// The base poll, then the filter-to-sheet push: changed parameters (by the filter's dirty
    /// count), the suspended flag, the host's time format, the sample rate and duration; then
    /// the sheet's update and the layout's deferred calls.
    void SyncParameters() override;
    /// A mouse-down aimed at the view itself begins a user edit gesture on the filter (all
    /// parameters); the event is never claimed.
    bool UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& event) override;

private:
    /// Deletes a layout root after disconnecting it from the cells, also when construction
    /// fails after the root was parsed.
    struct FlenRootDeleter {
        void operator()(kvobraskflen::UI_KVOFlenRoot* root) const;
    };

    // Sheet to filter, and its re-entry guard.
    void OnParameterChanged(const velmor::any_regular_t& value, int index);
    void OnSuspendedStateChanged(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

    // The standard functions and reflected variables of both script machines.
    void InitStandardFunctionPack();
    void InitStandardReflectedVariableSet();
    velmor::any_regular_t StandardReflectedVariableSet(velmor::name_t name, velmor::sheet_t* sheet);
    void SetupVirtualMachine(velmor::virtual_machine_t& machine);
    void SetupVirtualMachine(velmor::sheet_t& sheet);
    velmor::any_regular_t GetChannelName(const velmor::any_regular_t& index, bool abbreviation,
                                         bool input);
    velmor::array_t GetChannelNameArray(bool abbreviation, bool input);
    velmor::array_t GetCurveData(const velmor::any_regular_t& argument);
    velmor::any_regular_t Trace(const velmor::any_regular_t& value);

    /// Sets a settable cell of the sheet; false (nothing set) when the sheet has none of that name.
    bool SetCellIfSettable(const char* cell, const velmor::any_regular_t& value);
    void ReadTimeFormat();

    // Fields in the order they are built; destroyed in reverse after the destructor's body.
    long lastDirtyCount = -1;
    std::unique_ptr<kvobraskflen::UI_KVOFlenRoot, FlenRootDeleter> flenRoot;
    std::shared_ptr<velmor::sheet_t> sheet;
    bool pushingToSheet = false;
    velmor::function_pack_t functionPack;
    velmor::vector<velmor::name_t> reflectedNames;
    velmor::dictionary_t timeFormat;
    bool timeFormatPending = false;
    bool lastSuspended = false;
    /// The cells "in" + i of the filter's parameters, interned once.
    std::vector<velmor::name_t> inCells_;

    const kvoui::pintel::SupplierInterface* supplier_; // the host's, outlives the view
    UTF16String resourceBaseName_;
    platform::HINSTANCE moduleInstance_;
};

} // namespace oxcui::controls
