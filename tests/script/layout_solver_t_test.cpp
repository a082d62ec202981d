/*
 * Checks layout_solver_t by building small forests of rows, columns, overlays and boxes, solving
 * them, and comparing sizes, positions and guides with numbers worked out by hand. A table of
 * cases feeds one parameterized test, which runs a case's build function on a fresh
 * layout_builder, solves the forest and looks up the expected frames by item name. The separate
 * tests cover what one solve cannot show: errors, repeated solves of one forest, attributes
 * changed in between, and the objects the solver calls. A seeded generator builds larger forests
 * in pairs, where hiding items must give the same result as not adding them. Records are read
 * after a solve, since the solver fills them while measuring and placing.
 */
#include "script/layout_solver_t.hpp"

#include "support/layout_builder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmor::test {
namespace {

constexpr int H = layout_horizontal;
constexpr int V = layout_vertical;
// The value-initialized visit stands for the place where a top-level item is added, so the forests
// pass it as the parent of their outermost container.
const layout_forest_t::visit_t top{};

// Positions count from the top-level item, except below an item marked relative, whose children
// count from that item.
struct frame {
    std::string name;
    std::int32_t x, y, width, height;
};

// A width or height of 0 leaves that slice at its natural size; another value imposes it on the
// top-level item. The first expected frame must be the top-level item's, because the test compares
// the size returned by the solve with it.
struct layout_case {
    std::string name;
    std::function<void(layout_builder&)> build;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<frame> expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of layout_case. Without it a failing case would be printed as raw bytes.
void PrintTo(const layout_case& c, std::ostream* os) {
    *os << c.name;
}

// Each case builds a small forest, solves it once and compares every listed item's final
// frame (position and length in both slices) with what the layout rules give.
const std::vector<layout_case> cases = {
    {"row_margins_and_spacing",
     [](layout_builder& b) {
         // The first spacing value goes before the first child and the next one between children:
         // a starts at 2 + 5 = 7, b at 7 + 10 + 3 = 20, c at 20 + 20 + 3 = 43. The trailing margin
         // closes the row at 43 + 30 + 4 = 77. The height is the tallest child plus both vertical
         // margins, 1 + 10 + 1.
         auto r = b.container(top, "r", place_row,
                              attrs().spacing({5, 3}).margin(H, 2, 4).margin(V, 1, 1));
         b.box(r, "a", 10, 10);
         b.box(r, "b", 20, 5);
         b.box(r, "c", 30, 8);
     },
     0,
     0,
     {{"r", 0, 0, 77, 12}, {"a", 7, 1, 10, 10}, {"b", 20, 1, 20, 5}, {"c", 43, 1, 30, 8}}},

    {"column_one_spacing_value_before_every_child",
     [](layout_builder& b) {
         // A single value also serves as the gap before the first child, so a starts at 4 and b at
         // 4 + 10 + 4 = 18. Nothing is added after the last child, which gives 28.
         auto c = b.container(top, "c", place_column, attrs().spacing({4}));
         b.box(c, "a", 10, 10);
         b.box(c, "b", 10, 10);
     },
     0,
     0,
     {{"c", 0, 0, 10, 28}, {"a", 0, 4, 10, 10}, {"b", 0, 18, 10, 10}}},

    {"column_spacing_list_last_value_repeats",
     [](layout_builder& b) {
         // The gaps used are 2, 5, 1 and again 1, since the list is shorter than the row of
         // children: 2, then 12 + 5 = 17, 27 + 1 = 28 and 38 + 1 = 39.
         auto c = b.container(top, "c", place_column, attrs().spacing({2, 5, 1}));
         for (const char* n : {"a", "b", "c1", "d"})
             b.box(c, n, 10, 10);
     },
     0,
     0,
     {{"c", 0, 0, 10, 49},
      {"a", 0, 2, 10, 10},
      {"b", 0, 17, 10, 10},
      {"c1", 0, 28, 10, 10},
      {"d", 0, 39, 10, 10}}},

    {"frame_border_adds_to_margin_and_empty_spacing_means_no_gap",
     [](layout_builder& b) {
         // The borders are 3 on each side horizontally and 10 and 2 vertically. The child starts
         // at 10 + 1 = 11 because the margin of 1 comes on top of the border, and the height is 11
         // + 10 + 2 = 23. The width of 3 + 20 + 3 leaves the filling child no slack.
         auto c = b.framed(top, "c", place_column, {3, 3}, {10, 2}, attrs().margin(V, 1, 0));
         b.box(c, "a", 20, 10, attrs().h(align_fill));
     },
     0,
     0,
     {{"c", 0, 0, 26, 23}, {"a", 3, 11, 20, 10}}},

    {"stacking_alignments_share_the_slack",
     [](layout_builder& b) {
         // The children need 40 of 100, so 60 is left, and the centered and the filling child take
         // 30 each. The centered one puts half of its share on either side (10 + 15 = 25), the
         // filling one grows by all of it (10 + 30 = 40). Left and right take no share.
         auto r = b.container(top, "r", place_row, attrs().spacing({0}));
         b.box(r, "left", 10, 10, attrs().h(align_left));
         b.box(r, "center", 10, 10, attrs().h(align_center));
         b.box(r, "fill", 10, 10, attrs().h(align_fill));
         b.box(r, "right", 10, 10, attrs().h(align_right));
     },
     100,
     0,
     {{"r", 0, 0, 100, 10},
      {"left", 0, 0, 10, 10},
      {"center", 25, 0, 10, 10},
      {"fill", 50, 0, 40, 10},
      {"right", 90, 0, 10, 10}}},

    {"stacking_alignments_in_a_column",
     [](layout_builder& b) {
         // The same numbers as in the row, turned to the vertical slice: both slices must follow
         // one set of rules when they stack.
         auto c = b.container(top, "c", place_column);
         b.box(c, "top", 10, 10, attrs().v(align_top));
         b.box(c, "center", 10, 10, attrs().v(align_center));
         b.box(c, "fill", 10, 10, attrs().v(align_fill));
         b.box(c, "bottom", 10, 10, attrs().v(align_bottom));
     },
     0,
     100,
     {{"c", 0, 0, 10, 100},
      {"top", 0, 0, 10, 10},
      {"center", 0, 25, 10, 10},
      {"fill", 0, 50, 10, 40},
      {"bottom", 0, 90, 10, 10}}},

    {"slack_of_seven_over_three_fills_gives_the_remainder_to_the_last",
     [](layout_builder& b) {
         // 37 - 30 leaves 7, which integer division does not split evenly: the shares are 2, 2 and
         // 3. The lengths must add up to the full 37, so no unit may be lost to rounding.
         auto r = b.container(top, "r", place_row);
         for (const char* n : {"f1", "f2", "f3"})
             b.box(r, n, 10, 10, attrs().h(align_fill));
     },
     37,
     0,
     {{"r", 0, 0, 37, 10}, {"f1", 0, 0, 12, 10}, {"f2", 12, 0, 12, 10}, {"f3", 24, 0, 13, 10}}},

    {"end_fill_is_served_in_the_end_aligned_run",
     [](layout_builder& b) {
         // The slack of 20 all goes to b, which grows from 10 to 30 and ends where the
         // right-aligned c begins, at 40. No gap opens between a and b.
         auto r = b.container(top, "r", place_row);
         b.box(r, "a", 10, 10);
         b.box(r, "b", 10, 10, attrs().h(align_fill_reverse));
         b.box(r, "c", 10, 10, attrs().h(align_right));
     },
     50,
     0,
     {{"r", 0, 0, 50, 10}, {"a", 0, 0, 10, 10}, {"b", 10, 0, 30, 10}, {"c", 40, 0, 10, 10}}},

    {"imposed_width_below_need_hands_out_negative_slack",
     [](layout_builder& b) {
         // The children need 60 but get 40, so the slack is -20 and each fill shrinks by 10. A
         // filling child can thus end up shorter than it measured.
         auto r = b.container(top, "r", place_row);
         b.box(r, "f1", 30, 10, attrs().h(align_fill));
         b.box(r, "f2", 30, 10, attrs().h(align_fill));
     },
     40,
     0,
     {{"r", 0, 0, 40, 10}, {"f1", 0, 0, 20, 10}, {"f2", 20, 0, 20, 10}}},

    {"proportional_in_a_row",
     [](layout_builder& b) {
         // Before the slack is given out p starts at 10, and it leaves 30 - 10 = 20 of the natural
         // length to others, a ratio of one half. It moves by half of the slack of 70, to 10 + 35
         // = 45, and b follows after the other half, at 90.
         auto r = b.container(top, "r", place_row);
         b.box(r, "a", 10, 10);
         b.box(r, "p", 10, 10, attrs().h(align_proportional));
         b.box(r, "b", 10, 10);
     },
     100,
     0,
     {{"r", 0, 0, 100, 10}, {"a", 0, 0, 10, 10}, {"p", 45, 0, 10, 10}, {"b", 90, 0, 10, 10}}},

    // The proportional ratio divides by the room the child leaves; with none left the child
    // stays where it starts.
    {"proportional_child_that_leaves_no_room_is_not_shifted",
     [](layout_builder& b) {
         // The natural length is 30 and p takes all of it, so the divisor would be 30 - 30 = 0.
         // The slack of 70 stays unused.
         auto r = b.container(top, "r", place_row);
         b.box(r, "p", 30, 10, attrs().h(align_proportional));
     },
     100,
     0,
     {{"r", 0, 0, 100, 10}, {"p", 0, 0, 30, 10}}},

    {"aligned_slice_alignments_with_indent_and_margins",
     [](layout_builder& b) {
         // The room between the margins runs from 2 to 97. The indent counts from the side an item
         // is aligned to: left starts at 2 + 5, right at 97 - 5 - 10 = 82. Centering ignores the
         // indent, and (95 - 10) / 2 = 42 rounds down, giving 44. Both fills are 95 - 5 = 90 long;
         // fill gives up the 5 at its start, end_fill at its end.
         auto c = b.container(top, "c", place_column, attrs().margin(H, 2, 3));
         b.box(c, "left", 10, 10, attrs().h(align_left).indent(5));
         b.box(c, "right", 10, 10, attrs().h(align_right).indent(5));
         b.box(c, "center", 10, 10, attrs().h(align_center).indent(5));
         b.box(c, "fill", 10, 10, attrs().h(align_fill).indent(5));
         b.box(c, "end_fill", 10, 10, attrs().h(align_fill_reverse).indent(5));
     },
     100,
     0,
     {{"c", 0, 0, 100, 50},
      {"left", 7, 0, 10, 10},
      {"right", 82, 10, 10, 10},
      {"center", 44, 20, 10, 10},
      {"fill", 7, 30, 90, 10},
      {"end_fill", 2, 40, 90, 10}}},

    {"natural_width_of_an_aligned_column_counts_indent",
     [](layout_builder& b) {
         // The widest need is right's 12 + 6 = 18, against 10 + 5 for left, and the margins add 5.
         // In the 23 that result, right starts at 23 - 3 - 6 - 12 = 2.
         auto c = b.container(top, "c", place_column, attrs().margin(H, 2, 3));
         b.box(c, "left", 10, 10, attrs().h(align_left).indent(5));
         b.box(c, "right", 12, 10, attrs().h(align_right).indent(6));
     },
     0,
     0,
     {{"c", 0, 0, 23, 20}, {"left", 7, 0, 10, 10}, {"right", 2, 10, 12, 10}}},

    {"vertical_alignments_in_a_row",
     [](layout_builder& b) {
         // The tallest child sets the height of 40 and the others align within it. For middle, (40
         // - 11) / 2 rounds down to 14.
         auto r = b.container(top, "r", place_row);
         b.box(r, "tall", 10, 40);
         b.box(r, "top", 10, 10, attrs().v(align_top));
         b.box(r, "bottom", 10, 10, attrs().v(align_bottom));
         b.box(r, "middle", 10, 11, attrs().v(align_center));
         b.box(r, "fill", 10, 10, attrs().v(align_fill));
     },
     0,
     0,
     {{"r", 0, 0, 50, 40},
      {"top", 10, 0, 10, 10},
      {"bottom", 20, 30, 10, 10},
      {"middle", 30, 14, 10, 11},
      {"fill", 40, 0, 10, 40}}},

    {"overlay_aligns_each_child_in_both_slices",
     [](layout_builder& b) {
         // Children of an overlay share the same room instead of following each other, so the
         // largest one sets the size of 40 by 20 and the others align in it in both slices.
         auto o = b.container(top, "o", place_overlay);
         b.box(o, "back", 40, 20);
         b.box(o, "badge", 10, 10, attrs().h(align_center).v(align_center));
         b.box(o, "corner", 5, 5, attrs().h(align_right).v(align_bottom));
     },
     0,
     0,
     {{"o", 0, 0, 40, 20},
      {"back", 0, 0, 40, 20},
      {"badge", 15, 5, 10, 10},
      {"corner", 35, 15, 5, 5}}},

    {"default_alignment_takes_the_container_child_alignment",
     [](layout_builder& b) {
         // Both children ask for the default and get the column's right alignment. The width comes
         // from b, so a moves to 20 - 10 = 10.
         auto c = b.container(top, "c", place_column, attrs().child_alignment(H, align_right));
         b.box(c, "a", 10, 10, attrs().h(align_default));
         b.box(c, "b", 20, 10, attrs().h(align_default));
     },
     0,
     0,
     {{"c", 0, 0, 20, 20}, {"a", 10, 0, 10, 10}, {"b", 0, 10, 20, 10}}},

    // Labels of different widths in two rows: the rows' first guides (where each label ends)
    // line up across the column, and a text beside the first control sits on its baseline.
    {"guides_line_up_labels_across_rows_and_baselines_within_a_row",
     [](layout_builder& b) {
         // The label ends at 30 in gain and at 50 in threshold, so gain shifts right by 20, and r1
         // becomes 20 + 80 + 40 = 140 wide. Within r1 the baselines are 14 and 9, so the text
         // moves down by 5 to 4 + 5 = 9. r2 keeps its natural 90 because it is not set to fill the
         // column.
         auto c = b.container(top, "c", place_column, attrs().spacing({4}));
         auto r1 = b.container(c, "r1", place_row);
         b.labeled(r1, "gain", 30, 50, 20, 14);
         auto& text = b.box(r1, "unit", 40, 12);
         text.extents.vertical().guides = {9};
         auto r2 = b.container(c, "r2", place_row);
         b.labeled(r2, "threshold", 50, 40, 20, 14);
     },
     0,
     0,
     {{"c", 0, 0, 140, 48},
      {"r1", 0, 4, 140, 20},
      {"gain", 20, 4, 80, 20},
      {"unit", 100, 9, 40, 12},
      {"r2", 0, 28, 90, 20},
      {"threshold", 0, 28, 90, 20}}},

    // Two rows close with right-aligned controls whose guides (10 and 5 from their starts)
    // must end up at the same distance from the rows' ends.
    {"end_aligned_leaves_line_up_by_reverse_guides",
     [](layout_builder& b) {
         // Measured from their ends the guides lie at 40 - 10 = 30 and 20 - 5 = 15, so r2_end must
         // stop 15 before the end of its row. That makes r2 the longer row, 50 + 20 + 15 = 85.
         // Both guides then land at 55: 45 + 10 and 50 + 5.
         auto c = b.container(top, "c", place_column);
         auto r1 = b.container(c, "r1", place_row, attrs().h(align_fill));
         b.box(r1, "a", 30, 10);
         b.box(r1, "r1_end", 40, 10, attrs().h(align_right)).extents.horizontal().guides = {10};
         auto r2 = b.container(c, "r2", place_row, attrs().h(align_fill));
         b.box(r2, "b", 50, 10);
         b.box(r2, "r2_end", 20, 10, attrs().h(align_right)).extents.horizontal().guides = {5};
     },
     0,
     0,
     {{"c", 0, 0, 85, 20},
      {"r1", 0, 0, 85, 10},
      {"a", 0, 0, 30, 10},
      {"r1_end", 45, 0, 40, 10},
      {"r2", 0, 10, 85, 10},
      {"b", 0, 10, 50, 10},
      {"r2_end", 50, 10, 20, 10}}},

    // As above, with each closing control inside an overlay: the rows pass the overlays'
    // reverse guides down, and the overlays grow so that their controls line up.
    {"reverse_guides_pass_through_end_aligned_containers",
     [](layout_builder& b) {
         // The difference from the case before shows in o2: it grows from 20 to 35, and e2 keeps
         // its length and stays 15 short of the overlay's end.
         auto c = b.container(top, "c", place_column);
         auto r1 = b.container(c, "r1", place_row, attrs().h(align_fill));
         b.box(r1, "a", 30, 10);
         auto o1 = b.container(r1, "o1", place_overlay, attrs().h(align_right));
         b.box(o1, "e1", 40, 10, attrs().h(align_right)).extents.horizontal().guides = {10};
         auto r2 = b.container(c, "r2", place_row, attrs().h(align_fill));
         b.box(r2, "b", 50, 10);
         auto o2 = b.container(r2, "o2", place_overlay, attrs().h(align_right));
         b.box(o2, "e2", 20, 10, attrs().h(align_right)).extents.horizontal().guides = {5};
     },
     0,
     0,
     {{"c", 0, 0, 85, 20},
      {"r1", 0, 0, 85, 10},
      {"o1", 45, 0, 40, 10},
      {"e1", 45, 0, 40, 10},
      {"r2", 0, 10, 85, 10},
      {"b", 0, 10, 50, 10},
      {"o2", 50, 10, 35, 10},
      {"e2", 50, 10, 20, 10}}},

    {"row_without_visible_children_needs_its_margins",
     [](layout_builder& b) {
         // Just the margins 2 + 3 = 5 remain. The spacing of 4 belongs to a visible child, so with
         // none it is not counted either.
         auto r = b.container(top, "r", place_row, attrs().margin(H, 2, 3).spacing({4}));
         b.box(r, "hidden", 10, 10);
         b.item("hidden").visible = false;
     },
     0,
     0,
     {{"r", 0, 0, 5, 0}}},

    // Forward guides at 0, 10 and 40 are balanced to 0, 30 and 60.
    {"balanced_guides_space_a_column_evenly",
     [](layout_builder& b) {
         // The widest gap between neighbouring guides, 40 - 10 = 30, becomes the gap for all of
         // them. That pushes b down by 20, and the column ends at 60 + 10 = 70.
         auto c = b.container(top, "c", place_column, attrs().balance(V));
         b.box(c, "a", 10, 10).extents.vertical().guides = {0};
         b.box(c, "b", 10, 30).extents.vertical().guides = {0};
         b.box(c, "c1", 10, 10).extents.vertical().guides = {0};
     },
     0,
     0,
     {{"c", 0, 0, 10, 70}, {"a", 0, 0, 10, 10}, {"b", 0, 30, 10, 30}, {"c1", 0, 60, 10, 10}}},

    {"nested_positions_are_relative_to_the_top_level_item",
     [](layout_builder& b) {
         // Offsets add up through the levels: c starts after the margin and the spacer at 5 + 10 =
         // 15, and x at 15 + 2 = 17 and 3 + 4 = 7, not at its offset within c.
         auto r = b.container(top, "r", place_row, attrs().margin(H, 5, 0).margin(V, 3, 0));
         b.box(r, "spacer", 10, 10);
         auto c = b.container(r, "c", place_column, attrs().margin(H, 2, 0).margin(V, 4, 0));
         b.box(c, "x", 20, 20);
     },
     0,
     0,
     {{"r", 0, 0, 37, 27}, {"c", 15, 3, 22, 24}, {"x", 17, 7, 20, 20}}},

    {"an_origin_keeps_its_children_relative_to_itself",
     [](layout_builder& b) {
         // The column itself is still placed in its parent's coordinates, at 15. Its child
         // restarts from the column's own edge, so x is at the margin of 2 instead of 17.
         auto r = b.container(top, "r", place_row, attrs().margin(H, 5, 0));
         b.box(r, "spacer", 10, 10);
         auto c = b.container(r, "c", place_column, attrs().relative().margin(H, 2, 0));
         b.box(c, "x", 20, 20);
     },
     0,
     0,
     {{"r", 0, 0, 37, 20}, {"c", 15, 0, 22, 20}, {"x", 2, 0, 20, 20}}},

    {"hidden_subtree_takes_no_room",
     [](layout_builder& b) {
         // A hidden child uses up no spacing value either: there is one gap of 3 before a and one
         // before b, so b starts at 13 + 3 = 16.
         auto r = b.container(top, "r", place_row, attrs().spacing({3}));
         b.box(r, "a", 10, 10);
         auto hidden = b.container(r, "hidden", place_column);
         b.box(hidden, "inner", 50, 50);
         b.box(r, "b", 10, 10);
         hidden.item().visible = false;
     },
     0,
     0,
     {{"r", 0, 0, 26, 10}, {"a", 3, 0, 10, 10}, {"b", 16, 0, 10, 10}}},

    {"two_pass_text_wraps_to_the_width_it_gets",
     [](layout_builder& b) {
         // The text is 200 long on one line and gets 60, so it needs four lines of 10. Its height
         // can be found once its width is known, and the column's height of 15 + 40 depends on it.
         auto c = b.container(top, "c", place_column);
         b.box(c, "title", 30, 15);
         b.wrapping(c, "text", 200, 10, attrs().h(align_fill));
     },
     60,
     0,
     {{"c", 0, 0, 60, 55}, {"title", 0, 0, 30, 15}, {"text", 0, 15, 60, 40}}},
};

class LayoutCase : public ::testing::TestWithParam<layout_case> {};

// Runs once for each entry of the table, each time with a new builder, so no state passes from
// case to case. Items left out of the expected list are not checked.
TEST_P(LayoutCase, PlacesEveryItem) {
    const layout_case& c = GetParam();
    layout_builder b;
    c.build(b);
    auto size = b.solver.solve_layout(0, c.width, c.height);
    // The first frame listed is the top-level item's.
    ASSERT_FALSE(c.expected.empty());
    // The returned size must agree with the frame the top-level item was given, which the loop
    // below checks from its record.
    EXPECT_EQ(size.first, c.expected.front().width);
    EXPECT_EQ(size.second, c.expected.front().height);
    for (const frame& f : c.expected) {
        SCOPED_TRACE(f.name);
        const placeable_record_t& r = b.record(f.name);
        // One solve must hand each item its final frame exactly once, however many passes it took
        // to find it.
        EXPECT_EQ(r.place_count, 1);
        const place_data_t& p = r.placed;
        EXPECT_EQ(p.horizontal().position, f.x);
        EXPECT_EQ(p.vertical().position, f.y);
        EXPECT_EQ(p.horizontal().length, f.width);
        EXPECT_EQ(p.vertical().length, f.height);
    }
}

// GoogleTest builds the test names from the case names, so these must be unique and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forests, LayoutCase, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<layout_case>& info) {
                             return info.param.name;
                         });

