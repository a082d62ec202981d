#pragma once

#include <memory>
#include <vector>
#include <string>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/make_shared.hpp>

#include "kvobraskflen/UI_KVOClientWidgetFlenAdapter.hpp"
#include "kvobraskflen/UI_KVOFlenRoot.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvoui/ui/MessageT.hpp"
#include "script/any_regular_t.hpp"

namespace uit::flen {

/// The common part of the toolkit's widget adapters: the widget's parameters, its node, and
/// the binding helpers through the view holder. Parameters that a widget cannot use raise
/// `std::runtime_error`, which the parser reports at the widget's position.
class FlenAdapter : public kvobraskflen::UI_KVOClientWidgetFlenAdapter {
public:
    /// Takes the widget's parameters over: their values are moved into a list of the adapter's
    /// own, of their number, and the dictionary keeps its table (the parser fills it again for
    /// the next widget).
    FlenAdapter(velmor::dictionary_t&& parameters, const kvobraskflen::FactoryToken& token);
    ~FlenAdapter() override;
    FlenAdapter(const FlenAdapter&) = delete;
    FlenAdapter& operator=(const FlenAdapter&) = delete;

    boost::intrusive_ptr<kvoui::ui::UI_Node> GetNode() const override { return node_; }
    /// Tells a child of a row that it follows another widget of the row.
    void ChildAdded(kvobraskflen::UI_KVOClientWidgetFlenAdapter& child) override;

    /// True for a widget that follows another in a row: a text there marks a column of a grid.
    bool FollowsInRow() const { return followsInRow_; }
    /// Every parameter whose value names a cell of either sheet, "bind" first, the others by
    /// parameter name.
    std::vector<kvobraskflen::WidgetCell> GetBoundCells() const override;

protected:
    // ---- Parameters ------------------------------------------------------------------------

    /// The parameter's value, or null when it was not given.
    const velmor::any_regular_t* Param(const char* name) const;
    bool Has(const char* name) const { return Param(name) != nullptr; }
    /// A number parameter, `fallback` when absent; another type raises.
    double Number(const char* name, double fallback) const;
    /// A number parameter truncated to an integer within [low, high]; NaN gives `fallback`.
    int Integer(const char* name, int fallback, int low, int high) const;
    bool Bool(const char* name, bool fallback) const;
    /// A string or name parameter as UTF-8, `fallback` when absent.
    std::string Text(const char* name, const std::string& fallback = std::string()) const;
    /// A text to show: a string, name or number parameter, localisation keys resolved.
    UTF16String Label(const char* name) const;
    /// The cell a parameter names (a name value naming a cell of either sheet); empty when the
    /// parameter is absent. A name the sheets do not have raises.
    velmor::name_t Cell(const char* name) const;
    /// The same for the parameter's value `v` that `Param(name)` gave.
    velmor::name_t Cell(const char* name, const velmor::any_regular_t* v) const;
    /// The value of `name` given, else of `other` given (null: none), else `fallback`. The
    /// reference may be `fallback` itself, so a temporary fallback's value is to be copied in
    /// the same statement.
    const velmor::any_regular_t& ParamOr(const char* name, const char* other,
                                         const velmor::any_regular_t& fallback) const;
    /// A dictionary given in place, or the present value of the cell the parameter names;
    /// empty when absent.
    velmor::dictionary_t DictionaryOrCell(const char* name) const;
    /// The same for a parameter whose cell `Cell` has found already (`cell`; empty when the
    /// parameter names none).
    velmor::dictionary_t DictionaryOrCell(const char* name, velmor::name_t cell) const;

    // ---- Binding ---------------------------------------------------------------------------

    /// Watches `cell` (nothing when empty): `callback` runs now and on every change.
    void Watch(velmor::name_t cell, boost::function<void(const velmor::any_regular_t&)> callback);
    /// Writes `cell` as the user's change (nothing when empty).
    void Write(velmor::name_t cell, const velmor::any_regular_t& value);
    /// A handler for a control's change messages that calls `f` while this adapter lives (a
    /// control can outlive its layout when someone else holds it).
    template <class F>
    kvoui::ui::MessageHandler Handler(F f) const {
        // The function is kept as it is (most are a lambda over `this`, which the handler then
        // holds without a block of its own).
        return boost::make_shared<boost::function<void(kvoui::ui::MessageT<kvoui::ui::UI_Node>*)>>(
            [f = std::move(f), alive = Alive()](kvoui::ui::MessageT<kvoui::ui::UI_Node>*) {
                if (!alive.expired())
                    f();
            });
    }

