#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>

#include "Module/Module.hpp"
#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/ui/MessageT.hpp"
#include "uit/ImageProvider.hpp"

namespace oxcui::ui {

/// Small pieces the coded effect views share.

/// Whether a stored on/off parameter is on.
inline bool IsOn(float stored) {
    return stored >= 0.5f;
}

/// trunc(value) as a 32-bit integer; NaN gives 0 and values beyond the type are held to it
/// (a stored value far outside its range must not make the conversion undefined).
inline std::int32_t TruncToInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double t = std::trunc(value);
    if (t <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (t >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(t);
}

/// Answers a picture-supply message from the module's image provider, in the variant the
/// message asks for (the dark one falls back to the normal picture).
inline void SupplyModuleImage(kvoui::controls::UI_PictureSupplyMessage* message) {
    if (const uit::ImageProvider* provider = module::GetModuleImageProvider()) {
        message->SetImage(provider->GetImage(kvocore::utility::UTF8to16(message->GetImageName()),
                                             message->WantsDarkVariant()
                                                 ? uit::ImageProvider::Appearance::kDark
                                                 : uit::ImageProvider::Appearance::kNormal));
    }
}

/// A handler for a control's `SetImageSupplyFunction` that answers from the module's images.
inline kvoui::ui::ConstMessageHandler ModuleImageSupplyHandler() {
    return boost::make_shared<boost::function<void(kvoui::ui::MessageT<const kvoui::ui::UI_Node>*)>>(
        kvoui::ui::MessageFunctionAdapter<kvoui::ui::MessageT<const kvoui::ui::UI_Node>,
                                          kvoui::controls::UI_PictureSupplyMessage>(
            &SupplyModuleImage));
}

/// One step of a user's interactive edit of parameter `index` to stored value `value`, by the
/// control's change message `kind`: 0 opens the edit gesture on `gestures` and sets `editing`,
/// 1 writes, 2 and 3 write, clear `editing` and close the gesture. Every step writes `value`
/// into `filter`. Any other kind writes nothing and answers false.
inline bool WriteInteractiveEdit(kvoaudiofilterhost::AudioFilter& filter,
                                 kvoaudiofilterhost::AudioFilter& gestures, int index, float value,
                                 int kind, bool& editing) {
    switch (kind) {
    case 0:
        editing = true;
        gestures.BeginParameterEdit(index);
        filter.SetParameterValue(index, value);
        return true;
    case 1:
        filter.SetParameterValue(index, value);
        return true;
    case 2:
    case 3:
        filter.SetParameterValue(index, value);
        editing = false;
        gestures.EndParameterEdit(index);
        return true;
    default:
        return false;
    }
}

} // namespace oxcui::ui