// An imposed 30 by 40 has no effect here, as there is no top-level item to carry it.
TEST(LayoutSolver, EmptyForestSolvesToZero) {
    layout_solver_t solver;
    EXPECT_EQ(solver.solve_layout(0, 0, 0), layout_solver_t::result_type(0, 0));
    EXPECT_EQ(solver.solve_layout(0, 30, 40), layout_solver_t::result_type(0, 0));
}

TEST(LayoutSolver, ImposedSizeOverridesTheNaturalOne) {
    layout_builder b;
    auto r = b.container(top, "r", place_row);
    b.box(r, "a", 10, 10, attrs().v(align_fill));
    EXPECT_EQ(b.solver.solve_layout(0, 0, 0), layout_solver_t::result_type(10, 10));
    // The same forest is solved again at another size, so nothing of the first result may stick.
    // The filling child follows the imposed height of 30.
    EXPECT_EQ(b.solver.solve_layout(0, 70, 30), layout_solver_t::result_type(70, 30));
    EXPECT_EQ(b.record("a").placed.vertical().length, 30);
}

TEST(LayoutSolver, OptionsMakeEveryPositionRelativeToTheTopLevelItem) {
    layout_builder b;
    auto r = b.container(top, "r", place_row, attrs().margin(H, 5, 0));
    b.box(r, "spacer", 10, 10);
    auto c = b.container(r, "c", place_column, attrs().relative().margin(H, 2, 0));
    b.box(c, "x", 20, 20);
    // With option 1 the relative column no longer starts a new origin: x is reported at 15 + 2 =
    // 17, while with option 0 it would be at 2.
    b.solver.solve_layout(1, 0, 0);
    EXPECT_EQ(b.record("x").placed.horizontal().position, 17);
}

