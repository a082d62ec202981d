/*
 * Checks how contract violations and host errors are raised and how their texts are localized. A
 * violation is first shown to a dialog hook and then thrown as a HostError, whatever the hook
 * answers. The error keeps its raw "$$$/key=default" text in what(), while GetMessage() gives the
 * localized text with its replacements filled in. The Localizer comes from a static Get() and its
 * table outlives a single call, so a test that adds entries must clear them; in the same way the
 * fixture must put back the hook it replaces.
 */
#include "kvocore/Contract.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "kvocore/Error.hpp"
#include "kvocore/Localizer.hpp"

namespace {

using kvocore::config::HostError;
using kvocore::debug::ContractFailure;

class ContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installing a hook returns the one before it, which is kept for TearDown(). The lambda
        // holds this, so it must not stay installed once the fixture is gone.
        previous_ = kvocore::debug::SetContractDialogHook([this](const ContractFailure& f) {
            failures_.push_back(f);
            return answer_;
        });
    }
    void TearDown() override { kvocore::debug::SetContractDialogHook(std::move(previous_)); }

    std::vector<ContractFailure> failures_;
    // What the hook returns; true asks for a break into the debugger.
    bool answer_ = false;
    kvocore::debug::ContractDialogHook previous_;
};

TEST_F(ContractTest, ViolationAsksTheDialogThenRaisesTheExactError) {
    // Even a dialog that asks for a break raises the error when no debugger is attached.
    for (bool answer : {false, true}) {
        answer_ = answer;
        try {
            kvocore::debug::ReportContractViolation("p != 0", "Some/Source", 45);
            FAIL() << "no error raised";
        } catch (const HostError& e) {
            EXPECT_STREQ(e.what(), "$$$/kvocore/utility/Error/Contract/InputContractViolation="
                                   "An input contract violation has occurred!");
            EXPECT_EQ(e.GetLevel(), 0);
            EXPECT_EQ(e.GetFacility(), 105);
            EXPECT_EQ(e.GetCode(), 25);
            EXPECT_TRUE(e.GetReport());
            EXPECT_EQ(e.GetMessage(), u"An input contract violation has occurred!");
        }
    }
    // One record for each answer shows that the dialog was asked both times.
    ASSERT_EQ(failures_.size(), 2u);
    EXPECT_EQ(failures_[1].condition, "p != 0");
    EXPECT_EQ(failures_[1].file, "Some/Source");
    EXPECT_EQ(failures_[1].line, 45);
}

TEST_F(ContractTest, CheckContractPassesSilently) {
    EXPECT_NO_THROW(kvocore::debug::CheckContract(true, "x", "f", 1));
    EXPECT_TRUE(failures_.empty());
    // Comes after the check for no failures, because a failed contract may add one.
    EXPECT_THROW(kvocore::debug::CheckContract(false, "x", "f", 1), HostError);
}

TEST(HostErrorTest, InvalidTypeConversionAndReplacements) {
    try {
        kvocore::config::ThrowInvalidTypeConversion();
        FAIL();
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(),
                     "$$$/kvocore/utility/Error/InvalidTypeConversion=Invalid type conversion.");
        EXPECT_EQ(e.GetLevel(), 1);
        EXPECT_EQ(e.GetCode(), 21);
    }
    try {
        // The values after the flag fill the markers by position: @0 takes "a.xml" and @1 takes
        // "404".
        kvocore::config::ThrowError(2, "$$$/T/Missing=Cannot open @0 (@1)", 1, 2, false,
                                    kvocore::config::ReplacementValue("a.xml"),
                                    kvocore::config::ReplacementValue("404"));
        FAIL();
    } catch (const HostError& e) {
        EXPECT_EQ(e.GetMessage(), u"Cannot open a.xml (404)");
    }
}

TEST(LocalizerTest, KeysGiveTheirDefaultOrTheTableText) {
    auto* localizer = kvocore::config::Localizer::Get();
    EXPECT_EQ(localizer->Localize("$$$/Doppler/TimesSecond=Sound will go @0 times"),
              u"Sound will go @0 times");
    // An empty default is a valid text and gives an empty string, while a key without '=' has no
    // default and comes back whole.
    EXPECT_EQ(localizer->Localize("$$$/A/Empty="), u"");
    EXPECT_EQ(localizer->Localize("plain text"), u"plain text");
    EXPECT_EQ(localizer->Localize("$$$/NoEquals"), u"$$$/NoEquals");
    EXPECT_EQ(localizer->Localize("$$$/D/deg=#{deg}"), u"\u00B0");
    EXPECT_EQ(localizer->Localize("$$$/G/R=360#{deg} in #{micro}s, #{other}"),
              u"360\u00B0 in \u00B5s, #{other}");
    // Markers are replaced in the default of a key, not in plain text; an unknown one such as
    // #{other} stays.
    EXPECT_EQ(localizer->Localize("not a key #{deg}"), u"not a key #{deg}");
    EXPECT_EQ(localizer->Localize("$$$/C/U=45#{U+00B0} #{U+b5}"), u"45\u00B0 \u00B5");
    // Ill-formed code-point markers stay as they are.
    EXPECT_EQ(localizer->Localize("$$$/C/Bad=#{U+} #{U+12345} #{U+00G0} #{U+0} #{U+D800} #{U+41"),
              u"#{U+} #{U+12345} #{U+00G0} #{U+0} #{U+D800} #{U+41");
    // A key of other than ASCII, and bytes that are not UTF-8 on either side of the '='.
    EXPECT_EQ(localizer->Localize("$$$/\xC3\xBC/K=Gr\xC3\xBC\xC3\x9F"), u"Grüß");
    // The first '=' ends the key, so the default may hold another. The stray byte in the key does
    // no harm to it, while one in the default becomes U+FFFD.
    EXPECT_EQ(localizer->Localize("$$$/\xE2=x=y"), u"x=y");
    EXPECT_EQ(localizer->Localize("$$$/K=\xC3"), u"\uFFFD");
    // Table keys are given without '=' and default, and an entry takes precedence over the default
    // in the text.
    localizer->SetText(u"$$$/A/B", u"Übersetzt");
    localizer->SetText(u"$$$/\u00FC/K", u"Key");
    EXPECT_EQ(localizer->Localize("$$$/A/B=Translated"), u"Übersetzt");
    EXPECT_EQ(localizer->Localize("$$$/\xC3\xBC/K=Gr\xC3\xBC\xC3\x9F"), u"Key");
    EXPECT_EQ(localizer->Localize("$$$/A/C=Not in the table"), u"Not in the table");
    // Empties the table so that the defaults apply again, here and in later tests.
    localizer->ClearTable();
    EXPECT_EQ(localizer->Localize("$$$/A/B=Translated"), u"Translated");
}

} // namespace
