/*
 * Exercises an editor view that builds its node tree from an XML archive, and the handlers that
 * bind member functions to control notifications. A subclass of the view serves the archive from
 * memory and records what the base asks for during Init, so a test constructs it, calls Init and
 * then reads the records and the tree. Some cases first change the archive text, to give the root
 * a class name or to cut it short. The handler cases need no archive: they bind a recording target
 * to real controls and trigger them.
 */
#include "controls/AudioComponentEditorXMLView.hpp"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <boost/function/function_base.hpp>
#include <gtest/gtest.h>

#include "Module/Module.hpp"
#include "controls/MessageHandler.hpp"
#include "kvocore/Error.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "oxc/StandInFilter.hpp"
#include "uit/controls/UI_EditNumber.hpp"

namespace {

using kvocore::config::HostError;
using kvoui::ui::UI_Node;
using kvoui::ui::UI_SubView;
using oxcui::controls::AudioComponentEditorXMLView;
using oxcui::controls::MakeMessageHandler;
namespace kc = kvoui::controls;

std::string CasesText() {
    // Opened in binary so that the CRLF line ends survive on every platform; a later case searches
    // this text for a string containing "\r\n". A file that cannot be opened gives an empty
    // string, not an error.
    std::ifstream in(std::string(OXCUI_TEST_ARCHIVE_DIR) + "/BuilderCases.xml", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Serves one archive from memory under the name "Cases".
class MemoryResources : public kvoui::utility::ResourceManager {
public:
    explicit MemoryResources(std::string text) : text_(std::move(text)) {}
    bool GetResource(const UTF16String& name, const UTF16String& type,
                     kvocore::utility::BinaryData& out) const override {
        // Name and type must both match exactly. On a mismatch the output is left untouched and
        // the caller learns of it from the result.
        if (name != u"Cases" || type != u"XML") {
            return false;
        }
        out.assign(text_.begin(), text_.end());
        return true;
    }

private:
    std::string text_;
};

class TestGraph : public UI_SubView {};

/// An XML view over the test archive that records what the base asks of it.
class CasesView : public AudioComponentEditorXMLView {
public:
    // The base is constructed before resources_ exists, and the overrides below cannot be reached
    // from its constructor, so the archive is first read in Init.
    CasesView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter, std::string text,
              bool plainNodeRoot = false)
        : AudioComponentEditorXMLView("Cases", std::move(filter)), resources_(std::move(text)),
          plainNodeRoot_(plainNodeRoot) {}

    using AudioComponentEditorXMLView::GetContentView;
    using AudioComponentEditorXMLView::GetControl;

    std::vector<UTF16String> customNames;
    int connects = 0;
    bool contentWasChildAtConnect = false;
    bool contentWasShownAtConnect = true;
    std::vector<std::string> lookups; // names to look up in ConnectControls

protected:
    kvoui::utility::ResourceManager* GetResourceManager() const override {
        // The hook is const but hands out a mutable manager, hence the cast. The pointer refers to
        // a member, so it is valid for as long as the view is.
        return const_cast<MemoryResources*>(&resources_);
    }
    boost::intrusive_ptr<UI_Node> CreateCustomNode(const UTF16String& name) const override {
        // Recording changes the view inside a const hook. The cast is well defined because the
        // tests create their views as non-const objects.
        const_cast<CasesView*>(this)->customNames.push_back(name);
        if (plainNodeRoot_) {
            // In this mode every custom class name is answered with a bare node, which is not a
            // UI_SubView and so cannot serve as the content view.
            return new UI_Node();
        }
        return name == u"TestGraph" ? new TestGraph() : nullptr;
    }
    void ConnectControls() override {
        ++connects;
        auto content = GetContentView();
        // The null test comes first, so a missing content view leaves the flag false instead of
        // being dereferenced.
        contentWasChildAtConnect = content && content->UI_GetParent() == this;
        boost::intrusive_ptr<kc::UI_Checkbox> check;
        for (const std::string& name : lookups) {
            // A failed lookup throws, which ends the loop and leaves this hook at once; names
            // later in the list are then not tried.
            GetControl(name, check);
        }
    }

private:
    MemoryResources resources_;
    bool plainNodeRoot_;
};

class XMLViewTest : public ::testing::Test {
protected:
    boost::intrusive_ptr<oxc::StandInFilter> filter_{new oxc::StandInFilter(u"test", 2)};
};

// Passes only if the action throws a HostError with the expected key, level, facility and code.
// Another exception type is not caught here and fails the calling test.
void ExpectInvalidTypeConversion(const std::function<void()>& action) {
    try {
        action();
        ADD_FAILURE() << "no error";
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), kvocore::config::kInvalidTypeConversionKey);
        EXPECT_EQ(e.GetLevel(), 1);
        EXPECT_EQ(e.GetFacility(), 105);
        EXPECT_EQ(e.GetCode(), 21);
    }
}

