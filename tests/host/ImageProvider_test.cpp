/*
 * Checks how a base name becomes a decoded image: the provider adds the suffix of the current
 * appearance, falls back to the normal variant, and keeps what it has loaded, failures included.
 * The fixture fills an in-memory resource manager with PNGs of differing sizes, so the width of a
 * result tells which resource it came from. The manager also counts its reads, which shows when an
 * answer came without another lookup. Most tests decode through Cairo; the last uses the recording
 * supplier.
 */
#include "uit/ImageProvider.hpp"

#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "kvoui/pintel/CairoSupplier.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"

namespace {

using kvoui::pintel::ColorRGBA;
using kvoui::pintel::RectF;
using uit::ImageProvider;

// Resources in memory, counting the reads.
class MapResourceManager : public kvoui::utility::ResourceManager {
public:
    void Add(const UTF16String& name, const UTF16String& type, kvocore::utility::BinaryData data) {
        resources_[{name, type}] = std::move(data);
    }
    // Name and type together form the key, so a resource stored under another type is a miss. On a
    // miss `out` keeps its former contents.
    bool GetResource(const UTF16String& name, const UTF16String& type,
                     kvocore::utility::BinaryData& out) const override {
        // Counted before the lookup so that misses count too; the test of kept failures relies on
        // it.
        ++reads;
        const auto it = resources_.find({name, type});
        if (it == resources_.end()) {
            return false;
        }
        out = it->second;
        return true;
    }
    // Mutable because GetResource is const and still has to count.
    mutable int reads = 0;

private:
    std::map<std::pair<UTF16String, UTF16String>, kvocore::utility::BinaryData> resources_;
};

kvocore::utility::BinaryData MakePNG(int width, int height) {
    kvoui::pintel::CairoSupplier supplier;
    auto surface = supplier.CreateSurface(width, height);
    surface->FillRect(RectF(0, 0, static_cast<float>(width), static_cast<float>(height)),
                      ColorRGBA(1, 0, 0, 1));
    kvocore::utility::BinaryData png;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function must return the data.
    EXPECT_TRUE(surface->WritePNG(png));
    return png;
}

class ImageProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources_.Add(u"P_Reset_Sm_N", u"PNG", MakePNG(16, 16));
        // One pixel wider than the normal variant, so that the two can be told apart by width
        // alone.
        resources_.Add(u"P_Reset_Sm_N_D", u"PNG", MakePNG(17, 16));
        resources_.Add(u"OnlyNormal_N", u"PNG", MakePNG(8, 4));
        resources_.Add(u"Broken_N", u"PNG", {'n', 'o', 't', ' ', 'p', 'n', 'g'});
        // A valid PNG under the wrong type: only the type can make this lookup fail.
        resources_.Add(u"WrongType_N", u"XML", MakePNG(8, 8));
    }
    MapResourceManager resources_;
    kvoui::pintel::CairoSupplier cairo_;
};

TEST_F(ImageProviderTest, NormalAndDarkVariantsByBaseName) {
    ImageProvider provider(resources_, &cairo_);
    auto normal = provider.GetImage(std::string("P_Reset_Sm"));
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->GetWidth(), 16);
    // The normal image has already been loaded under this base name, so a result kept without
    // regard to the appearance would show up here as width 16.
    provider.SetAppearance(ImageProvider::Appearance::kDark);
    auto dark = provider.GetImage(u"P_Reset_Sm");
    ASSERT_TRUE(dark);
    EXPECT_EQ(dark->GetWidth(), 17);
    // No dark variant: the normal one stands in.
    auto fallback = provider.GetImage(u"OnlyNormal");
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->GetWidth(), 8);
    EXPECT_EQ(ImageProvider::ResourceName(u"X", ImageProvider::Appearance::kDark), u"X_N_D");
}

TEST_F(ImageProviderTest, MissingBrokenAndMistypedResourcesGiveNoImage) {
    ImageProvider provider(resources_, &cairo_);
    EXPECT_FALSE(provider.GetImage(u"Missing"));
    EXPECT_FALSE(provider.GetImage(u"Broken"));
    EXPECT_FALSE(provider.GetImage(u"WrongType"));
    EXPECT_FALSE(provider.GetImage(u""));
    ImageProvider withoutSupplier(resources_, nullptr);
    EXPECT_FALSE(withoutSupplier.GetImage(u"P_Reset_Sm"));
}

TEST_F(ImageProviderTest, DecodedImagesAreKept) {
    ImageProvider provider(resources_, &cairo_);
    auto first = provider.GetImage(u"P_Reset_Sm");
    const int reads = resources_.reads;
    EXPECT_EQ(provider.GetImage(u"P_Reset_Sm"), first);
    EXPECT_FALSE(provider.GetImage(u"Missing"));
    // Sampled after the first miss, however many names that miss tried; the second request must
    // add nothing to it.
    const int afterMiss = resources_.reads;
    EXPECT_FALSE(provider.GetImage(u"Missing"));
    EXPECT_EQ(resources_.reads, afterMiss); // a failed load is not retried
    EXPECT_GE(afterMiss, reads);
    provider.ClearCache();
    // A different pointer shows that the image was decoded anew after the cache was cleared.
    EXPECT_NE(provider.GetImage(u"P_Reset_Sm"), first);
}

TEST_F(ImageProviderTest, TheRecordingBackEndReadsTheSizeOnly) {
    kvoui::pintel::RecordingSupplier recording;
    ImageProvider provider(resources_, &recording);
    auto image = provider.GetImage(u"OnlyNormal");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 8);
    EXPECT_EQ(image->GetHeight(), 4);
}

} // namespace
