// The data-aware label and image on an in-memory table: what they show for
// each record, without a field and at design time, and the image's pictures
// going through the codec both ways.
#include <gtest/gtest.h>

#include "controls/sx_dbctrls.h"
#include "dbctrls_fixture.h"
#include "platform/rtl/streams.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_filter.h"
#include "tests/scene/recording_canvas.h"

using namespace dbctrlfx;

namespace {

// A W x H picture of one premultiplied pixel value, as PNG.
TBlobBytes PngOf(int W, int H, std::uint32_t Pixel) {
    // Clear fills every pixel with the one value, and the default filter class encodes the bitmap
    // as "png". A failed save fails the calling test through EXPECT_TRUE, but whatever bytes the
    // stream holds are still returned.
    TsxBitmap bitmap(W, H);
    bitmap.Clear(Pixel);
    TOwned<TsxFilter> codec(DefaultFilterClass->Create());
    TMemoryStream png;
    EXPECT_TRUE(codec->SaveToStream(png, bitmap, "png", ""));
    return png.Bytes();
}

// Its alpha byte is 0xFF, so premultiplying leaves its colour as written and it survives a PNG
// round trip unchanged.
constexpr std::uint32_t OpaqueRed = 0xFF0000FF;  // R, G, B, A in memory

class DBControls : public DBControlsTest {
protected:
    // Records with the given photos, named by their number.
    void OpenWithPhotos(const std::vector<TDBValue>& Photos) {
        int n = 0;
        // The braced list is evaluated left to right, so ++n happens before double(n). The second
        // photo therefore gives the record {"2", 2.0, photo}.
        for (const TDBValue& photo : Photos) People->AppendRecord({std::to_string(++n), double(n), photo});
        // The records are appended before Open. The tests then expect the image to show the first
        // record's picture as soon as it is bound.
        People->Open();
    }
    // The field defaults to "photo"; one test binds the image to "name" to see how it handles a
    // field that holds no blob.
    TsxDBImage* Image(const std::string& Field = "photo") {
        auto* image = Add<TsxDBImage>("image", 10, 10, 64, 64);
        image->SetDataSource(Source);
        image->SetDataField(Field);
        return image;
    }
    // The texts the image draws over itself.
    static std::vector<std::u16string> DrawnTexts(TsxDBImage& Image) {
        TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(100, 100);
        // The recording canvas is used only while it is the temp canvas. It is reset afterwards
        // because the TOwned frees the canvas on return.
        Image.SetTempCanvas(canvas.get());
        Image.Paint();
        Image.SetTempCanvas(nullptr);
        std::vector<std::u16string> texts;
        // Only FillText calls are kept, so frames and other drawing never enter the comparisons.
        for (const TCanvasCall& c : canvas->Calls)
            if (c.Name == "FillText") texts.push_back(c.Text);
        return texts;
    }
};

TEST_F(DBControls, ALabelShowsItsFieldOfTheCurrentRecord) {
    auto* label = Add<TsxDBLabel>("nameLabel", 10, 10, 120, 15);
    EXPECT_EQ(label->TextAlign(), sxTextAlignNear);
    label->SetDataSource(Source);
    label->SetDataField("name");
    OpenWith({"Ann", "Bob"});
    EXPECT_EQ(label->Text(), u"Ann");
    People->Next();
    EXPECT_EQ(label->Text(), u"Bob");
    People->Edit();
    People->FieldByName("name")->SetAsString("Robert");
    EXPECT_EQ(label->Text(), u"Robert");
    // Switching the field while Bob's record is still being edited shows his score, 2.0, as "2".
    label->SetDataField("score");
    EXPECT_EQ(label->Text(), u"2");
    People->Close();
    EXPECT_EQ(label->Text(), u"");
}

TEST_F(DBControls, WithoutAFieldALabelShowsNothingAndAtDesignTimeItsName) {
    struct TCase {
        const char* Name;
        bool WithSource;
        const char* Field;
        bool Designing;
        std::u16string Shown;
    };
    // Only a designing label with no source or no field shows its name; a running one shows an
    // empty text, even when the field is unknown.
    const TCase cases[] = {
        {"no source", false, "name", false, u""},
        {"unknown field", true, "nickname", false, u""},
        {"no source, designing", false, "name", true, u"caption"},
        {"no field, designing", true, "", true, u"caption"},
    };
    OpenWith({"Ann"});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* label = new TsxDBLabel(Form.get());
        label->SetName("caption");
        label->SetDesigning(c.Designing);
        Root->AddObject(label);
        label->SetDataField(c.Field);
        if (c.WithSource) label->SetDataSource(Source);
        label->ApplyResource();
        EXPECT_EQ(label->Text(), c.Shown);
        // Each case builds and frees its own label, so no case inherits another's link.
        label->Free();
    }
}

