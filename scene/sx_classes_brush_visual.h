// The link of a brush to a visual object, which the brush paints with.
//
// The link is held as a TsxObject and read back as a visual object through
// TsxObject::AsVisual, so this unit does not need the visual object's class.
#pragma once

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"
#include "scene/sx_scene_link.h"

class TsxObject;
class TsxVisualObject;

class TsxVisual : public TPersistent {
    SX_CLASS(TsxVisual, TPersistent)
public:
    TsxVisual();
    ~TsxVisual() override;

    // "VisualObject", stored by the object's name.
    static void DeclareProperties(TPropertyList& p);
    // The source's link, as SetVisualObject does.
    void Assign(TPersistent* Source) override;

    // The linked object as a visual object; nullptr without a link.
    TsxVisualObject* VisualObject() const;
    TsxObject* LinkedObject() const { return FVisualObject.Get(); }
    // When Value differs: links Value, then fires OnChanged. The link goes
    // silently when the object is freed.
    void SetVisualObject(TsxObject* Value);

    TNotifyEvent OnChanged;

private:
    TsxLink<TsxObject> FVisualObject;
};
