// The link of a brush to a visual object, which the brush paints with.
//
// The link is held as a TsxObject and read back as a visual object through
// TsxObject::AsVisual, so this unit does not need the visual object's class.
#pragma once

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"
#include "scene/sx_scene_object_link.h"

class TsxObject;
class TsxVisualObject;

class TsxVisual : public TPersistent, public IsxObjectLink {
    SX_CLASS(TsxVisual, TPersistent)
public:
    TsxVisual() = default;
    ~TsxVisual() override;

    // "VisualObject", stored by the object's name.
    static void DeclareProperties(TPropertyList& p);
    // The source's link, as SetVisualObject does.
    void Assign(TPersistent* Source) override;

    // The linked object as a visual object; nullptr without a link.
    TsxVisualObject* VisualObject() const;
    TsxObject* LinkedObject() const { return FVisualObject; }
    // When Value differs: leaves the old object, links Value, fires OnChanged.
    void SetVisualObject(TsxObject* Value);
    // The linked object is being freed: the link goes silently.
    void ObjectFreed(TsxObject* Obj) override;

    TNotifyEvent OnChanged;

private:
    TsxObject* FVisualObject = nullptr;
};
