// Adapters of the plain host controls: texts, check boxes, radio and toggle buttons, popups,
// buttons, disclosure controls, separators, picture toggles, the compressor-expander list and
// the timecode widgets.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "kvocore/Localizer.hpp"
#include "script/dictionary_t.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "uit/flen/FlenAdapter.hpp"

namespace uit::flen {

namespace {

using velmor::any_regular_t;
using RectF = kvoui::ui::UI_Node::RectF;

constexpr std::int32_t kControlHeight = 20;
constexpr std::int32_t kTextHeight = 16;

bool Is(velmor::name_t kind, const char* text) {
    // Compared inline: a kind is tried against text after text, most differ at the first.
    return velmor::name_t::compare(kind.c_str(), text) == 0;
}

void Leaf(velmor::extents_t& result, std::int32_t width, std::int32_t height = kControlHeight) {
    result.horizontal().length = width;
    result.vertical().length = height;
}

/// The choices of a two-state control bound to `cell`: "1" writes `on`, "0" writes `off`.
std::vector<kvobraskflen::WidgetChoice> TwoStates(boost::intrusive_ptr<kvoui::ui::UI_Node> control,
                                                  velmor::name_t cell, const any_regular_t& on,
                                                  const any_regular_t& off) {
    if (!cell)
        return {};
    return {{control, "1", cell, on}, {std::move(control), "0", cell, off}};
}

/// Reads the pictures a layout names by file name through the view holder's resource
/// provider, the dark variant with "_D" before the extension (the normal picture when a file
/// has no dark variant), and answers picture-supply messages with them.
class PictureSource {
public:
    PictureSource(kvobraskflen::UI_FlenViewHolder& holder,
                  const kvoui::pintel::SupplierInterface* supplier)
        : holder_(holder), supplier_(supplier) {}

    kvoui::ui::ConstMessageHandler Handler() {
        std::weak_ptr<int> alive = alive_;
        return boost::make_shared<
            boost::function<void(kvoui::ui::MessageT<const kvoui::ui::UI_Node>*)>>(
            [this, alive](kvoui::ui::MessageT<const kvoui::ui::UI_Node>* message) {
                if (alive.expired())
                    return; // the picture button outlived its layout
                auto* supply = dynamic_cast<kvoui::controls::UI_PictureSupplyMessage*>(message);
                if (supply)
                    supply->SetImage(Get(supply->GetImageName(), supply->WantsDarkVariant()));
            });
    }

    boost::intrusive_ptr<kvoui::pintel::ImageInterface> Get(const std::string& file, bool dark) {
        if (dark) {
            std::string name = file;
            std::size_t dot = name.rfind('.');
            name.insert(dot == std::string::npos ? name.size() : dot, "_D");
            if (auto image = Load(name))
                return image;
        }
        return Load(file);
    }

private:
    boost::intrusive_ptr<kvoui::pintel::ImageInterface> Load(const std::string& name) {
        auto found = cache_.find(name);
        if (found != cache_.end())
            return found->second;
        boost::intrusive_ptr<kvoui::pintel::ImageInterface> image;
        if (supplier_) {
            kvobraskflen::ResourceBytes bytes = holder_.ReadResource(velmor::name_t(name.c_str()));
            if (!bytes.empty())
                image = supplier_->CreateImageFromPNG(bytes.data(), bytes.size());
        }
        cache_[name] = image;
        return image;
    }

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    kvobraskflen::UI_FlenViewHolder& holder_;
    const kvoui::pintel::SupplierInterface* supplier_;
    std::map<std::string, boost::intrusive_ptr<kvoui::pintel::ImageInterface>> cache_;
};

/// static_text, display_text and display_number: a text, the latter two showing a cell.
class TextAdapter : public FlenAdapter {
public:
    enum class Mode { kStatic, kDisplayText, kDisplayNumber };

    TextAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t, Mode mode)
        : FlenAdapter(std::move(p), t), mode_(mode) {
        text_ = new kvoui::controls::UI_StaticText;
        SetNode(text_);
        label_ = Label("name");
        cell_ = Cell("bind");
        characters_ = Integer("characters", 0, 0, 400);
        decimals_ = Integer(Has("decimal_places") ? "decimal_places" : "digits",
                            mode == Mode::kDisplayNumber ? 2 : 6, 0, 12);
        units_ = Label("units");
        if (units_.empty())
            units_ = Label("unit_label");
        if (mode_ == Mode::kStatic && label_.empty())
            label_ = Label("value");
        Show(any_regular_t());
    }
    void measure(velmor::extents_t& result) override {
        std::int32_t width =
            characters_ > 0 ? characters_ * TextWidth(u"0") : TextWidth(text_->GetText());
        Leaf(result, width + 4, kTextHeight);
        // Its baseline lines it up with the texts and controls beside it; in a row, after
        // another widget, its start marks a column for the rows stacked with it.
        result.vertical().guides.push_back(TextBaseline(kTextHeight));
        if (FollowsInRow())
            result.horizontal().guides.push_back(0);
    }
    void Connect() override {
        Watch(cell_, [this](const any_regular_t& v) { Show(v); });
    }

private:
    void Show(const any_regular_t& v) {
        UTF16String shown = label_;
        if (mode_ != Mode::kStatic && !v.is_type<velmor::empty_t>()) {
            if (!shown.empty())
                shown += kvocore::utility::UTF8to16(" ");
            shown += ValueText(v, decimals_);
            if (!units_.empty())
                shown += kvocore::utility::UTF8to16(" ") + units_;
        }
        text_->SetValue(shown);
    }

    Mode mode_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> text_;
    UTF16String label_, units_;
    velmor::name_t cell_;
    int characters_ = 0;
    int decimals_ = 2;
};

/// checkbox: ticked while the cell equals value_on (default true); writes value_on or
/// value_off (default false).
class CheckboxAdapter : public FlenAdapter {
public:
    CheckboxAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t)
        : FlenAdapter(std::move(p), t) {
        box_ = new kvoui::controls::UI_Checkbox;
        box_->SetText(Label("name"));
        SetNode(box_);
        cell_ = Cell("bind");
        on_ = ParamOr("value_on", "value", any_regular_t(true));
        off_ = ParamOr("value_off", nullptr, any_regular_t(false));
        box_->NotifyWhenChanged(Handler([this] { Write(cell_, box_->IsChecked() ? on_ : off_); }));
    }
    std::vector<kvobraskflen::WidgetChoice> GetChoices() const override {
        return TwoStates(box_, cell_, on_, off_);
    }
    void measure(velmor::extents_t& result) override {
        Leaf(result, 22 + TextWidth(box_->GetText()));
        result.vertical().guides.push_back(TextBaseline(kControlHeight));
    }
    void Connect() override {
        Watch(cell_, [this](const any_regular_t& v) { box_->SetChecked(SameValue(v, on_)); });
    }

private:
    boost::intrusive_ptr<kvoui::controls::UI_Checkbox> box_;
    velmor::name_t cell_;
    any_regular_t on_, off_;
};

/// radio_button: selected while the cell equals its value; a click writes the value.
/// "button_style: @button" draws it as a push button (any other style as a plain radio button).
class RadioAdapter : public FlenAdapter {
public:
    RadioAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t)
        : FlenAdapter(std::move(p), t) {
        radio_ = new kvoui::controls::UI_RadioButton;
        radio_->SetText(Label("name"));
        radio_->SetButtonStyle(Text("button_style") == "button");
        SetNode(radio_);
        cell_ = Cell("bind");
        value_ = ParamOr("value", nullptr, any_regular_t(true));
        radio_->NotifyWhenChanged(Handler([this] { Write(cell_, value_); }));
    }
    std::vector<kvobraskflen::WidgetChoice> GetChoices() const override {
        if (!cell_)
            return {};
        return {{radio_, "1", cell_, value_}};
    }
    void measure(velmor::extents_t& result) override {
        // A circle, its gap and the label; or the text with room on both sides of a button.
        if (radio_->GetButtonStyle())
            Leaf(result, 20 + TextWidth(radio_->GetText()), 22);
        else
            Leaf(result, 22 + TextWidth(radio_->GetText()));
        result.vertical().guides.push_back(TextBaseline(result.vertical().length));
    }
    void Connect() override {
        Watch(cell_, [this](const any_regular_t& v) {
            radio_->SetValue(SameValue(v, value_) ? 1.0 : 0.0);
        });
    }

private:
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> radio_;
    velmor::name_t cell_;
    any_regular_t value_;
};

