/*
 * Exercises an editor view that ties an audio filter's parameters to the cells of a script sheet
 * and shows the layout script bound to them. Filter values are pushed into "in" cells when the
 * view is opened and on each sync that sees a moved dirty count or a changed suspended flag;
 * changes made by a control travel back through "out" cells as parameter writes. The fixture keeps
 * a recording filter, script resources and a window node, and the tests compare cells, recorded
 * filter calls and trace lines. A push must not echo back as writes, so many cases check that the
 * write list stays empty.
 */
#include "controls/BraskFlenAudioComponentEditorView.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <boost/function/function_base.hpp>
#include <gtest/gtest.h>

#include "kvobraskflen/UI_KVOFlenRoot.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "kvoui/ui/UI_NodeManager.hpp"
#include "oxc/ComponentIDs.hpp"
#include "oxc/StandInAudioFilterHost.hpp"
#include "oxc/StandInFilter.hpp"
#include "script/sheet_t.hpp"
#include "script/stream_error_t.hpp"
#include "support/script_view_fixture.hpp"

namespace {

using oxc::FilterCall;
using oxc::StandInFilter;
using oxcui::controls::BraskFlenAudioComponentEditorView;
using velmor::any_regular_t;
using velmor::dictionary_t;
using velmor::name_t;
using velmor::string_t;

// Opens the protected members to the tests.
class TestView : public BraskFlenAudioComponentEditorView {
public:
    // Passes its arguments straight to the base; the class adds no state, so what the tests see is
    // the base's behaviour.
    TestView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
             const kvoui::pintel::SupplierInterface* supplier, const UTF16String& baseName,
             platform::HINSTANCE module)
        : BraskFlenAudioComponentEditorView(std::move(filter), supplier, baseName, module) {}
    using BraskFlenAudioComponentEditorView::CreateLayout;
    using BraskFlenAudioComponentEditorView::GetFlenRoot;
    using BraskFlenAudioComponentEditorView::RecalcLayout;
    using BraskFlenAudioComponentEditorView::SyncParameters;
    using BraskFlenAudioComponentEditorView::UI_DoMouseEvent;
};

// Parameters 0..3 and 10 have cells; 2 has none, and in20 lies beyond the filter's twelve.
const char* const kBasicSheet = R"(sheet BasicUI {
input:
    in0: 0.5;
    in1: 0.5;
    in3: 0.75;
    in10: 0.1;
    in20: 0.9;
    sample_rate: 1;
    current_duration: 2;
interface:
    gain: in0 * 100;
output:
    out0 <== gain / 100;
    out1 <== in1;
    out3 <== in3 / 2;
    out10 <== in10;
}
)";

// The smallest layout that still gives the view a size, through its margins, without any control
// that could write to a cell.
const char* const kBasicLayout = R"(layout BasicUI {
    view subview(margin: [20, 10]) {
    }
}
)";

class BraskFlenViewTest : public testing::Test {
protected:
    BraskFlenViewTest() {
        // Twelve values for parameters 0 to 11. They differ from the initializers in the sheet, so
        // a cell that was not pushed can be told from one that was.
        filter_->LoadValues(
            {0.2f, 0.4f, 0.6f, 0.8f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.3f, 0.0f});
        // 48000.75 is exact as a float, which lets a test see whether a cell keeps the fraction or
        // drops it.
        filter_->sampleRate_ = 48000.75f;
        filter_->SetCurrentDuration(12345.5);
        // Marks the window as a recipient of events, which the poll test relies on when it
        // attaches a view and advances the time.
        window_->UI_SetEventRecipient(true);
    }
    // Lets go of an attached view while the filter, resources and supplier it was opened with are
    // still alive.
    ~BraskFlenViewTest() override { window_->ChildRemoveAll(); }

    boost::intrusive_ptr<TestView> Open(const std::string& sheet, const std::string& layout,
                                        const std::string& name = "BasicUI") {
        // The panel has to be registered before the view is made, since the view looks up its
        // scripts by this name in the same module.
        resources_.AddPanel(name, sheet, layout);
        boost::intrusive_ptr<TestView> view(new TestView(
            filter_, &supplier_, kvocore::utility::UTF8to16(name), resources_.GetModule()));
        view->CreateLayout();
        return view;
    }

    any_regular_t Cell(TestView& view, const char* name) {
        // Reading a cell whose expression failed throws the stored error, so callers that expect a
        // value fail right here.
        return view.GetSheet().get(name_t(name));
    }
    // Writes a cell the way a control does through the layout binding.
    static void ControlWrites(TestView& view, const char* cell, any_regular_t value) {
        view.GetSheet().set(name_t(cell), value);
        // The update carries the new value on to dependent cells, such as from gain to out0,
        // before the test looks at the filter.
        view.GetSheet().update();
    }
    // Leaves out the begin and end calls of edit gestures, so an empty result means that no
    // parameter was written.
    std::vector<FilterCall> Writes() const { return filter_->GetCalls(FilterCall::Kind::Write); }

