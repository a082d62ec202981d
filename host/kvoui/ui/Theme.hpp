#pragma once

#include <map>

#include <boost/intrusive_ptr.hpp>

#include "kvocore/RefCountedObject.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvoui/pintel/ColorRGBA.hpp"

namespace kvoui::ui {

/// A table of theme colours by number. Numbers not set fall back to the default table.
class Theme : public kvocore::utility::RefCountedObject {
public:
    void SetColor(int id, const pintel::ColorRGBA& color) { colors_[id] = color; }
    /// The colour of `id`: this theme's own, else the default table's.
    pintel::ColorRGBA GetColor(int id) const;
    /// True for a dark theme, whose controls draw the dark variants of their pictures. A theme
    /// is dark unless told otherwise, like the default table it falls back to.
    void SetDark(bool dark) { dark_ = dark; }
    bool IsDark() const { return dark_; }

private:
    std::map<int, pintel::ColorRGBA> colors_;
    bool dark_ = true;
};

/// True when `theme` is dark; no theme means the default table, which is dark.
inline bool IsDarkTheme(const Theme* theme) {
    return theme == nullptr || theme->IsDark();
}

/// The default theme's colour of number `id`. Every number has a colour: a dark grey panel
/// palette whose shade is derived from the number, so that any table entry is drawable.
pintel::ColorRGBA GetColor(int id);

/// The family name of the host's UI font `index` (0: the UI font, "Liberation Sans"; 1: its bold
/// face's family; anything else: the UI font).
const UTF16String& GetFontName(int index);

/// Something that owns a theme for itself and the nodes beneath it.
class ThemeOwner {
public:
    virtual ~ThemeOwner() = default;
    void SetOwnTheme(const boost::intrusive_ptr<Theme>& theme) { theme_ = theme; }
    const boost::intrusive_ptr<Theme>& GetOwnTheme() const { return theme_; }

private:
    boost::intrusive_ptr<Theme> theme_;
};

/// Something that draws with a theme's colours and is told when its theme changes.
class ThemeClient {
public:
    virtual ~ThemeClient() = default;
    /// Called when the theme in force for this node changed.
    virtual void UI_ThemeChanged() {}
};

/// The drag-and-drop hooks of a node; a node accepts nothing unless it overrides them.
class UI_DragDropHandler {
public:
    virtual ~UI_DragDropHandler() = default;
    virtual bool UI_CanAcceptDrop(const UTF16String& /*kind*/) const { return false; }
    virtual bool UI_AcceptDrop(const UTF16String& /*kind*/, const UTF16String& /*data*/) {
        return false;
    }
};

} // namespace kvoui::ui
