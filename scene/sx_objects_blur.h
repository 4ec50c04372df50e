// The blurred rectangle and the blurred round rectangle: the figure drawn
// Softness x 15 units inside the object's edges and blurred into that margin.
// The blurred picture is kept between paints and made again only after a
// change of the rounded size, the softness, a brush or the figure's geometry.
#pragma once

#include <functional>

#include "scene/sx_objects_shapes.h"

class TsxBitmap;

// The kept picture of a blurred shape.
class TsxBlurCache {
public:
    TsxBlurCache();
    ~TsxBlurCache();
    TsxBlurCache(const TsxBlurCache&) = delete;
    TsxBlurCache& operator=(const TsxBlurCache&) = delete;

    // nullptr until the first paint.
    TsxBitmap* Bitmap() const { return FBitmap.get(); }
    bool Stale() const { return FStale; }
    void MarkStale() { FStale = true; }

    // Draws the picture over Shape's local rectangle at its absolute opacity,
    // making it first when it is stale or the rounded size changed. Figure
    // fills and strokes the figure in the given rectangle of the given canvas,
    // whose brushes and stroke settings are Shape's.
    using TFigure = std::function<void(TsxCanvas& Canvas, const TsxRect& R)>;
    void Paint(TsxShape& Shape, float Softness, const TFigure& Figure);

private:
    void Render(TsxShape& Shape, int Radius, const TFigure& Figure);

    TOwned<TsxBitmap> FBitmap;
    bool FStale = true;
};

class TsxBlurRectangle : public TsxRectangle {
    SX_CLASS(TsxBlurRectangle, TsxRectangle)
public:
    // The stroke starts with style none.
    explicit TsxBlurRectangle(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);
    void Paint() override;

    void SetxRadius(float Value) override;
    void SetyRadius(float Value) override;
    void SetCorners(TsxCorners Value) override;
    void SetCornerType(TsxCornerType Value) override;
    float Softness() const { return FSoftness; }
    void SetSoftness(float Value);
    const TsxBlurCache& Cache() const { return FCache; }

protected:
    void FillChanged(TObject* Sender) override;
    void StrokeChanged(TObject* Sender) override;

private:
    TsxBlurCache FCache;
    float FSoftness = 0.3f;
};

// Rounded by half the height of the figure, whatever the shorter side.
class TsxBlurRoundRect : public TsxRoundRect {
    SX_CLASS(TsxBlurRoundRect, TsxRoundRect)
public:
    // The stroke starts with style none.
    explicit TsxBlurRoundRect(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);
    void Paint() override;

    void SetCorners(TsxCorners Value) override;
    float Softness() const { return FSoftness; }
    void SetSoftness(float Value);
    const TsxBlurCache& Cache() const { return FCache; }

protected:
    void FillChanged(TObject* Sender) override;
    void StrokeChanged(TObject* Sender) override;

private:
    TsxBlurCache FCache;
    float FSoftness = 0.3f;
};
