// A window of image controls (empty, holding a picture, focused with a
// translucent picture, with a file dragged over it) and bitmap state buttons
// at rest, hovered and pressed, for looking at their looks on a real display
// (a line says the state buttons do nothing else). The program runs until its window is closed, or for the number of seconds
// given first.
#include <cstdlib>

#include "controls/sx_controls_image.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_state_button.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_scene_drag_object.h"
#include "tests/support/demo_window.h"

namespace {

void Caption(TsxObject* Parent, float X, float Y, const char16_t* Text) {
    PutStyled<TsxLabel>(Parent, X, Y, 170, 18)->SetText(Text);
}

void FillEllipse(TsxCanvas& Canvas, TsxColor Color, const TsxRect& R) {
    Canvas.Fill()->SetStyle(sxBrushSolid);
    Canvas.Fill()->SetSolidColor(Color);
    Canvas.FillEllipse(R, 1);
}

void FillRect(TsxCanvas& Canvas, TsxColor Color, const TsxRect& R, float Radius = 0) {
    Canvas.Fill()->SetStyle(sxBrushSolid);
    Canvas.Fill()->SetSolidColor(Color);
    Canvas.FillRect(R, Radius, Radius, AllCorners, 1, sxCornerRound);
}

// A landscape larger than the controls, so that they show it reduced.
void Landscape(TsxBitmap& Picture) {
    Picture.SetSize(480, 320);
    TsxCanvas& c = *Picture.GetCanvas();
    FillRect(c, 0xFF5C8FC7, {0, 0, 480, 320});
    FillRect(c, 0xFF7FAADA, {0, 120, 480, 320});
    FillEllipse(c, 0xFFF5C542, {320, 40, 400, 120});
    FillEllipse(c, 0xFF3F7D3A, {-120, 180, 300, 460});
    FillEllipse(c, 0xFF2F6A2C, {160, 200, 620, 520});
    Picture.BitmapChanged();
}

// A translucent disc, smaller than the controls: shown at its own size.
void Disc(TsxBitmap& Picture) {
    Picture.SetSize(64, 64);
    FillEllipse(*Picture.GetCanvas(), 0x99E2904A, {2, 2, 62, 62});
    Picture.BitmapChanged();
}

// A play glyph on a rounded face of the colour.
void StateFace(TsxBitmap& Picture, TsxColor Face, TsxColor Glyph) {
    Picture.SetSize(40, 40);
    TsxCanvas& c = *Picture.GetCanvas();
    FillRect(c, Face, {0, 0, 40, 40}, 9);
    TsxPolygon triangle{{15, 11}, {15, 29}, {30, 20}};
    c.Fill()->SetSolidColor(Glyph);
    c.FillPolygon(triangle, 1);
    Picture.BitmapChanged();
}

void BuildScene(TsxScene& Scene) {
    auto* root = new TsxVisualObject(Scene.GetOwner());
    Scene.AddObject(root);
    root->SetBounds(0, 0, 700, 400);
    root->SetHitTest(false);

    const char16_t* captions[] = {u"Empty", u"Picture", u"Focused", u"Drag over"};
    TsxImageControl* images[4];
    for (int i = 0; i < 4; ++i) {
        const float x = 20 + i * 170.0f;
        Caption(root, x, 16, captions[i]);
        images[i] = PutStyled<TsxImageControl>(root, x, 40, 150, 110);
    }
    TsxBitmap picture(1, 1);
    Landscape(picture);
    images[1]->SetBitmap(&picture);
    images[3]->SetBitmap(&picture);
    TsxBitmap disc(1, 1);
    Disc(disc);
    images[2]->SetBitmap(&disc);
    images[2]->SetFocus();
    images[3]->DragEnter(TsxDragObject{}, {0, 0});

    const char16_t* states[] = {u"At rest", u"Hovered", u"Pressed"};
    for (int i = 0; i < 3; ++i) {
        const float x = 20 + i * 170.0f;
        Caption(root, x, 190, states[i]);
        auto* button = PutStyled<TsxBitmapStateButton>(root, x, 214, 64, 64);
        StateFace(*button->Bitmap(), 0xFF4A4A4A, 0xFFD0D0D0);
        StateFace(*button->BitmapHot(), 0xFF4A90E2, 0xFFFFFFFF);
        StateFace(*button->BitmapDown(), 0xFF2C6BB5, 0xFFE0E0E0);
        if (i == 1) button->MouseEnter();
        if (i == 2) {
            button->SetStaysPressed(true);
            button->SetIsPressed(true);
        }
    }
    auto* note = PutStyled<TsxLabel>(root, 20, 288, 500, 18);
    note->SetText(u"The state buttons only show how they look.");
    note->SetTextAlign(sxTextAlignNear);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    TDemoWindow demo(argc, argv, "Image controls", 720, 320);
    BuildScene(demo.Scene());
    demo.Run(seconds);
    return 0;
}
