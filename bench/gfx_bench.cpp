// The graphics layer and the codec: painting rounded rectangles, shadings and images into
// bitmap contexts of 256 x 256 and 1024 x 768 pixels, and decoding a large
// JPEG in full and as a thumbnail.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/codec/codec.h"
#include "platform/gfx/context.h"

namespace {

// Pixels must stay declared before Context: it is built before the context that draws into its
// buffer and destroyed after it.
struct TSurface {
    int Width, Height;
    std::vector<std::uint8_t> Pixels;
    std::unique_ptr<TDrawContext> Context;

    // The size is computed in size_t: 1024 x 768 x 4 = 3,145,728 bytes.
    TSurface(int W, int H) : Width(W), Height(H), Pixels(std::size_t(W) * H * 4, 0) {
        Context = TDrawContext::CreateBitmapContext(Pixels.data(), W, H);
        // Together these map a point (x, y) to (x, H - y), putting the origin at the top left with
        // y growing downward.
        Context->TranslateCTM(0, H);
        Context->ScaleCTM(1, -1);
    }
};

// A rectangle with round corners of radius R, as four cubic quarter circles.
void AddRoundedRect(TDrawContext& C, double L, double T, double Rt, double B, double R) {
    // 0.4477152502 is 1 - 0.5522847498, the usual cubic quarter-circle constant, so k is the
    // distance from the corner to each control point; for R = 24, k is about 10.75.
    const double k = 0.4477152502 * R;
    C.BeginPath();
    // Starts on the left edge just below the top-left corner and goes round through the top,
    // right, bottom and left edges.
    C.MoveToPoint(L, T + R);
    C.AddCurveToPoint(L, T + k, L + k, T, L + R, T);
    C.AddLineToPoint(Rt - R, T);
    C.AddCurveToPoint(Rt - k, T, Rt, T + k, Rt, T + R);
    C.AddLineToPoint(Rt, B - R);
    C.AddCurveToPoint(Rt, B - k, Rt - k, B, Rt - R, B);
    C.AddLineToPoint(L + R, B);
    C.AddCurveToPoint(L + k, B, L, B - k, L, B - R);
    C.ClosePath();
}

// For a 256-pixel surface and inset 4.5 the rectangle spans 4.5 to 251.5 with corners of radius
// 24.
void AddSurface(TSurface& S, double Inset) {
    AddRoundedRect(*S.Context, Inset, Inset, S.Width - Inset, S.Height - Inset, 24);
}

// Argument 2: 0 fills the rounded rectangle, 1 strokes it.
void BM_PaintRoundedRect(benchmark::State& State) {
    TSurface s(static_cast<int>(State.range(0)), static_cast<int>(State.range(1)));
    const bool stroke = State.range(2) == 1;
    s.Context->SetRGBFillColor(0.2, 0.4, 0.8, 0.75);
    s.Context->SetRGBStrokeColor(0, 0, 0, 1);
    s.Context->SetLineWidth(2);
    for (auto _ : State) {
        // The path is built inside the loop, so building it is timed along with the fill or
        // stroke.
        AddSurface(s, 4.5);
        stroke ? s.Context->StrokePath() : s.Context->FillPath();
    }
    benchmark::DoNotOptimize(s.Pixels.data());
}

void BM_AxialShadingInRoundedRect(benchmark::State& State) {
    TSurface s(static_cast<int>(State.range(0)), static_cast<int>(State.range(1)));
    const TShading shading = TShading::Axial(
        {0, 0}, {0, static_cast<double>(s.Height)},
        ShadingFunctionFromStops({{0, {1, 1, 1, 1}}, {0.5, {0.3, 0.5, 0.9, 1}}, {1, {0, 0, 0.2, 1}}}), true, true);
    for (auto _ : State) {
        // Saved and restored each iteration, so the clip from one run does not carry into the
        // next.
        s.Context->SaveGState();
        AddSurface(s, 4.5);
        s.Context->Clip();
        s.Context->DrawShading(shading);
        s.Context->RestoreGState();
    }
    benchmark::DoNotOptimize(s.Pixels.data());
}

void BM_RadialShading(benchmark::State& State) {
    TSurface s(static_cast<int>(State.range(0)), static_cast<int>(State.range(1)));
    const TGfxPoint centre{s.Width / 2.0, s.Height / 2.0};
    // The radius is half the height, so on a 1024 x 768 surface the circle of radius 384 does not
    // reach the left and right edges.
    const TShading shading = TShading::Radial(
        centre, 0, centre, s.Height / 2.0, ShadingFunctionFromStops({{0, {1, 1, 0, 1}}, {1, {1, 0, 0, 0.5}}}), true,
        true);
    for (auto _ : State) s.Context->DrawShading(shading);
    benchmark::DoNotOptimize(s.Pixels.data());
}

// Colour channels are scaled by alpha. When not opaque, alpha runs from 128 to 255 along the
// diagonals; at x = 300, y = 0 it is 128 + 44 = 172.
TGfxImage Picture(int Width, int Height, bool Opaque) {
    std::vector<std::uint8_t> pixels(std::size_t(Width) * Height * 4);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            std::uint8_t* p = &pixels[(std::size_t(y) * Width + x) * 4];
            const int a = Opaque ? 255 : 128 + (x + y) % 128;
            // Integer division runs left to right: for Width 200 and x = 100, 100 * 255 / 200 =
            // 127, then 127 * 172 / 255 = 85.
            p[0] = static_cast<std::uint8_t>(x * 255 / Width * a / 255);
            p[1] = static_cast<std::uint8_t>(y * 255 / Height * a / 255);
            p[2] = static_cast<std::uint8_t>((x * y) % 256 * a / 255);
            p[3] = static_cast<std::uint8_t>(a);
        }
    return TGfxImage::FromPixels(pixels.data(), Width, Height, Width * 4);
}

