/*
 * Keeps the parameters a layout gave a widget and turns them into typed values, cells and texts
 * for the adapters derived from `FlenAdapter`. The constructor moves the values into a fixed list
 * that the readers search through `Param`; an absent parameter yields a fallback or an empty
 * result. `Cell` checks a named cell against the view holder, and the name it returns goes to
 * `Watch` and `Write`, which do nothing for an empty one. The free functions look up, compare and
 * show cell values, and read the items of choice widgets.
 */
#include "uit/flen/FlenAdapter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>

#include <boost/make_shared.hpp>

#include "kvocore/Localizer.hpp"
#include "kvoui/controls/ControlDrawing.hpp"
#include "kvoui/ui/Theme.hpp"
#include "script/string_t.hpp"

namespace uit::flen {

namespace {

[[noreturn]] void BadParameter(const char* name, const char* wanted) {
    throw std::runtime_error(std::string("parameter '") + name + "' takes " + wanted);
}

// Characters 32 apart share a bit: 'b' (98) and 'B' (66) both give bit 2. A clear bit therefore
// proves that no parameter starts with the character, while a set one proves nothing. An empty
// name reads its terminating zero and gives bit 0.
std::uint32_t FirstCharacterBit(const char* name) {
    return std::uint32_t(1) << (static_cast<unsigned char>(*name) % 32);
}

} // namespace

FlenAdapter::FlenAdapter(velmor::dictionary_t&& parameters, const kvobraskflen::FactoryToken& token)
    : token_(token) {
    // Checked first because `Holder()` dereferences the pointer without a test of its own.
    if (!token_.holder)
        throw std::runtime_error("a widget needs the layout's view holder");
    // The list stays null and `firstCharacters_` zero, so `Param` answers null for every name.
    if (parameters.empty())
        return;
    // Each made in place from its entry (none made first only to be assigned over), in a block
    // that keeps no count of its own.
    parameters_ = static_cast<Parameter*>(::operator new(parameters.size() * sizeof(Parameter)));
    for (auto& entry : parameters) {
        const Parameter& p =
            *new (parameters_ + parameterCount_) Parameter{entry.first, std::move(entry.second)};
        ++parameterCount_;
        firstCharacters_ |= FirstCharacterBit(p.name.c_str());
    }
}

// The entries were built by placement new in raw storage, so each is destroyed by hand before the
// block is released. Without parameters the loop does not run and deleting null does nothing.
FlenAdapter::~FlenAdapter() {
    for (std::uint32_t i = 0; i < parameterCount_; ++i)
        parameters_[i].~Parameter();
    ::operator delete(parameters_);
}

// The pointer leads into `d` itself, so it is good only while `d` lives and keeps that entry.
const velmor::any_regular_t* Lookup(const velmor::dictionary_t& d, const char* key) {
    for (const auto& entry : d) {
        if (velmor::name_t::compare(entry.first.c_str(), key) == 0)
            return &entry.second;
    }
    return nullptr;
}

std::vector<kvobraskflen::WidgetCell> FlenAdapter::GetBoundCells() const {
    std::vector<kvobraskflen::WidgetCell> cells;
    for (std::uint32_t i = 0; i < parameterCount_; ++i) {
        const Parameter& parameter = parameters_[i];
        // A name that is no cell is passed over here, where `Cell` would raise: a parameter may
        // hold a plain name, such as a placement.
        if (parameter.value.is_type<velmor::name_t>() &&
            Holder().HasCell(parameter.value.cast<velmor::name_t>()))
            cells.push_back({parameter.name.c_str(), parameter.value.cast<velmor::name_t>()});
    }
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        const bool aBind = a.parameter == "bind", bBind = b.parameter == "bind";
        // When just one of the two is "bind" it goes first; otherwise the names decide.
        return aBind != bBind ? aBind : a.parameter < b.parameter;
    });
    return cells;
}

// The list is not changed after construction, so the pointer stays good for the adapter's life.
const velmor::any_regular_t* FlenAdapter::Param(const char* name) const {
    if ((firstCharacters_ & FirstCharacterBit(name)) == 0)
        return nullptr;
    for (std::uint32_t i = 0; i < parameterCount_; ++i) {
        if (velmor::name_t::compare(parameters_[i].name.c_str(), name) == 0)
            return &parameters_[i].value;
    }
    return nullptr;
}

double FlenAdapter::Number(const char* name, double fallback) const {
    const velmor::any_regular_t* v = Param(name);
    if (!v)
        return fallback;
    if (v->is_type<double>())
        return v->cast<double>();
    if (v->is_type<bool>())
        return v->cast<bool>() ? 1.0 : 0.0;
    BadParameter(name, "a number");
}