    kvoui::pintel::RecordingSupplier supplier_;
    testsupport::ScopedScriptResources resources_;
    boost::intrusive_ptr<StandInFilter> filter_{new StandInFilter(u"test.basic", 12)};
    boost::intrusive_ptr<kvoui::ui::UI_Node> window_{new kvoui::ui::UI_Node};
};

TEST_F(BraskFlenViewTest, ConstructionPushesTheFilterIntoTheCellsWithoutWritingBack) {
    const auto view = Open(kBasicSheet, kBasicLayout);
    struct Case {
        const char* cell;
        any_regular_t value;
    };
    // The filter holds floats and the cells doubles. 0.2f widened is about 0.200000003, not 0.2,
    // so the expected values go through the same cast.
    const Case cases[] = {
        {"in0", any_regular_t(static_cast<double>(0.2f))},
        {"in1", any_regular_t(static_cast<double>(0.4f))},
        {"in3", any_regular_t(static_cast<double>(0.8f))},
        {"in10", any_regular_t(static_cast<double>(0.3f))},
        {"in20", any_regular_t(0.9)}, // no parameter 20: the script's value stays
        {"sample_rate", any_regular_t(static_cast<double>(48000.75f))},
        {"current_duration", any_regular_t(12345.5)},
        {"gain", any_regular_t(static_cast<double>(0.2f) * 100)}, // initializer read again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(Cell(*view, c.cell), c.value);
    }
    // The "out" cells differ from the filter (out3 is half of in3), yet nothing was written.
    EXPECT_TRUE(Writes().empty());
    // No edit gesture may be opened either: to the filter, opening a view has to look like no user
    // action at all.
    EXPECT_TRUE(filter_->GetCalls(FilterCall::Kind::Begin).empty());
}

TEST_F(BraskFlenViewTest, AControlChangeWritesTheParameterAsAFloatWhenItDiffers) {
    const auto view = Open(kBasicSheet, kBasicLayout);
    testsupport::ScopedTraceCapture trace;

    ControlWrites(*view, "gain", any_regular_t(30.0));
    // 30 / 100 gives 0.3, which differs from the 0.2f held by parameter 0. Of the outputs only the
    // changed one is written: out3 is 0.4 against the filter's 0.8 but did not change, so it stays
    // out of the list.
    EXPECT_EQ(Writes(), (std::vector<FilterCall>{{FilterCall::Kind::Write, 0, 0.3f}}));
    EXPECT_EQ(filter_->GetParameterValue(0), 0.3f);

    // The same value as a float: nothing is written.
    filter_->ClearCalls();
    // 0.30000000001 rounds to the same float as 0.3, and the comparison with the filter is made on
    // floats.
    ControlWrites(*view, "gain", any_regular_t(30.000000001));
    EXPECT_TRUE(Writes().empty());

    // Parameter 3 through out3 = in3 / 2; parameter 10 through its two-digit cell.
    ControlWrites(*view, "in3", any_regular_t(0.5));
    ControlWrites(*view, "in10", any_regular_t(0.7));
    // 0.5 in the cell becomes 0.25 in the filter: what is written is the value of the "out" cell,
    // not that of the cell the control changed.
    EXPECT_EQ(Writes(), (std::vector<FilterCall>{{FilterCall::Kind::Write, 3, 0.25f},
                                                 {FilterCall::Kind::Write, 10, 0.7f}}));
    EXPECT_TRUE(trace.Lines().empty());
}

