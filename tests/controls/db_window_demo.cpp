// A window on the table "people" (id, name, score, photo) of an SQLite file:
// a data navigator over boxes editing the name and score of the current
// record, a label showing its id and an image showing its photo.
// Every change of the record or of its state is written to standard output,
// one line each, for the end-to-end test that drives the window:
//   record id=2 name=Bob state=dsBrowse
// A file that cannot be opened is reported on the output, then shown whole
// under the controls, the window grown to hold it; where it is shown follows
// (its left, top, width and height, the room its text takes, the window's size):
//   error Cannot open table "people" in "x.db": unable to open database file
//   error shown 20 210 420 29.3 text 414.1 29.3 window 460 254
//   db_window_demo [--data-module | --second-window] FILE [SECONDS]
// The table and its data source belong to the window, or with --data-module
// to a data module (a component that outlives the window), in which case the
// window is freed once it is closed. --second-window opens a second window,
// "People: name", whose name box edits the first window's table; it is freed
// once it is closed.
// The program ends when its window is closed, or after SECONDS when given.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "controls/sx_controls_label.h"
#include "controls/sx_dbctrls.h"
#include "platform/db/sqlite_table.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_canvas.h"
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
// The first line of an error, under the controls and as wide as they are,
// and the room kept below its last line.
constexpr TsxRect ErrorPlace{20, 210, 440, 226};
constexpr float ErrorBottomMargin = 14;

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

// Frees a window once it is closed, as a program does with a window it is
// done with.
struct TFreeOnClose : TObject {
    void Close(TObject* Sender, TCloseAction& Action) { Action = caFree; }
};

// A window beside the first one with a name box over Source.
void OpenNameWindow(TDataSource& Source, TFreeOnClose& Closer) {
    auto* form = new TForm(Application());
    form->SetCaption("People: name");
    form->SetBounds(500, 20, 320, 60);
    form->OnClose = Method<&TFreeOnClose::Close>(&Closer);
    auto* root = new TsxVisualObject(nullptr);
    AddDemoScene(*form)->AddObject(root);
    root->SetBounds(0, 0, 320, 60);
    root->SetHitTest(false);
    Caption(root, 20, u"Name");
    auto* name = DemoPlace<TsxDBTextBox>(root, {90, 20, 300, 42});
    name->SetDataSource(&Source);
    name->SetDataField("name");
    form->Show();
}

// Shows Message under the controls, wrapped at their width, in a window grown
// to hold all of it: the error of a file names the file, whose path may be long.
TsxText* ShowError(TsxVisualObject& Root, TForm& Window, const std::string& Message) {
    TsxText* error = DemoHeading(&Root, ErrorPlace.Left, ErrorPlace.Top, UTF8ToUTF16(Message), 0xFFE06040);
    error->SetWidth(ErrorPlace.Right - ErrorPlace.Left);
    error->SetWordWrap(true);
    error->SetVertTextAlign(sxTextAlignNear);
    error->SetAutoSize(true);
    const int bottom = static_cast<int>(std::ceil(ErrorPlace.Top + error->Height() + ErrorBottomMargin));
    if (bottom > Window.ClientHeight()) {
        Window.SetClientHeight(bottom);
        Root.SetHeight(static_cast<float>(bottom));
    }
    return error;
}

// Writes where the error is shown, the room its text takes there and the
// window's size, for the end-to-end test to see that all of it shows.
void ReportErrorPlace(TsxText& Error, const TForm& Window) {
    TsxRect taken{0, 0, Error.WordWrap() ? Error.Width() : 1e6f, 1e6f};
    if (TsxCanvas* canvas = Error.Canvas()) {
        canvas->Font()->Assign(Error.Font());
        canvas->MeasureText(taken, taken, Error.Text(), Error.WordWrap(), sxTextAlignNear, sxTextAlignNear);
    }
    std::printf("error shown %g %g %g %g text %g %g window %d %d\n", Error.Position()->X(), Error.Position()->Y(),
                Error.Width(), Error.Height(), taken.Right, taken.Bottom, Window.ClientWidth(), Window.ClientHeight());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const bool inDataModule = argc > 1 && std::strcmp(argv[1], "--data-module") == 0;
    const bool secondWindow = argc > 1 && std::strcmp(argv[1], "--second-window") == 0;
    const int first = inDataModule || secondWindow ? 2 : 1;
    double seconds = 0;
    if (argc <= first || (argc > first + 1 && !ReadDemoSeconds(argv[first + 1], seconds))) {
        std::fprintf(stderr, "usage: %s [--data-module | --second-window] FILE [SECONDS]\n", argv[0]);
        return 2;
    }
    const std::string file = argv[first];
    TDemoWindow demo(argc, argv, "People", 460, 240);
    TFreeOnClose closer;
    // Freed at the end: after the window when that was closed, since it
    // frees itself then.
    TOwned<TComponent> dataModule(inDataModule ? new TComponent(nullptr) : nullptr);
    if (inDataModule) demo.Form().OnClose = Method<&TFreeOnClose::Close>(&closer);
    TComponent* owner = inDataModule ? dataModule.get() : demo.Scene().GetOwner();
    auto* table = new TSQLiteTable(owner);
    table->SetFileName(file);
    table->SetTableName("people");
    auto* source = new TDataSource(owner);
    source->SetDataSet(table);
    TRecordReporter reporter;
    reporter.SetDataSource(source);
    TsxVisualObject* root = BuildScene(demo.Scene(), *source);
    if (secondWindow) OpenNameWindow(*source, closer);
    try {
        table->Open();
    } catch (const EDatabaseError& e) {
        std::printf("error %s\n", e.what());
        std::fflush(stdout);
        ReportErrorPlace(*ShowError(*root, demo.Form(), e.what()), demo.Form());
    }
    demo.Run(seconds);
    reporter.SetDataSource(nullptr);
    return 0;
}
