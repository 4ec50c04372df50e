// The canvas and the codec as the scene uses them: rounded rectangles filled
// and stroked, gradient and tiled bitmap fills and DrawBitmap into bitmaps of
// 256 x 256 and 1024 x 768 pixels, a small piece of a large picture drawn; a
// large JPEG loaded in full and as a thumbnail through TsxBitmap. A whole
// frame of a scene (a gradient, rounded rectangles and labels) drawn through
// the canvas and drawn with QPainter directly, pair by pair in one run.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_units.h"
#include "bench/paired_times.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_font.h"
#include "scene/sx_classes_gradient.h"

namespace {

struct TTarget {
    TsxBitmap Bitmap;
    TsxCanvas& Canvas;
    explicit TTarget(const benchmark::State& State)
        : Bitmap(static_cast<int>(State.range(0)), static_cast<int>(State.range(1))), Canvas(*Bitmap.GetCanvas()) {}
    TsxRect Inset(float By) const {
        return {By, By, static_cast<float>(Bitmap.Width()) - By, static_cast<float>(Bitmap.Height()) - By};
    }
};

// A picture with a little of everything: colour ramps and translucent pixels.
void PaintPicture(TsxBitmap& Bitmap, bool Opaque) {
    const int w = Bitmap.Width(), h = Bitmap.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = Opaque ? 255 : 128 + (x + y) % 128;
            const std::uint32_t r = x * 255 / w * a / 255, g = y * 255 / h * a / 255, b = (x * y) % 256 * a / 255;
            Bitmap.Bits()[static_cast<std::size_t>(y) * w + x] = r | g << 8 | b << 16 | a << 24;
        }
}

// Argument 2: 0 fills, 1 strokes.
void BM_RoundedRect(benchmark::State& State) {
    TTarget t(State);
    const bool stroke = State.range(2) == 1;
    t.Canvas.Fill()->SetSolidColor(0xC03366CC);
    t.Canvas.SetStrokeThickness(2);
    const TsxRect r = t.Inset(4.5f);
    for (auto _ : State) {
        if (stroke)
            t.Canvas.DrawRect(r, 24, 24, AllCorners, 1, sxCornerRound);
        else
            t.Canvas.FillRect(r, 24, 24, AllCorners, 0.9f, sxCornerRound);
    }
    benchmark::DoNotOptimize(t.Bitmap.Bits());
}

// Argument 2: 0 linear, 1 radial.
void BM_GradientFill(benchmark::State& State) {
    TTarget t(State);
    TsxBrush& fill = *t.Canvas.Fill();
    fill.SetStyle(sxBrushGradient);
    fill.Gradient()->SetStyle(State.range(2) == 1 ? sxRadialGradient : sxLinearGradient);
    auto* middle = static_cast<TsxGradientPoint*>(fill.Gradient()->Points()->Add());
    middle->SetIntColor(0xFF3366CC);
    middle->SetOffset(0.5f);
    middle->SetIndex(1);
    const TsxRect r = t.Inset(4.5f);
    for (auto _ : State) t.Canvas.FillRect(r, 24, 24, AllCorners, 0.9f, sxCornerRound);
    benchmark::DoNotOptimize(t.Bitmap.Bits());
}

void BM_TiledBitmapFill(benchmark::State& State) {
    TTarget t(State);
    TsxBitmap tile(16, 16);
    PaintPicture(tile, false);
    TsxBrush& fill = *t.Canvas.Fill();
    fill.SetStyle(sxBrushBitmap);
    fill.Bitmap()->SetBitmap(&tile);
    const TsxRect r = t.Inset(0);
    for (auto _ : State) t.Canvas.FillRect(r, 0, 0, AllCorners, 1, sxCornerRound);
    benchmark::DoNotOptimize(t.Bitmap.Bits());
}

