/*
 * Builds trees of UI nodes from archives and checks their order, names, types and properties.
 * BuildCases turns the shared test archive into a Built, which holds the root, the map of names
 * and the class names passed to the custom callback, and Named looks up a node with its type. The
 * fault tests edit the good text in one place with Replace and expect an ArchiveError and an empty
 * map. Loading by resource name goes through MemoryResources, including repeated loads after the
 * bytes have changed.
 */
#include "kvoui/UI_NodeBuilder.hpp"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvocore/Localizer.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "uit/controls/UI_EditNumber.hpp"
#include "uit/controls/UI_OutlineBoxWithLabel.hpp"

namespace {

using kvoui::ui::ArchiveError;
using kvoui::ui::CustomNodeCallback;
using kvoui::ui::NamedNodeMap;
using kvoui::ui::UI_Node;
using kvoui::ui::UI_NodeBuilder;
using kvoui::ui::UI_SubView;
namespace kc = kvoui::controls;
namespace uc = uit::controls;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A function that returns a value cannot use ASSERT, so a missing file is recorded as a
    // failure with its path and an empty string is returned.
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string CasesText() {
    return ReadFile(std::string(OXCUI_TEST_ARCHIVE_DIR) + "/BuilderCases.xml");
}

/// A custom node of the test archive.
class TestGraph : public UI_SubView {};

// root keeps the tree alive, while named holds plain pointers into it. The pointers are good only
// as long as root is, so the two travel together.
struct Built {
    boost::intrusive_ptr<UI_Node> root;
    NamedNodeMap named;
    std::vector<UTF16String> customNames;
};

Built BuildCases(bool makeCustom = true) {
    Built b;
    std::string text = CasesText();
    // Notes the class name of each call in order, then returns a new node or null. It holds b by
    // reference, which is valid here because b outlives the build.
    CustomNodeCallback callback = [&b, makeCustom](const UTF16String& name) {
        b.customNames.push_back(name);
        return makeCustom ? boost::intrusive_ptr<UI_Node>(new TestGraph()) : nullptr;
    };
    // The text is a local that ends with this function, while the nodes in b are used by the tests
    // afterwards.
    b.root = UI_NodeBuilder::BuildFromArchive("BuilderCases", text.data(), text.size(), nullptr,
                                              b.named, callback);
    return b;
}

// Gives null both when the name is absent and when the node is of another type, so a null result
// alone does not tell which. It uses find, which leaves the map as it is; operator[] would add an
// entry and is not possible on a const map.
template <class T>
T* Named(const Built& b, const char* name) {
    auto it = b.named.find(name);
    return it == b.named.end() ? nullptr : dynamic_cast<T*>(it->second);
}

// The order has to come from the number in the key. Sorted as text, child-10 would come right
// after child-1, and T10 would stand at index 2 instead of 10.
TEST(UI_NodeBuilder, AddsChildrenInTheNumericOrderOfTheirKeys) {
    Built b = BuildCases();
    ASSERT_TRUE(b.root);
    ASSERT_EQ(b.root->ChildCount(), 21u);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(b.root->ChildAt(i)->UI_GetNodeName(), "T" + std::to_string(i));
    }
    EXPECT_EQ(b.root->ChildAt(11)->UI_GetNodeName(), "Graph");
    EXPECT_EQ(b.root->ChildAt(20)->UI_GetNodeName(), "Disclosure");
}

TEST(UI_NodeBuilder, CustomNodesAreMadeByClassNameAndFoundById) {
    Built b = BuildCases();
    // One call means that the callback is asked for the custom node alone and not for the nodes of
    // known classes. It gets the class name TestGraph, while the map uses the id Graph.
    ASSERT_EQ(b.customNames.size(), 1u);
    EXPECT_EQ(b.customNames[0], u"TestGraph");
    auto* graph = Named<TestGraph>(b, "Graph");
    ASSERT_NE(graph, nullptr);
    // The map and the tree must hold the same object, not two nodes with equal contents.
    EXPECT_EQ(graph, b.root->ChildAt(11));
    EXPECT_EQ(graph->UI_GetLocalRectF(), UI_Node::RectF(20, 0, 100, 50));
    EXPECT_EQ(graph->UI_GetTooltip(), u"The graph");

    // A view that does not know the class name gets a plain sub-view, still under its id.
    Built plain = BuildCases(false);
    // A null from the callback is no fault: it was called once, and the build still finished.
    ASSERT_EQ(plain.customNames.size(), 1u);
    EXPECT_EQ(Named<TestGraph>(plain, "Graph"), nullptr);
    // The check above would also pass if the name were missing. This one rules that out and shows
    // that a sub-view took the place.
    EXPECT_NE(Named<UI_SubView>(plain, "Graph"), nullptr);
}

