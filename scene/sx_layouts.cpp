/*
 * Paints the designer frame of invisible containers and registers the layout classes, along with
 * the scroll-box classes handed over from outside. The scroll-box list lives in a function-local
 * static, so it exists whenever sxSetScrollBoxClasses is called. If the unit has already
 * initialised, that call registers the classes at once; otherwise sxRegisterLayouts registers them
 * after its own layout classes.
 */
#include "scene/sx_layouts.h"

#include "platform/rtl/units.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene_registry.h"

namespace {
constexpr TsxColor DesignFrameColor = 0xA0909090;

std::vector<TClass>& ScrollBoxClasses() {
    static std::vector<TClass> classes;
    return classes;
}

void RegisterScrollBoxes(const std::vector<TClass>& Classes) {
    for (TClass c : Classes) {
        sxRegisterObject("Controls", c);
        // Each class goes both to the scene palette category and to the general class registry.
        RegisterClass(c);
    }
}
}  // namespace

// Sets HitTest to false, matching the Default(false) declared for the property below.
TsxLayout::TsxLayout(TComponent* AOwner) : TsxVisualObject(AOwner) { SetHitTest(false); }

void TsxLayout::DeclareProperties(TPropertyList& p) {
    p.Bool("HitTest", &TsxLayout::HitTest, &TsxLayout::SetHitTest).Default(false);
}

void TsxLayout::Paint() { sxPaintLayoutDesignFrame(*this); }

TsxSplitLayout::TsxSplitLayout(TComponent* AOwner) : TsxVisualObject(AOwner) { SetHitTest(false); }

void TsxSplitLayout::DeclareProperties(TPropertyList& p) {
    p.Bool("HitTest", &TsxSplitLayout::HitTest, &TsxSplitLayout::SetHitTest).Default(false);
}

void sxPaintLayoutDesignFrame(TsxVisualObject& Layout) {
    IsxScene* scene = Layout.Scene();
    if (!scene || !scene->GetDesignTime() || Layout.Locked() || Layout.InPaintTo()) return;
    TsxCanvas* canvas = Layout.Canvas();
    if (!canvas) return;
    TsxRect r = Layout.GetLocalRect();
    // A one-unit line on pixel centres.
    sxInflateRect(r, -0.5f, -0.5f);
    // The frame leaves the canvas as it found it for whatever paints next.
    const int state = canvas->SaveState();
    canvas->SetStrokeThickness(1);
    canvas->SetStrokeDash(sxDashDash);
    canvas->Stroke()->SetStyle(sxBrushSolid);
    canvas->Stroke()->SetSolidColor(DesignFrameColor);
    // The frame is drawn at the layout's absolute opacity, so a faded container shows a faded
    // frame. The corner radii of 0 keep it square.
    canvas->DrawRect(r, 0, 0, AllCorners, Layout.GetAbsoluteOpacity(), sxCornerRound);
    canvas->SetStrokeDash(sxDashSolid);
    canvas->RestoreState(state);
}

void sxSetScrollBoxClasses(const std::vector<TClass>& Classes) {
    ScrollBoxClasses() = Classes;
    if (UnitInitialized("sx_layouts")) RegisterScrollBoxes(Classes);
}

void sxRegisterLayouts() {
    sxRegisterObjects("Layout", {TsxLayout::StaticClass(), TsxScaledLayout::StaticClass(),
                                 TsxGridLayout::StaticClass(), TsxSplitLayout::StaticClass(),
                                 TsxNonSXLayout::StaticClass()});
    RegisterScrollBoxes(ScrollBoxClasses());
}
