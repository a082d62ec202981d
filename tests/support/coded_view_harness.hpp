#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Module/Module.hpp"
#include "controls/AudioComponentEditorViewBase.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "kvoui/ui/UI_Node.hpp"
#include "kvoui/ui/UI_NodeManager.hpp"
#include "oxc/ComponentTable.hpp"
#include "oxc/StandInFilter.hpp"

namespace testsupport {

/// Opens coded editor views the way the host does: the module initialised with a recording
/// drawing supplier, a stand-in filter of the component with its defaults, and a window (an
/// event recipient) that the view is attached to so that its poll runs as the node manager's
/// clock advances.
class CodedViewHarness {
public:
    CodedViewHarness() {
        oxcui::module::Initialize(&supplier_);
        window_->UI_SetEventRecipient(true);
    }
    ~CodedViewHarness() {
        window_->ChildRemoveAll();
        oxcui::module::Terminate();
    }
    CodedViewHarness(const CodedViewHarness&) = delete;
    CodedViewHarness& operator=(const CodedViewHarness&) = delete;

    /// A stand-in filter of the component `shortName` ("Amplify") with its defaults.
    static boost::intrusive_ptr<oxc::StandInFilter> MakeFilter(const std::string& shortName) {
        const oxc::ComponentDescription* component = oxc::FindComponent(shortName);
        if (component == nullptr) {
            throw std::invalid_argument("no component " + shortName);
        }
        return oxc::CreateStandInFilter(*component);
    }

    /// Attaches `view` to the window, which starts its poll timer.
    void Attach(const boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase>& view) {
        window_->ChildPushBack(view);
    }

    /// Lets `ticks` polls of 0.01 s run.
    static void Poll(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            kvoui::ui::UI_NodeManager::Get(true)->AdvanceTime(0.01);
        }
    }

    /// The node named `name` under `root`, as a `T`; throws when absent or of another class.
    template <class T>
    static T& Find(kvoui::ui::UI_Node& root, const std::string& name) {
        T* node = dynamic_cast<T*>(root.UI_FindNodeByName(name));
        if (node == nullptr) {
            throw std::runtime_error("no control " + name + " of the expected class");
        }
        return *node;
    }

    kvoui::pintel::RecordingSupplier& GetSupplier() { return supplier_; }

private:
    kvoui::pintel::RecordingSupplier supplier_;
    boost::intrusive_ptr<kvoui::ui::UI_Node> window_{new kvoui::ui::UI_Node};
};

} // namespace testsupport
