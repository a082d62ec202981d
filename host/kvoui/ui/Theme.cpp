#include "kvoui/ui/Theme.hpp"

namespace kvoui::ui {

pintel::ColorRGBA Theme::GetColor(int id) const {
    const auto it = colors_.find(id);
    return it != colors_.end() ? it->second : ui::GetColor(id);
}

pintel::ColorRGBA GetColor(int id) {
    // The entries the panels use by number; the rest of the table is a ramp of greys.
    switch (id) {
    case 125: return pintel::ColorRGBA(0.20f, 1.0f); // ruler background
    case 274: return pintel::ColorRGBA(0.10f, 1.0f); // graph background
    case 277: return pintel::ColorRGBA(0.26f, 1.0f); // meter background
    case 282: return pintel::ColorRGBA(0.45f, 1.0f); // graph cross and guides
    case 324: return pintel::ColorRGBA(0.60f, 1.0f); // outlines
    default: break;
    }
    const unsigned n = static_cast<unsigned>(id);
    return pintel::ColorRGBA(0.15f + 0.05f * static_cast<float>(n % 12u), 1.0f);
}

// The UI font is one whose widths fit the frames the panels were laid out for. Where it is not
// installed, fontconfig answers with its nearest match (a metric-compatible alias, else the
// default sans-serif face), so a picture is still drawn.
const UTF16String& GetFontName(int index) {
    // Kept texts, every text measured or drawn asks for its font's name; never destroyed, so
    // that whatever draws while the process ends still finds them.
    static const UTF16String* const monospace = new UTF16String(u"Monospace");
    static const UTF16String* const sans = new UTF16String(u"Liberation Sans");
    return index == 1 ? *monospace : *sans;
}

} // namespace kvoui::ui