// In a row, an item that follows a right-aligned one must itself be aligned to the end. The error
// is raised before the placing starts, so no control gets a partial layout.
TEST(LayoutSolver, RightAlignedItemBeforeAnotherIsRejectedAndNothingIsPlaced) {
    layout_builder b;
    auto r = b.container(top, "r", place_row);
    b.box(r, "right", 10, 10, attrs().h(align_right));
    b.box(r, "left", 10, 10);
    try {
        b.solver.solve_layout(0, 0, 0);
        // Reached if no exception came. The text is compared as well, because a std::logic_error
        // could have another cause.
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Right align item before other item.");
    }
    for (const std::string& name : b.names())
        EXPECT_EQ(b.record(name).place_count, 0) << name;
}

TEST(LayoutSolver, PlaceableExceptionLeavesTheSolve) {
    struct failing_box : fixed_box {
        using fixed_box::fixed_box;
        void measure(extents_t&) override { throw std::runtime_error("measure failed"); }
    };
    layout_builder b;
    auto r = b.container(top, "r", place_row);
    b.box(r, "a", 10, 10);
    failing_box bad("bad", 10, 10);
    // The trailing edge of the row's node makes the new item its last child, so a is measured
    // before the exception comes. The item goes to the solver directly because the test supplies
    // its own placeable.
    b.solver.add_layout_item({r.node, layout_forest_t::edge_t::trailing}, {}, false, &bad, false);
    // The exception type must come through unchanged, and a stays unplaced although its own
    // measurement succeeded.
    EXPECT_THROW(b.solver.solve_layout(0, 0, 0), std::runtime_error);
    EXPECT_EQ(b.record("a").place_count, 0);
}

