// A window on the table "people" (id, name, score, photo) of an SQLite file:
// a data navigator over boxes editing the name and score of the current
// record, a label showing its id and an image showing its photo.
// Every change of the record or of its state is written to standard output,
// one line each, for the end-to-end test that drives the window:
//   record id=2 name=Bob state=dsBrowse
// A file that cannot be opened is reported on the window and the output:
//   error Cannot open table "people" in "x.db": unable to open database file
//   db_window_demo FILE [SECONDS]
// The program ends when its window is closed, or after SECONDS when given.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "controls/sx_controls_label.h"
#include "controls/sx_dbctrls.h"
#include "platform/db/sqlite_table.h"
#include "platform/rtl/utf.h"
#include "scene/sx_objects_shapes.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_window.h"

namespace {

// Where the controls lie in the window.
constexpr TsxRect NavigatorPlace{20, 20, 320, 47};
constexpr TsxRect NamePlace{90, 70, 300, 92};
constexpr TsxRect ScorePlace{90, 102, 300, 124};
constexpr TsxRect IdPlace{90, 134, 300, 156};
constexpr TsxRect PhotoPlace{320, 70, 440, 190};

// Writes a line for every change the data set makes to its current record.
class TRecordReporter : public TDataLink {
    SX_CLASS(TRecordReporter, TDataLink)
protected:
    void ActiveChanged() override { Report(); }
    void DataSetChanged() override { Report(); }
    void EditingChanged() override { Report(); }

private:
    static std::string Text(TDataSet& Set, const char* Field) {
        TField* field = Set.FindField(Field);
        return field ? field->AsString() : "?";
    }
    void Report() {
        TDataSet* set = DataSet();
        if (!set || !set->Active()) return;
        std::printf("record id=%s name=%s state=%s\n", Text(*set, "id").c_str(), Text(*set, "name").c_str(),
                    EnumName(set->State()).c_str());
        std::fflush(stdout);
    }
};

void Caption(TsxObject* Parent, float Y, const char16_t* Text) {
    auto* label = DemoAdd<TsxLabel>(Parent, 20, Y, 64, 22);
    label->SetTextAlign(sxTextAlignNear);
    label->SetText(Text);
}

TsxVisualObject* BuildScene(TsxScene& Scene, TDataSource& Source) {
    auto* root = new TsxVisualObject(Scene.GetOwner());
    Scene.AddObject(root);
    root->SetBounds(0, 0, 460, 240);
    root->SetHitTest(false);

    auto* navigator = DemoPlace<TsxDBNavigator>(root, NavigatorPlace);
    navigator->SetDataSource(&Source);
    navigator->Hints()->SetText("First\nPrior\nNext\nLast\nInsert\nDelete\nEdit\nPost\nCancel\nRefresh");

    Caption(root, NamePlace.Top, u"Name");
    auto* name = DemoPlace<TsxDBTextBox>(root, NamePlace);
    name->SetDataSource(&Source);
    name->SetDataField("name");
    Caption(root, ScorePlace.Top, u"Score");
    auto* score = DemoPlace<TsxDBTextBox>(root, ScorePlace);
    score->SetDataSource(&Source);
    score->SetDataField("score");
    Caption(root, IdPlace.Top, u"Record");
    auto* id = DemoPlace<TsxDBLabel>(root, IdPlace);
    id->SetDataSource(&Source);
    id->SetDataField("id");

    auto* frame = DemoPlace<TsxRectangle>(root, PhotoPlace);
    frame->Fill()->SetSolidColor(0xFF202020);
    frame->Stroke()->SetSolidColor(0xFF505050);
    frame->SetxRadius(4);
    frame->SetyRadius(4);
    auto* photo = DemoPlace<TsxDBImage>(root, {PhotoPlace.Left + 4, PhotoPlace.Top + 4, PhotoPlace.Right - 4,
                                           PhotoPlace.Bottom - 4});
    photo->SetDataSource(&Source);
    photo->SetDataField("photo");
    return root;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [SECONDS]\n", argv[0]);
        return 2;
    }
    const std::string file = argv[1];
    const double seconds = argc > 2 ? std::atof(argv[2]) : 0;
    TDemoWindow demo(argc, argv, "People", 460, 240);
    TComponent* owner = demo.Scene().GetOwner();
    auto* table = new TSQLiteTable(owner);
    table->SetFileName(file);
    table->SetTableName("people");
    auto* source = new TDataSource(owner);
    source->SetDataSet(table);
    TRecordReporter reporter;
    reporter.SetDataSource(source);
    TsxVisualObject* root = BuildScene(demo.Scene(), *source);
    try {
        table->Open();
    } catch (const EDatabaseError& e) {
        std::printf("error %s\n", e.what());
        std::fflush(stdout);
        DemoHeading(root, 20, 210, UTF8ToUTF16(e.what()), 0xFFE06040)->SetWidth(420);
    }
    demo.Run(seconds);
    reporter.SetDataSource(nullptr);
    return 0;
}
