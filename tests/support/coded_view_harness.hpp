#pragma once

#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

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
    /// With `metrics`, the recording supplier's fonts measure as that supplier's do (see
    /// `RecordingSupplier`); `metrics` must outlive the harness.
    explicit CodedViewHarness(const kvoui::pintel::SupplierInterface* metrics = nullptr)
        : supplier_(metrics) {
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

/// A test fixture over one coded view: the harness, the stand-in filter and the view, and a way
/// to reach the view's controls by name. A test makes `filter_` as it needs, then `OpenView`.
class CodedViewTest : public ::testing::Test {
public:
    /// Makes a view of one filter (a view factory function such as `CreateDopplerEditorView`).
    using ViewFactory =
        std::function<boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase>(
            boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter>)>;

    /// Opens `create`'s view on `filter_`, runs `beforeAttach`, attaches the view (which
    /// starts its poll) and forgets the calls the filter saw so far. Throws when no view comes.
    void OpenView(const ViewFactory& create, const std::function<void()>& beforeAttach = {}) {
        view_ = create(filter_);
        if (!view_) {
            throw std::runtime_error("the factory made no view");
        }
        if (beforeAttach) {
            beforeAttach();
        }
        harness_.Attach(view_);
        filter_->ClearCalls();
    }

    /// The view's control `name`, as a `T`; throws when absent or of another class.
    template <class T>
    T& Control(const std::string& name) {
        return CodedViewHarness::Find<T>(*view_, name);
    }

    CodedViewHarness harness_;
    boost::intrusive_ptr<oxc::StandInFilter> filter_;
    boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase> view_;
};

/// Whether `calls` are `expected`, one by one: the same kinds and indices, values within
/// `tolerance`. On a mismatch says which calls differ, or both lists when their lengths differ.
inline ::testing::AssertionResult CallsAre(const std::vector<oxc::FilterCall>& calls,
                                           const std::vector<oxc::FilterCall>& expected,
                                           double tolerance = 2e-6) {
    auto text = [](const oxc::FilterCall& c) {
        std::ostringstream out;
        out << oxc::FilterCallKindName(c.kind) << " " << c.index << " " << c.value;
        return out.str();
    };
    if (calls.size() != expected.size()) {
        std::ostringstream out;
        out << calls.size() << " calls where " << expected.size() << " were expected; got:";
        for (const auto& c : calls) {
            out << " [" << text(c) << "]";
        }
        out << "; expected:";
        for (const auto& c : expected) {
            out << " [" << text(c) << "]";
        }
        return ::testing::AssertionFailure() << out.str();
    }
    std::ostringstream mismatches;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& c = calls[i];
        const auto& e = expected[i];
        // Written as in EXPECT_NEAR: a NaN on either side is a mismatch.
        if (c.kind != e.kind || c.index != e.index ||
            !(std::fabs(static_cast<double>(c.value) - static_cast<double>(e.value)) <=
              tolerance)) {
            mismatches << " call " << i << " is [" << text(c) << "], expected [" << text(e) << "];";
        }
    }
    if (!mismatches.str().empty()) {
        return ::testing::AssertionFailure() << mismatches.str();
    }
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
