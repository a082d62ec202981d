#include "script/dictionary_t.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

using velmor::any_regular_t;
using velmor::dictionary_t;
using velmor::name_t;
using entry = velmor::pair<name_t, any_regular_t>;

TEST(dictionary_t, LookupOfAnAbsentNameNamesIt) {
    dictionary_t d;
    const auto expect_missing = [](const dictionary_t& dict, const char* key) {
        try {
            (void)velmor::dictionary_lookup(dict, name_t(key));
            ADD_FAILURE() << key << " was found";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("dictionary_t: key '") + key + "' not found");
        }
    };
    expect_missing(d, "gain"); // no block at all
    d.insert(entry(name_t("level"), any_regular_t(1.0)));
    expect_missing(d, "gain");
    d.clear(); // a block without elements
    expect_missing(d, "level");

    d.insert(entry(name_t("level"), any_regular_t(2.0)));
    velmor::dictionary_lookup(d, name_t("level")) = any_regular_t(true);
    EXPECT_EQ(velmor::dictionary_lookup(d, name_t("level")), any_regular_t(true));
}

TEST(dictionary_t, TryGetInteger) {
    dictionary_t d;
    d.insert(entry(name_t("count"), any_regular_t(7.8)));
    d.insert(entry(name_t("negative"), any_regular_t(-3.5)));
    d.insert(entry(name_t("flag"), any_regular_t(true)));
    struct row {
        const char* key;
        bool found;
        std::int32_t out;
    };
    const row rows[] = {
        {"count", true, 7}, {"negative", true, -3}, {"flag", false, 42}, {"absent", false, 42}};
    for (const row& r : rows) {
        std::int32_t out = 42;
        EXPECT_EQ(velmor::dictionary_try_get_integer(d, name_t(r.key), out), r.found) << r.key;
        EXPECT_EQ(out, r.out) << r.key;
    }
    std::int32_t out = 42;
    EXPECT_FALSE(velmor::dictionary_try_get_integer(dictionary_t(), name_t("count"), out));
}

TEST(dictionary_t, InsertReplacesAndReportsThePosition) {
    dictionary_t d;
    const auto first = d.insert(entry(name_t("k"), any_regular_t(1.0)));
    EXPECT_TRUE(first.second);
    const auto again = d.insert(entry(name_t("k"), any_regular_t(velmor::string_t("v"))));
    EXPECT_FALSE(again.second);
    EXPECT_EQ(again.first, first.first);
    EXPECT_EQ(d.size(), 1u);
    EXPECT_EQ(velmor::dictionary_lookup(d, name_t("k")), any_regular_t(velmor::string_t("v")));
}

} // namespace
