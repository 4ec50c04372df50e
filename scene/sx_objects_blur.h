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

// What the two blurred shapes add to their plain base: the softness and the
// kept picture, made again after a change of either brush.
template <class TBase>
class TsxBlurred : public TBase {
public:
    using TBase::TBase;

    // The blur radius is Trunc(Softness x 15).
    float Softness() const { return FSoftness; }
    void SetSoftness(float Value) {
        if (!UpdateField(FSoftness, Value)) return;
        FCache.MarkStale();
        this->PictureChanged();
    }
    const TsxBlurCache& Cache() const { return FCache; }

protected:
    ~TsxBlurred() override = default;

    // "Softness", into the table of the blurred shape TShape.
    template <class TShape>
    static void DeclareSoftness(TPropertyListOf<TShape>& p) {
        p.Float("Softness", &TsxBlurred::Softness, &TsxBlurred::SetSoftness).Default(0.3f);
    }
    void FillChanged(TObject* Sender) override {
        TBase::FillChanged(Sender);
        FCache.MarkStale();
    }
    void StrokeChanged(TObject* Sender) override {
        TBase::StrokeChanged(Sender);
        FCache.MarkStale();
    }

    TsxBlurCache FCache;

private:
    float FSoftness = 0.3f;
};

class TsxBlurRectangle : public TsxBlurred<TsxRectangle> {
    SX_CLASS(TsxBlurRectangle, TsxBlurred<TsxRectangle>)
public:
    // The stroke starts with style none.
    explicit TsxBlurRectangle(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p) { DeclareSoftness(p); }
    void Paint() override;

    void SetxRadius(float Value) override;
    void SetyRadius(float Value) override;
    void SetCorners(TsxCorners Value) override;
    void SetCornerType(TsxCornerType Value) override;

protected:
    ~TsxBlurRectangle() override = default;
};

// Rounded by half the height of the figure, whatever the shorter side.
class TsxBlurRoundRect : public TsxBlurred<TsxRoundRect> {
    SX_CLASS(TsxBlurRoundRect, TsxBlurred<TsxRoundRect>)
public:
    // The stroke starts with style none.
    explicit TsxBlurRoundRect(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p) { DeclareSoftness(p); }
    void Paint() override;

    void SetCorners(TsxCorners Value) override;

protected:
    ~TsxBlurRoundRect() override = default;
};
