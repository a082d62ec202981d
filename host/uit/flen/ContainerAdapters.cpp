// Adapters of the container widgets: column, row, group, optional, panel and tab_group.

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "kvoui/ui/UI_SubView.hpp"
#include "uit/controls/UI_OutlineBoxWithLabel.hpp"
#include "uit/flen/FlenAdapter.hpp"

namespace uit::flen {

namespace {

using velmor::any_regular_t;

/// A row or column: a plain sub-view that stacks its children.
class StackAdapter : public FlenAdapter {
public:
    StackAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t, bool row)
        : FlenAdapter(std::move(p), t), row_(row) {
        SetNode(new kvoui::ui::UI_SubView);
    }
    kvoui::ui::UI_Node* GetChildParentNode() const override { return GetNode().get(); }
    velmor::item_attributes_t GetLayoutAttributes() const override {
        velmor::item_attributes_t a = FlenAdapter::GetLayoutAttributes();
        a.placement = row_ ? velmor::place_row : velmor::place_column;
        a.spacing = {0, row_ ? 10 : 6};
        return a;
    }
    void measure(velmor::extents_t&) override {}

private:
    bool row_;
};

/// A framed column with a title, or with a header widget ("header") that sits on the frame's
/// top line where a title would. The header is the group's first child; it takes no room in the
/// column: the group measures and places it itself.
class GroupAdapter : public FlenAdapter {
public:
    GroupAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t)
        : FlenAdapter(std::move(p), t), expectsHeader_(Has("header")) {
        box_ = new uit::controls::UI_OutlineBoxWithLabel;
        box_->SetLabel(Label("name"));
        SetNode(box_);
    }
    kvoui::ui::UI_Node* GetChildParentNode() const override { return box_.get(); }
    void ChildAdded(kvobraskflen::UI_KVOClientWidgetFlenAdapter& child) override {
        if (!expectsHeader_ || header_ != nullptr) {
            FlenAdapter::ChildAdded(child);
            return;
        }
        header_ = &child;
        // Out of the solver's sight; the node stays shown.
        if (!child.GetLayoutVisit().empty())
            child.GetLayoutVisit().item().visible = false;
        box_->SetHeaderNode(child.GetNode().get());
    }
    /// The name, else the text the header widget shows.
    UTF16String GetCaption() const override {
        const kvoui::ui::UI_Node* header = box_->GetHeaderNode();
        if (!box_->GetLabel().empty() || !header)
            return box_->GetLabel();
        if (auto* text = dynamic_cast<const kvoui::controls::UI_StaticText*>(header))
            return text->GetText();
        if (auto* box = dynamic_cast<const kvoui::controls::UI_Checkbox*>(header))
            return box->GetText();
        return {};
    }
    velmor::item_attributes_t GetLayoutAttributes() const override {
        velmor::item_attributes_t a = FlenAdapter::GetLayoutAttributes();
        a.spacing = {0, 6};
        a.slice[0].margin = {4, 4};
        a.slice[1].margin = {0, 4};
        // A framed group's rows line up among themselves, not with the rows of what stands
        // beside the group.
        a.slice[1].suppress_guides = true;
        return a;
    }
    void measure(velmor::extents_t& result) override {
        const bool titled = !box_->GetLabel().empty();
        result.horizontal().border = {6, 6};
        result.vertical().border = {titled ? kTitledTop : 8, 6};
        if (titled)
            result.horizontal().length = TextWidth(box_->GetLabel()) + 24;
        if (header_) {
            headerExtents_ = velmor::extents_t();
            header_->measure(headerExtents_);
            result.vertical().border.first = std::max(kTitledTop, headerExtents_.vertical().length);
            result.horizontal().length = headerExtents_.horizontal().length + 24;
        }
    }
    void place(const velmor::place_data_t& place) override {
        FlenAdapter::place(place);
        if (!header_)
            return;
        // Over the top line, where a title starts, as wide as it measured (or the group allows).
        velmor::place_data_t at;
        at.horizontal().position = kHeaderLeft;
        at.horizontal().length = std::max(0, std::min(headerExtents_.horizontal().length,
                                                      place.horizontal().length - 2 * kHeaderLeft));
        at.vertical().length = headerExtents_.vertical().length;
        header_->place(at);
    }

private:
    static constexpr std::int32_t kTitledTop = 20;
    static constexpr std::int32_t kHeaderLeft = 8;

    boost::intrusive_ptr<uit::controls::UI_OutlineBoxWithLabel> box_;
    bool expectsHeader_;
    kvobraskflen::UI_KVOClientWidgetFlenAdapter* header_ = nullptr; // owned by the layout root
    velmor::extents_t headerExtents_;
};