TEST_F(BraskFlenViewTest, OutOfRangeWritesAreMadeAndTraced) {
    const auto view = Open(kBasicSheet, kBasicLayout);
    testsupport::ScopedTraceCapture trace;
    ControlWrites(*view, "gain", any_regular_t(150.0));
    // 150 / 100 is 1.5. The value is passed on unclamped; being out of range only adds a trace
    // line.
    EXPECT_EQ(filter_->GetParameterValue(0), 1.5f);
    ASSERT_EQ(trace.Lines().size(), 1u);
    const std::string& line = trace.Lines()[0];
    // The text is searched for within the line because a variable prefix comes before it; the next
    // check covers just the prefix's first character.
    EXPECT_NE(line.find("> <BraskFlenAudioComponentEditorView::OnParameterChanged> <5> "
                        "(from UI) parameter out of range: index = 0, value = 1.5\n"),
              std::string::npos)
        << line;
    EXPECT_EQ(line.front(), '<');

    // A NaN is written (it never equals the filter's value) but not traced.
    ControlWrites(*view, "gain", any_regular_t(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(std::isnan(filter_->GetParameterValue(0)));
    // Comparisons with NaN are false, so it counts as neither below nor above the range and the
    // line count stays at 1.
    EXPECT_EQ(trace.Lines().size(), 1u);
}

TEST_F(BraskFlenViewTest, ParametersChangedElsewhereReachTheCellsWhenTheDirtyCountMoves) {
    const auto view = Open(kBasicSheet, kBasicLayout);
    testsupport::ScopedTraceCapture trace;
    // SetValue leaves the dirty count as it is, which is why the first sync below has nothing to
    // do.
    filter_->SetValue(1, 0.9f);
    filter_->SetValue(3, 1.5f);
    view->SyncParameters();
    EXPECT_EQ(Cell(*view, "in1"), any_regular_t(static_cast<double>(0.4f))); // count unchanged

    // The counter, not the values, tells the view to push; after it moves, one sync brings both
    // changed parameters over.
    filter_->IncrementParameterDirtyCount();
    view->SyncParameters();
    EXPECT_EQ(Cell(*view, "in1"), any_regular_t(static_cast<double>(0.9f)));
    // 1.5 is exact as float and as double, so no cast is needed. The cell takes it although it is
    // out of range.
    EXPECT_EQ(Cell(*view, "in3"), any_regular_t(1.5));
    // out1 and out3 changed during the push: nothing went back to the filter.
    EXPECT_TRUE(Writes().empty());
    // One line for index 3 alone, since 0.9 for index 1 is in range. The message names the
    // component as the source, not the UI.
    ASSERT_EQ(trace.Lines().size(), 1u);
    EXPECT_NE(trace.Lines()[0].find("<BraskFlenAudioComponentEditorView::SyncParameters> <5> "
                                    "(from component) parameter out of range: index = 3, "
                                    "value = 1.5"),
              std::string::npos)
        << trace.Lines()[0];

    // After the push a control's change is written again.
    ControlWrites(*view, "in1", any_regular_t(0.1));
    // Writing was held back only during the push: 0.1 from a control now differs from the filter's
    // 0.9 and goes out.
    EXPECT_EQ(Writes(), (std::vector<FilterCall>{{FilterCall::Kind::Write, 1, 0.1f}}));
}

TEST_F(BraskFlenViewTest, ThePollOfTheAttachedViewSynchronises) {
    const auto view = Open(kBasicSheet, kBasicLayout);
    // Attaching the view to the window puts it where the node manager's clock reaches it.
    window_->ChildPushBack(view);
    filter_->SetValue(0, 0.7f);
    filter_->IncrementParameterDirtyCount();
    // The test does not call SyncParameters itself, so a new value in the cell shows that the
    // passing of time did.
    kvoui::ui::UI_NodeManager::Get(true)->AdvanceTime(0.01);
    EXPECT_EQ(Cell(*view, "in0"), any_regular_t(static_cast<double>(0.7f)));
}

TEST_F(BraskFlenViewTest, SuspendedFlagIsWrittenOnChangeAndForcesAFullPush) {
    // The initializer 7 is a number on purpose: the push replaces it with a boolean, so an
    // unwritten cell cannot be mistaken for a written one.
    const std::string sheet = R"(sheet S {
input:
    in0: 0;
    suspended: 7;
output:
    out0 <== in0;
}
)";
    // Set before the view is opened, so the first push has to bring the flag in.
    filter_->SetSuspended(true);
    const auto view = Open(sheet, kBasicLayout);
    EXPECT_EQ(Cell(*view, "suspended"), any_regular_t(true));

    filter_->SetValue(0, 0.9f); // no dirty count change
    // The flag changes while the dirty count does not. That alone must cause a push of all
    // parameters, which the changed value of parameter 0 makes visible.
    filter_->SetSuspended(false);
    view->SyncParameters();
    EXPECT_EQ(Cell(*view, "suspended"), any_regular_t(false));
    EXPECT_EQ(Cell(*view, "in0"), any_regular_t(static_cast<double>(0.9f)));
    // out0 followed in0 from 0 to 0.9 during the push, yet nothing was sent back to the filter.
    EXPECT_TRUE(Writes().empty());
}

TEST_F(BraskFlenViewTest, ReservedCellsAreWrittenOnlyWhenDeclaredAsInputs) {
    // "sample_rate" is an output and "suspended" a constant here: neither may be written.
    const std::string sheet = R"(sheet S {
constant:
    suspended: 5;
input:
    in0: 0;
output:
    sample_rate <== 3;
    out0 <== in0;
}
)";
    filter_->SetSuspended(true);
    const auto view = Open(sheet, kBasicLayout);
    EXPECT_EQ(Cell(*view, "suspended"), any_regular_t(5.0));
    EXPECT_EQ(Cell(*view, "sample_rate"), any_regular_t(3.0));
    // Repeats the check on the sync path: a changed flag starts a push, and that push must leave
    // the constant alone as well.
    filter_->SetSuspended(false);
    view->SyncParameters();
    EXPECT_EQ(Cell(*view, "suspended"), any_regular_t(5.0));
}

