#include "graphics_binding/VDR/VDRObject.hpp"

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

namespace binder = engines::binder;
namespace gb = XUB_T_MT;
using gfx_test::P;
using gfx_test::Publish;
using xub::XUBContainer;
using xub::XUBStringAtom;

// A small object model: values are containers whose signature names their type; one test
// dictionary maps key texts to values; iterators walk its entries and log their steps.
std::map<std::string, XUBContainer> gEntries;
std::vector<std::string> gCalls;
std::size_t gCursor = 0;

template <const char* Type>
xub::XUBBool IsType(XUBContainer c) {
    const char* signature = binder::SignatureOf(c);
    return signature != nullptr && std::strcmp(signature, Type) == 0 ? 1 : 0;
}
constexpr char kNumber[] = "VDRNumber";
constexpr char kDict[] = "VDRDict";
constexpr char kRawPointer[] = "VDRRawPointer";

XUBContainer DictDeepGet(XUBContainer, XUBStringAtom path) {
    // "outer/inner" finds the entry "inner".
    std::string text = gb::binder::GetCString(path);
    auto it = gEntries.find(text.substr(text.find('/') + 1));
    return it == gEntries.end() ? nullptr : it->second;
}
XUBContainer DictGet(XUBContainer, XUBStringAtom key) {
    auto it = gEntries.find(gb::binder::GetCString(key));
    return it == gEntries.end() ? nullptr : it->second;
}
void DictPut(XUBContainer, XUBStringAtom key, XUBContainer value) {
    gEntries[gb::binder::GetCString(key)] = value;
}
void DictRemove(XUBContainer, XUBStringAtom key) {
    gEntries.erase(gb::binder::GetCString(key));
}
XUBContainer NewIterator(XUBContainer) {
    gCalls.emplace_back("New");
    return binder::NewContainer("VDRDictIterator");
}
void Begin(XUBContainer) {
    gCalls.emplace_back("Begin");
    gCursor = 0;
}
void Next(XUBContainer) {
    gCalls.emplace_back("Next");
    ++gCursor;
}
xub::XUBBool IsDone(XUBContainer) {
    gCalls.emplace_back("IsDone");
    return gCursor >= gEntries.size() ? 1 : 0;
}

class VDRTest : public gfx_test::StartedBinder {
protected:
    void SetUp() override {
        StartedBinder::SetUp();
        const std::vector<binder::MethodEntry> object = {
            {"Clone", "VDRObjectCloneProc", gfx_test::Fake<1>()},
            {"IsEqual", "VDRObjectIsEqualProc", gfx_test::Fake<2>()}};
        for (const char* type : {kNumber, kDict, kRawPointer}) {
            binder::DefineImplementation(type, object);
        }
        binder::DefineImplementation("VDRHalfObject", {object[0]});
        binder::DefineImplementation(
            "VDRValidator", {{"Validate", "VDRValidatorValidateProc", gfx_test::Fake<3>()}});
        binder::DefineImplementation("VDRDictIterator", {});
        Publish<gb::VDRNumberInterface>({{"IsVDRNumber", P(&IsType<kNumber>)}});
        Publish<gb::VDRRawPointerInterface>({{"IsVDRRawPointer", P(&IsType<kRawPointer>)}});
        Publish<gb::VDRDictInterface>({{"IsVDRDict", P(&IsType<kDict>)},
                                       {"Get", P(&DictGet)},
                                       {"DeepGet", P(&DictDeepGet)},
                                       {"Put", P(&DictPut)},
                                       {"Remove", P(&DictRemove)}});
        Publish<gb::VDRDictIteratorInterface>({{"NewVDRDictIterator", P(&NewIterator)},
                                               {"Begin", P(&Begin)},
                                               {"Next", P(&Next)},
                                               {"IsDone", P(&IsDone)}});
        number_ = binder::NewContainer(kNumber);
        dictContainer_ = binder::NewContainer(kDict);
        gb::Downcast(dict_, gb::CVDRObject(dictContainer_), false);
        gEntries.clear();
        gCalls.clear();
        atoms_ = binder::LiveAtoms();
    }
    void TearDown() override {
        EXPECT_EQ(binder::LiveAtoms(), atoms_);
        dict_.release();
        gb::binder::ContainerRelease(number_);
        gb::binder::ContainerRelease(dictContainer_);
        gb::DeleteAllNodes(gb::CVDRObjectTerminate::List());
        gb::DeleteAllNodes(gb::CVDRValidatorTerminate::List());
        EXPECT_EQ(binder::LiveContainers(), 0);
        StartedBinder::TearDown();
    }

    XUBContainer number_ = nullptr;
    XUBContainer dictContainer_ = nullptr;
    gb::CVDRDict dict_;
    int atoms_ = 0;
};

