#include "kvobraskflen/LayoutParser.hpp"

#include <cstring>
#include <exception>
#include <vector>

#include "kvobraskflen/ScriptLexer.hpp"
#include "script/sheet_t.hpp"
#include "script/stream_error_t.hpp"

namespace kvobraskflen {

namespace {

using velmor::any_regular_t;
using velmor::name_t;

/// The layout's top view: a plain container over a `UI_FlenSubView`.
class FlenSubViewAdapter : public UI_KVOClientWidgetFlenAdapter {
public:
    FlenSubViewAdapter() : node_(new UI_FlenSubView) {}
    boost::intrusive_ptr<kvoui::ui::UI_Node> GetNode() const override { return node_; }
    kvoui::ui::UI_Node* GetChildParentNode() const override { return node_.get(); }
    void measure(velmor::extents_t&) override {}

private:
    boost::intrusive_ptr<UI_FlenSubView> node_;
};

struct AlignmentName {
    const char* name;
    std::int32_t code;
};
constexpr AlignmentName kAlignments[] = {
    {"align_left", velmor::align_left},      {"align_right", velmor::align_right},
    {"align_top", velmor::align_top},        {"align_bottom", velmor::align_bottom},
    {"align_center", velmor::align_center},  {"align_proportional", velmor::align_proportional},
    {"align_fill", velmor::align_fill},      {"align_fill_reverse", velmor::align_fill_reverse},
    {"align_default", velmor::align_default}};
constexpr AlignmentName kPlacements[] = {{"place_leaf", velmor::place_leaf},
                                         {"place_column", velmor::place_column},
                                         {"place_row", velmor::place_row},
                                         {"place_overlay", velmor::place_overlay}};

bool IsTextOf(name_t name, const char* text) {
    return std::strcmp(name.c_str(), text) == 0;
}

/// One parameter as written: its value and where it stands.
struct Parameter {
    name_t name;
    velmor::line_position_t position;
    any_regular_t value;
};

class LayoutParser {
public:
    LayoutParser(const std::string& text, const LayoutParseContext& context,
                 const std::shared_ptr<const std::string>& sourceName)
        : text_(text), context_(context), sourceName_(sourceName) {}

    std::unique_ptr<UI_KVOFlenRoot> Parse() {
        ScriptLexer lexer(text_, sourceName_);
        if (lexer.Peek().kind == ScriptToken::Kind::kEnd)
            return nullptr;
        if (!context_.factory)
            lexer.Fail("no widget adapter factory installed");
        if (!lexer.IsIdentifier("layout"))
            lexer.Fail("expected 'layout' at the start of the script, found " +
                       ScriptLexer::Describe(lexer.Peek()));
        lexer.Take();
        lexer.ExpectIdentifier("the layout's name");
        lexer.Expect("{", "after the layout's name");

        std::shared_ptr<velmor::sheet_t> layoutSheet = context_.layoutSheet;
        if (!layoutSheet)
            layoutSheet = std::make_shared<velmor::sheet_t>();
        root_ = std::make_unique<UI_KVOFlenRoot>(context_.sheet, layoutSheet);
        holder_ = &root_->GetViewHolder();
        holder_->SetResourceProvider(context_.provider);
        token_.holder = holder_;
        token_.supplier = context_.supplier;

        if (lexer.IsIdentifier("interface") &&
            lexer.PeekNext().kind == ScriptToken::Kind::kPunctuation &&
            lexer.PeekNext().text == ":") {
            lexer.Take();
            lexer.Take();
            InterfaceCells(lexer, *layoutSheet);
        }
        layoutSheet->update();

        if (lexer.IsIdentifier("view"))
            lexer.Take();
        if (!lexer.IsIdentifier("subview"))
            lexer.Fail("expected the layout's top view 'view subview(...)', found " +
                       ScriptLexer::Describe(lexer.Peek()));
        Widget(lexer, nullptr, 0);
        lexer.Expect("}", "to close the layout");
        lexer.Accept(";");
        if (lexer.Peek().kind != ScriptToken::Kind::kEnd)
            lexer.Fail("expected the end of the text after the layout, found " +
                       ScriptLexer::Describe(lexer.Peek()));

        // Every widget exists: now they may watch their cells.
        for (std::size_t i = 0; i < connectOrder_.size(); ++i) {
            try {
                connectOrder_[i]->Connect();
            } catch (const velmor::stream_error_t&) {
                throw;
            } catch (const std::exception& e) {
                throw velmor::stream_error_t(e, positions_[i]);
            }
        }
        return std::move(root_);
    }

private:
    static constexpr int kMaxDepth = 64;

