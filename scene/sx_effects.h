// The bitmap effects: drop shadow, blur, outer and inner glow, bevel and
// reflection. Each says how far its picture reaches beyond the object
// (GetRect), where the object lies inside that picture (GetOffset) and how it
// turns the rendered object into the picture (ProcessEffect). Margins are in
// scene units, which the painting pass scales; blur radii are pixel counts.
//
// Every property setter stores a changed value, clamped where the property
// says so, and renders the parent's effects again; an unchanged value does
// nothing. Colours are published as "#AARRGGBB" text and always stored; a
// number is stored when it differs from its initial value, 0 included, so
// every value reads back as it was.
#pragma once

#include <cstdint>
#include <string>

#include "scene/sx_classes_colors.h"
#include "scene/sx_effects_base.h"

// The object's shape in ShadowColor, blurred and drawn under it, displaced by
// Distance towards Direction (degrees, clockwise from the right, since the Y
// axis points down). Where the displaced object is opaque the shadow is cut
// away.
class TsxShadowEffect : public TsxEffect {
    SX_CLASS(TsxShadowEffect, TsxEffect)
public:
    explicit TsxShadowEffect(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    TsxRect GetRect(const TsxRect& ARect) override;
    TsxPoint GetOffset() override;
    // Data turns Distance into pixels for the cut-out.
    void ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) override;

    float Distance() const { return FDistance; }
    void SetDistance(float Value);
    float Direction() const { return FDirection; }
    void SetDirection(float Value);
    // 0 .. 3.
    float Softness() const { return FSoftness; }
    void SetSoftness(float Value);
    // 0 .. 1.
    float Opacity() const { return FOpacity; }
    void SetOpacity(float Value);
    std::string ShadowColor() const { return sxColorToStr(FShadowColor); }
    void SetShadowColor(const std::string& Value);

protected:
    ~TsxShadowEffect() override = default;

private:
    int Margin() const;

    float FDistance = 3;
    float FSoftness = 0.3f;
    TsxColor FShadowColor = 0xFF000000;
    float FOpacity = 0.6f;
    float FDirection = 45;
};

// The object blurred, in place of its own painting; a Softness of 0 leaves it sharp.
class TsxBlurEffect : public TsxEffect {
    SX_CLASS(TsxBlurEffect, TsxEffect)
public:
    explicit TsxBlurEffect(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    TsxRect GetRect(const TsxRect& ARect) override;
    TsxPoint GetOffset() override;
    void ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) override;

    // 0 .. 9.
    float Softness() const { return FSoftness; }
    void SetSoftness(float Value);

protected:
    ~TsxBlurEffect() override = default;

private:
    int Margin() const;

    float FSoftness = 0.3f;
};

// A halo of GlowColor around the object, drawn under it and cut away where the
// object is opaque.
class TsxGlowEffect : public TsxEffect {
    SX_CLASS(TsxGlowEffect, TsxEffect)
public:
    explicit TsxGlowEffect(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    TsxRect GetRect(const TsxRect& ARect) override;
    TsxPoint GetOffset() override;
    void ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) override;

    // 0 .. 9.
    float Softness() const { return FSoftness; }
    void SetSoftness(float Value);
    // 0 .. 1.
    float Opacity() const { return FOpacity; }
    void SetOpacity(float Value);
    std::string GlowColor() const { return sxColorToStr(FGlowColor); }
    void SetGlowColor(const std::string& Value);

protected:
    ~TsxGlowEffect() override = default;

    // The glow's own colour, blurred and cut away where Visual is opaque.
    void Glow(TsxBitmap& Visual);

private:
    virtual int Margin() const;

    float FSoftness = 0.4f;
    TsxColor FGlowColor = 0xFFFFD700;
    float FOpacity = 0.9f;
};

// GlowColor spreading inwards from the object's edges, drawn over the object
// and kept only inside it.
class TsxInnerGlowEffect : public TsxGlowEffect {
    SX_CLASS(TsxInnerGlowEffect, TsxGlowEffect)
public:
    explicit TsxInnerGlowEffect(TComponent* AOwner);

    void ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) override;

protected:
    ~TsxInnerGlowEffect() override = default;

private:
    int Margin() const override;
};

// The object shaded as a relief lit from Direction (degrees), its opacity
// blurred by Size pixels standing for the height; in place of its own
// painting. A Size of 0 leaves it as it is.
class TsxBevelEffect : public TsxEffect {
    SX_CLASS(TsxBevelEffect, TsxEffect)
public:
    explicit TsxBevelEffect(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    TsxRect GetRect(const TsxRect& ARect) override;
    TsxPoint GetOffset() override;
    void ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) override;

    float Direction() const { return FDirection; }
    void SetDirection(float Value);
    int Size() const { return FSize; }
    void SetSize(int Value);

protected:
    ~TsxBevelEffect() override = default;

private:
    float FDirection = 45;
    int FSize = 10;
};

// A mirrored copy under the object, Offset units below it, fading from
// Opacity of the object's own to nothing over Length of its height.
class TsxReflectionEffect : public TsxEffect {
    SX_CLASS(TsxReflectionEffect, TsxEffect)
public:
    explicit TsxReflectionEffect(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    TsxRect GetRect(const TsxRect& ARect) override;
    TsxPoint GetOffset() override;
    void ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) override;

    // 0 .. 1.
    float Opacity() const { return FOpacity; }
    void SetOpacity(float Value);
    int Offset() const { return FOffset; }
    void SetOffset(int Value);
    // 0.1 .. 1.
    float Length() const { return FLength; }
    void SetLength(float Value);

protected:
    ~TsxReflectionEffect() override = default;

private:
    int FOffset = 0;
    float FOpacity = 0.5f;
    float FLength = 0.5f;
};

// Registers the six effects under "Effects", for streaming and the palette.
void sxRegisterEffects();