// time_format starts with two keys of its own, and seen_rate reads one of them, so a test can tell
// from a plain number which dictionary is in place.
const char* const kTimeFormatSheet = R"(sheet StretchUI {
input:
    in0: 0;
interface:
    time_format: {sample_rate: 44100, format: 1};
output:
    out0 <== in0;
    seen_rate <== time_format.sample_rate;
}
)";

TEST_F(BraskFlenViewTest, TheHostsTimeFormatFillsTheTimeFormatCellOnce) {
    oxc::StandInAudioFilterHost host;
    host.timeFormat = {2, 25, 24};
    host.beatInfo = {480, 97.5, 3, 8, 12.25};
    // The host is needed only while the view is opened, because that is when the cell is filled.
    filter_->SetAudioFilterHost(&host);
    const auto view = Open(kTimeFormatSheet, kBasicLayout);
    // The host is a local of this test while the filter belongs to the fixture and outlives it, so
    // the pointer is cleared. The checks below then read what the cell kept.
    filter_->SetAudioFilterHost(nullptr);

    // Held in a local so that the dictionary reference taken from it on the next line stays valid
    // through the loop.
    const any_regular_t cell = Cell(*view, "time_format");
    const dictionary_t& format = cell.checked_value<dictionary_t>();
    struct Case {
        const char* key;
        double value;
    };
    // The struct stores each expected value as a double, so fields given as whole numbers, such as
    // the format 2, must also arrive in the dictionary as doubles.
    const Case cases[] = {
        {"sample_rate", 48000.0}, // truncated, while the cell "sample_rate" is exact
        {"format", 2},
        {"current_fps", 25},
        {"custom_fps", 24},
        {"beatinfo_ticks_per_quarter", 480},
        {"beatinfo_beats_per_minute", 97.5},
        {"beatinfo_beats_per_bar", 3},
        {"beatinfo_note_len", 8},
        {"beatinfo_beat_offset_ms", 12.25},
    };
    // The size check catches keys too many; the loop catches missing keys and wrong values.
    EXPECT_EQ(format.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto found = format.find(name_t(c.key));
        // An assertion rather than an expectation, because the next line dereferences the
        // iterator.
        ASSERT_NE(found, format.end());
        EXPECT_EQ(found->second, any_regular_t(c.value));
    }
    EXPECT_EQ(Cell(*view, "seen_rate"), any_regular_t(48000.0));

    // Written once: a script's later change of the cell stays.
    dictionary_t mine;
    mine[name_t("sample_rate")] = any_regular_t(8000.0);
    ControlWrites(*view, "time_format", any_regular_t(mine));
    // Forces a further push, which would put 48000 back if the host's format were written each
    // time.
    filter_->IncrementParameterDirtyCount();
    view->SyncParameters();
    EXPECT_EQ(Cell(*view, "seen_rate"), any_regular_t(8000.0));
}

TEST_F(BraskFlenViewTest, WithoutAHostTheTimeFormatCellKeepsItsInitializer) {
    const auto view = Open(kTimeFormatSheet, kBasicLayout);
    // 44100 is the script's own number. The filter's rate of 48000.75 is not used to fill the cell
    // when there is no host.
    EXPECT_EQ(Cell(*view, "seen_rate"), any_regular_t(44100.0));
}

// Builds the expected form of one entry in the channel arrays: a dictionary with the channel's
// text under "name" and its index, as a number, under "value".
any_regular_t FirstItem() {
    dictionary_t item;
    item[name_t("name")] = any_regular_t(string_t("C"));
    item[name_t("value")] = any_regular_t(0.0);
    return any_regular_t(item);
}

