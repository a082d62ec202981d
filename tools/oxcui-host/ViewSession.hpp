#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ComponentLookup.hpp"
#include "controls/AudioComponentEditorViewBase.hpp"
#include "kvoui/controls/UI_ControlView.hpp"
#include "kvoui/pintel/SupplierInterface.hpp"
#include "kvoui/ui/UI_Node.hpp"
#include "oxc/StandInComponentSetup.hpp"
#include "oxc/StandInFilter.hpp"

namespace oxcuihost {

/// One editor view opened the way the host opens it: the module initialised with a drawing
/// supplier, a stand-in filter of the component with its defaults in the state asked for, the view
/// made by the library's factory and attached to a window (an event recipient), so that its poll
/// runs as the node manager's clock advances. The destructor closes the view and terminates the
/// module.
class ViewSession {
public:
    /// Opens the view of `component` on a filter in `state`; raises what the library raises,
    /// `std::invalid_argument` for a state out of bounds, or a runtime_error when no view is
    /// registered or the factory gives none.
    ViewSession(const ResolvedComponent& component,
                const kvoui::pintel::SupplierInterface& supplier,
                const oxc::StandInFilterState& state = {});
    ~ViewSession();
    ViewSession(const ViewSession&) = delete;
    ViewSession& operator=(const ViewSession&) = delete;

    oxcui::controls::AudioComponentEditorViewBase& GetView() const { return *view_; }
    oxc::StandInFilter& GetFilter() const { return *filter_; }
    const ResolvedComponent& GetComponent() const { return component_; }
    /// The time the factory took to create the view, in milliseconds.
    double GetOpenMilliseconds() const { return openMilliseconds_; }

    /// Lets `ticks` polls of 0.01 s run.
    void Poll(int ticks = 1);
    /// The view's size in whole pixels (at least 1 by 1).
    void GetPixelSize(int& width, int& height) const;

private:
    ResolvedComponent component_;
    boost::intrusive_ptr<oxc::StandInFilter> filter_;
    boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase> view_;
    boost::intrusive_ptr<kvoui::ui::UI_Node> window_;
    double openMilliseconds_ = 0.0;
};

/// Calls `visit(node, depth)` for `root` and every node beneath it, parents first.
void VisitTree(kvoui::ui::UI_Node& root,
               const std::function<void(kvoui::ui::UI_Node&, int depth)>& visit);

/// The node's class as the program shows it: the fully qualified C++ class name.
std::string ClassNameOf(const kvoui::ui::UI_Node& node);

/// The number of controls (nodes that are host controls) in the tree.
int CountControls(kvoui::ui::UI_Node& root);

} // namespace oxcuihost
