#pragma once

#include "kvobraskflen/UI_KVOClientWidgetFlenAdapter.hpp"

namespace uit::flen {

/// The widget adapter factory of the layout scripts: one adapter per widget kind of the panel
/// scripts, each creating the host control (kvoui and uit controls) and binding it to its
/// sheet cells both ways. Returns null for a kind it does not know.
///
/// Kinds: subview, column, row, group, optional, panel, tab_group, reveal, separator,
/// static_text, display_text, display_number, checkbox, radio_button, toggle_button, popup,
/// button, oxd_edit_number, oxd_curve_editor, oxd_picture_toggle_button, oxd_comp_exp_list,
/// oxd_timecode_edit, oxd_timecode_display.
kvobraskflen::ClientWidgetAdapterFactory GetAdapterFactoryProc();

} // namespace uit::flen
