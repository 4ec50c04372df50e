// TsxResources: the tree from text, "ResourcesBin", style files and the
// scenes told of changes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/rtl/sysutils.h"
#include "scene/sx_scene_resources.h"
#include "scene/sx_scene_visual.h"
#include "styled_scene_fixture.h"
#include "tests/scene/stream_text.h"

using namespace stylefx;

namespace {

// Tests TsxResources, which builds a style tree from the text in its Resource list, saves either
// that text or the tree alone as "ResourcesBin", reads a style file named by FileName, and calls
// UpdateStyle on each scene registered with it. Both fixtures derive from StyledTest, whose
// Scene() hears of every change made through Resources(); SetStyleText, SaveAsText and
// LoadFromText carry text in and out. StyleChild returns the visual form of one child of the style
// root, so it needs a root that has that child. ResourcesFile adds a per-process temporary path
// and its twin beside the executable, and removes both folders after each test.
TsxVisualObject* StyleChild(TsxResources& Resources, int Index) {
    return Resources.StyleRoot()->GetChild(Index)->AsVisual();
}

// Groups the in-memory tests under one name, with no setup beyond StyledTest.
class StyleResources : public StyledTest {};

TEST_F(StyleResources, TextBuildsTheTreeWithDesignHideCleared) {
    SetStyleText(Resources(), ProbeStyleText(7));
    ASSERT_NE(Resources().StyleRoot(), nullptr);
    EXPECT_EQ(Resources().StyleRoot()->ClassName(), "TsxLayout");
    // Stored with DesignHide set: cleared on the whole tree.
    EXPECT_FALSE(StyleChild(Resources(), 0)->DesignHide());
    EXPECT_EQ(Resources().StyleRoot()->Owner(), nullptr);
}

TEST_F(StyleResources, ResourcesBinHoldsTheTreeAndReadsBackWithDesignHideCleared) {
    SetStyleText(Resources(), ProbeStyleText(7, 9));
    // DesignHide is set on the whole tree before saving, so the reads below show that loading
    // clears it rather than keeping what was stored.
    Resources().StyleRoot()->AsVisual()->SetDesignHideRecursive(true);
    // Written without the text, the tree alone travels in "ResourcesBin".
    static_cast<TStringList*>(Resources().Resource())->OnChange = nullptr;
    Resources().Resource()->Clear();
    const std::string text = SaveAsText(Resources());
    EXPECT_NE(text.find("ResourcesBin = {"), std::string::npos) << text;
    EXPECT_EQ(text.find("Resource.Strings"), std::string::npos) << text;

    // A fresh component with no owner reads the text, so nothing it shares with Resources() can
    // make the checks pass.
    TOwned<TsxResources> copy(new TsxResources(nullptr));
    LoadFromText(*copy, text);
    ASSERT_NE(copy->StyleRoot(), nullptr);
    EXPECT_EQ(copy->StyleRoot()->GetChildrenCount(), 2);
    EXPECT_EQ(StyleChild(*copy, 0)->ResourceName(), "probebuttonstyle");
    // ProbeStyleText(7, 9) yields two children whose tags are the two numbers, which shows the
    // children come back in order.
    EXPECT_EQ(StyleChild(*copy, 0)->Tag(), 7);
    EXPECT_EQ(StyleChild(*copy, 1)->Tag(), 9);
    EXPECT_FALSE(copy->StyleRoot()->AsVisual()->DesignHide());
    EXPECT_FALSE(StyleChild(*copy, 0)->DesignHide());
    // The grandchild check shows the clearing reaches below the first level of the tree.
    EXPECT_FALSE(StyleChild(*copy, 0)->GetChild(0)->AsVisual()->DesignHide());
}

TEST_F(StyleResources, AnEmptyTreeWritesNoResourcesBin) {
    const std::string text = SaveAsText(Resources());
    // With neither text nor tree, the save holds only the object header and its end, with no
    // property lines.
    EXPECT_EQ(text, "object TsxResources\nend\n");
    TOwned<TsxResources> copy(new TsxResources(nullptr));
    LoadFromText(*copy, text);
    EXPECT_EQ(copy->StyleRoot(), nullptr);
}

// When the text is kept, the save writes it as Resource.Strings, and reading that text rebuilds
// the tree from it.
TEST_F(StyleResources, TheTextIsStoredAndRebuildsTheTreeWhenRead) {
    SetStyleText(Resources(), ProbeStyleText(7));
    const std::string text = SaveAsText(Resources());
    EXPECT_NE(text.find("Resource.Strings = ("), std::string::npos) << text;
    TOwned<TsxResources> copy(new TsxResources(nullptr));
    LoadFromText(*copy, text);
    ASSERT_NE(copy->StyleRoot(), nullptr);
    EXPECT_EQ(StyleChild(*copy, 0)->Tag(), 7);
}

TEST_F(StyleResources, ATextThatYieldsNoTreeKeepsTheOldOneAndStillTellsTheScenes) {
    SetStyleText(Resources(), ProbeStyleText(7));
    TsxObject* root = Resources().StyleRoot();
    // The count is taken first so that the checks measure only the calls made by the following
    // SetStyleText calls.
    const int told = Scene().UpdateStyleCalls;
    // A text naming an unknown class yields no tree: the old root stays, the very same pointer,
    // yet the scenes are still told once.
    SetStyleText(Resources(), "object TsxNoSuchClass\nend\n");
    EXPECT_EQ(Resources().StyleRoot(), root);
    EXPECT_EQ(Scene().UpdateStyleCalls, told + 1);

    // An empty text empties the tree, and the scenes hear of it too.
    SetStyleText(Resources(), "");
    EXPECT_EQ(Resources().StyleRoot(), nullptr);
    EXPECT_EQ(Scene().UpdateStyleCalls, told + 2);
}

TEST_F(StyleResources, UpdateResourceHandsAnEditedTreeBack) {
    SetStyleText(Resources(), ProbeStyleText(7));
    StyleChild(Resources(), 0)->SetTag(42);
    // UpdateResource writes the edited tree back into the text, and the tree still carries tag 42
    // afterwards, so the rewrite does not rebuild it from older text.
    Resources().UpdateResource();
    EXPECT_NE(Resources().Resource()->Text().find("Tag = 42"), std::string::npos);
    EXPECT_EQ(StyleChild(Resources(), 0)->Tag(), 42);
}

TEST_F(StyleResources, TwoScenesAreBothRestyledAndATwiceRegisteredOneTwice) {
    TOwned<TStyledScene> other(new TStyledScene());
    other->Style = &Resources();
    // AddSceneRef keeps duplicates: the same scene added twice has two entries, and each entry
    // leads to its own UpdateStyle call.
    Resources().AddSceneRef(other.get());
    Resources().AddSceneRef(other.get());
    auto* first = MakeControl<TsxProbeButton>("first");
    // This control lives in the second scene, so its style can only come from Resources() through
    // that scene's link.
    auto* second = visualfx::MakeVisual<TsxProbeButton>(nullptr, "second", 0, 0, 10, 10, other.get());

    SetStyleText(Resources(), ProbeStyleText(7));
    EXPECT_EQ(Scene().UpdateStyleCalls, 1);
    EXPECT_EQ(other->UpdateStyleCalls, 2);
    ASSERT_NE(first->StyleObject(), nullptr);
    ASSERT_NE(second->StyleObject(), nullptr);
    EXPECT_EQ(second->StyleObject()->Tag(), 7);

    // Leaving removes every entry of the scene.
    Resources().RemoveSceneRef(other.get());
    SetStyleText(Resources(), ProbeStyleText(8));
    // The count stays at 2: after removal neither entry of the scene is called.
    EXPECT_EQ(other->UpdateStyleCalls, 2);
    // The fixture scene's control still picks up the new tag 8, so removing one scene leaves the
    // others registered.
    EXPECT_EQ(first->StyleObject()->Tag(), 8);
}

// Style files ---------------------------------------------------------------------

namespace fs = std::filesystem;

class ResourcesFile : public StyledTest {
protected:
    void SetUp() override {
        StyledTest::SetUp();
        // The process id in the folder name keeps test processes running side by side apart.
        const std::string unique = "glyphary_style_" + std::to_string(getpid());
        FPath = (fs::temp_directory_path() / unique / "style.txt").string();
        // ExtractFilePath of the executable with the absolute FPath appended gives a second path,
        // below the executable's folder, which mirrors FPath.
        FBesideExecutable = ExtractFilePath(ExecutableFileName()) + FPath;
    }
    void TearDown() override {
        // Removes the per-process folder in the temporary directory along with the style file in
        // it.
        fs::remove_all(fs::path(FPath).parent_path());
        // The folder above ours beside the executable stays: test processes running at
        // the same time create their own folders in it.
        fs::remove_all(fs::path(FBesideExecutable).parent_path());
        StyledTest::TearDown();
    }
    static void Write(const std::string& Path, const std::string& Text) {
        // The parent folders are created first, because a std::ofstream does not create missing
        // folders.
        fs::create_directories(fs::path(Path).parent_path());
        std::ofstream(Path) << Text;
    }
    int LoadedTag() {
        TsxObject* root = Resources().StyleRoot();
        // Returns -1 when no tree is loaded, otherwise the tag of the root's first child, which
        // tells which file was read.
        return root ? static_cast<int>(root->GetChild(0)->Tag()) : -1;
    }

