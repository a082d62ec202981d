#pragma once

#include "kvobraskflen/UI_KVOClientWidgetFlenAdapter.hpp"

namespace uit::flen {

// clang-format off
/// The widget adapter factory of the layout scripts: one adapter per widget kind of the panel
/// scripts, each creating the host control (kvoui and uit controls) and binding it to its
/// sheet cells both ways. Returns null for a kind it does not know ("subview" included: the
/// parser makes the top view itself).
///
/// Cells are named with name literals (`bind: @gain`); a name neither sheet has is an error at
/// the widget. A control shows its cell after every update that changes it and writes it (set,
/// then update) when the user changes the control. Texts (name, units, alt) may be
/// localisation keys; they are shown localised.
///
/// | kind | node | parameters |
/// |------|------|------------|
/// | column, row | `UI_SubView` | layout parameters only (spacing default 6 / 10) |
/// | group | `UI_OutlineBoxWithLabel` | name (title), header (a widget: the first child), headerType |
/// | optional, panel | `UI_SubView` | bind, value (default true): shown while the cell equals it |
/// | tab_group | `UI_SubView` with one `UI_RadioButton` per tab | bind, items ({name, value} dictionaries or texts valued by index) |
/// | reveal | `UI_DisclosureTriangleButton` | bind, name, value_on (default true), value_off (default false) |
/// | separator | `UI_Divider` | orientation (horizontal, vertical) |
/// | static_text | `UI_StaticText` | name (or value), characters |
/// | display_text, display_number | `UI_StaticText` | bind, name (prefix), digits / decimal_places, units |
/// | checkbox | `UI_Checkbox` | bind, name, value_on (or value; default true), value_off (default false) |
/// | radio_button | `UI_RadioButton` | bind, name, value |
/// | toggle_button | `UI_TextButton`, or `UI_PictureButton` with image | bind, name, value_on, value_off, image, alt |
/// | oxd_picture_toggle_button | `UI_PictureButton` | bind, on_image, off_image, value_on, value_off, alt |
/// | popup | `UI_SubView` (label + `UI_Popup`; the identifier names the popup) | bind, name, items ({name, value}, [name, value] or texts) |
/// | button | `UI_TextButton` or `UI_PictureButton` | name, image, alt; bind + value: enabled while the cell equals the value; bind_output: written on a click with value (or the bind cell's value) |
/// | oxd_edit_number | `UI_EditNumber` | bind, name, digits, decimal_places, increment, unit_label, use_slider, use_inline, slider_knob, min_slider_width, logarithmic, invert_slider, horizontal_direction (false: vertical slider), hottext_scale, min_max_filter ({min_value, max_value}, in place or a cell), ruler_settings ({ruler_type 1 linear / 2 log, start_value, end_value, step_factor, label1, label2, log_seed, log_step}, in place or a cell) |
/// | oxd_curve_editor | `UI_CurveEditor` | bind (a dictionary: curve_points [[x, y], ...], num_active_points), bind_response (array of numbers), selected_node (a cell), content_width, content_height, horizontal_/vertical_ start_value, end_value, ruler_type, step_factor, label1 (numbers or cells), horizontal_edit_label, vertical_edit_label, settings (in place or a cell: the same range and ruler-type keys, vertical_max, vertical_min, horizontal_unit, vertical_unit, unique_horizontal, can_delete, point_visible, move_horizontal, move_vertical, curve_point_labels, max_points, grid_color) |
/// | oxd_comp_exp_list | `UI_StaticText` (one line per active curve point) | bind (the curve cell), width |
/// | oxd_timecode_display | `UI_StaticText` (h:mm:ss.mmm) | bind (seconds), bind_format, is_duration |
/// | oxd_timecode_edit | `UI_HotTextNumber` (seconds) | bind, bind_format, is_duration |
///
/// Unknown parameters are ignored, so that scripts may carry settings this stand-in does not
/// draw (icon popup sizes, searchable popups and the like).
// clang-format on
kvobraskflen::ClientWidgetAdapterFactory GetAdapterFactoryProc();

} // namespace uit::flen