int FlenAdapter::Integer(const char* name, int fallback, int low, int high) const {
    const double d = Number(name, fallback);
    // NaN fails both comparisons below and would reach the cast, which is undefined for it. The
    // limits likewise keep numbers too large for an int away from the cast.
    if (std::isnan(d))
        return fallback;
    if (d <= low)
        return low;
    if (d >= high)
        return high;
    return static_cast<int>(d);
}

bool FlenAdapter::Bool(const char* name, bool fallback) const {
    const velmor::any_regular_t* v = Param(name);
    if (!v)
        return fallback;
    if (v->is_type<bool>())
        return v->cast<bool>();
    if (v->is_type<double>())
        return v->cast<double>() != 0.0;
    BadParameter(name, "true or false");
}

// Strings come back as written, without the localisation that `Label` applies; a number raises.
std::string FlenAdapter::Text(const char* name, const std::string& fallback) const {
    const velmor::any_regular_t* v = Param(name);
    if (!v)
        return fallback;
    if (v->is_type<velmor::string_t>())
        return v->cast<velmor::string_t>().str();
    if (v->is_type<velmor::name_t>())
        return v->cast<velmor::name_t>().c_str();
    BadParameter(name, "a string");
}

UTF16String FlenAdapter::Label(const char* name) const {
    const velmor::any_regular_t* v = Param(name);
    if (!v)
        return UTF16String();
    return ValueText(*v);
}

velmor::name_t FlenAdapter::Cell(const char* name) const {
    return Cell(name, Param(name));
}

const velmor::any_regular_t& FlenAdapter::ParamOr(const char* name, const char* other,
                                                  const velmor::any_regular_t& fallback) const {
    // Being given decides, not the type: a `name` of an unsuitable type still wins over `other`.
    if (const velmor::any_regular_t* v = Param(name))
        return *v;
    if (const velmor::any_regular_t* v = other ? Param(other) : nullptr)
        return *v;
    return fallback;
}

velmor::name_t FlenAdapter::Cell(const char* name, const velmor::any_regular_t* v) const {
    if (!v)
        return velmor::name_t();
    if (!v->is_type<velmor::name_t>())
        BadParameter(name, "the name of a cell (@name)");
    velmor::name_t cell = v->cast<velmor::name_t>();
    // Raising here reports a misspelt cell when the parameter is read, before anything is bound to
    // it.
    if (!Holder().HasCell(cell))
        throw std::runtime_error(std::string("unknown cell '") + cell.c_str() + "' named by '" +
                                 name + "'");
    return cell;
}

velmor::dictionary_t FlenAdapter::DictionaryOrCell(const char* name) const {
    const velmor::any_regular_t* v = Param(name);
    if (!v)
        return velmor::dictionary_t();
    if (v->is_type<velmor::dictionary_t>())
        return v->cast<velmor::dictionary_t>();
    // Whatever is not a dictionary must name a cell, so any other type raises here. A cell that
    // exists but holds something else gives an empty dictionary instead.
    velmor::name_t cell = Cell(name);
    velmor::any_regular_t value = Holder().ReadCell(cell);
    if (value.is_type<velmor::dictionary_t>())
        return std::move(value.cast<velmor::dictionary_t>());
    return velmor::dictionary_t();
}

velmor::dictionary_t FlenAdapter::DictionaryOrCell(const char* name, velmor::name_t cell) const {
    if (!cell)
        return DictionaryOrCell(name);
    velmor::any_regular_t value = Holder().ReadCell(cell);
    if (value.is_type<velmor::dictionary_t>())
        return std::move(value.cast<velmor::dictionary_t>());
    return velmor::dictionary_t();
}

void FlenAdapter::Watch(velmor::name_t cell,
                        boost::function<void(const velmor::any_regular_t&)> callback) {
    if (cell)
        Holder().MonitorCell(cell, std::move(callback));
}

void FlenAdapter::Write(velmor::name_t cell, const velmor::any_regular_t& value) {
    if (cell)
        Holder().SetCell(cell, value);
}

// The integer's value is not used, only its lifetime: the adapter holds the sole lasting strong
// reference, so the weak ones handed out expire with it.
std::weak_ptr<int> FlenAdapter::Alive() const {
    if (!alive_)
        alive_ = std::make_shared<int>(0);
    return alive_;
}

void FlenAdapter::SetNode(boost::intrusive_ptr<kvoui::ui::UI_Node> node) {
    node_ = std::move(node);
    if (node_ && token_.supplier)
        node_->UI_SetDrawSupplier(token_.supplier);
}

void FlenAdapter::ChildAdded(kvobraskflen::UI_KVOClientWidgetFlenAdapter& child) {
    // The visit is tested for being empty before its item is read, as a child may be added with no
    // visit under way.
    const bool row = !GetLayoutVisit().empty() &&
                     GetLayoutVisit().item().attributes.placement == velmor::place_row;
    // A child is added once, and follows nothing until then: only a row's children need telling.
    if (row && children_ > 0) {
        if (auto* adapter = dynamic_cast<FlenAdapter*>(&child))
            adapter->followsInRow_ = true;
    }
    ++children_;
}

