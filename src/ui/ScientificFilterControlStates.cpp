// The control-state rules of `ScientificFilterEditorView`: which field groups are enabled for
// the type, the mode, the design choice and the filter's suspended flag.
#include "ui/ScientificFilterEditorView.hpp"

#include "ui/ScientificFilterParameters.hpp"

namespace oxcui::ui {

using namespace scientific_filter;

namespace {

/// Which field groups apply, by row type * 4 + mode - 1 and column.
constexpr unsigned char kEnableTable[16][kColumnCount] = {
    {0, 0, 0, 0, 0, 0, 0}, // Bessel low pass
    {0, 0, 0, 0, 0, 0, 0}, // Bessel high pass
    {0, 0, 0, 0, 1, 0, 0}, // Bessel band pass
    {0, 0, 0, 0, 1, 0, 0}, // Bessel band stop
    {1, 0, 0, 0, 0, 1, 1}, // Butterworth low pass
    {1, 0, 0, 0, 0, 1, 1}, // Butterworth high pass
    {1, 0, 0, 1, 1, 1, 1}, // Butterworth band pass
    {1, 0, 0, 1, 1, 1, 1}, // Butterworth band stop
    {1, 1, 1, 0, 0, 1, 1}, // Chebychev low pass
    {1, 1, 1, 0, 0, 1, 1}, // Chebychev high pass
    {1, 1, 1, 1, 1, 1, 1}, // Chebychev band pass
    {1, 1, 1, 1, 1, 1, 1}, // Chebychev band stop
    {1, 0, 0, 0, 0, 1, 1}, // Elliptical low pass
    {1, 0, 0, 0, 0, 1, 1}, // Elliptical high pass
    {1, 0, 0, 1, 1, 1, 1}, // Elliptical band pass
    {1, 0, 0, 1, 1, 1, 1}, // Elliptical band stop
};

} // namespace

// Rows come in fours per type and modes count from 1, so type 1 with mode 3 reads row 1 * 4 + 3 -
// 1 = 6. The range check has to come first: a type or mode that could not be read arrives as -1,
// and such a pair enables no group.
bool ScientificFilterEditorView::IsEnabledByTable(int type, int mode, int column) {
    if (type < 0 || type > 3 || mode < 1 || mode > 4 || column < 0 || column >= kColumnCount) {
        return false;
    }
    return kEnableTable[type * 4 + mode - 1][column] != 0;
}

// Switches one field group and ignores an unknown column. The transition radio's case does more
// than the others, because disabling it can also change the design parameter.
void ScientificFilterEditorView::SetControlGroupState(bool enabled, int column) {
    const bool disabled = !enabled;
    switch (column) {
    case kStopAttenuationColumn:
        stopAttenuationNumber_->SetDisabled(disabled);
        stopAttenuationLabel_->SetDisabled(disabled);
        break;
    case kPassRippleColumn:
        passRippleNumber_->SetDisabled(disabled);
        passRippleLabel_->SetDisabled(disabled);
        break;
    case kActualRippleColumn:
        actualRippleValue_->SetDisabled(disabled);
        actualRippleLabel_->SetDisabled(disabled);
        break;
    case kHighWidthColumn:
        highWidthNumber_->SetDisabled(disabled);
        highWidthLabel_->SetDisabled(disabled);
        break;
    case kHighCutoffColumn:
        highCutoffNumber_->SetDisabled(disabled);
        highCutoffLabel_->SetDisabled(disabled);
        break;
    case kTransitionRadioColumn:
        // Acts only when the radio being disabled is the chosen one. The radio is cleared before
        // UpdateDesignModeControls runs, and that method never passes the radio column back here,
        // so the nested call cannot repeat this switch. SetParameter raises setting_, which keeps
        // the parameter observer from reacting to the write.
        if (disabled && transitionRadio_->GetValue() != 0.0) {
            // The transition bandwidth no longer applies: the design goes over to the order.
            orderRadio_->SetValue(1.0);
            transitionRadio_->SetValue(0.0);
            SetParameter(kDesignParameter, StoredValue(kDesignParameter, 1.0f));
            UpdateDesignModeControls();
        }
        transitionRadio_->SetDisabled(disabled);
        break;
    case kTransitionNumberColumn:
        transitionNumber_->SetDisabled(disabled);
        break;
    default:
        break;
    }
}

// Applies the table first and the narrower design rules second. The closing call settles the
// transition number, the high width and the stop attenuation again, so it must stay after the
// loop. It reads type_ and mode_ instead of the arguments, so callers update those members
// beforehand.
void ScientificFilterEditorView::ApplyEnableRow(int type, int mode) {
    for (int column = 0; column < kColumnCount; ++column) {
        SetControlGroupState(IsEnabledByTable(type, mode, column), column);
    }
    UpdateDesignModeControls();
}

// Opens the order field or the two width fields, never both. The widths need three things at once:
// the transition design, a set suspended flag and a 1 in the table.
void ScientificFilterEditorView::UpdateDesignModeControls() {
    if (IsOrderDesign()) {
        orderNumber_->SetDisabled(false);
        SetControlGroupState(false, kTransitionNumberColumn);
        SetControlGroupState(false, kHighWidthColumn);
    } else {
        orderNumber_->SetDisabled(true);
        const bool suspended = IsSuspended();
        SetControlGroupState(suspended && IsEnabledByTable(type_, mode_, kTransitionNumberColumn),
                             kTransitionNumberColumn);
        SetControlGroupState(suspended && IsEnabledByTable(type_, mode_, kHighWidthColumn),
                             kHighWidthColumn);
    }
    // Runs for both designs, because the stop attenuation depends on the design as well as on the
    // type.
    UpdateStopAttenuationState(IsOrderDesign());
}

// While the suspended flag is set, an elliptical filter has this field in both designs, and
// Butterworth and Chebychev have it only when designing by transition width. Bessel and unknown
// types never open it, and a cleared flag closes it for all types.
void ScientificFilterEditorView::UpdateStopAttenuationState(bool designByOrder) {
    const bool enabled =
        IsSuspended() && (type_ == kElliptical ||
                          ((type_ == kButterworth || type_ == kChebychev) && !designByOrder));
    SetControlGroupState(enabled, kStopAttenuationColumn);
}

// Reapplies the enable rules after the suspended flag changed; the fields open while it is set.
// The order field and the two design radios are left alone, so this path never changes the design
// itself.
void ScientificFilterEditorView::OnSuspendedStateChanged() {
    // The signal is connected in the constructor, before ConnectControls has fetched the controls
    // used below.
    if (!connected_) {
        return;
    }
    if (IsSuspended()) {
        cutoffNumber_->UI_SetDisabled(false);
        cutoffLabel_->UI_SetDisabled(false);
        SetControlGroupState(IsEnabledByTable(type_, mode_, kHighCutoffColumn), kHighCutoffColumn);
        // The width fields follow the table only under the transition design; under the order
        // design they stay closed whatever the table says.
        if (transitionRadio_->GetValue() != 0.0) {
            SetControlGroupState(IsEnabledByTable(type_, mode_, kTransitionNumberColumn),
                                 kTransitionNumberColumn);
            SetControlGroupState(IsEnabledByTable(type_, mode_, kHighWidthColumn),
                                 kHighWidthColumn);
        } else {
            transitionNumber_->SetDisabled(true);
            highWidthNumber_->SetDisabled(true);
            highWidthLabel_->SetDisabled(true);
        }
        SetControlGroupState(IsEnabledByTable(type_, mode_, kPassRippleColumn), kPassRippleColumn);
        SetControlGroupState(IsEnabledByTable(type_, mode_, kActualRippleColumn),
                             kActualRippleColumn);
    } else {
        cutoffNumber_->UI_SetDisabled(true);
        cutoffLabel_->UI_SetDisabled(true);
        highCutoffNumber_->SetDisabled(true);
        highCutoffLabel_->SetDisabled(true);
        highCutoffNumber_->UI_SetDisabled(true);
        highCutoffLabel_->UI_SetDisabled(true);
        transitionNumber_->SetDisabled(true);
        highWidthNumber_->SetDisabled(true);
        highWidthLabel_->SetDisabled(true);
        passRippleNumber_->SetDisabled(true);
        passRippleLabel_->SetDisabled(true);
        actualRippleValue_->SetDisabled(true);
        actualRippleLabel_->SetDisabled(true);
    }
    // The rule reads the flag itself, so one call serves both branches.
    UpdateStopAttenuationState(IsOrderDesign());
}

} // namespace oxcui::ui
