// Adapters of the toolkit's number controls: the edit number with its slider and ruler, and
// the curve editor with its rulers and response curve.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "kvoui/utility/RulerBase.hpp"
#include "script/dictionary_t.hpp"
#include "uit/controls/UI_CurveEditor.hpp"
#include "uit/controls/UI_EditNumber.hpp"
#include "uit/flen/FlenAdapter.hpp"

namespace uit::flen {

namespace {

using velmor::any_regular_t;
using velmor::dictionary_t;
using velmor::name_t;

bool Is(name_t kind, const char* text) {
    // Compared inline: a kind is tried against text after text, most differ at the first.
    return velmor::name_t::compare(kind.c_str(), text) == 0;
}

/// The first of `keys` that `d` holds as a number.
bool Find(const dictionary_t& d, std::initializer_list<const char*> keys, double& out) {
    for (const char* key : keys) {
        const any_regular_t* found = Lookup(d, key);
        if (found && found->is_type<double>()) {
            out = found->cast<double>();
            return true;
        }
    }
    return false;
}

/// The first of `keys` that `d` holds as something (not empty), or null.
const any_regular_t* FindValue(const dictionary_t& d, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const any_regular_t* found = Lookup(d, key);
        if (found && !found->is_type<velmor::empty_t>())
            return found;
    }
    return nullptr;
}

bool FindText(const dictionary_t& d, std::initializer_list<const char*> keys, UTF16String& out) {
    if (const any_regular_t* found = FindValue(d, keys)) {
        out = ValueText(*found);
        return true;
    }
    return false;
}

boost::intrusive_ptr<kvoui::utility::RulerBase> MakeRuler(double type) {
    if (type == 2.0)
        return new kvoui::utility::LogarithmicRuler;
    return new kvoui::utility::LinearRuler;
}

/// oxd_edit_number: a slider with a number field, label, unit and ruler, showing and writing
/// the bound cell. Its range comes from "min_max_filter" (a dictionary with min_value and
/// max_value, given in place or as a cell), else from the ruler's values. "horizontal_direction"
/// false makes the slider vertical.
class EditNumberAdapter : public FlenAdapter {
public:
    EditNumberAdapter(dictionary_t&& p, const kvobraskflen::FactoryToken& t)
        : FlenAdapter(std::move(p), t) {
        const UTF16String label = Label("name");
        // Made without a layout: "horizontal_direction" below marks it, before anything reads
        // the parts.
        edit_ = new uit::controls::UI_EditNumber(
            Bool("use_slider", true), true, Bool("use_inline", false), !label.empty(),
            Integer("slider_knob", 0, 0, 16), uit::controls::UI_EditNumber::WithoutLayout());
        SetNode(edit_);
        // Its settings mark the control's layout instead of laying it out at every one of them;
        // it is laid out when placed (or first drawn), so a control built hidden is not laid
        // out until it is shown.
        const uit::controls::UI_EditNumber::LayoutHold hold(*edit_);
        edit_->SetLabel(label);
        edit_->SetDigits(static_cast<unsigned>(Integer("digits", 5, 1, 32)));
        edit_->SetDecimalPlaces(static_cast<unsigned>(Integer("decimal_places", 0, 0, 12)));
        edit_->SetIncrement(Number("increment", 1.0));
        edit_->SetUnitLabel(Label("unit_label"));
        edit_->SetLogarithmic(Bool("logarithmic", false));
        edit_->SetInvertSlider(Bool("invert_slider", false));
        // horizontal_direction: false stands the slider up (the graphic equalizers' bands).
        edit_->SetVertical(!Bool("horizontal_direction", true));
        edit_->SetHotTextScale(Integer("hottext_scale", 0, -64, 64));
        if (Has("min_slider_width"))
            edit_->SetSliderLength(static_cast<float>(Integer("min_slider_width", 120, 0, 4000)));
        cell_ = Cell("bind");
        const any_regular_t* filterValue = Param("min_max_filter");
        if (filterValue && filterValue->is_type<name_t>())
            filterCell_ = Cell("min_max_filter", filterValue);
        const any_regular_t* rulerValue = Param("ruler_settings");
        if (rulerValue && rulerValue->is_type<name_t>())
            rulerCell_ = Cell("ruler_settings", rulerValue);
        // Settings that cells give are applied by the first calls of their watches, which read
        // the cells anyway (see `Connect`), when no setting is given in place and setting the
        // ruler up cannot fail: a "ruler_type" that is not a number keeps them applied here,
        // where its error is raised as the widget is made.
        const any_regular_t* rulerType = Param("ruler_type");
        settingsOnConnect_ =
            (rulerCell_ || filterCell_) && (rulerCell_ || !rulerValue) &&
            (filterCell_ || !filterValue) &&
            (!rulerType || rulerType->is_type<double>() || rulerType->is_type<bool>());
        if (!settingsOnConnect_) {
            dictionary_t ruler = DictionaryOrCell("ruler_settings", rulerCell_);
            dictionary_t filter = DictionaryOrCell("min_max_filter", filterCell_);
            // A range the filter gives stands over the ruler's: set first, it keeps the ruler
            // from setting a range only to be replaced.
            ApplyFilter(std::move(filter));
            ApplyRuler(std::move(ruler));
        }
        edit_->NotifyWhenChangedInteractively(
            Handler([this] { Write(cell_, any_regular_t(edit_->GetValue())); }));
    }
    void measure(velmor::extents_t& result) override {
        uit::controls::UI_EditNumber::RectF label, slider, ruler, field, unit, whole;
        edit_->GetDesiredLayout(label, slider, ruler, field, unit, whole);
        result.horizontal().length = static_cast<std::int32_t>(std::ceil(whole.width));
        result.vertical().length = static_cast<std::int32_t>(std::ceil(whole.height));
        if (!edit_->GetVertical()) {
            // Lined up by the start of its slider: after its label, or its own start without
            // one; and by the baseline of its label and value.
            result.horizontal().guides.push_back(static_cast<std::int32_t>(std::ceil(label.width)));
            result.vertical().guides.push_back(
                static_cast<std::int32_t>(slider.top) +
                TextBaseline(static_cast<std::int32_t>(std::ceil(slider.height))));
        }
    }
    void Connect() override {
        // The first calls of the settings' watches apply what the constructor left to them, with
        // the same settings of the control it would have made: the filter's range stands over
        // the ruler's, so the ruler's range waits for the filter's first call.
        std::optional<uit::controls::UI_EditNumber::LayoutHold> hold;
        if (settingsOnConnect_) {
            hold.emplace(*edit_);
            rulerRangeWaits_ = true;
        }
        Watch(rulerCell_, [this](const any_regular_t& v) {
            if (v.is_type<dictionary_t>())
                ApplyRuler(v.cast<dictionary_t>());
        });
        Watch(filterCell_, [this](const any_regular_t& v) {
            if (v.is_type<dictionary_t>())
                ApplyFilter(v.cast<dictionary_t>());
        });
        if (rulerRangeWaits_) {
            rulerRangeWaits_ = false;
            if (waitingRulerRange_ && !hasFilter_)
                edit_->SetMinMaxValue(waitingRulerRange_->first, waitingRulerRange_->second);
            waitingRulerRange_.reset();
        }
        hold.reset();
        Watch(cell_, [this](const any_regular_t& v) {
            if (v.is_type<double>())
                edit_->SetValue(v.cast<double>());
        });
    }

private:
    // Settings equal to those applied last give the same ruler and range again (the watches'
    // first calls repeat what the constructor applied): they are not applied twice.
    template <class Dictionary>
    void ApplyRuler(Dictionary&& d) {
        if (d.empty() || (appliedRuler_ && d == *appliedRuler_))
            return;
        static thread_local std::shared_ptr<const dictionary_t> lastRuler;
        std::shared_ptr<const dictionary_t> kept = Keep(std::forward<Dictionary>(d), lastRuler);
        SetUpRuler(ReadingOf(kept));
        appliedRuler_ = std::move(kept);
    }
    template <class Dictionary>
    void ApplyFilter(Dictionary&& d) {
        if (appliedFilter_ && d == *appliedFilter_)
            return;
        static thread_local std::shared_ptr<const dictionary_t> lastFilter;
        std::shared_ptr<const dictionary_t> kept = Keep(std::forward<Dictionary>(d), lastFilter);
        SetUpFilter(FilterReadingOf(kept));
        appliedFilter_ = std::move(kept);
    }
    /// The kept copy of settings `d`: the one kept last by an edit number of the thread
    /// (`last`) when it holds the same settings, as the edit numbers of a panel mostly share
    /// their ruler and range cells; else a new one, kept as `last`. A dictionary passed as a
    /// temporary is kept as it is, one read from a cell is copied.
    template <class Dictionary>
    static std::shared_ptr<const dictionary_t> Keep(Dictionary&& d,
                                                    std::shared_ptr<const dictionary_t>& last) {
        if (!last || !(*last == d))
            last = std::make_shared<const dictionary_t>(std::forward<Dictionary>(d));
        return last;
    }
    /// What `SetUpRuler` reads from ruler settings: the numbers found (each the first of its
    /// keys that the settings hold as a number), the values of the captions and where the texts
    /// go. It points into the settings it was read from.
    struct RulerReading {
        double type = 1, start = 0, end = 1, step = 0, logSeed = 0, logStep = 0;
        bool hasType = false, hasStart = false, hasEnd = false, hasStep = false, hasLogSeed = false,
             hasLogStep = false;
        const any_regular_t* label1 = nullptr;
        const any_regular_t* label2 = nullptr;
        int text = uit::controls::UI_EditNumber::kRulerTextRightBottom;
    };
    static RulerReading ReadRuler(const dictionary_t& d) {
        RulerReading r;
        r.hasType = Find(d, {"ruler_type", "type"}, r.type);
        r.hasStart = Find(d, {"start_value", "min_value", "min", "minimum", "first"}, r.start);
        r.hasEnd = Find(d, {"end_value", "max_value", "max", "maximum", "last"}, r.end);
        r.hasStep = Find(d, {"step_factor", "ruler_step_factor"}, r.step);
        r.hasLogSeed = Find(d, {"log_seed"}, r.logSeed);
        r.hasLogStep = Find(d, {"log_step"}, r.logStep);
        r.label1 = FindValue(d, {"label1", "ruler_label1"});
        r.label2 = FindValue(d, {"label2", "ruler_label2"});
        // "text_placement" puts the ruler's texts (and its ticks) before the slider
        // (left_top), after it (right_bottom, the default) or nowhere (none: ticks after it).
        using Edit = uit::controls::UI_EditNumber;
        const any_regular_t* placement = Lookup(d, "text_placement");
        if (placement && placement->is_type<name_t>()) {
            const name_t where = placement->cast<name_t>();
            if (Is(where, "left_top") || Is(where, "align_left") || Is(where, "align_top"))
                r.text = Edit::kRulerTextLeftTop;
            else if (Is(where, "none"))
                r.text = Edit::kRulerTextNone;
        }
        return r;
    }
    /// The reading of the kept settings `d`, read once for the edit numbers of a thread that
    /// keep the same copy (see `Keep`).
    static RulerReading ReadingOf(const std::shared_ptr<const dictionary_t>& d) {
        static thread_local std::shared_ptr<const dictionary_t> read;
        static thread_local RulerReading reading;
        if (read != d) {
            reading = ReadRuler(*d);
            read = d;
        }
        return reading;
    }
    void SetUpRuler(const RulerReading& r) {
        double type = Number("ruler_type", 1);
        if (r.hasType)
            type = r.type;
        // The ruler `MakeRuler` makes, its type known without asking the ruler.
        kvoui::utility::LogarithmicRuler* log =
            type == 2.0 ? new kvoui::utility::LogarithmicRuler : nullptr;
        boost::intrusive_ptr<kvoui::utility::RulerBase> ruler =
            log ? static_cast<kvoui::utility::RulerBase*>(log) : new kvoui::utility::LinearRuler;
        const double start = r.start, end = r.end;
        const bool hasStart = r.hasStart, hasEnd = r.hasEnd;
        if (hasStart || hasEnd)
            ruler->SetValueRange(start, end);
        if (r.hasStep)
            ruler->SetStepFactor(r.step);
        if (log) {
            if (r.hasLogSeed)
                log->SetLogSeed(r.logSeed);
            if (r.hasLogStep)
                log->SetLogStep(r.logStep);
        }
        // Captions at the ruler's ends: from the ruler settings, or the widget's own
        // descriptions of its two ends.
        UTF16String label1, label2;
        if (r.label1)
            label1 = ValueText(*r.label1);
        if (r.label2)
            label2 = ValueText(*r.label2);
        if (label1.empty())
            label1 = Label("ruler_label1");
        if (label1.empty())
            label1 = Label("description1");
        if (label2.empty())
            label2 = Label("description2");
        using Edit = uit::controls::UI_EditNumber;
        const int text = r.text;
        edit_->SetRuler(
            ruler, text == Edit::kRulerTextLeftTop ? Edit::kRulerLeftTop : Edit::kRulerRightBottom,
            text, UTF16String());
        edit_->SetRulerLabels(label1, label2);
        if (rulerRangeWaits_ && (hasStart || hasEnd))
            waitingRulerRange_.emplace(std::min(start, end), std::max(start, end));
        else if (!hasFilter_ && (hasStart || hasEnd))
            edit_->SetMinMaxValue(std::min(start, end), std::max(start, end));
    }
    /// What `SetUpFilter` reads from range settings: each end, the first of its keys that the
    /// settings hold as a number.
    struct FilterReading {
        double low = 0, high = 0;
        bool hasLow = false, hasHigh = false;
    };
    /// The reading of the kept settings `d`, read once for the edit numbers of a thread that
    /// keep the same copy (see `Keep`).
    static FilterReading FilterReadingOf(const std::shared_ptr<const dictionary_t>& d) {
        static thread_local std::shared_ptr<const dictionary_t> read;
        static thread_local FilterReading reading;
        if (read != d) {
            reading = FilterReading();
            reading.hasLow = Find(*d, {"min_value", "min", "minimum"}, reading.low);
            reading.hasHigh = Find(*d, {"max_value", "max", "maximum"}, reading.high);
            read = d;
        }
        return reading;
    }
    void SetUpFilter(const FilterReading& r) {
        double low = r.low, high = r.high;
        const bool hasLow = r.hasLow, hasHigh = r.hasHigh;
        if (!hasLow && !hasHigh)
            return;
        hasFilter_ = true;
        if (!hasLow)
            low = -1e300;
        if (!hasHigh)
            high = 1e300;
        edit_->SetMinMaxValue(low, high);
    }

