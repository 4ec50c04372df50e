// The text operations: drawing, measuring and outlining text laid out in a
// rectangle, line by line, a line height apart.
#include <algorithm>
#include <cmath>

#include "canvas_quartz/sx_canvas_macos.h"
#include "canvas_quartz/sx_canvas_macos_gfx.h"
#include "canvas_quartz/sx_canvas_macos_text_layout.h"
#include "platform/gfx/context.h"
#include "platform/gfx/text_draw.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_path_data.h"

namespace {

// The pen's offset above the rectangle's bottom for the last line, in the
// flipped space the text is drawn in.
double DrawingOffset(TsxTextAlign VertAlign, double Height, int Breaks, double LineHeight) {
    switch (VertAlign) {
        case sxTextAlignCenter: return (Height - (Breaks + 0.5) * LineHeight) / 2;
        case sxTextAlignFar: return 0.25 * LineHeight;
        default: return Height - (Breaks + 0.75) * LineHeight;
    }
}

// The first line's baseline below the rectangle's top.
double FirstBaseline(TsxTextAlign VertAlign, double Height, int Breaks, double LineHeight) {
    switch (VertAlign) {
        case sxTextAlignCenter: return (Height - (Breaks - 0.5) * LineHeight) / 2;
        case sxTextAlignFar: return Height - (Breaks + 0.25) * LineHeight;
        default: return 0.75 * LineHeight;
    }
}

// Where one glyph's outline goes: its origin on the baseline in canvas space.
struct TGlyphOutlineData {
    TsxPathData& Path;
    double X0;
    double Y0;
    TsxPoint Map(const TGfxPoint& P) const {
        return {static_cast<float>(X0 + P.X), static_cast<float>(Y0 + P.Y)};
    }
};

TGlyphOutlineData& OutlineOf(void* Data) { return *static_cast<TGlyphOutlineData*>(Data); }

int GlyphMoveTo(const TGfxPoint& P, void* Data) {
    OutlineOf(Data).Path.MoveTo(OutlineOf(Data).Map(P));
    return 0;
}

int GlyphLineTo(const TGfxPoint& P, void* Data) {
    OutlineOf(Data).Path.LineTo(OutlineOf(Data).Map(P));
    return 0;
}

int GlyphCurveTo(const TGfxPoint& C1, const TGfxPoint& C2, const TGfxPoint& P, void* Data) {
    const TGlyphOutlineData& d = OutlineOf(Data);
    d.Path.CurveTo(d.Map(C1), d.Map(C2), d.Map(P));
    return 0;
}

int GlyphClosePath(void* Data) {
    OutlineOf(Data).Path.ClosePath();
    return 0;
}

// Appends the outlines of a line's glyphs, the line's origin on its baseline at (X, Y).
void AppendLineOutlines(const TTextLayout& Layout, const TCanvasTextLine& Line, double X, double Y,
                        TsxPathData& APath) {
    TGlyphPathCallbacks callbacks;
    callbacks.MoveTo = &GlyphMoveTo;
    callbacks.LineTo = &GlyphLineTo;
    callbacks.CurveTo = &GlyphCurveTo;
    callbacks.ClosePath = &GlyphClosePath;
    for (const TLayoutGlyph& glyph : Layout.GetGlyphs(Line.Start, Line.Length)) {
        TGlyphOutlineData data{APath, X + TextFixedToUnits(glyph.Position), Y};
        Layout.GetGlyphCubicPaths(glyph, callbacks, &data);
    }
}

}  // namespace

void TsxCanvasQuartz::FillText(const TsxRect& ARect, const TsxRect& AClipRect, const std::u16string& AText,
                               bool WordWrap, float AOpacity, TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign) {
    if (AText.empty() || !FContext || Fill()->Style() == sxBrushNone) return;
    ApplyFill(ARect, AOpacity);
    // A brush that paints nothing draws no text.
    if (FillPaintKind() == pkNothing) {
        ReleaseBrush(ARect, AOpacity);
        return;
    }
    const auto shared = SharedCanvasTextLayout(*Font(), AText, sxRectWidth(ARect), WordWrap, ATextAlign);
    const TCanvasTextLayout& text = *shared;
    const double width = sxRectWidth(ARect), lineHeight = text.LineHeight();
    const int breaks = text.BreakCount();
    const double offset = DrawingOffset(AVTextAlign, sxRectHeight(ARect), breaks, lineHeight);
    // Without word wrap each line is placed here; with it the flush factor places it.
    auto lineX = [&](const TCanvasTextLine& Line) {
        return WordWrap ? 0.0 : TextAlignOffset(ATextAlign, width - text.Bounds(Line).Width());
    };
    // A colour paints the glyphs at once; a gradient or a bitmap fills their outlines.
    const bool outlines = FillPaintKind() != pkColor;
    TDrawContext& c = *FContext;
    auto putLine = [&](const TCanvasTextLine& Line, TFixed X, TFixed Y) {
        if (outlines)
            AddTextLayoutToPath(c, text.Layout(), Line.Start, Line.Length, X, Y);
        else
            DrawTextLayout(c, text.Layout(), Line.Start, Line.Length, X, Y);
    };

    c.SaveGState();
    c.ClipToRect(GfxRectFromRect({ARect.Left - sxTextOverhang.Left, ARect.Top - sxTextOverhang.Top,
                                  ARect.Right + sxTextOverhang.Right, ARect.Bottom + sxTextOverhang.Bottom}));
    c.SaveGState();
    c.ScaleCTM(1, -1);  // glyphs stand upright; y is now -y of the canvas
    if (outlines) c.BeginPath();
    if (breaks == 0) {
        // A single line's pen lies on whole units.
        const TCanvasTextLine& line = text.Lines().front();
        putLine(line, TextWholeUnitsToFixed(Trunc(ARect.Left + lineX(line))),
                TextWholeUnitsToFixed(Trunc(offset - ARect.Bottom)));
    } else {
        for (int i = 0; i <= breaks; ++i) {
            const TCanvasTextLine& line = text.Lines()[i];
            putLine(line, TextUnitsToFixed(ARect.Left + lineX(line)),
                    TextUnitsToFixed(offset - ARect.Bottom + (breaks - i) * lineHeight));
        }
    }
    c.RestoreGState();  // the canvas space again; the outlines stay in the path
    if (outlines) FillStage();
    c.RestoreGState();
    ReleaseBrush(ARect, AOpacity);
}