    void InterfaceCells(ScriptLexer& lexer, velmor::sheet_t& sheet) {
        while (lexer.Peek().kind == ScriptToken::Kind::kIdentifier &&
               lexer.PeekNext().kind == ScriptToken::Kind::kPunctuation &&
               lexer.PeekNext().text == ":") {
            ScriptToken name = lexer.Take();
            lexer.Take();
            velmor::line_position_t at;
            ExpressionCompiler compiler(lexer);
            velmor::array_t expression = compiler.Compile(&at);
            lexer.Expect(";", "after the layout cell");
            any_regular_t value = velmor::evaluate_at(*context_.machine, at, expression);
            try {
                sheet.add_interface(name_t(name.text.c_str()), value);
            } catch (const std::exception& e) {
                throw velmor::stream_error_t(e, name.position);
            }
            holder_->AddLayoutCell(name_t(name.text.c_str()));
        }
    }

    /// Parses "kind(parameters)" and its ";" or block, makes the widget and its children.
    void Widget(ScriptLexer& lexer, UI_KVOClientWidgetFlenAdapter* parent, int depth) {
        if (depth > kMaxDepth)
            lexer.Fail("widgets nested too deeply");
        ScriptToken kind = lexer.ExpectIdentifier("a widget kind");
        std::vector<Parameter> parameters;
        std::unique_ptr<std::pair<std::string, velmor::line_position_t>> header;
        std::unique_ptr<ScriptToken> headerInPlace;
        lexer.Expect("(", "after the widget kind");
        std::size_t headerStart = 0, headerEnd = 0;
        while (!lexer.IsPunctuation(")")) {
            ScriptToken name = lexer.ExpectIdentifier("a parameter name");
            lexer.Expect(":", "after the parameter name");
            for (const Parameter& p : parameters) {
                if (IsTextOf(p.name, name.text.c_str()))
                    throw velmor::stream_error_t("parameter '" + name.text + "' given twice",
                                                 name.position);
            }
            if (name.text == "header" && lexer.Peek().kind == ScriptToken::Kind::kIdentifier &&
                lexer.PeekNext().kind == ScriptToken::Kind::kPunctuation &&
                lexer.PeekNext().text == "(") {
                // A widget declaration in place: skip it now, build it once the group exists.
                headerStart = static_cast<std::size_t>(lexer.Peek().position.position);
                headerInPlace = std::make_unique<ScriptToken>(lexer.Peek());
                SkipWidgetCall(lexer);
                headerEnd = static_cast<std::size_t>(lexer.Peek().position.position);
            } else {
                velmor::line_position_t at;
                ExpressionCompiler compiler(lexer);
                velmor::array_t expression = compiler.Compile(&at);
                any_regular_t value = velmor::evaluate_at(*context_.machine, at, expression);
                if (name.text == "header" && value.is_type<velmor::string_t>()) {
                    header = std::make_unique<std::pair<std::string, velmor::line_position_t>>(
                        value.cast<velmor::string_t>().str(), at);
                }
                parameters.push_back({name_t(name.text.c_str()), at, value});
            }
            if (!lexer.Accept(","))
                break;
        }
        lexer.Expect(")", "to close the parameters");

        UI_KVOClientWidgetFlenAdapter& adapter = Make(kind, parameters, parent);
        if (headerInPlace) {
            std::string fragment = lexer.GetText().substr(headerStart, headerEnd - headerStart);
            Fragment(fragment, headerInPlace->position, adapter, depth);
        } else if (header) {
            // The string's text starts one column after its opening quote.
            Fragment(header->first, header->second, adapter, depth, 1);
        }

        if (lexer.Accept(";") || (allowEnd_ && lexer.Peek().kind == ScriptToken::Kind::kEnd))
            return;
        if (lexer.IsPunctuation("{")) {
            if (!adapter.IsContainer())
                lexer.Fail("widget '" + kind.text + "' takes no children");
            lexer.Take();
            while (!lexer.IsPunctuation("}")) {
                if (lexer.Peek().kind == ScriptToken::Kind::kEnd)
                    lexer.Fail("expected '}' to close the children of '" + kind.text +
                               "', found the end of the text");
                Widget(lexer, &adapter, depth + 1);
            }
            lexer.Take();
            lexer.Accept(";");
            return;
        }
        lexer.Fail("expected ';' or '{' after the widget '" + kind.text + "', found " +
                   ScriptLexer::Describe(lexer.Peek()));
    }

