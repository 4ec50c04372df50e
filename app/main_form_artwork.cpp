// The window's artwork and looks, put into the components the stored form
// made: the two style trees, the background tile, the pictures of the Load
// and Save buttons and of "All Sizes", and the path glyphs of the flip and
// turn buttons.
#include "app/main_form.h"
#include "app/main_theme.h"
#include "app/main_theme_artwork.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_brush_bitmap.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_background.h"

namespace {
void DrawInto(TsxImage& Image, void (*Draw)(TsxBitmap&)) {
    TsxBitmap& bitmap = *Image.Bitmap();
    bitmap.SetSize(static_cast<int>(Image.Width()), static_cast<int>(Image.Height()));
    Draw(bitmap);
    bitmap.BitmapChanged();
}

void PaintGlyphShape(TsxPath& Path, const TGlyphShape& Shape) {
    Path.Data()->SetData(Shape.Path);
    if (*Shape.Fill)
        Path.Fill()->SetColor(Shape.Fill);
    else
        Path.Fill()->SetStyle(sxBrushNone);
    if (*Shape.Stroke)
        Path.Stroke()->SetColor(Shape.Stroke);
    else
        Path.Stroke()->SetStyle(sxBrushNone);
}
}  // namespace

void TfrmMain::InstallArtwork() {
    LoadMainTheme(*sxResources1);
    LoadMainPanels(*sxResources2);

    TsxBrush tile(sxBrushBitmap, 0);
    DrawBackgroundTile(*tile.Bitmap()->Bitmap());
    tile.Bitmap()->SetWrapMode(sxWrapTile);
    dynamic_cast<TsxBackground&>(*Root1).SetFill(&tile);

    DrawInto(*Image3, &DrawLoadGlyph);
    DrawInto(*Image4, &DrawSaveGlyph);
    DrawInto(*Image2, &DrawAllSizesGlyph);

    const std::pair<const char*, const TGlyphShape*> glyphs[] = {
        {"flipVertOutline", &FlipGlyph[0]}, {"flipVertFilled", &FlipGlyph[1]},
        {"flipHorzOutline", &FlipGlyph[0]}, {"flipHorzFilled", &FlipGlyph[1]},
        {"rotateLeftPath", &TurnLeftGlyph}, {"rotateRightPath", &TurnRightGlyph}};
    for (const auto& [name, shape] : glyphs) {
        TsxPath* path = nullptr;
        PaintGlyphShape(*Stored(path, name), *shape);
    }
}
