#include "graphics_binding/VDR/VDRInterfaces.hpp"

#include <gtest/gtest.h>

namespace {

namespace gb = XUB_T_MT;

TEST(VDRInterfaces, ProcedureNamesFollowTheRuleAndItsExceptions) {
    struct Case {
        const gb::NamePair* pairs;
        std::size_t count;
        std::size_t slot;
        const char* method;
        const char* procedure;
    };
    const Case cases[] = {
        {gb::VDRObjectStatics::Pairs(), gb::VDRObjectStatics::kCount, 3, "CreateFromText",
         "VDRObjectCreateFromTextProc"},
        {gb::VDRNumberInterface::Pairs(), gb::VDRNumberInterface::kCount, 0, "NewVDRNumber",
         "VDRNumberNewVDRNumberProc"},
        {gb::VDRDictInterface::Pairs(), gb::VDRDictInterface::kCount, 3, "DeepGet",
         "VDRDictDeepGetProc"},
        {gb::VDRRawPointerInterface::Pairs(), gb::VDRRawPointerInterface::kCount, 3,
         "GetReleaseProc", "VDRRawPointerGetReleaseProcProc"},
        {gb::VDRArrayInterface::Pairs(), gb::VDRArrayInterface::kCount, 6, "Remove",
         "VDRArrayRemoveProc"},
        {gb::VDRStructValidatorInterface::Pairs(), gb::VDRStructValidatorInterface::kCount, 0,
         "NewVDRStructValidator", "VDRStructValidatorNewStructValidatorProc"},
        {gb::XUBUtilsDirInterface::Pairs(), gb::XUBUtilsDirInterface::kCount, 7,
         "CreateUniqueFilename", "XUBUtilsDirCreateUniqueFilename"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.pairs[c.slot].method, c.method);
        EXPECT_STREQ(c.pairs[c.slot].procedure, c.procedure);
        EXPECT_STREQ(c.pairs[c.count].method, "") << c.method;
        EXPECT_STREQ(c.pairs[c.count].procedure, "");
    }
    EXPECT_EQ(gb::XUBUtilsDirInterface::kCount, 8u);
    EXPECT_EQ(gb::VDRDictIteratorInterface::Slot::IsDone, 3u);
}

} // namespace