TEST(LayoutSolver, HiddenItemsAreNeitherMeasuredNorPlacedAndKeepTheirRecords) {
    layout_builder b;
    auto r = b.container(top, "r", place_row);
    b.box(r, "a", 10, 10);
    auto h = b.container(r, "h", place_column);
    b.box(h, "inner", 5, 5);
    b.solver.solve_layout(0, 0, 0);
    ASSERT_EQ(b.record("inner").place_count, 1);
    // A copy, so that the values of the first solve can be compared with the item after the
    // second.
    place_data_t before = b.item("inner").place;

    // Hiding the container is enough to leave out its child: inner's own visible flag stays set.
    h.item().visible = false;
    EXPECT_EQ(b.solver.solve_layout(0, 0, 0), layout_solver_t::result_type(10, 10));
    for (const char* name : {"h", "inner"}) {
        // The counts of 1 date from the first solve. A second measure or place call would raise
        // them to 2.
        EXPECT_EQ(b.record(name).measure_count, 1) << name;
        EXPECT_EQ(b.record(name).place_count, 1) << name;
    }
    EXPECT_EQ(b.item("inner").place.horizontal().position, before.horizontal().position);
    EXPECT_EQ(b.item("inner").place.horizontal().length, before.horizontal().length);
}

// A random forest of rows, columns, overlays and boxes (with guides, two-pass boxes, margins,
// spacing, indents, origins and every alignment). Items whose index is in `hidden` are hidden,
// or with `drop` not added at all.
struct random_forest {
    unsigned seed;
    std::set<int> hidden;
    // Selects between the two ways of leaving an item out. Two forests that differ in this flag
    // alone draw the same random numbers and use the same names, which makes their items
    // comparable.
    bool drop = false;

