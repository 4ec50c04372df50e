// Composing a style for the current selection of the picture view.
#include "app/icon_composer.h"
#include "app/main_form.h"
#include "app/style_item.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_selection.h"

void TfrmMain::ComposeIcon(TsxBitmap& Target, TsxStyleItem& Item, TComposePass Pass) {
    const TIconSource source{imageSource->Bitmap(), imageSource->Width(), selectionSource->GetParentedRect()};
    // LayersFor gives the 48 or 256 layers to match the pass, so the layer sizes match the target
    // the composer builds.
    FComposer->ComposeIcon(Target, Item.Style().Placement, Item.Style().LayersFor(Pass), Pass, source);
}

bool TfrmMain::SourceDirty() const { return FComposer->SourceDirty(); }

TsxBitmap* TfrmMain::Source256() const { return FComposer->Source256(); }
