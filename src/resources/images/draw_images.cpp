// draw_images: draws the library's small path, reset and panel-button images as PNG files.
//
// Usage: draw_images OUTPUT_DIR
//
// Every image comes in two variants: "<name>_N.png" for the normal theme (dark strokes on a
// transparent ground) and "<name>_N_D.png" for the dark theme (light strokes). The PNGs in this
// folder were written by this program; run it again after changing a drawing and commit the
// results. Only cairo is used, so the pictures are the same on every machine.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include <cairo.h>

namespace {

struct Theme {
    const char* suffix;
    double ink[3];  // outlines and the listener
    double path[3]; // the source's path
};

constexpr Theme kThemes[] = {
    {"_N", {0.22, 0.22, 0.22}, {0.12, 0.36, 0.78}},
    {"_N_D", {0.86, 0.86, 0.86}, {0.45, 0.70, 1.00}},
};

constexpr double kPi = 3.14159265358979323846;

void SetColour(cairo_t* cr, const double (&rgb)[3], double alpha = 1.0) {
    cairo_set_source_rgba(cr, rgb[0], rgb[1], rgb[2], alpha);
}

/// An open arrowhead at (x, y) pointing along `angle` (radians, 0 to the right, y down).
void Arrowhead(cairo_t* cr, double x, double y, double angle, double size) {
    for (double side : {-1.0, 1.0}) {
        const double a = angle + kPi + side * kPi / 4.0;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * size, y + std::sin(a) * size);
    }
    cairo_stroke(cr);
}

/// The listener: a small cross.
void Listener(cairo_t* cr, const Theme& theme, double x, double y, double size) {
    SetColour(cr, theme.ink);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, x - size, y);
    cairo_line_to(cr, x + size, y);
    cairo_move_to(cr, x, y - size);
    cairo_line_to(cr, x, y + size);
    cairo_stroke(cr);
}

/// 36 by 13: a source passing the listener along a straight line, from left to right.
void StraightPath(cairo_t* cr, const Theme& theme) {
    Listener(cr, theme, 18.5, 9.5, 2.5);
    SetColour(cr, theme.path);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 2.0, 3.5);
    cairo_line_to(cr, 33.0, 3.5);
    cairo_stroke(cr);
    Arrowhead(cr, 33.5, 3.5, 0.0, 4.0);
    cairo_arc(cr, 3.0, 3.5, 1.6, 0.0, 2.0 * kPi);
    cairo_fill(cr);
}

/// 26 by 25: a source circling the listener clockwise.
void CircularPath(cairo_t* cr, const Theme& theme) {
    const double cx = 13.0, cy = 12.5, r = 9.0;
    Listener(cr, theme, cx, cy, 2.5);
    SetColour(cr, theme.path);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // From the top, clockwise round to a little short of the top again.
    const double start = -kPi / 2.0, end = start + 2.0 * kPi * 0.85;
    cairo_arc(cr, cx, cy, r, start, end);
    cairo_stroke(cr);
    Arrowhead(cr, cx + std::cos(end) * r, cy + std::sin(end) * r, end + kPi / 2.0, 4.0);
    cairo_arc(cr, cx + std::cos(start) * r, cy + std::sin(start) * r, 1.6, 0.0, 2.0 * kPi);
    cairo_fill(cr);
}

/// 16 by 16: the reset symbol, an anticlockwise arrow round almost a full turn.
void Reset(cairo_t* cr, const Theme& theme) {
    const double cx = 8.0, cy = 8.5, r = 5.0;
    SetColour(cr, theme.ink);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double start = -kPi / 2.0 + 0.35, end = start + 2.0 * kPi * 0.78;
    cairo_arc(cr, cx, cy, r, start, end);
    cairo_stroke(cr);
    // The head sits at the start and points along the anticlockwise direction.
    const double hx = cx + std::cos(start) * r, hy = cy + std::sin(start) * r;
    const double heading = start - kPi / 2.0;
    cairo_move_to(cr, hx + std::cos(heading) * 2.5, hy + std::sin(heading) * 2.5);
    cairo_line_to(cr, hx + std::cos(heading + 2.3) * 3.2, hy + std::sin(heading + 2.3) * 3.2);
    cairo_line_to(cr, hx + std::cos(heading - 2.3) * 3.2, hy + std::sin(heading - 2.3) * 3.2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

/// 16 by 16: a plus sign (add a point).
void Plus(cairo_t* cr, const Theme& theme) {
    SetColour(cr, theme.ink);
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, 3.0, 8.0);
    cairo_line_to(cr, 13.0, 8.0);
    cairo_move_to(cr, 8.0, 3.0);
    cairo_line_to(cr, 8.0, 13.0);
    cairo_stroke(cr);
}

/// 16 by 16: a minus sign (delete the selected points).
void Minus(cairo_t* cr, const Theme& theme) {
    SetColour(cr, theme.ink);
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, 3.0, 8.0);
    cairo_line_to(cr, 13.0, 8.0);
    cairo_stroke(cr);
}