TEST_F(XMLViewTest, InitShowsTheTreeAsTheOnlyChildAtTheArchivesRectangle) {
    boost::intrusive_ptr<CasesView> view(new CasesView(filter_, CasesText()));
    // The content view exists only after Init, so asking for it earlier gives null.
    EXPECT_FALSE(view->GetContentView());
    view->UI_SetLocalRectF({0, 0, 10, 10}); // before Init only the host's part runs

    view->Init();
    auto content = view->GetContentView();
    ASSERT_TRUE(content);
    EXPECT_EQ(view->ChildCount(), 1u);
    EXPECT_EQ(view->ChildAt(0), content.get());
    // The archive's rectangle replaces the 10 by 10 one set before Init. View and content end up
    // with the same values, the origin (1, 2) included.
    EXPECT_EQ(view->UI_GetLocalRectF(), UI_Node::RectF(1, 2, 300, 200));
    EXPECT_EQ(content->UI_GetLocalRectF(), UI_Node::RectF(1, 2, 300, 200));
    EXPECT_TRUE(content->UI_IsVisible());
    EXPECT_EQ(view->connects, 1);
    EXPECT_TRUE(view->contentWasChildAtConnect);
    EXPECT_TRUE(view->CanScrollContent());

    // The custom node was made from its class name and is found under its id.
    ASSERT_EQ(view->customNames, std::vector<UTF16String>{u"TestGraph"});
    boost::intrusive_ptr<TestGraph> graph;
    view->GetControl("Graph", graph);
    EXPECT_TRUE(graph);
    // This count belongs to the archive file: adding or removing a named node there means changing
    // it here.
    EXPECT_EQ(view->GetNamedNodes().size(), 27u);

    // From now on a new rectangle for the view is passed on to the content unchanged.
    view->UI_SetLocalRectF({0, 0, 640, 480});
    EXPECT_EQ(content->UI_GetLocalRectF(), UI_Node::RectF(0, 0, 640, 480));
}

TEST_F(XMLViewTest, ARootThatIsNoSubViewLeavesTheViewEmpty) {
    // The root made custom, and the view answering with a plain node.
    std::string text = CasesText();
    const std::string sections = "<prop.pair>\r\n<key>sections</key>";
    // The pair goes in front of the first "sections" key, which makes the root the first custom
    // node. If the key were absent, find would return npos and insert would throw, so a changed
    // archive cannot pass unnoticed.
    text.insert(text.find(sections), "<prop.pair>\r\n<key>className</key>\r\n"
                                     "<ustring>Plain</ustring>\r\n</prop.pair>\r\n");
    boost::intrusive_ptr<CasesView> view(new CasesView(filter_, text, true));
    view->Init();
    // Stops the test here if nothing was recorded, since the next line reads element 0.
    ASSERT_FALSE(view->customNames.empty());
    EXPECT_EQ(view->customNames[0], u"Plain");
    EXPECT_FALSE(view->GetContentView());
    EXPECT_EQ(view->ChildCount(), 0u);
    // ConnectControls is skipped without a content view, so an override may rely on the tree being
    // there.
    EXPECT_EQ(view->connects, 0);
}

