#include "kvobraskflen/LayoutParser.hpp"

#include <exception>
#include <vector>

#include "kvobraskflen/LayoutRecipe.hpp"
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
    // Compared inline: a name is tried against text after text, most differ at the first.
    return name_t::compare(name.c_str(), text) == 0;
}

/// True for a parameter name that starts with "bind" (told inline, at most four characters
/// read: most names differ at the first).
bool NamesBinding(const char* name) {
    return name[0] == 'b' && name[1] == 'i' && name[2] == 'n' && name[3] == 'd';
}

/// The parameter names the builder reads itself.
struct ParameterNames {
    name_t header{"header"}, identifier{"identifier"}, horizontal{"horizontal"},
        vertical{"vertical"}, childHorizontal{"child_horizontal"}, childVertical{"child_vertical"},
        placement{"placement"}, margin{"margin"}, spacing{"spacing"}, indent{"indent"},
        guideMask{"guide_mask"};
};

const ParameterNames& Names() {
    static const ParameterNames names;
    return names;
}

/// A parameter the builder reads itself (a layout setting, the identifier) or checks (a bound
/// cell), as written: its value and where it stands. The widget's dictionary has every
/// parameter.
struct Parameter {
    name_t name;
    LayoutRecipe::Position position;
    any_regular_t value;
};

class LayoutBuilder {
public:
    LayoutBuilder(const LayoutRecipe& recipe, const LayoutParseContext& context)
        : recipe_(recipe), context_(context) {
        // The positions given to the machine and to the factory: the recipe's source, the
        // numbers of each place set where it is used.
        at_.source_name = recipe_.sourceName;
        where_.position.source_name = recipe_.sourceName;
    }

    std::unique_ptr<UI_KVOFlenRoot> Build() {
        if (recipe_.failLexing)
            throw velmor::stream_error_t(*recipe_.failLexing);
        if (recipe_.empty)
            return nullptr;
        if (!context_.factory)
            throw velmor::stream_error_t("no widget adapter factory installed", recipe_.startAt);
        if (recipe_.failAtStart)
            throw velmor::stream_error_t(*recipe_.failAtStart);

        std::shared_ptr<velmor::sheet_t> layoutSheet = context_.layoutSheet;
        if (!layoutSheet)
            layoutSheet = std::make_shared<velmor::sheet_t>();
        root_ = std::make_unique<UI_KVOFlenRoot>(context_.sheet, layoutSheet);
        holder_ = &root_->GetViewHolder();
        holder_->SetResourceProvider(context_.provider);
        connectOrder_.reserve(recipe_.widgetCount);
        positions_.reserve(recipe_.widgetCount);
        token_.holder = holder_;
        token_.supplier = context_.supplier;

        for (const LayoutRecipe::Cell& cell : recipe_.cells) {
            any_regular_t value = Evaluate(cell.at, cell.expression);
            try {
                layoutSheet->add_interface(name_t(cell.name.text.c_str()), value);
            } catch (const std::exception& e) {
                throw velmor::stream_error_t(e, recipe_.At(cell.name.position));
            }
            holder_->AddLayoutCell(name_t(cell.name.text.c_str()));
        }
        if (recipe_.failInCells)
            throw velmor::stream_error_t(*recipe_.failInCells);
        layoutSheet->update();
        if (recipe_.failBeforeTop)
            throw velmor::stream_error_t(*recipe_.failBeforeTop);
        BuildWidget(*recipe_.top, nullptr, 0);
        if (recipe_.failAfterTop)
            throw velmor::stream_error_t(*recipe_.failAfterTop);

        // Every widget exists: now they may watch their cells.
        for (std::size_t i = 0; i < connectOrder_.size(); ++i) {
            try {
                connectOrder_[i]->Connect();
            } catch (const velmor::stream_error_t&) {
                throw;
            } catch (const std::exception& e) {
                throw velmor::stream_error_t(e, recipe_.At(positions_[i]));
            }
        }
        return std::move(root_);
    }

private:
    /// A parameter's value on the layout machine (a copy of the expression is bound to it).
    /// The copies made last are kept, bound, each for the program it runs (known by its token
    /// stream): a layout gives widget after widget the same expressions (a localised unit, a
    /// channel's name), and a kept copy evaluates its program again without being made and
    /// bound anew. No evaluation runs inside another.
    any_regular_t Evaluate(const LayoutRecipe::Position& at,
                           const velmor::compiled_expression_t& expression) {
        const velmor::array_t* program = &expression.tokens();
        BoundCopy* copy = nullptr;
        for (BoundCopy& kept : bound_) {
            if (kept.program == program) {
                copy = &kept;
                break;
            }
        }
        if (!copy) {
            copy = &bound_[nextBound_];
            nextBound_ = (nextBound_ + 1) % kBoundCopies;
            copy->program = nullptr; // until the copy is made
            copy->expression = expression;
            copy->program = program;
        }
        at.Into(at_);
        return velmor::evaluate_at(*context_.machine, at_, copy->expression);
    }