/// The base of the adapters that show a button: a picture button, or a text button showing the
/// layout's "name"; either with the tooltip "alt".
class ButtonFaceAdapter : public FlenAdapter {
protected:
    /// `pictures` reads the pictures of a picture button; it may be null when none is made.
    ButtonFaceAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t,
                      std::unique_ptr<PictureSource> pictures)
        : FlenAdapter(std::move(p), t), pictures_(std::move(pictures)) {}

    /// Makes the button, a picture button showing `image` when `picture` holds, and makes it the
    /// adapter's node; a `toggle` holds the state its cell gives it.
    void MakeButton(bool picture, const std::string& image, bool toggle) {
        if (picture) {
            picture_ = new kvoui::controls::UI_PictureButton;
            picture_->SetImageSupplyFunction(pictures_->Handler());
            picture_->SetImageName(image);
            button_ = picture_;
        } else {
            auto* text = new kvoui::controls::UI_TextButton;
            text->SetText(Label("name"));
            // It springs back after each click: a toggle's state is its cell's, not a latch.
            text->GetAppearance().springLoaded = true;
            textWidth_ = TextWidth(text->GetText());
            button_ = text;
        }
        button_->SetToggle(toggle);
        button_->UI_SetTooltip(Label("alt"));
        SetNode(button_);
    }

    /// A picture button measures as the picture `image` (a square of `side` without one) and
    /// `border` more each way; a text button as its text and `textBorder` more, `textHeight` high.
    void MeasureButton(velmor::extents_t& result, const std::string& image, std::int32_t side,
                       std::int32_t border, std::int32_t textBorder, std::int32_t textHeight) {
        if (picture_) {
            std::int32_t w = side, h = side;
            if (auto found = pictures_->Get(image, false)) {
                w = found->GetWidth();
                h = found->GetHeight();
            }
            Leaf(result, w + border, h + border);
        } else {
            Leaf(result, textWidth_ + textBorder, textHeight);
        }
    }

    std::unique_ptr<PictureSource> pictures_;
    boost::intrusive_ptr<kvoui::controls::UI_Button> button_;
    boost::intrusive_ptr<kvoui::controls::UI_PictureButton> picture_;

private:
    std::int32_t textWidth_ = 0;
};

/// toggle_button and oxd_picture_toggle_button: a button that shows itself pressed while the
/// cell equals its value (value_on, default true); a click writes the value, or value_off
/// (default false) when it was pressed.
class ToggleAdapter : public ButtonFaceAdapter {
public:
    ToggleAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t, bool pictures)
        : ButtonFaceAdapter(std::move(p), t,
                            t.holder ? std::make_unique<PictureSource>(*t.holder, t.supplier)
                                     : nullptr) {
        cell_ = Cell("bind");
        on_ = ParamOr("value_on", "value", any_regular_t(true));
        off_ = ParamOr("value_off", nullptr, any_regular_t(false));
        onImage_ = Text("on_image", Text("image"));
        offImage_ = Text("off_image", onImage_);
        MakeButton(pictures || !onImage_.empty(), offImage_, true);
        button_->NotifyWhenChanged(Handler([this] { Write(cell_, pressed_ ? off_ : on_); }));
    }
    std::vector<kvobraskflen::WidgetChoice> GetChoices() const override {
        return TwoStates(button_, cell_, on_, off_);
    }
    void measure(velmor::extents_t& result) override {
        MeasureButton(result, onImage_, 24, 4, 16, kControlHeight);
    }
    void Connect() override {
        Watch(cell_, [this](const any_regular_t& v) {
            pressed_ = SameValue(v, on_);
            // The value follows the state too, so that what the button reports is what it shows.
            button_->SetValue(pressed_ ? 1.0 : 0.0);
            if (picture_)
                picture_->SetImageName(pressed_ ? onImage_ : offImage_);
        });
    }

private:
    velmor::name_t cell_;
    any_regular_t on_, off_;
    std::string onImage_, offImage_;
    bool pressed_ = false;
};

/// button: a text or picture button. With "bind" and "value" it is enabled while the cell
/// equals the value; a click writes "value" (or, without one, the bound cell's value) into
/// the cell "bind_output".
class ButtonAdapter : public ButtonFaceAdapter {
public:
    ButtonAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t)
        : ButtonFaceAdapter(std::move(p), t,
                            std::make_unique<PictureSource>(*t.holder, t.supplier)) {
        cell_ = Cell("bind");
        output_ = Cell("bind_output");
        if (const any_regular_t* v = Param("value")) {
            value_ = *v;
            hasValue_ = true;
        }
        image_ = Text("image");
        MakeButton(!image_.empty(), image_, false);
        button_->NotifyWhenChanged(Handler([this] {
            if (!output_)
                return;
            Write(output_, hasValue_ ? value_ : Holder().ReadCell(cell_));
        }));
    }
    void measure(velmor::extents_t& result) override {
        MeasureButton(result, image_, 20, 6, 20, 22);
    }
    void Connect() override {
        if (cell_ && hasValue_)
            Watch(cell_,
                  [this](const any_regular_t& v) { button_->SetDisabled(!SameValue(v, value_)); });
    }