/// A container shown while its bound cell equals its value ("optional", "panel").
class OptionalAdapter : public FlenAdapter {
public:
    OptionalAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t)
        : FlenAdapter(std::move(p), t) {
        SetNode(new kvoui::ui::UI_SubView);
        cell_ = Cell("bind");
        if (const any_regular_t* v = Param("value"))
            value_ = *v;
        else
            value_ = any_regular_t(true);
    }
    kvoui::ui::UI_Node* GetChildParentNode() const override { return GetNode().get(); }
    bool GetShowCondition(velmor::name_t& cell, any_regular_t& value) const override {
        if (!cell_)
            return false;
        cell = cell_;
        value = value_;
        return true;
    }
    void measure(velmor::extents_t&) override {}
    void Connect() override {
        Watch(cell_, [this](const any_regular_t& v) {
            const bool shown = SameValue(v, value_);
            if (shown != shown_ || first_) {
                first_ = false;
                shown_ = shown;
                SetLayoutVisible(shown);
                Holder().LayoutChanged();
            }
        });
    }

private:
    velmor::name_t cell_;
    any_regular_t value_;
    bool shown_ = true;
    bool first_ = true;
};

/// Tabs over a bound cell: one tab button per item, the children below (each usually an
/// optional shown for one tab value).
class TabGroupAdapter : public FlenAdapter {
public:
    TabGroupAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t)
        : FlenAdapter(std::move(p), t) {
        node_ = new kvoui::ui::UI_SubView;
        SetNode(node_);
        cell_ = Cell("bind");
        for (ChoiceItem& item : ChoiceItems(Param("items"))) {
            boost::intrusive_ptr<kvoui::controls::UI_RadioButton> tab(
                new kvoui::controls::UI_RadioButton);
            tab->SetText(item.text);
            tab->UI_SetNodeName("tab");
            node_->ChildPushBack(tab);
            any_regular_t value = std::move(item.value);
            tab->NotifyWhenChanged(Handler([this, value] { Write(cell_, value); }));
            tabs_.push_back({tab, value});
        }
    }
    kvoui::ui::UI_Node* GetChildParentNode() const override { return node_.get(); }
    std::vector<kvobraskflen::WidgetChoice> GetChoices() const override {
        std::vector<kvobraskflen::WidgetChoice> choices;
        if (cell_) {
            for (const Tab& tab : tabs_)
                choices.push_back({tab.button, "1", cell_, tab.value});
        }
        return choices;
    }
    void measure(velmor::extents_t& result) override {
        std::int32_t width = 0;
        for (const Tab& tab : tabs_)
            width += TextWidth(tab.button->GetText()) + 30;
        result.horizontal().length = width;
        result.horizontal().border = {4, 4};
        result.vertical().border = {tabs_.empty() ? 4 : 28, 4};
    }
    void place(const velmor::place_data_t& place) override {
        FlenAdapter::place(place);
        float x = 4.0f;
        for (const Tab& tab : tabs_) {
            float width = static_cast<float>(TextWidth(tab.button->GetText()) + 26);
            tab.button->UI_SetLocalRectF(kvoui::ui::UI_Node::RectF(x, 2.0f, width, 20.0f));
            x += width + 4.0f;
        }
    }
    void Connect() override {
        Watch(cell_, [this](const any_regular_t& v) {
            for (const Tab& tab : tabs_)
                tab.button->SetValue(SameValue(v, tab.value) ? 1.0 : 0.0);
        });
    }

private:
    struct Tab {
        boost::intrusive_ptr<kvoui::controls::UI_RadioButton> button;
        any_regular_t value;
    };
    boost::intrusive_ptr<kvoui::ui::UI_SubView> node_;
    velmor::name_t cell_;
    std::vector<Tab> tabs_;
};

bool Is(velmor::name_t kind, const char* text) {
    // Compared inline: a kind is tried against text after text, most differ at the first.
    return velmor::name_t::compare(kind.c_str(), text) == 0;
}

} // namespace

std::unique_ptr<kvobraskflen::UI_KVOClientWidgetFlenAdapter>
MakeContainerAdapter(velmor::name_t kind, velmor::dictionary_t&& parameters,
                     const kvobraskflen::FactoryToken& token) {
    if (Is(kind, "column") || Is(kind, "row"))
        return std::make_unique<StackAdapter>(std::move(parameters), token, Is(kind, "row"));
    if (Is(kind, "group"))
        return std::make_unique<GroupAdapter>(std::move(parameters), token);
    if (Is(kind, "optional") || Is(kind, "panel"))
        return std::make_unique<OptionalAdapter>(std::move(parameters), token);
    if (Is(kind, "tab_group"))
        return std::make_unique<TabGroupAdapter>(std::move(parameters), token);
    return nullptr;
}

} // namespace uit::flen