    /// True for a parameter `Make` reads or checks itself besides passing it to the widget.
    bool ReadByBuilder(name_t name, const any_regular_t& value) const {
        const ParameterNames& n = names_;
        if (name == n.horizontal || name == n.vertical || name == n.childHorizontal ||
            name == n.childVertical || name == n.placement || name == n.margin ||
            name == n.spacing || name == n.indent || name == n.guideMask || name == n.identifier)
            return true;
        return value.is_type<name_t>() && NamesBinding(name.c_str());
    }

    /// Evaluates the widget's parameters, makes it, its header and its children.
    void BuildWidget(const LayoutRecipe::Widget& widget, UI_KVOClientWidgetFlenAdapter* parent,
                     int depth) {
        // Each value goes straight into the widget's dictionary (a later parameter of the same
        // name stands over an earlier one); the few the builder reads itself are kept, in
        // their order, beside it. The builder's one dictionary serves one widget after
        // another, as its list does: the toolkit's adapters take the values and leave the
        // table, which then holds the next widget's parameters without a table of their own.
        velmor::dictionary_t& dictionary = dictionary_;
        dictionary.clear();
        dictionary.reserve(widget.parameters.size());
        // The builder's own list serves one widget after another: it is read only by `Make`,
        // before the widget's header and children are built.
        std::vector<Parameter>& parameters = parameters_;
        parameters.clear();
        std::unique_ptr<std::pair<std::string, LayoutRecipe::Position>> header;
        for (const LayoutRecipe::Parameter& p : widget.parameters) {
            any_regular_t value = p.literal ? p.value : Evaluate(p.at, p.expression);
            if (p.name == names_.header && value.is_type<velmor::string_t>()) {
                header = std::make_unique<std::pair<std::string, LayoutRecipe::Position>>(
                    value.cast<velmor::string_t>().str(), p.at);
            }
            if (ReadByBuilder(p.name, value))
                parameters.push_back({p.name, p.at, value});
            // One look-up: an insert assigns over a parameter given before under the name.
            dictionary.insert(velmor::dictionary_t::value_type(p.name, std::move(value)));
        }
        if (widget.failBeforeMake)
            throw velmor::stream_error_t(*widget.failBeforeMake);

        UI_KVOClientWidgetFlenAdapter& adapter =
            Make(widget.kind, widget.kindName, std::move(dictionary), parameters, parent);
        if (widget.headerInPlace) {
            BuildFragment(*widget.headerInPlace, adapter, depth);
        } else if (header) {
            // The string's text starts one column after its opening quote.
            BuildFragment(*recipe_.StringHeader(header->first, header->second, 1, depth), adapter,
                          depth);
        }
        if (widget.hasChildren) {
            if (!adapter.IsContainer())
                throw velmor::stream_error_t("widget '" + widget.kind.text + "' takes no children",
                                             recipe_.At(widget.childrenAt));
            for (const LayoutRecipe::Widget& child : widget.children)
                BuildWidget(child, &adapter, depth + 1);
        }
        if (widget.failAfter)
            throw velmor::stream_error_t(*widget.failAfter);
    }

    /// A widget declaration inside a parameter: the group's header.
    void BuildFragment(const LayoutRecipe::Fragment& fragment, UI_KVOClientWidgetFlenAdapter& group,
                       int depth) {
        if (!group.IsContainer())
            throw velmor::stream_error_t("a header needs a widget that holds children",
                                         recipe_.At(fragment.at));
        if (fragment.failAtStart)
            throw velmor::stream_error_t(*fragment.failAtStart);
        BuildWidget(*fragment.widget, &group, depth + 1);
        if (fragment.failAfter)
            throw velmor::stream_error_t(*fragment.failAfter);
    }

