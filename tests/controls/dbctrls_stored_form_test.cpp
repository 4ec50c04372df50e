// A stored form holding every class of the data-aware controls and the data
// components: read from its text form, wired together, and written back.
#include <gtest/gtest.h>

#include "controls/sx_dbctrls.h"
#include "platform/db/datasource.h"
#include "platform/db/memory_dataset.h"
#include "platform/db/sqlite_table.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_registry.h"
#include "stored_form.h"
#include "tests/scene/stream_text.h"

using namespace formfx;

namespace {

// The text uses every data-aware class and includes several awkward values. TableName has a
// doubled single quote and plain double quotes. The navigator is 121 wide, which is not a whole
// number of button widths. Hints has only two lines. A spare nav button stands outside any
// navigator.
const char* const DataFormText = R"(object DataForm: TForm
  object people: TMemoryDataSet
    Active = True
    FieldDefs.Strings = (
      'name=text'
      'photo=blob')
  end
  object table: TSQLiteTable
    FileName = 'missing.db'
    TableName = 'it''s "odd"'
    ReadOnly = True
  end
  object source: TDataSource
    DataSet = people
  end
  object scene: TsxScene
    object root: TsxBackground
      Width = 400.0
      Height = 300.0
      object nav: TsxDBNavigator
        Width = 121.0
        DataSource = source
        VisibleButtons = [nbFirst, nbPrior, nbNext, nbLast]
        Corners = [sxCornerTopLeft, sxCornerBottomLeft]
        xRadius = 6.0
        Hints.Strings = (
          'First'
          'Prior')
        ConfirmDelete = False
      end
      object nameLabel: TsxDBLabel
        DataSource = source
        DataField = 'name'
      end
      object photo: TsxDBImage
        DataSource = source
        DataField = 'photo'
      end
      object nameBox: TsxDBTextBox
        DataSource = source
        DataField = 'name'
      end
      object spare: TsxNavButton
      end
    end
  end
end
)";

TEST(DBControlsStoredForm, EveryClassReadsFromTextAndWritesBack) {
    sxLoadDefaultStyle();
    // Counted before the form is made. The block below must free everything it creates so the
    // count returns to this value at the end.
    const int liveBefore = sxLiveObjectCount();
    RegisterClass(TForm::StaticClass());
    {
        TOwned<TForm> form(new TForm(nullptr));
        // References such as DataSet = people and DataSource = source name other components of the
        // same form. After loading they must point at those objects.
        LoadFromText(*form, DataFormText);
        auto* people = Find<TMemoryDataSet>(*form, "people");
        auto* table = Find<TSQLiteTable>(*form, "table");
        auto* source = Find<TDataSource>(*form, "source");
        auto* nav = Find<TsxDBNavigator>(*form, "nav");
        auto* label = Find<TsxDBLabel>(*form, "nameLabel");
        auto* photo = Find<TsxDBImage>(*form, "photo");
        auto* nameBox = Find<TsxDBTextBox>(*form, "nameBox");
        ASSERT_TRUE(people && table && source && nav && label && photo && nameBox);
        EXPECT_NE(Find<TsxNavButton>(*form, "spare"), nullptr);
        EXPECT_TRUE(people->Active());
        // The doubled single quote in the text reads back as one quote. The double quotes inside
        // the string need no escaping.
        EXPECT_EQ(table->TableName(), "it's \"odd\"");
        EXPECT_TRUE(table->ReadOnly());
        // The text gives people Active = True but gives table no Active line, so only people is
        // open after loading.
        EXPECT_FALSE(table->Active());
        EXPECT_EQ(source->DataSet(), people);
        EXPECT_EQ(nav->DataSource(), source);
        EXPECT_EQ(nav->VisibleButtons(), (TsxNavButtonSet{nbFirst, nbPrior, nbNext, nbLast}));
        // Four buttons are visible, and 121 / 4 is 30.25. The width is cut to four whole buttons
        // of 30, which is 120.
        EXPECT_EQ(nav->Width(), 120) << "cut to whole buttons once loaded";
        EXPECT_EQ(nav->Buttons(nbPrior)->Hint(), u"Prior");
        EXPECT_FALSE(nav->ConfirmDelete());
        // nbInsert is not in VisibleButtons yet is enabled. Enabling depends on the open data set,
        // not on whether the button is visible.
        EXPECT_TRUE(nav->Buttons(nbInsert)->Enabled()) << "enabled once loaded";
        // Each DataField name is found as a field of people, reached through source.
        EXPECT_EQ(label->DataLink().Field(), people->FieldByName("name"));
        EXPECT_EQ(photo->DataLink().Field(), people->FieldByName("photo"));
        EXPECT_EQ(nameBox->DataLink().Field(), people->FieldByName("name"));

        const std::string written = WrittenText(*form);
        // The spare nav button is missing from the written text too, so no TsxNavButton is written
        // at all.
        EXPECT_EQ(written.find("spare"), std::string::npos) << "the navigator's buttons are never stored";
        EXPECT_EQ(written.find("TsxNavButton"), std::string::npos);
        TOwned<TForm> again(new TForm(nullptr));
        LoadFromText(*again, written);
        // Writing, reading back and writing again gives the same text, so each property written
        // here survives a round trip.
        EXPECT_EQ(WrittenText(*again), written);
    }
    // Both forms are freed at the end of the block. The live count must be back where it began,
    // navigator buttons included.
    EXPECT_EQ(sxLiveObjectCount(), liveBefore);
}

}  // namespace