TEST_F(DBControls, AnImageShowsEachRecordsPictureInAClearedBitmap) {
    const std::uint32_t clear = 0;
    // The four records hold a red 4x3 picture, a fully clear one of the same size, bytes that are
    // not an image, and a null value.
    OpenWithPhotos({PngOf(4, 3, OpaqueRed), PngOf(4, 3, clear), TBlobBytes{'n', 'o', 't'}, TDBValue{}});
    TsxDBImage* image = Image();
    TsxBitmap* bitmap = image->Bitmap();
    ASSERT_EQ(bitmap->Width(), 4);
    ASSERT_EQ(bitmap->Height(), 3);
    EXPECT_EQ(bitmap->Bits()[0], OpaqueRed);
    People->Next();
    ASSERT_EQ(bitmap->Width(), 4);
    // Index 11 is the last of 4x3 = 12 pixels. It reading clear shows the bitmap was cleared
    // before the clear picture was loaded.
    EXPECT_EQ(bitmap->Bits()[11], clear) << "the new picture is not drawn over the last";
    People->Next();
    ASSERT_EQ(bitmap->Width(), 1) << "undecodable: transparent";
    EXPECT_EQ(bitmap->Bits()[0], clear);
    // An undecodable blob gives a 1x1 transparent bitmap without touching the field or putting the
    // set into edit.
    EXPECT_EQ(People->FieldByName("photo")->AsBytes(), (TBlobBytes{'n', 'o', 't'})) << "the blob is left alone";
    EXPECT_EQ(People->State(), dsBrowse);
    People->Next();
    EXPECT_EQ(bitmap->Width(), 1) << "null: transparent";
}

TEST_F(DBControls, AnImageOnAFieldThatHoldsNoBlobIsTransparentAndWritesNothing) {
    OpenWithPhotos({PngOf(2, 2, OpaqueRed)});
    TsxDBImage* image = Image("name");
    ASSERT_EQ(image->Bitmap()->Width(), 1);
    EXPECT_EQ(image->Bitmap()->Bits()[0], 0u);
    TsxBitmap picture(5, 5);
    // On a field that holds no blob, setting a picture neither starts an edit nor moves off record
    // "1".
    image->SetBitmap(&picture);
    EXPECT_EQ(People->State(), dsBrowse);
    EXPECT_EQ(Current(), "1");
}

TEST_F(DBControls, APictureSetOnTheImageIsWrittenBackAsPng) {
    OpenWithPhotos({TDBValue{}, TDBValue{}});
    TsxDBImage* image = Image();
    TsxBitmap picture(6, 2);
    picture.Clear(OpaqueRed);
    image->SetBitmap(&picture);
    EXPECT_EQ(People->State(), dsEdit);
    const TBlobBytes stored = People->FieldByName("photo")->AsBytes();
    ASSERT_GE(stored.size(), 8u);
    // A PNG file starts with one byte followed by "PNG", so bytes 1 to 3 are compared.
    EXPECT_EQ(std::string(stored.begin() + 1, stored.begin() + 4), "PNG") << "an opaque picture stays lossless";
    People->Post();
    // Moving away and back reloads the picture from the posted field: 6x2 gives 12 pixels, and
    // index 11 is the last.
    People->Next();
    People->Prior();
    ASSERT_EQ(image->Bitmap()->Width(), 6);
    EXPECT_EQ(image->Bitmap()->Bits()[11], OpaqueRed);
}

TEST_F(DBControls, AFailedPictureWriteLeavesTheImageFollowingItsField) {
    People->SetReadOnly(true);
    OpenWithPhotos({TDBValue{}, PngOf(3, 3, OpaqueRed)});
    TsxDBImage* image = Image();
    TsxBitmap picture(6, 2);
    // The table is read-only, so the write raises. The next record's 3x3 picture still loading
    // shows the image keeps following its field.
    EXPECT_THROW(image->SetBitmap(&picture), EDatabaseError);
    People->Next();
    ASSERT_EQ(image->Bitmap()->Width(), 3) << "the data-change event is back";
    EXPECT_EQ(image->Bitmap()->Bits()[0], OpaqueRed);
}

TEST_F(DBControls, AtDesignTimeTheImageNamesItsField) {
    TsxDBImage* image = Image();
    // When not designing, nothing is drawn. When designing, the field is drawn in brackets, or
    // with no field the class name.
    EXPECT_TRUE(DrawnTexts(*image).empty());
    image->SetDesigning(true);
    EXPECT_EQ(DrawnTexts(*image), (std::vector<std::u16string>{u"[photo]"}));
    image->SetDataField("");
    EXPECT_EQ(DrawnTexts(*image), (std::vector<std::u16string>{u"[TsxDBImage]"}));
}

TEST_F(DBControls, ControlsLetGoOfAFreedDataSource) {
    OpenWith({"Ann"});
    auto* label = Add<TsxDBLabel>("nameLabel", 10, 10, 120, 15);
    label->SetDataSource(Source);
    label->SetDataField("name");
    TsxDBImage* image = Image();
    auto* nav = Add<TsxDBNavigator>("nav", 10, 100, 241, 25);
    nav->SetDataSource(Source);
    // Freeing the source clears each control's link. The label goes empty, the navigator's Next is
    // disabled, and a later move reaches none of them.
    Source->Free();
    EXPECT_EQ(label->DataSource(), nullptr);
    EXPECT_EQ(image->DataSource(), nullptr);
    EXPECT_EQ(nav->DataSource(), nullptr);
    EXPECT_EQ(label->Text(), u"");
    EXPECT_FALSE(nav->Buttons(nbNext)->Enabled());
    People->Next();  // nothing hears it
}

}  // namespace