void TsxCanvasQuartz::MeasureText(TsxRect& ARect, const TsxRect& AClipRect, const std::u16string& AText,
                                  bool WordWrap, TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign) {
    if (AText.empty()) {
        ARect.Right = ARect.Left;
        return;
    }
    const auto shared = SharedCanvasTextLayout(*Font(), AText, sxRectWidth(ARect), WordWrap, ATextAlign);
    const TCanvasTextLayout& text = *shared;
    const double lineHeight = text.LineHeight();
    // Each line from its advances, exactly a line height high, a line height below the one before.
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    for (int i = 0; i <= text.BreakCount(); ++i) {
        const TCanvasTextBounds b = text.Bounds(text.Lines()[i]);
        const double lineTop = b.Descent + i * lineHeight;
        left = std::min(left, b.Before), top = std::min(top, lineTop);
        right = std::max(right, b.After), bottom = std::max(bottom, lineTop + lineHeight);
    }
    const double width = right - left, height = bottom - top;
    const double placedLeft = ARect.Left + Trunc(TextAlignOffset(ATextAlign, sxRectWidth(ARect) - width));
    const double placedTop = ARect.Top + Trunc(TextAlignOffset(AVTextAlign, sxRectHeight(ARect) - height));
    ARect = {static_cast<float>(placedLeft), static_cast<float>(placedTop), static_cast<float>(placedLeft + width),
             static_cast<float>(placedTop + height)};
}

bool TsxCanvasQuartz::TextToPath(TsxPathData& APath, const TsxRect& ARect, const std::u16string& AText, bool WordWrap,
                                 TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign) {
    if (AText.empty()) return false;
    APath.Clear();
    const auto shared = SharedCanvasTextLayout(*Font(), AText, sxRectWidth(ARect), WordWrap, ATextAlign);
    const TCanvasTextLayout& text = *shared;
    const double lineHeight = text.LineHeight();
    const int breaks = text.BreakCount();
    // Every line is placed inside the rectangle, wrapped or not.
    const double baseline = ARect.Top + FirstBaseline(AVTextAlign, sxRectHeight(ARect), breaks, lineHeight);
    for (int i = 0; i <= breaks; ++i) {
        const TCanvasTextLine& line = text.Lines()[i];
        const double x = ARect.Left + TextAlignOffset(ATextAlign, sxRectWidth(ARect) - text.Bounds(line).Width());
        AppendLineOutlines(text.Layout(), line, x, baseline + i * lineHeight, APath);
    }
    return true;
}

namespace {
// A line whose caret positions are read from its layout when first asked for
// and kept: an editor asks for a few of them after each change, never for
// every one.
class TsxQuartzTextLine : public TsxTextLine {
public:
    TsxQuartzTextLine(const TsxFont& Font, const std::u16string& Text)
        : FText(Font, Text), FCarets(Text.size() + 1, std::nanf("")) {}

    float CaretX(int Pos) override {
        const auto index = static_cast<size_t>(std::clamp(Pos, 0, static_cast<int>(FCarets.size()) - 1));
        float& x = FCarets[index];
        if (std::isnan(x))
            x = static_cast<float>(TextFixedToUnits(FText.Layout().GetCaretPosition(static_cast<std::uint32_t>(index))));
        return x;
    }

private:
    TCanvasTextLayout FText;
    std::vector<float> FCarets;
};
}  // namespace

std::unique_ptr<TsxTextLine> TsxCanvasQuartz::LayOutLine(const std::u16string& AText) {
    return std::make_unique<TsxQuartzTextLine>(*Font(), AText);
}
