// A window that opens the design-time editors of this folder, for trying them
// on a real display: "Language Designer..." edits a language component over a
// scene of a few captions, "Image List Designer..." an image list of three
// pictures painted here; Quit closes the window. The program runs until its
// window is closed, or for the number of seconds given first, and then writes
// what the editors left:
//   lang <current language> languages <codes separated by commas>
//   translation <code> <line>          (one per line of every language)
//   applied <code> <original> -> <its text with that language applied>
//   imagelist <count> <width>x<height>
//   picture <index> <colour of its centre as #AARRGGBB>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "controls/sx_actions.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "designers/sx_dsgn_imglist.h"
#include "designers/sx_dsgn_lang.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_lang.h"
#include "scene/sx_scene_lang_lines.h"
#include "scene/sx_scene_translate.h"
#include "tests/support/demo_window.h"

namespace {

constexpr int PictureSide = 48;

class TDesignersDemo : public TComponent {
    SX_CLASS(TDesignersDemo, TComponent)
public:
    explicit TDesignersDemo(TComponent* AOwner) : TComponent(AOwner) {
        Lang = new TsxLang(this);
        Lang->SetAutoSelect(false);
        Pictures = new TsxImageList(this);
        Pictures->SetWidth(PictureSide);
        Pictures->SetHeight(PictureSide);
        for (int i = 0; i < 3; ++i) AddPicture(i);
    }

    void LangClick(TObject* Sender) { ShowLangDesigner(Lang); }
    void ImageListClick(TObject* Sender) { ShowImageListDesigner(Pictures); }
    // Closes the window, which ends the demo.
    void QuitClick(TObject* Sender) { Window->Close(); }

    void Report() const {
        std::string codes;
        for (int i = 0; i < Lang->Languages()->Count(); ++i)
            codes += (i ? "," : "") + UTF16ToUTF8(Lang->Languages()->Get(i));
        std::printf("lang %s languages %s\n", Lang->Lang().empty() ? "-" : Lang->Lang().c_str(), codes.c_str());
        for (int i = 0; i < Lang->Languages()->Count(); ++i) {
            const std::u16string code = Lang->Languages()->Get(i);
            const TsxWideStringList* lines = Lang->GetLang(code);
            for (int k = 0; lines && k < lines->Count(); ++k)
                std::printf("translation %s %s\n", UTF16ToUTF8(code).c_str(),
                            UTF16ToUTF8(sxLangLineSource(lines->Get(k))).c_str());
        }
        for (int i = 0; i < Lang->Languages()->Count(); ++i) {
            const std::string code = UTF16ToUTF8(Lang->Languages()->Get(i));
            sxLoadLangFromStrings(Lang->GetLang(Lang->Languages()->Get(i)));
            for (int k = 0; k < Lang->SourceTexts()->Count(); ++k) {
                const std::u16string original = Lang->SourceTexts()->Get(k);
                std::printf("applied %s %s -> %s\n", code.c_str(), UTF16ToUTF8(original).c_str(),
                            UTF16ToUTF8(sxTranslate(original)).c_str());
            }
            sxResetLang();
        }
        std::printf("imagelist %d %dx%d\n", Pictures->BitmapCount(), Pictures->Width(), Pictures->Height());
        for (int i = 0; i < Pictures->BitmapCount(); ++i) {
            const TsxBitmap& picture = *Pictures->GetBitmap(i);
            const std::uint32_t p = picture.Bits()[(picture.Height() / 2) * picture.Width() + picture.Width() / 2];
            std::printf("picture %d #%02X%02X%02X%02X\n", i, p >> 24, p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
        }
        std::fflush(stdout);
    }

    TsxLang* Lang = nullptr;
    TsxImageList* Pictures = nullptr;
    TForm* Window = nullptr;

private:
    // A disc, a square and a diamond in warm to cool colours.
    void AddPicture(int Kind) {
        TsxBitmap picture(PictureSide, PictureSide);
        const std::uint32_t colours[] = {0xFF3C5CE8u, 0xFF4CB85Cu, 0xFFE0903Cu};
        const float c = PictureSide / 2.0f;
        for (int y = 0; y < PictureSide; ++y)
            for (int x = 0; x < PictureSide; ++x) {
                const float dx = x + 0.5f - c, dy = y + 0.5f - c;
                const bool inside = Kind == 0   ? dx * dx + dy * dy < 20 * 20
                                    : Kind == 1 ? std::abs(dx) < 18 && std::abs(dy) < 18
                                                : std::abs(dx) + std::abs(dy) < 22;
                picture.Bits()[y * PictureSide + x] = inside ? colours[Kind] : 0;
            }
        picture.BitmapChanged();
        Pictures->AddBitmap(&picture);
    }
};

TsxButton* AddButton(TComponent* Owner, TsxObject* Parent, const char16_t* Text, float X, float Y, float W) {
    auto* button = new TsxButton(Owner);
    Parent->AddObject(button);
    button->SetBounds(X, Y, W, 26);
    button->SetText(Text);
    return button;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    TDemoWindow window(argc, argv, "Designers", 420, 220);
    TOwned<TDesignersDemo> demo(new TDesignersDemo(nullptr));
    TsxScene& scene = window.Scene();
    auto* root = new TsxBackground(scene.Owner());
    scene.AddObject(root);
    auto* title = new TsxLabel(scene.Owner());
    root->AddObject(title);
    title->SetBounds(20, 16, 380, 20);
    // The captions are texts for the language designer to translate; Open
    // and Save have nothing to open or save here.
    title->SetText(u"Open and Save only show how they look; Quit ends the demo.");
    AddButton(scene.Owner(), root, u"Open", 20, 50, 90);
    AddButton(scene.Owner(), root, u"Save", 120, 50, 90);
    demo->Window = &window.Form();
    AddButton(scene.Owner(), root, u"Quit", 220, 50, 90)->OnClick = Method<&TDesignersDemo::QuitClick>(demo.get());
    auto* zoom = new TsxLabel(scene.Owner());
    root->AddObject(zoom);
    zoom->SetBounds(320, 54, 90, 20);
    zoom->SetText(u"Zoom=100%");
    AddButton(scene.Owner(), root, u"Language Designer...", 20, 120, 180)->OnClick =
        Method<&TDesignersDemo::LangClick>(demo.get());
    AddButton(scene.Owner(), root, u"Image List Designer...", 220, 120, 180)->OnClick =
        Method<&TDesignersDemo::ImageListClick>(demo.get());
    window.Run(seconds);
    demo->Report();
    return 0;
}
