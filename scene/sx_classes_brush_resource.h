// The link of a brush to a named TsxBrushObject, whose brush it paints with.
#pragma once

#include <string>

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"
#include "scene/sx_scene_resource_link.h"

class TsxBrush;
class TsxBrushObject;

class TsxBrushResource : public TPersistent {
    SX_CLASS(TsxBrushResource, TPersistent)
public:
    // Out of line: the link needs the object's class.
    TsxBrushResource();
    ~TsxBrushResource() override;

    // "Resource" is not stored; the link is found again by "ResourceName".
    static void DeclareProperties(TPropertyList& p);
    // The source's link, then its name.
    void Assign(TPersistent* Source) override;

    TsxBrushObject* Resource() const { return FLink.Object(); }
    // Links Value (nil unlinks), taking over its ResourceName. Fires nothing.
    void SetResource(TsxBrushObject* Value);
    const std::string& GetResourceName() const { return FLink.Name; }
    // Stores the name; an existing link stays and keeps deciding GetBrush.
    void SetResourceName(const std::string& Value) { FLink.Name = Value; }
    // The linked object's brush; unlinked with a name, links the
    // TsxBrushObject found by that name first. nullptr when there is none.
    // When the linked object is freed the link goes and the name stays.
    TsxBrush* GetBrush();

    // Never fired; the brush listens to it like to its other parts.
    TNotifyEvent OnChanged;

private:
    TsxResourceLink<TsxBrushObject> FLink;
};
