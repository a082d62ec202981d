#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "kvobraskflen/UI_KVOClientWidgetFlenAdapter.hpp"
#include "kvobraskflen/UI_KVOFlenRoot.hpp"
#include "kvoui/pintel/SupplierInterface.hpp"
#include "kvoui/ui/UI_Node.hpp"
#include "script/virtual_machine_t.hpp"

namespace velmor {
class sheet_t;
}

namespace kvobraskflen {

// clang-format off
/// The host's binding of the two panel-script languages: parses a sheet script into a
/// `velmor::sheet_t` and a layout script into host UI nodes bound to the sheet's cells.
///
/// Use: construct, (for a layout) install the resource provider, the functions of the layout
/// machine and the widget adapter factory, parse, destroy. The parsed layout root outlives the
/// parser; call `UI_Flen::Release` on it before deleting it.
///
/// Errors: a script that does not follow its language, a name the sheet does not have, an
/// unknown widget kind or a parameter a widget cannot use raise `velmor::stream_error_t` whose
/// position (source name, line and column, 1-based) says where; the message says what was
/// expected ("expected ';' after the declaration", "unknown widget kind 'foo'"). Failures of
/// the sheet while cells are added and of the machines while expressions are evaluated arrive
/// as the sheet raises them (also `velmor::stream_error_t` with positions).
///
/// # Sheet language
///
///     script      := [ "sheet" name "{" section* "}" ]
///     section     := ("constant" | "input" | "interface" | "logic" | "output" | "invariant")
///                    ":" declaration*
///     constant, input:   name ":" expression ";"
///     interface:         ["unlink"] name ( ":" expression [ "<==" expression ] | "<==" expression ) ";"
///     logic:             name ( ":" expression | "<==" expression ) ";"
///                      | "when" "(" expression ")" "relate" "{" term+ "}" [";"]
///         term       := name ("," name)* "<==" expression ";"
///     output, invariant: name "<==" expression ";"
///
/// An empty text (no "sheet" statement) adds nothing. Comments run from "//" to the end of
/// the line, and "/*" to "*/".
///
/// # Expressions (both languages)
///
/// Lowest to highest precedence: `c ? a : b`; `||`; `&&`; `==` `!=`; `<` `>` `<=` `>=`; `+` `-`;
/// `*` `/` `%`; unary `!` `-`; postfix `.key`, `[index]`, and calls `f(a, b)` or
/// `f(key: a, ...)`. Primaries: numbers (`12`, `0.5`, `1e3`), strings in double or single
/// quotes (with `\"`, `\'`, `\\`, `\n`, `\t` escapes), name literals `@name`, `true`, `false`,
/// `empty`, arrays `[a, b]`, dictionaries `{k: v, ...}` (also empty), parentheses and plain
/// names (cells of the sheet, or the machine's reflected variables). A trailing comma is
/// allowed in arrays, dictionaries and calls.
///
/// # Layout language
///
///     script    := [ "layout" name "{" [ "interface" ":" (name ":" expression ";")* ] widget "}" ]
///     widget    := kind "(" [ parameter ("," parameter)* [","] ] ")" ( ";" | "{" widget* "}" )
///     parameter := name ":" expression
///
/// The top widget must be `view subview(...)` ("view" may be left out). Parameter values are
/// evaluated on the layout engine's machine (`GetLayoutEngineVM`): its functions and reflected
/// variables are those the view installs; the parser also resolves the reflected alignment
/// and placement names itself when the machine has no variable lookup. The "interface:" cells
/// become linked interface cells of the layout's own sheet, which "bind" parameters can name
/// like cells of the view's sheet. A "header" parameter may be a widget declaration (a string
/// holding one, or the declaration written in place); it becomes the first child of its group.
///
/// Layout parameters read by the parser for every widget (the rest go to the adapter factory):
///
/// | parameter                       | value                                                     |
/// |---------------------------------|-----------------------------------------------------------|
/// | horizontal, vertical            | alignment name: align_left, align_right, align_top,       |
/// |                                 | align_bottom, align_center, align_fill,                   |
/// |                                 | align_proportional, align_default (also align_fill_reverse)|
/// | child_horizontal, child_vertical| alignment name for children with align_default            |
/// | placement                       | place_row, place_column, place_overlay                    |
/// | margin                          | number (all sides), [h, v], or [left, top, right, bottom] |
/// | spacing                         | number or array of numbers (gaps before the children)     |
/// | indent                          | number                                                    |
/// | guide_mask                      | array of guide_baseline / guide_label: guides to suppress |
///
/// Alignments and placements may also be given as their numeric codes.
// clang-format on
class UI_Flen {
public:
    /// A parser. `supplier` draws the widgets of a layout (null for a sheet); `node`, when given,
    /// receives the top node of a parsed layout as its last child.
    UI_Flen(const kvoui::pintel::SupplierInterface* supplier, kvoui::ui::UI_Node* node);
    ~UI_Flen();
    UI_Flen(const UI_Flen&) = delete;
    UI_Flen& operator=(const UI_Flen&) = delete;

