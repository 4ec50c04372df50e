// A canvas that draws nothing and logs every call it receives, with the
// records of the paths it is given and the state it had at the call; for the
// tests of everything that paints. Install it as the default canvas class with
// TRecordingCanvasScope; a bitmap's canvas is then a TRecordingCanvas.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_matrix.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_path_data.h"

struct TCanvasCall {
    std::string Name;
    // The rectangle argument (DrawBitmap: the destination; ClearContextRect:
    // the cleared area as edges; MeasureText: the layout rectangle given).
    TsxRect Rect;
    float Opacity = 1;
    // FillPath, DrawPath, PtInPath: the path's records.
    std::vector<TsxPathPoint> Path;
    // The canvas state at the call.
    TsxMatrix Matrix;
    TsxBrushStyle FillStyle = sxBrushNone;
    TsxColor FillColor = 0;
    TsxBrushStyle StrokeStyle = sxBrushNone;
    TsxColor StrokeColor = 0;
    float StrokeThickness = 0;
    // Arguments of some operations.
    float XRadius = 0, YRadius = 0;
    TsxCorners Corners;
    TsxCornerType CornerType = sxCornerRound;
    TsxPoint P1, P2;  // DrawLine's ends; PtInPath's point in P1
    TsxRect SrcRect;
    TsxBitmap* Bitmap = nullptr;
    bool HighSpeed = false;
    std::u16string Text;
    int Index = -1;  // what SaveState answered, what RestoreState was given
    std::vector<TsxRect> Rects;
};

inline void PrintTo(const TCanvasCall& Call, std::ostream* Out) { *Out << Call.Name; }

class TRecordingCanvas : public TsxCanvas {
    SX_CLASS(TRecordingCanvas, TsxCanvas)
public:
    // The pixel rows of the bitmap itself, as the real backend gives them.
    static std::uint32_t* GetBitmapScanline(TsxBitmap* ABitmap, int Y) {
        if (!ABitmap || !ABitmap->Bits() || Y < 0 || Y >= ABitmap->Height()) return nullptr;
        return ABitmap->Bits() + static_cast<std::size_t>(Y) * static_cast<std::size_t>(ABitmap->Width());
    }

    std::vector<TCanvasCall> Calls;
    int FontChanges = 0;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const TCanvasCall& c : Calls) names.push_back(c.Name);
        return names;
    }
    // The last call of that name; fails the test when there is none.
    const TCanvasCall& Last(const std::string& Name) const {
        for (auto it = Calls.rbegin(); it != Calls.rend(); ++it)
            if (it->Name == Name) return *it;
        ADD_FAILURE() << "no call " << Name;
        static const TCanvasCall none;
        return none;
    }

    void FontChanged(TObject* Sender) override { ++FontChanges; }
    void CreateFromBitmap(TsxBitmap* ABitmap) override {
        TsxCanvas::CreateFromBitmap(ABitmap);
        FBitmap = ABitmap;
    }
    void SetMatrix(const TsxMatrix& M) override {
        TsxCanvas::SetMatrix(M);
        Log("SetMatrix");
    }
    // Logged with the combined matrix.
    void MultiplyMatrix(const TsxMatrix& M) override {
        TsxCanvas::SetMatrix(sxMatrixMultiply(M, Matrix()));
        Log("MultiplyMatrix");
    }
    int SaveState() override {
        TCanvasCall& c = Log("SaveState");
        c.Index = SaveStateRecord();
        return c.Index;
    }
    void RestoreState(int Index) override {
        if (!IsSavedState(Index)) return;
        Log("RestoreState").Index = Index;
        RestoreStateRecord(Index);
    }
    void SetClipRects(const std::vector<TsxRect>& ARects) override { Log("SetClipRects").Rects = ARects; }
    void IntersectClipRect(const TsxRect& ARect) override { Log("IntersectClipRect").Rect = ARect; }
    void ExcludeClipRect(const TsxRect& ARect) override { Log("ExcludeClipRect").Rect = ARect; }
    void ResetClipRect() override { Log("ResetClipRect"); }
    void DrawLine(const TsxPoint& APt1, const TsxPoint& APt2, float AOpacity) override {
        TCanvasCall& c = Log("DrawLine", AOpacity);
        c.P1 = APt1;
        c.P2 = APt2;
    }
    void FillRect(const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners, float AOpacity,
                  TsxCornerType ACornerType) override {
        LogRect("FillRect", ARect, XRadius, YRadius, ACorners, AOpacity, ACornerType);
    }
    void DrawRect(const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners, float AOpacity,
                  TsxCornerType ACornerType) override {
        LogRect("DrawRect", ARect, XRadius, YRadius, ACorners, AOpacity, ACornerType);
    }
    void FillEllipse(const TsxRect& ARect, float AOpacity) override { Log("FillEllipse", AOpacity).Rect = ARect; }
    void DrawEllipse(const TsxRect& ARect, float AOpacity) override { Log("DrawEllipse", AOpacity).Rect = ARect; }
    // Inside the rectangle the path is fitted to.
    bool PtInPath(const TsxPoint& APoint, const TsxRect& ARect, const TsxPathData& APath) override {
        TCanvasCall& c = LogPath("PtInPath", APath, ARect, 1);
        c.P1 = APoint;
        return sxPtInRect(APoint, ARect);
    }
    void FillPath(const TsxPathData& APath, const TsxRect& ARect, float AOpacity) override {
        LogPath("FillPath", APath, ARect, AOpacity);
    }
    void DrawPath(const TsxPathData& APath, const TsxRect& ARect, float AOpacity) override {
        LogPath("DrawPath", APath, ARect, AOpacity);
    }
    void DrawBitmap(TsxBitmap* ABitmap, const TsxRect& SrcRect, const TsxRect& DstRect, float AOpacity,
                    bool HighSpeed) override {
        TCanvasCall& c = Log("DrawBitmap", AOpacity);
        c.Bitmap = ABitmap;
        c.SrcRect = SrcRect;
        c.Rect = DstRect;
        c.HighSpeed = HighSpeed;
    }
    void FillText(const TsxRect& ARect, const TsxRect& AClipRect, const std::u16string& AText, bool WordWrap,
                  float AOpacity, TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign) override {
        TCanvasCall& c = Log("FillText", AOpacity);
        c.Rect = ARect;
        c.Text = AText;
    }
    // Every character CharWidth wide, one line of the font's size.
    void MeasureText(TsxRect& ARect, const TsxRect& AClipRect, const std::u16string& AText, bool WordWrap,
                     TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign) override {
        TCanvasCall& c = Log("MeasureText");
        c.Rect = ARect;
        c.Text = AText;
        ARect.Right = ARect.Left + CharWidth * static_cast<float>(AText.size());
        if (!AText.empty()) ARect.Bottom = ARect.Top + Font()->Size();
    }
    bool TextToPath(TsxPathData& APath, const TsxRect& ARect, const std::u16string& AText, bool WordWrap,
                    TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign) override {
        TCanvasCall& c = Log("TextToPath");
        c.Rect = ARect;
        c.Text = AText;
        return !AText.empty();
    }

    static constexpr float CharWidth = 6;

