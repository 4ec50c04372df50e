/*
 * Builds the shipped style files and a small sample used for fault tests. Each style renders its
 * layers as 256-pixel shaders, encodes them as PNG and places them in record 6 of otherwise empty
 * content. It also sets how the picture is placed: turned and shifted by TurnAbout, or warped onto
 * four corners by WarpInto. Placement values are stored as fractions of the layer size. Any
 * encoding Exception passes out to the caller.
 */
#include "style_set.h"

#include <cmath>

#include "scene/sx_classes_bitmap.h"
#include "style_artwork.h"

using namespace artwork;

namespace {

constexpr int LayerSize = 256;
// Index 6 is the seventh record, the one the header names as the style.
constexpr int StyleRecord = 6;
// The order matches the slots of TStyleFileRecord::Layers.
enum { Texture, Mask, Style, Top, Shadow };

TStyleFileLayer LayerOf(const char* Name, TsxBitmap& Image) { return {Name, EncodePng(Image)}; }

TStyleFileLayer LayerOf(const char* Name, const TShader& Shader) {
    TOwned<TsxBitmap> image = Render(LayerSize, Shader);
    return LayerOf(Name, *image);
}

// White where the picture shows, black where it does not.
TShader MaskOf(std::function<double(TPoint)> Distance) {
    // The mask is opaque everywhere: coverage 1 gives white and 0 gives black.
    return [Distance](TPoint p) { return Grey(Inside(Distance(p))); };
}

// Premultiplied black, so only the alpha carries the shadow.
TColor DropShadow(double Distance, double Blur, double Opacity) { return Grey(0, Opacity * Soft(Distance, Blur)); }

// Uses the absolute distance, which strokes a band 2 x HalfWidth wide centred on the shape's edge.
TColor Line(double Distance, double HalfWidth, const TColor& C) { return Fade(C, Inside(std::abs(Distance) - HalfWidth)); }

// The shift that keeps the crop's centre on Center after turning it by Degrees.
void TurnAbout(TStyleFileRecord& R, double Degrees, TPoint Center) {
    // The shift is Center minus the layer middle (128, 128) turned about (0, 0), over 256. For -8
    // degrees the middle turns to about (144.6, 108.9). With Center (128, 114) this gives ShiftX
    // of about -0.065 and ShiftY of about 0.020.
    const TPoint middle = Turn({128, 128}, {0, 0}, Degrees);
    R.Kind = 2;
    R.Angle = static_cast<float>(Degrees);
    R.ShiftX = static_cast<float>((Center.X - middle.X) / LayerSize);
    R.ShiftY = static_cast<float>((Center.Y - middle.Y) / LayerSize);
}

// Corners are stored as x, y pairs in their given order. For example, (62, 22) becomes (0.242,
// 0.086).
void WarpInto(TStyleFileRecord& R, const std::array<TPoint, 4>& Corners) {
    R.Kind = 1;
    for (int i = 0; i < 4; ++i) {
        R.Quad[i * 2] = static_cast<float>(Corners[i].X / LayerSize);
        R.Quad[i * 2 + 1] = static_cast<float>(Corners[i].Y / LayerSize);
    }
}

// Only the header and record 6 are set. The plain style passes a default record, which has no
// layers, Kind 0 and the identity Quad.
TShippedStyle Shipped(const char* FileName, TStyleFileRecord Record) {
    TShippedStyle style{FileName, {}};
    style.Content.Header = {1, 0, 0, 0};
    style.Content.Records[StyleRecord] = std::move(Record);
    return style;
}

// A rounded tile with a glossy top half.
TShippedStyle GlossyTile() {
    const TPoint c{128, 124};
    // A 204-pixel square with corners of radius 44, centred 4 pixels above the middle.
    auto tile = [c](TPoint p) { return BoxDistance(p, c, 102, 102, 44); };
    TStyleFileRecord r;
    r.Layers[Mask] = LayerOf("mask", MaskOf(tile));
    r.Layers[Style] = LayerOf("style", [tile](TPoint p) {
        const TColor backing = Fade(Rgba(0.20, 0.22, 0.26), Inside(tile(p)));
        // Sampling the tile 8 pixels higher draws its shadow 8 pixels lower.
        return Over(backing, DropShadow(tile({p.X, p.Y - 8}), 11, 0.6));
    });
    r.Layers[Top] = LayerOf("top", [tile](TPoint p) {
        const double d = tile(p), inside = Inside(d);
        // The distance is approximated as the normalised radius minus 1, times the vertical
        // semi-axis, so that Inside gets roughly pixel units near the top and bottom.
        const double ellipse = (std::hypot((p.X - 128) / 172, (p.Y - 28) / 100) - 1) * 100;
        const double glossAlpha = 0.06 + 0.40 * (1 - SmoothStep(22, 128, p.Y));
        const TColor gloss = Grey(1, glossAlpha * inside * Inside(ellipse));
        // A bright band within 2.5 pixels inside the edge. It weakens toward the bottom down to a
        // fifth of its strength.
        const TColor rim = Grey(1, 0.55 * inside * (1 - SmoothStep(0, 2.5, -d)) * (1 - 0.8 * SmoothStep(30, 200, p.Y)));
        const TColor shade = Grey(0, 0.28 * inside * SmoothStep(-26, 0, d) * SmoothStep(110, 226, p.Y));
        return Over(Line(d, 0.7, Grey(0, 0.6)), Over(rim, Over(gloss, shade)));
    });
    return Shipped("02-glossy-tile.wisp", std::move(r));
}

// The picture in a circle under a brushed metal bezel.
TShippedStyle RoundBadge() {
    const TPoint c{128, 124};
    TStyleFileRecord r;
    // The mask radius is 91 and the ring spans 90 to 108, so the ring overlaps the picture's edge.
    r.Layers[Mask] = LayerOf("mask", MaskOf([c](TPoint p) { return CircleDistance(p, c, 91); }));
    r.Layers[Style] = LayerOf("style", [c](TPoint p) {
        const TColor backing = Fade(Rgba(0.17, 0.18, 0.21), Inside(CircleDistance(p, c, 92)));
        return Over(backing, DropShadow(CircleDistance(p, {c.X, c.Y + 8}, 108), 10, 0.65));
    });
    r.Layers[Top] = LayerOf("top", [c](TPoint p) {
        const double outer = CircleDistance(p, c, 108), inner = CircleDistance(p, c, 90);
        const double angle = std::atan2(p.Y - c.Y, p.X - c.X);
        // Runs from 0 at the inner edge to 1 at 18 pixels outward. The sin term therefore peaks
        // halfway across the ring.
        const double across = SmoothStep(0, 18, inner);
        // Brightest where angle + 2.356 is 0, at about -135 degrees, which is up and to the left
        // with y down. The nine-fold sine adds faint ripples.
        const double light = 0.60 + 0.28 * std::cos(angle + 2.356) + 0.04 * std::sin(angle * 9);
        const TColor metal = Shade(Rgba(0.93, 0.94, 0.97), light * (0.88 + 0.30 * std::sin(across * M_PI)));
        const TColor ring = Fade(metal, Inside(outer) * Inside(-inner));
        const TColor innerShadow = Grey(0, 0.45 * Inside(inner) * SmoothStep(-14, 0, inner));
        const double glint = (std::hypot((p.X - 128) / 74, (p.Y - 74) / 46) - 1) * 46;
        const TColor gloss = Grey(1, 0.22 * Inside(inner + 3) * Inside(glint) * (1 - SmoothStep(40, 120, p.Y)));
        TColor out = Over(gloss, innerShadow);
        out = Over(ring, out);
        out = Over(Line(inner, 0.6, Grey(0, 0.55)), out);
        return Over(Line(outer, 0.6, Grey(0, 0.55)), out);
    });
    return Shipped("03-round-badge.wisp", std::move(r));
}

// A sheet of paper lying in perspective, the picture printed on its upper
// part above lines of text, its top-right corner folded over.
TShippedStyle DocumentPage() {
    // The picture rectangle is given in page uv and mapped through the sheet. The picture is then
    // warped into those four points.
    const std::array<TPoint, 4> page{{{62, 22}, {206, 16}, {230, 228}, {34, 240}}};
    const TSquareToQuad sheet(page);
    constexpr double Fold = 0.85, PicLeft = 0.09, PicRight = 0.91, PicTop = 0.07, PicBottom = 0.55;
    const std::array<TPoint, 4> picture{{sheet.Map({PicLeft, PicTop}), sheet.Map({PicRight, PicTop}),
                                         sheet.Map({PicRight, PicBottom}), sheet.Map({PicLeft, PicBottom})}};
    TStyleFileRecord r;
    WarpInto(r, picture);
    std::vector<TPoint> shadowCorners;
    for (TPoint corner : page) shadowCorners.push_back({corner.X + 6, corner.Y + 9});
    r.Layers[Style] = LayerOf("style", [sheet, shadowCorners](TPoint p) {
        const TPoint uv = sheet.Unmap(p);
        // Points with u - v above Fold are cut off. For example, uv (0.95, 0.05) gives 0.9, so the
        // top-right corner shows only shadow.
        const bool onPage = uv.X >= 0 && uv.X <= 1 && uv.Y >= 0 && uv.Y <= 1 && uv.X - uv.Y <= Fold;
        TColor paper = Shade(Rgba(0.97, 0.97, 0.95), 1 - 0.07 * uv.Y - 0.03 * uv.X);
        if (uv.X >= PicLeft && uv.X <= PicRight && uv.Y >= PicTop && uv.Y <= PicBottom) paper = Grey(0.80);
        for (int line = 0; line < 5; ++line) {
            // Five bars start at v 0.63 and repeat every 0.072, each 0.03 tall. The last bar,
            // spanning 0.918 to 0.948, stops at u 0.56.
            const double top = 0.63 + line * 0.072, right = line == 4 ? 0.56 : PicRight;
            if (uv.Y >= top && uv.Y <= top + 0.03 && uv.X >= PicLeft && uv.X <= right) paper = Grey(0.70);
        }
        const TColor shadow = DropShadow(PolygonDistance(p, shadowCorners), 9, 0.55);
        return onPage ? Over(paper, shadow) : shadow;
    });
    const std::vector<TPoint> pictureCorners(picture.begin(), picture.end());
    r.Layers[Top] = LayerOf("top", [sheet, pictureCorners](TPoint p) {
        const TPoint uv = sheet.Unmap(p);
        // The triangle (0.85, 0), (1, 0.15), (0.85, 0.15) is the cut corner mirrored across the
        // fold line u - v = 0.85.
        const bool flap = uv.X >= Fold && uv.Y <= 1 - Fold && uv.X - uv.Y <= Fold;
        const TColor frame = Line(PolygonDistance(p, pictureCorners), 0.5, Grey(0, 0.25));
        if (flap) {
            // This is 0 at (0.85, 0.15), where the corner tip lands, and 0.15 along the fold. The
            // shade therefore runs from 0.92 at the tip to 0.98 at the fold.
            const double towardsCorner = (uv.X - Fold) + (1 - Fold - uv.Y);
            return Shade(Rgba(0.90, 0.90, 0.87), 0.92 + 0.4 * towardsCorner);
        }
        // The flap's shadow on the page beside its two free edges.
        const bool onPage = uv.X >= 0 && uv.X <= 1 && uv.Y >= 0 && uv.Y <= 1;
        // The shadow fades from 1 to 0 within 0.035 uv of the flap's left edge (u = 0.85) and its
        // lower edge (v = 0.15).
        const double gapX = Fold - uv.X, gapY = uv.Y - (1 - Fold);
        double shadow = 0;
        if (onPage && uv.Y <= 1 - Fold && gapX > 0) shadow = 1 - SmoothStep(0, 0.035, gapX);
        if (onPage && uv.X >= Fold && gapY > 0) shadow = std::max(shadow, 1 - SmoothStep(0, 0.035, gapY));
        return Over(Grey(0, 0.30 * shadow), frame);
    });
    return Shipped("04-document-page.wisp", std::move(r));
}

// An instant photo turned a little to the left, under a strip of tape.
TShippedStyle Snapshot() {
    constexpr double Angle = -8;
    const TPoint c{128, 114};
    // Turning by +8 degrees undoes the frame's -8 degree tilt. Shapes are then drawn upright in
    // frame space.
    auto frameSpace = [c](TPoint p) { return Turn(p, c, -Angle); };
    auto window = [=](TPoint p) { return BoxDistance(frameSpace(p), c, 76, 76, 1.5); };
    // Taller than the window and moved 13 down, which gives margins of 15 on the top and sides and
    // 41 at the bottom.
    auto frame = [=](TPoint p) { return BoxDistance(frameSpace(p), {c.X, c.Y + 13}, 91, 104, 3); };
    TStyleFileRecord r;
    TurnAbout(r, Angle, c);
    r.Layers[Mask] = LayerOf("mask", MaskOf(window));
    r.Layers[Style] = LayerOf("style", [=](TPoint p) {
        const TPoint f = frameSpace(p);
        const TColor paper = Shade(Rgba(0.98, 0.97, 0.94), 0.97 + 0.05 * ValueNoise(f.X * 0.7, f.Y * 0.7, 5) -
                                                                0.06 * SmoothStep(20, 240, f.Y));
        // Sampling 4 left and 8 up places the shadow 4 right and 8 down.
        TColor out = DropShadow(frame({p.X - 4, p.Y - 8}), 9, 0.6);
        out = Over(Fade(paper, Inside(frame(p))), out);
        return Over(Grey(0.14, Inside(window(p))), out);
    });
    r.Layers[Top] = LayerOf("top", [=](TPoint p) {
        const double w = window(p);
        const TColor innerShadow = Grey(0, 0.38 * Inside(w) * SmoothStep(-7, 0, w));
        // Tape space is turned a further 5 degrees about a point 89 above the centre, near the
        // frame's top edge at 91. The tape is about 68 by 20 pixels.
        const TPoint t = Turn(frameSpace(p), {c.X, c.Y - 89}, -5);
        // Noise along the tape's height varies its half-width by up to 0.75 pixels, which roughens
        // its short ends.
        const double ragged = 1.5 * (ValueNoise(t.Y * 0.9, 3, 11) - 0.5);
        const double tape = BoxDistance(t, {c.X, c.Y - 89}, 34 + ragged, 10, 0);
        const TColor strip = Fade(Rgba(0.95, 0.91, 0.76, 0.58 + 0.08 * ValueNoise(t.X * 0.3, t.Y * 0.3, 7)), Inside(tape));
        // The sheen fades along the diagonal as p.X + p.Y goes from 60 to 220.
        const TColor sheen = Grey(1, 0.10 * Inside(frame(p)) * (1 - SmoothStep(0, 160, p.X + p.Y - 60)));
        return Over(strip, Over(sheen, innerShadow));
    });
    return Shipped("05-snapshot.wisp", std::move(r));
}

// The picture as woven canvas stretched in a wooden frame.
TShippedStyle CanvasPrint() {
    const TPoint c{128, 126};
    // The canvas is 184 pixels square and the outer frame 236, leaving a 26-pixel wooden border.
    auto canvas = [c](TPoint p) { return BoxDistance(p, c, 92, 92, 2); };
    auto outer = [c](TPoint p) { return BoxDistance(p, c, 118, 118, 6); };
    TStyleFileRecord r;
    // Fine threads both ways, uneven along their length, around grey 128.
    TOwned<TsxBitmap> weave = Render(LayerSize, [](TPoint p) {
        // Threads repeat every 3 pixels, and their strength varies with noise stretched along each
        // thread.
        const double warp = std::cos(p.X * 2 * M_PI / 3) * (0.7 + 0.6 * ValueNoise(p.X * 0.33, p.Y * 0.04, 3));
        const double weft = std::cos(p.Y * 2 * M_PI / 3) * (0.7 + 0.6 * ValueNoise(p.X * 0.04, p.Y * 0.33, 4));
        return Grey((128 + 4 * warp + 4 * weft + 6 * (ValueNoise(p.X * 0.5, p.Y * 0.5, 5) - 0.5)) / 255);
    });
    // The top-left pixel is the reference the icon's lightness is measured from.
    weave->Bits()[0] = 0xFF808080u;
    r.Layers[Texture] = LayerOf("texture", *weave);
    r.Layers[Mask] = LayerOf("mask", MaskOf(canvas));
    r.Layers[Style] = LayerOf("style", [=](TPoint p) {
        // Runs from 0 at the canvas edge to 1 across the full 26-pixel frame width.
        const double across = Clamp01(canvas(p) / 26);
        const double dx = p.X - c.X, dy = p.Y - c.Y;
        // Points nearer left or right than up or down lie on the side bars, where the grain is
        // stretched along Y. Lighting comes from the top left: 1.12 on the left bar, 0.82 on the
        // right, 1.18 on the top and 0.78 on the bottom.
        const bool alongY = std::abs(dx) > std::abs(dy);
        const double grain = alongY ? ValueNoise(p.X * 0.5, p.Y * 0.035, 1) : ValueNoise(p.X * 0.035, p.Y * 0.5, 2);
        const double lit = alongY ? (dx < 0 ? 1.12 : 0.82) : (dy < 0 ? 1.18 : 0.78);
        // The profile rises from 0.70 at the inner edge to a peak and ends near 0.59 at the outer
        // edge, since sin(1.1 pi) is about -0.31.
        const double profile = 0.70 + 0.35 * std::sin(across * M_PI * 1.1) + 0.25 * (grain - 0.5);
        const TColor wood = Shade(Rgba(0.50, 0.31, 0.17), profile * lit);
        TColor out = DropShadow(outer({p.X, p.Y - 6}), 8, 0.6);
        out = Over(Fade(wood, Inside(outer(p))), out);
        return Over(Grey(0.88, Inside(canvas(p))), out);
    });
    r.Layers[Top] = LayerOf("top", [=](TPoint p) {
        const double d = canvas(p);
        // SmoothStep with falling edges gives 1 at the top left and 0.55 at the bottom right.
        const double fromTopLeft = 0.55 + 0.45 * SmoothStep(60, -60, (p.X - c.X) + (p.Y - c.Y));
        const TColor innerShadow = Grey(0, 0.5 * fromTopLeft * Inside(d) * SmoothStep(-10, 0, d));
        const TColor lip = Line(d - 1.5, 0.6, Grey(1, 0.22));
        return Over(Line(outer(p), 0.6, Grey(0, 0.6)), Over(lip, innerShadow));
    });
    return Shipped("06-canvas-print.wisp", std::move(r));
}

// A card with rounded corners turned away in perspective, glass on top.
TShippedStyle TiltedCard() {
    const std::array<TPoint, 4> card{{{34, 40}, {208, 64}, {214, 198}, {28, 222}}};
    const TSquareToQuad face(card);
    // The rounded box is measured in uv space. The factor 180 approximates the card's width in
    // pixels, which is 174 at the top and 186 at the bottom, so Inside stays about one pixel soft.
    auto rounded = [face](TPoint p) { return BoxDistance(face.Unmap(p), {0.5, 0.5}, 0.5, 0.5, 0.07) * 180; };
    TStyleFileRecord r;
    WarpInto(r, card);
    std::vector<TPoint> shadowCorners;
    for (TPoint corner : card) shadowCorners.push_back({corner.X + 9, corner.Y + 13});
    r.Layers[Mask] = LayerOf("mask", MaskOf(rounded));
    r.Layers[Style] = LayerOf("style", [=](TPoint p) {
        // The +6 shrinks the offset corner polygon before a 12-pixel blur.
        TColor out = DropShadow(PolygonDistance(p, shadowCorners) + 6, 12, 0.55);
        // A lighter slab 3 right and 5 down gives the card visible thickness.
        out = Over(Fade(Rgba(0.22, 0.24, 0.28), Inside(rounded({p.X - 3, p.Y - 5}))), out);
        return Over(Fade(Rgba(0.16, 0.17, 0.20), Inside(rounded(p))), out);
    });
    r.Layers[Top] = LayerOf("top", [=](TPoint p) {
        const TPoint uv = face.Unmap(p);
        const double d = rounded(p), inside = Inside(d);
        const double diagonal = uv.X + 0.8 * uv.Y;
        // Alpha falls from 0.29 at the uv origin to 0.05 where u + 0.8v reaches 0.72, and is 0
        // beyond. For example, 0.36 gives 0.17.
        const TColor glass = Grey(1, inside * (diagonal < 0.72 ? 0.24 * (1 - diagonal / 0.72) + 0.05 : 0.0));
        // The upper-left triangle of the face gets a white rim and the rest a dark one.
        const bool lit = uv.X + uv.Y < 1;
        const TColor edge = lit ? Grey(1, 0.45 * inside * (1 - SmoothStep(0, 2, -d)))
                                : Grey(0, 0.35 * inside * (1 - SmoothStep(0, 2, -d)));
        return Over(edge, glass);
    });
    return Shipped("07-tilted-card.wisp", std::move(r));
}

// A die-cut sticker with a scalloped edge, stuck on at a slant.
TShippedStyle Sticker() {
    constexpr double Angle = 10;
    const TPoint c{128, 124};
    auto scallop = [c](TPoint p, double Radius) {
        const double a = std::atan2(p.Y - c.Y, p.X - c.X) - Angle * M_PI / 180;
        // There are fourteen bumps of 3.5 pixels, and their phase is offset by Angle so they turn
        // with the picture. Radii 84 and 96 leave a 12-pixel paper border.
        return std::hypot(p.X - c.X, p.Y - c.Y) - (Radius + 3.5 * std::cos(14 * a));
    };
    auto picture = [=](TPoint p) { return scallop(p, 84); };
    auto border = [=](TPoint p) { return scallop(p, 96); };
    // This is shared by the style layer and the separate Shadow layer.
    auto shadow = [=](TPoint p) { return DropShadow(border({p.X - 3, p.Y - 6}), 7, 0.55); };
    TStyleFileRecord r;
    TurnAbout(r, Angle, c);
    r.Layers[Mask] = LayerOf("mask", MaskOf(picture));
    r.Layers[Style] = LayerOf("style", [=](TPoint p) {
        const TColor paper = Shade(Rgba(0.99, 0.99, 0.98), 1 - 0.08 * SmoothStep(40, 220, p.Y));
        TColor out = Over(Fade(paper, Inside(border(p))), shadow(p));
        return Over(Grey(0.85, Inside(picture(p))), out);
    });
    r.Layers[Top] = LayerOf("top", [=](TPoint p) {
        const double glint = (std::hypot((p.X - 104) / 66, (p.Y - 88) / 40) - 1) * 40;
        const TColor gloss = Grey(1, 0.24 * Inside(picture(p)) * Inside(glint) * (1 - SmoothStep(50, 130, p.Y)));
        return Over(Line(border(p), 0.5, Grey(0, 0.22)), Over(Line(picture(p), 0.5, Grey(0, 0.16)), gloss));
    });
    r.Layers[Shadow] = LayerOf("shadow", shadow);
    return Shipped("08-sticker.wisp", std::move(r));
}

}  // namespace

