// The picture view of the light theme's demo window and what its tool buttons
// do to it: the zoom box, its "-" and "+" steps, "Best Fit" and "1:1" scale
// the picture, the scroll bars pan a picture larger than the view, and the
// mirror and turn buttons change the picture itself. Every change writes a
// line for the end-to-end test:
//   zoom <percent>% <shown width>x<shown height>
//   picture <width>x<height>                      (after a mirror or a turn)
#pragma once

#include "app/icon_crop.h"
#include "platform/rtl/events.h"
#include "platform/rtl/object.h"

class TsxImage;
class TsxLayout;
class TsxPopupBox;
class TsxScrollBar;
class TsxVisualObject;

class TThemeDemoPicture : public TObject {
public:
    // View clips Picture, which holds Frame, the marked square, as its child;
    // the bars lie over the view's right and bottom edges. The picture is
    // shown at the zoom box's entry, a percentage.
    TThemeDemoPicture(TsxLayout& View, TsxImage& Picture, TsxVisualObject& Frame, TsxScrollBar& HBar,
                      TsxScrollBar& VBar, TsxPopupBox& Zoom);

    // The marked square of the picture, for composing the icon.
    TIconSource Source() const;
    // Fired after a mirror or a turn.
    TNotifyEvent OnPictureChange;

    void ZoomOut(TObject* Sender);
    void ZoomIn(TObject* Sender);
    // The largest entry of the zoom box at which the whole picture shows.
    void BestFit(TObject* Sender);
    void Original(TObject* Sender);
    void ZoomChanged(TObject* Sender);
    void Pan(TObject* Sender);
    void MirrorAcross(TObject* Sender);
    void MirrorDown(TObject* Sender);
    void TurnLeft(TObject* Sender);
    void TurnRight(TObject* Sender);

private:
    TsxLayout& FView;
    TsxImage& FPicture;
    TsxVisualObject& FFrame;
    TsxScrollBar& FHBar;
    TsxScrollBar& FVBar;
    TsxPopupBox& FZoom;
    float FScale = 1;

    // The part of the view the picture may take: all but the bars.
    float AreaWidth() const;
    float AreaHeight() const;
    // The percentage of the zoom box's entry Index; 0 for none.
    int EntryPercent(int Index) const;
    void SelectEntry(int Index);
    // Places the picture for the scale: centred where it fits, else where
    // the bars say; the bars then span what it covers.
    void Layout();
    void Turn(bool Clockwise);
    void PictureChanged();
};