TEST(UI_NodeBuilder, EveryNodeIsNamedAndARepeatedIdKeepsTheFirstNode) {
    Built b = BuildCases();
    for (const char* name :
         {"Root", "T0", "T10", "Graph", "Box", "Check", "Radio", "Popup", "Hot", "Slider",
          "Optional", "Option0", "Option1", "Outline", "Divider", "Color", "Disclosure"}) {
        EXPECT_NE(b.named.count(name), 0u) << name;
    }
    // A repeated id adds no entry, so the map has one entry less than the tree has nodes.
    EXPECT_EQ(b.named.size(), 27u); // 28 nodes, one id twice
    auto* dup = Named<kc::UI_StaticText>(b, "Dup");
    ASSERT_NE(dup, nullptr);
    // Had the later node replaced the earlier one, the text would differ. The parent below
    // confirms that it is the one directly under the root.
    EXPECT_EQ(dup->GetText(), u"first");
    EXPECT_EQ(dup->UI_GetParent(), b.root.get());
    EXPECT_EQ(b.named.count("dup"), 0u); // exact, case-sensitive keys
}

TEST(UI_NodeBuilder, AppliesPropertiesOfEveryValueType) {
    // Has to be set before the build, because the localiser is one shared object that is consulted
    // while the archive is being built.
    kvocore::config::Localizer::Get()->SetText(u"$$$/Test/Check", u"Verbinden");
    Built b = BuildCases();
    // Cleared straight after the build, so the entry does not reach other tests. The checks below
    // still expect the translated text, so it must have been resolved during the build and not
    // when it is read.
    kvocore::config::Localizer::Get()->ClearTable();

    auto* root = dynamic_cast<UI_SubView*>(b.root.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->UI_GetLocalRectF(), UI_Node::RectF(1, 2, 300, 200));
    EXPECT_TRUE(root->GetAutoLayout());
    EXPECT_TRUE(root->GetAutoLayoutHorizontal());
    EXPECT_EQ(root->GetLayoutConstraints(), 12u);
    EXPECT_TRUE(root->UI_GetLayoutsChildren());
    // The counterpart of the check on the root: the property is expected to differ between two
    // nodes of the same class.
    EXPECT_FALSE(Named<UI_SubView>(b, "Option0")->UI_GetLayoutsChildren());

    auto* t10 = Named<kc::UI_StaticText>(b, "T10");
    EXPECT_FALSE(t10->UI_IsVisible());
    EXPECT_EQ(t10->GetAlignment(), 2);

    auto* check = Named<kc::UI_Checkbox>(b, "Check");
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->IsChecked());
    EXPECT_EQ(check->GetText(), u"Verbinden"); // key resolved through the localiser
    EXPECT_TRUE(check->GetAppearance().springLoaded);
    EXPECT_FALSE(Named<kc::UI_RadioButton>(b, "Radio")->UI_IsEnabled());
    EXPECT_EQ(Named<uc::UI_OutlineBoxWithLabel>(b, "Box")->GetLabel(), u"Settings");

    auto* popup = Named<kc::UI_Popup>(b, "Popup");
    ASSERT_NE(popup, nullptr);
    // The extra parentheses are needed because the preprocessor would otherwise split the braced
    // list at its commas into more macro arguments.
    EXPECT_EQ(popup->GetItems(), (std::vector<UTF16String>{u"Alpha", u"Beta", u"Gamma"}));
    EXPECT_TRUE(popup->GetAlwaysNotify());

    auto* hot = Named<kc::UI_HotTextNumber>(b, "Hot");
    ASSERT_NE(hot, nullptr);
    EXPECT_EQ(hot->GetMinValue(), -5.0);
    EXPECT_EQ(hot->GetMaxValue(), 5.0);
    EXPECT_EQ(hot->GetValue(), 2.5);
    EXPECT_EQ(hot->GetDecimalPlaces(), 2);
    EXPECT_EQ(hot->GetIncrement(), 0.5);
    // GetFormatFlags is compared as unsigned, so the constant is converted to avoid comparing
    // different types.
    EXPECT_EQ(hot->GetFormatFlags(), unsigned(kc::kFormatAlwaysSign));
    EXPECT_TRUE(hot->GetNumericInput());

    auto* slider = Named<uc::UI_EditNumber>(b, "Slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetMinValue(), 10.0);
    EXPECT_EQ(slider->GetMaxValue(), 20.0);
    EXPECT_EQ(slider->GetDigits(), 4u);
    EXPECT_EQ(slider->GetDecimalPlaces(), 1u);
    EXPECT_EQ(slider->GetUnitLabel(), u"Hz");
    EXPECT_EQ(slider->GetRulerPlacement(), uc::UI_EditNumber::kRulerBoth);
    EXPECT_EQ(slider->GetRulerTextPlacement(), uc::UI_EditNumber::kRulerTextLeftTop);
    // The ruler is followed through a pointer in the next lines, so the test has to stop if there
    // is none.
    ASSERT_TRUE(slider->GetRuler());
    EXPECT_EQ(slider->GetRuler()->GetType(), kvoui::utility::RulerBase::Type::kLogarithmic);
    // The ends of the ruler match the range of the slider, 10 to 20, checked above.
    EXPECT_EQ(slider->GetRuler()->GetFirstValue(), 10.0);
    EXPECT_EQ(slider->GetRuler()->GetSecondValue(), 20.0);

    auto* optional = Named<uc::UI_OptionalView>(b, "Optional");
    ASSERT_NE(optional, nullptr);
    // Of the two children, the second is the chosen one: it is visible and the first is hidden.
    EXPECT_FALSE(optional->ChildAt(0)->UI_IsVisible());
    EXPECT_TRUE(optional->ChildAt(1)->UI_IsVisible());
    EXPECT_EQ(Named<kc::UI_OutlineBox>(b, "Outline")->GetCornerRadius(), 4.0f);
    EXPECT_NE(Named<kc::UI_Divider>(b, "Divider"), nullptr);
    EXPECT_TRUE(Named<uc::ColorField>(b, "Color")->GetAllowUserColorChange());
    EXPECT_EQ(Named<kc::UI_DisclosureTriangleButton>(b, "Disclosure")->GetText(), u"More");
}

