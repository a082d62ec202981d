// Every text of every editor can be read: rendered on the recording back end with the picture
// back end's font metrics, no two texts overlap, no text leaves the frame of the control that
// drew it or the view, and no text is set smaller than its control asks for. Checked over the
// defaults, every parameter at 0 and at 1, and mono, 5.1 and 7.1 layouts; in the defaults every
// tab is shown in turn and every disclosure opened.

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Module/ComponentUIFactory.hpp"
#include "Module/Module.hpp"
#include "controls/BraskFlenAudioComponentEditorView.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "kvoui/pintel/CairoSupplier.hpp"
#include "kvoui/ui/UI_DrawnTexts.hpp"
#include "oxc/ComponentTable.hpp"
#include "oxc/StandInComponentSetup.hpp"
#include "support/coded_view_harness.hpp"

namespace {

using kvoui::ui::UI_DrawnText;
using kvoui::ui::UI_Node;
using RectF = UI_Node::RectF;

// Glyph boxes are the font's full ascent and descent; a text may touch a neighbour or its
// frame by this much (antialiasing, rounding of positions) without being hard to read.
constexpr float kTolerance = 0.5f;

std::string Utf8(const UTF16String& s) {
    return kvocore::utility::UTF16to8(s);
}

std::string Describe(const RectF& r) {
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << " " << r.width << "x" << r.height << ")";
    return out.str();
}

std::string Describe(const UI_DrawnText& t) {
    std::string text = Utf8(t.text);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, "\\n");
    return "\"" + text + "\" " + Describe(t.box) + " size " + std::to_string(t.fontSize) + " by " +
           t.path + " " + Describe(t.frame);
}

bool Inside(const RectF& inner, const RectF& outer) {
    return inner.left >= outer.left - kTolerance && inner.top >= outer.top - kTolerance &&
           inner.Right() <= outer.Right() + kTolerance &&
           inner.Bottom() <= outer.Bottom() + kTolerance;
}

bool Overlap(const RectF& a, const RectF& b) {
    const float w = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
    const float h = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return w > kTolerance && h > kTolerance;
}

/// The size the drawing control asks its texts to be set in; 0 for a control that sets texts
/// of several sizes.
float RequestedSize(const UI_Node* node) {
    if (const auto* text = dynamic_cast<const kvoui::controls::UI_StaticText*>(node))
        return text->GetFontSize();
    if (const auto* box = dynamic_cast<const kvoui::controls::UI_Checkbox*>(node))
        return box->GetFontSize();
    if (const auto* radio = dynamic_cast<const kvoui::controls::UI_RadioButton*>(node))
        return radio->GetFontSize();
    if (const auto* popup = dynamic_cast<const kvoui::controls::UI_Popup*>(node))
        return popup->GetFontSize();
    if (const auto* hot = dynamic_cast<const kvoui::controls::UI_HotTextNumber*>(node))
        return hot->GetFontSize();
    return 0.0f;
}
// No text of any control is set below this.
constexpr float kSmallestSize = 9.0f;

// ---- What may break a rule ------------------------------------------------------------------

enum class Rule { kOverlap, kLeavesFrame, kLeavesView, kTooSmall };

const char* RuleName(Rule rule) {
    switch (rule) {
    case Rule::kOverlap:
        return "overlaps";
    case Rule::kLeavesFrame:
        return "leaves its frame";
    case Rule::kLeavesView:
        return "leaves the view";
    case Rule::kTooSmall:
        return "is set too small";
    }
    return "?";
}

/// A text that may break `rule` in `component` (any component when null), named by its string
/// (any when null), for the reason given. Every text keeps to the rules today; a case with a
/// real reason to break one goes here, with its reason.
struct Allowed {
    const char* component;
    Rule rule;
    const char* text;
    const char* reason;
};

const std::vector<Allowed> kAllowed = {};

bool IsAllowed(const std::string& component, Rule rule, const UI_DrawnText& t) {
    const std::string text = Utf8(t.text);
    return std::any_of(std::begin(kAllowed), std::end(kAllowed), [&](const Allowed& a) {
        return a.rule == rule && (a.component == nullptr || component == a.component) &&
               (a.text == nullptr || text == a.text);
    });
}

// ---- The check -------------------------------------------------------------------------------

/// Every broken rule of the texts `view` draws, one line each.
std::vector<std::string> Problems(const std::string& component, const UI_Node& view,
                                  const kvoui::pintel::SupplierInterface& metrics) {
    const std::vector<UI_DrawnText> texts = kvoui::ui::UI_CollectDrawnTexts(view, metrics);
    const RectF bounds = view.UI_GetLocalRectF(false);
    std::vector<std::string> problems;
    const auto report = [&](Rule rule, const UI_DrawnText& t, const std::string& more) {
        if (!IsAllowed(component, rule, t))
            problems.push_back(Describe(t) + " " + RuleName(rule) + more);
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const UI_DrawnText& t = texts[i];
        if (!Inside(t.box, bounds))
            report(Rule::kLeavesView, t, "");
        if (!Inside(t.box, t.frame))
            report(Rule::kLeavesFrame, t, "");
        const float requested = RequestedSize(t.node);
        if (t.fontSize < std::max(requested, kSmallestSize))
            report(Rule::kTooSmall, t, "");
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (Overlap(t.box, texts[j].box) && !IsAllowed(component, Rule::kOverlap, texts[j]))
                report(Rule::kOverlap, t, " " + Describe(texts[j]));
        }
    }
    return problems;
}

