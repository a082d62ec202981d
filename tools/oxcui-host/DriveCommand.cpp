// oxcui-host drive COMPONENT [--param INDEX=VALUE]... [--set TARGET=VALUE]... [--ticks N]:
// opens the view on a stand-in filter, applies the parameter values as changes made elsewhere,
// lets N polls run (1 by default), then acts as the user on the named controls in order, and
// prints one JSON object per line in the order things happen:
//   {"event":"write","index":I,"value":V}    SetParameterValue on the filter
//   {"event":"sync","index":I,"value":V}     SyncParameterValue
//   {"event":"begin","index":I}, {"event":"end","index":I}   edit gestures
//   {"event":"control","name":"...","value":...[,"target":"..."]}
//                                            a control's shown value changed; "name" is its
//                                            identifier, else its target (for a text, "@" and
//                                            the cell it shows); "target" is what `--set` takes
//                                            when that differs
//   {"event":"error","message":"..."}        a target or value that does not fit (exit 1)
#include <cmath>
#include <map>
#include <memory>
#include <ostream>

#include <CLI/CLI.hpp>

#include "Command.hpp"
#include "ComponentLookup.hpp"
#include "ControlDriver.hpp"
#include "ControlIndex.hpp"
#include "JsonText.hpp"
#include "ViewSession.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"

namespace oxcuihost {

namespace {

/// Reports what happens on the view and the filter as JSON lines, in order.
class EventReporter {
public:
    EventReporter(ViewSession& session, std::ostream& out) : session_(session), out_(out) {
        Rename();
        Snapshot(false);
        seenCalls_ = session_.GetFilter().GetCalls().size();
        // A write is reported the moment it happens, after the control changes that led to it.
        session_.GetFilter().SetWriteHook([this](int index, float value) {
            if (!std::isfinite(value) && badWrite_ < 0)
                badWrite_ = index;
            Flush(true);
        });
    }
    ~EventReporter() { session_.GetFilter().SetWriteHook({}); }
    EventReporter(const EventReporter&) = delete;
    EventReporter& operator=(const EventReporter&) = delete;

    /// Reports the new filter calls and the control changes. Inside a write the controls come
    /// first (the user moved one, then it wrote); after a step the calls come first (a poll
    /// syncs, then moves the control).
    void Flush(bool controlsFirst) {
        if (controlsFirst) {
            Snapshot(true);
            Calls();
        } else {
            Calls();
            Snapshot(true);
        }
    }

    /// Names the controls as they are now. Not called inside a write: naming reads the sheet.
    void Rename() {
        names_.clear();
        const ControlIndex index(session_.GetView(), ScriptViewHolder(session_.GetView()));
        VisitTree(session_.GetView(), [&](kvoui::ui::UI_Node& node, int) {
            if (auto* control = dynamic_cast<kvoui::controls::UI_ControlView*>(&node)) {
                const ControlEntry* entry = index.FindByNode(&node);
                names_[control] = {index.EventName(node), entry ? entry->target : std::string()};
            }
        });
    }

    /// The index of a parameter that received a value that is not finite; -1 when none did.
    int GetBadWrite() const { return badWrite_; }

    void Error(const std::string& message) {
        out_ << "{\"event\":\"error\",\"message\":" << JsonString(message) << "}\n";
        out_.flush();
    }

private:
    void Calls() {
        const auto& calls = session_.GetFilter().GetCalls();
        for (; seenCalls_ < calls.size(); ++seenCalls_) {
            const oxc::FilterCall& call = calls[seenCalls_];
            switch (call.kind) {
            case oxc::FilterCall::Kind::Write:
            case oxc::FilterCall::Kind::Sync:
                out_ << "{\"event\":\"" << oxc::FilterCallKindName(call.kind)
                     << "\",\"index\":" << call.index << ",\"value\":" << JsonNumber(call.value)
                     << "}\n";
                break;
            case oxc::FilterCall::Kind::Begin:
            case oxc::FilterCall::Kind::End:
                out_ << "{\"event\":\"" << oxc::FilterCallKindName(call.kind)
                     << "\",\"index\":" << call.index << "}\n";
                break;
            default:
                break;
            }
        }
    }

