/*
 * Streams each drawn text straight to the output as one JSON line, so an empty list prints
 * nothing; names and text are converted from UTF-16 to UTF-8 before they are quoted.
 */
#include "DrawnTextsJson.hpp"

#include <ostream>

#include "JsonText.hpp"
#include "ViewSession.hpp"

namespace oxcuihost {

namespace {

void WriteRect(std::ostream& out, const kvoui::ui::UI_Node::RectF& r) {
    out << '[' << JsonNumber(r.left) << ',' << JsonNumber(r.top) << ',' << JsonNumber(r.width)
        << ',' << JsonNumber(r.height) << ']';
}

} // namespace

void WriteDrawnTextsAsJson(std::ostream& out, const std::string& component,
                           const std::vector<kvoui::ui::UI_DrawnText>& texts) {
    for (const kvoui::ui::UI_DrawnText& t : texts) {
        // Ends on an open "box" key, whose value WriteRect supplies next.
        out << "{\"component\":" << JsonString(component)
            << ",\"text\":" << JsonString(kvocore::utility::UTF16to8(t.text))
            << ",\"font\":" << JsonString(kvocore::utility::UTF16to8(t.fontName))
            << ",\"size\":" << JsonNumber(t.fontSize) << ",\"box\":";
        WriteRect(out, t.box);
        out << ",\"frame\":";
        WriteRect(out, t.frame);
        // An empty path prints as "/", and a null node gives an empty class, so every line carries
        // the same keys.
        out << ",\"control\":" << JsonString(t.path.empty() ? "/" : t.path)
            << ",\"class\":" << JsonString(t.node ? ClassNameOf(*t.node) : std::string()) << "}\n";
    }
}

} // namespace oxcuihost