/// 16 by 16: invert the curve: a rising line and its mirror image, with an arrow between them.
void Invert(cairo_t* cr, const Theme& theme) {
    SetColour(cr, theme.ink);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 2.5, 13.5);
    cairo_line_to(cr, 13.5, 2.5);
    cairo_stroke(cr);
    SetColour(cr, theme.path);
    const double dashes[] = {2.0, 2.0};
    cairo_set_dash(cr, dashes, 2, 0.0);
    cairo_move_to(cr, 2.5, 2.5);
    cairo_line_to(cr, 13.5, 13.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    // A small arrow from the solid line across to the mirrored one.
    cairo_move_to(cr, 11.0, 8.0);
    cairo_line_to(cr, 15.0, 8.0);
    cairo_stroke(cr);
    Arrowhead(cr, 15.0, 8.0, 0.0, 2.5);
}

/// 24 by 16: the response of a shelf filter, drawn over a faint zero line. `low` puts the shelf
/// at the low frequencies (left); `steepness` sets how sharp the transition is (first order
/// gentle, second order steep).
void Shelf(cairo_t* cr, const Theme& theme, bool low, double steepness) {
    SetColour(cr, theme.ink, 0.35);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, 1.0, 11.5);
    cairo_line_to(cr, 23.0, 11.5);
    cairo_stroke(cr);
    SetColour(cr, theme.path);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i <= 40; ++i) {
        const double x = 1.5 + 21.0 * i / 40.0;
        const double t = (x - 12.0) * steepness;
        // A logistic step from the shelf level (y 4.5) to the flat level (y 11.5).
        const double step = 1.0 / (1.0 + std::exp(low ? -t : t));
        const double y = 4.5 + 7.0 * step;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_stroke(cr);
}

struct Image {
    const char* name;
    int width, height;
    std::function<void(cairo_t*, const Theme&)> draw;
};

bool Write(const std::string& dir, const Image& image, const Theme& theme) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_t* cr = cairo_create(surface);
    image.draw(cr, theme);
    cairo_destroy(cr);
    const std::string path = dir + "/" + image.name + theme.suffix + ".png";
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) {
        std::fprintf(stderr, "draw_images: cannot write %s\n", path.c_str());
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_images OUTPUT_DIR\n");
        return 2;
    }
    const Image images[] = {
        {"DopplerStraightPath", 36, 13, StraightPath},
        {"DopplerCircularPath", 26, 25, CircularPath},
        {"P_Reset_Sm", 16, 16, Reset},
        {"P_Plus", 16, 16, Plus},
        {"P_Minus", 16, 16, Minus},
        {"SP_Invert_Sm", 16, 16, Invert},
        {"SP_LowShelf_FirstOrder_Sm", 24, 16,
         [](cairo_t* cr, const Theme& theme) { Shelf(cr, theme, true, 0.35); }},
        {"SP_LowShelf_SecondOrder_Sm", 24, 16,
         [](cairo_t* cr, const Theme& theme) { Shelf(cr, theme, true, 1.1); }},
        {"SP_HighShelf_FirstOrder_Sm", 24, 16,
         [](cairo_t* cr, const Theme& theme) { Shelf(cr, theme, false, 0.35); }},
        {"SP_HighShelf_SecondOrder_Sm", 24, 16,
         [](cairo_t* cr, const Theme& theme) { Shelf(cr, theme, false, 1.1); }},
    };
    for (const Image& image : images) {
        for (const Theme& theme : kThemes) {
            if (!Write(argv[1], image, theme)) {
                return 1;
            }
        }
    }
    return 0;
}