    // The generator is seeded anew on each call, so equal seeds give equal forests. The column
    // named top is not numbered and therefore can't be hidden.
    void build(layout_builder& b) const {
        std::mt19937 rng(seed);
        int index = 0;
        grow(b, b.container(top, "top", place_column), 1, rng, index, false);
    }

private:
    // Adds a random number of children to parent and descends into those that are containers. When
    // dropped is set, nothing is added, but the recursion still runs to use up the same draws and
    // indexes, and parent is then not used.
    void grow(layout_builder& b, layout_forest_t::visit_t parent, int depth, std::mt19937& rng,
              int& index, bool dropped) const {
        auto pick = [&](int n) { return static_cast<std::int32_t>(rng() % n); };
        const int kids = 1 + pick(depth < 3 ? 4 : 3);
        for (int k = 0; k < kids; ++k) {
            // An item takes its number before its children do, and takes it even when it is
            // skipped, so the name n7 means the same item in both forests.
            const int at = index++;
            const bool hide = hidden.count(at) != 0;
            const bool skip = dropped || (drop && hide);
            const std::string name = "n" + std::to_string(at);
            attrs a;
            // align_left is listed twice and so comes up in two of six draws.
            static const std::int32_t alignments[] = {align_left,         align_left,
                                                      align_fill,         align_center,
                                                      align_proportional, align_default};
            for (int s : {H, V}) {
                a.align(s, alignments[pick(6)]);
                if (pick(4) == 0)
                    a.margin(s, pick(5), pick(5));
            }
            if (pick(3) == 0)
                a.spacing({pick(6), pick(6)});
            if (pick(5) == 0)
                a.indent(pick(6));
            if (pick(6) == 0)
                a.relative();
            // Kinds 3 and 4 are containers. From depth 4 on they can't be drawn, which ends the
            // recursion.
            const int kind = depth >= 4 ? pick(3) : pick(5);
            // The random draws are the same whether or not the item is added.
            const std::int32_t w = pick(50), h = pick(30), g = pick(12);
            const int placement = 1 + pick(3);
            if (kind >= 3) {
                // Stays empty for a skipped container. The recursive call gets skip as its dropped
                // argument, so the empty visit is never used as a parent.
                layout_forest_t::visit_t v{};
                if (!skip)
                    v = b.container(parent, name, placement, a);
                grow(b, v, depth + 1, rng, index, skip);
                // Just the container is marked. Its descendants stay visible in their own right
                // unless their own index is in the set, and the solver has to leave them out
                // because of their parent.
                if (!skip && hide)
                    v.item().visible = false;
                continue;
            }
            // Comes after the last draw for this item, so leaving early does not shift the random
            // sequence.
            if (skip)
                continue;
            if (kind == 0)
                b.box(parent, name, w, h, a);
            else if (kind == 1)
                b.labeled(parent, name, w / 2, w, 10 + h / 3, g, a);
            else
                b.wrapping(parent, name, w * 4, 12, a);
            if (hide)
                b.item(name).visible = false;
        }
    }
};

