/*
 * Builds the colour functions of shadings from colour stops, and fills TShading records through
 * two factories. Radial starts from Axial and then changes the kind and sets both radii, so the
 * fields the two kinds share are filled in one place.
 */
#include "platform/gfx/shading.h"

#include <algorithm>

TShadingFunction ShadingFunctionFromStops(std::vector<TColorStop> Stops) {
    // stable_sort keeps stops with equal offsets in the order given, so two stops at 0.5 make a
    // hard edge: a T below 0.5 blends towards the first of them, and a T of 0.5 or more takes from
    // the second.
    std::stable_sort(Stops.begin(), Stops.end(),
                     [](const TColorStop& a, const TColorStop& b) { return a.Offset < b.Offset; });
    return [stops = std::move(Stops)](double T, double Rgba[4]) {
        if (stops.empty()) {
            std::fill(Rgba, Rgba + 4, 0.0);
            return;
        }
        // after is the first stop past T. Stops at exactly T fall before it, so a is the last stop
        // at or below T.
        auto after = std::find_if(stops.begin(), stops.end(), [T](const TColorStop& s) { return s.Offset > T; });
        if (after == stops.begin()) {
            std::copy(after->Rgba, after->Rgba + 4, Rgba);
            return;
        }
        const TColorStop& a = *(after - 1);
        if (after == stops.end()) {
            std::copy(a.Rgba, a.Rgba + 4, Rgba);
            return;
        }
        const TColorStop& b = *after;
        // a.Offset <= T < b.Offset, so the divisor is positive and f lies in 0 .. 1. With stops at
        // 0.2 and 0.6 and T = 0.3, f = 0.25.
        const double f = (T - a.Offset) / (b.Offset - a.Offset);
        for (int i = 0; i < 4; ++i) Rgba[i] = a.Rgba[i] + (b.Rgba[i] - a.Rgba[i]) * f;
    };
}

TShading TShading::Axial(TGfxPoint Start, TGfxPoint End, TShadingFunction Function, bool ExtendStart,
                         bool ExtendEnd) {
    TShading s;
    s.Kind = skAxial;
    s.Start = Start;
    s.End = End;
    s.Function = std::move(Function);
    s.ExtendStart = ExtendStart;
    s.ExtendEnd = ExtendEnd;
    return s;
}

TShading TShading::Radial(TGfxPoint Start, double StartRadius, TGfxPoint End, double EndRadius,
                          TShadingFunction Function, bool ExtendStart, bool ExtendEnd) {
    TShading s = Axial(Start, End, std::move(Function), ExtendStart, ExtendEnd);
    s.Kind = skRadial;
    s.StartRadius = StartRadius;
    s.EndRadius = EndRadius;
    return s;
}
