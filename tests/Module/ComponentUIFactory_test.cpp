#include "Module/ComponentUIFactory.hpp"

#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Module/CodedViewCreator.hpp"
#include "Module/Module.hpp"
#include "Module/RegistrationTable.hpp"
#include "controls/BraskFlenAudioComponentEditorView.hpp"
#include "kvocore/Error.hpp"
#include "oxc/ComponentIDs.hpp"
#include "oxc/ComponentTable.hpp"
#include "oxc/StandInFilter.hpp"
#include "ui/DynamicsEditorView.hpp"

namespace {

using oxcui::controls::AudioComponentEditorViewBase;
using oxcui::module::ComponentUIFactory;
using oxcui::module::FactoryFunction;
using ViewPtr = boost::intrusive_ptr<AudioComponentEditorViewBase>;
using FilterPtr = boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter>;

ComponentUIFactory& Factory() { return ComponentUIFactory::GetInstance(); }

FilterPtr MakeFilter(const UTF16String& id) { return FilterPtr(new oxc::StandInFilter(id, 4)); }

/// A creator that counts its calls and makes a plain view base.
struct CountingCreator {
    int* calls;
    ViewPtr operator()(FilterPtr filter) const {
        ++*calls;
        return ViewPtr(new AudioComponentEditorViewBase(std::move(filter)));
    }
};

// The factory is the process's one instance: every test registers IDs of its own ("test.").

TEST(ComponentUIFactoryTest, GetInstanceIsOneObject) {
    EXPECT_EQ(&ComponentUIFactory::GetInstance(), &ComponentUIFactory::GetInstance());
}

TEST(ComponentUIFactoryTest, EmptyFunctionIsIgnored) {
    const std::size_t before = Factory().GetRegisteredCount();
    Factory().RegisterFactoryFunction(u"test.empty", FactoryFunction());
    EXPECT_FALSE(Factory().IsRegistered(u"test.empty"));
    EXPECT_EQ(Factory().GetRegisteredCount(), before);
    EXPECT_EQ(Factory().CreateViewForComponent(MakeFilter(u"test.empty")), nullptr);
}

TEST(ComponentUIFactoryTest, FirstRegistrationWins) {
    int first = 0;
    int second = 0;
    Factory().RegisterFactoryFunction(u"test.duplicate", CountingCreator{&first});
    oxcui::module::ComponentUIFactoryRegistrar again(u"test.duplicate", CountingCreator{&second});
    const ViewPtr view = Factory().CreateViewForComponent(MakeFilter(u"test.duplicate"));
    EXPECT_NE(view, nullptr);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(ComponentUIFactoryTest, LookupIsExactAndNullFiltersGetNothing) {
    int calls = 0;
    Factory().RegisterFactoryFunction(u"test.Exact", CountingCreator{&calls});
    for (const char16_t* id : {u"test.exact", u"test.Exac", u"test.Exact ", u"", u"test.Exacu"}) {
        EXPECT_EQ(Factory().CreateViewForComponent(MakeFilter(id)), nullptr)
            << kvocore::utility::UTF16to8(id);
    }
    EXPECT_EQ(Factory().CreateViewForComponent(nullptr), nullptr);
    EXPECT_EQ(calls, 0);

    const FilterPtr filter = MakeFilter(u"test.Exact");
    ViewPtr view = Factory().CreateViewForComponent(filter);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view->GetRefCount(), 1);
    EXPECT_EQ(view->GetAudioFilter(), filter);
    view.reset();
    EXPECT_EQ(filter->GetRefCount(), 1); // the view released its reference
}

TEST(ComponentUIFactoryTest, ExceptionsFromTheCreatorPassThrough) {
    Factory().RegisterFactoryFunction(u"test.throws.std",
                                      [](FilterPtr) -> ViewPtr { throw std::runtime_error("boom"); });
    Factory().RegisterFactoryFunction(u"test.throws.host", [](FilterPtr) -> ViewPtr {
        kvocore::config::ThrowInvalidTypeConversion();
    });
    EXPECT_THROW(
        {
            try {
                Factory().CreateViewForComponent(MakeFilter(u"test.throws.std"));
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "boom");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(Factory().CreateViewForComponent(MakeFilter(u"test.throws.host")),
                 kvocore::config::HostError);
    // A failing creation leaves the filter's count as it was.
    const FilterPtr filter = MakeFilter(u"test.throws.std");
    EXPECT_THROW(Factory().CreateViewForComponent(filter), std::runtime_error);
    EXPECT_EQ(filter->GetRefCount(), 1);
}

TEST(ComponentUIFactoryTest, MapOrdersByUnsignedCodeUnits) {
    int calls = 0;
    for (const char16_t* id : {u"test.order.\uFFFF", u"test.order.a", u"test.order.", u"test.order.B"}) {
        Factory().RegisterFactoryFunction(id, CountingCreator{&calls});
    }
    std::vector<UTF16String> order;
    for (const UTF16String& id : Factory().GetRegisteredComponentIDs()) {
        if (id.rfind(u"test.order.", 0) == 0) {
            order.push_back(id);
        }
    }
    EXPECT_EQ(order, (std::vector<UTF16String>{u"test.order.", u"test.order.B", u"test.order.a",
                                               u"test.order.\uFFFF"}));
}

// The registrations made at load.

TEST(RegistrationTableTest, EveryRowIsRegisteredOnceInTheTableOrder) {
    const auto& rows = oxcui::module::GetRegistrationTable();
    std::set<UTF16String> ids;
    for (const auto& row : rows) {
        EXPECT_TRUE(Factory().IsRegistered(*row.componentID));
        ids.insert(*row.componentID);
    }
    EXPECT_EQ(ids.size(), rows.size());
    std::size_t fromLoad = 0;
    for (const UTF16String& id : Factory().GetRegisteredComponentIDs()) {
        fromLoad += id.rfind(u"test.", 0) == 0 ? 0 : 1;
    }
    EXPECT_EQ(fromLoad, rows.size());

    // Rows keep the order of the component table (the table of all 28 components).
    const auto& components = oxc::GetComponentTable();
    std::size_t at = 0;
    for (const auto& row : rows) {
        while (at < components.size() && components[at].id != *row.componentID) {
            ++at;
        }
        EXPECT_LT(at, components.size()) << "out of order: "
                                         << kvocore::utility::UTF16to8(*row.componentID);
    }
    // Nineteen script-described effects are registered from the start.
    EXPECT_GE(rows.size(), 19u);
    EXPECT_LE(rows.size(), 28u);
}

TEST(RegistrationTableTest, ScriptDrivenRowsMakeViewsOfTheRightClass) {
    oxcui::module::Initialize(nullptr);
    int scripted = 0;
    for (const auto& row : oxcui::module::GetRegistrationTable()) {
        if (row.kind == oxcui::module::ViewKind::Coded) {
            continue;
        }
        SCOPED_TRACE(row.resourceName);
        ++scripted;
        const ViewPtr view = Factory().CreateViewForComponent(MakeFilter(*row.componentID));
        auto* scriptView = dynamic_cast<oxcui::controls::BraskFlenAudioComponentEditorView*>(
            view.get());
        ASSERT_NE(scriptView, nullptr);
        EXPECT_EQ(dynamic_cast<oxcui::ui::DynamicsEditorView*>(view.get()) != nullptr,
                  row.kind == oxcui::module::ViewKind::Dynamics);
        EXPECT_EQ(scriptView->GetResourceBaseName(),
                  kvocore::utility::UTF8to16(row.resourceName));
        EXPECT_EQ(scriptView->GetScriptModuleInstance(), oxcui::module::GetModuleInstance());
        EXPECT_EQ(view->GetRefCount(), 1);
    }
    EXPECT_EQ(scripted, 19);
    oxcui::module::Terminate();
}

TEST(RegistrationTableTest, ResourceBaseNamesAsTabled) {
    struct Case {
        const UTF16String& id;
        const char* name;
    };
    using namespace oxc::components;
    const Case cases[] = {
        {kGraphicEQ10BandsComponentID, "GraphicEQ10Bands"},
        {kParametricEQComponentID, "ParametricEQ"},
        {kIntraClipComponentComponentID, "IntraClipUI"},
        {kDynamicsComponentID, "DynamicsUI"},
        {kAdaptiveNoiseReductionComponentID, "AdaptiveNoiseReductionUI"},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (const auto& row : oxcui::module::GetRegistrationTable()) {
            if (*row.componentID == c.id) {
                EXPECT_STREQ(row.resourceName, c.name);
                found = true;
            }
        }
        EXPECT_TRUE(found) << c.name;
    }
}

// The coded views' creation pattern.

class CountingView : public AudioComponentEditorViewBase {
public:
    static inline int inits = 0;
    static inline bool failInit = false;
    explicit CountingView(FilterPtr filter) : AudioComponentEditorViewBase(std::move(filter)) {
        if (!GetAudioComponent()) {
            throw std::invalid_argument("no filter");
        }
    }
    void Init() override {
        ++inits;
        // A reference taken and dropped during Init must not destroy the view.
        ViewPtr self(this);
        self.reset();
        if (failInit) {
            throw std::runtime_error("init failed");
        }
    }
};

TEST(CodedViewCreatorTest, ConstructsCallsInitOnceAndCleansUpOnFailure) {
    const FilterPtr filter = MakeFilter(u"test.coded");
    CountingView::inits = 0;
    CountingView::failInit = false;
    {
        Factory().RegisterFactoryFunction(u"test.coded",
                                          &oxcui::module::CreateCodedEditorView<CountingView>);
        const ViewPtr view = Factory().CreateViewForComponent(filter);
        ASSERT_NE(dynamic_cast<CountingView*>(view.get()), nullptr);
        EXPECT_EQ(view->GetRefCount(), 1);
        EXPECT_EQ(CountingView::inits, 1);
    }
    EXPECT_EQ(filter->GetRefCount(), 1);

    CountingView::failInit = true;
    EXPECT_THROW(oxcui::module::CreateCodedEditorView<CountingView>(filter), std::runtime_error);
    EXPECT_EQ(CountingView::inits, 2);
    EXPECT_EQ(filter->GetRefCount(), 1); // the failed view was destroyed and let go of it
    CountingView::failInit = false;
    EXPECT_THROW(oxcui::module::CreateCodedEditorView<CountingView>(nullptr),
                 std::invalid_argument);
    EXPECT_EQ(CountingView::inits, 2);
}

} // namespace