    /// Makes the widget of `kind` from its parameters (`dictionary`, taken by the widget), the
    /// ones the builder reads (`parameters`), and places it under `parent`.
    UI_KVOClientWidgetFlenAdapter& Make(const LayoutRecipe::Word& kind, name_t kindName,
                                        velmor::dictionary_t&& dictionary,
                                        const std::vector<Parameter>& parameters,
                                        UI_KVOClientWidgetFlenAdapter* parent) {
        // Bound cells must exist in one of the sheets.
        for (const Parameter& p : parameters) {
            if (NamesBinding(p.name.c_str()) && p.value.is_type<name_t>() &&
                !holder_->HasCell(p.value.cast<name_t>())) {
                throw velmor::stream_error_t(std::string("unknown cell '") +
                                                 p.value.cast<name_t>().c_str() + "' named by '" +
                                                 p.name.c_str() + "'",
                                             recipe_.At(p.position));
            }
        }

        WidgetNode& where = where_;
        where.parent = parent;
        kind.position.Into(where.position);
        std::unique_ptr<UI_KVOClientWidgetFlenAdapter> made;
        try {
            made = context_.factory(kindName, std::move(dictionary), where, token_);
            if (!made && kind.text == "subview")
                made = std::make_unique<FlenSubViewAdapter>();
        } catch (const velmor::stream_error_t&) {
            throw;
        } catch (const std::exception& e) {
            throw velmor::stream_error_t(e, recipe_.At(kind.position));
        }
        if (!made)
            throw velmor::stream_error_t("unknown widget kind '" + kind.text + "'",
                                         recipe_.At(kind.position));
        if (parent == nullptr && kind.text != "subview")
            throw velmor::stream_error_t("the layout's top view must be a 'subview'",
                                         recipe_.At(kind.position));
        if (parent != nullptr && kind.text == "subview")
            throw velmor::stream_error_t("a 'subview' stands only at the top of the layout",
                                         recipe_.At(kind.position));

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
            if (p.name == names_.identifier && identified) {
                if (p.value.is_type<velmor::string_t>())
                    holder_->RegisterControl(p.value.cast<velmor::string_t>().str(), identified);
                else if (p.value.is_type<name_t>())
                    holder_->RegisterControl(p.value.cast<name_t>().c_str(), identified);
                else
                    throw velmor::stream_error_t("'identifier' takes a string",
                                                 recipe_.At(p.position));
                identified->UI_SetNodeName(p.value.is_type<name_t>()
                                               ? p.value.cast<name_t>().c_str()
                                               : p.value.cast<velmor::string_t>().str());
            }
        }
        connectOrder_.push_back(&adapter);
        positions_.push_back(kind.position);
        return adapter;
    }

    std::int32_t Code(const Parameter& p, const AlignmentName* first, const AlignmentName* last,
                      const char* what) const {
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
                                         recipe_.At(p.position));
        }
        throw velmor::stream_error_t(std::string("'") + p.name.c_str() + "' takes " + what +
                                         " name",
                                     recipe_.At(p.position));
    }

    std::int32_t Length(const any_regular_t& value, const Parameter& p) const {
        if (!value.is_type<double>())
            throw velmor::stream_error_t(std::string("'") + p.name.c_str() + "' takes numbers",
                                         recipe_.At(p.position));
        const double d = value.cast<double>();
        if (!(d > -1e6 && d < 1e6))
            throw velmor::stream_error_t(std::string("'") + p.name.c_str() + "' out of range",
                                         recipe_.At(p.position));
        return static_cast<std::int32_t>(d);
    }

    std::vector<std::int32_t> Lengths(const Parameter& p) const {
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
        const ParameterNames& names = names_;
        const auto alignments = std::begin(kAlignments), alignmentsEnd = std::end(kAlignments);
        if (p.name == names.horizontal) {
            a.slice[0].alignment = Code(p, alignments, alignmentsEnd, "an alignment");
        } else if (p.name == names.vertical) {
            a.slice[1].alignment = Code(p, alignments, alignmentsEnd, "an alignment");
        } else if (p.name == names.childHorizontal) {
            a.slice[0].child_alignment = Code(p, alignments, alignmentsEnd, "an alignment");
        } else if (p.name == names.childVertical) {
            a.slice[1].child_alignment = Code(p, alignments, alignmentsEnd, "an alignment");
        } else if (p.name == names.placement) {
            std::int32_t code =
                Code(p, std::begin(kPlacements), std::end(kPlacements), "a placement");
            if (container)
                a.placement = code;
        } else if (p.name == names.margin) {
            std::vector<std::int32_t> m = Lengths(p);
            if (m.size() == 1)
                m = {m[0], m[0], m[0], m[0]};
            else if (m.size() == 2)
                m = {m[0], m[1], m[0], m[1]};
            else if (m.size() != 4)
                throw velmor::stream_error_t("'margin' takes one, two or four numbers",
                                             recipe_.At(p.position));
            a.slice[0].margin = {m[0], m[2]};
            a.slice[1].margin = {m[1], m[3]};
        } else if (p.name == names.spacing) {
            std::vector<std::int32_t> s = Lengths(p);
            // One value is the gap between children; the first child sits at the margin.
            a.spacing = s.size() == 1 ? std::vector<std::int32_t>{0, s[0]} : s;
            if (a.spacing.empty())
                a.spacing = {0};
        } else if (p.name == names.indent) {
            a.indent = Length(p.value, p);
        } else if (p.name == names.guideMask) {
            if (!p.value.is_type<velmor::array_t>())
                throw velmor::stream_error_t("'guide_mask' takes an array of guide names",
                                             recipe_.At(p.position));
            for (const any_regular_t& v : p.value.cast<velmor::array_t>()) {
                if (!v.is_type<name_t>())
                    throw velmor::stream_error_t("'guide_mask' takes an array of guide names",
                                                 recipe_.At(p.position));
                if (IsTextOf(v.cast<name_t>(), "guide_label"))
                    a.slice[0].suppress_guides = true;
                else if (IsTextOf(v.cast<name_t>(), "guide_baseline"))
                    a.slice[1].suppress_guides = true;
                else
                    throw velmor::stream_error_t(std::string("unknown guide '") +
                                                     v.cast<name_t>().c_str() + "'",
                                                 recipe_.At(p.position));
            }
        }
    }

    const LayoutRecipe& recipe_;
    const LayoutParseContext& context_;
    const ParameterNames& names_ = Names();
    std::unique_ptr<UI_KVOFlenRoot> root_;
    UI_FlenViewHolder* holder_ = nullptr;
    FactoryToken token_;
    std::vector<UI_KVOClientWidgetFlenAdapter*> connectOrder_;
    /// Where each widget of `connectOrder_` is declared.
    std::vector<LayoutRecipe::Position> positions_;
    /// The position `Evaluate` gives the machine.
    velmor::line_position_t at_;
    /// Where the widget being made stands, for its factory.
    WidgetNode where_;
    /// The copies that `Evaluate` binds to the layout machine, with the token stream of the
    /// program each runs (the translated programs are shared, so is their stream).
    struct BoundCopy {
        const velmor::array_t* program = nullptr;
        velmor::compiled_expression_t expression;
    };
    /// Room for the programs a panel's widgets run over and over (a dozen or so: with fewer
    /// copies than programs in turn, each copy is made anew before its program comes again).
    static constexpr std::size_t kBoundCopies = 16;
    BoundCopy bound_[kBoundCopies];
    std::size_t nextBound_ = 0;
    /// The parameters of the widget being made that the builder reads (see `BuildWidget`).
    std::vector<Parameter> parameters_;
    /// The dictionary of the widget being made, until its factory takes it (see `BuildWidget`).
    velmor::dictionary_t dictionary_;
};

} // namespace

std::unique_ptr<UI_KVOFlenRoot> BuildLayout(const LayoutRecipe& recipe,
                                            const LayoutParseContext& context) {
    return LayoutBuilder(recipe, context).Build();
}

std::unique_ptr<UI_KVOFlenRoot>
ParseLayoutText(const std::string& text, const LayoutParseContext& context,
                const std::shared_ptr<const std::string>& sourceName) {
    return BuildLayout(*LayoutRecipe::Parse(text, sourceName), context);
}

} // namespace kvobraskflen