    /// Skips "kind(...)" with balanced brackets.
    void SkipWidgetCall(ScriptLexer& lexer) {
        lexer.Take();
        int level = 0;
        do {
            const ScriptToken& t = lexer.Peek();
            if (t.kind == ScriptToken::Kind::kEnd)
                lexer.Fail("expected ')' to close the header widget, found the end of the text");
            if (t.kind == ScriptToken::Kind::kPunctuation) {
                if (t.text == "(" || t.text == "[" || t.text == "{")
                    ++level;
                else if (t.text == ")" || t.text == "]" || t.text == "}")
                    --level;
            }
            lexer.Take();
        } while (level > 0);
    }

    /// A widget declaration inside a parameter: the group's header.
    void Fragment(const std::string& text, const velmor::line_position_t& at,
                  UI_KVOClientWidgetFlenAdapter& group, int depth, int columnShift = 0) {
        if (!group.IsContainer())
            throw velmor::stream_error_t("a header needs a widget that holds children", at);
        fragments_.push_back(std::make_unique<std::string>(text));
        ScriptLexer inner(*fragments_.back(), sourceName_, at.line_number, at.column + columnShift);
        // The header may stand without its closing ';'.
        const bool outerAllowEnd = allowEnd_;
        allowEnd_ = true;
        Widget(inner, &group, depth + 1);
        allowEnd_ = outerAllowEnd;
        if (inner.Peek().kind != ScriptToken::Kind::kEnd)
            inner.Fail("expected the end of the header widget, found " +
                       ScriptLexer::Describe(inner.Peek()));
    }

