// Composes the 256-pixel icon and the 48-pixel thumbnail of every style in a
// folder from the sample picture, side by side on the window's dark
// background, and saves the sheet as a PNG for review. With "quarters" the
// picture is four coloured quarters, which shows where each corner goes.
//   glyphary_stylepreview STYLES_FOLDER SHEET.png [quarters]
#include <cstdio>
#include <cstring>

#include "app/all_units.h"
#include "app/icon_composer.h"
#include "app/style_folder.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
#include "sample_picture.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"

namespace {

constexpr int Columns = 4, CellWidth = 288, CellHeight = 344, Margin = 16;

void Place(TsxBitmap& Sheet, TsxBitmap& Image, float X, float Y) {
    const float w = static_cast<float>(Image.Width()), h = static_cast<float>(Image.Height());
    Sheet.GetCanvas()->DrawBitmap(&Image, {0, 0, w, h}, {X, Y, X + w, Y + h}, 1, false);
}

bool WriteSheet(const char* Folder, const char* FileName, bool Quarters) {
    auto styles = LoadStyles(Folder);
    if (styles.empty()) {
        std::fprintf(stderr, "glyphary_stylepreview: no styles in %s\n", Folder);
        return false;
    }
    TOwned<TsxBitmap> picture = Quarters ? QuartersPicture(512) : SamplePicture(512);
    const TIconSource source{picture.get(), 512, {0, 0, 512, 512}};
    const int rows = (static_cast<int>(styles.size()) + Columns - 1) / Columns;
    TsxBitmap sheet(Columns * CellWidth, rows * CellHeight);
    sheet.Clear(0xFF2B2B2Bu);
    TIconComposer composer;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        TIconStyle& style = *styles[i];
        TsxBitmap icon(256, 256), thumbnail(48, 48);
        composer.SetSourceDirty();
        composer.ComposeIcon(thumbnail, style.Placement, style.LayersFor(cpThumbnail), cpThumbnail, source);
        composer.ComposeIcon(icon, style.Placement, style.LayersFor(cpIcon), cpIcon, source);
        const float x = static_cast<float>(i % Columns * CellWidth + Margin);
        const float y = static_cast<float>(i / Columns * CellHeight + Margin);
        Place(sheet, icon, x, y);
        Place(sheet, thumbnail, x + 104, y + 272);
    }
    return sheet.SaveToFile(FileName);
}

}  // namespace

int main(int argc, char** argv) {
    const bool quarters = argc == 4 && std::strcmp(argv[3], "quarters") == 0;
    if (argc != 3 && !quarters) {
        std::fprintf(stderr, "usage: glyphary_stylepreview STYLES_FOLDER SHEET.png [quarters]\n");
        return 2;
    }
    CreatePlatformApplication(argc, argv);
    RegisterAllUnits();
    InitializeUnits();
    const bool written = WriteSheet(argv[1], argv[2], quarters);
    FinalizeUnits();
    DestroyPlatformApplication();
    return written ? 0 : 1;
}