TEST_F(BraskFlenViewTest, StandardFunctionsAndReflectedNamesInSheetExpressions) {
    using kvomediatypes::AudioChannelDescription;
    // Buses and curve are set before the view is opened, because the constant "early" calls a
    // channel function while the sheet is still being parsed.
    filter_->SetInputBuses({kvoaudiofilterhost::AudioFilterBusDescription(
        {AudioChannelDescription(kvomediatypes::kAudioChannelLabel_Left),
         AudioChannelDescription(kvomediatypes::kAudioChannelLabel_Right)})});
    // The second channel has no known label, so its name falls back to its one-based position:
    // index 1 gives "2".
    filter_->SetOutputBuses({kvoaudiofilterhost::AudioFilterBusDescription(
        {AudioChannelDescription(kvomediatypes::kAudioChannelLabel_Center),
         AudioChannelDescription(kvomediatypes::kAudioChannelLabel_Unknown)})});
    // Two points, while the sheet asks for three: the curve is resampled to 1, 2, 3, with the
    // middle value halfway between the ends.
    filter_->SetResponseCurve(0, {1.0f, 3.0f});
    // Channel indices are truncated, so 1.9 means channel 1, the right one. The last three cells
    // fail on purpose: an unknown function, a missing argument and an argument of the wrong type.
    const std::string sheet = R"(sheet F {
constant:
    place_row: 12;
    early: get_input_channel_abbrev(0); // evaluated while the script is parsed
logic:
    abbrev <== get_input_channel_abbrev(1.9);
    name <== get_input_channel_name(0);
    out_abbrev <== get_output_channel_abbrev(0);
    out_name <== get_output_channel_name(1);
    first_item <== get_output_channel_abbrev_array()[0];
    second_item <== get_output_channel_name_array()[1].name;
    curve <== get_curve_data({index: 0, size: 3});
    traced <== trace(4);
    row <== place_row;
    fill <== align_fill;
    serial <== serialize_regular([1, @a]);
    back <== evaluate_serialization(serialize_regular({k: 2})).k;
    text <== name_to_string(@abc);
    has <== has_key({a: 1}, @a);
    union <== dictionary_union({a: 1}, {b: 2}).b;
    unknown <== no_such_function(1);
    missing <== get_curve_data();
    mistyped <== get_curve_data(5);
}
)";
    const auto view = Open(sheet, kBasicLayout);
    struct Case {
        const char* cell;
        any_regular_t value;
    };
    velmor::array_t curve;
    curve.push_back(any_regular_t(1.0));
    curve.push_back(any_regular_t(2.0));
    curve.push_back(any_regular_t(3.0));
    // "row" is a case of precedence: place_row is declared as 12, but the expression yields the
    // reflected name. "back" serializes a dictionary, evaluates the text and reads its key again,
    // so it covers both directions.
    const Case cases[] = {
        {"early", any_regular_t(string_t("L"))},
        {"abbrev", any_regular_t(string_t("R"))},
        {"name", any_regular_t(string_t("Left"))},
        {"out_abbrev", any_regular_t(string_t("C"))},
        {"out_name", any_regular_t(string_t("2"))},
        {"second_item", any_regular_t(string_t("2"))},
        {"first_item", FirstItem()},
        {"curve", any_regular_t(curve)},
        {"traced", any_regular_t(4.0)},
        {"row", any_regular_t(name_t("place_row"))}, // the reflected name hides the cell
        {"fill", any_regular_t(name_t("align_fill"))},
        {"back", any_regular_t(2.0)},
        {"text", any_regular_t(string_t("abc"))},
        {"has", any_regular_t(true)},
        {"union", any_regular_t(2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(Cell(*view, c.cell), c.value);
    }
    struct Failure {
        const char* cell;
        const char* text;
    };
    // Opening the view succeeded in spite of these cells. Their errors surface when the cell is
    // read, so one bad expression does not take the panel down.
    const Failure failures[] = {
        {"unknown", "find_unnamed: function 'no_such_function' not found"},
        {"missing", "No value for unnamed argument 1"},
        {"mistyped", "bad_cast"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.cell);
        try {
            Cell(*view, f.cell);
            ADD_FAILURE() << "no error";
        } catch (const velmor::stream_error_t& error) {
            // Looks for a part of the message, as the error text may carry more than the cause.
            EXPECT_NE(std::string(error.what()).find(f.text), std::string::npos) << error.what();
        }
    }
}

TEST_F(BraskFlenViewTest, MissingScriptsGiveAnEmptyViewAndBadScriptsFailTheRequest) {
    {
        // No resources of that name, and no module at all: nothing bound, no layout.
        const auto named = BraskFlenAudioComponentEditorView::Create(
            filter_, &supplier_, u"NoSuchPanel", resources_.GetModule());
        // Scripts that are not found are no error: the caller gets a view without children and
        // without a holder, and must expect GetViewHolder to be null.
        EXPECT_EQ(named->ChildCount(), 0u);
        EXPECT_EQ(named->GetViewHolder(), nullptr);
        const auto unnamed =
            BraskFlenAudioComponentEditorView::Create(filter_, &supplier_, u"BasicUI", nullptr);
        EXPECT_EQ(unnamed->ChildCount(), 0u);
        // Without a module no sheet is read, so not even in0 exists.
        EXPECT_FALSE(unnamed->GetSheet().has_input(name_t("in0")));
    }
    // The colon after in0 is missing, which makes the sheet fail to parse; the error leaves
    // Create, so the caller gets no half-built view.
    resources_.AddPanel("BadSheet", "sheet X { input: in0 0.5; }", kBasicLayout);
    EXPECT_THROW(BraskFlenAudioComponentEditorView::Create(filter_, &supplier_, u"BadSheet",
                                                           resources_.GetModule()),
                 velmor::stream_error_t);
    // A plain name in a layout expression: the layout machine knows only reflected names.
    resources_.AddPanel("BadLayout", kBasicSheet, "layout L { view subview(margin: gain) { } }");
    // gain is a cell of the sheet, yet the layout cannot see it by its plain name. Any standard
    // exception is accepted, since the text is what identifies this failure.
    try {
        BraskFlenAudioComponentEditorView::Create(filter_, &supplier_, u"BadLayout",
                                                  resources_.GetModule());
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("Variable lookup failed"), std::string::npos)
            << error.what();
    }
    // None of the failed or empty openings may have changed a parameter.
    EXPECT_TRUE(Writes().empty());
}

