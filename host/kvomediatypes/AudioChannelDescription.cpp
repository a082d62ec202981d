/*
 * Turns a channel label number into display text, long or short. The number indexes a table of
 * localisation keys, and the chosen key goes through the shared Localizer, which returns a
 * translation or the default text after "=". Texts are looked up on each call, so a changed
 * translation table takes effect at once.
 */
#include "kvomediatypes/AudioChannelDescription.hpp"

#include <iterator>

#include "kvocore/Localizer.hpp"

namespace kvomediatypes {

namespace {

// Rows are found by position, so their order must follow the values of AudioChannelLabel; a new
// label needs its row at the matching index.
struct LabelText {
    const char* description;
    const char* abbreviation;
};

// Indexed by label; keys resolved through the host's localiser.
const LabelText kLabelTexts[] = {
    {nullptr, nullptr},
    {"$$$/kvomediatypes/AudioChannelLabel/Left=Left", "$$$/kvomediatypes/AudioChannelAbbrev/Left=L"},
    {"$$$/kvomediatypes/AudioChannelLabel/Right=Right",
     "$$$/kvomediatypes/AudioChannelAbbrev/Right=R"},
    {"$$$/kvomediatypes/AudioChannelLabel/Center=Center",
     "$$$/kvomediatypes/AudioChannelAbbrev/Center=C"},
    {"$$$/kvomediatypes/AudioChannelLabel/LFE=LFE", "$$$/kvomediatypes/AudioChannelAbbrev/LFE=LFE"},
    {"$$$/kvomediatypes/AudioChannelLabel/BackLeft=Left Surround",
     "$$$/kvomediatypes/AudioChannelAbbrev/BackLeft=Ls"},
    {"$$$/kvomediatypes/AudioChannelLabel/BackRight=Right Surround",
     "$$$/kvomediatypes/AudioChannelAbbrev/BackRight=Rs"},
    {"$$$/kvomediatypes/AudioChannelLabel/LeftCenter=Left Center",
     "$$$/kvomediatypes/AudioChannelAbbrev/LeftCenter=Lc"},
    {"$$$/kvomediatypes/AudioChannelLabel/RightCenter=Right Center",
     "$$$/kvomediatypes/AudioChannelAbbrev/RightCenter=Rc"},
    {"$$$/kvomediatypes/AudioChannelLabel/BackCenter=Center Surround",
     "$$$/kvomediatypes/AudioChannelAbbrev/BackCenter=Cs"},
    {"$$$/kvomediatypes/AudioChannelLabel/SideLeft=Side Left",
     "$$$/kvomediatypes/AudioChannelAbbrev/SideLeft=Sl"},
    {"$$$/kvomediatypes/AudioChannelLabel/SideRight=Side Right",
     "$$$/kvomediatypes/AudioChannelAbbrev/SideRight=Sr"},
    {"$$$/kvomediatypes/AudioChannelLabel/Mono=Mono", "$$$/kvomediatypes/AudioChannelAbbrev/Mono=M"},
};

// The upper bound comes from the table's own size, so it grows with added rows. Label 0 is refused
// along with negative ones, which keeps the null pointers of the first row from being handed out;
// 13 is past the end.
const LabelText* Find(int label) {
    if (label <= 0 || label >= static_cast<int>(std::size(kLabelTexts))) {
        return nullptr;
    }
    return &kLabelTexts[label];
}

} // namespace

UTF16String AudioChannelLabelDescription(int label, bool abbreviated) {
    const LabelText* text = Find(label);
    if (text == nullptr) {
        return {};
    }
    // Without a translation, label 5 gives "Left Surround", or "Ls" when abbreviated; its keys are
    // spelled BackLeft, and a translation must be stored under that name.
    return kvocore::config::Localizer::Get()->Localize(abbreviated ? text->abbreviation
                                                                   : text->description);
}

UTF16String AudioChannelLabelAbbreviations(int label) {
    return AudioChannelLabelDescription(label, true);
}

} // namespace kvomediatypes