// Compares the two ways of leaving items out over 200 forests, down to the guides and the number
// of measurements.
TEST(LayoutSolver, HiddenSubtreesSolveAsIfTheyWereNotThere) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        // The choice of hidden items has a generator of its own, so it takes no draws from the one
        // that shapes the forest.
        std::mt19937 choose(seed * 7919u);
        random_forest shown{seed, {}, false};
        // Hides about one in five of the first 40 indexes. Later items are always shown, and an
        // index the forest does not reach has no effect.
        for (int i = 0; i < 40; ++i) {
            if (choose() % 5 == 0)
                shown.hidden.insert(i);
        }
        random_forest without = shown;
        without.drop = true;
        layout_builder a;
        layout_builder b;
        shown.build(a);
        without.build(b);
        // A random forest may be one the solver rejects. Both solves must then fail with the same
        // message; an empty string means that no error came. Exceptions of other types are not
        // caught.
        std::string error_a, error_b;
        try {
            a.solver.solve_layout(0, 0, 0);
        } catch (const std::logic_error& e) {
            error_a = e.what();
        }
        try {
            b.solver.solve_layout(0, 0, 0);
        } catch (const std::logic_error& e) {
            error_b = e.what();
        }
        ASSERT_EQ(error_a, error_b);
        // The names come from the forest without the hidden items, since the other one holds names
        // that have no counterpart there.
        for (const std::string& name : b.names()) {
            const place_data_t& pa = a.record(name).placed;
            const place_data_t& pb = b.record(name).placed;
            for (int s : {H, V}) {
                EXPECT_EQ(pa.slice[s].length, pb.slice[s].length) << name;
                EXPECT_EQ(pa.slice[s].position, pb.slice[s].position) << name;
                EXPECT_EQ(pa.slice[s].guides, pb.slice[s].guides) << name;
            }
            EXPECT_EQ(a.record(name).measure_count, b.record(name).measure_count) << name;
        }
    }
}

TEST(LayoutSolver, TwoPassBoxMeasuresItsHeightForItsFinalWidth) {
    layout_builder b;
    auto c = b.container(top, "c", place_column, attrs().margin(H, 4, 4));
    auto& text = b.wrapping(c, "text", 100, 12, attrs().h(align_fill));
    auto& plain = b.box(c, "plain", 10, 7);

    // The margins leave 58 - 8 = 50, half of the text's length, so it wraps into two lines of 12.
    EXPECT_EQ(b.solver.solve_layout(0, 58, 0), layout_solver_t::result_type(58, 12 * 2 + 7));
    EXPECT_EQ(text.record.measure_vertical_count, 1);
    // The second measurement sees the final horizontal frame, position included, so the horizontal
    // slice must be finished before the vertical one begins.
    EXPECT_EQ(text.record.measured_with.horizontal().length, 50);
    EXPECT_EQ(text.record.measured_with.horizontal().position, 4);
    // A plain box keeps the height of its first measurement.
    EXPECT_EQ(plain.record.placed.vertical().length, 7);

    // At its natural width the text needs one line.
    EXPECT_EQ(b.solver.solve_layout(0, 0, 0), layout_solver_t::result_type(108, 12 + 7));
}

TEST(LayoutSolver, ResolvedDefaultAlignmentAndSuppressedGuidesStay) {
    layout_builder b;
    auto c = b.container(top, "c", place_column, attrs().child_alignment(H, align_left));
    b.box(c, "a", 10, 10, attrs().h(align_default));
    auto& centred = b.box(c, "centred", 30, 10, attrs().h(align_center));
    centred.extents.horizontal().guides = {5};
    b.solver.solve_layout(0, 0, 0);
    // The solve writes its decisions back into the item's attributes: the default is replaced by
    // the alignment it stood for, and centering turns the guides off.
    EXPECT_EQ(b.item("a").attributes.slice[H].alignment, align_left);
    EXPECT_TRUE(b.item("centred").attributes.slice[H].suppress_guides);

    // A later change of the container's child alignment no longer reaches the child.
    b.item("c").attributes.slice[H].child_alignment = align_right;
    b.solver.solve_layout(0, 0, 0);
    // Had the change reached a, it would be at 30 - 10 = 20.
    EXPECT_EQ(b.record("a").placed.horizontal().position, 0);

    // Aligned by its start now, the once-centred child still does not take part in guides.
    b.item("centred").attributes.slice[H].alignment = align_left;
    b.solver.solve_layout(0, 0, 0);
    // The guide at 5 would show up in the column's forward guides if the flag had been cleared
    // along with the change of alignment.
    EXPECT_TRUE(b.item("c").forward_guides[H].empty());
}

