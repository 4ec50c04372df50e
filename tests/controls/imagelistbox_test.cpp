// Image list boxes: which files they take, items from bitmaps, the current
// item, the item height, the file name under the picture, the drag of the
// current picture, the loaders that only painted items start, and the
// horizontal and HUD forms.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_controls_track.h"
#include "controls/sx_extctrls_imagelist.h"
#include "platform/rtl/utf.h"
#include "platform/ui/drag_manager.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_text.h"
#include "tests/controls/controls_fixture.h"

namespace {

// Counts the layouts of its items.
class TCountingImageListBox : public TsxImageListBox {
    SX_CLASS(TCountingImageListBox, TsxImageListBox)
public:
    using TsxImageListBox::TsxImageListBox;
    // Each call is counted as one layout of the items, and the base result is returned unchanged,
    // so the list lays out exactly as a plain TsxImageListBox would.
    TsxRect GetContentBounds() override {
        ++Layouts;
        return TsxImageListBox::GetContentBounds();
    }
    // Public so a test can zero it just before the step whose layouts it measures.
    int Layouts = 0;

protected:
    ~TCountingImageListBox() override = default;
};

class ImageListBoxTest : public ctrlfx::ControlsTest {
protected:
    // Ends any drag a test left running, such as the one OnlyACurrentImageIsDragged starts, before
    // the fixture tears the scene down.
    void TearDown() override {
        StopControlDrag(false);
        ctrlfx::ControlsTest::TearDown();
    }
    template <class T = TsxImageListBox>
    T* List(float W = 120, float H = 200) {
        // Every list is named "list" and placed at 10,10; the width and height default to 120 by
        // 200.
        return Add<T>("list", 10, 10, W, H);
    }
    // An opaque bitmap of one colour.
    static TOwned<TsxBitmap> Picture(int W, int H, std::uint32_t Pixel = 0xFF3060C0) {
        TOwned<TsxBitmap> bitmap(new TsxBitmap(W, H));
        bitmap->Clear(Pixel);
        return bitmap;
    }
    // Paints the whole scene once.
    void PaintScene() { RenderControl(*Scene, {{0, 0, 400, 300}}); }
};

struct FileCase {
    const char* Name;
    bool Accepted;
};

// Lets gtest print a case by its file name instead of its bytes.
void PrintTo(const FileCase& Case, std::ostream* Out) { *Out << Case.Name; }

class ImageListBoxFileTest : public ImageListBoxTest, public ::testing::WithParamInterface<FileCase> {};

// Each name goes through AddFile alone: an accepted one becomes the only item and keeps the name
// as given, and a refused one yields null and leaves the list empty. The cases show that upper
// case counts ("photo.JPG"), that a missing folder does not matter because nothing is read yet,
// and that "a.j", "picture.png.txt" and the stemless ".png" are refused.
TEST_P(ImageListBoxFileTest, TakesAFileByItsLowerCasedExtensionExactly) {
    TsxImageListBox* list = List();
    TsxImageListBoxItem* item = list->AddFile(GetParam().Name);
    EXPECT_EQ(item != nullptr, GetParam().Accepted);
    EXPECT_EQ(list->GetCount(), GetParam().Accepted ? 1 : 0);
    if (item) {
        EXPECT_EQ(item->FileName(), GetParam().Name);
        EXPECT_TRUE(item->LoadPending()) << "the picture loads at the first paint";
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ImageListBoxFileTest,
                         ::testing::Values(FileCase{"photo.JPG", true}, FileCase{"/no/such/folder/shot.png", true},
                                           FileCase{"notes.txt", false}, FileCase{"a.j", false},
                                           FileCase{"a.", false}, FileCase{"README", false},
                                           FileCase{"picture.png.txt", false}, FileCase{".png", false}),
                         [](const auto& info) {
                             // gtest test names may hold only letters, digits and underscores, so
                             // every other character becomes an underscore:
                             // "/no/such/folder/shot.png" gives "_no_such_folder_shot_png", and
                             // "a." and ".png" give "a_" and "_png", which stay distinct.
                             std::string name;
                             for (char c : std::string(info.param.Name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(ImageListBoxTest, TheFirstItemOfAnEmptyListBecomesCurrent) {
    TsxImageListBox* list = List();
    // Clears the current item explicitly, so the first AddFile is what makes item 0 current.
    list->SetItemIndex(-1);
    list->AddFile("a.png");
    list->AddFile("b.png");
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_TRUE(list->ItemByIndex(0)->IsSelected());
    EXPECT_FALSE(list->ItemByIndex(1)->IsSelected());
    list->Clear();
    ASSERT_EQ(list->GetCount(), 0);
    TOwned<TsxBitmap> picture = Picture(8, 8);
    // After Clear the list is empty again, so a bitmap item must also become current.
    list->AddBitmap("c", picture.get());
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->SelectedImage(), list->ItemImage(0));
}

TEST_F(ImageListBoxTest, ItemsTakeTheItemHeightAndANewOneLaysThemOutOnce) {
    auto* list = List<TCountingImageListBox>();
    EXPECT_EQ(list->ItemHeight(), 100) << "the width the list had when made";
    list->SetItemHeight(60);
    for (const char* name : {"a.png", "b.png", "c.png"}) list->AddFile(name);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list->ItemByIndex(i)->Height(), 60);
    // Items stack from 0 at the item height, so the third one is at 2 * 60 = 120.
    EXPECT_EQ(list->ItemByIndex(2)->Position()->Y(), 120);

    list->Layouts = 0;
    list->SetItemHeight(60);
    // Setting the height it already has must not trigger GetContentBounds.
    EXPECT_EQ(list->Layouts, 0) << "the same height does nothing";
    list->SetItemHeight(45);
    EXPECT_EQ(list->Layouts, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list->ItemByIndex(i)->Height(), 45);
    // 2 * 45 = 90 after the single relayout.
    EXPECT_EQ(list->ItemByIndex(2)->Position()->Y(), 90);
    // The qualified call reads the base list box's own property, which the image list's height
    // does not change.
    EXPECT_EQ(list->TsxListBox::ItemHeight(), 0) << "the list box's own item height stays apart";
}

// Width and Height are the source bitmap; ShownWidth and ShownHeight are what the item's image
// must hold.
struct BitmapCase {
    const char* Name;
    int Width, Height;
    bool Thumbnails;
    int ShownWidth, ShownHeight;
};

void PrintTo(const BitmapCase& Case, std::ostream* Out) { *Out << Case.Name; }

class ImageListBoxBitmapTest : public ImageListBoxTest, public ::testing::WithParamInterface<BitmapCase> {};

TEST_P(ImageListBoxBitmapTest, ABitmapIsShownFittedIntoASquareAsHighAsTheList) {
    const BitmapCase& c = GetParam();
    // The list is 100 high, so pictures are fitted into a 100 by 100 square.
    TsxImageListBox* list = List(120, 100);
    list->SetUseThumbnails(c.Thumbnails);
    TOwned<TsxBitmap> picture = Picture(c.Width, c.Height);
    TsxImageListBoxItem* item = list->AddBitmap("/pictures/sample.png", picture.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->FileName(), "/pictures/sample.png");
    EXPECT_FALSE(item->LoadPending());
    TsxImage* image = list->ItemImage(0);
    ASSERT_NE(image, nullptr);
    TsxBitmap& shown = *image->Bitmap();
    EXPECT_EQ(shown.Width(), c.ShownWidth);
    EXPECT_EQ(shown.Height(), c.ShownHeight);
    ASSERT_GT(shown.Width() * shown.Height(), 0);
    // Index of the middle pixel, row Height/2 times Width plus Width/2: for the 100 by 50 case
    // that is 25 * 100 + 50 = 2550.
    const int centre = (shown.Height() / 2) * shown.Width() + shown.Width() / 2;
    EXPECT_EQ(shown.Bits()[centre], 0xFF3060C0u);
    // Clearing the caller's bitmap after the add must leave the shown pixels alone.
    picture->Clear(0);
    EXPECT_EQ(shown.Bits()[centre], 0xFF3060C0u) << "a copy, not the caller's bitmap";
}

// Wide 400 by 200 scales by 100/400 to 100 by 50; Tall 50 by 300 scales by 100/300 to 16.7 wide,
// expected as 17; 30 by 20 already fits and is kept; without thumbnails the bitmap is kept at 400
// by 200.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageListBoxBitmapTest,
                         ::testing::Values(BitmapCase{"Wide", 400, 200, true, 100, 50},
                                           BitmapCase{"Tall", 50, 300, true, 17, 100},
                                           BitmapCase{"SmallNeverEnlarged", 30, 20, true, 30, 20},
                                           BitmapCase{"WholeWithoutThumbnails", 400, 200, false, 400, 200}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ImageListBoxTest, ImagesAndTheCurrentImage) {
    TsxImageListBox* list = List();
    // An empty list has no current item and so no current image.
    EXPECT_EQ(list->SelectedImage(), nullptr);
    list->AddFile("a.png");
    list->AddFile("b.png");
    TsxImage* second = list->ItemImage(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Parent(), list->ItemByIndex(1));
    // The image's hit test is off, so a click on a picture selects its item.
    EXPECT_FALSE(second->HitTest()) << "clicks reach the list";
    EXPECT_EQ(list->ItemImage(2), nullptr);
    // Out-of-range indexes on either side give null rather than failing.
    EXPECT_EQ(list->ItemImage(-1), nullptr);
    list->SetItemIndex(1);
    EXPECT_EQ(list->SelectedImage(), second);
    // Freeing the image while its item stays checks that the item drops its reference to it.
    second->Free();
    EXPECT_EQ(list->ItemImage(1), nullptr) << "an item whose image is gone has none";
}

TEST_F(ImageListBoxTest, TheFileNameShowsUnderThePictureOfItemsStyledAfterItWasTurnedOn) {
    TsxImageListBox* list = List();
    TsxImageListBoxItem* before = list->AddFile("/home/user/Pictures/beach.jpg");
    // Builds the item's style now, so its named resources such as "textborder" and "text" can be
    // looked up.
    before->ApplyResource();
    auto border = [](TsxImageListBoxItem* Item) { return Item->FindResource("textborder")->AsVisual(); };
    ASSERT_NE(border(before), nullptr);
    EXPECT_FALSE(border(before)->Visible());
    auto* text = dynamic_cast<TsxText*>(before->FindResource("text"));
    ASSERT_NE(text, nullptr);
    // Only the last path component is shown, not the folders.
    EXPECT_EQ(text->Text(), u"beach.jpg");
    // The picture keeps its distance from the item's edges.
    auto placed = [&](int Index) {
        TsxImage* image = list->ItemImage(Index);
        const TsxListBoxItem* item = list->ItemByIndex(Index);
        const TsxRect r = image->GetParentedRect();
        return TsxRect{r.Left, r.Top, item->Width() - r.Right, item->Height() - r.Bottom};
    };
    EXPECT_EQ(placed(0), (TsxRect{4, 4, 4, 4}));

    // The setting is read when an item is styled, so only items styled after this point show the
    // name.
    list->SetShowFileName(true);
    EXPECT_FALSE(border(before)->Visible()) << "an item already styled stays as it is";
    TsxImageListBoxItem* after = list->AddFile("dunes.png");
    after->ApplyResource();
    EXPECT_TRUE(border(after)->Visible());
    // Only the bottom gap grows, from 4 to 20, leaving a strip for the name.
    EXPECT_EQ(placed(1), (TsxRect{4, 4, 4, 20})) << "room for the name";
    // Both rects are made absolute so that the picture and the name border, which have different
    // parents, can be compared.
    const TsxRect name = border(after)->LocalToAbsoluteRect(border(after)->GetLocalRect());
    const TsxRect picture = list->ItemImage(1)->LocalToAbsoluteRect(list->ItemImage(1)->GetLocalRect());
    EXPECT_LE(picture.Bottom, name.Top) << "the picture leaves the name uncovered";
    before->UpdateStyle();
    EXPECT_TRUE(border(before)->Visible()) << "styled again, it shows the name";
    // Restyling shows the name but leaves the picture's gaps at 4 on every side.
    EXPECT_EQ(placed(0), (TsxRect{4, 4, 4, 4})) << "its picture stays where it was";
}

TEST_F(ImageListBoxTest, OnlyACurrentImageIsDragged) {
    TsxImageListBox* list = List();
    // With no items there is nothing to drag, so no dragged object is set.
    list->BeginAutoDrag();
    EXPECT_EQ(Scene->DraggedObject(), nullptr) << "an empty list";
    list->AddFile("a.png");
    list->AddFile("b.png");
    // Adding made item 0 current; clearing it tests the case with items but no current one.
    list->SetItemIndex(-1);
    list->BeginAutoDrag();
    EXPECT_EQ(Scene->DraggedObject(), nullptr) << "no current item";
    list->SetItemIndex(1);
    list->BeginAutoDrag();
    EXPECT_EQ(Scene->DraggedObject(), list->ItemImage(1));
}

TEST_F(ImageListBoxTest, ItemsOutOfViewStartNoLoaderUntilTheyArePainted) {
    TsxImageListBox* list = List(120, 200);
    list->SetAnimated(false);
    list->SetItemHeight(50);
    for (int i = 0; i < 10; ++i) list->AddFile("/no/such/folder/p" + std::to_string(i) + ".png");
    auto pending = [&] {
        std::vector<int> indexes;
        for (int i = 0; i < list->GetCount(); ++i)
            if (dynamic_cast<TsxImageListBoxItem*>(list->ItemByIndex(i))->LoadPending()) indexes.push_back(i);
        return indexes;
    };
    // No loader group exists before the first paint, although ten loads are pending.
    EXPECT_EQ(list->LoaderGroup(), 0u);
    PaintScene();
    // Only items that were painted started loading; the ones listed here have not.
    EXPECT_EQ(pending(), (std::vector<int>{4, 5, 6, 7, 8, 9})) << "the items seen (the last one in part)";
    EXPECT_NE(list->LoaderGroup(), 0u);
    TsxScrollBar* bar = list->VScrollBar();
    ASSERT_NE(bar, nullptr);
    bar->SetValue(bar->Max());
    PaintScene();
    // The second paint started items 6 to 9, so of all items only 4 and 5, never painted, still
    // wait.
    EXPECT_EQ(pending(), (std::vector<int>{4, 5})) << "scrolled to the end";
    // Clear must also cope with items whose loaders have started.
    list->Clear();
    EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(ImageListBoxTest, ClearingLeavesNoLoaderToStart) {
    TsxImageListBox* list = List();
    TsxImageListBoxItem* item = list->AddFile("a.png");
    // The weak reference turns false once its item is freed, which shows that Clear destroys items
    // rather than detaching them.
    TWeakRef<TsxImageListBoxItem> alive(item);
    EXPECT_TRUE(item->LoadPending());
    list->Clear();
    EXPECT_FALSE(alive);
    EXPECT_EQ(list->LoaderGroup(), 0u) << "nothing was painted, nothing started";
}

TEST_F(ImageListBoxTest, ItemsAreStyledAsTheyComeIntoView) {
    TsxImageListBox* list = List(120, 200);
    list->SetAnimated(false);
    list->SetItemHeight(50);
    for (int i = 0; i < 10; ++i) list->AddFile("/no/such/folder/p" + std::to_string(i) + ".png");
    PaintScene();
    ASSERT_EQ(list->GetCount(), 10);
    // Styling is deferred until an item is painted, so item 0, which is in view, has a style and
    // item 9 does not yet.
    EXPECT_NE(list->ItemByIndex(0)->StyleObject(), nullptr);
    EXPECT_EQ(list->ItemByIndex(9)->StyleObject(), nullptr) << "out of view";
    TsxScrollBar* bar = list->VScrollBar();
    ASSERT_NE(bar, nullptr);
    bar->SetValue(bar->Max());
    PaintScene();
    EXPECT_NE(list->ItemByIndex(9)->StyleObject(), nullptr);
}

TEST_F(ImageListBoxTest, AddingFilesInsideOneUpdateLaysTheListOutOnce) {
    auto* list = List<TCountingImageListBox>(120, 200);
    list->SetItemHeight(40);
    // Enough for the bar, which then stays.
    for (int i = 0; i < 10; ++i) list->AddFile("a" + std::to_string(i) + ".png");
    // Counts only what the batch below causes, since the ten items above already made the bar
    // appear.
    list->Layouts = 0;
    list->BeginUpdate();
    for (int i = 0; i < 50; ++i) list->AddFile("b" + std::to_string(i) + ".png");
    EXPECT_EQ(list->Layouts, 0);
    list->EndUpdate();
    // EndUpdate lays out the 50 new items in one pass.
    EXPECT_EQ(list->Layouts, 1);
    // Item 59 lies at 59 * 40 = 2360, as if every item had been placed one at a time.
    EXPECT_EQ(list->ItemByIndex(59)->Position()->Y(), 59 * 40);
}

TEST_F(ImageListBoxTest, ClearFreesEveryItemWithoutMakingAnotherOneCurrent) {
    TsxImageListBox* list = List(120, 200);
    list->SetAnimated(false);
    list->SetItemHeight(50);
    for (int i = 0; i < 10; ++i) list->AddFile("p" + std::to_string(i) + ".png");
    // An item someone else owns goes too.
    auto* foreign = new TsxImageListBoxItem(Form.get());
    list->AddObject(foreign);
    // Item 8 lies below the 200-pixel view, so making it current scrolls the list, which the next
    // check confirms.
    list->SetItemIndex(8);
    EXPECT_GT(list->VScrollOffset(), 0);
    ctrlfx::TClickRecorder changes;
    // The recorder is attached after the selection, so it counts only changes that Clear causes.
    list->OnChange = changes.Handler();

    list->Clear();

    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->VScrollOffset(), 0);
    EXPECT_EQ(changes.Count(), 0) << "no item became current on the way";
    // With no current item left, the next added file becomes current as in an empty list.
    list->AddFile("again.png");
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_TRUE(list->ItemByIndex(0)->IsSelected());
}

// Where each item of a list lies, and the extent the bars measure.
struct TListLayout {
    // Each item's rect in its parent's coordinates, in item order.
    std::vector<TsxRect> Items;
    // The content part's rect, whose extent the scroll bars measure.
    TsxRect Content;
    bool operator==(const TListLayout&) const = default;
};

void PrintTo(const TListLayout& Layout, std::ostream* Out) {
    *Out << Layout.Items.size() << " items in " << Layout.Content.Right << " x " << Layout.Content.Bottom;
}

// Reads the current placement without triggering a relayout, so two lists can be compared as they
// stand.
TListLayout LayoutOf(TsxImageListBox& List) {
    TListLayout layout;
    for (int i = 0; i < List.GetCount(); ++i) layout.Items.push_back(List.ItemByIndex(i)->GetParentedRect());
    layout.Content = List.Content()->GetParentedRect();
    return layout;
}

// Columns and ItemWidth are applied only to vertical lists.
struct AppendCase {
    const char* Name;
    bool Horizontal;
    int Columns;
    float ItemWidth;
};

void PrintTo(const AppendCase& Case, std::ostream* Out) { *Out << Case.Name; }

class ImageListBoxAppendTest : public ImageListBoxTest, public ::testing::WithParamInterface<AppendCase> {
protected:
    // The horizontal form keeps its default item size; the vertical one gets 40-high items, the
    // case's column count and the case's item width.
    TsxImageListBox* Make(const std::string& Name) {
        const AppendCase& c = GetParam();
        TsxImageListBox* list = c.Horizontal ? static_cast<TsxImageListBox*>(Add<TsxHorzImageListBox>(Name, 10, 10, 200, 120))
                                             : Add<TsxImageListBox>(Name, 10, 10, 150, 200);
        list->SetAnimated(false);
        if (!c.Horizontal) {
            list->SetItemHeight(40);
            list->SetColumns(c.Columns);
            list->SetItemWidth(c.ItemWidth);
        }
        return list;
    }
};

// Files added one at a time place only the newcomers and the row they join;
// the result is the layout of the whole list, also where the bar came
// midway and narrowed the rows.
TEST_P(ImageListBoxAppendTest, FilesAddedOneByOneOrTogetherLieAsTheWholeLayoutPutsThem) {
    TsxImageListBox* oneByOne = Make("oneByOne");
    // Both lists are made from the same case, so any difference between them comes from how the
    // files were added.
    TsxImageListBox* together = Make("together");
    // 23 items of 40 pixels exceed the 200-high view, so the bar appears partway through adding
    // them one at a time.
    const int count = 23;
    for (int i = 0; i < count; ++i) oneByOne->AddFile("p" + std::to_string(i) + ".png");
    together->BeginUpdate();
    for (int i = 0; i < count; ++i) together->AddFile("p" + std::to_string(i) + ".png");
    together->EndUpdate();

    const TListLayout added = LayoutOf(*oneByOne);
    ASSERT_EQ(added.Items.size(), static_cast<size_t>(count));
    EXPECT_EQ(LayoutOf(*together), added);
    // A full relayout must change nothing, which shows that the piece-by-piece placement had not
    // drifted.
    oneByOne->Realign();
    EXPECT_EQ(LayoutOf(*oneByOne), added);
}

INSTANTIATE_TEST_SUITE_P(Lists, ImageListBoxAppendTest,
                         ::testing::Values(AppendCase{"OneColumn", false, 1, 0}, AppendCase{"ThreeColumns", false, 3, 0},
                                           AppendCase{"ItemWidth", false, 1, 45},
                                           AppendCase{"Horizontal", true, 1, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ImageListBoxTest, HorizontalAndHudFormsLookUpTheirStylesAndLayItemsSideBySide) {
    auto* vertical = Add<TsxImageListBox>("vertical", 0, 0, 100, 100);
    auto* hud = Add<TsxHudImageListBox>("hud", 0, 0, 100, 100);
    auto* horizontal = Add<TsxHorzImageListBox>("horizontal", 0, 0, 100, 100);
    auto* hudHorizontal = Add<TsxHudHorzImageListBox>("hudHorizontal", 0, 0, 100, 100);
    EXPECT_EQ(vertical->Resource(), "listboxstyle");
    EXPECT_EQ(hud->Resource(), "HudListBoxStyle");
    EXPECT_EQ(horizontal->Resource(), "ListBoxStyle");
    EXPECT_EQ(hudHorizontal->Resource(), "HudListBoxStyle");
    // Every form must find its style and a content part, whichever resource name it looks up.
    for (TsxImageListBox* list : std::vector<TsxImageListBox*>{vertical, hud, horizontal, hudHorizontal}) {
        SCOPED_TRACE(list->Name());
        ASSERT_NE(list->StyleObject(), nullptr);
        EXPECT_NE(list->ContentPart(), nullptr);
    }
    EXPECT_EQ(horizontal->ListStyle(), sxListHorizontal);
    // The horizontal form sizes items by width, so its item height is 0.
    EXPECT_EQ(horizontal->ItemHeight(), 0);
    EXPECT_EQ(horizontal->ItemWidth(), 110) << "the height it had when made, plus 10";
    horizontal->AddFile("a.png");
    horizontal->AddFile("b.png");
    TsxListBoxItem* second = horizontal->ItemByIndex(1);
    // Items sit side by side, so the second one starts at one item width, 110, in the same row.
    EXPECT_EQ(second->Position()->X(), 110);
    EXPECT_EQ(second->Position()->Y(), 0);
    EXPECT_EQ(second->Height(), horizontal->ContentPart()->Height()) << "as high as the viewport";
}

TEST_F(ImageListBoxTest, TheScrollThumbOfALongListIsAsLongAsTheBarIsThickAndFollowsItsDrag) {
    struct Case {
        TsxImageListBox* List;
        bool Vertical;
    };
    const Case cases[] = {{Add<TsxImageListBox>("vertical", 0, 0, 120, 200), true},
                          {Add<TsxHudImageListBox>("hud", 0, 0, 120, 200), true},
                          {Add<TsxHorzImageListBox>("horizontal", 0, 0, 200, 120), false},
                          {Add<TsxHudHorzImageListBox>("hudHorizontal", 0, 0, 200, 120), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.List->Name());
        // One layout for all 400 items instead of one for each.
        c.List->BeginUpdate();
        for (int i = 0; i < 400; ++i) c.List->AddFile("picture" + std::to_string(i) + ".png");
        c.List->EndUpdate();
        // A vertical list scrolls with its vertical bar, a horizontal one with its horizontal bar.
        TsxScrollBar* bar = c.Vertical ? c.List->VScrollBar() : c.List->HScrollBar();
        ASSERT_NE(bar, nullptr);
        // Styled as a paint would.
        bar->ApplyResource();
        auto* track = dynamic_cast<TsxCustomTrack*>(bar->FindResource(c.Vertical ? "vtrack" : "htrack"));
        ASSERT_NE(track, nullptr);
        // The thumb is a resource of the track's style, so the track must be styled too before the
        // thumb can be found.
        track->ApplyResource();
        auto* thumb = dynamic_cast<TsxThumb*>(track->FindResource("thumb"));
        ASSERT_NE(thumb, nullptr);
        ASSERT_GT(bar->ViewportSize(), 0);
        // With a viewport under a fiftieth of the range, a strictly proportional thumb would be
        // under a fiftieth of the track long, so the thickness check below tests the lower limit
        // on thumb length.
        ASSERT_LT(bar->ViewportSize() * 50, bar->Max() - bar->Min()) << "a long list";
        const float thickness = c.Vertical ? bar->Width() : bar->Height();
        // The start, a third of the way along the scrollable range, and the end.
        for (float value : {bar->Min(), (bar->Max() - bar->ViewportSize()) / 3, bar->Max()}) {
            bar->SetValue(value);
            const TsxRect r = track->GetThumbRect();
            const float lead = c.Vertical ? r.Top : r.Left;
            const float trail = c.Vertical ? r.Bottom : r.Right;
            EXPECT_GE(trail - lead, thickness) << "at " << bar->Value();
            EXPECT_GE(lead, 0);
            // The thumb stays inside the track even at the end, where a lengthened thumb could run
            // past it.
            EXPECT_LE(trail, track->Length());
            // The thumb control's own size must match the rect the track computes.
            EXPECT_FLOAT_EQ(c.Vertical ? thumb->Height() : thumb->Width(), trail - lead);
            // A drag holds the thumb by its leading edge.
            const std::optional<float> dragged = track->ValueAt(c.Vertical ? TsxPoint{0, lead} : TsxPoint{lead, 0});
            ASSERT_TRUE(dragged.has_value());
            // The tolerance is the value one unit of track length is worth, range divided by
            // length.
            EXPECT_NEAR(*dragged, bar->Value(), (bar->Max() - bar->Min()) / track->Length()) << "at " << bar->Value();
        }
    }
}

}  // namespace
