// Fields: texts converted to each field type and shown back, and the
// characters an editor may let through.
#include <gtest/gtest.h>

#include "db_fixture.h"

using namespace dbfx;

namespace {

// Every test works on a memory set of three people, put in edit mode so its fields take values.
class Fields : public ::testing::Test {
protected:
    void SetUp() override {
        Set = Sets.Make(TKind::Memory, ThreePeople);
        Set->Open();
        Set->Edit();
    }
    TPeopleSets Sets;
    TDataSet* Set = nullptr;
};

TEST_F(Fields, TextIsConvertedToTheFieldsTypeAndShownBack) {
    struct TCase {
        const char* Field;
        std::u16string In;
        TDBValue Stored;
        std::u16string Shown;
    };
    // Spaces around an integer are trimmed; empty or blank text makes a number field null but the
    // name field an empty string; 2.5e3 shows as 2500; UTF-16 text is stored as UTF-8.
    const TCase cases[] = {
        {"id", u" 42 ", std::int64_t{42}, u"42"},
        {"id", u"-7", std::int64_t{-7}, u"-7"},
        {"id", u"", TDBValue{}, u""},
        {"score", u"2.5e3", 2500.0, u"2500"},
        {"score", u"0.1", 0.1, u"0.1"},
        {"score", u"  ", TDBValue{}, u""},
        {"name", u"", std::string(), u""},
        {"name", u"Zoë ✓", std::string("Zo\xC3\xAB \xE2\x9C\x93"), u"Zoë ✓"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Field);
        TField* field = Set->FieldByName(c.Field);
        field->SetText(c.In);
        // TDBValue is compared as a variant, so the stored type must match as well, for example an
        // int64 42 rather than a double.
        EXPECT_EQ(field->Value(), c.Stored);
        EXPECT_EQ(field->Text(), c.Shown);
        EXPECT_EQ(field->DisplayText(), c.Shown);
    }
}

TEST_F(Fields, ABlobTakesBytesButNoText) {
    TField* photo = Set->FieldByName("photo");
    EXPECT_TRUE(photo->IsBlob());
    EXPECT_EQ(photo->Text(), u"") << "null";
    photo->SetAsBytes({1, 2, 3});
    EXPECT_EQ(photo->Text(), u"(BLOB)");
    // Text is refused for a blob even when it starts like the (BLOB) it shows, and the bytes stay
    // as they were.
    EXPECT_THROW(photo->SetText(u"(BL"), EConvertError);
    EXPECT_EQ(photo->AsBytes(), (TBlobBytes{1, 2, 3}));
}

// Integer fields take digits and signs, floats also a point and e or E but no comma, names any
// character and blobs none.
TEST_F(Fields, ValidCharactersByType) {
    struct TCase {
        const char* Field;
        std::u16string Valid;
        std::u16string Invalid;
    };
    const TCase cases[] = {
        {"id", u"0123456789+-", u"a.e$ x"},
        {"score", u"0123456789+-.eE", u"a,$ x"},
        {"name", u"aZ 0.,✓", u""},
        {"photo", u"", u"a0 "},
    };
    for (const TCase& c : cases) {
        TField* field = Set->FieldByName(c.Field);
        for (char16_t ch : c.Valid) EXPECT_TRUE(field->IsValidChar(ch)) << c.Field << " " << int(ch);
        for (char16_t ch : c.Invalid) EXPECT_FALSE(field->IsValidChar(ch)) << c.Field << " " << int(ch);
    }
}

TEST_F(Fields, NumbersReadFromOtherKinds) {
    TField* name = Set->FieldByName("name");
    name->SetAsString("12");
    EXPECT_EQ(name->AsInteger(), 12);
    EXPECT_EQ(name->AsFloat(), 12);
    name->SetAsString("twelve");
    EXPECT_THROW(name->AsInteger(), EConvertError);
    TField* score = Set->FieldByName("score");
    score->SetAsFloat(-2.75);
    // The float is truncated toward zero: -2.75 reads as -2; a cleared field is null and reads as
    // 0.
    EXPECT_EQ(score->AsInteger(), -2);
    score->Clear();
    EXPECT_TRUE(score->IsNull());
    EXPECT_EQ(score->AsFloat(), 0);
}

}  // namespace