TEST_F(BraskFlenViewTest, AFinishedViewCarriesTheBuiltStateFlagAlone) {
    // With its layout, and empty for want of scripts: construction ends by setting flag 16, the
    // one state flag a view has.
    const auto built = Open(kBasicSheet, kBasicLayout);
    const auto empty = BraskFlenAudioComponentEditorView::Create(
        filter_, &supplier_, u"NoSuchPanel", resources_.GetModule());
    // The two views have different static types, so both are cast to the common base to form one
    // list.
    for (const kvoui::ui::UI_Node* view : {static_cast<kvoui::ui::UI_Node*>(built.get()),
                                           static_cast<kvoui::ui::UI_Node*>(empty.get())}) {
        // The equality rules out further flags, while the next check ties the number 16 to the
        // constant that the view publishes.
        EXPECT_EQ(view->UI_GetStateFlags(), 16u);
        EXPECT_TRUE(view->UI_HasStateFlags(BraskFlenAudioComponentEditorView::kBuiltStateFlag));
    }
    // The layout's own nodes carry none.
    EXPECT_EQ(built->GetFlenRoot()->GetRootNode()->UI_GetStateFlags(), 0u);
}

TEST_F(BraskFlenViewTest, TheLayoutIsTheViewsOnlyChildWithItsRectangle) {
    const auto view = Open(kBasicSheet, kBasicLayout);
    ASSERT_NE(view->GetFlenRoot(), nullptr);
    const boost::intrusive_ptr<kvoui::ui::UI_Node> root = view->GetFlenRoot()->GetRootNode();
    // Asserted first, because the following line reads child 0.
    ASSERT_EQ(view->ChildCount(), 1u);
    EXPECT_EQ(view->ChildAt(0), root.get());
    EXPECT_TRUE(root->UI_IsShown());
    const auto frame = view->UI_GetLocalRectF(true);
    EXPECT_GT(frame.width, 0.0f);
    EXPECT_GT(frame.height, 0.0f);
    EXPECT_EQ(frame.width, root->UI_GetLocalRectF(false).width);
    EXPECT_EQ(frame.height, root->UI_GetLocalRectF(false).height);
    // The cast gives null for a root of another class, so the assertion below must come before the
    // member is read.
    auto* top = dynamic_cast<kvobraskflen::UI_FlenSubView*>(root.get());
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->standAlone);
}

TEST_F(BraskFlenViewTest, DestroyingTheViewTakesTheLayoutOutOfIt) {
    boost::intrusive_ptr<kvoui::ui::UI_Node> root;
    {
        const auto view = Open(kBasicSheet, kBasicLayout);
        // Keeps a reference to the root beyond the view's life, so the checks after the block look
        // at a living node.
        root = view->GetFlenRoot()->GetRootNode();
    }
    // The view has to detach its child on destruction; otherwise the surviving root would keep a
    // pointer to a parent that is gone.
    EXPECT_EQ(root->UI_GetParent(), nullptr);
    // Just the test's own reference is left: the view and everything it owned have released
    // theirs.
    EXPECT_EQ(root->GetRefCount(), 1);
}

TEST_F(BraskFlenViewTest, RecalcLayoutFiresTheSizeSignalOnlyWhenTheWholeSizeChanged) {
    const auto view = Open(kBasicSheet, kBasicLayout);
    int fired = 0;
    view->GetContentSizeChangedSignal().connect([&] { ++fired; });
    // The size found when the layout was created serves as the reference for all the steps below.
    const auto natural = view->UI_GetLocalRectF(true);

    view->RecalcLayout();
    EXPECT_EQ(fired, 0);

    // A fraction above the natural size still counts as that size.
    view->UI_SetLocalRectF({3.0f, 4.0f, natural.width + 0.7f, natural.height + 0.2f});
    // Sizes are compared by their whole part. With a natural width of 100, for instance, 100.7
    // counts as 100; rounding would give 101 and fire the signal.
    view->RecalcLayout();
    EXPECT_EQ(fired, 0);

    // 40 more is a real difference, so the recalculation returns the view to its natural size and
    // reports this once.
    view->UI_SetLocalRectF({3.0f, 4.0f, natural.width + 40.0f, natural.height});
    view->RecalcLayout();
    EXPECT_EQ(fired, 1);
    const auto frame = view->UI_GetLocalRectF(true);
    EXPECT_EQ(frame.left, 3.0f); // position kept
    EXPECT_EQ(frame.top, 4.0f);
    EXPECT_EQ(frame.width, natural.width);
    EXPECT_EQ(frame.height, natural.height);
}

