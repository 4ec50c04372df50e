// The language designer's own style tree and the texture of its root.
#include <cstdint>

#include "designers/sx_dsgn_lang.h"
#include "platform/rtl/resources.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_brush_bitmap.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene_create.h"
#include "scene/sx_scene_resources.h"

namespace {
constexpr const char* LangDesignerStyleResource = "sxlangdesigner_style";
constexpr int TileSize = 64;
constexpr int BaseGrey = 0x2C;
// How far the grain strays from the base grey, either way.
constexpr int Grain = 5;

// A repeatable scatter of the pixel's place, 0 to 255; the same place on
// opposite edges of the tile meets its neighbour's, so the tile is seamless.
int Scatter(int X, int Y) {
    std::uint32_t h = static_cast<std::uint32_t>(X % TileSize) * 374761393u +
                      static_cast<std::uint32_t>(Y % TileSize) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}
}  // namespace

void DrawLangDesignerTile(TsxBitmap& Tile) {
    Tile.SetSize(TileSize, TileSize);
    for (int y = 0; y < TileSize; ++y) {
        std::uint32_t* row = Tile.Bits() + static_cast<std::size_t>(y) * TileSize;
        for (int x = 0; x < TileSize; ++x) {
            // A faint diagonal weave under the grain.
            const int weave = ((x + y) % 8 < 4) ? 1 : -1;
            const int grey = BaseGrey + weave + (Scatter(x, y) * (2 * Grain + 1)) / 256 - Grain;
            const auto g = static_cast<std::uint32_t>(grey);
            row[x] = 0xFF000000u | (g + 2) << 16 | g << 8 | g;
        }
    }
    Tile.BitmapChanged();
}

void LoadLangDesignerStyle(TsxResources& Resources) {
    TResourceStream stream(LangDesignerStyleResource);
    TsxObject* root = sxCreateObjectFromBinStream(nullptr, stream);
    if (!root) throw EReadError(std::string("The style tree ") + LangDesignerStyleResource + " cannot be read");
    if (auto* rectangle = dynamic_cast<TsxRectangle*>(root)) DrawLangDesignerTile(*rectangle->Fill()->Bitmap()->Bitmap());
    Resources.SetStyleRoot(root);
}