    /// Parses a sheet script and adds its cells and relate clauses to `sheet` (a new sheet when
    /// null), whose machine evaluates the initializers; returns the sheet. Throws on an error;
    /// the declarations before it stay in the sheet.
    std::shared_ptr<velmor::sheet_t> ParseBraskScript(std::istream& in,
                                                      std::shared_ptr<velmor::sheet_t> sheet,
                                                      const std::string& sourceName);
    /// The same for a script given as its text.
    std::shared_ptr<velmor::sheet_t> ParseBraskText(std::string_view text,
                                                    std::shared_ptr<velmor::sheet_t> sheet,
                                                    const std::string& sourceName);
    /// The same for the text of a module resource (`platform::FindModuleResource`), valid and
    /// unchanged while its table stays registered: the parsed form kept for it keeps no copy
    /// of it.
    std::shared_ptr<velmor::sheet_t> ParseBraskResourceText(std::string_view text,
                                                            std::shared_ptr<velmor::sheet_t> sheet,
                                                            const std::string& sourceName);

    /// Asked for the bytes of the files (images) the layout script names.
    void SetResourceProvider(ResourceProvider provider);
    /// The machine that evaluates the layout script's parameter values.
    velmor::virtual_machine_t& GetLayoutEngineVM();
    /// Makes the adapter of each widget; without one, no layout can be parsed.
    void SetClientWidgetAdpaterFactory(ClientWidgetAdapterFactory factory);

    /// Parses a layout script into host nodes bound to the cells of `sheet` (which may be null
    /// for a layout that binds nothing) and of `layoutSheet`, the layout's own cells (a new
    /// sheet when null). Returns the root, or null for an empty text. Throws on an error.
    std::unique_ptr<UI_KVOFlenRoot>
    ParseFlenScript(std::istream& in, std::shared_ptr<velmor::sheet_t> sheet,
                    std::shared_ptr<velmor::sheet_t> layoutSheet,
                    const std::string& sourceName = "layout description");
    /// The same for a script given as its text.
    std::unique_ptr<UI_KVOFlenRoot>
    ParseFlenText(std::string_view text, std::shared_ptr<velmor::sheet_t> sheet,
                  std::shared_ptr<velmor::sheet_t> layoutSheet,
                  const std::string& sourceName = "layout description");
    /// The same for the text of a module resource (`platform::FindModuleResource`), valid and
    /// unchanged while its table stays registered: the parsed form kept for it keeps no copy
    /// of it.
    std::unique_ptr<UI_KVOFlenRoot>
    ParseFlenResourceText(std::string_view text, std::shared_ptr<velmor::sheet_t> sheet,
                          std::shared_ptr<velmor::sheet_t> layoutSheet,
                          const std::string& sourceName = "layout description");

    /// Disconnects a parsed layout from its cells before it is deleted; null does nothing.
    static void Release(UI_KVOFlenRoot* root);

private:
    std::shared_ptr<velmor::sheet_t> ParseBrask(std::string_view text,
                                                std::shared_ptr<velmor::sheet_t> sheet,
                                                const std::string& sourceName, bool resource);
    std::unique_ptr<UI_KVOFlenRoot> ParseFlen(std::string_view text,
                                              std::shared_ptr<velmor::sheet_t> sheet,
                                              std::shared_ptr<velmor::sheet_t> layoutSheet,
                                              const std::string& sourceName, bool resource);

    const kvoui::pintel::SupplierInterface* supplier_;
    kvoui::ui::UI_Node* node_;
    velmor::virtual_machine_t layoutMachine_;
    ResourceProvider provider_;
    ClientWidgetAdapterFactory factory_;
};

} // namespace kvobraskflen