TEST_F(BraskFlenViewTest, DeferredCallsRunAfterASheetUpdateInRecordingOrder) {
    const auto view = Open(kBasicSheet, kBasicLayout);
    kvobraskflen::UI_FlenViewHolder* holder = view->GetViewHolder();
    ASSERT_NE(holder, nullptr);
    std::vector<std::string> ran;
    // The second queue is filled before the first, so the order checked below comes from the
    // queues and not from the time of the push.
    holder->GetSecondPendingQueue().Push([&] { ran.push_back("second"); });
    holder->GetFirstPendingQueue().Push([&] { ran.push_back("first"); });
    int sized = 0;
    view->GetContentSizeChangedSignal().connect([&] { ++sized; });
    // Makes the size differ from the natural one. Without this the recalculation would find
    // nothing to change and the signal would stay silent.
    view->UI_SetLocalRectF({0, 0, 1, 1}); // the recalculation in the root queue resizes

    view->SyncParameters(); // nothing changed: no update, no flush
    EXPECT_TRUE(ran.empty());

    // Moving the count is enough to cause an update and a flush, even though no parameter value
    // changed.
    filter_->IncrementParameterDirtyCount();
    view->SyncParameters();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(sized, 1);

    // The pending queues are emptied by their flush; the recalculation slot stays.
    filter_->IncrementParameterDirtyCount();
    // A second flush runs nothing again, as the list still has two entries; the recalculation
    // slot, in contrast, is kept for every flush.
    view->SyncParameters();
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_TRUE(static_cast<bool>(holder->GetRecalcLayoutSlot()));
}

TEST_F(BraskFlenViewTest, AnEmptyDeferredCallFailsTheSynchronisationAndKeepsThePushFlag) {
    const auto view = Open(kBasicSheet, kBasicLayout);
    // Calling an empty boost::function throws bad_function_call, which makes the flush fail in the
    // middle of a synchronisation.
    view->GetViewHolder()->GetFirstPendingQueue().Push(boost::function<void()>());
    filter_->IncrementParameterDirtyCount();
    EXPECT_THROW(view->SyncParameters(), boost::bad_function_call);
    // The flag was restored: a control's change is written.
    ControlWrites(*view, "in1", any_regular_t(0.15));
    // Had the push flag stayed set, this change from 0.4 to 0.15 would have been taken for part of
    // a push and not written.
    EXPECT_EQ(Writes(), (std::vector<FilterCall>{{FilterCall::Kind::Write, 1, 0.15f}}));
}

TEST_F(BraskFlenViewTest, AMouseActionOnTheViewItselfBeginsAnEditGesture) {
    const auto view = Open(kBasicSheet, kBasicLayout);
    // Drops the calls recorded while the view was opened, so the final comparison can list the
    // complete record.
    filter_->ClearCalls();
    using Type = kvoui::ui::UI_MouseEvent::Type;
    kvoui::ui::UI_MouseEvent event;
    event.type = Type::kDown;
    EXPECT_FALSE(view->UI_DoMouseEvent(event)); // another action
    event.type = Type::kDrag;
    // The drag has the right type but is aimed at a child, so it is not the view's own and starts
    // no gesture.
    event.target = view->ChildAt(0); // aimed at a node of the layout
    EXPECT_FALSE(view->UI_DoMouseEvent(event));
    EXPECT_TRUE(filter_->GetCalls(FilterCall::Kind::Begin).empty());

    // An event without a target counts as aimed at the view, just like one that names the view.
    event.target = nullptr;
    EXPECT_FALSE(view->UI_DoMouseEvent(event)); // never claimed
    event.target = view.get();
    EXPECT_FALSE(view->UI_DoMouseEvent(event));
    view->ControlReleased();
    // Each of the two accepted drags records a Begin, and one release records a single End. Index
    // -1 marks calls that belong to no particular parameter.
    EXPECT_EQ(filter_->GetCalls(), (std::vector<FilterCall>{{FilterCall::Kind::Begin, -1, 0.0f},
                                                            {FilterCall::Kind::Begin, -1, 0.0f},
                                                            {FilterCall::Kind::End, -1, 0.0f}}));
}

} // namespace