/// The nodes of `root`'s shown tree that `pick` takes, depth first.
template <class T>
std::vector<T*> Shown(UI_Node& root, const std::function<bool(T&)>& pick) {
    std::vector<T*> out;
    std::function<void(UI_Node&)> visit = [&](UI_Node& node) {
        if (!node.UI_IsShown())
            return;
        if (auto* t = dynamic_cast<T*>(&node); t && pick(*t))
            out.push_back(t);
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            visit(*node.ChildAt(i));
    };
    visit(root);
    return out;
}

/// A filter state: a name and what it does to a new filter.
struct State {
    const char* name;
    std::function<void(oxc::StandInFilter&)> apply;
    /// Shows every tab and opens every disclosure in turn.
    bool browse = false;
};

void AllParameters(oxc::StandInFilter& filter, float value) {
    for (int i = 0; i < filter.GetParameterCount(); ++i)
        filter.SetValue(i, value);
}

const std::vector<State>& States() {
    static const std::vector<State> states = {
        {"defaults", [](oxc::StandInFilter&) {}, true},
        {"all 0", [](oxc::StandInFilter& f) { AllParameters(f, 0.0f); }},
        {"all 1", [](oxc::StandInFilter& f) { AllParameters(f, 1.0f); }},
        {"mono", [](oxc::StandInFilter& f) { oxc::SetChannelLayout(f, 1); }},
        {"5.1", [](oxc::StandInFilter& f) { oxc::SetChannelLayout(f, 6); }},
        {"7.1", [](oxc::StandInFilter& f) { oxc::SetChannelLayout(f, 8); }},
    };
    return states;
}

class EditorTextsTest : public ::testing::Test {
protected:
    using Opener =
        std::function<boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase>(
            boost::intrusive_ptr<oxc::StandInFilter>)>;

    /// Opens a view for each state and collects the problems of what it draws.
    void CheckAllStates(const std::string& component,
                        const std::function<boost::intrusive_ptr<oxc::StandInFilter>()>& makeFilter,
                        const Opener& open) {
        for (const State& state : States()) {
            boost::intrusive_ptr<oxc::StandInFilter> filter = makeFilter();
            state.apply(*filter);
            auto view = open(filter);
            ASSERT_TRUE(view) << component;
            harness_.Attach(view);
            testsupport::CodedViewHarness::Poll(2);
            const std::string where = component + " (" + state.name + ")";
            Collect(where, component, *view);
            if (state.browse)
                Browse(where, component, *view);
            view->UI_GetParent()->ChildRemove(view.get());
        }
    }

    void Collect(const std::string& where, const std::string& component, UI_Node& view) {
        for (const std::string& p : Problems(component, view, cairo_))
            problems_.push_back(where + ": " + p);
    }

    /// Clicks every shown tab and opens every closed disclosure, checking after each.
    void Browse(const std::string& where, const std::string& component, UI_Node& view) {
        auto tabs = Shown<kvoui::controls::UI_RadioButton>(
            view, [](auto& r) { return r.UI_GetNodeName() == "tab" && r.GetValue() == 0.0; });
        for (auto* tab : tabs) {
            std::string error;
            if (tab->UI_IsVisibleInTree() && tab->UI_UserInput("click", error)) {
                testsupport::CodedViewHarness::Poll(2);
                Collect(where + " tab " + Utf8(tab->GetText()), component, view);
            }
        }
        auto reveals = Shown<kvoui::controls::UI_DisclosureTriangleButton>(
            view, [](auto& d) { return d.GetValue() == 0.0; });
        for (auto* reveal : reveals) {
            std::string error;
            if (reveal->UI_IsVisibleInTree() && reveal->UI_UserInput("click", error)) {
                testsupport::CodedViewHarness::Poll(2);
                Collect(where + " open " + Utf8(reveal->GetText()), component, view);
            }
        }
    }

    kvoui::pintel::CairoSupplier cairo_;
    testsupport::CodedViewHarness harness_{&cairo_};
    std::vector<std::string> problems_;
};

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

TEST_F(EditorTextsTest, EveryRegisteredEditorIsReadable) {
    for (const oxc::ComponentDescription& component : oxc::GetComponentTable()) {
        if (!oxcui::module::ComponentUIFactory::GetInstance().IsRegistered(component.id))
            continue;
        CheckAllStates(
            component.shortName, [&] { return oxc::CreateStandInFilter(component); },
            [](boost::intrusive_ptr<oxc::StandInFilter> filter) {
                return oxcui::module::ComponentUIFactory::GetInstance().CreateViewForComponent(
                    filter);
            });
    }
    EXPECT_TRUE(problems_.empty()) << problems_.size() << " problems:\n" << Join(problems_);
}

TEST_F(EditorTextsTest, StretchPanelIsReadable) {
    CheckAllStates(
        "Stretch",
        [] {
            boost::intrusive_ptr<oxc::StandInFilter> filter(new oxc::StandInFilter(u"Stretch", 21));
            filter->SetValue(7, 1.0f); // medium precision
            filter->SetCurrentDuration(44100.0 * 10.0);
            oxc::SetChannelLayout(*filter, 2);
            return filter;
        },
        [this](boost::intrusive_ptr<oxc::StandInFilter> filter) {
            return boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase>(
                oxcui::controls::BraskFlenAudioComponentEditorView::Create(
                    filter, &harness_.GetSupplier(), u"StretchUI",
                    oxcui::module::GetModuleInstance()));
        });
    EXPECT_TRUE(problems_.empty()) << problems_.size() << " problems:\n" << Join(problems_);
}

} // namespace
