// Where the library binds one object's handler to another object's event,
// the handler's object owns the source: the source is freed with it and can
// never call into it once it is gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_brush_bitmap.h"
#include "scene/sx_classes_brush_resource.h"
#include "scene/sx_classes_brush_visual.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_transform.h"
#include "scene/sx_scene_visual.h"

namespace {
// A part of an owner, paired with the object whose handler its change event calls.
struct TBoundPart {
    TObject* Part;
    TObject* HandlerObject;
};

struct TOwnerCase {
    std::string Name;
    std::function<TObject*()> Make;
    std::function<std::vector<TBoundPart>(TObject*)> Parts;
};

// An unchecked downcast; each case passes in the object its own Make built, so the type always
// matches.
template <class T>
T* As(TObject* Owner) {
    return static_cast<T*>(Owner);
}

const TOwnerCase OwnerCases[] = {
    {"brush", [] { return new TsxBrush(sxBrushSolid, 0xFF000000); },
     [](TObject* o) {
         auto* b = As<TsxBrush>(o);
         // Data() gives the object each event's handler is bound to, and the test compares it with
         // the owner.
         return std::vector<TBoundPart>{{b->Gradient(), b->Gradient()->OnChanged.Data()},
                                        {b->Bitmap(), b->Bitmap()->OnChanged.Data()},
                                        {b->Resource(), b->Resource()->OnChanged.Data()},
                                        {b->Visual(), b->Visual()->OnChanged.Data()}};
     }},
    {"gradient", [] { return new TsxGradient(); },
     [](TObject* o) {
         auto* g = As<TsxGradient>(o);
         return std::vector<TBoundPart>{{g->StartPosition(), g->StartPosition()->OnChange.Data()},
                                        {g->StopPosition(), g->StopPosition()->OnChange.Data()},
                                        {g->RadialTransform(), g->RadialTransform()->OnChanged.Data()}};
     }},
    {"transform", [] { return new TsxTransform(); },
     [](TObject* o) {
         auto* t = As<TsxTransform>(o);
         return std::vector<TBoundPart>{{t->Position(), t->Position()->OnChange.Data()},
                                        {t->Scale(), t->Scale()->OnChange.Data()},
                                        {t->RotateCenter(), t->RotateCenter()->OnChange.Data()}};
     }},
    {"visual object", [] { return new TsxVisualObject(nullptr); },
     [](TObject* o) {
         auto* v = As<TsxVisualObject>(o);
         return std::vector<TBoundPart>{{v->Position(), v->Position()->OnChange.Data()},
                                        {v->Scale(), v->Scale()->OnChange.Data()},
                                        {v->RotateCenter(), v->RotateCenter()->OnChange.Data()},
                                        {v->Margins(), v->Margins()->OnChange.Data()},
                                        {v->Padding(), v->Padding()->OnChange.Data()}};
     }},
};

TEST(EventTargets, OwnersBindOnlyPartsTheyFreeWithThemselves) {
    for (const TOwnerCase& c : OwnerCases) {
        SCOPED_TRACE(c.Name);
        TObject* owner = c.Make();
        // Weak references, because the parts are freed with the owner and a raw pointer would then
        // dangle.
        std::vector<TWeakRef<TObject>> parts;
        for (const TBoundPart& bound : c.Parts(owner)) {
            // Each listed part's handler must be the owner's own, so no event can call into an
            // object other than the one that frees it.
            EXPECT_EQ(bound.HandlerObject, owner);
            parts.emplace_back(bound.Part);
        }
        owner->Free();
        // Every part reads as gone, which shows the owner freed each source whose event it had
        // bound.
        for (const auto& part : parts) EXPECT_FALSE(part);
    }
}
}  // namespace
