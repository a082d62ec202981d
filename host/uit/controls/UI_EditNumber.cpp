#include "uit/controls/UI_EditNumber.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "kvoui/controls/ControlDrawing.hpp"
#include "kvoui/ui/Theme.hpp"

namespace uit::controls {

namespace drawing = kvoui::controls::drawing;
using kvoui::controls::UI_InteractiveControlChangedMessage;

namespace {
constexpr float kLabelGap = 8.0f;
constexpr float kInlineLabelHeight = 14.0f;
constexpr float kTextPadding = 4.0f;
constexpr float kTextSize = 11.0f;
// Values beyond this are not measured for the field; it then holds its digits.
constexpr double kLargestMeasuredValue = 1e12;
constexpr float kTrackHeight = 14.0f;
// A frame too low for the track and its ruler squeezes the track, never below this.
constexpr float kLowestTrack = 8.0f;
constexpr float kVerticalGap = 4.0f;
// Texts whose widths a control keeps: its label, unit, digits, the ends of its range and "0",
// with room for a range or label that changed.
constexpr std::size_t kMeasuredWidths = 8;
// Field texts the controls of a thread keep for one another.
constexpr std::size_t kRecentFieldTexts = 4;
// The same number bit for bit (a NaN is the same as itself, -0 is not 0).
bool SameNumber(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

UI_EditNumber::UI_EditNumber() {
    SetMinMaxValue(0.0, 100.0);
}

UI_EditNumber::UI_EditNumber(bool slider, bool hotText, bool useInline, bool useLabel,
                             int sliderKnob)
    : UI_EditNumber(slider, hotText, useInline, useLabel, sliderKnob, WithoutLayout()) {
    LayOut(); // that constructor invalidated the control already
}

UI_EditNumber::UI_EditNumber(bool slider, bool hotText, bool useInline, bool useLabel,
                             int sliderKnob, WithoutLayout)
    : slider_(slider), hotText_(hotText), useInline_(useInline), useLabel_(useLabel),
      sliderKnob_(sliderKnob) {
    // The range `SetMinMaxValue` sets, without its layout.
    UI_InteractiveControlView::SetMinValue(0.0);
    UI_InteractiveControlView::SetMaxValue(100.0);
    UI_Invalidate();
}

void UI_EditNumber::SetValue(double value) {
    UI_InteractiveControlView::SetValue(value);
}

void UI_EditNumber::SetMinValue(double min) {
    LayOutHeld();
    UI_InteractiveControlView::SetMinValue(min);
}

void UI_EditNumber::SetMaxValue(double max) {
    LayOutHeld();
    UI_InteractiveControlView::SetMaxValue(max);
}

void UI_EditNumber::SetMinMaxValue(double min, double max, double) {
    UI_InteractiveControlView::SetMinValue(min);
    UI_InteractiveControlView::SetMaxValue(max);
    // The field holds the range's widest value.
    RecalcLayout();
}

float UI_EditNumber::MeasureText(const UTF16String& text) const {
    if (text.empty()) {
        return 0.0f;
    }
    if (const kvoui::pintel::SupplierInterface* supplier = UI_GetDrawSupplier()) {
        MeasuredWidths& measured = Kept().measured;
        auto& widths = measured.widths;
        if (measured.supplier != supplier) {
            measured.supplier = supplier;
            measured.font.reset();
            widths.clear();
        }
        for (const auto& [measuredText, width] : widths) {
            if (measuredText == text) {
                return width;
            }
        }
        // In the font `drawing::TextWidth` measures with, at the control's size.
        if (!measured.font) {
            measured.font = drawing::TextFont(*supplier, kTextSize);
        }
        const float width = measured.font ? measured.font->MeasureTextWidth(text) : 0.0f;
        if (widths.size() == kMeasuredWidths) {
            widths.erase(widths.begin());
        } else if (widths.empty()) {
            widths.reserve(kMeasuredWidths);
        }
        widths.emplace_back(text, width);
        return width;
    }
    return 6.5f * static_cast<float>(text.size()); // no fonts to measure with
}

bool UI_EditNumber::ShowsLabel() const {
    // An inline control shows its label on its own line even without a label column.
    return (useLabel_ || useInline_) && !label_.empty();
}

float UI_EditNumber::FieldWidth() const {
    if (!hotText_) {
        return 0.0f;
    }
    // As wide as its digits (a sign before them when the range goes below zero), or as the
    // widest end of the range where that is wider. The texts are made again only when what
    // they show changed: the control is laid out again far more often than its range changes.
    FieldTexts& texts = Kept().fieldTexts;
    const double min = GetMinValue(), max = GetMaxValue();
    const auto same = [&](const FieldTexts& t) {
        return t.valid && t.digits == digits_ && t.places == decimalPlaces_ &&
               SameNumber(t.min, min) && SameNumber(t.max, max);
    };
    // A panel gives control after control the same digits and range (each control made with
    // the default range first): the texts made last by the controls of the thread serve the
    // next control that shows the same.
    struct Recent {
        FieldTexts texts[kRecentFieldTexts];
        std::size_t next = 0;
    };
    static thread_local Recent recent;
    if (!same(texts)) {
        for (const FieldTexts& made : recent.texts) {
            if (same(made)) {
                texts = made;
                break;
            }
        }
        texts.measured = false; // measured by another control, or for other texts
    }
    if (!same(texts)) {
        const unsigned places = std::min(decimalPlaces_, std::max(digits_, 1u));
        std::string digits(std::max(digits_, 1u) - places, '0');
        if (places > 0) {
            digits += "." + std::string(places, '0');
        }
        if (min < 0.0) {
            digits.insert(0, "-");
        }
        texts.digitsText = kvocore::utility::UTF8to16(digits);
        texts.ends.clear();
        for (double end : {min, max}) {
            if (std::isfinite(end) && std::fabs(end) < kLargestMeasuredValue) {
                texts.ends.push_back(drawing::FormatNumber(end, static_cast<int>(decimalPlaces_)));
            }
        }
        texts.digits = digits_;
        texts.places = decimalPlaces_;
        texts.min = min;
        texts.max = max;
        texts.valid = true;
        recent.texts[recent.next] = texts;
        recent.next = (recent.next + 1) % kRecentFieldTexts;
    }
    // The widest of the texts, as `MeasureText` measures them with the same supplier.
    const kvoui::pintel::SupplierInterface* supplier = UI_GetDrawSupplier();
    if (texts.measured && texts.measuredWith == supplier) {
        return texts.width;
    }
    float width = MeasureText(texts.digitsText);
    for (const UTF16String& end : texts.ends) {
        width = std::max(width, MeasureText(end));
    }
    texts.measured = true;
    texts.measuredWith = supplier;
    texts.width = width + kTextPadding;
    return texts.width;
}

float UI_EditNumber::UnitWidth() const {
    if (unit_.empty()) {
        return 0.0f;
    }
    const float reserved = static_cast<float>(unitLength_) * MeasureText(u"0");
    return kTextPadding + std::max(MeasureText(unit_), reserved);
}

void UI_EditNumber::SetRuler(boost::intrusive_ptr<kvoui::utility::RulerBase> ruler, int placement,
                             int textPlacement, const UTF16String& text) {
    ruler_ = std::move(ruler);
    rulerPlacement_ = placement;
    rulerTextPlacement_ = textPlacement;
    rulerText_ = text;
    RecalcLayout();
}

void UI_EditNumber::SetRulerType(kvoui::utility::RulerBase::Type type) {
    LayOutHeld();
    using Type = kvoui::utility::RulerBase::Type;
    boost::intrusive_ptr<kvoui::utility::RulerBase> ruler;
    if (type == Type::kLogarithmic) {
        ruler = new kvoui::utility::LogarithmicRuler();
    } else if (type != Type::kNone) {
        ruler = new kvoui::utility::RulerBase(type);
    }
    if (ruler) {
        ruler->SetValueRange(GetMinValue(), GetMaxValue());
    }
    ruler_ = ruler;
}

UI_EditNumber::RectF UI_EditNumber::GetDesiredLayout(RectF& label, RectF& slider, RectF& ruler,
                                                     RectF& hotText, RectF& unit,
                                                     RectF& whole) const {
    if (vertical_) {
        return GetDesiredVerticalLayout(label, slider, ruler, hotText, unit, whole);
    }
    // One row for the label, the track, the field and the unit, with the ruler's rows above
    // and below the track.
    const RulerRows rows = GetRulerRows();
    const float top = rows.Above();
    float x = 0.0f;
    // An inline label (one without a label column) has a line of its own above the slider
    // and its ruler.
    const bool labelAbove = ShowsLabel() && !useLabel_;
    const float line = labelAbove ? kInlineLabelHeight : 0.0f;
    const float trackTop = line + top;
    // Whole units, so that the slider starts on the label guide that lines edits up.
    float labelWidth = ShowsLabel() ? std::ceil(kLabelGap + MeasureText(label_)) : 0.0f;
    label = labelAbove ? RectF(x, 0, labelWidth, kInlineLabelHeight)
                       : RectF(x, trackTop, labelWidth, kTrackHeight);
    x += labelAbove ? 0.0f : labelWidth;
    float sliderWidth = slider_ ? (sliderLength_ > 0 ? sliderLength_ : 120.0f) : 0.0f;
    slider = RectF(x, trackTop, sliderWidth, kTrackHeight);
    // The ruler's side of texts (or of ticks, when it shows none).
    if (HasRulerText(true) || (!HasRulerText(false) && rows.Below() == 0.0f)) {
        ruler = RectF(x, line, sliderWidth, rows.Above());
    } else {
        ruler = RectF(x, trackTop + kTrackHeight, sliderWidth, rows.Below());
    }
    if (!ruler_ || !slider_) {
        ruler = RectF();
    }
    x += sliderWidth + (slider_ ? 6.0f : 0.0f);
    float fieldWidth = FieldWidth();
    hotText = RectF(x, trackTop, fieldWidth, kTrackHeight);
    x += fieldWidth;
    float unitWidth = UnitWidth();
    unit = RectF(x, trackTop, unitWidth, kTrackHeight);
    x += unitWidth;
    whole = RectF(0, 0, labelAbove ? std::max(x, labelWidth) : x,
                  trackTop + kTrackHeight + rows.Below());
    return whole;
}

UI_EditNumber::RectF UI_EditNumber::GetDesiredVerticalLayout(RectF& label, RectF& slider,
                                                             RectF& ruler, RectF& hotText,
                                                             RectF& unit, RectF& whole) const {
    // Whole units, so that the slider starts on the label guide that lines edits up.
    float labelWidth = ShowsLabel() ? std::ceil(kLabelGap + MeasureText(label_)) : 0.0f;
    float sliderLength = slider_ ? (sliderLength_ > 0 ? sliderLength_ : 120.0f) : 0.0f;
    float sliderWidth = slider_ ? kTrackHeight : 0.0f;
    float rulerLeft = 0.0f, rulerRight = 0.0f;
    GetRulerColumns(sliderLength, rulerLeft, rulerRight);
    float rulerWidth = rulerLeft + rulerRight;
    float fieldWidth = FieldWidth();
    float unitWidth = UnitWidth();
    float width = std::max({labelWidth, sliderWidth + rulerWidth, fieldWidth, unitWidth, 1.0f});
    float y = 0.0f;
    label = RectF(0, y, labelWidth > 0 ? width : 0.0f, labelWidth > 0 ? kTrackHeight : 0.0f);
    y += label.height + (label.height > 0 ? kVerticalGap : 0.0f);
    // Track and ruler are centred together in the column; the ruler rectangle is the side of
    // its texts (or of its ticks).
    float trackLeft = (width - sliderWidth - rulerWidth) / 2 + rulerLeft;
    slider = RectF(trackLeft, y, sliderWidth, sliderLength);
    if (rulerLeft > 0 && (HasRulerText(true) || rulerRight == 0)) {
        ruler = RectF(trackLeft - rulerLeft, y, rulerLeft, sliderLength);
    } else {
        ruler =
            rulerRight > 0 ? RectF(trackLeft + sliderWidth, y, rulerRight, sliderLength) : RectF();
    }
    y += sliderLength + (slider_ ? kVerticalGap : 0.0f);
    hotText = RectF(0, y, hotText_ ? width : 0.0f, hotText_ ? kTrackHeight : 0.0f);
    y += hotText.height;
    unit = RectF(0, y, unitWidth > 0 ? width : 0.0f, unitWidth > 0 ? kTrackHeight : 0.0f);
    y += unit.height;
    whole = RectF(0, 0, width, y);
    return whole;
}

UI_EditNumber::LayoutHold::LayoutHold(UI_EditNumber& edit)
    : edit_(edit), outer_(!edit.layoutHeld_) {
    edit_.layoutHeld_ = true;
}

UI_EditNumber::LayoutHold::~LayoutHold() {
    if (outer_) {
        edit_.layoutHeld_ = false;
    }
}

void UI_EditNumber::HoldSliderLength() {
    // Without a marked layout there is nothing to lay out; one marked before an earlier change
    // of the length keeps the length it was marked with.
    if (layoutPending_ && !markedSliderLength_) {
        markedSliderLength_ = true;
        markedLength_ = sliderLength_;
    }
}

void UI_EditNumber::LayOutMarked() {
    if (!markedSliderLength_) {
        LayOut();
        return;
    }
    markedSliderLength_ = false;
    const float length = sliderLength_;
    sliderLength_ = markedLength_;
    LayOut();
    sliderLength_ = length;
}

void UI_EditNumber::RecalcLayout() {
    if (layoutHeld_) {
        // Marked again: the layout is that of the settings as they are now.
        layoutPending_ = true;
        markedSliderLength_ = false;
    } else {
        // This layout stands for one still marked.
        layoutPending_ = false;
        markedSliderLength_ = false;
        LayOut();
    }
    UI_Invalidate();
}

void UI_EditNumber::LayOut() {
    RectF whole;
    GetDesiredLayout(labelRect_, sliderRect_, rulerRect_, fieldRect_, unitRect_, whole);
    RectF own = UI_GetLocalRectF(false);
    if (vertical_) {
        // The column is centred in the frame; the slider takes the height the others leave.
        float dx = own.width > whole.width ? (own.width - whole.width) / 2 : 0.0f;
        for (RectF* r : {&labelRect_, &sliderRect_, &rulerRect_, &fieldRect_, &unitRect_}) {
            r->left += dx;
        }
        if (own.height > 0.0f && sliderStretches_ && slider_) {
            float height = std::max(20.0f, own.height - (whole.height - sliderRect_.height));
            float shift = height - sliderRect_.height;
            sliderRect_.height = height;
            rulerRect_.height = ruler_ ? height : 0.0f;
            fieldRect_.top += shift;
            unitRect_.top += shift;
        }
        return;
    }
    if (own.width > 0.0f && sliderStretches_ && slider_) {
        // The slider takes what the label, field and unit leave of the frame.
        float fixed = labelRect_.width + fieldRect_.width + unitRect_.width + 6.0f;
        float width = std::max(20.0f, own.width - fixed);
        float shift = width - sliderRect_.width;
        sliderRect_.width = width;
        rulerRect_.width = ruler_ ? width : 0.0f;
        fieldRect_.left += shift;
        unitRect_.left += shift;
    }
    if (own.height > 0.0f) {
        // The whole sits in the middle of the frame; a frame lower than the whole squeezes the
        // track (the texts keep their size and the row of the label, field and unit its
        // height) and lifts what lies below it.
        const float squeeze = own.height < whole.height
                                  ? std::min(kTrackHeight - kLowestTrack, whole.height - own.height)
                                  : 0.0f;
        const float dy = std::max(0.0f, (own.height - (whole.height - squeeze)) / 2);
        const float trackTop = sliderRect_.top;
        for (RectF* r : {&labelRect_, &sliderRect_, &fieldRect_, &unitRect_, &rulerRect_}) {
            if (r == &sliderRect_) {
                r->height -= squeeze;
            } else if (r->top > trackTop) {
                r->top -= squeeze;
            }
            r->top += dy;
        }
    }
}

void UI_EditNumber::UI_SizeChanged(const RectF& rect) {
    UI_InteractiveControlView::UI_SizeChanged(rect);
    RecalcLayout();
}

UI_EditNumber::RectF UI_EditNumber::GetSliderRect() const {
    LayOutIfMarked();
    return sliderRect_;
}

UTF16String UI_EditNumber::GetValueText() const {
    return drawing::FormatNumber(GetValue(), static_cast<int>(decimalPlaces_));
}

double UI_EditNumber::ValueAt(const kvoui::pintel::PointF& point) const {
    double f = 0.0;
    if (vertical_) {
        // The maximum is at the top.
        f = sliderRect_.height > 0 ? (sliderRect_.Bottom() - point.y) / sliderRect_.height : 0.0;
    } else {
        f = sliderRect_.width > 0 ? (point.x - sliderRect_.left) / sliderRect_.width : 0.0;
    }
    f = std::clamp(f, 0.0, 1.0);
    if (invert_) {
        f = 1.0 - f;
    }
    return GetMinValue() + f * (GetMaxValue() - GetMinValue());
}

float UI_EditNumber::PositionOfValue(double value) const {
    double span = GetMaxValue() - GetMinValue();
    double f = span != 0.0 && std::isfinite(span) ? (value - GetMinValue()) / span : 0.0;
    if (!std::isfinite(f)) {
        f = 0.0;
    }
    f = std::clamp(f, 0.0, 1.0);
    if (invert_) {
        f = 1.0 - f;
    }
    if (vertical_) {
        return sliderRect_.Bottom() - static_cast<float>(f) * sliderRect_.height;
    }
    return sliderRect_.left + static_cast<float>(f) * sliderRect_.width;
}

bool UI_EditNumber::CheckRange(double value, std::string& error) const {
    return kvoui::controls::CheckValueRange(*this, value, error);
}

bool UI_EditNumber::UI_UserType(double value) {
    return kvoui::controls::RunUserType(*this, value);
}

bool UI_EditNumber::UI_UserDrag(double value, int steps) {
    return kvoui::controls::RunCheckedUserDrag(*this, value, steps);
}

bool UI_EditNumber::UI_UserInput(const std::string& text, std::string& error) {
    if (!CheckUserInputAllowed(error)) {
        return false;
    }
    bool drag = text.rfind("drag:", 0) == 0;
    std::string number = drag ? text.substr(5) : text;
    double value = 0.0;
    if (!kvoui::controls::ParseUserNumber(number, value)) {
        error = "\"" + number + "\" is not a number a parameter can hold";
        return false;
    }
    if (!CheckRange(value, error)) {
        return false;
    }
    return drag ? UI_UserDrag(value) : UI_UserType(value);
}

bool UI_EditNumber::UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& event) {
    LayOutIfMarked();
    using Type = kvoui::ui::UI_MouseEvent::Type;
    if (!UI_IsEnabled() || !slider_) {
        return false;
    }
    switch (event.type) {
    case Type::kDown: {
        // Presses across the slider's whole band (the frame's height, or width when vertical)
        // start a drag.
        RectF band =
            vertical_
                ? RectF(0, sliderRect_.top, UI_GetLocalRectF(false).width, sliderRect_.height)
                : RectF(sliderRect_.left, 0, sliderRect_.width, UI_GetLocalRectF(false).height);
        if (!sliderRect_.Contains(event.position) && !band.Contains(event.position)) {
            return false;
        }
        dragging_ = true;
        NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeStarted);
        SetValue(ValueAt(event.position));
        NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeContinues);
        return true;
    }
    case Type::kDrag:
        if (dragging_) {
            SetValue(ValueAt(event.position));
            NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeContinues);
        }
        return dragging_;
    case Type::kUp:
        if (dragging_) {
            dragging_ = false;
            NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeEnded);
        }
        return true;
    default:
        return false;
    }
}

