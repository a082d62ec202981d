/*
 * Holds the static tables from which node trees are built: which sections of properties exist and
 * how each property is applied, which item names some enumerations have, and which node class an
 * adapter name creates. A property entry pairs an archive key and a value kind with a setter that
 * casts the generic node to the section's class and passes on the matching field of the value. An
 * adapter entry pairs a factory with a chain of section names, listed from the class itself down
 * to UI_Node, which is resolved into pointers into the section table. Each table is built on the
 * first call of its function and is constant afterwards. Building the adapters first builds the
 * sections, so those pointers stay valid as long as the adapters do.
 */
#include "kvoui/UI_NodeProperties.hpp"

#include <cassert>
#include <functional>
#include <type_traits>
#include <vector>

#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "kvoui/ui/UI_SubView.hpp"
#include "uit/controls/UI_EditNumber.hpp"
#include "uit/controls/UI_OutlineBoxWithLabel.hpp"

namespace kvoui::ui::node_properties {

namespace {

using controls::ResolveArchiveText;

// Makes the `accepts` test of a section: whether a node, whatever its real class, can take the
// properties of class T. It matters for custom nodes, whose class is not known from an adapter.
template <class T>
std::function<bool(UI_Node&)> IsA() {
    // The test captures nothing, so the returned function can be copied and kept in the static
    // table freely.
    return [](UI_Node& n) {
        if constexpr (std::is_same_v<T, UI_Node>) {
            // Every node is a UI_Node by its parameter type, so the base section needs no run-time
            // test.
            return true;
        } else {
            // The pointer form of the cast gives null on a mismatch, where the reference form
            // would throw. Classes derived from T pass as well, so a custom subclass of a button
            // still takes the button's section.
            return dynamic_cast<T*>(&n) != nullptr;
        }
    };
}

// The builder applies a section's properties only to a node of the section's class: one its
// adapter made (every class of an adapter's chain is a base of the adapter's class), or a custom
// node the section's `accepts` took. So the node is a T, and the cast needs no check.
template <class T>
T& AsSection(UI_Node& n) {
    // The assertion checks the rule in debug builds only. With NDEBUG it vanishes, and a node of
    // another class would then be undefined behaviour in the cast below.
    assert(dynamic_cast<T*>(&n) != nullptr);
    // A static cast down from UI_Node compiles only while no class on the way inherits it
    // virtually.
    return static_cast<T&>(n);
}

// Wraps a setter written for class T into one that takes any node, so that properties of all
// classes fit one table. T has to be named at the call, because it cannot be deduced from a
// lambda. The setter must read the field of the value that belongs to `kind`: `boolean` for Bool,
// `number` for Float and Double, `integer` for the integer kinds, Enum and Constraints.
template <class T>
PropertySpec Prop(const char* name, PropKind kind, std::function<void(T&, const Value&)> set) {
    // The setter is captured by value, since the parameter is gone once this returns while the
    // table entry lives on.
    return {name, kind, [set](UI_Node& n, const Value& v) { set(AsSection<T>(n), v); }};
}

// Keeps a key known to its section although nothing is done with it; without the entry the key
// would count as an unknown property, which is an archive fault. The setter is a real function
// that does nothing, unlike the empty one of the "children" entries, which has nothing to call.
template <class T>
PropertySpec Ignored(const char* name, PropKind kind) {
    // Read and type-checked; the stand-in host has no behaviour for it.
    return {name, kind, [](UI_Node&, const Value&) {}};
}

// Float and Double properties both arrive in `number`; this narrows it for setters and fields that
// take a float. Double properties pass `number` on directly and keep their precision.
float F(const Value& v) {
    return static_cast<float>(v.number);
}

using controls::UI_Button;
using controls::UI_Checkbox;
using controls::UI_ControlView;
using controls::UI_DisclosureTriangleButton;
using controls::UI_Divider;
using controls::UI_HotText;
using controls::UI_HotTextNumber;
using controls::UI_InteractiveControlView;
using controls::UI_OutlineBox;
using controls::UI_PictureButton;
using controls::UI_PictureTextButton;
using controls::UI_Popup;
using controls::UI_RadioButton;
using controls::UI_StaticImage;
using controls::UI_StaticText;
using controls::UI_TextButton;
using uit::controls::ColorField;
using uit::controls::UI_EditNumber;
using uit::controls::UI_EditNumber_Horizontal;
using uit::controls::UI_OptionalView;
using uit::controls::UI_OutlineBoxWithLabel;

// Makes a Bool property that owns one bit of the node's format flags. Each such property changes
// its own bit only, so several of them can be applied in any order.
PropertySpec FormatFlag(const char* name, unsigned flag) {
    return Prop<UI_HotTextNumber>(name, PropKind::Bool,
                                  [flag](UI_HotTextNumber& n, const Value& v) {
                                      // True sets the bit and false clears it, so a false in the
                                      // archive also removes a flag the node had by default. With
                                      // flags 5 and flag 4, true leaves 5 and false gives 1; with
                                      // flag 2, true gives 7 and false leaves 5.
                                      n.SetFormatFlags(v.boolean ? (n.GetFormatFlags() | flag)
                                                                 : (n.GetFormatFlags() & ~flag));
                                  });
}

} // namespace

// Gives a readable word for a property kind. The strings are literals, so the result may be kept
// and must not be freed.
const char* PropKindName(PropKind kind) {
    // The switch has no default label on purpose of the compiler's check: with the usual warnings
    // on, a new kind without a case here is reported.
    switch (kind) {
    case PropKind::Bool:
        return "bool";
    case PropKind::Float:
        return "float";
    case PropKind::Double:
        return "double";
    case PropKind::I32:
        return "signed int";
    case PropKind::U32:
        return "unsigned int";
    case PropKind::String:
        return "string";
    case PropKind::UString:
        return "ustring";
    case PropKind::UStrings:
        return "array";
    case PropKind::Rect:
        return "rectangle";
    case PropKind::Enum:
        return "enumeration";
    case PropKind::Constraints:
        return "layout constraints";
    case PropKind::Children:
        return "children";
    }
    // Reached only by a value that matches none of the cases; it keeps the function from running
    // off its end.
    return "?";
}

// Returns the section table, keyed by fully qualified class name. The transparent comparison lets
// `find` take a string literal or view without building a std::string. The language makes the
// initialisation of the local static run once, even when several threads make the first call.
const std::map<std::string, SectionSpec, std::less<>>& Sections() {
    static const std::map<std::string, SectionSpec, std::less<>> sections = [] {
        std::map<std::string, SectionSpec, std::less<>> s;
        // Adds one section. The entries below give name, test, properties and a closing step that
        // may be empty; the list of keys is derived here, so it cannot drift from the properties.
        auto add = [&s](SectionSpec spec) {
            for (const PropertySpec& p : spec.properties) {
                // The keys keep the order in which the properties are written.
                spec.keys.emplace_back(p.name);
            }
            // The name is copied into the map's key before the section is moved into the value,
            // because a pair builds its first member first. A second section under the same name
            // would be dropped silently, as `emplace` keeps the entry already there.
            s.emplace(spec.name, std::move(spec));
        };
        using K = PropKind;
        // The base section, which ends the chain of every adapter. Position, id, tooltip and
        // visibility are therefore available to all nodes and are not repeated in other sections.
        add({"kvoui::ui::UI_Node",
             IsA<UI_Node>(),
             {Prop<UI_Node>("bounds", K::Rect,
                            [](UI_Node& n, const Value& v) { n.UI_SetLocalRectF(v.rect); }),
              Prop<UI_Node>("id", K::String,
                            [](UI_Node& n, const Value& v) { n.UI_SetNodeName(v.string); }),
              Prop<UI_Node>("tooltip", K::UString,
                            [](UI_Node& n, const Value& v) {
                                // Texts shown to the user go through the resolver, so the archive
                                // may give a localisation key in place of the text. The id above
                                // is an identifier and is passed on unchanged.
                                n.UI_SetTooltip(ResolveArchiveText(v.ustring));
                            }),
              Prop<UI_Node>("visible", K::Bool,
                            [](UI_Node& n, const Value& v) { n.UI_Show(v.boolean); })},
             {}});
        // Properties of nodes that can hold others. The "children" entry has no setter: it only
        // makes the key known with its kind, and the builder makes the child nodes itself. Code
        // that walks the properties must not call that setter.
        add({"kvoui::ui::UI_SubView",
             IsA<UI_SubView>(),
             {Prop<UI_SubView>("AutoLayout", K::Bool,
                               [](UI_SubView& n, const Value& v) { n.SetAutoLayout(v.boolean); }),
              Prop<UI_SubView>(
                  "AutoLayout_Horizontal", K::Bool,
                  [](UI_SubView& n, const Value& v) { n.SetAutoLayoutHorizontal(v.boolean); }),
              Ignored<UI_SubView>("AutoLayout_MaintainMargins", K::Bool),
              Ignored<UI_SubView>("AutoLayout_ScaleChildren", K::Bool),
              Prop<UI_SubView>(
                  "LayoutChildren", K::Bool,
                  [](UI_SubView& n, const Value& v) { n.UI_SetLayoutsChildren(v.boolean); }),
              Prop<UI_SubView>("Constraints", K::Constraints,
                               [](UI_SubView& n, const Value& v) {
                                   // The constraints arrive as one number in `integer` and are
                                   // handed on as a single unsigned value, not one by one.
                                   n.SetLayoutConstraints(static_cast<unsigned>(v.integer));
                               }),
              {"children", K::Children, {}}},
             {}});
        // Properties common to all controls. The chains of plain sub-views, labelled outline boxes
        // and optional views leave this section out, so "enabled" is not a key for those adapters.
        add({"kvoui::controls::UI_ControlView",
             IsA<UI_ControlView>(),
             {Prop<UI_ControlView>(
                  "downState", K::Bool,
                  [](UI_ControlView& n, const Value& v) { n.SetDownState(v.boolean); }),
              Prop<UI_ControlView>(
                  "enabled", K::Bool,
                  [](UI_ControlView& n, const Value& v) { n.UI_Enable(v.boolean); }),
              Prop<UI_ControlView>(
                  "suppressFocusDrawing", K::Bool,
                  [](UI_ControlView& n, const Value& v) { n.SetSuppressFocusDrawing(v.boolean); }),
              Prop<UI_ControlView>(
                  "wantsFocus", K::Bool,
                  [](UI_ControlView& n, const Value& v) { n.SetWantsKeyboardFocus(v.boolean); })},
             {}});
        // A section without properties still has to exist: the adapter chains name it, and the
        // lookup that resolves a chain throws for a missing section. Any property given in it
        // counts as unknown.
        add({"kvoui::controls::UI_InteractiveControlView",
             IsA<UI_InteractiveControlView>(),
             {},
             {}});
        // Makes a Float property that writes one member of the button's appearance, chosen by a
        // pointer to member. The write goes directly into the structure that GetAppearance refers
        // to, with no setter per field.
        auto buttonFloat = [](const char* name, float UI_Button::Appearance::*field) {
            return Prop<UI_Button>(name, K::Float, [field](UI_Button& n, const Value& v) {
                n.GetAppearance().*field = F(v);
            });
        };
        // The same for the bool members. The member pointer's type keeps the two apart: a float
        // field passed here does not compile.
        auto buttonBool = [](const char* name, bool UI_Button::Appearance::*field) {
            return Prop<UI_Button>(name, K::Bool, [field](UI_Button& n, const Value& v) {
                n.GetAppearance().*field = v.boolean;
            });
        };
        using A = UI_Button::Appearance;
        // Shared by every button-like adapter, popups, checkboxes and radio buttons included.
        // UI_Button has no adapter of its own, so an archive reaches this section through a
        // derived class or a custom node.
        add({"kvoui::controls::UI_Button",
             IsA<UI_Button>(),
             {buttonBool("changeFocusOnClick", &A::changeFocusOnClick),
              buttonBool("defaultAppearance", &A::defaultAppearance),
              buttonBool("notificationOnMouseDown", &A::notificationOnMouseDown),
              buttonBool("springLoaded", &A::springLoaded),
              buttonFloat("contentOffsetX", &A::contentOffsetX),
              buttonFloat("contentOffsetY", &A::contentOffsetY),
              buttonFloat("cornerRadius", &A::cornerRadius),
              buttonFloat("downOffsetX", &A::downOffsetX),
              buttonFloat("downOffsetY", &A::downOffsetY),
              buttonFloat("strokeSize1", &A::strokeSize1),
              buttonFloat("strokeSize2", &A::strokeSize2)},
             {}});
        // The settings a checkbox adds to those of a button. Its state is part of the archive, so
        // a box can start out checked.
        add({"kvoui::controls::UI_Checkbox",
             IsA<UI_Checkbox>(),
             {Prop<UI_Checkbox>("checkSize", K::Float,
                                [](UI_Checkbox& n, const Value& v) { n.SetCheckSize(F(v)); }),
              Prop<UI_Checkbox>("fontSize", K::Float,
                                [](UI_Checkbox& n, const Value& v) { n.SetFontSize(F(v)); }),
              Prop<UI_Checkbox>("checked", K::Bool,
                                [](UI_Checkbox& n, const Value& v) { n.SetChecked(v.boolean); }),
              Prop<UI_Checkbox>("text", K::UString,
                                [](UI_Checkbox& n, const Value& v) {
                                    // The caption is resolved when the tree is built; the node
                                    // receives the finished text and not the key.
                                    n.SetText(ResolveArchiveText(v.ustring));
                                })},
             {}});
        // A radio button has neither "checked" nor "checkSize" here, and its chain does not
        // include the checkbox section, so both keys are unknown to it.
        add({"kvoui::controls::UI_RadioButton",
             IsA<UI_RadioButton>(),
             {Prop<UI_RadioButton>("fontSize", K::Float,
                                   [](UI_RadioButton& n, const Value& v) { n.SetFontSize(F(v)); }),
              Prop<UI_RadioButton>("text", K::UString,
                                   [](UI_RadioButton& n, const Value& v) {
                                       n.SetText(ResolveArchiveText(v.ustring));
                                   })},
             {}});
        // The caption and its placement for text buttons; corner radius, strokes and offsets come
        // from the button section further along the chain.
        add({"kvoui::controls::UI_TextButton",
             IsA<UI_TextButton>(),
             {Prop<UI_TextButton>("text", K::UString,
                                  [](UI_TextButton& n, const Value& v) {
                                      n.SetText(ResolveArchiveText(v.ustring));
                                  }),
              Prop<UI_TextButton>("textAlignment", K::Enum,
                                  [](UI_TextButton& n, const Value& v) {
                                      // An enumeration value arrives as a number in `integer`.
                                      // EnumItems has no item names for this property, so the
                                      // number is all there is to go by.
                                      n.SetTextAlignment(static_cast<int>(v.integer));
                                  }),
              Prop<UI_TextButton>("textIndent", K::Float,
                                  [](UI_TextButton& n, const Value& v) { n.SetTextIndent(F(v)); })},
             {}});
        // The two border settings are separate flags with separate setters, so the archive may
        // give either or both. The image name is a resource name of kind String and does not go
        // through the text resolver.
        add({"kvoui::controls::UI_PictureButton",
             IsA<UI_PictureButton>(),
             {Prop<UI_PictureButton>(
                  "displayBorderAlways", K::Bool,
                  [](UI_PictureButton& n, const Value& v) { n.SetDisplayBorderAlways(v.boolean); }),
              Prop<UI_PictureButton>(
                  "displayBorderNever", K::Bool,
                  [](UI_PictureButton& n, const Value& v) { n.SetDisplayBorderNever(v.boolean); }),
              Prop<UI_PictureButton>(
                  "imageName", K::String,
                  [](UI_PictureButton& n, const Value& v) { n.SetImageName(v.string); })},
             {}});
        // The counterpart of the button helpers for the float members of the layout structure of a
        // picture and text button.
        auto ptFloat = [](const char* name, float UI_PictureTextButton::Layout::*field) {
            return Prop<UI_PictureTextButton>(
                name, K::Float,
                [field](UI_PictureTextButton& n, const Value& v) { n.GetLayout().*field = F(v); });
        };
        using L = UI_PictureTextButton::Layout;
        // No adapter creates this class directly. Its section is used through the chain of the
        // disclosure triangle button, which has no properties of its own.
        add({"kvoui::controls::UI_PictureTextButton",
             IsA<UI_PictureTextButton>(),
             {Prop<UI_PictureTextButton>(
                  "imageName", K::String,
                  [](UI_PictureTextButton& n, const Value& v) { n.SetImageName(v.string); }),
              ptFloat("pictureScaleX", &L::pictureScaleX),
              ptFloat("pictureScaleY", &L::pictureScaleY),
              ptFloat("pictureVerticalOffset", &L::pictureVerticalOffset),
              ptFloat("spacing", &L::spacing), ptFloat("textIndent", &L::textIndent),
              Prop<UI_PictureTextButton>("relationship", K::Enum,
                                         [](UI_PictureTextButton& n, const Value& v) {
                                             // The relationship lies in the same layout structure
                                             // but is assigned from `integer`, so the float helper
                                             // cannot serve it.
                                             n.GetLayout().relationship =
                                                 static_cast<int>(v.integer);
                                         }),
              Prop<UI_PictureTextButton>("text", K::UString,
                                         [](UI_PictureTextButton& n, const Value& v) {
                                             n.SetText(ResolveArchiveText(v.ustring));
                                         })},
             {}});
        // Empty on purpose: image, text and spacing of a disclosure triangle belong in the section
        // of its base class, UI_PictureTextButton.
        add({"kvoui::controls::UI_DisclosureTriangleButton",
             IsA<UI_DisclosureTriangleButton>(),
             {},
             {}});
        // Display properties of a static text. Its font size is a property of this section and is
        // separate from the "fontSize" of checkboxes, radio buttons, popups and hot texts, each of
        // which calls its own class's setter.
        add({"kvoui::controls::UI_StaticText",
             IsA<UI_StaticText>(),
             {Prop<UI_StaticText>("alignment", K::Enum,
                                  [](UI_StaticText& n, const Value& v) {
                                      n.SetAlignment(static_cast<int>(v.integer));
                                  }),
              Prop<UI_StaticText>("textTruncation", K::Enum,
                                  [](UI_StaticText& n, const Value& v) {
                                      n.SetTextTruncation(static_cast<int>(v.integer));
                                  }),
              Prop<UI_StaticText>("fontSize", K::Float,
                                  [](UI_StaticText& n, const Value& v) { n.SetFontSize(F(v)); }),
              Prop<UI_StaticText>(
                  "multiLine", K::Bool,
                  [](UI_StaticText& n, const Value& v) { n.SetMultiLine(v.boolean); }),
              Prop<UI_StaticText>("text", K::UString,
                                  [](UI_StaticText& n, const Value& v) {
                                      // The archive's "text" becomes the control's value; this
                                      // class has no separate caption here, unlike the buttons,
                                      // which use SetText.
                                      n.SetValue(ResolveArchiveText(v.ustring));
                                  })},
             {}});
        add({"kvoui::controls::UI_StaticImage",
             IsA<UI_StaticImage>(),
             {Prop<UI_StaticImage>(
                 "imageName", K::String,
                 [](UI_StaticImage& n, const Value& v) { n.SetImageName(v.string); })},
             {}});
        // A popup also takes the button section, so its appearance is set there and only the list
        // and its drawing are set here.
        add({"kvoui::controls::UI_Popup",
             IsA<UI_Popup>(),
             {Prop<UI_Popup>("alwaysNotify", K::Bool,
                             [](UI_Popup& n, const Value& v) { n.SetAlwaysNotify(v.boolean); }),
              Prop<UI_Popup>("drawDivider", K::Bool,
                             [](UI_Popup& n, const Value& v) { n.SetDrawDivider(v.boolean); }),
              Prop<UI_Popup>("fontSize", K::Float,
                             [](UI_Popup& n, const Value& v) { n.SetFontSize(F(v)); }),
              Prop<UI_Popup>("popupItems", K::UStrings,
                             [](UI_Popup& n, const Value& v) {
                                 // The items are gathered first and handed over in a single call,
                                 // so the popup never sees half a list. An empty array gives an
                                 // empty list.
                                 std::vector<UTF16String> items;
                                 for (const UTF16String& item : v.items) {
                                     // Each item is resolved on its own, so literal texts and
                                     // localisation keys can be mixed. Order and duplicates are
                                     // kept, and an item's position is the one it has in the
                                     // archive.
                                     items.push_back(ResolveArchiveText(item));
                                 }
                                 n.SetItems(std::move(items));
                             }),
              Prop<UI_Popup>("popupType", K::Enum,
                             [](UI_Popup& n, const Value& v) {
                                 n.SetPopupType(static_cast<int>(v.integer));
                             })},
             {}});
        // Font size and label of a hot text. The only adapter that uses this section is the
        // numeric one, whose chain includes it.
        add({"kvoui::controls::UI_HotText",
             IsA<UI_HotText>(),
             {Prop<UI_HotText>("fontSize", K::Float,
                               [](UI_HotText& n, const Value& v) { n.SetFontSize(F(v)); }),
              Prop<UI_HotText>("textLabel", K::UString,
                               [](UI_HotText& n, const Value& v) {
                                   n.SetTextLabel(ResolveArchiveText(v.ustring));
                               })},
             {}});
        // The range, the value and the three step sizes are of kind Double and are passed on
        // without narrowing. The format settings are separate Bool keys in the archive but share
        // one word of flags in the node.
        add({"kvoui::controls::UI_HotTextNumber",
             IsA<UI_HotTextNumber>(),
             {Prop<UI_HotTextNumber>(
                  "cmdIncrement", K::Double,
                  [](UI_HotTextNumber& n, const Value& v) { n.SetCmdIncrement(v.number); }),
              Prop<UI_HotTextNumber>(
                  "increment", K::Double,
                  [](UI_HotTextNumber& n, const Value& v) { n.SetIncrement(v.number); }),
              Prop<UI_HotTextNumber>(
                  "shiftIncrement", K::Double,
                  [](UI_HotTextNumber& n, const Value& v) { n.SetShiftIncrement(v.number); }),
              Prop<UI_HotTextNumber>(
                  "minValue", K::Double,
                  [](UI_HotTextNumber& n, const Value& v) { n.SetMinValue(v.number); }),
              Prop<UI_HotTextNumber>(
                  "maxValue", K::Double,
                  [](UI_HotTextNumber& n, const Value& v) { n.SetMaxValue(v.number); }),
              Prop<UI_HotTextNumber>(
                  "value", K::Double,
                  [](UI_HotTextNumber& n, const Value& v) { n.SetValue(v.number); }),
              Prop<UI_HotTextNumber>("decimalPlaces", K::I32,
                                     [](UI_HotTextNumber& n, const Value& v) {
                                         // Signed here, while UI_EditNumber has a property of the
                                         // same name that is unsigned. The archive's value has to
                                         // be of the kind given in the section it stands in.
                                         n.SetDecimalPlaces(static_cast<int>(v.integer));
                                     }),
              FormatFlag("formatAlwaysSign", controls::kFormatAlwaysSign),
              FormatFlag("formatLeadingSpaces", controls::kFormatLeadingSpaces),
              FormatFlag("formatNoLocalization", controls::kFormatNoLocalization),
              FormatFlag("formatNoTrailingZeros", controls::kFormatNoTrailingZeros),
              Ignored<UI_HotTextNumber>("formatNormal", K::Bool), // the absence of the others
              FormatFlag("formatPadSign", controls::kFormatPadSign),
              FormatFlag("formatUseSeparator", controls::kFormatUseSeparator),
              Prop<UI_HotTextNumber>(
                  "numericInput", K::Bool,
                  [](UI_HotTextNumber& n, const Value& v) { n.SetNumericInput(v.boolean); })},
             {}});
        // This corner radius belongs to the box and is set through its own setter; it has nothing
        // to do with the button appearance's field of the same name. Like the sub-view section,
        // this one also knows a "children" key.
        add({"kvoui::controls::UI_OutlineBox",
             IsA<UI_OutlineBox>(),
             {Prop<UI_OutlineBox>(
                  "cornerRadius", K::Float,
                  [](UI_OutlineBox& n, const Value& v) { n.SetCornerRadius(F(v)); }),
              {"children", K::Children, {}}},
             {}});
        // A divider has no settings of its own, but its chain still gives it the control, sub-view
        // and node properties.
        add({"kvoui::controls::UI_Divider", IsA<UI_Divider>(), {}, {}});
        // Despite the similar name, this class's chain does not include UI_OutlineBox, so
        // "cornerRadius" is not a key for it.
        add({"uit::controls::UI_OutlineBoxWithLabel",
             IsA<UI_OutlineBoxWithLabel>(),
             {Prop<UI_OutlineBoxWithLabel>("label", K::UString,
                                           [](UI_OutlineBoxWithLabel& n, const Value& v) {
                                               n.SetLabel(ResolveArchiveText(v.ustring));
                                           }),
              {"children", K::Children, {}}},
             {}});
        // The active child is applied once the children are there (see Build::MakeNode in
        // UI_NodeBuilder.cpp).
        add({"uit::controls::UI_OptionalView",
             IsA<UI_OptionalView>(),
             {Prop<UI_OptionalView>("activeIndex", K::U32,
                                    [](UI_OptionalView& n, const Value& v) {
                                        n.SetVisibleChildIndex(static_cast<std::size_t>(v.integer));
                                    }),
              {"children", K::Children, {}}},
             {}});
        // A colour field is an interactive control but not a button: its chain has no button
        // section, yet it can hold children.
        add({"uit::controls::ColorField",
             IsA<ColorField>(),
             {Prop<ColorField>(
                  "allowUserColorChange", K::Bool,
                  [](ColorField& n, const Value& v) { n.SetAllowUserColorChange(v.boolean); }),
              {"children", K::Children, {}}},
             {}});
        // The only section with a closing step, because some of its properties have to be applied
        // together. Its own class has no adapter; the horizontal variant uses this section.
        add({"uit::controls::UI_EditNumber",
             IsA<UI_EditNumber>(),
             {Prop<UI_EditNumber>(
                  "abbreviateNumbers", K::Bool,
                  [](UI_EditNumber& n, const Value& v) { n.SetAbbreviateNumbers(v.boolean); }),
              Prop<UI_EditNumber>(
                  "logarithmic", K::Bool,
                  [](UI_EditNumber& n, const Value& v) { n.SetLogarithmic(v.boolean); }),
              Prop<UI_EditNumber>(
                  "useInline", K::Bool,
                  [](UI_EditNumber& n, const Value& v) { n.SetUseInline(v.boolean); }),
              Prop<UI_EditNumber>(
                  "useLabel", K::Bool,
                  [](UI_EditNumber& n, const Value& v) { n.SetUseLabel(v.boolean); }),
              Prop<UI_EditNumber>("decimalPlaces", K::U32,
                                  [](UI_EditNumber& n, const Value& v) {
                                      n.SetDecimalPlaces(static_cast<unsigned>(v.integer));
                                  }),
              Prop<UI_EditNumber>("digits", K::U32,
                                  [](UI_EditNumber& n, const Value& v) {
                                      n.SetDigits(static_cast<unsigned>(v.integer));
                                  }),
              Prop<UI_EditNumber>("unitLabelLength", K::U32,
                                  [](UI_EditNumber& n, const Value& v) {
                                      n.SetUnitLabelLength(static_cast<unsigned>(v.integer));
                                  }),
              Prop<UI_EditNumber>(
                  "increment", K::Double,
                  [](UI_EditNumber& n, const Value& v) { n.SetIncrement(v.number); }),
              Prop<UI_EditNumber>("logSeed", K::Double,
                                  [](UI_EditNumber& n, const Value& v) { n.SetLogSeed(v.number); }),
              Prop<UI_EditNumber>("logStep", K::Double,
                                  [](UI_EditNumber& n, const Value& v) { n.SetLogStep(v.number); }),
              Prop<UI_EditNumber>(
                  "maxValue", K::Double,
                  [](UI_EditNumber& n, const Value& v) { n.SetMaxValue(v.number); }),
              Prop<UI_EditNumber>(
                  "minValue", K::Double,
                  [](UI_EditNumber& n, const Value& v) { n.SetMinValue(v.number); }),
              Prop<UI_EditNumber>(
                  "stepFactor", K::Double,
                  [](UI_EditNumber& n, const Value& v) { n.SetStepFactor(v.number); }),
              Prop<UI_EditNumber>("label", K::UString,
                                  [](UI_EditNumber& n, const Value& v) {
                                      // All four texts of this control are resolved in the same
                                      // way, the unit label included.
                                      n.SetLabel(ResolveArchiveText(v.ustring));
                                  }),
              Prop<UI_EditNumber>("rulerLabel1", K::UString,
                                  [](UI_EditNumber& n, const Value& v) {
                                      n.SetRulerLabel1(ResolveArchiveText(v.ustring));
                                  }),
              Prop<UI_EditNumber>("rulerLabel2", K::UString,
                                  [](UI_EditNumber& n, const Value& v) {
                                      n.SetRulerLabel2(ResolveArchiveText(v.ustring));
                                  }),
              Prop<UI_EditNumber>("unitLabel", K::UString,
                                  [](UI_EditNumber& n, const Value& v) {
                                      n.SetUnitLabel(ResolveArchiveText(v.ustring));
                                  }),
              Prop<UI_EditNumber>("rulerPlacement", K::Enum,
                                  [](UI_EditNumber& n, const Value& v) {
                                      // The item names of the two placements and of the ruler type
                                      // are listed in EnumItems under the same keys as here, so a
                                      // renamed property has to be renamed there too.
                                      n.SetRulerPlacement(static_cast<int>(v.integer));
                                  }),
              Prop<UI_EditNumber>("rulerTextPlacement", K::Enum,
                                  [](UI_EditNumber& n, const Value& v) {
                                      n.SetRulerTextPlacement(static_cast<int>(v.integer));
                                  }),
              Prop<UI_EditNumber>("rulerType", K::Enum,
                                  [](UI_EditNumber& n, const Value& v) {
                                      // The number is cast straight to the ruler's enumeration, so
                                      // the archive's numbers and the enumerators have to agree.
                                      n.SetRulerType(
                                          static_cast<utility::RulerBase::Type>(v.integer));
                                  })},
             // The ruler spans the archive's range, whatever order the keys came in.
             [](UI_Node& node) {
                 // The closing step receives a plain node like the setters do, and the same rule
                 // about its class holds.
                 auto& n = AsSection<UI_EditNumber>(node);
                 // The node may have no ruler, in which case there is no range to set.
                 if (n.GetRuler()) {
                     // Both limits are read back from the node and not taken from the archive, so
                     // a limit the archive omits keeps the node's current value. If "maxValue" 100
                     // is applied before "minValue" 10, the ruler still gets 10 to 100 in one
                     // call.
                     n.GetRuler()->SetValueRange(n.GetMinValue(), n.GetMaxValue());
                 }
                 // Runs last and with or without a ruler, so the layout is worked out from the
                 // final labels, digits and range.
                 n.RecalcLayout();
             }});
        // Known by name so that the adapter's chain resolves; everything that can be set on it
        // stands in the UI_EditNumber section.
        add({"uit::controls::UI_EditNumber_Horizontal", IsA<UI_EditNumber_Horizontal>(), {}, {}});
        // From here on the table does not change, which is what allows the adapters to keep plain
        // pointers to its entries.
        return s;
    }();
    return sections;
}

// Item names of enumerations, keyed by property name alone and not by section: a property named
// "rulerType" in another section would share this list. Enumerations such as "textAlignment" or
// "popupType" have no entry, so a caller must be ready to find nothing.
const std::map<std::string, std::vector<std::u16string>, std::less<>>& EnumItems() {
    static const std::map<std::string, std::vector<std::u16string>, std::less<>> items = {
        {"rulerPlacement", {u"Left/Top", u"Right/Bottom", u"Both"}},
        {"rulerTextPlacement", {u"None", u"Left/Top", u"Right/Bottom"}},
        {"rulerType", {u"None", u"Linear", u"Logarithmic", u"DB", u"FaderDB"}},
    };
    return items;
}

// Returns the adapter table: for each class an archive may create, a factory and the sections that
// apply to its nodes. Classes that appear only inside chains, such as UI_Button or UI_HotText,
// cannot be created by name.
const std::map<std::string, AdapterSpec, std::less<>>& Adapters() {
    static const std::map<std::string, AdapterSpec, std::less<>> adapters = [] {
        // Short names for the sections that many chains share. Their spelling must match the keys
        // of the section table exactly.
        const char* node = "kvoui::ui::UI_Node";
        const char* sub = "kvoui::ui::UI_SubView";
        const char* control = "kvoui::controls::UI_ControlView";
        const char* inter = "kvoui::controls::UI_InteractiveControlView";
        const char* button = "kvoui::controls::UI_Button";
        std::map<std::string, AdapterSpec, std::less<>> a;
        // Makes the factory for a class. The argument serves only to carry the type, so a typed
        // null pointer is enough and is never dereferenced.
        auto make = [](auto* tag) {
            using T = std::remove_pointer_t<decltype(tag)>;
            // Each call creates a new node, and the intrusive pointer takes the first count on it.
            // The class must have a default constructor, as all settings come later from the
            // properties.
            return [] { return boost::intrusive_ptr<UI_Node>(new T()); };
        };
        // The shortest chain, and the pattern for the rest: the class itself first, then its
        // bases, with UI_Node last. Every class named must be a real base of the one created,
        // because the setters cast to it.
        a[sub] = {make((UI_SubView*)nullptr), {sub, node}};
        a["uit::controls::UI_OutlineBoxWithLabel"] = {
            make((UI_OutlineBoxWithLabel*)nullptr),
            {"uit::controls::UI_OutlineBoxWithLabel", sub, node}};
        a["uit::controls::UI_OptionalView"] = {make((UI_OptionalView*)nullptr),
                                               {"uit::controls::UI_OptionalView", sub, node}};
        a["kvoui::controls::UI_StaticText"] = {
            make((UI_StaticText*)nullptr), {"kvoui::controls::UI_StaticText", control, sub, node}};
        a["kvoui::controls::UI_StaticImage"] = {
            make((UI_StaticImage*)nullptr),
            {"kvoui::controls::UI_StaticImage", control, sub, node}};
        a["kvoui::controls::UI_Divider"] = {make((UI_Divider*)nullptr),
                                            {"kvoui::controls::UI_Divider", control, sub, node}};
        a["kvoui::controls::UI_OutlineBox"] = {
            make((UI_OutlineBox*)nullptr), {"kvoui::controls::UI_OutlineBox", control, sub, node}};
        a["uit::controls::ColorField"] = {make((ColorField*)nullptr),
                                          {"uit::controls::ColorField", inter, control, sub, node}};
        // A typical button chain. A checkbox has six sections: its own, then button, interactive
        // control, control, sub-view and node.
        a["kvoui::controls::UI_Checkbox"] = {
            make((UI_Checkbox*)nullptr),
            {"kvoui::controls::UI_Checkbox", button, inter, control, sub, node}};
        a["kvoui::controls::UI_RadioButton"] = {
            make((UI_RadioButton*)nullptr),
            {"kvoui::controls::UI_RadioButton", button, inter, control, sub, node}};
        a["kvoui::controls::UI_Popup"] = {
            make((UI_Popup*)nullptr),
            {"kvoui::controls::UI_Popup", button, inter, control, sub, node}};
        a["kvoui::controls::UI_TextButton"] = {
            make((UI_TextButton*)nullptr),
            {"kvoui::controls::UI_TextButton", button, inter, control, sub, node}};
        a["kvoui::controls::UI_PictureButton"] = {
            make((UI_PictureButton*)nullptr),
            {"kvoui::controls::UI_PictureButton", button, inter, control, sub, node}};
        // The longest chain, with seven sections, as a picture and text button stands between this
        // class and the button.
        a["kvoui::controls::UI_DisclosureTriangleButton"] = {
            make((UI_DisclosureTriangleButton*)nullptr),
            {"kvoui::controls::UI_DisclosureTriangleButton",
             "kvoui::controls::UI_PictureTextButton", button, inter, control, sub, node}};
        a["uit::controls::UI_EditNumber_Horizontal"] = {make((UI_EditNumber_Horizontal*)nullptr),
                                                        {"uit::controls::UI_EditNumber_Horizontal",
                                                         "uit::controls::UI_EditNumber", inter,
                                                         control, sub, node}};
        // The label and font size come from the UI_HotText section, the numeric settings from the
        // first one.
        a["kvoui::controls::UI_HotTextNumber"] = {make((UI_HotTextNumber*)nullptr),
                                                  {"kvoui::controls::UI_HotTextNumber",
                                                   "kvoui::controls::UI_HotText", inter, control,
                                                   sub, node}};
        // Resolves the names once the whole table is written, so that building a node needs no
        // lookup per section. The entry is taken by reference; a copy would lose the pointers.
        for (auto& [name, spec] : a) {
            for (const char* section : spec.chain) {
                // The pointers follow the order of the chain. They stay valid because a std::map
                // does not move its elements. A name missing from the section table throws
                // std::out_of_range here, on the first use of the adapters, and not later when an
                // archive happens to need it.
                spec.sections.push_back(&Sections().at(section));
            }
        }
        return a;
    }();
    return adapters;
}

} // namespace kvoui::ui::node_properties
