// oxcui-host drive COMPONENT [--param INDEX=VALUE]... [--set CONTROL=VALUE]... [--ticks N]:
// opens the view on a stand-in filter, applies the parameter values as changes made elsewhere,
// lets N polls run (1 by default), then acts as the user on the named controls in order, and
// prints one JSON object per line in the order things happen:
//   {"event":"write","index":I,"value":V}    SetParameterValue on the filter
//   {"event":"sync","index":I,"value":V}     SyncParameterValue
//   {"event":"begin","index":I}, {"event":"end","index":I}   edit gestures
//   {"event":"control","name":"...","value":...}             a control's shown value changed
//   {"event":"error","message":"..."}        an unknown name or a value that does not fit (exit 1)
#include <map>
#include <ostream>
#include <stdexcept>

#include "ComponentLookup.hpp"
#include "ViewCommands.hpp"
#include "ViewSession.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"

namespace oxcuihost {

namespace {

struct Step {
    enum class Kind { Param, Set } kind;
    std::string target; // parameter index or control name
    std::string value;
};

/// Reports what happens on the view and the filter as JSON lines, in order.
class EventReporter {
public:
    EventReporter(ViewSession& session, std::ostream& out) : session_(session), out_(out) {
        Snapshot(false);
        seenCalls_ = session_.GetFilter().GetCalls().size();
        // A write is reported the moment it happens, after the control changes that led to it.
        session_.GetFilter().SetWriteHook([this](int, float) { Flush(true); });
    }
    ~EventReporter() { session_.GetFilter().SetWriteHook({}); }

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

    void Error(const std::string& message) {
        out_ << "{\"event\":\"error\",\"message\":" << JsonString(message) << "}\n";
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
                    out_ << "{\"event\":\"control\",\"name\":" << JsonString(node.UI_GetNodeName())
                         << ",\"value\":" << JsonShownValue(now) << "}\n";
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
    std::size_t seenCalls_ = 0;
};

bool ParseAssignment(const std::string& text, std::string& name, std::string& value) {
    std::size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) {
        return false;
    }
    name = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

} // namespace

int RunDrive(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string which;
    std::vector<Step> params;
    std::vector<Step> sets;
    int ticks = 1;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--param" || a == "--set") && i + 1 < args.size()) {
            Step step;
            step.kind = a == "--param" ? Step::Kind::Param : Step::Kind::Set;
            if (!ParseAssignment(args[++i], step.target, step.value)) {
                err << "oxcui-host drive: " << a << " takes NAME=VALUE, not '" << args[i] << "'\n";
                return 2;
            }
            (step.kind == Step::Kind::Param ? params : sets).push_back(step);
        } else if (a == "--ticks" && i + 1 < args.size()) {
            double n = 0.0;
            if (!kvoui::controls::ParseUserNumber(args[++i], n) || n < 0 || n > 1e6 ||
                n != static_cast<int>(n)) {
                err << "oxcui-host drive: --ticks takes a whole number, not '" << args[i] << "'\n";
                return 2;
            }
            ticks = static_cast<int>(n);
        } else if (which.empty() && a.rfind("--", 0) != 0) {
            which = a;
        } else {
            err << "oxcui-host drive: unexpected argument '" << a << "'\n";
            return 2;
        }
    }
    if (which.empty()) {
        err << "oxcui-host drive: usage: drive COMPONENT [--param INDEX=VALUE]... "
               "[--set CONTROL=VALUE]... [--ticks N]\n";
        return 2;
    }
    ResolvedComponent component;
    std::string error;
    if (!ResolveComponent(which, component, error)) {
        err << "oxcui-host drive: " << error << '\n';
        return 1;
    }

    kvoui::pintel::RecordingSupplier supplier;
    ViewSession session(component, supplier);
    EventReporter reporter(session, out);

    for (const Step& step : params) {
        double index = 0.0;
        double value = 0.0;
        int count = session.GetFilter().GetParameterCount();
        if (!kvoui::controls::ParseUserNumber(step.target, index) || index < 0 || index >= count ||
            index != static_cast<int>(index)) {
            reporter.Error("no parameter " + step.target + " (the component has " +
                           std::to_string(count) + ")");
            return 1;
        }
        if (!kvoui::controls::ParseUserNumber(step.value, value)) {
            reporter.Error("parameter " + step.target + ": \"" + step.value + "\" is not a number");
            return 1;
        }
        session.GetFilter().SetValue(static_cast<int>(index), static_cast<float>(value));
    }
    if (!params.empty()) {
        // The values arrive together, as a preset would bring them: script-driven views push
        // parameters into their sheets only when the dirty count moved.
        session.GetFilter().IncrementParameterDirtyCount();
    }
    for (int i = 0; i < ticks; ++i) {
        session.Poll(1);
        reporter.Flush(false);
    }
    for (const Step& step : sets) {
        std::string why;
        DriveAction action = ResolveDriveTarget(session.GetView(), step.target, why);
        if (!action) {
            reporter.Error(why);
            return 1;
        }
        bool ok = action(step.value, why);
        reporter.Flush(false);
        if (!ok) {
            reporter.Error(step.target + ": " + why);
            return 1;
        }
    }
    return 0;
}

} // namespace oxcuihost
