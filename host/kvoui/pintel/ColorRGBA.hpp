#pragma once

namespace kvoui::pintel {

/// A colour as four components from 0 to 1, stored in the order red, green, blue, alpha.
struct ColorRGBA {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 1.0f;

    ColorRGBA() = default;
    ColorRGBA(float r, float g, float b, float a) : red(r), green(g), blue(b), alpha(a) {}
    /// A grey: red, green and blue all take `grey`.
    ColorRGBA(float grey, float a) : red(grey), green(grey), blue(grey), alpha(a) {}

    friend bool operator==(const ColorRGBA& x, const ColorRGBA& y) {
        return x.red == y.red && x.green == y.green && x.blue == y.blue && x.alpha == y.alpha;
    }
    friend bool operator!=(const ColorRGBA& x, const ColorRGBA& y) { return !(x == y); }
};

} // namespace kvoui::pintel