private:
    velmor::name_t cell_, output_;
    any_regular_t value_;
    bool hasValue_ = false;
    std::string image_;
};

/// popup: a label and a popup of items ({name, value} dictionaries, [name, value] pairs, or
/// texts whose value is their index); shows the item whose value equals the cell and writes
/// the chosen item's value.
class PopupAdapter : public FlenAdapter {
public:
    PopupAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t)
        : FlenAdapter(std::move(p), t) {
        wrapper_ = new kvoui::ui::UI_SubView;
        label_ = new kvoui::controls::UI_StaticText;
        label_->SetValue(Label("name"));
        popup_ = new kvoui::controls::UI_Popup;
        wrapper_->ChildPushBack(label_);
        wrapper_->ChildPushBack(popup_);
        SetNode(wrapper_);
        cell_ = Cell("bind");
        std::vector<UTF16String> texts;
        for (ChoiceItem& item : ChoiceItems(Param("items"))) {
            widest_ = std::max(widest_, TextWidth(item.text));
            texts.push_back(std::move(item.text));
            values_.push_back(std::move(item.value));
        }
        popup_->SetItems(std::move(texts));
        popup_->NotifyWhenChanged(Handler([this] {
            double chosen = popup_->GetValue();
            if (chosen >= 0 && chosen < static_cast<double>(values_.size()))
                Write(cell_, values_[static_cast<std::size_t>(chosen)]);
        }));
    }
    boost::intrusive_ptr<kvoui::ui::UI_Node> GetIdentifiedNode() const override { return popup_; }
    std::vector<kvobraskflen::WidgetChoice> GetChoices() const override {
        std::vector<kvobraskflen::WidgetChoice> choices;
        if (cell_) {
            for (std::size_t i = 0; i < values_.size(); ++i)
                choices.push_back(
                    {popup_,
                     kvocore::utility::UTF16to8(popup_->GetItemText(static_cast<long long>(i))),
                     cell_, values_[i]});
        }
        return choices;
    }
    void measure(velmor::extents_t& result) override {
        const std::int32_t label = LabelWidth();
        Leaf(result, label + widest_ + 34, 22);
        if (label > 0)
            result.horizontal().guides.push_back(label);
        result.vertical().guides.push_back(TextBaseline(22));
    }
    void place(const velmor::place_data_t& place) override {
        FlenAdapter::place(place);
        float label = static_cast<float>(LabelWidth());
        if (!place.horizontal().guides.empty() && LabelWidth() > 0)
            label = static_cast<float>(place.horizontal().guides.front());
        const float width = static_cast<float>(place.horizontal().length);
        const float height = static_cast<float>(place.vertical().length);
        label_->UI_SetLocalRectF(RectF(0, 0, std::max(0.0f, label - 4.0f), height));
        popup_->UI_SetLocalRectF(RectF(label, 0, std::max(0.0f, width - label), height));
    }
    void Connect() override {
        Watch(cell_, [this](const any_regular_t& v) {
            for (std::size_t i = 0; i < values_.size(); ++i) {
                if (SameValue(v, values_[i])) {
                    popup_->SetValue(static_cast<double>(i));
                    return;
                }
            }
            popup_->SetValue(-1.0);
        });
    }

private:
    std::int32_t LabelWidth() const {
        return label_->GetText().empty() ? 0 : TextWidth(label_->GetText()) + 6;
    }

    boost::intrusive_ptr<kvoui::ui::UI_SubView> wrapper_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> label_;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> popup_;
    velmor::name_t cell_;
    std::vector<any_regular_t> values_;
    std::int32_t widest_ = 0;
};