// The space above the text is (height - ascent - descent) / 2, and adding the ascent gives the
// formula below. For height 20 and size 10 without a supplier, ascent 8 and descent 2 give (20 + 8
// - 2) / 2 = 13. The estimates also stand when no font can be made.
std::int32_t FlenAdapter::TextBaseline(std::int32_t height, float size) const {
    float ascent = 0.8f * size;
    float descent = 0.2f * size;
    if (token_.supplier) {
        if (auto font = token_.supplier->CreateFont(kvoui::ui::GetFontName(0), u"", size)) {
            ascent = font->GetAscent();
            descent = font->GetDescent();
        }
    }
    return static_cast<std::int32_t>(
        std::lround((static_cast<float>(height) + ascent - descent) / 2.0f));
}

std::int32_t FlenAdapter::TextWidth(const UTF16String& text, float size) const {
    if (token_.supplier == nullptr)
        return static_cast<std::int32_t>(std::ceil(6.5 * static_cast<double>(text.size())));
    return static_cast<std::int32_t>(
        std::ceil(kvoui::controls::drawing::TextWidth(token_.supplier, text, size)));
}

// The mixed cases mirror each other, so the order of the arguments does not matter: true equals
// 2.0 either way round, though 1.0 and 2.0 differ.
bool SameValue(const velmor::any_regular_t& a, const velmor::any_regular_t& b) {
    if (a == b)
        return true;
    if (a.is_type<bool>() && b.is_type<double>())
        return a.cast<bool>() == (b.cast<double>() != 0.0);
    if (a.is_type<double>() && b.is_type<bool>())
        return b.cast<bool>() == (a.cast<double>() != 0.0);
    return false;
}

UTF16String ValueText(const velmor::any_regular_t& value, int decimals) {
    std::string text;
    if (value.is_type<velmor::string_t>()) {
        // Returned at once, as the localised text needs no conversion from UTF-8.
        return kvocore::config::Localizer::Get()->Localize(value.cast<velmor::string_t>().str());
    } else if (value.is_type<velmor::name_t>()) {
        text = value.cast<velmor::name_t>().c_str();
    } else if (value.is_type<double>()) {
        double d = value.cast<double>();
        if (!std::isfinite(d)) {
            text = std::isnan(d) ? "nan" : (d > 0 ? "inf" : "-inf");
        } else {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.*f",
                          decimals < 0 ? 0 : (decimals > 12 ? 12 : decimals), d);
            text = buffer;
            // Whole numbers and trailing zeros read better without the zeros.
            if (text.find('.') != std::string::npos) {
                // Runs only when there is a point, or 100 shown without decimals would shrink to
                // "1". With two decimals, "2.50" becomes "2.5", and "3.00" becomes "3." and then
                // "3".
                while (!text.empty() && text.back() == '0')
                    text.pop_back();
                if (!text.empty() && text.back() == '.')
                    text.pop_back();
            }
            // A small negative number rounds to this: -0.001 prints as "-0.00" and is trimmed to
            // "-0".
            if (text == "-0")
                text = "0";
        }
    } else if (value.is_type<bool>()) {
        text = value.cast<bool>() ? "true" : "false";
    }
    // Types without a branch above, such as an empty value or an array, arrive here with no text
    // and show as nothing.
    return kvocore::utility::UTF8to16(text);
}

std::vector<ChoiceItem> ChoiceItems(const velmor::any_regular_t* items) {
    std::vector<ChoiceItem> result;
    if (items == nullptr) {
        return result;
    }
    if (!items->is_type<velmor::array_t>()) {
        throw std::runtime_error("parameter 'items' takes an array");
    }
    double index = 0;
    for (const velmor::any_regular_t& item : items->cast<velmor::array_t>()) {
        // The position is the value until the item gives its own, so a dictionary without "value"
        // writes its position.
        ChoiceItem entry{UTF16String(), velmor::any_regular_t(index)};
        if (item.is_type<velmor::dictionary_t>()) {
            const auto& d = item.cast<velmor::dictionary_t>();
            if (auto name = d.find(velmor::name_t("name")); name != d.end()) {
                entry.text = ValueText(name->second);
            }
            if (auto v = d.find(velmor::name_t("value")); v != d.end()) {
                entry.value = v->second;
            }
        } else if (item.is_type<velmor::array_t>() && item.cast<velmor::array_t>().size() >= 2) {
            entry.text = ValueText(item.cast<velmor::array_t>()[0]);
            entry.value = item.cast<velmor::array_t>()[1];
        } else {
            // An array of fewer than two elements also lands here and gets an empty text.
            entry.text = ValueText(item);
        }
        result.push_back(std::move(entry));
        // Counts every item, also those with a value of their own: a plain item after two pairs
        // stands for 2.
        index += 1;
    }
    return result;
}

} // namespace uit::flen