TEST_F(VDRTest, ObjectTakesAReferenceAndBindsOnlyACompleteClass) {
    {
        gb::CVDRObject object(number_);
        EXPECT_EQ(binder::ContainerReferences(number_), 2);
        ASSERT_NE(object.classTable(), nullptr);
        EXPECT_EQ(object.classTable()[gb::vdr_object_procs::IsEqual], gfx_test::Fake<2>());
        gb::CVDRObject copy(object);
        EXPECT_EQ(binder::ContainerReferences(number_), 3);
        EXPECT_EQ(copy.classTable(), object.classTable());
    }
    EXPECT_EQ(binder::ContainerReferences(number_), 1);

    XUBContainer half = binder::NewContainer("VDRHalfObject");
    try {
        gb::CVDRObject bad(half);
        FAIL() << "no exception";
    } catch (const gb::CXUBError& e) {
        EXPECT_STREQ(e.what(), "invalid container");
    }
    EXPECT_EQ(binder::ContainerReferences(half), 1);
    gb::binder::ContainerRelease(half);
}

TEST_F(VDRTest, DowncastsTestTheTypeAndFailLoudlyOrQuietly) {
    gb::CVDRObject number(number_);
    gb::CVDRNumber asNumber;
    EXPECT_TRUE(gb::Downcast(asNumber, number, false));
    EXPECT_EQ(asNumber.container(), number_);
    EXPECT_EQ(asNumber.classTable(), number.classTable());
    EXPECT_EQ(binder::ContainerReferences(number_), 3);

    gb::CVDRDict asDict;
    EXPECT_FALSE(gb::Downcast(asDict, number, true));
    EXPECT_FALSE(asDict);
    EXPECT_EQ(binder::ContainerReferences(number_), 3); // the reference it took is dropped

    struct Case {
        bool (*cast)(const gb::CVDRObject&);
        const char* text;
    };
    const Case cases[] = {
        {[](const gb::CVDRObject& o) {
             gb::CVDRDict t;
             return gb::Downcast(t, o, false);
         },
         "downcast from CVDRObject to CVDRDict failed"},
        {[](const gb::CVDRObject& o) {
             gb::CVDRXUBObjRef t;
             return gb::Downcast(t, o, false);
         },
         "downcast from CVDRObject to CVDRRawPointer failed"},
    };
    for (const Case& c : cases) {
        try {
            c.cast(number);
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const gb::VDRException& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        EXPECT_EQ(binder::ContainerReferences(number_), 3);
    }

    gb::CVDRXUBObjRef ref;
    EXPECT_FALSE(gb::Downcast(ref, number, true));
    EXPECT_FALSE(gb::Downcast(asNumber, gb::CVDRObject(), false)); // empty stays empty
    EXPECT_FALSE(asNumber);
}

TEST_F(VDRTest, GetByKeyRaisesOrAnswersEmptyAndReleasesTheKey) {
    gEntries["gain"] = number_;
    gb::CVDRObject value;
    gb::Get(dict_, value, "gain");
    EXPECT_EQ(value.container(), number_);
    EXPECT_NE(value.classTable(), nullptr);

    try {
        gb::Get(dict_, value, "missing");
        FAIL() << "no exception";
    } catch (const gb::VDRException& e) {
        EXPECT_STREQ(e.what(), "CVDRDict::Get failed");
    }
    gb::Get(dict_, value, "missing", true);
    EXPECT_FALSE(value);

    gb::CVDRNumber typed;
    gb::GetTyped(dict_, typed, "gain", false);
    EXPECT_EQ(typed.container(), number_);
    gb::CVDRDict wrong;
    gb::GetTyped(dict_, wrong, "gain", true);
    EXPECT_FALSE(wrong);
    EXPECT_THROW(gb::GetTyped(dict_, wrong, "gain", false), gb::VDRException);
}

TEST_F(VDRTest, DeepGetFollowsAKeyPath) {
    gEntries["inner"] = number_;
    gb::CVDRObject value;
    gb::DeepGet(dict_, value, "outer/inner", false);
    EXPECT_EQ(value.container(), number_);
    EXPECT_TRUE(gb::HasKeyPath(dict_, "outer/inner"));
    EXPECT_FALSE(gb::HasKeyPath(dict_, "outer/none"));
    gb::DeepGet(dict_, value, "outer/none", true);
    EXPECT_FALSE(value);
    EXPECT_THROW(gb::DeepGet(dict_, value, "outer/none", false), gb::VDRException);
}

TEST_F(VDRTest, ValidatorBindsItsOwnList) {
    XUBContainer c = binder::NewContainer("VDRValidator");
    {
        gb::CVDRValidator validator(c);
        ASSERT_NE(validator.classTable(), nullptr);
        EXPECT_EQ(validator.classTable()[gb::vdr_validator_procs::Validate], gfx_test::Fake<3>());
        EXPECT_NE(gb::CVDRValidatorTerminate::List().head, nullptr);
    }
    // A value is not a validator.
    EXPECT_THROW(gb::CVDRValidator v(number_), gb::CXUBError);
    gb::binder::ContainerRelease(c);
}

TEST_F(VDRTest, KeyTestsPutAndRemove) {
    EXPECT_FALSE(gb::HasKey(dict_, "gain"));
    gb::Put(dict_, "gain", gb::CVDRObject(number_));
    EXPECT_TRUE(gb::HasKey(dict_, "gain"));
    EXPECT_EQ(binder::ContainerReferences(number_), 1); // a test keeps no reference
    gb::Remove(dict_, "gain");
    EXPECT_FALSE(gb::HasKey(dict_, "gain"));
}

TEST_F(VDRTest, CountWalksTheIteratorAndDropsIt) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {{}, {"New", "Begin", "IsDone"}},
        {{"a", "b"}, {"New", "Begin", "IsDone", "Next", "IsDone", "Next", "IsDone"}},
    };
    for (const Case& c : cases) {
        gEntries.clear();
        for (const auto& k : c.keys) {
            gEntries[k] = number_;
        }
        gCalls.clear();
        const int live = binder::LiveContainers();
        EXPECT_EQ(gb::Count(dict_), c.keys.size());
        EXPECT_EQ(gCalls, c.calls);
        EXPECT_EQ(binder::LiveContainers(), live);
    }
}