// Changes the first match only. If the pattern is not there, the text comes back unchanged and a
// failure is recorded, so a case whose pattern no longer fits the archive is reported at its
// cause.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) {
        text.replace(at, what.size(), with);
    }
    return text;
}

TEST(UI_NodeBuilder, FaultsOfTheArchiveRaiseErrorsNamingIt) {
    const std::string good = CasesText();
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // The patterns contain \r\n, so they match only while the archive keeps its CR LF line ends.
    // They also rely on the first match being the right one: for the version case, the value of
    // UINodeArchive has to be the first unsigned int 1 in the text.
    const Case cases[] = {
        {"unknown adapter",
         Replace(good, "kvoui::controls::UI_Popup</ustring>",
                 "kvoui::controls::UI_Slider</ustring>"),
         "unknown adapter \"kvoui::controls::UI_Slider\""},
        {"value of the wrong type",
         Replace(good, "<key>visible</key>\r\n<true/>", "<key>visible</key>\r\n<float>1</float>"),
         "property \"visible\" of kvoui::ui::UI_Node must be bool, not float"},
        {"unknown property", Replace(good, "<key>wantsFocus</key>", "<key>wantsFocuss</key>"),
         "unknown property \"wantsFocuss\" in section kvoui::controls::UI_ControlView"},
        {"wrong section",
         Replace(good, "<ustring>kvoui::controls::UI_Button</ustring>",
                 "<ustring>kvoui::controls::UI_Popup</ustring>"),
         "must be kvoui::controls::UI_Button"},
        {"missing child", Replace(good, "<key>child-3</key>", "<key>child-x</key>"),
         "unexpected key \"child-x\""},
        {"rectangle field",
         Replace(good, "<key>left</key>\r\n<float>1</float>",
                 "<key>left</key>\r\n<double>1</double>"),
         "\"left\" of bounds must be float"},
        {"truncated", good.substr(0, good.size() * 2 / 3), "malformed XML"},
        {"archive version",
         Replace(good, "<int type='unsigned' size='32'>1</int>",
                 "<int type='unsigned' size='32'>2</int>"),
         "\"UINodeArchive\" must be the unsigned int 1"},
        {"ruler choice",
         Replace(good,
                 "<key>rulerType</key>\r\n<prop.list>\r\n<prop.pair>\r\n<key>.aptype</key>\r\n"
                 "<int type='signed' size='32'>2</int>\r\n</prop.pair>\r\n<prop.pair>\r\n"
                 "<key>items</key>",
                 "<key>rulerType</key>\r\n<prop.list>\r\n<prop.pair>\r\n<key>.aptype</key>\r\n"
                 "<int type='signed' size='32'>3</int>\r\n</prop.pair>\r\n<prop.pair>\r\n"
                 "<key>items</key>"),
         "rulerType must have .aptype 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new map for each case, so that the check at the end sees what this build alone
        // entered.
        NamedNodeMap named;
        int customCalls = 0;
        CustomNodeCallback callback = [&customCalls](const UTF16String&) {
            ++customCalls;
            return boost::intrusive_ptr<UI_Node>(new TestGraph());
        };
        try {
            UI_NodeBuilder::BuildFromArchive("BuilderCases", c.text.data(), c.text.size(), nullptr,
                                             named, callback);
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& e) {
            std::string message = e.what();
            // Position 0 makes this a test of the beginning: the message has to start with the
            // archive's name.
            EXPECT_EQ(message.rfind("UI node archive \"BuilderCases\": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
        // The map holds plain pointers, so entries left by a failed build could point at nodes
        // that are gone. This has to hold for faults in the XML as well as for those found in a
        // node's properties.
        EXPECT_TRUE(named.empty()); // a failed build enters nothing
    }
}

/// Serves resources from memory, as the module's resource manager does from its table.
class MemoryResources : public kvoui::utility::ResourceManager {
public:
    // Keyed by name first and type second, in the order of the parameters of GetResource.
    std::map<std::pair<UTF16String, UTF16String>, std::string> resources;
    bool GetResource(const UTF16String& name, const UTF16String& type,
                     kvocore::utility::BinaryData& out) const override {
        auto it = resources.find({name, type});
        if (it == resources.end()) {
            // An unknown resource is reported by false, and out is left untouched.
            return false;
        }
        // assign replaces whatever out held before, so a buffer used again does not keep old
        // bytes.
        out.assign(it->second.begin(), it->second.end());
        return true;
    }
};

TEST(UI_NodeBuilder, LoadViewFromXMLReadsTheArchiveResource) {
    MemoryResources resources;
    resources.resources[{u"Cases", u"XML"}] = CasesText();
    NamedNodeMap named;
    // The callback is empty although the archive has a custom node. The count below is the same 27
    // as with a callback, so that node is still made and named.
    auto root = UI_NodeBuilder::LoadViewFromXML(resources, nullptr, u"Cases", named, {});
    ASSERT_TRUE(root);
    EXPECT_EQ(named.size(), 27u);

    try {
        UI_NodeBuilder::LoadViewFromXML(resources, nullptr, u"Missing", named, {});
        ADD_FAILURE() << "no error";
    } catch (const ArchiveError& e) {
        // The whole message is compared here, not a part of it, so the wording is fixed by this
        // test.
        EXPECT_STREQ(e.what(),
                     "UI node archive \"Missing\": no resource of type XML has this name");
    }
}

TEST(UI_NodeBuilder, AnArchiveLoadedAgainIsBuiltFromWhatItHoldsNow) {
    // The document read the first time serves only the same bytes: new bytes under the name
    // are read anew, and a broken archive fails every time it is loaded.
    MemoryResources resources;
    const std::string first = CasesText();
    resources.resources[{u"Again", u"XML"}] = first;
    for (int i = 0; i < 2; ++i) {
        NamedNodeMap named;
        // The returned root is released at once, so afterwards only the size of the map is looked
        // at and its pointers are not followed.
        ASSERT_TRUE(UI_NodeBuilder::LoadViewFromXML(resources, nullptr, u"Again", named, {}));
        EXPECT_EQ(named.size(), 27u);
    }
    std::string renamed = first;
    const std::size_t at = renamed.find("<string>");
    ASSERT_NE(at, std::string::npos);
    // The tag <string> has 8 characters, so the insertion lands right behind it and turns the id
    // T0 into RenamedT0. This relies on the first string element of the archive being that id.
    renamed.insert(at + 8, "Renamed");
    resources.resources[{u"Again", u"XML"}] = renamed;
    NamedNodeMap named;
    UI_NodeBuilder::LoadViewFromXML(resources, nullptr, u"Again", named, {});
    // The new name must be there and the old one gone, which shows that the second text was read
    // although the resource name stayed the same.
    EXPECT_EQ(named.count("RenamedT0"), 1u);
    EXPECT_EQ(named.count("T0"), 0u);
    // Half of the text is no complete document. It is loaded twice, so neither the document read
    // earlier under this name nor anything left by the first failure may be served the second
    // time.
    resources.resources[{u"Again", u"XML"}] = first.substr(0, first.size() / 2);
    for (int i = 0; i < 2; ++i) {
        NamedNodeMap none;
        EXPECT_THROW(UI_NodeBuilder::LoadViewFromXML(resources, nullptr, u"Again", none, {}),
                     ArchiveError);
        EXPECT_TRUE(none.empty());
    }
}

// Counts the node itself and all nodes below it: a leaf gives 1, a parent of two leaves gives 3.
// Unlike the size of a name map, it also counts nodes whose id is repeated. The node must not be
// null.
int CountNodes(const UI_Node* node) {
    int n = 1;
    for (std::size_t i = 0; i < node->ChildCount(); ++i) {
        n += CountNodes(node->ChildAt(i));
    }
    return n;
}

TEST(UI_NodeBuilder, TheStereoExpanderArchiveHasItsNodesAndSize) {
    std::string text = ReadFile(std::string(OXCUI_ARCHIVE_DIR) + "/StereoExpander.xml");
    // Checks the start of the file byte for byte, CR LF included, so a copy with converted line
    // ends stops here and not in a later check.
    ASSERT_EQ(text.rfind("<?xml version='1.0'?>\r\n<prop.map version='4'>\r\n", 0), 0u);
    NamedNodeMap named;
    auto root = UI_NodeBuilder::BuildFromArchive("StereoExpander", text.data(), text.size(),
                                                 nullptr, named, {});
    // The eight labels and two sliders looked up below make ten of the 14; the rest are the root
    // and other nodes.
    EXPECT_EQ(CountNodes(root.get()), 14);
    EXPECT_EQ(root->UI_GetLocalRectF(), UI_Node::RectF(5, 0, 405, 140));
    ASSERT_NE(dynamic_cast<UI_SubView*>(root.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<UI_SubView*>(root.get())->GetAutoLayout());
    for (const char* label :
         {"SE_Label_Pan", "SE_Label_Expand", "SE_Label_Left", "SE_Label_Center", "SE_Label_Right",
          "SE_Label_Narrow", "SE_Label_Normal", "SE_Label_Wide"}) {
        // Indexing adds a null entry for a missing name, and dynamic_cast of null gives null, so a
        // missing label and one of the wrong type both fail here with the label's name.
        EXPECT_NE(dynamic_cast<kc::UI_StaticText*>(named[label]), nullptr) << label;
    }
    EXPECT_EQ(dynamic_cast<kc::UI_StaticText*>(named["SE_Label_Pan"])->GetText(),
              u"Center Channel Pan:");
    auto* pan = dynamic_cast<uc::UI_EditNumber_Horizontal*>(named["SE_Slider_Pan"]);
    auto* expand = dynamic_cast<uc::UI_EditNumber_Horizontal*>(named["SE_Slider_Expand"]);
    // Both sliders are followed through these pointers from here on, so a missing one has to end
    // the test.
    ASSERT_NE(pan, nullptr);
    ASSERT_NE(expand, nullptr);
    EXPECT_EQ(pan->GetMinValue(), -100.0);
    EXPECT_EQ(pan->GetMaxValue(), 100.0);
    EXPECT_EQ(expand->GetMaxValue(), 300.0);
    EXPECT_EQ(expand->GetUnitLabel(), u"%");
    // The empty label is expected for this slider although the other one shows a percent sign, so
    // the unit belongs to the single node.
    EXPECT_EQ(pan->GetUnitLabel(), u"");
    EXPECT_EQ(pan->GetRulerPlacement(), 2);
    EXPECT_EQ(pan->GetRulerTextPlacement(), 1);
    EXPECT_TRUE(pan->GetUseInline());
    EXPECT_FALSE(pan->GetUseLabel());
    EXPECT_EQ(pan->UI_GetLocalRectF(), UI_Node::RectF(0, 5, 310, 35));
    // The label lies in a group of its own and not directly under the root, whose rectangle is a
    // different one.
    EXPECT_EQ(named["SE_Label_Right"]->UI_GetParent()->UI_GetLocalRectF(),
              UI_Node::RectF(80, 0, 320, 140));
}

} // namespace
