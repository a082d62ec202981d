#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "controls/AudioComponentEditorViewBase.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "kvoui/ui/UI_Node.hpp"
#include "oxc/ComponentTable.hpp"
#include "oxc/StandInFilter.hpp"

namespace oxcuifuzz {

/// One editor view opened for a harness the way the host program opens it: the module
/// initialised with a recording supplier (once for the process), a stand-in filter of the
/// component with its defaults, the factory's view attached to a window so that its poll runs.
/// The view and the filter are closed when the session goes.
class EditorSession {
public:
    /// Opens the view of `component`; raises what the library raises.
    explicit EditorSession(const oxc::ComponentDescription& component);
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    oxcui::controls::AudioComponentEditorViewBase& GetView() const { return *view_; }
    kvoui::ui::UI_Node& GetWindow() const { return *window_; }
    oxc::StandInFilter& GetFilter() const { return *filter_; }

    /// Lets `ticks` polls of 0.01 s run.
    void Poll(int ticks);
    /// Draws the whole window once through the recording supplier.
    void Draw();
    /// The components whose view the library registers, in the table's order.
    static std::vector<const oxc::ComponentDescription*> RegisteredComponents();

private:
    static kvoui::pintel::RecordingSupplier& Supplier();

    boost::intrusive_ptr<oxc::StandInFilter> filter_;
    boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase> view_;
    boost::intrusive_ptr<kvoui::ui::UI_Node> window_;
};

} // namespace oxcuifuzz
