/*
 * Builds an effect's editor from two scripts, a sheet of cells that models the parameters and a
 * layout of widgets bound to it, and keeps both in step with the filter. Values travel from the
 * filter to the "in" cells in SyncParameters, and from the "out" cells to the filter in
 * OnParameterChanged. The flag pushingToSheet separates the directions: while it is set, changes
 * of "out" cells are not written back. Create is the way in, because the constructor builds and
 * fills everything but CreateLayout then attaches the widgets to the view.
 */
#include "controls/BraskFlenAudioComponentEditorView.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <string_view>
#include <string>

#include <boost/bind/bind.hpp>

#include "controls/BraskFlenStandardFunctions.hpp"
#include "controls/BraskFlenTrace.hpp"
#include "kvobraskflen/UI_Flen.hpp"
#include "kvobraskflen/UI_KVOFlenRoot.hpp"
#include "kvobraskflen/ValueHelpers.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "oxc/ComponentIDs.hpp"
#include "script/expression_formatter.hpp"
#include "script/sheet_t.hpp"
#include "script/virtual_machine_t.hpp"
#include "uit/flen/AdapterFactory.hpp"

namespace oxcui::controls {

namespace {

using boost::placeholders::_1;
using velmor::any_regular_t;
using velmor::array_t;
using velmor::name_t;

/// The cell of parameter `index` with `prefix` ("in", "out"): the index in plain decimal.
name_t ParameterCell(const char* prefix, int index) {
    // Written in place: a panel names two cells for each of its parameters as it opens.
    char text[32];
    // The prefix and the digits must fit the 32 bytes: "out" with the longest int takes 14. No NUL
    // is written, since the view below carries the length; "in" and 12 give "in12".
    const std::size_t length = std::strlen(prefix);
    std::memcpy(text, prefix, length);
    const auto end = std::to_chars(text + length, text + sizeof text, index).ptr;
    return name_t(std::string_view(text, static_cast<std::size_t>(end - text)));
}

/// Sets a flag for the life of the scope and puts the earlier value back when the scope ends,
/// however it ends.
class ScopedFlag {
public:
    // Saving the earlier value lets scopes nest: when an inner scope ends inside an outer one, the
    // flag stays true until the outer one ends.
    explicit ScopedFlag(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = saved_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool saved_;
};

/// A float frame length truncated toward zero; lengths that no 32-bit integer holds (NaN,
/// infinities) give the most negative integer, which no solved size equals.
std::int32_t TruncateLength(float length) {
    // Written as a negated range test so that NaN, for which both comparisons are false, takes
    // this branch too. The cast below would be undefined for a value out of range; 640.9 gives
    // 640.
    if (!(length > -2147483648.0f && length < 2147483648.0f)) {
        return INT32_MIN;
    }
    return static_cast<std::int32_t>(length);
}

const UTF16String kGlobalTimeShift = u"Checkbox_globalTimeShift";
const UTF16String kSuspendedPopups[] = {u"Popup_TimeResolution", u"Popup_Responsiveness",
                                        u"Popup_AnalysisSize"};

} // namespace

void BraskFlenAudioComponentEditorView::FlenRootDeleter::operator()(
    kvobraskflen::UI_KVOFlenRoot* root) const {
    // The root is released first, while the object still exists, and only then deleted.
    kvobraskflen::UI_Flen::Release(root);
    delete root;
}

// ---- Construction ---------------------------------------------------------------------------

boost::intrusive_ptr<BraskFlenAudioComponentEditorView> BraskFlenAudioComponentEditorView::Create(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
    const kvoui::pintel::SupplierInterface* supplier, const UTF16String& resourceBaseName,
    platform::HINSTANCE moduleInstance) {
    boost::intrusive_ptr<BraskFlenAudioComponentEditorView> view(
        new BraskFlenAudioComponentEditorView(std::move(filter), supplier, resourceBaseName,
                                              moduleInstance));
    // Runs once a counted pointer holds the view, so an exception here releases the view and does
    // not leak it.
    view->CreateLayout();
    return view;
}

// The filter is copied into the base, not moved, because the body still uses it. The steps below
// depend on their order: functions, sheet, starting inputs, monitors, layout, first
// synchronisation.
BraskFlenAudioComponentEditorView::BraskFlenAudioComponentEditorView(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
    const kvoui::pintel::SupplierInterface* supplier, const UTF16String& resourceBaseName,
    platform::HINSTANCE moduleInstance)
    : AudioComponentEditorViewBase(filter), sheet(std::make_shared<velmor::sheet_t>()),
      supplier_(supplier), resourceBaseName_(resourceBaseName), moduleInstance_(moduleInstance) {
    // A missing resource leaves its text empty: the view is then simply empty. The texts are the
    // module's resources: the parsed forms kept for them view them rather than copies.
    std::string_view sheetText;
    std::string_view layoutText;
    FindBraskFlenScripts(moduleInstance, resourceBaseName, sheetText, layoutText);

    // The functions and variables must be in place before the first initializer is evaluated.
    InitStandardFunctionPack();
    InitStandardReflectedVariableSet();
    SetupVirtualMachine(*sheet);

    {
        // The sheet script must be parsed before the cells are touched below: has_input and
        // has_interface can only find cells that it declared.
        kvobraskflen::UI_Flen parser(nullptr, nullptr);
        parser.ParseBraskResourceText(sheetText, sheet, "property model description");
    }

    // Without a filter the count is 0: no parameter cells are set or monitored, but the sheet and
    // the layout are still built.
    const int parameterCount = filter ? filter->GetParameterCount() : 0;
    if (parameterCount > 0) {
        inCells_.reserve(static_cast<std::size_t>(parameterCount));
    }
    for (int i = 0; i < parameterCount; ++i) {
        inCells_.push_back(ParameterCell("in", i));
    }
    {
        // Stays set to the end of this block. Connecting a monitor calls back at once with a value
        // worked out from the placeholder zeros below; without the flag those values would
        // overwrite the filter's parameters.
        const ScopedFlag pushing(pushingToSheet);
        for (const name_t& cell : inCells_) {
            // A script need not declare an input for every parameter; the missing ones are passed
            // over.
            if (sheet->has_input(cell)) {
                sheet->set(cell, any_regular_t(0.0));
            }
        }
        if (filter) {
            SetCellIfSettable("sample_rate",
                              any_regular_t(static_cast<double>(filter->sampleRate_)));
            SetCellIfSettable("current_duration", any_regular_t(filter->GetCurrentDuration()));
        }
        // Inputs are set first, then the interface cells are reinitialised, then the sheet is
        // updated. SyncParameters keeps the same order.
        sheet->reinitialize_interface_cells();
        sheet->update();

        for (int i = 0; i < parameterCount; ++i) {
            const name_t cell = ParameterCell("out", i);
            // The bound index i tells OnParameterChanged which parameter to write, so the cell
            // name need not be parsed again. The slot holds a bare this pointer and must not be
            // called once the view is gone.
            if (sheet->has_interface(cell)) {
                // Connecting calls back at once; the call is ignored while pushing.
                sheet->monitor_value(
                    cell, boost::bind(&BraskFlenAudioComponentEditorView::OnParameterChanged, this,
                                      _1, i));
            }
        }

        kvobraskflen::UI_Flen parser(supplier, nullptr);
        if (moduleInstance != nullptr) {
            parser.SetResourceProvider(boost::bind(
                &BraskFlenAudioComponentEditorView::ReadNamedModuleResource, _1, moduleInstance));
        }
        // The layout has a virtual machine of its own, so the functions and the name lookup are
        // installed a second time, before the layout text is parsed.
        SetupVirtualMachine(parser.GetLayoutEngineVM());
        parser.SetClientWidgetAdpaterFactory(uit::flen::GetAdapterFactoryProc());
        // Ownership passes from the parser's pointer to flenRoot. The result may be null, which is
        // why the uses of flenRoot test it first.
        flenRoot.reset(parser.ParseFlenResourceText(layoutText, sheet, nullptr).release());

        if (flenRoot) {
            kvobraskflen::UI_FlenViewHolder& holder = flenRoot->GetViewHolder();
            // Solved before the flush, so that the deferred calls run against a finished layout.
            holder.GetLayoutSolver().solve_layout(0, 0, 0);
            // The layout was solved just now, so the recalculation slot has nothing to do in
            // this first flush; it holds no callable yet, and running the empty slot would fail
            // the whole construction whenever parsing left work pending (widgets hidden at the
            // start), so it runs as a no-op here.
            boost::function<void()>& slot = holder.GetRecalcLayoutSlot();
            if (!slot) {
                slot = [] {};
            }
            kvobraskflen::FlushDeferredCallsIfPending(holder);
            // Connected only after the flush, so from here on a recalculation request resizes the
            // view through RecalcLayout.
            slot = boost::bind(&BraskFlenAudioComponentEditorView::RecalcLayout, this);
        }

        if (filter) {
            SetCellIfSettable("sample_rate",
                              any_regular_t(static_cast<double>(filter->sampleRate_)));
        }
        sheet->reinitialize_interface_cells();
    }

    if (filter) {
        ReadTimeFormat();
        // The negation makes the first synchronisation see a change and push everything.
        lastSuspended = filter->suspended_ == 0;
    }
    // The flag is down again here, and SyncParameters raises it for itself. The qualified call
    // states what construction implies anyway: an override in a derived class would not run yet.
    BraskFlenAudioComponentEditorView::SyncParameters();
    // Built and filled: the view carries the host's state flag of a finished script-driven view.
    UI_SetStateFlags(kBuiltStateFlag);
}

BraskFlenAudioComponentEditorView::~BraskFlenAudioComponentEditorView() {
    if (flenRoot) {
        // The local pointer keeps the root node alive while it is taken out of the children,
        // before the layout that supplied it is released.
        if (const boost::intrusive_ptr<kvoui::ui::UI_Node> node = flenRoot->GetRootNode()) {
            ChildRemove(node.get());
        }
        kvobraskflen::UI_Flen::Release(flenRoot.get());
    }
    sheet.reset();
    timeFormat.clear();
    reflectedNames.clear();
    flenRoot.reset();
}

// Needs a filter, which the constructor checks before the call. Without a host it returns early,
// leaving timeFormat and the pending flag as they were.
void BraskFlenAudioComponentEditorView::ReadTimeFormat() {
    const boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter = GetAudioComponent();
    kvoaudiofilterhost::IAudioFilterHost* host = filter->GetAudioFilterHost();
    if (host == nullptr) {
        return;
    }
    // Zeroed so that a field the host leaves unset still has a defined value.
    int format = 0, currentFps = 0, customFps = 0;
    host->GetTimeFormat(format, currentFps, customFps);
    int ticksPerQuarter = 0, beatsPerBar = 0, noteLength = 0;
    double beatsPerMinute = 0.0, beatOffsetMs = 0.0;
    host->GetBeatInfo(ticksPerQuarter, beatsPerMinute, beatsPerBar, noteLength, beatOffsetMs);

    timeFormat.clear();
    // Taking a double turns the integer fields into the same number type as the other numeric
    // cells.
    const auto put = [this](const char* key, double value) {
        timeFormat[name_t(key)] = any_regular_t(value);
    };
    // The sample rate as a whole number, truncated toward zero (the cell "sample_rate" itself
    // gets the exact rate).
    put("sample_rate", std::trunc(static_cast<double>(filter->sampleRate_)));
    put("format", format);
    put("current_fps", currentFps);
    put("custom_fps", customFps);
    put("beatinfo_ticks_per_quarter", ticksPerQuarter);
    put("beatinfo_beats_per_minute", beatsPerMinute);
    put("beatinfo_beats_per_bar", beatsPerBar);
    put("beatinfo_note_len", noteLength);
    put("beatinfo_beat_offset_ms", beatOffsetMs);
    // Nothing is sent to the sheet here; the next SyncParameters passes the dictionary on and
    // clears the flag.
    timeFormatPending = true;
}

// Meant to run once per view, since another call would push the same node again. Without a layout
// or a root node the view simply stays empty.
void BraskFlenAudioComponentEditorView::CreateLayout() {
    if (!flenRoot) {
        return;
    }
    const boost::intrusive_ptr<kvoui::ui::UI_Node> node = flenRoot->GetRootNode();
    if (!node) {
        return;
    }
    node->UI_Show(true);
    ChildPushBack(node);
    // The view takes the size of its layout, not the other way round; RecalcLayout later keeps to
    // the same direction.
    UI_SetLocalRectF(node->UI_GetLocalRectF(false));
    node->UI_SetLocalRectF(node->UI_GetLocalRectF(false));
    if (auto* subView = dynamic_cast<kvobraskflen::UI_FlenSubView*>(node.get())) {
        // The sub-view is now the child of this view and no longer stands on its own.
        subView->standAlone = false;
    }
}

kvobraskflen::UI_FlenViewHolder* BraskFlenAudioComponentEditorView::GetViewHolder() const noexcept {
    return flenRoot ? &flenRoot->GetViewHolder() : nullptr;
}

bool BraskFlenAudioComponentEditorView::LoadBraskFlenScripts(platform::HINSTANCE module,
                                                             const UTF16String& baseName,
                                                             std::string& sheetText,
                                                             std::string& layoutText) {
    // The namespace qualifier is essential: the member hides the free function of the same name,
    // so an unqualified call would find this member again. The forwarding members below rely on
    // the same rule.
    return controls::LoadBraskFlenScripts(module, baseName, sheetText, layoutText);
}

ResourceBytes
BraskFlenAudioComponentEditorView::ReadNamedModuleResource(velmor::name_t fileName,
                                                           platform::HINSTANCE module) {
    return controls::ReadNamedModuleResource(fileName, module);
}

bool BraskFlenAudioComponentEditorView::SetCellIfSettable(const char* cell,
                                                          const any_regular_t& value) {
    const name_t name(cell);
    // Scripts are free to leave out cells such as "suspended" or "time_format"; the result tells
    // whether the value was set.
    if (!sheet->has_input(name)) {
        return false;
    }
    sheet->set(name, value);
    return true;
}

// ---- Standard functions and reflected variables ----------------------------------------------

void BraskFlenAudioComponentEditorView::InitStandardFunctionPack() {
    using View = BraskFlenAudioComponentEditorView;
    using velmor::dictionary_t;
    using velmor::string_t;
    // Filled once and then installed into both the sheet's machine and the layout's, so the two
    // scripts can call the same functions.
    velmor::function_pack_t& pack = functionPack;
    pack.add_unnamed<double()>(name_t("default_maximum"), &kvobraskflen::default_maximum);
    pack.add_unnamed<double()>(name_t("default_minimum"), &kvobraskflen::default_minimum);
    pack.add_unnamed<any_regular_t(const string_t&)>(name_t("evaluate_serialization"),
                                                     &kvobraskflen::evaluate_serialization);
    pack.add_unnamed<any_regular_t(const array_t&)>(name_t("evaluate_token_stream"),
                                                    &kvobraskflen::evaluate_token_stream);
    pack.add_unnamed<bool(const dictionary_t&, name_t)>(name_t("has_key"), &kvobraskflen::has_key);
    pack.add_unnamed<string_t(name_t)>(name_t("name_to_string"), &kvobraskflen::name_to_string);
    pack.add_unnamed<string_t(const any_regular_t&)>(name_t("serialize_regular"),
                                                     &kvobraskflen::serialize_regular);
    pack.add_unnamed<string_t(const array_t&)>(name_t("serialize_token_stream"),
                                               &velmor::serialize_token_stream);
    pack.add_unnamed<name_t(const string_t&)>(name_t("string_to_name"),
                                              &kvobraskflen::string_to_name);
    pack.add_unnamed<array_t(const any_regular_t&)>(name_t("tokenize_regular"),
                                                    &kvobraskflen::tokenize_regular);
    // This entry and "tokenize_serialization" are registered as unnamed_function_t, without the
    // call signature that the other entries state.
    pack.add_unnamed(name_t("dictionary_union"), velmor::function_pack_t::unnamed_function_t(
                                                     &kvobraskflen::merge_dictionary_set));
    pack.add_unnamed(name_t("tokenize_serialization"), velmor::function_pack_t::unnamed_function_t(
                                                           &kvobraskflen::tokenize_serialization));
    // Bound to this view, so the function needs the view alive, and with it the filter that
    // GetCurveData dereferences.
    pack.add_unnamed<array_t(const any_regular_t&)>(name_t("get_curve_data"),
                                                    boost::bind(&View::GetCurveData, this, _1));
    pack.add_unnamed<any_regular_t(const any_regular_t&)>(name_t("trace"),
                                                          boost::bind(&View::Trace, this, _1));
    struct Channel {
        const char* name;
        bool abbreviation;
        bool input;
    };
    // Columns are the script's name for the function, abbreviation and input.
    // "get_output_channel_abbrev" thus calls GetChannelName with abbreviation true and input
    // false.
    const Channel channels[] = {
        {"get_input_channel_name", false, true},
        {"get_output_channel_name", false, false},
        {"get_input_channel_abbrev", true, true},
        {"get_output_channel_abbrev", true, false},
    };
    for (const Channel& c : channels) {
        // The bind copies both flags, so the functions do not depend on this local table after the
        // method returns.
        pack.add_unnamed<any_regular_t(const any_regular_t&)>(
            name_t(c.name), boost::bind(&View::GetChannelName, this, _1, c.abbreviation, c.input));
    }
    // The array forms exist for output channels only; the last argument, input, is false in both.
    pack.add_unnamed<array_t()>(name_t("get_output_channel_abbrev_array"),
                                boost::bind(&View::GetChannelNameArray, this, true, false));
    pack.add_unnamed<array_t()>(name_t("get_output_channel_name_array"),
                                boost::bind(&View::GetChannelNameArray, this, false, false));
}

void BraskFlenAudioComponentEditorView::InitStandardReflectedVariableSet() {
    AppendStandardReflectedNames(reflectedNames);
}

any_regular_t BraskFlenAudioComponentEditorView::StandardReflectedVariableSet(name_t name,
                                                                              velmor::sheet_t* in) {
    return LookUpStandardVariable(reflectedNames, name, in);
}

void BraskFlenAudioComponentEditorView::SetupVirtualMachine(velmor::virtual_machine_t& machine) {
    functionPack.install_into(machine);
    // The layout's machine looks names up with a null sheet, whereas the overload for a sheet
    // passes the sheet itself.
    machine.install_variable_lookup(
        boost::bind(&BraskFlenAudioComponentEditorView::StandardReflectedVariableSet, this, _1,
                    static_cast<velmor::sheet_t*>(nullptr)));
}

void BraskFlenAudioComponentEditorView::SetupVirtualMachine(velmor::sheet_t& target) {
    functionPack.install_into(target.machine);
    // The lookup and the binder keep the address of target and of this view. They are stored in
    // the target's own machine, but the view must also outlive any evaluation, because the
    // reflected names belong to it.
    target.machine.install_variable_lookup(boost::bind(
        &BraskFlenAudioComponentEditorView::StandardReflectedVariableSet, this, _1, &target));
    // Compiled expressions of the sheet resolve their names once, as the lookup would: a
    // reflected name is its own name value, any other name the sheet's cell.
    target.machine.install_variable_binder([this, &target](name_t name) {
        // As the lookup finds them. The reflected names all begin with "align_" or "place_",
        // so a name beginning otherwise is none of them (not even by pointer) and goes to the
        // sheet at once; the others compare by pointer, then by text.
        const char first = name.c_str()[0];
        // The letter is only a quick filter. "in3" skips the loop, while a cell called "pan" runs
        // through it, matches nothing and still reaches the sheet below; an empty name starts with
        // NUL and skips it too.
        if (first == 'a' || first == 'p') {
            for (const name_t& reflected : reflectedNames) {
                if (reflected == name) {
                    // Bound as a constant, so a reflected name takes precedence over a sheet cell
                    // of the same name.
                    velmor::variable_binding_t binding;
                    binding.kind = velmor::variable_binding_t::kind_t::constant;
                    binding.value = any_regular_t(reflected);
                    return binding;
                }
            }
        }
        return target.bind_variable(name);
    });
}

any_regular_t BraskFlenAudioComponentEditorView::GetChannelName(const any_regular_t& index,
                                                                bool abbreviation, bool input) {
    // Dereferences the filter without a test, as the other forwarding methods do, so a script may
    // call these functions only in a view that has one.
    return controls::GetChannelName(*GetAudioComponent(), index, abbreviation, input);
}

array_t BraskFlenAudioComponentEditorView::GetChannelNameArray(bool abbreviation, bool input) {
    return controls::GetChannelNameArray(*GetAudioComponent(), abbreviation, input);
}

array_t BraskFlenAudioComponentEditorView::GetCurveData(const any_regular_t& argument) {
    return controls::GetCurveData(*GetAudioComponent(), argument);
}

any_regular_t BraskFlenAudioComponentEditorView::Trace(const any_regular_t& value) {
    // Handing the argument back unchanged lets a script wrap any expression in "trace" without
    // altering its result.
    return value;
}

// ---- Parameter binding -----------------------------------------------------------------------

void BraskFlenAudioComponentEditorView::OnParameterChanged(const any_regular_t& value, int index) {
    static BraskFlenTraceChannel trace("BraskFlenAudioComponentEditorView::OnParameterChanged");
    // Breaks the loop between the two directions: a change that came from the filter, or from the
    // constructor's starting values, is not sent back to it.
    if (pushingToSheet) {
        return;
    }
    // Narrowed before the comparison because parameters are floats: a cell holding the double 0.1
    // becomes 0.1f and equals a stored 0.1f, whereas comparing as double would see a difference
    // and write again. A value that is not a double is left to checked_value to reject.
    const auto v = static_cast<float>(value.checked_value<double>());
    const boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter = GetAudioComponent();
    if (!filter || v == filter->GetParameterValue(index)) {
        return;
    }
    filter->SetParameterValue(index, v);
    // The range 0 to 1 is only reported, not enforced: the value has already been set as it came.
    if (v < 0.0f || v > 1.0f) {
        trace.Write("(from UI) parameter out of range: index = ", index, v);
    }
}

void BraskFlenAudioComponentEditorView::SyncParameters() {
    static BraskFlenTraceChannel trace("BraskFlenAudioComponentEditorView::SyncParameters");
    // The observers of the base are polled first, before the flag is raised, so what their
    // callbacks change in the sheet can still reach the filter.
    AudioComponentEditorViewBase::SyncParameters();
    const boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter = GetAudioComponent();

    bool suspendedChanged = false;
    if (filter) {
        const bool suspended = filter->suspended_ != 0;
        if (suspended != lastSuspended) {
            lastSuspended = suspended;
            // Any number other than the current count forces a full push below: with a count of 7,
            // 6 is stored, the comparison fails and every parameter is sent again.
            lastDirtyCount = filter->GetParameterDirtyCount() - 1;
            suspendedChanged = true;
            OnSuspendedStateChanged(filter);
        }
    }

    // Covers everything down to the end of the method, including the update and the flush, so
    // reactions to the pushed values are not written back.
    const ScopedFlag pushing(pushingToSheet);
    if (!sheet || !filter) {
        return;
    }
    bool changed = false;
    // The count serves as a change stamp. While it stands still, a timer tick reads no parameter
    // here and usually ends at the test of changed below.
    if (lastDirtyCount != filter->GetParameterDirtyCount()) {
        changed = true;
        const int count = filter->GetParameterCount();
        // The count is read afresh, so it may exceed the number of names kept at construction; for
        // the indexes beyond them the name is built on the spot.
        for (int i = 0; i < count; ++i) {
            // The names were interned once, at construction.
            const name_t cell = static_cast<std::size_t>(i) < inCells_.size()
                                    ? inCells_[i]
                                    : ParameterCell("in", i);
            if (!sheet->has_input(cell)) {
                continue;
            }
            const float v = filter->GetParameterValue(i);
            sheet->set(cell, any_regular_t(static_cast<double>(v)));
            // An out-of-range value is still pushed to the sheet; the trace only records it.
            if (v < 0.0f || v > 1.0f) {
                trace.Write("(from component) parameter out of range: index = ", i, v);
            }
        }
    }
    if (timeFormatPending) {
        SetCellIfSettable("time_format", any_regular_t(velmor::dictionary_t(timeFormat)));
        // Cleared even if the script has no "time_format" cell, so the dictionary is offered once
        // for each time it is read.
        timeFormatPending = false;
        changed = true;
    }
    // Need not set changed itself: the altered dirty count above has already forced a full push,
    // so the update below covers this cell as well.
    if (suspendedChanged) {
        SetCellIfSettable("suspended", any_regular_t(lastSuspended));
    }
    if (!changed) {
        return;
    }
    SetCellIfSettable("sample_rate", any_regular_t(static_cast<double>(filter->sampleRate_)));
    SetCellIfSettable("current_duration", any_regular_t(filter->GetCurrentDuration()));
    // Taken over only when a push was made, so the next tick compares against the state just sent.
    lastDirtyCount = filter->GetParameterDirtyCount();
    sheet->reinitialize_interface_cells();
    sheet->update();
    if (flenRoot) {
        // Carries out the widget updates queued so far right away, while pushingToSheet is still
        // set.
        kvobraskflen::FlushDeferredCalls(flenRoot->GetViewHolder().GetUpdateQueue());
    }
}

void BraskFlenAudioComponentEditorView::OnSuspendedStateChanged(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    // Only one component has controls that depend on the suspended state; for the others, or
    // without a layout, nothing is done.
    if (!filter || filter->GetComponentID() != oxc::components::kAutoPhaseCorrectionComponentID ||
        !flenRoot) {
        return;
    }
    const bool suspended = filter->suspended_ != 0;
    const kvobraskflen::UI_FlenViewHolder& holder = flenRoot->GetViewHolder();
    // Enabled exactly while the filter is suspended; missing or mistyped controls are skipped.
    const auto follow = [suspended](kvoui::controls::UI_ControlView* control) {
        // Equality means the control is in the wrong state. When suspended is true and the control
        // is disabled, SetDisabled(false) enables it; when they differ, the control is already
        // right and is not touched.
        if (control != nullptr && control->IsDisabled() == suspended) {
            control->SetDisabled(!suspended);
        }
    };
    follow(dynamic_cast<kvoui::controls::UI_Checkbox*>(holder.GetControl(kGlobalTimeShift).get()));
    for (const UTF16String& id : kSuspendedPopups) {
        follow(dynamic_cast<kvoui::controls::UI_Popup*>(holder.GetControl(id).get()));
    }
}

// ---- Layout and gestures ---------------------------------------------------------------------

void BraskFlenAudioComponentEditorView::RecalcLayout() {
    if (!flenRoot) {
        return;
    }
    const auto [width, height] = flenRoot->GetViewHolder().GetLayoutSolver().solve_layout(0, 0, 0);
    RectF frame = UI_GetLocalRectF(true);
    // Compared as whole numbers because the solver returns integers: a frame 640.0 by 480.5
    // matches a solved 640 by 480 and is left alone. The early return also ends any chain in which
    // a resize asks for another recalculation.
    if (TruncateLength(frame.width) == width && TruncateLength(frame.height) == height) {
        return;
    }
    // Only the size is replaced; the position read from the current rectangle is kept.
    frame.width = static_cast<float>(width);
    frame.height = static_cast<float>(height);
    UI_SetLocalRectF(frame);
    // Sent after the new rectangle is in place, so a listener that asks for the size gets the new
    // one.
    FireContentSizeChanged();
}

bool BraskFlenAudioComponentEditorView::UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& event) {
    // The host's mouse action 1 (a drag in its numbering), aimed at the view itself: an event
    // that a control of the layout declined names that control as its target.
    const bool ownEvent = event.target == nullptr || event.target == this;
    if (ownEvent && event.type == kvoui::ui::UI_MouseEvent::Type::kDrag) {
        if (const boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter =
                GetAudioComponent()) {
            // Index -1 names no single parameter; ControlReleased ends the edit with the same
            // index, and the two must stay paired.
            filter->BeginParameterEdit(-1);
        }
    }
    // The result is false in every case, even when an edit was begun.
    return false;
}

void BraskFlenAudioComponentEditorView::ControlReleased() {
    // The filter is the only condition: whether UI_DoMouseEvent began an edit before is not
    // tracked here.
    if (const boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter = GetAudioComponent()) {
        filter->EndParameterEdit(-1);
    }
}

} // namespace oxcui::controls
