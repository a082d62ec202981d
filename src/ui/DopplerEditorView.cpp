/*
 * Connects the Doppler panel's controls to the filter's parameters in both directions. The On...
 * handlers turn a control's value into a stored parameter value, and the Update... methods,
 * registered as parameter observers, carry stored values back to the controls, the path graph and
 * the description. ConnectControls sets this up in a fixed order: fetch the controls, fill them,
 * attach the handlers, then register the observers. The Update... methods rely on the fetched
 * controls, so they must not run before that first step.
 */
#include "ui/DopplerEditorView.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "Module/Module.hpp"
#include "Module/RegistrationTable.hpp"
#include "Module/CodedViewCreator.hpp"
#include "controls/MessageHandler.hpp"
#include "kvocore/Localizer.hpp"
#include "ui/DopplerDescription.hpp"
#include "ui/ViewHelpers.hpp"

namespace oxcui::ui {

namespace {

// These indices address the filter's parameters. Those from kStartingDistanceParameter to
// kPassesRightParameter must stay contiguous, because ConnectControls loops over that range and
// HotTextOf has to return a control for each index in it.
constexpr int kQualityParameter = 0;
constexpr int kStartingDistanceParameter = 1;
constexpr int kVelocityParameter = 2;
constexpr int kDirectionParameter = 3;
constexpr int kPassesFrontParameter = 4;
constexpr int kPassesRightParameter = 5;
constexpr int kPathTypeParameter = 6;
// This is the flag behind the `distance_` check box, not a length; the path's distance is
// kStartingDistanceParameter, which `radius_` edits.
constexpr int kDistanceParameter = 7;
constexpr int kDirectionVolumeParameter = 8;

/// The quality items, in popup order; a stored quality is item / kQualityDivisor.
constexpr const char* kQualityKeys[] = {
    "$$$/DopplerEditorView/QualityLow=Low (fastest)",
    "$$$/DopplerEditorView/QualityGood=Good",
    "$$$/DopplerEditorView/QualityVeryGood=Very Good",
    "$$$/DopplerEditorView/QualityExcellent=Excellent",
    "$$$/DopplerEditorView/QualityNearPerfect=Near Perfect",
    "$$$/DopplerEditorView/QualityPerfect=Perfect (slowest)",
};
// One more than the last item index, so the popup writes at most 5 / 6, about 0.83, and never 1.
constexpr float kQualityDivisor = 6.0f;

} // namespace

DopplerEditorView::DopplerEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : AudioComponentEditorXMLView("Doppler", std::move(filter)) {
    // Read through the base class because `filter` has already been moved from.
    suspended_ = GetAudioComponent()->suspended_ != 0;
}

// Releases the controls in the reverse of their declaration order, before the base class is
// destroyed.
DopplerEditorView::~DopplerEditorView() {
    optionalLabels_.reset();
    description_.reset();
    quality_.reset();
    direction_.reset();
    distance_.reset();
    centerRight_.reset();
    centerFront_.reset();
    startingAngle_.reset();
    velocity_.reset();
    radius_.reset();
    circularImage_.reset();
    straightLineImage_.reset();
    circular_.reset();
    straightLine_.reset();
    graph_.reset();
}

boost::intrusive_ptr<kvoui::ui::UI_Node>
DopplerEditorView::CreateCustomNode(const UTF16String& name) const {
    // The base class gets the first say; the graph is made only for a name it did not handle, and
    // any other name yields null.
    boost::intrusive_ptr<kvoui::ui::UI_Node> node =
        AudioComponentEditorXMLView::CreateCustomNode(name);
    if (node) {
        return node;
    }
    if (name == module::kDopplerShifterGraphNodeName) {
        // The graph is given the same component that this view reads and writes.
        return boost::intrusive_ptr<kvoui::ui::UI_Node>(new DopplerGraph(GetAudioComponent()));
    }
    return {};
}

// Lets loops and observers treat the five path settings uniformly by parameter index. The result
// is null until ConnectControls has fetched the controls.
boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber>
DopplerEditorView::HotTextOf(int index) const {
    switch (index) {
    case kStartingDistanceParameter:
        return radius_;
    case kVelocityParameter:
        return velocity_;
    case kDirectionParameter:
        return startingAngle_;
    case kPassesFrontParameter:
        return centerFront_;
    case kPassesRightParameter:
        return centerRight_;
    default:
        return {};
    }
}

void DopplerEditorView::ConnectControls() {
    AudioComponentEditorXMLView::ConnectControls();

    GetControl("Graph", graph_);
    GetControl("StraightLine", straightLine_);
    GetControl("Circular", circular_);
    GetControl("StraightLineImage", straightLineImage_);
    GetControl("CircularImage", circularImage_);
    GetControl("Radius", radius_);
    GetControl("Velocity", velocity_);
    GetControl("StartingAngle", startingAngle_);
    GetControl("CenterFront", centerFront_);
    GetControl("CenterRight", centerRight_);
    GetControl("Distance", distance_);
    GetControl("Direction", direction_);
    GetControl("Quality", quality_);
    GetControl("Description", description_);
    GetControl("OptionalLabels", optionalLabels_);

    // Items must be added in the order of kQualityKeys, since an item's position is what gets
    // stored as the quality. Clearing first keeps items already in the popup from shifting those
    // positions.
    quality_->DeleteAllItems();
    for (const char* key : kQualityKeys) {
        quality_->AddItem(kvocore::config::Localizer::Get()->Localize(key));
    }

    // The first fill comes before the handlers below are attached, so setting these values cannot
    // call the On... methods and write back to the filter. It also gives the graph its path type
    // and all five path settings.
    UpdateStraightLineCircularButtons();
    for (int index = kStartingDistanceParameter; index <= kPassesRightParameter; ++index) {
        UpdateHotText(HotTextOf(index), index);
    }
    const auto filter = GetAudioComponent();
    direction_->SetValue(IsOn(filter->GetParameterValue(kDirectionVolumeParameter)) ? 1.0 : 0.0);
    distance_->SetValue(IsOn(filter->GetParameterValue(kDistanceParameter)) ? 1.0 : 0.0);
    UpdateQualityPopup();

    straightLine_->NotifyWhenChanged(
        controls::MakeMessageHandler(&DopplerEditorView::OnStraightLineButtonChanged, this));
    circular_->NotifyWhenChanged(
        controls::MakeMessageHandler(&DopplerEditorView::OnCircularButtonChanged, this));
    for (int index = kStartingDistanceParameter; index <= kPassesRightParameter; ++index) {
        // The index is bound into the handler, so a single method serves all five numbers and
        // knows which parameter to write.
        HotTextOf(index)->NotifyWhenChangedInteractively(
            controls::MakeMessageHandler(&DopplerEditorView::OnHotTextChanged, this, index));
    }
    distance_->NotifyWhenChanged(
        controls::MakeMessageHandler(&DopplerEditorView::OnDistanceCheckboxChanged, this));
    direction_->NotifyWhenChanged(
        controls::MakeMessageHandler(&DopplerEditorView::OnDirectionCheckboxChanged, this));
    // A mono input has no direction to adjust the volume by, for the life of the view.
    if (filter->GetNumberOfInputChannels() == 1) {
        direction_->SetDisabled(true);
    }
    quality_->NotifyWhenChanged(
        controls::MakeMessageHandler(&DopplerEditorView::OnQualityPopupChanged, this));

    const kvoui::ui::ConstMessageHandler supply = ModuleImageSupplyHandler();
    straightLineImage_->SetImageSupplyFunction(supply);
    circularImage_->SetImageSupplyFunction(supply);

    AddParameterObserver(kPathTypeParameter,
                         boost::bind(&DopplerEditorView::UpdateStraightLineCircularButtons, this));
    for (int index = kStartingDistanceParameter; index <= kPassesRightParameter; ++index) {
        // HotTextOf is evaluated now, not when the observer runs, so the bound pointer is the
        // control fetched above and holds its own reference to it. Registering before the
        // GetControl calls would bind null.
        AddParameterObserver(
            index, boost::bind(&DopplerEditorView::UpdateHotText, this, HotTextOf(index), index));
    }
    AddParameterObserver(kDirectionVolumeParameter,
                         boost::bind(&DopplerEditorView::UpdateDirectionCheckBox, this));
    AddParameterObserver(kDistanceParameter,
                         boost::bind(&DopplerEditorView::UpdateDistanceCheckBox, this));
    AddParameterObserver(kQualityParameter,
                         boost::bind(&DopplerEditorView::UpdateQualityPopup, this));

    // Applies the flag last read by the constructor or SyncParameters; from here on SyncParameters
    // changes the state only when the flag flips.
    quality_->SetDisabled(!suspended_);
}

void DopplerEditorView::SyncParameters() {
    AudioComponentEditorXMLView::SyncParameters();
    const bool suspended = GetAudioComponent()->suspended_ != 0;
    if (suspended != suspended_) {
        suspended_ = suspended;
        // The flag is recorded even when there is no popup yet; ConnectControls then applies it.
        if (quality_) {
            quality_->SetDisabled(!suspended_);
        }
    }
}

void DopplerEditorView::UpdateStraightLineCircularButtons() {
    // The path type is a float used as a switch: 0.49 is still straight, 0.5 is circular.
    const bool straight = GetAudioComponent()->GetParameterValue(kPathTypeParameter) < 0.5f;
    circular_->SetValue(straight ? 0.0 : 1.0);
    straightLine_->SetValue(straight ? 1.0 : 0.0);
    // Child 0 holds the labels for the straight line and child 1 those for the circle, so the
    // order of the children matters.
    optionalLabels_->SetVisibleChildIndex(straight ? 0 : 1);
    graph_->SetCircular(!straight);
    // The sentence exists only for the circle, so a change of path type has to fill or clear it.
    UpdateDescriptionText();
    UI_Invalidate();
}

// Shows one path setting in its number control and in the graph, both in display units. Without
// parameter information there is no conversion, and nothing is updated.
void DopplerEditorView::UpdateHotText(
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> control, int index) {
    const auto filter = GetAudioComponent();
    const auto info = filter->GetParameterInfo(index);
    if (!info) {
        return;
    }
    const float d = info->StoredToDisplay(filter->GetParameterValue(index));
    // During an interactive edit the control keeps what the user is entering, while the graph and
    // the description still follow the parameter. The flag is shared by all five numbers, so an
    // edit of one holds back the others too.
    if (!hotTextEditing_ && control) {
        control->SetValue(d);
    }
    switch (index) {
    case kStartingDistanceParameter:
        graph_->SetStartingDistance(d);
        break;
    case kVelocityParameter:
        graph_->SetVelocity(d);
        break;
    case kDirectionParameter:
        graph_->SetDirection(d);
        break;
    case kPassesFrontParameter:
        graph_->SetPassesFront(d);
        break;
    case kPassesRightParameter:
        graph_->SetPassesRight(d);
        break;
    default:
        break;
    }
    // Runs for every index, although only the radius and the velocity enter the sentence.
    UpdateDescriptionText();
}

void DopplerEditorView::UpdateDistanceCheckBox() {
    distance_->SetValue(IsOn(GetAudioComponent()->GetParameterValue(kDistanceParameter)) ? 1.0
                                                                                         : 0.0);
}

void DopplerEditorView::UpdateDirectionCheckBox() {
    direction_->SetValue(
        IsOn(GetAudioComponent()->GetParameterValue(kDirectionVolumeParameter)) ? 1.0 : 0.0);
}

void DopplerEditorView::UpdateQualityPopup() {
    const float v = GetAudioComponent()->GetParameterValue(kQualityParameter);
    // From 11/12 up the rounding reaches one past the last item; below 0 (or NaN) it would be
    // before the first. The index is held within the popup's items.
    const float item = std::trunc(v * kQualityDivisor + 0.5f);
    const auto last = static_cast<float>(std::size(kQualityKeys) - 1);
    const float held = item >= 0.0f ? std::min(item, last) : 0.0f;
    quality_->SetValue(static_cast<double>(static_cast<long long>(held)));
}

void DopplerEditorView::UpdateDescriptionText() {
    if (!description_) {
        return;
    }
    const auto filter = GetAudioComponent();
    // Passes the raw stored values, not display values, because DopplerDescriptionText does its
    // own scaling. For the straight path it returns an empty string, which clears the text.
    description_->SetValue(
        DopplerDescriptionText(filter->GetParameterValue(kPathTypeParameter),
                               filter->GetParameterValue(kStartingDistanceParameter),
                               filter->GetParameterValue(kVelocityParameter)));
}

void DopplerEditorView::OnHotTextChanged(
    kvoui::controls::UI_InteractiveControlChangedMessage* message, int index) {
    // The control comes from the message, since the handler is shared; one of another type gives
    // null and the edit is ignored.
    auto* control = dynamic_cast<kvoui::controls::UI_HotTextNumber*>(message->GetControl());
    const auto filter = GetAudioComponent();
    const auto info = filter->GetParameterInfo(index);
    if (control == nullptr || !info) {
        return;
    }
    // The reverse of the conversion in UpdateHotText: the control holds display units, the filter
    // stored ones.
    const float v = info->DisplayToStored(static_cast<float>(control->GetValue()));
    const auto gestures = GetAudioFilter();
    // Takes the flag that UpdateHotText tests before it overwrites a number.
    WriteInteractiveEdit(*filter, *gestures, index, v, message->GetChangeMessage(),
                         hotTextEditing_);
}

void DopplerEditorView::OnStraightLineButtonChanged(kvoui::controls::UI_ControlChangedMessage*) {
    // Both radio buttons write the same parameter with opposite mappings. When the choice moves to
    // the circle, this button reads 0 and stores 1, and the other reads 1 and stores 1, so the
    // order of the two handlers does not matter.
    GetAudioComponent()->SetParameterValue(kPathTypeParameter,
                                           straightLine_->GetValue() == 1.0 ? 0.0f : 1.0f);
}

void DopplerEditorView::OnCircularButtonChanged(kvoui::controls::UI_ControlChangedMessage*) {
    GetAudioComponent()->SetParameterValue(kPathTypeParameter,
                                           circular_->GetValue() == 1.0 ? 1.0f : 0.0f);
}

void DopplerEditorView::OnDistanceCheckboxChanged(kvoui::controls::UI_ControlChangedMessage*) {
    // Only a value of exactly 1 counts as checked; any other stores 0.
    GetAudioComponent()->SetParameterValue(kDistanceParameter,
                                           distance_->GetValue() == 1.0 ? 1.0f : 0.0f);
}

void DopplerEditorView::OnDirectionCheckboxChanged(kvoui::controls::UI_ControlChangedMessage*) {
    GetAudioComponent()->SetParameterValue(kDirectionVolumeParameter,
                                           direction_->GetValue() == 1.0 ? 1.0f : 0.0f);
}

void DopplerEditorView::OnQualityPopupChanged(kvoui::controls::UI_ControlChangedMessage*) {
    // The inverse of UpdateQualityPopup: item 2 is stored as about 0.333, which reads back as 2.5
    // and is cut to 2. Both must use the same divisor.
    GetAudioComponent()->SetParameterValue(
        kQualityParameter, static_cast<float>(quality_->GetValue()) / kQualityDivisor);
}

boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateDopplerEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    return module::CreateCodedEditorView<DopplerEditorView>(std::move(filter));
}

} // namespace oxcui::ui
