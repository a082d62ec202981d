#pragma once

#include <string>

#include "kvoui/controls/UI_ControlView.hpp"

namespace oxcuihost {

/// A number as JSON: the shortest text that reads back to the same value; null for NaN and
/// infinities.
std::string JsonNumber(double value);
std::string JsonNumber(float value);
/// A string as a JSON string literal.
std::string JsonString(const std::string& text);
/// What a control shows, as a JSON value.
std::string JsonShownValue(const kvoui::controls::ShownValue& value);

} // namespace oxcuihost