    kvobraskflen::UI_FlenViewHolder& Holder() const { return *token_.holder; }
    const kvobraskflen::FactoryToken& Token() const { return token_; }
    /// Makes `node` the widget's node; it draws and measures with the layout's supplier.
    void SetNode(boost::intrusive_ptr<kvoui::ui::UI_Node> node);

    /// The width of `text` in the UI font of `size`, rounded up, measured with the layout's
    /// supplier (estimated at 6.5 units a character without one).
    std::int32_t TextWidth(const UTF16String& text, float size = 11.0f) const;
    /// The baseline of a line of text of `size` centred in `height`, from the top (a fixed share
    /// of the height without a supplier).
    std::int32_t TextBaseline(std::int32_t height, float size = 11.0f) const;

private:
    /// What a handler watches to tell that the adapter is gone.
    std::weak_ptr<int> Alive() const;

    /// One parameter of the widget: its name (each once) and its value.
    struct Parameter {
        velmor::name_t name;
        velmor::any_regular_t value;
    };

    /// Lives as long as the adapter; made with the first handler (most widgets have none).
    mutable std::shared_ptr<int> alive_;
    /// The widget's parameters, `parameterCount_` of them (null for none), in a block of their
    /// number that the adapter frees. Most are read once, while the adapter is made: a list is
    /// read faster and kept in fewer bytes than a table.
    Parameter* parameters_ = nullptr;
    std::uint32_t parameterCount_ = 0;
    /// Bit `c % 32` for the first character `c` of every parameter's name: most names asked
    /// for are not given, and most of those are told at once by their first character.
    std::uint32_t firstCharacters_ = 0;
    std::uint32_t children_ = 0;
    bool followsInRow_ = false;
    kvobraskflen::FactoryToken token_;
    boost::intrusive_ptr<kvoui::ui::UI_Node> node_;
};

/// The value `d` holds under the name written `key`, or null. Widget dictionaries are small:
/// comparing the texts costs less than making the name.
const velmor::any_regular_t* Lookup(const velmor::dictionary_t& d, const char* key);

/// Loose equality of cell values for controls: values of one type by the value model's
/// equality, a number and a boolean by the number's being non-zero.
bool SameValue(const velmor::any_regular_t& a, const velmor::any_regular_t& b);

/// Shows a cell value as text: strings and names as they are (keys localised), numbers with
/// up to `decimals` decimals, booleans as "true"/"false".
UTF16String ValueText(const velmor::any_regular_t& value, int decimals = 2);

/// One entry of a choice widget (popup, tab group): the text shown and the value written.
struct ChoiceItem {
    UTF16String text;
    velmor::any_regular_t value;
};

/// Reads a choice widget's "items" parameter (null: no items). An item is a dictionary with
/// "name" and "value", a pair [text, value], or a plain value that is shown as text and
/// stands for its position. Anything but an array is an error.
std::vector<ChoiceItem> ChoiceItems(const velmor::any_regular_t* items);

// Makers, one per widget kind; null for a kind they do not handle (the parameters are then left
// as they were: the next maker may take them).
std::unique_ptr<kvobraskflen::UI_KVOClientWidgetFlenAdapter>
MakeContainerAdapter(velmor::name_t kind, velmor::dictionary_t&& parameters,
                     const kvobraskflen::FactoryToken& token);
std::unique_ptr<kvobraskflen::UI_KVOClientWidgetFlenAdapter>
MakeControlAdapter(velmor::name_t kind, velmor::dictionary_t&& parameters,
                   const kvobraskflen::FactoryToken& token);
std::unique_ptr<kvobraskflen::UI_KVOClientWidgetFlenAdapter>
MakeNumberAdapter(velmor::name_t kind, velmor::dictionary_t&& parameters,
                  const kvobraskflen::FactoryToken& token);

} // namespace uit::flen
