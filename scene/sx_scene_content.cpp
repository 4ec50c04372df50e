/*
 * Keeps realignment from looping: the content and its parent realign each other once, guarded by
 * FRealigning, and never while loading.
 */
#include "scene/sx_scene_content.h"

#include "platform/rtl/filer_scopes.h"

TsxContent::TsxContent(TComponent* AOwner) : TsxVisualObject(AOwner) {}

void TsxContent::Realign() {
    if (Parent() && !Parent()->InState(csLoading)) TsxVisualObject::Realign();
    if (FRealigning || InState(csLoading)) return;
    TScopedValue<bool> guard(FRealigning, true);
    TsxVisualObject* parent = VisualParent();
    if (parent && !parent->InState(csLoading)) parent->Realign();
}