TEST(LayoutSolver, UnresolvedDefaultAlignmentKeepsNaturalLengthAndPosition) {
    layout_builder b;
    // The container's own child alignment is the default too, so the child's default leads to no
    // actual alignment.
    auto c = b.container(top, "c", place_column, attrs().child_alignment(H, align_default));
    b.box(c, "wide", 40, 10);
    b.box(c, "a", 10, 10, attrs().h(align_default)).extents.horizontal().guides = {3};
    // A value the layout would not produce, so finding it again proves that the solve left the
    // position alone. The length of 10 beside the 40 wide neighbour shows that it was not
    // stretched either.
    b.item("a").place.horizontal().position = 17;
    b.solver.solve_layout(0, 0, 0);
    EXPECT_EQ(b.record("a").placed.horizontal().position, 17);
    EXPECT_EQ(b.record("a").placed.horizontal().length, 10);
    EXPECT_TRUE(b.item("a").attributes.slice[H].suppress_guides);

    // The same in a stacking container.
    layout_builder s;
    auto r = s.container(top, "r", place_row, attrs().child_alignment(H, align_default));
    s.box(r, "a", 10, 10, attrs().h(align_default));
    s.item("a").place.horizontal().position = 23;
    s.solver.solve_layout(0, 0, 0);
    EXPECT_EQ(s.record("a").placed.horizontal().position, 23);
    EXPECT_EQ(s.record("a").placed.horizontal().length, 10);
}

// Controls reached through handles, as a binding adapts its own nodes.
struct control_node {
    void measure(extents_t& e) { e.horizontal().length = 25, e.vertical().length = 5; }
    // The height depends on the width, 1000 / 50 = 20 in the tests, so the item must have been
    // given a length other than zero before this is called.
    void measure_vertical(extents_t& e, const place_data_t& p) {
        e.vertical().length = 1000 / p.horizontal().length;
    }
    void place(const place_data_t& p) { placed = p; }
    place_data_t placed;
};

TEST(LayoutSolver, PlaceableInstancesForwardToTheirControls) {
    control_node fixed, wrapping;
    // The handle is a plain pointer, so the instance calls the control declared above and the
    // results can be read from it directly.
    poly_placeable_instance<control_node*> one(&fixed);
    poly_placeable_twopass_instance<control_node*> two(&wrapping);
    layout_solver_t solver;
    auto column = solver.add_layout_item({}, attrs().value, true, nullptr, false);
    // Each item added at the trailing edge goes behind the ones already there, so the same visit
    // serves for both and keeps them in order.
    auto end = layout_forest_t::visit_t{column.node, layout_forest_t::edge_t::trailing};
    item_attributes_t fill = attrs().h(align_fill).value;
    solver.add_layout_item(end, {}, false, &one, false);
    solver.add_layout_item(end, fill, false, &two, false);
    // The column is set up after its children were added. The placement has to be there by the
    // time of the solve, not of the insertion.
    column.item().attributes.placement = place_column;

    // The fixed control is 5 high and the wrapping one 1000 / 50 = 20, which starts right below
    // it.
    EXPECT_EQ(solver.solve_layout(0, 50, 0), layout_solver_t::result_type(50, 25));
    EXPECT_EQ(fixed.placed.vertical().length, 5);
    EXPECT_EQ(wrapping.placed.horizontal().length, 50);
    EXPECT_EQ(wrapping.placed.vertical().position, 5);
    EXPECT_EQ(wrapping.placed.vertical().length, 20);
    EXPECT_EQ(one.clone()->type_info(), typeid(control_node*));
}

// Placeables whose interfaces sit at other places in their objects: behind another base,
// twice in one object (each item handing the solver a different one), or not at all.
struct other_base {
    virtual ~other_base() = default;
    int filler = 0;
};
// The base in front, with its virtual destructor and a member, moves the placeable interface away
// from the start of the object.
struct behind_base : other_base, poly_placeable_twopass_instance<control_node*> {
    using poly_placeable_twopass_instance::poly_placeable_twopass_instance;
};
// Gives the same access as a plain pointer but is a type of its own. A class can't name the same
// direct base twice, so the second instance needs a different handle type.
struct second_handle {
    control_node* node;
    control_node* operator->() const { return node; }
};
struct twice : poly_placeable_instance<control_node*>, poly_placeable_instance<second_handle> {
    twice(control_node* a, control_node* b)
        : poly_placeable_instance<control_node*>(a), poly_placeable_instance<second_handle>({b}) {}
};
// Can be copied but offers no way to measure or place it, so its item has to come out with no
// size.
struct not_placeable : poly_copyable_interface {
    std::unique_ptr<poly_copyable_interface> clone() const override { return nullptr; }
    const std::type_info& type_info() const override { return typeid(not_placeable); }
};

TEST(LayoutSolver, EachObjectIsCalledThroughItsOwnInterfaces) {
    control_node controls[6];
    behind_base first(&controls[0]), second(&controls[1]);
    twice both(&controls[2], &controls[3]);
    poly_placeable_instance<control_node*> plain(&controls[4]);
    not_placeable none;
    // The solver gets pointers to the common interface. The casts on both say which of its two
    // instances is meant, and each leads to a different control.
    poly_copyable_interface* const placeables[] = {
        &first,
        &second,
        static_cast<poly_placeable_instance<control_node*>*>(&both),
        static_cast<poly_placeable_instance<second_handle>*>(&both),
        &plain,
        &none,
    };
    layout_solver_t solver;
    auto column = solver.add_layout_item({}, attrs().value, true, nullptr, false);
    column.item().attributes.placement = place_column;
    auto end = layout_forest_t::visit_t{column.node, layout_forest_t::edge_t::trailing};
    const item_attributes_t fill = attrs().h(align_fill).value;
    for (poly_copyable_interface* p : placeables)
        solver.add_layout_item(end, fill, false, p, false);

    // The wrapping ones 1000 / 50 high, the plain ones 5, one below the other; the last item
    // takes no room. Each solve lists the items anew.
    for (int solve = 0; solve < 2; ++solve) {
        EXPECT_EQ(solver.solve_layout(0, 50, 0), layout_solver_t::result_type(50, 55));
        // Two wrapping items of 20 and three plain ones of 5 add up to the 55 returned. The
        // running position checks that each item starts where the one before it ends.
        const int lengths[] = {20, 20, 5, 5, 5};
        int position = 0;
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(controls[k].placed.horizontal().length, 50) << k;
            EXPECT_EQ(controls[k].placed.vertical().position, position) << k;
            EXPECT_EQ(controls[k].placed.vertical().length, lengths[k]) << k;
            position += lengths[k];
        }
        EXPECT_EQ(controls[5].placed.horizontal().length, 0);
    }
}