namespace {

// in1 is pushed as 0.4 and does not equal 7, so the optional starts hidden and marks the layout as
// needing a recalculation.
TEST_F(BraskFlenViewTest, ALayoutThatLeavesWorkPendingAfterParsingStillBuilds) {
    // A hidden optional asks for a recalculation while the layout is parsed, before the view
    // has put its own into the slot: the first flush must not fail on the empty slot.
    const auto view = Open(kBasicSheet, R"(layout BasicUI {
    view subview(margin: 5) {
        optional(bind: @in1, value: 7) {
            static_text(name: "Hidden");
        }
        static_text(name: "Shown");
    }
}
)");
    ASSERT_NE(view->GetViewHolder(), nullptr);
    // The work left by parsing was done before the view was handed out, so nothing waits for a
    // first sync.
    EXPECT_FALSE(view->GetViewHolder()->IsDirty());
    EXPECT_TRUE(static_cast<bool>(view->GetViewHolder()->GetRecalcLayoutSlot()));
}

// The view finds these controls by their identifiers. The last one carries a popup's identifier
// but is a checkbox, to show that the type is checked as well as the name.
const char* const kPhaseLayout = R"(layout AutoPhaseCorrectionUI {
    view subview(margin: 5) {
        checkbox(bind: @in0, name: "Shift", identifier: "Checkbox_globalTimeShift");
        popup(bind: @in1, name: "Resolution", identifier: "Popup_TimeResolution",
              items: [{name: "a", value: 0.4}, {name: "b", value: 1}]);
        popup(bind: @in1, name: "Responsiveness", identifier: "Popup_Responsiveness",
              items: [{name: "a", value: 0.4}, {name: "b", value: 1}]);
        checkbox(bind: @in3, name: "Not a popup", identifier: "Popup_AnalysisSize");
    }
}
)";

TEST_F(BraskFlenViewTest, PhaseCorrectionControlsAreEnabledExactlyWhileSuspended) {
    struct Case {
        const char16_t* component;
        bool follows;
    };
    // The same layout is run with the component that has this rule and with another one, for which
    // the controls must stay enabled throughout.
    for (const Case& c : {Case{oxc::components::kAutoPhaseCorrectionComponentID.c_str(), true},
                          Case{u"test.basic", false}}) {
        // The filter is replaced before opening because the rule depends on its component name.
        // The view of the previous round is already gone, as it lives inside the loop.
        filter_ = new StandInFilter(c.component, 12);
        const auto view = Open(kBasicSheet, kPhaseLayout, "PhaseUI");
        kvobraskflen::UI_FlenViewHolder& holder = *view->GetViewHolder();
        const auto disabled = [&](const char16_t* id) {
            // Casting to a reference throws if the node is not a control, so a wrong identifier
            // kind fails the test instead of giving a false answer.
            return dynamic_cast<kvoui::controls::UI_ControlView&>(*holder.GetControl(id))
                .IsDisabled();
        };
        const char16_t* const followers[] = {u"Checkbox_globalTimeShift", u"Popup_TimeResolution",
                                             u"Popup_Responsiveness"};
        for (const char16_t* id : followers) {
            // The filter starts out not suspended, so the controls must be disabled right after
            // opening, before any sync.
            EXPECT_EQ(disabled(id), c.follows) << kvocore::utility::UTF16to8(id);
        }
        filter_->SetSuspended(true);
        // The dirty count has not moved; the changed suspended flag alone makes this sync update
        // the controls.
        view->SyncParameters();
        for (const char16_t* id : followers) {
            EXPECT_FALSE(disabled(id)) << kvocore::utility::UTF16to8(id);
        }
        // A control of another type under one of the names is left alone.
        EXPECT_FALSE(disabled(u"Popup_AnalysisSize"));
        filter_->SetSuspended(false);
        view->SyncParameters();
        for (const char16_t* id : followers) {
            // The rule works in both directions: once the filter is no longer suspended, the
            // controls are disabled again for the one component.
            EXPECT_EQ(disabled(id), c.follows) << kvocore::utility::UTF16to8(id);
        }
        EXPECT_FALSE(disabled(u"Popup_AnalysisSize"));
    }
}

} // namespace

namespace {

TEST_F(BraskFlenViewTest, TheLayoutReadsTheFilesItNamesFromTheViewsModule) {
    // The length is given explicitly so that the content is taken as four bytes, not as a
    // terminated string.
    resources_.Add("Knob_N", "png", std::string("\x89PNG", 4));
    const auto view = Open(kBasicSheet, kBasicLayout);
    // The file name is split at its dot into resource name and type, and both match without regard
    // to case: "knob_n.PNG" finds "Knob_N" of type "png".
    const oxcui::controls::ResourceBytes bytes =
        view->GetViewHolder()->ReadResource(name_t("knob_n.PNG"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("\x89PNG", 4));
    // A file that does not exist gives empty bytes and no exception, so callers have to test for
    // emptiness.
    EXPECT_TRUE(view->GetViewHolder()->ReadResource(name_t("Missing.png")).empty());
}

} // namespace
