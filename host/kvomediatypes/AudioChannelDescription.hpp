#pragma once

#include "kvocore/UTF16String.hpp"

namespace kvomediatypes {

/// Channel labels. 0 means an unlabelled (discrete) channel, which callers name by number.
enum AudioChannelLabel : int {
    kAudioChannelLabel_Unknown = 0,
    kAudioChannelLabel_Left = 1,
    kAudioChannelLabel_Right = 2,
    kAudioChannelLabel_Center = 3,
    kAudioChannelLabel_LFE = 4,
    kAudioChannelLabel_LeftSurround = 5,
    kAudioChannelLabel_RightSurround = 6,
    kAudioChannelLabel_LeftCenter = 7,
    kAudioChannelLabel_RightCenter = 8,
    kAudioChannelLabel_CenterSurround = 9,
    kAudioChannelLabel_SideLeft = 10,
    kAudioChannelLabel_SideRight = 11,
    kAudioChannelLabel_Mono = 12,
};

/// One channel of a bus layout.
struct AudioChannelDescription {
    AudioChannelLabel label = kAudioChannelLabel_Unknown;

    AudioChannelDescription() = default;
    explicit AudioChannelDescription(AudioChannelLabel l) : label(l) {}
    AudioChannelLabel GetLabel() const noexcept { return label; }
    bool operator==(const AudioChannelDescription&) const = default;
};

/// The localised description of a label ("Left", "Right Surround"); empty for an unknown label.
/// `abbreviated` requests the short form.
UTF16String AudioChannelLabelDescription(int label, bool abbreviated);

/// The localised abbreviation of a label ("L", "Rs"); empty for an unknown label.
UTF16String AudioChannelLabelAbbreviations(int label);

} // namespace kvomediatypes
