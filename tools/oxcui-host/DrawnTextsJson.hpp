#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "kvoui/ui/UI_DrawnTexts.hpp"

namespace oxcuihost {

/// Writes each text of `texts` as one JSON object on a line of its own: the component, the
/// string, its font and size, its box and the frame of the control that drew it (each as
/// [left, top, width, height] in the view's coordinates), the control's path of node names and
/// its class.
void WriteDrawnTextsAsJson(std::ostream& out, const std::string& component,
                           const std::vector<kvoui::ui::UI_DrawnText>& texts);

} // namespace oxcuihost