// Argument 2: 0 a picture of the target's size one to one, 1 a 200 x 150
// picture scaled smoothly, 2 scaled without interpolation.
void BM_DrawBitmap(benchmark::State& State) {
    TTarget t(State);
    const int mode = static_cast<int>(State.range(2));
    TsxBitmap picture(mode == 0 ? t.Bitmap.Width() : 200, mode == 0 ? t.Bitmap.Height() : 150);
    PaintPicture(picture, false);
    const TsxRect source{0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
    const TsxRect target = t.Inset(0);
    for (auto _ : State) t.Canvas.DrawBitmap(&picture, source, target, 0.8f, mode == 2);
    benchmark::DoNotOptimize(t.Bitmap.Bits());
}

// A 64 x 64 piece of a 2048 x 1536 picture, one to one into a 64 x 64 bitmap:
// the cost of reaching a small part of a large source.
void BM_DrawBitmapPiece(benchmark::State& State) {
    TsxBitmap picture(2048, 1536);
    PaintPicture(picture, false);
    TsxBitmap target(64, 64);
    TsxCanvas& canvas = *target.GetCanvas();
    const TsxRect source{1000, 700, 1064, 764};
    for (auto _ : State) canvas.DrawBitmap(&picture, source, {0, 0, 64, 64}, 1, false);
    benchmark::DoNotOptimize(target.Bits());
    State.SetLabel("2048 x 1536, 64 x 64 piece");
}

// A 4000 x 3000 JPEG file, written on first use and removed at the end.
std::string GLargeJpeg;

const std::string& LargeJpeg() {
    if (GLargeJpeg.empty()) {
        GLargeJpeg = (std::filesystem::temp_directory_path() / "glyphary-canvas-bench.jpg").string();
        TsxBitmap picture(4000, 3000);
        PaintPicture(picture, true);
        picture.SaveToFile(GLargeJpeg, "quality=90");
    }
    return GLargeJpeg;
}

void BM_LoadLargeJpeg(benchmark::State& State) {
    const std::string& file = LargeJpeg();
    TsxBitmap bitmap(1, 1);
    for (auto _ : State) benchmark::DoNotOptimize(bitmap.LoadFromFile(file));
    State.SetLabel("4000 x 3000");
}

void BM_LoadThumbnailOfLargeJpeg(benchmark::State& State) {
    const std::string& file = LargeJpeg();
    TsxBitmap bitmap(1, 1);
    const auto fit = static_cast<float>(State.range(0));
    for (auto _ : State) benchmark::DoNotOptimize(bitmap.LoadThumbnailFromFile(file, fit, fit, false));
    State.SetLabel("4000 x 3000");
}

// A scene's frame: a vertical gradient over the whole, then ten rows of ten
// cells, each a filled and stroked rounded rectangle with a centred label.
constexpr int FrameWidth = 548, FrameHeight = 547, FrameColumns = 10, FrameRows = 10;

struct TFrameCell {
    TsxRect Bounds;
    std::u16string Text;
    TsxColor Color;
};

std::vector<TFrameCell> FrameCells() {
    std::vector<TFrameCell> cells;
    const float w = static_cast<float>(FrameWidth) / FrameColumns, h = static_cast<float>(FrameHeight) / FrameRows;
    for (int i = 0; i < FrameColumns * FrameRows; ++i) {
        const float x = static_cast<float>(i % FrameColumns) * w, y = static_cast<float>(i / FrameColumns) * h;
        const std::string text = "Item " + std::to_string(i);
        cells.push_back({{x + 3, y + 3, x + w - 3, y + h - 3},
                         std::u16string(text.begin(), text.end()),
                         0xFF000000u | (0x102030u * static_cast<unsigned>(i % 7 + 1))});
    }
    return cells;
}

// The brushes of the frame, made once, loaded into the canvas for every
// shape as the scene's shapes and texts load theirs.
struct TFrameBrushes {
    TFrameBrushes() {
        Background.SetStyle(sxBrushGradient);
        Outline.SetSolidColor(0xFF202020);
        Text.SetSolidColor(0xFFFFFFFF);
    }
    TsxBrush Background{sxBrushSolid, 0};
    TsxBrush Cell{sxBrushSolid, 0};
    TsxBrush Outline{sxBrushSolid, 0};
    TsxBrush Text{sxBrushSolid, 0};
};

void DrawFrameOnCanvas(TsxCanvas& Canvas, const std::vector<TFrameCell>& Cells, TFrameBrushes& Brushes) {
    Canvas.Fill()->Assign(&Brushes.Background);
    Canvas.FillRect({0, 0, FrameWidth, FrameHeight}, 0, 0, AllCorners, 1, sxCornerRound);
    Canvas.SetStrokeThickness(1);
    for (const TFrameCell& cell : Cells) {
        Brushes.Cell.SetSolidColor(cell.Color);
        Canvas.Fill()->Assign(&Brushes.Cell);
        Canvas.FillRect(cell.Bounds, 4, 4, AllCorners, 1, sxCornerRound);
        Canvas.Stroke()->Assign(&Brushes.Outline);
        Canvas.DrawRect(cell.Bounds, 4, 4, AllCorners, 1, sxCornerRound);
        Canvas.Fill()->Assign(&Brushes.Text);
        Canvas.FillText(cell.Bounds, cell.Bounds, cell.Text, false, 1, sxTextAlignCenter, sxTextAlignCenter);
    }
}

QColor QtColorOf(TsxColor Color) { return QColor::fromRgba(Color); }

// The same frame with QPainter on an image of the same size, the same
// gradient stops and the canvas's font.
void DrawFrameWithQPainter(QImage& Image, const std::vector<TFrameCell>& Cells, const TsxGradient& Gradient,
                           const QFont& Font) {
    QPainter p(&Image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, FrameHeight);
    for (int i = 0; i < Gradient.Points()->Count(); ++i) {
        const auto* point = static_cast<const TsxGradientPoint*>(Gradient.Points()->Items(i));
        gradient.setColorAt(point->Offset(), QtColorOf(point->IntColor()));
    }
    p.fillRect(QRectF(0, 0, FrameWidth, FrameHeight), gradient);
    p.setFont(Font);
    for (const TFrameCell& cell : Cells) {
        const QRectF r(cell.Bounds.Left, cell.Bounds.Top, sxRectWidth(cell.Bounds), sxRectHeight(cell.Bounds));
        p.setPen(QPen(QtColorOf(0xFF202020), 1));
        p.setBrush(QtColorOf(cell.Color));
        p.drawRoundedRect(r, 4, 4);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QString::fromStdU16String(cell.Text));
    }
}

