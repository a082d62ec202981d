#include "kvoui/utility/SharedPImpl.hpp"

#include <gtest/gtest.h>

#include "kvoui/pintel/Handles.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"

namespace {

using namespace kvoui::pintel;

TEST(SharedPImpl, HandlesMadeWithANullSupplierAreEmpty) {
    const SupplierInterface* none = nullptr;
    EXPECT_TRUE(FontP(none, u"Sans", u"", 11.0f).IsEmpty());
    EXPECT_TRUE(PenP(none, ColorRGBA(1, 0, 0, 1), 1.0f).IsEmpty());
    EXPECT_TRUE(PathP(none).IsEmpty());
    EXPECT_FALSE(static_cast<bool>(BrushP(none, ColorRGBA(0.5f, 1.0f))));
    PathP path(none);
    kvoui::utils::FormRect(path, RectF(0, 0, 1, 1)); // a no-op on an empty handle
    EXPECT_TRUE(path.IsEmpty());
}

TEST(SharedPImpl, HandlesPassTheirArgumentsToTheSupplier) {
    RecordingSupplier supplier;
    FontP font(&supplier, u"Sans", u"Bold", 11.0f);
    ASSERT_FALSE(font.IsEmpty());
    EXPECT_EQ(font->GetName(), u"Sans");
    EXPECT_EQ(font->GetStyle(), u"Bold");
    EXPECT_EQ(font->GetSize(), 11.0f);
    PenP pen(&supplier, ColorRGBA(0.3f, 0.6f, 1.0f, 1.0f), 2.0f);
    EXPECT_EQ(pen->GetColor(), ColorRGBA(0.3f, 0.6f, 1.0f, 1.0f));
    EXPECT_EQ(pen->GetWidth(), 2.0f);
    EXPECT_EQ(BrushP(&supplier, ColorRGBA(0.25f, 0.5f))->GetColor(),
              ColorRGBA(0.25f, 0.25f, 0.25f, 0.5f));
    PathP path(&supplier);
    EXPECT_TRUE(path->IsEmpty());
}

TEST(SharedPImpl, CopiesShareAndResetTakesTheNewReferenceFirst) {
    RecordingSupplier supplier;
    PenP a(&supplier, ColorRGBA(1, 1), 1.0f);
    PenInterface* impl = a.Get();
    EXPECT_EQ(impl->GetRefCount(), 1);
    {
        PenP b = a;
        EXPECT_EQ(b.Get(), impl);
        EXPECT_EQ(impl->GetRefCount(), 2);
    }
    EXPECT_EQ(impl->GetRefCount(), 1);

    a.Reset(impl); // the same implementation: no count changes, nothing released
    EXPECT_EQ(impl->GetRefCount(), 1);
    EXPECT_EQ(a.Get(), impl);

    // Resetting a handle to an implementation that only the handle itself keeps alive through
    // another path must not free it before the new reference is taken.
    PenP other(&supplier, ColorRGBA(0, 1), 3.0f);
    boost::intrusive_ptr<PenInterface> keep(other.Get());
    a.Reset(other.Get());
    EXPECT_EQ(a.Get(), other.Get());
    EXPECT_EQ(keep->GetRefCount(), 3);
    a.Reset(static_cast<PenInterface*>(nullptr));
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(keep->GetRefCount(), 2);
}

} // namespace
