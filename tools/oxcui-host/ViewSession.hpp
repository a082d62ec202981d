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
#include "oxc/StandInFilter.hpp"

namespace oxcuihost {

/// One editor view opened the way the host opens it: the module initialised with a drawing
/// supplier, a stand-in filter of the component with its defaults, the view made by the
/// library's factory and attached to a window (an event recipient), so that its poll runs as
/// the node manager's clock advances. The destructor closes the view and terminates the module.
class ViewSession {
public:
    /// Opens the view of `component`; raises what the library raises, or a runtime_error when
    /// no view is registered or the factory gives none.
    ViewSession(const ResolvedComponent& component,
                const kvoui::pintel::SupplierInterface& supplier);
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

/// What `drive --set NAME=VALUE` does to a view: acts as the user giving VALUE; false with
/// `error` set when the value does not fit.
using DriveAction = std::function<bool(const std::string& value, std::string& error)>;
/// Finds what NAME means in a view; an empty action when it does not know the name. Views whose
/// user-facing names are not node names (layout widget identifiers, sheet cells) register one.
using DriveResolver = std::function<DriveAction(oxcui::controls::AudioComponentEditorViewBase& view,
                                                const std::string& name)>;

/// Adds a resolver; resolvers are asked in the order added, before the node names of the tree.
/// A file of the program registers one with a static `DriveResolverRegistration`.
void RegisterDriveResolver(DriveResolver resolver);
struct DriveResolverRegistration {
    explicit DriveResolverRegistration(DriveResolver resolver) {
        RegisterDriveResolver(std::move(resolver));
    }
};

/// The action for NAME: a registered resolver's, else that of the first host control of the tree
/// with that node name (depth first). Empty when nothing has the name; `error` then says why.
DriveAction ResolveDriveTarget(oxcui::controls::AudioComponentEditorViewBase& view,
                               const std::string& name, std::string& error);

/// Calls `visit(node, depth)` for `root` and every node beneath it, parents first.
void VisitTree(kvoui::ui::UI_Node& root,
               const std::function<void(kvoui::ui::UI_Node&, int depth)>& visit);

/// The node's class as the program shows it: the fully qualified C++ class name.
std::string ClassNameOf(const kvoui::ui::UI_Node& node);

/// The number of controls (nodes that are host controls) in the tree.
int CountControls(kvoui::ui::UI_Node& root);

/// A number as JSON: the shortest text that reads back to the same value; null for NaN and
/// infinities.
std::string JsonNumber(double value);
std::string JsonNumber(float value);
/// A string as a JSON string literal.
std::string JsonString(const std::string& text);
/// What a control shows, as a JSON value.
std::string JsonShownValue(const kvoui::controls::ShownValue& value);

} // namespace oxcuihost