std::vector<TShippedStyle> ShippedStyles() {
    std::vector<TShippedStyle> styles;
    // The list order follows the numbered file names. All rendering and encoding happen during
    // this call.
    styles.push_back(Shipped("01-plain.wisp", {}));
    styles.push_back(GlossyTile());
    styles.push_back(RoundBadge());
    styles.push_back(DocumentPage());
    styles.push_back(Snapshot());
    styles.push_back(CanvasPrint());
    styles.push_back(TiltedCard());
    styles.push_back(Sticker());
    return styles;
}

// Uses distinct header values, two table entries, a layer in record 2 and a turned, shifted style
// record. The written file thus has a table, present and absent layers, and non-default placement
// values.
TStyleFileContent FaultSampleStyle() {
    TStyleFileContent content;
    content.Header = {1, 2, 3, 4};
    content.EntryCount = 2;
    auto tiny = [](double Value) {
        // A 4 x 4 flat grey keeps each PNG small.
        TOwned<TsxBitmap> image = Render(4, [Value](TPoint) { return Grey(Value); });
        return TStyleFileLayer{"layer", EncodePng(*image)};
    };
    content.Records[2].Layers[Top] = tiny(0.3);
    TStyleFileRecord& style = content.Records[StyleRecord];
    style.Layers[Mask] = tiny(1);
    style.Layers[Top] = tiny(0.5);
    style.Kind = 2;
    style.Angle = 90;
    style.ShiftX = 1;
    return content;
}