TEST_F(XMLViewTest, GetControlFindsExactNamesOfTheRightClassOnly) {
    boost::intrusive_ptr<CasesView> view(new CasesView(filter_, CasesText()));
    view->Init();
    boost::intrusive_ptr<kc::UI_Checkbox> check;
    view->GetControl("Check", check);
    ASSERT_TRUE(check);
    kc::UI_Checkbox* first = check.get();
    // The baseline count includes the reference held by check. The test later adds two more,
    // through kept and button, and must come back to this number.
    int count = first->GetRefCount();

    boost::intrusive_ptr<kc::UI_Checkbox> kept = check;
    ExpectInvalidTypeConversion([&] { view->GetControl("NoSuchControl", check); });
    ExpectInvalidTypeConversion([&] { view->GetControl("check", check); }); // letter case
    ExpectInvalidTypeConversion([&] { view->GetControl("Popup", check); }); // another class
    EXPECT_EQ(check.get(), first);                                          // unchanged on failure

    // Replacing a held control releases the old reference.
    boost::intrusive_ptr<kc::UI_RadioButton> radio;
    // Converting to the base class pointer adds a reference to the checkbox, which the next lookup
    // has to release when it puts the radio button in its place.
    boost::intrusive_ptr<kc::UI_Button> button = check;
    view->GetControl("Radio", button);
    EXPECT_NE(button.get(), static_cast<kc::UI_Button*>(first));
    kept.reset();
    // With a baseline of n, kept made it n + 1 and button n + 2; replacing button and resetting
    // kept takes it back to n. A failed lookup that leaked a reference would show here too.
    EXPECT_EQ(first->GetRefCount(), count);
}

TEST_F(XMLViewTest, ALookupErrorPassesOutOfInitAfterTheTreeWasAdded) {
    boost::intrusive_ptr<CasesView> view(new CasesView(filter_, CasesText()));
    // "Check" is found as a checkbox; "Slider" is of another class, so the second lookup throws.
    view->lookups = {"Check", "Slider"};
    ExpectInvalidTypeConversion([&] { view->Init(); });
    // The error does not undo the work already done: the content stays in the view as its one
    // child.
    ASSERT_TRUE(view->GetContentView());
    EXPECT_EQ(view->ChildCount(), 1u);
}

TEST_F(XMLViewTest, ArchiveFaultsAndAMissingModulePassOutOfInit) {
    std::string broken = CasesText();
    // Half the text leaves elements unclosed, so reading fails before anything is added to the
    // view.
    broken.resize(broken.size() / 2);
    boost::intrusive_ptr<CasesView> view(new CasesView(filter_, broken));
    EXPECT_THROW(view->Init(), kvoui::ui::ArchiveError);
    EXPECT_EQ(view->ChildCount(), 0u);

    // The plain base reads through the module's resource manager, which needs Initialize.
    boost::intrusive_ptr<AudioComponentEditorXMLView> plain(
        new AudioComponentEditorXMLView("StereoExpander", filter_));
    // This part must run before Initialize below, because it expects the error raised while the
    // module has no resource manager.
    try {
        plain->Init();
        ADD_FAILURE() << "no error";
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), kvocore::config::kInputContractViolationKey);
    }

    // Declared in the test's own scope so that it outlives the module's use of the pointer, which
    // ends with Terminate.
    kvoui::pintel::RecordingSupplier supplier;
    oxcui::module::Initialize(&supplier);
    boost::intrusive_ptr<AudioComponentEditorXMLView> missing(
        new AudioComponentEditorXMLView("NoSuchArchive", filter_));
    try {
        missing->Init();
        ADD_FAILURE() << "no error";
    } catch (const kvoui::ui::ArchiveError& e) {
        EXPECT_STREQ(e.what(),
                     "UI node archive \"NoSuchArchive\": no resource of type XML has this name");
    }
    // Takes the module down again, so that a later test in the same process starts without it, as
    // the first half of this one does.
    oxcui::module::Terminate();
}