    std::string FPath;
    std::string FBesideExecutable;
};

TEST_F(ResourcesFile, AFileBesideTheExecutableIsPreferredOverThePath) {
    // The name taken beside the executable is another file than the path itself.
    ASSERT_NE(FBesideExecutable, FPath);
    Write(FPath, ProbeStyleText(2));
    // Tag 1 is written beside the executable and tag 2 at the path itself, so the loaded tag names
    // the file that won.
    Write(FBesideExecutable, ProbeStyleText(1));
    Resources().SetFileName(FPath);
    EXPECT_EQ(LoadedTag(), 1);

    fs::remove(FBesideExecutable);
    // The name is cleared first, because setting the same name again does not reload, as the next
    // test shows.
    Resources().SetFileName("");
    Resources().SetFileName(FPath);
    EXPECT_EQ(LoadedTag(), 2);
}

TEST_F(ResourcesFile, TheSameNameDoesNotReloadAndAMissingFileIsIgnored) {
    Write(FPath, ProbeStyleText(2));
    Resources().SetFileName(FPath);
    EXPECT_EQ(LoadedTag(), 2);
    // The file now holds tag 3, but the unchanged name keeps the tree loaded earlier with tag 2.
    Write(FPath, ProbeStyleText(3));
    Resources().SetFileName(FPath);
    EXPECT_EQ(LoadedTag(), 2);

    // A name with no file behind it leaves the loaded tree as it was.
    Resources().SetFileName(FPath + ".missing");
    EXPECT_EQ(LoadedTag(), 2);
}

TEST_F(ResourcesFile, WhileTheFormIsReadTheFileWaitsForTheEnd) {
    Write(FPath, ProbeStyleText(2));
    // FileName is set while the form is being read; the file is expected to be read once loading
    // ends.
    LoadFromText(Resources(), "object TsxResources\n  FileName = '" + FPath + "'\nend\n");
    EXPECT_EQ(Resources().FileName(), FPath);
    EXPECT_EQ(LoadedTag(), 2);

    TOwned<TsxResources> loading(new TsxResources(nullptr));
    // csLoading is set by hand, so SetFileName only stores the name, and nothing is read until
    // Loaded is called.
    loading->SetComponentStateFlag(csLoading, true);
    loading->SetFileName(FPath);
    EXPECT_EQ(loading->StyleRoot(), nullptr);
    loading->Loaded();
    EXPECT_NE(loading->StyleRoot(), nullptr);
}

}  // namespace
