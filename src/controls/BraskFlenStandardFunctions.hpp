#pragma once

#include "script/any_regular_t.hpp"
#include "script/name_t.hpp"
#include "script/vector.hpp"

namespace kvoaudiofilterhost {
class AudioFilter;
}
namespace velmor {
class sheet_t;
}

namespace oxcui::controls {

/// The filter-facing functions behind the script-driven view's standard function pack, and its
/// reflected variables. The view binds these to its filter; they are free functions so that
/// each can be tried on a filter alone.

/// The name of channel `index` (a number, truncated toward zero) of the filter's first input
/// (`input`) or output bus, as a `string_t` value: the label's abbreviation ("L") or description
/// ("Left"); an unlabelled channel is named by its number counted from 1. An index that is not
/// a number or lies outside the bus, and a filter without such a bus, give the empty string.
velmor::any_regular_t GetChannelName(const kvoaudiofilterhost::AudioFilter& filter,
                                     const velmor::any_regular_t& index, bool abbreviation,
                                     bool input);

/// One dictionary {name: channel name, value: channel index} per channel of the first input or
/// output bus, in channel order: the item list of a popup-like widget. Empty without such a bus.
velmor::array_t GetChannelNameArray(const kvoaudiofilterhost::AudioFilter& filter,
                                    bool abbreviation, bool input);

/// The filter's response curve as numbers. `argument` must hold a dictionary (`velmor::bad_cast`
/// otherwise) whose "index" picks the curve and "size" the number of points (each truncated to
/// a 32-bit integer; absent or not a number counts as 0, a negative size as 0). Always `size`
/// numbers: points the filter does not deliver read 0.
velmor::array_t GetCurveData(kvoaudiofilterhost::AudioFilter& filter,
                             const velmor::any_regular_t& argument);

/// Appends the ten reflected variable names, in their fixed order: the alignment names, then
/// the placement names.
void AppendStandardReflectedNames(velmor::vector<velmor::name_t>& names);

/// The variable lookup of the view's machines: a reflected name evaluates to itself as a name
/// value; otherwise the cell of `sheet` (its `get`, which fails for a name it does not hold);
/// without a sheet, `std::runtime_error` "Variable lookup failed".
velmor::any_regular_t LookUpStandardVariable(const velmor::vector<velmor::name_t>& reflectedNames,
                                             velmor::name_t name, velmor::sheet_t* sheet);

} // namespace oxcui::controls
