// Style trees cloned for the controls: every style the program, the default
// style and the demos use, and a small tree with a part of every kind, must
// come out of a clone as they came out of the stream clone used before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/main_theme.h"
#include "designers/sx_dsgn_lang.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_resources.h"
#include "tests/scene/stream_text.h"

namespace {

// A root that publishes a handler, so that event bindings are cloned.
class TCloneRoot : public TsxLayout {
    SX_CLASS(TCloneRoot, TsxLayout)
public:
    using TsxLayout::TsxLayout;
    static void DeclareMethods(TMethodList& m) { m.Add<&TCloneRoot::PartClick>("PartClick"); }
    void PartClick(TObject*) {}

protected:
    ~TCloneRoot() override = default;
};

struct TNameClearer : TObject {
    void Clear(TReader*, TComponent*, std::string& Name) { Name.clear(); }
};

// The clone as it was made before: the object written to a binary stream and
// read back into a new instance, every name cleared.
TsxObject* StreamClone(TsxObject* Source, TComponent* Owner) {
    TMemoryStream stream;
    Source->SaveToBinStream(stream);
    stream.SetPosition(0);
    TNameClearer clearer;
    TReader reader(stream, 1024);
    reader.OnSetName = Method<&TNameClearer::Clear>(&clearer);
    TOwned<TsxObject> copy(static_cast<TsxObject*>(Source->ClassType()->CreateComponent(Owner)));
    reader.ReadRootComponent(copy.get());
    return copy.release();
}

std::string Written(TsxObject* Obj) {
    TMemoryStream text;
    Obj->SaveToTextStream(text);
    return text.DataString();
}

// Compares both clones of Root and of every object in its tree that a control
// can find by resource name; answers how many were compared.
int ExpectClonesAsBefore(TsxObject* Root, const std::string& What) {
    std::vector<TsxObject*> objects;
    Root->AddObjectsToList(objects);
    TComponent owner(nullptr);
    int compared = 0;
    for (TsxObject* obj : objects) {
        if (obj != Root && obj->ResourceName().empty()) continue;
        TOwned<TsxObject> before(StreamClone(obj, &owner));
        TOwned<TsxObject> now(obj->Clone(&owner));
        EXPECT_EQ(Written(now.get()), Written(before.get())) << What << ": " << obj->ResourceName();
        ++compared;
    }
    return compared;
}

void Paint(TsxBitmap& Bitmap, int Width, int Height, std::uint32_t Alpha) {
    Bitmap.SetSize(Width, Height);
    std::uint32_t* bits = Bitmap.Bits();
    for (int i = 0; i < Width * Height; ++i)
        bits[i] = Alpha << 24 | static_cast<std::uint32_t>(i * 37 % 256) << 16 |
                  static_cast<std::uint32_t>(i * 91 % 256) << 8 | static_cast<std::uint32_t>(i * 13 % 256);
    Bitmap.BitmapChanged();
}

TEST(StyleClone, EveryShippedStyleClonesAsTheStreamCloneDid) {
    TsxResources theme(nullptr), panels(nullptr), lang(nullptr);
    LoadMainTheme(theme);
    LoadMainPanels(panels);
    LoadLangDesignerStyle(lang);
    const struct {
        const char* What;
        TsxObject* Root;
    } styles[] = {
        {"default style", sxLoadDefaultStyle()},
        {"main theme", theme.StyleRoot()},
        {"main panels", panels.StyleRoot()},
        {"language designer style", lang.StyleRoot()},
    };
    for (const auto& style : styles) {
        ASSERT_NE(style.Root, nullptr) << style.What;
        EXPECT_GT(ExpectClonesAsBefore(style.Root, style.What), 1) << style.What;
    }
}

TEST(StyleClone, PartsOfEveryKindCloneAsTheStreamCloneDid) {
    TOwned<TCloneRoot> root(new TCloneRoot(nullptr));
    LoadFromText(*root,
                 "object TCloneRoot\n"
                 "  Width = 64.0\n"
                 "  Opacity = 1.0\n"
                 "  OnClick = PartClick\n"
                 "  object TsxRectangle\n"
                 "    ResourceName = 'framestyle'\n"
                 "    Fill.Style = sxBrushGradient\n"
                 "    Fill.Gradient.Points = <\n"
                 "      item\n"
                 "        Color = '#80FF0000'\n"
                 "      end\n"
                 "      item\n"
                 "        Color = '#FF00FF00'\n"
                 "        Offset = 0.25\n"
                 "      end\n"
                 "      item\n"
                 "        Color = '#FF0000FF'\n"
                 "        Offset = 1.0\n"
                 "      end>\n"
                 "    Stroke.Style = sxBrushNone\n"
                 "    HitTest = False\n"
                 "    OnClick = PartClick\n"
                 "    object TsxFloatAnimation\n"
                 "      Duration = 0.15\n"
                 "      Trigger = 'IsMouseOver=true'\n"
                 "      StopValue = 0.5\n"
                 "      PropertyName = 'Opacity'\n"
                 "    end\n"
                 "  end\n"
                 "  object TsxText\n"
                 "    Text = 'Gr'#252#223'e'\n"
                 "    Font.Family = 'Sans'\n"
                 "    Font.Size = 14.0\n"
                 "    Font.Style = sxFontBold\n"
                 "  end\n"
                 "  object TsxPath\n"
                 "  end\n"
                 "  object TsxImage\n"
                 "  end\n"
                 "  object TsxImage\n"
                 "  end\n"
                 "  object TsxRectangle\n"
                 "    Width = 9.0\n"
                 "  end\n"
                 "end\n");
    ASSERT_EQ(root->GetChildrenCount(), 6);
    TsxPathData* path = static_cast<TsxPath*>(root->GetChild(2))->Data();
    path->MoveTo({0, 0});
    path->LineTo({10, 5});
    path->CurveTo({12, 6}, {14, 9}, {3, 11});
    path->ClosePath();
    // An opaque picture is stored lossily, a translucent one losslessly.
    Paint(*static_cast<TsxImage*>(root->GetChild(3))->Bitmap(), 7, 5, 0xFF);
    Paint(*static_cast<TsxImage*>(root->GetChild(4))->Bitmap(), 6, 4, 0x80);
    root->GetChild(5)->SetStored(false);

    EXPECT_EQ(ExpectClonesAsBefore(root.get(), "parts of every kind"), 2);
    TComponent owner(nullptr);
    TOwned<TsxObject> clone(root->Clone(&owner));
    EXPECT_EQ(clone->GetChildrenCount(), 5) << "an object that is not stored is not cloned";
    // The comparison above saw every kind of part.
    const std::string written = Written(clone.get());
    for (const char* part : {"OnClick = PartClick", "Fill.Gradient.Points", "Font.Family", "Data.Path", "Bitmap.PNG"})
        EXPECT_NE(written.find(part), std::string::npos) << part;
}

}  // namespace
