// TsxCustomScene: a new object of a registered class put into the design
// view, from the design menu or from other design code (IsxScene).
//
// The designer hook, the selection event and the objects' design hooks may
// free anything, the scene and the new object included: each is followed by
// a check.
#include <string>

#include "platform/rtl/typinfo.h"
#include "platform/ui/controls.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_designer.h"
#include "scene/sx_scene_visual.h"

namespace {
// The class name less its "Tsx".
std::string ShortClassName(const TsxObject& Obj) { return Obj.ClassName().substr(3); }

// An object whose class publishes a text property "Text" shows its class.
void CaptionWithClassName(TsxObject& Obj) {
    const TPropInfo* text = GetPropInfo(&Obj, "Text");
    if (text && (text->Kind == tkString || text->Kind == tkWString)) SetStrProp(&Obj, *text, ShortClassName(Obj));
}
}  // namespace

void TsxCustomScene::InsertObject(const std::string& ClassName) {
    const TClass objectClass = GetClass(ClassName);
    if (!objectClass || !objectClass->InheritsFrom(TsxObject::StaticClass())) return;
    try {
        if (FSelected.Get())
            InsertIntoSelection(objectClass);
        else if (GetChildrenCount() == 0)
            InsertAsRoot(objectClass);
    } catch (...) {
        // What was done before the failure stays; the scene may be gone.
    }
}

void TsxCustomScene::InsertIntoSelection(TClass ObjectClass) {
    TWeakRef<TsxCustomScene> self(this);
    TWeakRef<TsxVisualObject> selection(FSelected.Get());
    TComponent* owner = Owner();
    TWeakRef<TsxObject> inserted(static_cast<TsxObject*>(ObjectClass->CreateComponent(owner)));
    selection->AddObject(inserted.Get());
    if (ActiveDesigner) {
        inserted->SetName(ActiveDesigner->UniqueName(owner, inserted->ClassName()));
        if (!self || !inserted || !ReportInserted(inserted.Get())) return;
    }
    TsxVisualObject* visual = inserted->AsVisual();
    if (visual) {
        CaptionWithClassName(*visual);
        // Items go where their list puts them, not at the pointer.
        const bool item = visual->ClassName().find("Item") != std::string::npos;
        if (dynamic_cast<TWinControl*>(owner) && FDesignMenuPoint.X > 0 && !item && selection) {
            const TPoint client = ScreenToClient(FDesignMenuPoint);
            const TsxPoint at{static_cast<float>(client.X), static_cast<float>(client.Y)};
            const TsxRect area{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
            if (sxPtInRect(at, area)) visual->Position()->SetPoint(selection->AbsoluteToLocal(at));
        }
    }
    FDesignMenuPoint = {-1, -1};
    if (visual) SelectInserted(visual, true);
}

void TsxCustomScene::InsertAsRoot(TClass ObjectClass) {
    TWeakRef<TsxCustomScene> self(this);
    TComponent* owner = Owner();
    TWeakRef<TsxObject> inserted(static_cast<TsxObject*>(ObjectClass->CreateComponent(owner)));
    if (ActiveDesigner) {
        inserted->SetName(ActiveDesigner->UniqueName(owner, inserted->ClassName()));
        if (!self || !inserted) return;
    }
    AddObject(inserted.Get());
    if (ActiveDesigner && !ReportInserted(inserted.Get())) return;
    TsxVisualObject* visual = inserted->AsVisual();
    if (auto* window = dynamic_cast<TWinControl*>(owner); visual && window && FDesignMenuPoint.X > 0) {
        const TPoint client = window->ScreenToClient(FDesignMenuPoint);
        visual->Position()->SetPoint({static_cast<float>(client.X), static_cast<float>(client.Y)});
    }
    FDesignMenuPoint = {-1, -1};
    if (visual) SelectInserted(visual, false);
}

bool TsxCustomScene::ReportInserted(TsxObject* Obj) {
    TWeakRef<TsxCustomScene> self(this);
    TWeakRef<TsxObject> obj(Obj);
    ReportSelection(Obj, {});
    if (!self || !obj) return false;
    if (OnSelectionChange) OnSelectionChange(this);
    if (!self || !obj) return false;
    ReportModified();
    return self && obj;
}

void TsxCustomScene::SelectInserted(TsxVisualObject* Obj, bool TellInserted) {
    TWeakRef<TsxCustomScene> self(this);
    TWeakRef<TsxVisualObject> obj(Obj);
    if (TsxVisualObject* old = FSelected.Get()) old->Repaint();
    FSelected.Reset(Obj);
    Obj->DesignSelect();
    if (!self || !obj) return;
    if (TellInserted) {
        Obj->DesignInsert();
        if (!self || !obj) return;
    }
    Obj->RecalcUpdateRect();
    Obj->Repaint();
}