TEST(LayoutSolver, AReplacedPlaceableIsCalledFromTheNextSolveOn) {
    layout_builder b;
    auto c = b.container(top, "c", place_column);
    auto& plain = b.box(c, "plain", 40, 10);
    b.solver.solve_layout(0, 20, 0);
    wrapping_box text("text", 40, 10);
    // Just the pointer in the item changes. The replacement wraps while the old one did not, so
    // the solve must find out again what the object can do.
    b.item("plain").placeable = &text;
    // The item is not set to fill, so the text keeps its natural 40 in a column of 20 and needs
    // one line. The old box's count stays at 1, as it is no longer called.
    EXPECT_EQ(b.solver.solve_layout(0, 20, 0), layout_solver_t::result_type(20, 10));
    EXPECT_EQ(text.record.measure_vertical_count, 1);
    EXPECT_EQ(plain.record.measure_count, 1);
    b.item("plain").attributes.slice[H].alignment = align_fill;
    // Now the text gets 20 of its 40 and wraps into two lines of 10.
    EXPECT_EQ(b.solver.solve_layout(0, 20, 0), layout_solver_t::result_type(20, 20));
}

// Balancing the outer column's guides pushes the nested guides apart, which makes the nested
// columns longer, which widens the balanced spacing again: the guides never settle. The
// solve still ends (after the bounded number of iterations) and places everything.
TEST(LayoutSolver, GuidesThatNeverSettleStillEnd) {
    layout_builder b;
    auto outer = b.container(top, "outer", place_column, attrs().balance(V));
    auto inner = b.container(outer, "inner", place_column);
    b.box(inner, "a", 55, 32).extents.vertical().guides = {57, 48};
    auto o1 = b.container(inner, "o1", place_overlay);
    auto c = b.container(o1, "c", place_column);
    b.box(c, "b", 40, 22).extents.vertical().guides = {3};
    auto o2 = b.container(outer, "o2", place_overlay);
    b.box(o2, "d", 35, 46).extents.vertical().guides = {58};

    auto size = b.solver.solve_layout(0, 0, 0);
    // No item has horizontal guides, so this slice settles at once on the widest box, a with its
    // 55.
    EXPECT_EQ(size.first, 55);
    // Far longer than the children's 32 + 22 + 46 without guides: the iterations kept going.
    EXPECT_GT(size.second, 1000);
    for (const std::string& name : b.names())
        EXPECT_EQ(b.record(name).place_count, 1) << name;
    // A second solve ends just the same.
    EXPECT_EQ(b.solver.solve_layout(0, 0, 0).first, 55);
}

TEST(LayoutSolver, OverhangGathersWhatChildrenReachBeyondTheBox) {
    layout_builder b;
    auto r = b.container(top, "r", place_row);
    b.box(r, "a", 10, 10).extents.horizontal().overhang = {3, 0};
    // This box is neither first nor last in the row, so its trailing 4 reaches over a neighbour
    // and does not count for the row.
    b.box(r, "b", 10, 10).extents.horizontal().overhang = {0, 4};
    auto c = b.framed(r, "c", place_column, {1, 1}, {0, 0});
    // Passing through the border of 1 takes 1 off either side: 5 - 1 = 4 and 2 - 1 = 1.
    b.box(c, "x", 10, 10).extents.horizontal().overhang = {5, 2};
    b.solver.solve_layout(0, 0, 0);
    // The column's child reaches 4 beyond its leading edge; its trailing overhang of 2 stays
    // within the frame of 1 only in part.
    EXPECT_EQ(b.record("c").placed.horizontal().overhang, layout_pair_t(4, 1));
    // The row: the first child's leading overhang, the last child's (the column) trailing one.
    EXPECT_EQ(b.record("r").placed.horizontal().overhang, layout_pair_t(3, 1));
    EXPECT_EQ(b.record("x").placed.horizontal().overhang, layout_pair_t(5, 2));
}

TEST(LayoutSolver, PlacedGuidesRunFromTheItemStart) {
    layout_builder b;
    auto c = b.container(top, "c", place_column);
    auto r1 = b.container(c, "r1", place_row);
    b.labeled(r1, "short", 30, 50, 20, 14);
    auto r2 = b.container(c, "r2", place_row);
    b.labeled(r2, "long", 50, 40, 20, 14);
    b.box(c, "end", 40, 10, attrs().h(align_right)).extents.horizontal().guides = {10, 25};
    b.solver.solve_layout(0, 0, 0);
    // Lining up moves the item by 20, to meet the longer label's guide at 50, but its own guide is
    // still 30 from its start. Seen from the row the same guide is at 20 + 30 = 50.
    EXPECT_EQ(b.record("short").placed.horizontal().guides, guide_set_t{30});
    EXPECT_EQ(b.record("short").placed.horizontal().position, 20);
    EXPECT_EQ(b.record("r1").placed.horizontal().guides, guide_set_t{50});
    // An end-aligned item's guides come back measured from its start, in order.
    EXPECT_EQ(b.record("end").placed.horizontal().guides, guide_set_t({10, 25}));
}

TEST(LayoutSolver, WithoutMeasureReusesThePreviousExtents) {
    layout_builder b;
    auto r = b.container(top, "r", place_row);
    auto& a = b.box(r, "a", 10, 10);
    b.solver.solve_layout(0, 0, 0);
    // Changes what the box would report without telling the solver, so the two kinds of solve can
    // be told apart by their width.
    a.extents.horizontal().length = 99;
    EXPECT_EQ(b.solver.solve_layout_without_measure(0, 0, 0), layout_solver_t::result_type(10, 10));
    EXPECT_EQ(a.record.measure_count, 1);
    // A full solve measures again and picks up the 99.
    EXPECT_EQ(b.solver.solve_layout(0, 0, 0), layout_solver_t::result_type(99, 10));
}

} // namespace
} // namespace velmor::test