// Arguments: width, height, 0 = one to one, 1 = scaled smoothly, 2 = scaled without interpolation.
void BM_DrawImage(benchmark::State& State) {
    TSurface s(static_cast<int>(State.range(0)), static_cast<int>(State.range(1)));
    const int mode = static_cast<int>(State.range(2));
    // Mode 0 draws a picture the size of the surface; modes 1 and 2 stretch a 200 x 150 picture
    // over it.
    const TGfxImage image = mode == 0 ? Picture(s.Width, s.Height, false) : Picture(200, 150, false);
    s.Context->SetInterpolationQuality(mode == 2 ? iqNone : iqDefault);
    s.Context->SetAlpha(0.8);
    for (auto _ : State) {
        s.Context->SaveGState();
        // After this extra flip a user y maps to H + y, so the rectangle from y = -H to 0 covers
        // device rows 0 to H.
        s.Context->ScaleCTM(1, -1);
        s.Context->DrawImage({0, -static_cast<double>(s.Height), static_cast<double>(s.Width),
                              static_cast<double>(s.Height)},
                             image);
        s.Context->RestoreGState();
    }
    benchmark::DoNotOptimize(s.Pixels.data());
}

void SurfaceSizes(benchmark::internal::Benchmark* B) { B->Args({256, 256})->Args({1024, 768}); }

void FillAndStroke(benchmark::internal::Benchmark* B) {
    // Gives four runs: both sizes, each filled and stroked.
    for (int stroke : {0, 1}) B->Args({256, 256, stroke})->Args({1024, 768, stroke});
}

void ImageModes(benchmark::internal::Benchmark* B) {
    // Gives six runs: both sizes in each of the three modes.
    for (int mode : {0, 1, 2}) B->Args({256, 256, mode})->Args({1024, 768, mode});
}

const std::vector<std::uint8_t>& LargeJpeg() {
    // Encoded once on first use, opaque and at quality 0.9, and kept for the whole run, so
    // encoding is never timed.
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> out;
        EncodeImage(Picture(4000, 3000, true), itJpeg, 0.9f, out);
        return out;
    }();
    return bytes;
}

void BM_DecodeLargeJpeg(benchmark::State& State) {
    // The source is made before the loop, so each iteration times only the decode.
    const TImageSource source = TImageSource::FromData(LargeJpeg());
    for (auto _ : State) benchmark::DoNotOptimize(source.CreateImage());
    State.SetLabel("4000 x 3000");
}

void BM_ThumbnailOfLargeJpeg(benchmark::State& State) {
    const TImageSource source = TImageSource::FromData(LargeJpeg());
    for (auto _ : State) benchmark::DoNotOptimize(source.CreateThumbnail(static_cast<int>(State.range(0))));
    State.SetLabel("4000 x 3000");
}

}  // namespace

BENCHMARK(BM_PaintRoundedRect)->Apply(FillAndStroke);
BENCHMARK(BM_AxialShadingInRoundedRect)->Apply(SurfaceSizes);
BENCHMARK(BM_RadialShading)->Apply(SurfaceSizes);
BENCHMARK(BM_DrawImage)->Apply(ImageModes);
BENCHMARK(BM_DecodeLargeJpeg)->Unit(benchmark::kMillisecond);
// The argument, 256 or 64, is the thumbnail size passed to CreateThumbnail.
BENCHMARK(BM_ThumbnailOfLargeJpeg)->Arg(256)->Arg(64)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
