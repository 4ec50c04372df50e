// Tab controls: the header row and the pages, the selected tab and its look,
// the painting of the selected tab over the others, the page made for a tab
// inserted in the designer, and the registration of the unit's classes.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/sx_tabcontrol.h"
#include "platform/rtl/filer_scopes.h"
#include "platform/rtl/utf.h"
#include "scene/sx_effects.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene_designer.h"
#include "tests/controls/two_state_range_fixture.h"
#include "tests/controls/palette_fixture.h"
#include "tests/scene/recording_canvas.h"

namespace {

class TabControlTest : public rangefx::ControlsTest {
protected:
    // A 300 x 200 tab control named "tabs" whose OnChange goes to Changes.
    TsxTabControl* Tabs() {
        // Each call builds a new control named "tabs" at 300 x 200 and sends its OnChange to
        // Changes, so the tests can count the events and read their senders.
        TsxTabControl* tabs = Make<TsxTabControl>("tabs");
        tabs->SetBounds(0, 0, 300, 200);
        tabs->OnChange = Changes.Handler();
        return tabs;
    }
    // A tab captioned Name with a page of its own (a layout named Name + "Page").
    static TsxTabItem* Tab(TsxTabControl& Tabs, const std::string& Name, bool WithPage = true) {
        // The tab is unowned and goes into the control with AddObject; ApplyResource gives it the
        // style object that later tests search for effects.
        auto* tab = new TsxTabItem(nullptr);
        tab->SetName(Name);
        tab->SetText(UTF8ToUTF16(Name));
        Tabs.AddObject(tab);
        tab->ApplyResource();
        if (WithPage) {
            // The page joins the tab control as a sibling of the tab, and SetLayout ties it to the
            // tab. Without a page, Layout() stays null, so PagesShown must not be given such a
            // tab.
            auto* page = new TsxLayout(nullptr);
            page->SetName(Name + "Page");
            Tabs.AddObject(page);
            tab->SetLayout(page);
        }
        return tab;
    }
    // One, Two and Three with their pages.
    std::vector<TsxTabItem*> ThreeTabs(TsxTabControl& Tabs) {
        return {Tab(Tabs, "One"), Tab(Tabs, "Two"), Tab(Tabs, "Three")};
    }
    // Reads Visible from each tab's page in order, so a result of {true, false, false} means only
    // the first page shows.
    static std::vector<bool> PagesShown(const std::vector<TsxTabItem*>& Tabs) {
        std::vector<bool> shown;
        for (TsxTabItem* tab : Tabs) shown.push_back(tab->Layout()->Visible());
        return shown;
    }
};

// Layout ------------------------------------------------------------------------------------

TEST_F(TabControlTest, FullSizeTabsShareTheWidthLessTheBackgroundsMargins) {
    // For each case, the tab width is the width less both background margins, split three ways:
    // 300 / 3 = 100, and (300 - 6 - 9) / 3 = 95. The tabs then sit at X 0, 95 and 190.
    struct TCase {
        float MarginLeft, MarginRight;
        float Width;
    };
    for (const TCase& c : {TCase{0, 0, 100}, TCase{6, 9, 95}}) {
        TsxTabControl* tabs = Tabs();
        tabs->BackgroundPart()->Margins()->SetRect({c.MarginLeft, 0, c.MarginRight, 0});
        const std::vector<TsxTabItem*> tabItems = ThreeTabs(*tabs);
        tabs->SetFullSize(true);
        for (size_t i = 0; i < tabItems.size(); ++i) {
            EXPECT_FLOAT_EQ(tabItems[i]->Width(), c.Width);
            EXPECT_FLOAT_EQ(tabItems[i]->Position()->X(), c.Width * static_cast<float>(i));
            EXPECT_FLOAT_EQ(tabItems[i]->Position()->Y(), 0);
        }
        // The control is freed so that the next case starts from a fresh control with the same
        // name.
        tabs->Free();
    }
}

// A tab keeps its own width and adds its padding. Tab 1 starts at 50 + 4 = 54 and Y 2, and it
// spans the default 80. Tab 2 then starts at 54 + 80 + 6 = 140. The header is 20 + 2 + 0 = 22
// high.
TEST_F(TabControlTest, WithoutFullSizeTabsKeepTheirWidthsAndFollowEachOtherWithTheirPadding) {
    TsxTabControl* tabs = Tabs();
    const std::vector<TsxTabItem*> tabItems = ThreeTabs(*tabs);
    tabItems[0]->SetWidth(50);
    tabItems[1]->Padding()->SetRect({4, 2, 6, 0});
    tabs->Realign();
    EXPECT_FLOAT_EQ(tabItems[1]->Position()->X(), 54);
    EXPECT_FLOAT_EQ(tabItems[1]->Position()->Y(), 2);
    EXPECT_FLOAT_EQ(tabItems[1]->Height(), 20) << "the header row less its padding";
    EXPECT_FLOAT_EQ(tabItems[2]->Position()->X(), 140);
    EXPECT_FLOAT_EQ(tabs->HeaderHeight(), 22) << "the tallest tab with its padding";
}

// An item height of 30 makes every tab 30 high. The style object and the pages start at Y 30 and
// take the remaining 200 - 30 = 170.
TEST_F(TabControlTest, ItemHeightSetsTheHeaderRowAndThePagesFollow) {
    TsxTabControl* tabs = Tabs();
    const std::vector<TsxTabItem*> tabItems = ThreeTabs(*tabs);
    tabs->SetItemHeight(30);
    EXPECT_FLOAT_EQ(tabs->HeaderHeight(), 30);
    for (TsxTabItem* tab : tabItems) EXPECT_FLOAT_EQ(tab->Height(), 30);
    EXPECT_FLOAT_EQ(tabs->StyleObject()->Position()->Y(), 30) << "the style below the header";
    EXPECT_FLOAT_EQ(tabs->StyleObject()->Height(), 170);
    TsxVisualObject* page = tabItems[0]->Layout();
    EXPECT_FLOAT_EQ(page->Position()->Y(), 30);
    EXPECT_FLOAT_EQ(page->Width(), 300);
    EXPECT_FLOAT_EQ(page->Height(), 170);
}

// With margins 2, 3, 4, 5 and padding 1, the page's X is 2 + 1 = 3. Its Y is header 20 + 3 + 1 =
// 24, its width is 300 - (2 + 4) - 2 = 292, and its height is 200 - 20 - (3 + 5) - 2 = 170.
TEST_F(TabControlTest, ThePagesSitInsideTheControlsMarginsAndTheirPadding) {
    TsxTabControl* tabs = Tabs();
    TsxTabItem* tab = Tab(*tabs, "One");
    tabs->Margins()->SetRect({2, 3, 4, 5});
    tab->Layout()->Padding()->SetRect({1, 1, 1, 1});
    tabs->Realign();
    const TsxVisualObject& page = *tab->Layout();
    EXPECT_FLOAT_EQ(page.Position()->X(), 3);
    EXPECT_FLOAT_EQ(page.Position()->Y(), 20 + 3 + 1);
    EXPECT_FLOAT_EQ(page.Width(), 300 - 6 - 2);
    EXPECT_FLOAT_EQ(page.Height(), 200 - 20 - 8 - 2);
    EXPECT_TRUE(page.ClipChildren());
}

// Selection ------------------------------------------------------------------------------------

TEST_F(TabControlTest, OnlyTheSelectedTabsPageShowsAndAnotherTabSwapsThemWithOneChange) {
    // The first tab is selected by default. Moving to index 2 swaps which page is visible and
    // fires OnChange once from "tabs". Setting the same index again fires nothing.
    TsxTabControl* tabs = Tabs();
    const std::vector<TsxTabItem*> tabItems = ThreeTabs(*tabs);
    EXPECT_EQ(PagesShown(tabItems), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(tabItems[0]->IsSelected());
    tabs->SetItemIndex(2);
    EXPECT_EQ(PagesShown(tabItems), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(tabItems[0]->IsSelected());
    EXPECT_TRUE(tabItems[2]->IsSelected());
    EXPECT_EQ(tabs->SelectedTab(), tabItems[2]);
    EXPECT_EQ(Changes.Senders, std::vector<std::string>{"tabs"});
    tabs->SetItemIndex(2);
    EXPECT_EQ(Changes.Count(), 1) << "the same index fires nothing";
}

TEST_F(TabControlTest, ALeftReleaseOnATabSelectsIt) {
    TsxTabControl* tabs = Tabs();
    const std::vector<TsxTabItem*> tabItems = ThreeTabs(*tabs);
    // A right-button release and a press lost elsewhere leave index 0. Only the left click on tab
    // 1 selects it, which fires one change.
    tabItems[1]->MouseUp(mbRight, {}, 5, 5);
    tabItems[2]->EndLostPress({});
    EXPECT_EQ(tabs->ItemIndex(), 0) << "neither the right button nor a release lost elsewhere selects";
    Click(*tabItems[1], 5, 5);
    EXPECT_EQ(tabs->ItemIndex(), 1);
    EXPECT_EQ(PagesShown(tabItems), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Changes.Count(), 1);
}

TEST_F(TabControlTest, AnInvisibleTabGetsNoNumberAndItsPageIsLeftAlone) {
    TsxTabControl* tabs = Tabs();
    const std::vector<TsxTabItem*> tabItems = ThreeTabs(*tabs);
    // A hidden tab gets TabIndex -1 and the others are renumbered 0 and 1. Index 0 now selects
    // "Two", which moves to X 0, while the hidden tab's page is neither shown nor hidden.
    tabItems[0]->SetVisible(false);
    tabs->Realign();
    EXPECT_EQ(tabItems[0]->TabIndex(), -1);
    EXPECT_EQ(tabItems[1]->TabIndex(), 0);
    EXPECT_EQ(tabItems[2]->TabIndex(), 1);
    EXPECT_EQ(tabs->SelectedTab(), tabItems[1]);
    EXPECT_FLOAT_EQ(tabItems[1]->Position()->X(), 0);
    EXPECT_TRUE(tabItems[0]->Layout()->Visible()) << "the hidden tab's page keeps its state";
    EXPECT_TRUE(tabItems[1]->Layout()->Visible());
}

TEST_F(TabControlTest, AnItemIndexWithoutATabShowsNoPageAndStillReports) {
    TsxTabControl* tabs = Tabs();
    const std::vector<TsxTabItem*> tabItems = ThreeTabs(*tabs);
    // Index 5 is past the three tabs, so every page is hidden and SelectedTab is null, yet
    // OnChange still fires once.
    tabs->SetItemIndex(5);
    EXPECT_EQ(PagesShown(tabItems), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(tabs->SelectedTab(), nullptr);
    EXPECT_EQ(Changes.Count(), 1);
}

TEST_F(TabControlTest, AStyledTabMarksItselfSelectedAndShowsItsSelectedEffect) {
    TsxTabControl* tabs = Tabs();
    const std::vector<TsxTabItem*> tabItems = ThreeTabs(*tabs);
    tabs->SetItemIndex(1);
    // Collects every object under the tab's style and returns Enabled of the first glow effect
    // found. It records a failure if the style has none.
    auto selectedEffect = [](TsxTabItem& Tab) {
        std::vector<TsxObject*> all;
        Tab.StyleObject()->AddObjectsToList(all);
        for (TsxObject* obj : all)
            if (auto* glow = dynamic_cast<TsxGlowEffect*>(obj)) return glow->Enabled();
        ADD_FAILURE() << "no effect in the tab's style";
        return false;
    };
    EXPECT_TRUE(selectedEffect(*tabItems[1]));
    EXPECT_FALSE(selectedEffect(*tabItems[0]));
    // Changing the style replaces the effect, so the tab must mark the new style as selected too.
    tabItems[1]->SetResource("hudtabitemstyle");
    EXPECT_TRUE(tabItems[1]->IsSelected()) << "marked again by the new style";
    EXPECT_TRUE(selectedEffect(*tabItems[1]));
}

// Each case ties the second tab to a layout that holds it: the tab itself, its tab control, or an
// ancestor. Page() returns null for such a layout, so selecting the first tab hides none of them.
// Each pass builds its own holder and frees it afterwards.
TEST_F(TabControlTest, APageThatHoldsItsTabIsIgnored) {
    for (const char* page : {"the tab itself", "the tab control", "an ancestor"}) {
        SCOPED_TRACE(page);
        auto* holder = Make<TsxLayout>("holder");
        holder->SetBounds(0, 0, 400, 300);
        TsxTabControl* tabs = Make<TsxTabControl>("tabs", holder);
        TsxTabItem* first = Tab(*tabs, "One", false);
        TsxTabItem* second = Tab(*tabs, "Two");
        const std::string which = page;
        TsxVisualObject* self = which == "the tab itself" ? static_cast<TsxVisualObject*>(second)
                                : which == "the tab control" ? static_cast<TsxVisualObject*>(tabs)
                                                            : holder;
        second->SetLayout(self);
        tabs->SetItemIndex(0);
        EXPECT_EQ(second->Page(), nullptr);
        EXPECT_TRUE(second->Visible());
        EXPECT_TRUE(tabs->Visible());
        EXPECT_TRUE(holder->Visible());
        EXPECT_TRUE(first->IsSelected());
        holder->Free();
    }
}

// Freeing the page clears the tab's Layout, and the Realign that follows runs with no page left to
// place.
TEST_F(TabControlTest, AFreedPageIsForgotten) {
    TsxTabControl* tabs = Tabs();
    TsxTabItem* tab = Tab(*tabs, "One");
    tab->Layout()->Free();
    EXPECT_EQ(tab->Layout(), nullptr);
    tabs->Realign();
}

TEST_F(TabControlTest, TheHudPairFindsItsOwnStylesAndOffersItsOwnTabs) {
    // The HUD control and the HUD tab pick their own style resources. ItemClass names the tab
    // class each kind of control offers.
    auto* hud = Make<TsxHudTabControl>("hud");
    auto* tab = new TsxHudTabItem(nullptr);
    hud->AddObject(tab);
    tab->ApplyResource();
    EXPECT_EQ(hud->StyleObject()->ResourceName(), "hudtabcontrolstyle");
    EXPECT_EQ(tab->StyleObject()->ResourceName(), "hudtabitemstyle");
    EXPECT_EQ(hud->ItemClass(), "TsxHudTabItem");
    EXPECT_EQ(Tabs()->ItemClass(), "TsxTabItem");
}

// Painting ---------------------------------------------------------------------------------------

class TabControlPaintTest : public TabControlTest {
protected:
    // Three tabs are set up with the middle one selected. Painting goes to the recording canvas,
    // and one dirty rectangle covers the whole 400 x 400. AddedRects is emptied so that any
    // repaint request made while painting shows up.
    void SetUp() override {
        TabControlTest::SetUp();
        Control = Tabs();
        TabItems = ThreeTabs(*Control);
        Control->SetItemIndex(1);
        Scene().Canvas = Canvas.get();
        Scene().DirtyRects = {{0, 0, 400, 400}};
        Scene().AddedRects.clear();
    }
    void TearDown() override {
        // The canvas is detached before the base teardown, so the scene keeps no pointer to the
        // canvas this fixture owns.
        Scene().Canvas = nullptr;
        TabControlTest::TearDown();
    }
    // The captions drawn, with the opacity each was drawn at.
    std::vector<std::pair<std::u16string, float>> Captions() const {
        std::vector<std::pair<std::u16string, float>> captions;
        for (const TCanvasCall& c : Canvas->Calls)
            if (c.Name == "FillText") captions.emplace_back(c.Text, c.Opacity);
        return captions;
    }

    TsxTabControl* Control = nullptr;
    std::vector<TsxTabItem*> TabItems;
    TOwned<TRecordingCanvas> Canvas = NewRecordingCanvas(400, 400);
};

TEST_F(TabControlPaintTest, TheSelectedTabIsPaintedLastOverItsNeighbours) {
    // Three tabs give four captions: "Two" is drawn at opacity 0 in the first pass, then drawn
    // again at 1 after its neighbours. Its opacity is back to 1 afterwards.
    Control->PaintChildren();
    const auto captions = Captions();
    ASSERT_EQ(captions.size(), 4u);
    EXPECT_EQ(captions[1], std::make_pair(std::u16string(u"Two"), 0.0f)) << "sitting out the first pass";
    EXPECT_EQ(captions.back(), std::make_pair(std::u16string(u"Two"), 1.0f));
    EXPECT_FLOAT_EQ(TabItems[1]->Opacity(), 1);
    EXPECT_TRUE(Scene().AddedRects.empty()) << "painting asks for no repaint";
}

// Raises while the other tabs paint.
class TRaisingPaint : public TObject {
    SX_CLASS(TRaisingPaint, TObject)
public:
    // The paint fails with an exception, so each test can check what survives a failed paint.
    void Paint(TObject*, TsxCanvas*, const TsxRect&) { throw std::runtime_error("paint failed"); }
};

TEST_F(TabControlPaintTest, TheSelectedTabsOpacityComesBackWhenPaintingRaises) {
    TRaisingPaint raising;
    // The third tab's paint throws during the first pass, while the selected tab is still at
    // opacity 0. Its own and its absolute opacity must both return to 1, with no repaint
    // requested.
    TabItems[2]->OnPaint = Method<&TRaisingPaint::Paint>(&raising);
    EXPECT_THROW(Control->PaintChildren(), std::runtime_error);
    EXPECT_FLOAT_EQ(TabItems[1]->Opacity(), 1);
    EXPECT_FLOAT_EQ(TabItems[1]->GetAbsoluteOpacity(), 1);
    EXPECT_TRUE(Scene().AddedRects.empty());
}

// Design time ------------------------------------------------------------------------------------

class TNamingDesigner : public TsxDesigner {
    // Does nothing except name: UniqueName adds "7" to the base name, so the page made for a new
    // tab gets a known name.
    SX_CLASS(TNamingDesigner, TsxDesigner)
public:
    using TsxDesigner::TsxDesigner;
    void SelectObject(TComponent*, TsxObject*, const std::vector<TsxObject*>&) override {}
    void Modified(TComponent*) override {}
    std::string UniqueName(TComponent*, const std::string& BaseName) override { return BaseName + "7"; }
    bool IsSelected(TComponent*, TsxObject*) override { return false; }
};

TEST_F(TabControlTest, ATabInsertedInTheDesignerWithoutAPageGetsALayout) {
    TsxTabControl* tabs = Tabs();
    TsxTabItem* withPage = Tab(*tabs, "One");
    TsxVisualObject* page = withPage->Layout();
    // A tab that already has a page keeps it when inserted.
    withPage->DesignInsert();
    EXPECT_EQ(withPage->Layout(), page) << "a tab with a page keeps it";

    TOwned<TNamingDesigner> designer(new TNamingDesigner(nullptr));
    // The naming designer is active only in this scope. The bare tab then gets a new TsxLayout
    // under the tab control, named "TsxLayout7", and selecting it moves to index 1 and shows that
    // page.
    TScopedValue<TsxDesigner*> active(ActiveDesigner, designer.get());
    TsxTabItem* bare = Tab(*tabs, "Two", false);
    bare->DesignInsert();
    auto* made = dynamic_cast<TsxLayout*>(bare->Layout());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), tabs);
    EXPECT_EQ(made->Name(), "TsxLayout7");
    bare->DesignSelect();
    EXPECT_EQ(tabs->ItemIndex(), 1);
    EXPECT_TRUE(made->Visible());
}

// Registration -------------------------------------------------------------------------------------

TEST(TabControlRegistration, TheUnitsClassesStandInARowUnderTheirCategories) {
    // Each category must list the unit's classes side by side in the order given.
    palettefx::ExpectInARow("Controls", {"TsxTabControl"});
    palettefx::ExpectInARow("HUD", {"TsxHudTabControl"});
    palettefx::ExpectInARow("Items", {"TsxTabItem", "TsxHudTabItem"});
}

}  // namespace