/// A handler target: records what reaches it.
struct Target {
    // Stores the control's raw pointer without taking a reference. The tests compare these
    // pointers while they still hold the controls.
    void OnChange(kc::UI_ControlChangedMessage* m) { changes.push_back(m->GetControl()); }
    void OnInteractive(kc::UI_InteractiveControlChangedMessage* m, unsigned long channel) {
        kinds.push_back(m->GetChangeMessage());
        channels.push_back(channel);
    }
    // A const member, so the list it fills is mutable; binding it shows that handlers accept const
    // member functions as well.
    void OnPicture(kc::UI_PictureSupplyMessage* m) const { pictures.push_back(m->GetImageName()); }
    std::vector<kc::UI_ControlView*> changes;
    std::vector<int> kinds;
    std::vector<unsigned long> channels;
    mutable std::vector<std::string> pictures;
};

TEST(MessageHandler, CallsTheBoundMemberWithTheDerivedMessageAndTheExtraArgument) {
    Target target;
    boost::intrusive_ptr<kc::UI_Checkbox> box(new kc::UI_Checkbox());
    // The handler is given the target's address, so the target is declared before the controls and
    // outlives them.
    box->NotifyWhenChanged(MakeMessageHandler(&Target::OnChange, &target));
    box->UI_UserClick();
    box->UI_UserClick();
    EXPECT_EQ(target.changes, (std::vector<kc::UI_ControlView*>{box.get(), box.get()}));

    boost::intrusive_ptr<uit::controls::UI_EditNumber> slider(new uit::controls::UI_EditNumber());
    // The extra argument is an int here and an unsigned long in the member, so it is converted on
    // the way.
    slider->NotifyWhenChangedInteractively(MakeMessageHandler(&Target::OnInteractive, &target, 7));
    slider->UI_UserDrag(50.0, 3);
    // One drag yields four messages, and the bound 7 arrives with each of them, giving four
    // entries in both lists.
    EXPECT_EQ(target.kinds, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(target.channels, (std::vector<unsigned long>(4, 7)));

    boost::intrusive_ptr<kc::UI_StaticImage> image(new kc::UI_StaticImage());
    image->SetImageName("P_Reset_Sm");
    image->SetImageSupplyFunction(MakeMessageHandler(&Target::OnPicture, &target));
    image->RequestImage();
    EXPECT_EQ(target.pictures, std::vector<std::string>{"P_Reset_Sm"});
}

TEST(MessageHandler, AMessageOfTheWrongClassRaisesTheInvalidTypeConversionError) {
    Target target;
    auto interactive = MakeMessageHandler(&Target::OnInteractive, &target, 1);
    boost::intrusive_ptr<kc::UI_Checkbox> box(new kc::UI_Checkbox());
    kc::UI_ControlChangedMessage plain(box.get());
    ExpectInvalidTypeConversion([&] { (*interactive)(&plain); });
    // A null message is refused with the same error as one of the wrong class; the member is not
    // called in either case.
    ExpectInvalidTypeConversion([&] { (*interactive)(nullptr); });
    EXPECT_TRUE(target.kinds.empty());

    // Through a control: a change handler bound where an interactive one was expected.
    boost::intrusive_ptr<uit::controls::UI_EditNumber> slider(new uit::controls::UI_EditNumber());
    // Both registration calls accept the same handler type, so this mix-up compiles and shows
    // itself only when the control sends its plain change message.
    slider->NotifyWhenChanged(interactive);
    ExpectInvalidTypeConversion([&] { slider->NotifyChanged(); });
}

} // namespace
