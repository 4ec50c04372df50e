/*
 * Tests TCollection through TStops, whose items are TStop. Items know their collection and index,
 * SetIndex clamps into range, and freeing an item removes it. A batch between BeginUpdate and
 * EndUpdate reports one update. Assign copies items as new objects, and raises EConvertError
 * between unrelated classes.
 */
#include "platform/rtl/collection.h"

#include <gtest/gtest.h>

#include "platform/rtl/sysutils.h"

#include "platform/rtl/typinfo.h"

namespace {
class TStop : public TCollectionItem {
    SX_CLASS(TStop, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    static void DeclareProperties(TPropertyList& p) { p.Float("Offset", &TStop::Offset, &TStop::Offset); }
    // Copies Offset from another TStop; any other source goes to the base class, which raises for
    // unrelated classes.
    void Assign(TPersistent* Source) override {
        if (auto* s = dynamic_cast<TStop*>(Source)) {
            Offset = s->Offset;
            return;
        }
        TCollectionItem::Assign(Source);
    }
    float Offset = 0;
};

class TStops : public TCollection {
    SX_CLASS(TStops, TCollection)
public:
    TStops() : TCollection(TStop::StaticClass()) {}
    int Updates = 0;

protected:
    // Counts each update notification so a test can see how many were sent.
    void Update(TCollectionItem*) override { ++Updates; }
};

TEST(Collection, ItemsKnowTheirCollectionAndIndex) {
    TStops stops;
    auto* a = static_cast<TStop*>(stops.Add());
    auto* b = static_cast<TStop*>(stops.Add());
    EXPECT_EQ(a->Collection(), &stops);
    EXPECT_EQ(b->Index(), 1);
    EXPECT_NE(a->ID(), b->ID());
    b->SetIndex(-5);  // clamped into range
    EXPECT_EQ(b->Index(), 0);
    // 99 is clamped to the last index, 1.
    a->SetIndex(99);
    EXPECT_EQ(a->Index(), 1);
    a->Free();
    EXPECT_EQ(stops.Count(), 1);
    EXPECT_THROW(stops.Items(1), EListError);
}

TEST(Collection, UpdateOnceAfterBatch) {
    TStops stops;
    stops.BeginUpdate();
    stops.Add();
    stops.Add();
    EXPECT_EQ(stops.Updates, 0);
    stops.EndUpdate();
    EXPECT_EQ(stops.Updates, 1);
}

TEST(Collection, AssignCopiesItems) {
    TStops a, b;
    static_cast<TStop*>(a.Add())->Offset = 0.25f;
    static_cast<TStop*>(a.Add())->Offset = 1;
    b.Add();
    // b's own item is dropped; afterwards it holds two newly made items, not a's.
    b.Assign(&a);
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(b.ItemAs<TStop>(1)->Offset, 1);
    EXPECT_NE(b.Items(0), a.Items(0));
}

TEST(Persistent, AssignBetweenUnrelatedClassesRaises) {
    TStops a;
    TStop* s = static_cast<TStop*>(a.Add());
    try {
        s->Assign(&a);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TStops to a TStop");
    }
}
}  // namespace