    void Snapshot(bool report) {
        VisitTree(session_.GetView(), [&](kvoui::ui::UI_Node& node, int) {
            auto* control = dynamic_cast<kvoui::controls::UI_ControlView*>(&node);
            if (control == nullptr) {
                return;
            }
            kvoui::controls::ShownValue now = control->GetShownValue();
            auto [it, inserted] = shown_.try_emplace(control, Entry{control, now});
            if (!inserted && !(it->second.value == now)) {
                it->second.value = now;
                if (report) {
                    auto name = names_.find(control);
                    const std::string shownName =
                        name != names_.end() ? name->second.first : node.UI_GetNodeName();
                    out_ << "{\"event\":\"control\",\"name\":" << JsonString(shownName)
                         << ",\"value\":" << JsonShownValue(now);
                    if (name != names_.end() && !name->second.second.empty() &&
                        name->second.second != shownName)
                        out_ << ",\"target\":" << JsonString(name->second.second);
                    out_ << "}\n";
                }
            }
        });
        out_.flush();
    }

    struct Entry {
        boost::intrusive_ptr<kvoui::controls::UI_ControlView> keep; // no dangling keys
        kvoui::controls::ShownValue value;
    };
    ViewSession& session_;
    std::ostream& out_;
    std::map<const kvoui::controls::UI_ControlView*, Entry> shown_;
    // Each control's name and target; keyed by controls that `shown_` keeps alive.
    std::map<const kvoui::controls::UI_ControlView*, std::pair<std::string, std::string>> names_;
    std::size_t seenCalls_ = 0;
    int badWrite_ = -1;
};

int RunDrive(const ViewOptions& options, int ticks, std::ostream& out, std::ostream& err) {
    ResolvedComponent component;
    std::string error;
    if (!ResolveComponent(options.component, component, error)) {
        err << "oxcui-host drive: " << error << '\n';
        return 1;
    }

    kvoui::pintel::RecordingSupplier supplier;
    ViewSession session(component, supplier, options.State());
    EventReporter reporter(session, out);
    const auto fail = [&](const std::string& message) {
        reporter.Error(message);
        err << "oxcui-host drive: " << message << '\n';
        return 1;
    };
    const auto checkWrites = [&]() {
        // A backstop: no check above should let a value through that is not finite.
        return reporter.GetBadWrite() < 0
                   ? 0
                   : fail("parameter " + std::to_string(reporter.GetBadWrite()) +
                          " was written a value that is not finite");
    };

    for (const std::string& param : options.params) {
        std::string index, value;
        SplitAssignment(param, index, value);
        try {
            SetParameterFromText(session.GetFilter(), index, value);
        } catch (const DriveError& e) {
            return fail(e.what());
        }
    }
    if (!options.params.empty()) {
        // The values arrive together, as a preset would bring them: script-driven views push
        // parameters into their sheets only when the dirty count moved.
        session.GetFilter().IncrementParameterDirtyCount();
    }
    for (int i = 0; i < ticks; ++i) {
        session.Poll(1);
        reporter.Flush(false);
    }
    if (int status = checkWrites())
        return status;
    for (const std::string& set : options.sets) {
        std::string target, value;
        SplitAssignment(set, target, value);
        reporter.Rename();
        try {
            DriveTarget(session.GetView(), target, value);
        } catch (const DriveError& e) {
            reporter.Flush(false);
            return fail(e.what());
        }
        reporter.Flush(false);
        if (int status = checkWrites())
            return status;
    }
    return 0;
}

} // namespace

void AddDriveCommand(CLI::App& app, CommandIO& io) {
    auto* command = app.add_subcommand(
        "drive", "drive the view as a user and print what happens as JSON lines: filter writes, "
                 "syncs, edit gestures and control changes");
    auto options = std::make_shared<ViewOptions>();
    auto ticks = std::make_shared<int>(1);
    AddComponentArgument(*command, *options, "the component whose view to drive");
    AddStepOptions(*command, *options);
    command->add_option("--ticks", *ticks, "polls (0.01 s each) to run after the parameters")
        ->type_name("N")
        ->check(CLI::Range(0, 1000000));
    AddStateOptions(*command, *options);
    command->callback(
        [options, ticks, &io] { io.status = RunDrive(*options, *ticks, io.out, io.err); });
}

} // namespace oxcuihost