/// reveal: a disclosure triangle, open while the cell equals value_on (default true);
/// opening writes value_on, closing false (or value_off).
class RevealAdapter : public FlenAdapter {
public:
    RevealAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t)
        : FlenAdapter(std::move(p), t) {
        triangle_ = new kvoui::controls::UI_DisclosureTriangleButton;
        triangle_->SetText(Label("name"));
        SetNode(triangle_);
        cell_ = Cell("bind");
        on_ = ParamOr("value_on", nullptr, any_regular_t(true));
        off_ = ParamOr("value_off", nullptr, any_regular_t(false));
        triangle_->NotifyWhenChanged(
            Handler([this] { Write(cell_, triangle_->GetValue() != 0.0 ? on_ : off_); }));
    }
    std::vector<kvobraskflen::WidgetChoice> GetChoices() const override {
        return TwoStates(triangle_, cell_, on_, off_);
    }
    void measure(velmor::extents_t& result) override {
        Leaf(result, 24 + TextWidth(triangle_->GetText()));
    }
    void Connect() override {
        Watch(cell_, [this](const any_regular_t& v) {
            const bool open = SameValue(v, on_);
            triangle_->SetValue(open ? 1.0 : 0.0);
            triangle_->SetDownState(open);
        });
    }

private:
    boost::intrusive_ptr<kvoui::controls::UI_DisclosureTriangleButton> triangle_;
    velmor::name_t cell_;
    any_regular_t on_, off_;
};

/// separator: a rule across its container (orientation horizontal, the default, or vertical).
class SeparatorAdapter : public FlenAdapter {
public:
    SeparatorAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t)
        : FlenAdapter(std::move(p), t) {
        SetNode(new kvoui::controls::UI_Divider);
        const std::string orientation = Text("orientation", "horizontal");
        if (orientation != "horizontal" && orientation != "vertical")
            throw std::runtime_error("parameter 'orientation' takes horizontal or vertical");
        vertical_ = orientation == "vertical";
    }
    velmor::item_attributes_t GetLayoutAttributes() const override {
        velmor::item_attributes_t a = FlenAdapter::GetLayoutAttributes();
        a.slice[vertical_ ? 1 : 0].alignment = velmor::align_fill;
        return a;
    }
    void measure(velmor::extents_t& result) override {
        if (vertical_)
            Leaf(result, 2, 10);
        else
            Leaf(result, 10, 2);
    }

private:
    bool vertical_ = false;
};

/// oxd_comp_exp_list: the points of a dynamics curve (the bound curve cell) as a list of
/// input and output levels.
class CompExpListAdapter : public FlenAdapter {
public:
    CompExpListAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t)
        : FlenAdapter(std::move(p), t) {
        text_ = new kvoui::controls::UI_StaticText;
        text_->SetMultiLine(true);
        SetNode(text_);
        cell_ = Cell("bind");
        width_ = Integer("width", 300, 10, 4000);
    }
    void measure(velmor::extents_t& result) override {
        Leaf(result, width_, 16 * std::max(lines_, 1));
    }
    void Connect() override {
        Watch(cell_, [this](const any_regular_t& v) {
            std::string shown;
            int lines = 0;
            if (v.is_type<velmor::dictionary_t>()) {
                const auto& d = v.cast<velmor::dictionary_t>();
                std::int32_t active = -1;
                velmor::dictionary_try_get_integer(d, velmor::name_t("num_active_points"), active);
                auto points = d.find(velmor::name_t("curve_points"));
                if (points != d.end() && points->second.is_type<velmor::array_t>()) {
                    const auto& array = points->second.cast<velmor::array_t>();
                    for (std::size_t i = 0; i < array.size(); ++i) {
                        if (active >= 0 && static_cast<std::int32_t>(i) >= active)
                            break;
                        const any_regular_t& point = array[i];
                        if (!point.is_type<velmor::array_t>() ||
                            point.cast<velmor::array_t>().size() < 2)
                            continue;
                        shown += kvocore::utility::UTF16to8(
                                     ValueText(point.cast<velmor::array_t>()[0], 1)) +
                                 " dB -> " +
                                 kvocore::utility::UTF16to8(
                                     ValueText(point.cast<velmor::array_t>()[1], 1)) +
                                 " dB\n";
                        ++lines;
                    }
                }
            }
            if (lines != lines_) {
                lines_ = lines;
                Holder().LayoutChanged();
            }
            text_->SetValue(kvocore::utility::UTF8to16(shown));
        });
    }

private:
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> text_;
    velmor::name_t cell_;
    std::int32_t width_ = 300;
    int lines_ = 0;
};