void UI_EditNumber::DrawVertical(kvoui::pintel::Pintel* context) const {
    bool enabled = UI_IsEnabled();
    if (ShowsLabel()) {
        drawing::Text(context, label_, labelRect_, 1, kTextSize, drawing::TextColor(enabled));
    }
    if (slider_) {
        const RectF& track = sliderRect_;
        float mid = track.left + track.width / 2;
        RectF groove(mid - 2, track.top, 4, track.height);
        drawing::Fill(context, groove, drawing::FieldColor());
        drawing::Frame(context, groove, drawing::FrameColor(enabled));
        float y = PositionOfValue(GetValue());
        drawing::Fill(context, RectF(track.left, y - 3, track.width, 6),
                      drawing::AccentColor(enabled));
        if (ruler_) {
            DrawVerticalRuler(context, enabled);
        }
    }
    if (hotText_) {
        drawing::Text(context, GetValueText(), fieldRect_, 1, 11.0f, drawing::AccentColor(enabled));
    }
    if (!unit_.empty()) {
        drawing::Text(context, unit_, unitRect_, 1, 11.0f, drawing::TextColor(enabled));
    }
}

void UI_EditNumber::UI_Draw(kvoui::pintel::Pintel* context) const {
    LayOutIfMarked();
    if (vertical_) {
        DrawVertical(context);
        return;
    }
    bool enabled = UI_IsEnabled();
    if (ShowsLabel()) {
        drawing::Text(context, label_, labelRect_, 0, kTextSize, drawing::TextColor(enabled));
    }
    if (slider_) {
        const RectF& track = sliderRect_;
        float mid = track.top + track.height / 2;
        drawing::Fill(context, RectF(track.left, mid - 2, track.width, 4), drawing::FieldColor());
        drawing::Frame(context, RectF(track.left, mid - 2, track.width, 4),
                       drawing::FrameColor(enabled));
        float x = PositionOfValue(GetValue());
        drawing::Fill(context, RectF(x - 3, track.top, 6, track.height),
                      drawing::AccentColor(enabled));
        if (ruler_) {
            DrawHorizontalRuler(context, track, enabled);
        }
    }
    if (hotText_) {
        drawing::Text(context, GetValueText(), fieldRect_, 2, 11.0f, drawing::AccentColor(enabled));
    }
    if (!unit_.empty()) {
        drawing::Text(context, unit_, unitRect_, 0, 11.0f, drawing::TextColor(enabled));
    }
}

} // namespace uit::controls