    boost::intrusive_ptr<uit::controls::UI_EditNumber> edit_;
    name_t cell_, filterCell_, rulerCell_;
    bool hasFilter_ = false;
    /// The ruler and range settings come from cells and are applied at `Connect`.
    bool settingsOnConnect_ = false;
    /// While `Connect` applies them: the range of the ruler waits for the filter's.
    bool rulerRangeWaits_ = false;
    std::optional<std::pair<double, double>> waitingRulerRange_;
    std::shared_ptr<const dictionary_t> appliedRuler_, appliedFilter_;
};

/// oxd_curve_editor: a curve editor over the bound curve cell, a dictionary whose
/// "curve_points" are [horizontal, vertical] pairs ("num_active_points", when present, says how
/// many are in use). "bind_response" names a cell with the response curve (an array of
/// numbers), a "selected_node" cell follows the editor, a "use_splines" cell (or value) sets
/// whether the curve through the points is a spline, and "settings" (in place or a cell) gives
/// units, labels and the point flags.
class CurveEditorAdapter : public FlenAdapter {
public:
    CurveEditorAdapter(dictionary_t&& p, const kvobraskflen::FactoryToken& t)
        : FlenAdapter(std::move(p), t) {
        editor_ = new uit::controls::UI_CurveEditor(MakeRuler(Number("horizontal_ruler_type", 1)),
                                                    MakeRuler(Number("vertical_ruler_type", 1)));
        SetNode(editor_);
        width_ = Integer("content_width", 300, 10, 4000);
        height_ = Integer("content_height", 200, 10, 4000);
        cell_ = Cell("bind");
        response_ = Cell("bind_response");
        if (Param("selected_node") && Param("selected_node")->is_type<name_t>())
            selected_ = Cell("selected_node");
        if (Param("use_splines") && Param("use_splines")->is_type<name_t>())
            splines_ = Cell("use_splines");
        if (Param("settings") && Param("settings")->is_type<name_t>())
            settingsCell_ = Cell("settings");
        for (const char* range : {"horizontal_start_value", "horizontal_end_value",
                                  "vertical_start_value", "vertical_end_value"}) {
            if (Param(range) && Param(range)->is_type<name_t>())
                rangeCells_.push_back(Cell(range));
        }
        editor_->SetHorizontalLabel1(Label("horizontal_label1"));
        editor_->SetVerticalLabel1(Label("vertical_label1"));
        editor_->SetVerticalLabel2(Label("vertical_label2"));
        editor_->SetHorizontalEditDialogLabel(Label("horizontal_edit_label"));
        editor_->SetVerticalEditDialogLabel(Label("vertical_edit_label"));
        editor_->SetDrawHorizontalMinorTicks(
            Bool("draw_horizontal_minor_ticks", Bool("draw_minor_ticks", false)));
        editor_->SetDrawVerticalMinorTicks(
            Bool("draw_vertical_minor_ticks", Bool("draw_minor_ticks", false)));
        editor_->SetDrawLinearReference(Bool("draw_linear_reference", false));
        // An editor with a spline mode or numbered segments edits a curve: it is drawn through
        // the points, as a spline while the "use_splines" cell (or value) is true.
        editor_->SetDrawSegmentNumbers(Bool("draw_segment_numbers", false));
        editor_->SetConnectPoints(Has("use_splines") || Has("draw_segment_numbers"));
        if (Has("use_splines") && !splines_)
            editor_->SetUseSplines(Bool("use_splines", false));
        ApplySettings(DictionaryOrCell("settings"));
        ApplyRanges();
        editor_->NotifyWhenChangedInteractively(Handler([this] { WriteBack(); }));
        editor_->NotifyWhenChanged(Handler([this] { WriteBack(); }));
    }
    void measure(velmor::extents_t& result) override {
        result.horizontal().length =
            width_ + 2 * static_cast<std::int32_t>(editor_->GetOuterFrame()) + 40;
        result.vertical().length =
            height_ + 2 * static_cast<std::int32_t>(editor_->GetOuterFrame()) + 24;
    }
    void Connect() override {
        Watch(settingsCell_, [this](const any_regular_t& v) {
            if (v.is_type<dictionary_t>()) {
                ApplySettings(v.cast<dictionary_t>());
                ApplyRanges();
            }
        });
        for (name_t range : rangeCells_)
            Watch(range, [this](const any_regular_t&) { ApplyRanges(); });
        Watch(response_, [this](const any_regular_t& v) {
            if (!v.is_type<velmor::array_t>())
                return;
            std::vector<double> values;
            for (const any_regular_t& x : v.cast<velmor::array_t>())
                values.push_back(x.is_type<double>() ? x.cast<double>() : 0.0);
            editor_->SetResponseData(values, 0);
        });
        Watch(splines_, [this](const any_regular_t& v) {
            editor_->SetUseSplines(SameValue(v, any_regular_t(true)));
        });
        Watch(selected_, [this](const any_regular_t& v) {
            if (v.is_type<double>() && !writing_)
                editor_->SetSelectedNode(v.checked_integer());
        });
        Watch(cell_, [this](const any_regular_t& v) { ShowCurve(v); });
    }

private:
    /// A setting: from the settings dictionary first, then the widget's own parameter (a
    /// number, or a cell holding one).
    const any_regular_t* Setting(const char* name) const {
        auto found = settings_.find(name_t(name));
        if (found != settings_.end())
            return &found->second;
        return Param(name);
    }
    double RangeValue(const char* name, double fallback) const {
        const any_regular_t* v = Setting(name);
        if (!v)
            return fallback;
        if (v->is_type<double>())
            return v->cast<double>();
        if (v->is_type<name_t>()) {
            any_regular_t x = Holder().ReadCell(v->cast<name_t>());
            if (x.is_type<double>())
                return x.cast<double>();
        }
        return fallback;
    }
    void ApplyRanges() {
        // The larger vertical value is at the top, whichever end the settings give first
        // (a range "from -30 to 20" shows 20 at the top, as one from 48 to -48 shows 48).
        const double start = RangeValue("vertical_start_value", 1);
        const double end = RangeValue("vertical_end_value", 0);
        const double top = std::isnan(start) || std::isnan(end) ? start : std::max(start, end);
        const double bottom = std::isnan(start) || std::isnan(end) ? end : std::min(start, end);
        for (const char* axis : {"horizontal", "vertical"}) {
            const std::string prefix(axis);
            const any_regular_t* step = Setting((prefix + "_step_factor").c_str());
            const auto& ruler = prefix == "horizontal" ? editor_->GetHorizontalRuler()
                                                       : editor_->GetVerticalRuler();
            if (step && step->is_type<double>() && ruler)
                ruler->SetStepFactor(step->cast<double>());
        }
        editor_->SetRanges(RangeValue("horizontal_start_value", 0),
                           RangeValue("horizontal_end_value", 1), top, bottom);
        // Vertical limits narrower than the full range show that part of it.
        const double high = RangeValue("vertical_max", std::max(top, bottom));
        const double low = RangeValue("vertical_min", std::min(top, bottom));
        if (high != std::max(top, bottom) || low != std::min(top, bottom)) {
            editor_->SetCurrentRange(editor_->GetHorizontalStart(), editor_->GetHorizontalEnd(),
                                     top >= bottom ? high : low, top >= bottom ? low : high);
        }
    }
    static std::vector<unsigned char> Flags(const dictionary_t& d,
                                            std::initializer_list<const char*> keys, bool& found) {
        std::vector<unsigned char> flags;
        found = false;
        for (const char* key : keys) {
            auto f = d.find(name_t(key));
            if (f == d.end())
                continue;
            found = true;
            if (f->second.is_type<velmor::array_t>()) {
                for (const any_regular_t& x : f->second.cast<velmor::array_t>())
                    flags.push_back(SameValue(x, any_regular_t(true)) ? 1 : 0);
            } else {
                // One flag for every point.
                flags.assign(64, SameValue(f->second, any_regular_t(true)) ? 1 : 0);
            }
            break;
        }
        return flags;
    }
    void ApplySettings(const dictionary_t& d) {
        settings_ = d;
        double horizontalType = Number("horizontal_ruler_type", 1),
               verticalType = Number("vertical_ruler_type", 1);
        const bool h = Find(d, {"horizontal_ruler_type"}, horizontalType);
        const bool v = Find(d, {"vertical_ruler_type"}, verticalType);
        if (h || v)
            editor_->SetRulers(MakeRuler(horizontalType), MakeRuler(verticalType));
        UTF16String text;
        if (FindText(d, {"horizontal_unit"}, text))
            editor_->SetHorizontalEditDialogUnit(text);
        if (FindText(d, {"vertical_unit"}, text))
            editor_->SetVerticalEditDialogUnit(text);
        auto unique = d.find(name_t("unique_horizontal"));
        if (unique != d.end())
            editor_->SetUniqueHorizontalPositions(SameValue(unique->second, any_regular_t(true)));
        auto canDelete = d.find(name_t("can_delete"));
        if (canDelete != d.end())
            editor_->SetEnableDeletePoints(SameValue(canDelete->second, any_regular_t(true)));
        bool found = false;
        std::vector<unsigned char> flags = Flags(d, {"point_visible", "visible"}, found);
        if (found)
            editor_->SetVisiblePoints(flags);
        flags = Flags(d, {"point_deletable", "deletable"}, found);
        if (found)
            editor_->SetDeletablePoints(flags);
        flags = Flags(d, {"move_horizontal", "moveable_horizontal"}, found);
        if (found)
            editor_->SetMoveablePoints(flags, true);
        flags = Flags(d, {"move_vertical", "moveable_vertical"}, found);
        if (found)
            editor_->SetMoveablePoints(flags, false);
        double max = 0;
        if (Find(d, {"max_points"}, max) && max >= 0 && max < 1e6)
            editor_->SetMaxPointCount(static_cast<std::size_t>(max));
        for (const char* key : {"curve_point_labels", "labels"}) {
            auto labels = d.find(name_t(key));
            if (labels != d.end() && labels->second.is_type<velmor::array_t>()) {
                std::vector<UTF16String> texts;
                for (const any_regular_t& x : labels->second.cast<velmor::array_t>())
                    texts.push_back(ValueText(x));
                editor_->SetPointLabels(texts);
                break;
            }
        }
        double grid = 0;
        if (Find(d, {"grid_color"}, grid)) {
            const float g = static_cast<float>(std::clamp(grid, 0.0, 1.0));
            editor_->SetGridColor(kvoui::pintel::ColorRGBA(g, g, g, 1.0f));
        }
        for (const char* key : {"horizontal_label1", "vertical_label1", "vertical_label2"}) {
            UTF16String label;
            if (!FindText(d, {key}, label))
                continue;
            if (std::strcmp(key, "horizontal_label1") == 0)
                editor_->SetHorizontalLabel1(label);
            else if (std::strcmp(key, "vertical_label1") == 0)
                editor_->SetVerticalLabel1(label);
            else
                editor_->SetVerticalLabel2(label);
        }
    }
    void ShowCurve(const any_regular_t& v) {
        if (writing_ || !v.is_type<dictionary_t>())
            return;
        last_ = v.cast<dictionary_t>();
        std::vector<uit::controls::UI_CurveEditor::CurvePoint> points;
        auto found = last_.find(name_t("curve_points"));
        std::int32_t active = -1;
        velmor::dictionary_try_get_integer(last_, name_t("num_active_points"), active);
        if (found != last_.end() && found->second.is_type<velmor::array_t>()) {
            const auto& array = found->second.cast<velmor::array_t>();
            for (std::size_t i = 0; i < array.size(); ++i) {
                if (active >= 0 && static_cast<std::int32_t>(i) >= active)
                    break;
                const any_regular_t& point = array[i];
                if (point.is_type<velmor::array_t>() && point.cast<velmor::array_t>().size() >= 2 &&
                    point.cast<velmor::array_t>()[0].is_type<double>() &&
                    point.cast<velmor::array_t>()[1].is_type<double>()) {
                    points.emplace_back(
                        static_cast<std::uint32_t>(i),
                        std::make_pair(point.cast<velmor::array_t>()[0].cast<double>(),
                                       point.cast<velmor::array_t>()[1].cast<double>()));
                }
            }
        }
        editor_->SetCurvePoints(points);
    }
    void WriteBack() {
        if (writing_)
            return;
        writing_ = true;
        try {
            dictionary_t curve = last_;
            velmor::array_t array;
            auto old = last_.find(name_t("curve_points"));
            const std::vector<uit::controls::UI_CurveEditor::CurvePoint> points =
                editor_->GetCurvePoints();
            for (const auto& point : points) {
                velmor::array_t pair;
                pair.push_back(any_regular_t(point.coordinates.first));
                pair.push_back(any_regular_t(point.coordinates.second));
                array.push_back(any_regular_t(std::move(pair)));
            }
            // Points beyond the active ones keep their stored values.
            if (old != last_.end() && old->second.is_type<velmor::array_t>()) {
                const auto& previous = old->second.cast<velmor::array_t>();
                for (std::size_t i = array.size(); i < previous.size(); ++i)
                    array.push_back(previous[i]);
            }
            curve[name_t("curve_points")] = any_regular_t(std::move(array));
            if (curve.find(name_t("num_active_points")) != curve.end())
                curve[name_t("num_active_points")] =
                    any_regular_t(static_cast<double>(points.size()));
            last_ = curve;
            Write(cell_, any_regular_t(curve));
            if (selected_)
                Write(selected_, any_regular_t(static_cast<double>(editor_->GetSelectedNode())));
        } catch (...) {
            writing_ = false;
            throw;
        }
        writing_ = false;
    }

    boost::intrusive_ptr<uit::controls::UI_CurveEditor> editor_;
    std::int32_t width_ = 300, height_ = 200;
    name_t cell_, response_, selected_, splines_, settingsCell_;
    std::vector<name_t> rangeCells_;
    dictionary_t settings_;
    dictionary_t last_;
    bool writing_ = false;
};

} // namespace

std::unique_ptr<kvobraskflen::UI_KVOClientWidgetFlenAdapter>
MakeNumberAdapter(name_t kind, dictionary_t&& p, const kvobraskflen::FactoryToken& t) {
    if (Is(kind, "oxd_edit_number"))
        return std::make_unique<EditNumberAdapter>(std::move(p), t);
    if (Is(kind, "oxd_curve_editor"))
        return std::make_unique<CurveEditorAdapter>(std::move(p), t);
    return nullptr;
}

} // namespace uit::flen
