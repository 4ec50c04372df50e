/*
 * Holds one process-wide default style tree. It is created without an owner from the binary
 * resource on the first load that finds it, and freed only by sxFreeDefaultStyle.
 */
#include "scene/sx_scene_default_style.h"

#include "platform/rtl/resources.h"
#include "scene/sx_scene_create.h"
#include "scene/sx_scene_object.h"

namespace {
constexpr const char* DefaultStyleResource = "defaultsxstyle";

TsxObject* DefaultStyleRoot = nullptr;
}  // namespace

TsxObject* DefaultStyle() { return DefaultStyleRoot; }

TsxObject* sxLoadDefaultStyle() {
    if (DefaultStyleRoot || !FindResource(DefaultStyleResource)) return DefaultStyleRoot;
    TResourceStream stream(DefaultStyleResource);
    DefaultStyleRoot = sxCreateObjectFromBinStream(nullptr, stream);
    return DefaultStyleRoot;
}

void sxFreeDefaultStyle() { FreeAndNil(DefaultStyleRoot); }