// Typed lookups by key atom and by key path: the value comes back as the asked type, a value of
// another type raises the type's text (or leaves the target empty), a missing key raises the
// lookup's own text; the key atoms made for key texts are released either way.
TEST_F(VDRTest, TypedLookupsByAtomAndByPath) {
    gEntries["gain"] = number_;
    XUBStringAtom key = gb::binder::NewStringAtom("gain");
    XUBStringAtom path = gb::binder::NewStringAtom("outer/gain");
    XUBStringAtom missing = gb::binder::NewStringAtom("outer/none");
    {
        gb::CVDRNumber number;
        gb::Get(dict_, number, key, false);
        EXPECT_EQ(number.container(), number_);
        gb::CVDRNumber deep;
        gb::DeepGet(dict_, deep, path, false);
        EXPECT_EQ(deep.container(), number_);
        gb::DeepGet(dict_, deep, "outer/gain", false);
        EXPECT_EQ(deep.container(), number_);
        EXPECT_EQ(binder::ContainerReferences(number_), 3);
    }
    EXPECT_EQ(binder::ContainerReferences(number_), 1);

    struct Case {
        const char* name;
        std::function<void(bool)> lookup;
        const char* text;
    };
    const Case cases[] = {
        {"atom, wrong type",
         [&](bool noThrow) {
             gb::CVDRDict t;
             gb::Get(dict_, t, key, noThrow);
             EXPECT_FALSE(t);
         },
         "downcast from CVDRObject to CVDRDict failed"},
        {"path atom, wrong type",
         [&](bool noThrow) {
             gb::CVDRXUBObjRef t;
             gb::DeepGet(dict_, t, path, noThrow);
             EXPECT_FALSE(t);
         },
         "downcast from CVDRObject to CVDRRawPointer failed"},
        {"path text, missing",
         [&](bool noThrow) {
             gb::CVDRArray t;
             gb::DeepGet(dict_, t, "outer/none", noThrow);
             EXPECT_FALSE(t);
         },
         "CVDRArray::GetAt subscript failed"},
        {"path atom, missing",
         [&](bool noThrow) {
             gb::CVDRString t;
             gb::DeepGet(dict_, t, missing, noThrow);
             EXPECT_FALSE(t);
         },
         "CVDRArray::GetAt subscript failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.lookup(true);
        try {
            c.lookup(false);
            ADD_FAILURE() << "no exception";
        } catch (const gb::VDRException& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        EXPECT_EQ(binder::ContainerReferences(number_), 1);
    }
    for (XUBStringAtom a : {key, path, missing}) {
        gb::binder::DeleteStringAtom(a);
    }
}

TEST_F(VDRTest, IteratorHandleAnswersIsDoneAndGoesWithItsReference) {
    gEntries = {{"a", number_}};
    const int live = binder::LiveContainers();
    {
        gb::CVDRDictIterator iterator(dict_);
        EXPECT_EQ(binder::ContainerReferences(iterator.container()), 1);
        iterator.Begin();
        EXPECT_FALSE(iterator.IsDone());
        iterator.Next();
        EXPECT_TRUE(iterator.IsDone());
    }
    EXPECT_EQ(binder::LiveContainers(), live);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"New", "Begin", "IsDone", "Next", "IsDone"}));
}

TEST(VDRPlain, UnicodeLengthAndExceptionText) {
    const std::uint16_t text[] = {0x48, 0x20AC, 0, 0x41};
    EXPECT_EQ(gb::VDRUnicodeLength(text), 2u);
    EXPECT_EQ(gb::VDRUnicodeLength(nullptr), 0u);
    static const char kText[] = "stored";
    gb::VDRException e(kText);
    gb::VDRException copy(e);
    EXPECT_EQ(copy.what(), kText);
}

} // namespace