protected:
    void ClearContextRect(const TsxCGRect& ARect) override {
        Log("ClearContextRect").Rect = {ARect.X, ARect.Y, ARect.X + ARect.Width, ARect.Y + ARect.Height};
    }

private:
    TCanvasCall& Log(const std::string& Name, float Opacity = 1) {
        TCanvasCall c;
        c.Name = Name;
        c.Opacity = Opacity;
        c.Matrix = Matrix();
        c.FillStyle = Fill()->Style();
        c.FillColor = Fill()->GetSolidColor();
        c.StrokeStyle = Stroke()->Style();
        c.StrokeColor = Stroke()->GetSolidColor();
        c.StrokeThickness = StrokeThickness();
        Calls.push_back(std::move(c));
        return Calls.back();
    }
    TCanvasCall& LogPath(const std::string& Name, const TsxPathData& APath, const TsxRect& ARect, float AOpacity) {
        TCanvasCall& c = Log(Name, AOpacity);
        c.Path = APath.PathPoints();
        c.Rect = ARect;
        return c;
    }
    void LogRect(const std::string& Name, const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners,
                 float AOpacity, TsxCornerType ACornerType) {
        TCanvasCall& c = Log(Name, AOpacity);
        c.Rect = ARect;
        c.XRadius = XRadius;
        c.YRadius = YRadius;
        c.Corners = ACorners;
        c.CornerType = ACornerType;
    }
};

// Makes TRecordingCanvas (or Class) the default canvas class for the scope.
class TRecordingCanvasScope {
public:
    explicit TRecordingCanvasScope(TsxCanvasClass Class = sxCanvasClass<TRecordingCanvas>())
        : FPrevious(DefaultCanvasClass) {
        DefaultCanvasClass = Class;
    }
    ~TRecordingCanvasScope() { DefaultCanvasClass = FPrevious; }
    TRecordingCanvasScope(const TRecordingCanvasScope&) = delete;
    TRecordingCanvasScope& operator=(const TRecordingCanvasScope&) = delete;

private:
    TsxCanvasClass FPrevious;
};

// A canvas of its own, made through the recording class.
inline TOwned<TRecordingCanvas> NewRecordingCanvas(int Width, int Height) {
    return TOwned<TRecordingCanvas>(
        static_cast<TRecordingCanvas*>(sxCanvasClass<TRecordingCanvas>()->CreateWithSize(Width, Height)));
}