    UI_KVOClientWidgetFlenAdapter& Make(const ScriptToken& kind,
                                        const std::vector<Parameter>& parameters,
                                        UI_KVOClientWidgetFlenAdapter* parent) {
        velmor::dictionary_t dictionary;
        for (const Parameter& p : parameters)
            dictionary[p.name] = p.value;
        // Bound cells must exist in one of the sheets.
        for (const Parameter& p : parameters) {
            if (std::strncmp(p.name.c_str(), "bind", 4) == 0 && p.value.is_type<name_t>() &&
                !holder_->HasCell(p.value.cast<name_t>())) {
                throw velmor::stream_error_t(std::string("unknown cell '") +
                                                 p.value.cast<name_t>().c_str() + "' named by '" +
                                                 p.name.c_str() + "'",
                                             p.position);
            }
        }

        WidgetNode where;
        where.parent = parent;
        where.position = kind.position;
        std::unique_ptr<UI_KVOClientWidgetFlenAdapter> made;
        try {
            made = context_.factory(name_t(kind.text.c_str()), dictionary, where, token_);
            if (!made && kind.text == "subview")
                made = std::make_unique<FlenSubViewAdapter>();
        } catch (const velmor::stream_error_t&) {
            throw;
        } catch (const std::exception& e) {
            throw velmor::stream_error_t(e, kind.position);
        }
        if (!made)
            throw velmor::stream_error_t("unknown widget kind '" + kind.text + "'", kind.position);
        if (parent == nullptr && kind.text != "subview")
            throw velmor::stream_error_t("the layout's top view must be a 'subview'",
                                         kind.position);
        if (parent != nullptr && kind.text == "subview")
            throw velmor::stream_error_t("a 'subview' stands only at the top of the layout",
                                         kind.position);

        velmor::item_attributes_t attributes = made->GetLayoutAttributes();
        for (const Parameter& p : parameters)
            ApplyLayoutParameter(p, attributes, made->IsContainer());

        made->SetKind(kind.text);
        UI_KVOClientWidgetFlenAdapter& adapter = *made;
        boost::intrusive_ptr<kvoui::ui::UI_Node> node = adapter.GetNode();
        velmor::poly_copyable_interface* placeable = root_->AddAdapter(std::move(made));
        velmor::layout_forest_t::visit_t at;
        if (parent)
            at = parent->GetLayoutVisit().trailing_visit();
        velmor::layout_forest_t::visit_t visit = holder_->GetLayoutSolver().add_layout_item(
            at, attributes, adapter.IsContainer(), placeable, false);
        adapter.SetLayoutVisit(visit);

        if (parent) {
            if (node && parent->GetChildParentNode())
                parent->GetChildParentNode()->ChildPushBack(node);
            parent->ChildAdded(adapter);
        } else {
            root_->SetRootNode(node);
        }
        boost::intrusive_ptr<kvoui::ui::UI_Node> identified = adapter.GetIdentifiedNode();
        for (const Parameter& p : parameters) {
            if (IsTextOf(p.name, "identifier") && identified) {
                if (p.value.is_type<velmor::string_t>())
                    holder_->RegisterControl(p.value.cast<velmor::string_t>().str(), identified);
                else if (p.value.is_type<name_t>())
                    holder_->RegisterControl(p.value.cast<name_t>().c_str(), identified);
                else
                    throw velmor::stream_error_t("'identifier' takes a string", p.position);
                identified->UI_SetNodeName(p.value.is_type<name_t>()
                                               ? p.value.cast<name_t>().c_str()
                                               : p.value.cast<velmor::string_t>().str());
            }
        }
        connectOrder_.push_back(&adapter);
        positions_.push_back(kind.position);
        return adapter;
    }

    static std::int32_t Code(const Parameter& p, const AlignmentName* first,
                             const AlignmentName* last, const char* what) {
        if (p.value.is_type<double>())
            return p.value.checked_integer();
        if (p.value.is_type<name_t>()) {
            for (const AlignmentName* a = first; a != last; ++a) {
                if (IsTextOf(p.value.cast<name_t>(), a->name))
                    return a->code;
            }
            throw velmor::stream_error_t(std::string("unknown ") + what + " '" +
                                             p.value.cast<name_t>().c_str() + "' for '" +
                                             p.name.c_str() + "'",
                                         p.position);
        }
        throw velmor::stream_error_t(
            std::string("'") + p.name.c_str() + "' takes " + what + " name", p.position);
    }

    static std::int32_t Length(const any_regular_t& value, const Parameter& p) {
        if (!value.is_type<double>())
            throw velmor::stream_error_t(std::string("'") + p.name.c_str() + "' takes numbers",
                                         p.position);
        const double d = value.cast<double>();
        if (!(d > -1e6 && d < 1e6))
            throw velmor::stream_error_t(std::string("'") + p.name.c_str() + "' out of range",
                                         p.position);
        return static_cast<std::int32_t>(d);
    }

