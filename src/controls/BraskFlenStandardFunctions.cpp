#include "controls/BraskFlenStandardFunctions.hpp"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "Module/StringHelpers.hpp"
#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvomediatypes/AudioChannelDescription.hpp"
#include "script/dictionary_t.hpp"
#include "script/sheet_t.hpp"
#include "script/string_t.hpp"

namespace oxcui::controls {

namespace {

using Layout = std::vector<kvomediatypes::AudioChannelDescription>;

/// The channel layout of the filter's first input or output bus; null when it has none.
const Layout* FirstBusLayout(const kvoaudiofilterhost::AudioFilter& filter, bool input) {
    const auto& buses = input ? filter.GetInputBuses() : filter.GetOutputBuses();
    return buses.empty() ? nullptr : &buses.front().GetLayout();
}

velmor::string_t ChannelText(const Layout& layout, std::size_t channel, bool abbreviation) {
    const int label = layout[channel].GetLabel();
    UTF16String text;
    if (label == kvomediatypes::kAudioChannelLabel_Unknown) {
        text = IntToUTF16String(static_cast<std::int32_t>(channel + 1));
    } else if (abbreviation) {
        text = kvomediatypes::AudioChannelLabelAbbreviations(label);
    } else {
        text = kvomediatypes::AudioChannelLabelDescription(label, false);
    }
    return velmor::string_t(kvocore::utility::UTF16to8(text));
}

/// The dictionary entry `key` truncated to 32 bits; 0 when absent or not a number.
std::int32_t IntegerEntry(const velmor::dictionary_t& dictionary, const char* key) {
    std::int32_t value = 0;
    if (!velmor::dictionary_try_get_integer(dictionary, velmor::name_t(key), value)) {
        return 0;
    }
    return value;
}

const char* const kReflectedNames[] = {
    "align_left",         "align_right", "align_top", "align_bottom", "align_center",
    "align_proportional", "align_fill",  "place_row", "place_column", "place_overlay",
};

} // namespace

velmor::any_regular_t GetChannelName(const kvoaudiofilterhost::AudioFilter& filter,
                                     const velmor::any_regular_t& index, bool abbreviation,
                                     bool input) {
    velmor::string_t text;
    const Layout* layout = FirstBusLayout(filter, input);
    if (layout != nullptr && index.is_type<double>()) {
        const double number = index.checked_value<double>();
        // Truncation toward zero; NaN and numbers past the 32-bit range name no channel.
        if (number > -1.0 && number < static_cast<double>(layout->size())) {
            const auto channel = static_cast<std::size_t>(static_cast<std::int32_t>(number));
            text = ChannelText(*layout, channel, abbreviation);
        }
    }
    return velmor::any_regular_t(std::move(text));
}

velmor::array_t GetChannelNameArray(const kvoaudiofilterhost::AudioFilter& filter,
                                    bool abbreviation, bool input) {
    velmor::array_t result;
    const Layout* layout = FirstBusLayout(filter, input);
    if (layout == nullptr) {
        return result;
    }
    const velmor::name_t nameKey("name");
    const velmor::name_t valueKey("value");
    for (std::size_t channel = 0; channel < layout->size(); ++channel) {
        velmor::dictionary_t item;
        item[nameKey] = velmor::any_regular_t(ChannelText(*layout, channel, abbreviation));
        item[valueKey] = velmor::any_regular_t(static_cast<double>(channel));
        result.push_back(velmor::any_regular_t(std::move(item)));
    }
    return result;
}

velmor::array_t GetCurveData(kvoaudiofilterhost::AudioFilter& filter,
                             const velmor::any_regular_t& argument) {
    const velmor::dictionary_t& settings = argument.checked_value<velmor::dictionary_t>();
    const std::int32_t size = IntegerEntry(settings, "size");
    const std::int32_t index = IntegerEntry(settings, "index");
    const int count = size > 0 ? size : 0;
    // Sized beforehand so that a filter that delivers fewer points leaves zeros, not garbage.
    // The buffer is kept for the next call: panels ask for their curve on every update.
    thread_local std::vector<float> points;
    points.assign(static_cast<std::size_t>(count), 0.0f);
    filter.GetResponseCurve(index, count, &points);
    points.resize(static_cast<std::size_t>(count), 0.0f);
    // One block for the whole array, each point widened to a number.
    return velmor::array_t(points.begin(), points.end());
}

void AppendStandardReflectedNames(velmor::vector<velmor::name_t>& names) {
    for (const char* text : kReflectedNames) {
        names.push_back(velmor::name_t(text));
    }
}

velmor::any_regular_t LookUpStandardVariable(const velmor::vector<velmor::name_t>& reflectedNames,
                                             velmor::name_t name, velmor::sheet_t* sheet) {
    // Names from the scripts are interned, so the pointers decide; the texts are compared
    // only for a name that could be one of them (they all begin with "align_" or "place_").
    for (const velmor::name_t& reflected : reflectedNames) {
        if (reflected.c_str() == name.c_str()) {
            return velmor::any_regular_t(reflected);
        }
    }
    const char first = name.c_str()[0];
    if (first == 'a' || first == 'p') {
        for (const velmor::name_t& reflected : reflectedNames) {
            if (reflected == name) {
                return velmor::any_regular_t(reflected);
            }
        }
    }
    if (sheet != nullptr) {
        return sheet->get(name);
    }
    throw std::runtime_error("Variable lookup failed");
}

} // namespace oxcui::controls