// The frame through the canvas (the timed part) and with QPainter, pair by
// pair; counters: both medians and the median ratio canvas / QPainter.
void BM_FullFrameNextToQPainter(benchmark::State& State) {
    const std::vector<TFrameCell> cells = FrameCells();
    TFrameBrushes brushes;
    TsxBitmap bitmap(FrameWidth, FrameHeight);
    TsxCanvas& canvas = *bitmap.GetCanvas();
    QFont font(QString::fromStdString(canvas.Font()->Family()));
    font.setPixelSize(static_cast<int>(canvas.Font()->Size()));
    QImage image(FrameWidth, FrameHeight, QImage::Format_ARGB32_Premultiplied);
    TPairedTimes times;
    for (auto _ : State) {
        const double c = TimeOf<std::micro>([&] { DrawFrameOnCanvas(canvas, cells, brushes); });
        const double q =
            TimeOf<std::micro>([&] { DrawFrameWithQPainter(image, cells, *brushes.Background.Gradient(), font); });
        times.Add(State, c, q, 1e6);
    }
    benchmark::DoNotOptimize(bitmap.Bits());
    benchmark::DoNotOptimize(image.bits());
    times.Report(State, "canvas_us", "qpainter_us");
}

void Sizes(benchmark::internal::Benchmark* B) { B->Args({256, 256})->Args({1024, 768}); }

void SizesAnd(benchmark::internal::Benchmark* B, std::initializer_list<int> Modes) {
    for (int mode : Modes) B->Args({256, 256, mode})->Args({1024, 768, mode});
}

}  // namespace

BENCHMARK(BM_RoundedRect)->Apply([](auto* b) { SizesAnd(b, {0, 1}); });
BENCHMARK(BM_GradientFill)->Apply([](auto* b) { SizesAnd(b, {0, 1}); });
BENCHMARK(BM_TiledBitmapFill)->Apply(Sizes);
BENCHMARK(BM_DrawBitmap)->Apply([](auto* b) { SizesAnd(b, {0, 1, 2}); });
BENCHMARK(BM_DrawBitmapPiece);
BENCHMARK(BM_LoadLargeJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullFrameNextToQPainter)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadThumbnailOfLargeJpeg)->Arg(256)->Arg(64)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const int result = RunBenchmarksWithUnits(argc, argv);
    if (!GLargeJpeg.empty()) std::remove(GLargeJpeg.c_str());
    return result;
}
