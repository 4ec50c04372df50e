// Bitmaps linked to named bitmap objects, and assignment between bitmaps.
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>

#include "platform/rtl/sysutils.h"
#include "scene/sx_bitmap_object.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_font.h"
#include "tests/scene/event_counter.h"

namespace {
// A named bitmap object holding a 2x2 image filled with one colour, for bitmaps to link to by
// name.
TOwned<TsxBitmapObject> MakeBitmapObject(const std::string& Name) {
    TOwned<TsxBitmapObject> object(new TsxBitmapObject(nullptr));
    object->SetName(Name);
    object->Bitmap()->SetSize(2, 2);
    object->Bitmap()->Clear(0xFF0000FF);
    return object;
}

// Assign takes size and pixels into the target's own buffer, which is why the two Bits pointers
// differ. It fires one change.
TEST(BitmapAssign, CopiesSizeAndPixels) {
    TsxBitmap source(3, 2);
    source.Bits()[5] = 0x12345678;
    TsxBitmap target(1, 1);
    TEventCounter changes;
    target.OnChange = Method<&TEventCounter::Notify>(&changes);
    target.Assign(&source);
    EXPECT_EQ(target.Width(), 3);
    EXPECT_EQ(target.Height(), 2);
    EXPECT_EQ(target.Bits()[5], 0x12345678u);
    EXPECT_NE(target.Bits(), source.Bits());
    EXPECT_EQ(changes.Count, 1);
}

// A source linked by name passes on its link, not its 5x5 pixels. The target keeps its 1x1 size
// and its white pixel, and fires twice.
TEST(BitmapAssign, FromALinkedBitmapCopiesTheLinkNotThePixels) {
    TOwned<TsxBitmapObject> object = MakeBitmapObject("glyph");
    TsxBitmap source(5, 5);
    source.SetResourceName("glyph");
    TsxBitmap target(1, 1);
    target.Bits()[0] = 0xFFFFFFFF;
    TEventCounter changes;
    target.OnChange = Method<&TEventCounter::Notify>(&changes);

    target.Assign(&source);
    EXPECT_EQ(target.Resource(), object.get());
    EXPECT_EQ(target.GetResourceName(), "glyph");
    EXPECT_EQ(target.GetResourceBitmap(), source.GetResourceBitmap());
    EXPECT_EQ(target.Width(), 1);
    EXPECT_EQ(target.Bits()[0], 0xFFFFFFFFu);
    EXPECT_EQ(changes.Count, 2);  // the new link, then the assignment
}

// Assigning from a class that is not a bitmap raises EConvertError.
TEST(BitmapAssign, FromAnUnrelatedClassRaises) {
    TsxBitmap bitmap(1, 1);
    TsxFont font;
    EXPECT_THROW(bitmap.Assign(&font), EConvertError);
}

// The name is matched only against bitmap objects: a plain object with the same resource name
// gives null. Once a bitmap object named "shade" exists, the lookup links to it and fires OnChange
// once.
TEST(BitmapLink, NameResolvesToABitmapObjectOnly) {
    TsxBitmap bitmap(1, 1);
    EXPECT_EQ(bitmap.GetResourceBitmap(), nullptr);
    TOwned<TsxObject> plain(new TsxObject(nullptr));
    plain->SetResourceName("shade");
    bitmap.SetResourceName("shade");
    EXPECT_EQ(bitmap.GetResourceBitmap(), nullptr);

    TOwned<TsxBitmapObject> object = MakeBitmapObject("shade");
    TEventCounter changes;
    bitmap.OnChange = Method<&TEventCounter::Notify>(&changes);
    EXPECT_EQ(bitmap.GetResourceBitmap(), object->Bitmap());
    EXPECT_EQ(bitmap.Resource(), object.get());
    EXPECT_EQ(changes.Count, 1);  // linking fires
}

// Setting the same object or the same name again fires nothing. A new name fires but keeps the
// current link. Clearing the object empties the name and fires.
TEST(BitmapLink, SettersFireOnlyOnChange) {
    TOwned<TsxBitmapObject> object = MakeBitmapObject("tick");
    TsxBitmap bitmap(1, 1);
    TEventCounter changes;
    bitmap.OnChange = Method<&TEventCounter::Notify>(&changes);
    bitmap.SetResource(object.get());
    bitmap.SetResource(object.get());
    EXPECT_EQ(bitmap.GetResourceName(), "tick");
    EXPECT_EQ(changes.Count, 1);
    bitmap.SetResourceName("tick");
    EXPECT_EQ(changes.Count, 1);
    // A new name leaves the link in place.
    bitmap.SetResourceName("cross");
    EXPECT_EQ(bitmap.GetResourceBitmap(), object->Bitmap());
    EXPECT_EQ(changes.Count, 2);
    bitmap.SetResource(nullptr);
    EXPECT_EQ(bitmap.GetResourceName(), "");
    EXPECT_EQ(changes.Count, 3);
}

// OnChange is attached after linking, so the count only sees what freeing the object does: the
// link is dropped silently and the name is kept. With no object of that name left, the bitmap
// lookup gives null.
TEST(BitmapLink, AFreedObjectDropsTheLinkAndKeepsTheName) {
    TsxBitmap bitmap(1, 1);
    TEventCounter changes;
    {
        TOwned<TsxBitmapObject> object = MakeBitmapObject("gone");
        bitmap.SetResource(object.get());
        bitmap.OnChange = Method<&TEventCounter::Notify>(&changes);
    }
    EXPECT_EQ(bitmap.Resource(), nullptr);
    EXPECT_EQ(bitmap.GetResourceName(), "gone");
    EXPECT_EQ(changes.Count, 0);
    EXPECT_EQ(bitmap.GetResourceBitmap(), nullptr);
}

TEST(BitmapLink, ABitmapFreedFirstLeavesTheObjectsList) {
    TOwned<TsxBitmapObject> first = MakeBitmapObject("first");
    TOwned<TsxBitmapObject> second = MakeBitmapObject("second");
    // A list that still held the freed bitmap would reach whatever lives at
    // its address next: here another bitmap, linked to the second object.
    alignas(TsxBitmap) std::byte place[sizeof(TsxBitmap)];
    auto* freed = new (place) TsxBitmap(1, 1);
    freed->SetResource(first.get());
    // The explicit destructor has to take this bitmap out of the first object's list before the
    // address is reused.
    freed->~TsxBitmap();
    auto* next = new (place) TsxBitmap(1, 1);
    next->SetResource(second.get());
    // Freeing the first object must leave the bitmap now at that address alone. Freeing the second
    // object must clear its link.
    first.reset();
    EXPECT_EQ(next->Resource(), second.get()) << "the first object told a bitmap that never linked to it";
    second.reset();
    EXPECT_EQ(next->Resource(), nullptr);
    next->~TsxBitmap();
}

}  // namespace