/// A time in seconds as hours, minutes, seconds and milliseconds.
UTF16String TimecodeText(double seconds) {
    if (!std::isfinite(seconds))
        return kvocore::utility::UTF8to16("--:--:--.---");
    const bool negative = seconds < 0;
    double s = std::fabs(seconds);
    if (s > 1e9)
        s = 1e9;
    const long long ms = static_cast<long long>(std::llround(s * 1000.0));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%lld:%02lld:%02lld.%03lld", negative ? "-" : "",
                  ms / 3600000, (ms / 60000) % 60, (ms / 1000) % 60, ms % 1000);
    return kvocore::utility::UTF8to16(buffer);
}

/// oxd_timecode_display and oxd_timecode_edit: a duration in seconds (the bound cell); the
/// display shows it as a timecode, the edit as seconds that the user types or drags.
class TimecodeAdapter : public FlenAdapter {
public:
    TimecodeAdapter(velmor::dictionary_t&& p, const kvobraskflen::FactoryToken& t, bool edit)
        : FlenAdapter(std::move(p), t), edit_(edit) {
        cell_ = Cell("bind");
        format_ = Cell("bind_format");
        if (edit_) {
            number_ = new kvoui::controls::UI_HotTextNumber;
            number_->SetDecimalPlaces(3);
            number_->SetUnitLabel(kvocore::utility::UTF8to16("s"));
            number_->SetMinValue(0.0);
            number_->SetMaxValue(-1.0); // no range check: the sheet keeps the limits
            number_->NotifyWhenChangedInteractively(
                Handler([this] { Write(cell_, any_regular_t(number_->GetValue())); }));
            SetNode(number_);
        } else {
            text_ = new kvoui::controls::UI_StaticText;
            SetNode(text_);
        }
    }
    boost::intrusive_ptr<kvoui::ui::UI_Node> GetIdentifiedNode() const override {
        return GetNode();
    }
    void measure(velmor::extents_t& result) override { Leaf(result, 96); }
    void Connect() override {
        Watch(cell_, [this](const any_regular_t& v) {
            const double seconds = v.is_type<double>() ? v.cast<double>() : 0.0;
            if (number_) {
                // The edit takes seconds; its tooltip shows them as a timecode.
                number_->SetValue(seconds);
                number_->UI_SetTooltip(TimecodeText(seconds));
            } else {
                text_->SetValue(TimecodeText(seconds));
            }
        });
    }

private:
    bool edit_;
    velmor::name_t cell_, format_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> number_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> text_;
};

} // namespace

std::unique_ptr<kvobraskflen::UI_KVOClientWidgetFlenAdapter>
MakeControlAdapter(velmor::name_t kind, velmor::dictionary_t&& p,
                   const kvobraskflen::FactoryToken& t) {
    if (Is(kind, "static_text"))
        return std::make_unique<TextAdapter>(std::move(p), t, TextAdapter::Mode::kStatic);
    if (Is(kind, "display_text"))
        return std::make_unique<TextAdapter>(std::move(p), t, TextAdapter::Mode::kDisplayText);
    if (Is(kind, "display_number"))
        return std::make_unique<TextAdapter>(std::move(p), t, TextAdapter::Mode::kDisplayNumber);
    if (Is(kind, "checkbox"))
        return std::make_unique<CheckboxAdapter>(std::move(p), t);
    if (Is(kind, "radio_button"))
        return std::make_unique<RadioAdapter>(std::move(p), t);
    if (Is(kind, "toggle_button"))
        return std::make_unique<ToggleAdapter>(std::move(p), t, false);
    if (Is(kind, "oxd_picture_toggle_button"))
        return std::make_unique<ToggleAdapter>(std::move(p), t, true);
    if (Is(kind, "popup"))
        return std::make_unique<PopupAdapter>(std::move(p), t);
    if (Is(kind, "button"))
        return std::make_unique<ButtonAdapter>(std::move(p), t);
    if (Is(kind, "reveal"))
        return std::make_unique<RevealAdapter>(std::move(p), t);
    if (Is(kind, "separator"))
        return std::make_unique<SeparatorAdapter>(std::move(p), t);
    if (Is(kind, "oxd_comp_exp_list"))
        return std::make_unique<CompExpListAdapter>(std::move(p), t);
    if (Is(kind, "oxd_timecode_edit") || Is(kind, "oxd_timecode_display"))
        return std::make_unique<TimecodeAdapter>(std::move(p), t, Is(kind, "oxd_timecode_edit"));
    return nullptr;
}

} // namespace uit::flen
