/*
 * Checks how Variant converts between empty, boolean, string, UTF-16, integer and float values,
 * and that equality holds across kinds ("a" equals u"a", 1 equals 1.0). It also checks that object
 * and method references read back only while their object lives, and that a null object reads back
 * as null.
 */
#include "platform/rtl/variant.h"

#include <gtest/gtest.h>

#include "platform/rtl/sysutils.h"

#include "platform/rtl/component.h"

namespace {
class TTarget : public TComponent {
    SX_CLASS(TTarget, TComponent)
public:
    using TComponent::TComponent;
    // Does nothing; it exists so Method<&TTarget::Click> has a member of the right shape to bind.
    void Click(TObject*) {}
};

TEST(Variant, Conversions) {
    EXPECT_TRUE(Variant().IsEmpty());
    EXPECT_EQ(Variant().AsString(), "");
    EXPECT_EQ(Variant(true).AsString(), "True");
    EXPECT_EQ(Variant("12").AsInteger(), 12);
    EXPECT_EQ(Variant("2.5").AsFloat(), 2.5);
    EXPECT_EQ(Variant(2.5).AsInteger(), 2);  // halves to even
    EXPECT_EQ(Variant(u"\u00e9").AsString(), "\xC3\xA9");
    EXPECT_TRUE(Variant("true").AsBoolean());
    EXPECT_THROW(Variant("abc").AsInteger(), EConvertError);
    EXPECT_THROW(Variant(1).AsObject(), EVariantError);
    EXPECT_TRUE(Variant(1) == Variant(1.0));
    EXPECT_TRUE(Variant("a") == Variant(u"a"));
}

TEST(Variant, ObjectReferenceRefusedOnceFreed) {
    auto* t = new TTarget(nullptr);
    Variant v = Variant::FromObject(t);
    EXPECT_EQ(v.AsObject(), t);
    t->Free();
    // After Free the stored reference must not come back as a dangling pointer, so reading it
    // raises instead.
    EXPECT_THROW(v.AsObject(), EVariantError);
    EXPECT_EQ(Variant::FromObject(nullptr).AsObject(), nullptr);
}

TEST(Variant, MethodReferenceRefusedOnceItsObjectIsFreed) {
    auto* t = new TTarget(nullptr);
    TMethod m = Method<&TTarget::Click>(t).AsMethod();
    Variant v = Variant::FromMethod(m);
    EXPECT_EQ(v.AsMethod(), m);
    t->Free();
    // The method's object is gone, so the method reference is refused the same way an object
    // reference is.
    EXPECT_THROW(v.AsMethod(), EVariantError);
}
}  // namespace
