// The --param and --set steps of `render` and `tree`: the parameters as one change made
// elsewhere, a poll, then each control setting followed by a poll.
#include "Command.hpp"
#include "ControlDriver.hpp"
#include "ViewSession.hpp"

namespace oxcuihost {

void ApplySteps(ViewSession& session, const ViewOptions& options) {
    for (const std::string& param : options.params) {
        std::string index, value;
        SplitAssignment(param, index, value);
        SetParameterFromText(session.GetFilter(), index, value);
    }
    if (!options.params.empty()) {
        // The values arrive together, as a preset would bring them: script-driven views push
        // parameters into their sheets only when the dirty count moved.
        session.GetFilter().IncrementParameterDirtyCount();
    }
    session.Poll(1);
    for (const std::string& set : options.sets) {
        std::string target, value;
        SplitAssignment(set, target, value);
        DriveTarget(session.GetView(), target, value);
        session.Poll(1);
    }
}

} // namespace oxcuihost