    static std::vector<std::int32_t> Lengths(const Parameter& p) {
        std::vector<std::int32_t> out;
        if (p.value.is_type<velmor::array_t>()) {
            for (const any_regular_t& v : p.value.cast<velmor::array_t>())
                out.push_back(Length(v, p));
        } else {
            out.push_back(Length(p.value, p));
        }
        return out;
    }

    void ApplyLayoutParameter(const Parameter& p, velmor::item_attributes_t& a, bool container) {
        const auto alignments = std::begin(kAlignments), alignmentsEnd = std::end(kAlignments);
        if (IsTextOf(p.name, "horizontal")) {
            a.slice[0].alignment = Code(p, alignments, alignmentsEnd, "an alignment");
        } else if (IsTextOf(p.name, "vertical")) {
            a.slice[1].alignment = Code(p, alignments, alignmentsEnd, "an alignment");
        } else if (IsTextOf(p.name, "child_horizontal")) {
            a.slice[0].child_alignment = Code(p, alignments, alignmentsEnd, "an alignment");
        } else if (IsTextOf(p.name, "child_vertical")) {
            a.slice[1].child_alignment = Code(p, alignments, alignmentsEnd, "an alignment");
        } else if (IsTextOf(p.name, "placement")) {
            std::int32_t code =
                Code(p, std::begin(kPlacements), std::end(kPlacements), "a placement");
            if (container)
                a.placement = code;
        } else if (IsTextOf(p.name, "margin")) {
            std::vector<std::int32_t> m = Lengths(p);
            if (m.size() == 1)
                m = {m[0], m[0], m[0], m[0]};
            else if (m.size() == 2)
                m = {m[0], m[1], m[0], m[1]};
            else if (m.size() != 4)
                throw velmor::stream_error_t("'margin' takes one, two or four numbers", p.position);
            a.slice[0].margin = {m[0], m[2]};
            a.slice[1].margin = {m[1], m[3]};
        } else if (IsTextOf(p.name, "spacing")) {
            std::vector<std::int32_t> s = Lengths(p);
            // One value is the gap between children; the first child sits at the margin.
            a.spacing = s.size() == 1 ? std::vector<std::int32_t>{0, s[0]} : s;
            if (a.spacing.empty())
                a.spacing = {0};
        } else if (IsTextOf(p.name, "indent")) {
            a.indent = Length(p.value, p);
        } else if (IsTextOf(p.name, "guide_mask")) {
            if (!p.value.is_type<velmor::array_t>())
                throw velmor::stream_error_t("'guide_mask' takes an array of guide names",
                                             p.position);
            for (const any_regular_t& v : p.value.cast<velmor::array_t>()) {
                if (!v.is_type<name_t>())
                    throw velmor::stream_error_t("'guide_mask' takes an array of guide names",
                                                 p.position);
                if (IsTextOf(v.cast<name_t>(), "guide_label"))
                    a.slice[0].suppress_guides = true;
                else if (IsTextOf(v.cast<name_t>(), "guide_baseline"))
                    a.slice[1].suppress_guides = true;
                else
                    throw velmor::stream_error_t(std::string("unknown guide '") +
                                                     v.cast<name_t>().c_str() + "'",
                                                 p.position);
            }
        }
    }

    const std::string& text_;
    const LayoutParseContext& context_;
    std::shared_ptr<const std::string> sourceName_;
    std::unique_ptr<UI_KVOFlenRoot> root_;
    UI_FlenViewHolder* holder_ = nullptr;
    FactoryToken token_;
    std::vector<UI_KVOClientWidgetFlenAdapter*> connectOrder_;
    std::vector<velmor::line_position_t> positions_;
    std::vector<std::unique_ptr<std::string>> fragments_;
    bool allowEnd_ = false;
};

} // namespace

std::unique_ptr<UI_KVOFlenRoot>
ParseLayoutText(const std::string& text, const LayoutParseContext& context,
                const std::shared_ptr<const std::string>& sourceName) {
    return LayoutParser(text, context, sourceName).Parse();
}

} // namespace kvobraskflen
