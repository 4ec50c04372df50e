// Creation, graphics state and path building of TDrawContext.
#include "platform/gfx/context.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "platform/gfx/context_impl.h"
#include "platform/gfx/context_qt.h"
#include "platform/gfx/qt_bridge.h"

// Qt's ARGB32 pixels lie in memory as B, G, R, A only on little-endian machines; the red-blue
// exchange of bitmap contexts depends on that.
static_assert(std::endian::native == std::endian::little, "bitmap contexts rely on the byte order of Qt's 32-bit pixels");

namespace {

// Largest side accepted for a bitmap context, so that rows and offsets stay in range.
constexpr int MaxSurfaceSide = 1 << 15;

double Clamp01(double V) { return std::isfinite(V) ? std::clamp(V, 0.0, 1.0) : 0.0; }

QColor ColorFromComponents(double R, double G, double B, double A) {
    return QColor::fromRgbF(static_cast<float>(Clamp01(R)), static_cast<float>(Clamp01(G)),
                            static_cast<float>(Clamp01(B)), static_cast<float>(Clamp01(A)));
}

// Device y upwards onto a surface of Height rows whose first row is the top.
QTransform Flip(int Height) { return QTransform(1, 0, 0, -1, 0, Height); }

}  // namespace

// The side limit keeps the stride Width * 4 inside int, 131072 bytes at most. The QImage wraps the
// caller's buffer without allocating pixels of its own.
std::unique_ptr<TDrawContext> TDrawContext::CreateBitmapContext(void* Pixels, int Width, int Height) {
    if (!Pixels || Width <= 0 || Height <= 0 || Width > MaxSurfaceSide || Height > MaxSurfaceSide) return nullptr;
    auto impl = std::make_unique<TImpl>();
    impl->Width = Width;
    impl->Height = Height;
    impl->IsBitmap = true;
    impl->Surface = QImage(static_cast<uchar*>(Pixels), Width, Height, Width * 4,
                           QImage::Format_ARGB32_Premultiplied);
    impl->SwapsRedBlue = true;
    // The painter is not begun here: Prepare opens it over Surface on the first drawing call, and
    // Release ends it.
    impl->Painter = &impl->OwnPainter;
    // With the identity CTM, user space starts as device space; the flip sends device y = Height
    // to row 0, so the band Height - 1 .. Height is the buffer's first row.
    impl->DeviceToTarget = Flip(Height);
    return std::make_unique<TDrawContext>(std::move(impl));
}

// The painter's state is saved here and restored by the destructor, so transforms, clips and hints
// set while drawing do not outlive the context.
std::unique_ptr<TDrawContext> CreatePainterContext(QPainter& Painter, int Width, int Height) {
    auto impl = std::make_unique<TDrawContext::TImpl>();
    impl->Width = std::max(Width, 0);
    impl->Height = std::max(Height, 0);
    impl->Painter = &Painter;
    Painter.save();
    // Device space is flipped and then goes through the painter's existing world transform, so
    // drawing keeps the caller's placement.
    impl->DeviceToTarget = Flip(impl->Height) * Painter.worldTransform();
    impl->State.CTM = Flip(impl->Height);
    if (Painter.hasClipping()) {
        impl->State.Clip.Active = true;
        // Flip is its own inverse, so the same matrix brings the painter's existing clip into
        // device space, where it is kept as a path.
        impl->State.Clip.Path = Flip(impl->Height).map(Painter.clipPath());
        impl->State.Clip.Serial = ++impl->LastClipSerial;
    }
    return std::make_unique<TDrawContext>(std::move(impl));
}

TDrawContext::TDrawContext(std::unique_ptr<TImpl> Impl) : FImpl(std::move(Impl)) {}

TDrawContext::~TDrawContext() {
    if (FImpl->IsBitmap)
        Release();
    else
        FImpl->Painter->restore();
}

int TDrawContext::Width() const { return FImpl->Width; }
int TDrawContext::Height() const { return FImpl->Height; }
bool TDrawContext::IsBitmapContext() const { return FImpl->IsBitmap; }

void TDrawContext::Release() {
    if (FImpl->IsBitmap && FImpl->OwnPainter.isActive()) FImpl->OwnPainter.end();
}

// Hints, opacity and composition mode are reset on every call because calls such as ClearRect
// change them; the clip is reinstalled only when its serial differs from the one last applied.
QPainter& TDrawContext::TImpl::Prepare() {
    if (IsBitmap && !OwnPainter.isActive()) {
        OwnPainter.begin(&Surface);
        // A newly begun painter has no clip, so the applied serial is forgotten to force the clip
        // to be set again.
        AppliedClipSerial = -1;
    }
    QPainter& p = *Painter;
    p.setRenderHint(QPainter::Antialiasing, State.Antialias);
    p.setRenderHint(QPainter::SmoothPixmapTransform, State.Interpolation != iqNone);
    p.setOpacity(State.Alpha);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (AppliedClipSerial != State.Clip.Serial) {
        // Qt reads a clip in the world transform current when it is set, and the clip is in device
        // space, so DeviceToTarget must come first; callers replace the transform afterwards.
        p.setWorldTransform(DeviceToTarget);
        if (!State.Clip.Active)
            p.setClipping(false);
        else if (State.Clip.IsRect)
            p.setClipRect(State.Clip.Rect);
        else
            p.setClipPath(State.Clip.Path);
        AppliedClipSerial = State.Clip.Serial;
    }
    return p;
}

bool TDrawContext::TImpl::TargetToPixels(QTransform& ToPixels) const {
    // The painter's device transform includes its world and view transforms.
    const QTransform logical = Painter->combinedTransform();
    if (!logical.isInvertible()) return false;
    ToPixels = logical.inverted() * Painter->deviceTransform();
    return true;
}

// Prepare may leave DeviceToTarget as the world transform, so the CTM is put in front of it
// afterwards for drawing in user space.
QPainter& GfxBeginPainting(TDrawContext& Context) {
    TDrawContext::TImpl& d = Context.Impl();
    QPainter& p = d.Prepare();
    p.setWorldTransform(d.State.CTM * d.DeviceToTarget);
    return p;
}

QColor GfxFillColor(const TDrawContext& Context) { return Context.Impl().PaintColor(Context.Impl().State.Fill); }
QColor GfxStrokeColor(const TDrawContext& Context) { return Context.Impl().PaintColor(Context.Impl().State.Stroke); }

// Example: opaque red (1, 0, 0) becomes (0, 0, 1); as ARGB32 on a little-endian machine its bytes
// are FF, 00, 00, FF, which read as R, G, B, A are red again.
QColor TDrawContext::TImpl::PaintColor(const QColor& C) const {
    if (!SwapsRedBlue) return C;
    return QColor::fromRgbF(C.blueF(), C.greenF(), C.redF(), C.alphaF());
}

// Not a conversion: the same bytes are read as ARGB32, which swaps red and blue just as the
// surface does. The result points at Image's pixels, so Image must outlive it.
QImage TDrawContext::TImpl::PaintImage(const QImage& Image) const {
    if (!SwapsRedBlue) return Image;
    return QImage(Image.constBits(), Image.width(), Image.height(), Image.bytesPerLine(),
                  QImage::Format_ARGB32_Premultiplied);
}

void TDrawContext::SaveGState() { FImpl->Saved.push_back(FImpl->State); }

void TDrawContext::RestoreGState() {
    if (FImpl->Saved.empty()) return;
    FImpl->State = std::move(FImpl->Saved.back());
    FImpl->Saved.pop_back();
}

TAffineTransform TDrawContext::GetCTM() const { return GfxFromQt(FImpl->State.CTM); }

void TDrawContext::ConcatCTM(const TAffineTransform& T) {
    // QTransform uses row vectors, so T * CTM applies T first; e.g. TranslateCTM(10, 0) under a
    // CTM that scales by 2 moves device points by 20.
    const QTransform next = GfxToQt(T) * FImpl->State.CTM;
    // Infinite or undefined coordinates would send the raster engine outside its images.
    if (GfxIsFinite(next)) FImpl->State.CTM = next;
}
void TDrawContext::TranslateCTM(double TX, double TY) { ConcatCTM(TAffineTransform::Translation(TX, TY)); }
void TDrawContext::ScaleCTM(double SX, double SY) { ConcatCTM(TAffineTransform::Scale(SX, SY)); }
void TDrawContext::RotateCTM(double Angle) { ConcatCTM(TAffineTransform::Rotation(Angle)); }

void TDrawContext::SetRGBFillColor(double R, double G, double B, double A) {
    FImpl->State.Fill = ColorFromComponents(R, G, B, A);
}

void TDrawContext::SetRGBStrokeColor(double R, double G, double B, double A) {
    FImpl->State.Stroke = ColorFromComponents(R, G, B, A);
}

void TDrawContext::SetLineWidth(double Width) {
    if (std::isfinite(Width)) FImpl->State.LineWidth = std::max(Width, 0.0);
}

void TDrawContext::SetLineCap(TLineCap Cap) { FImpl->State.Cap = Cap; }
void TDrawContext::SetLineJoin(TLineJoin Join) { FImpl->State.Join = Join; }

void TDrawContext::SetMiterLimit(double Limit) {
    if (std::isfinite(Limit)) FImpl->State.MiterLimit = std::max(Limit, 1.0);
}

// Example: lengths {-2, 3} become {0, 3}, a dot every 3 units with round caps; {0, 0} or {NaN} add
// up to 0 and give a solid line.
void TDrawContext::SetLineDash(double Phase, std::span<const double> Lengths) {
    std::vector<double> dash;
    double sum = 0;
    for (double v : Lengths) {
        dash.push_back(std::isfinite(v) ? std::max(v, 0.0) : 0.0);
        sum += dash.back();
    }
    if (sum <= 0) dash.clear();
    FImpl->State.Dash = std::move(dash);
    FImpl->State.DashPhase = std::isfinite(Phase) ? Phase : 0;
}

void TDrawContext::SetAlpha(double Alpha) { FImpl->State.Alpha = Clamp01(Alpha); }

void TDrawContext::SetInterpolationQuality(TInterpolationQuality Quality) {
    FImpl->State.Interpolation = Quality;
}

TInterpolationQuality TDrawContext::GetInterpolationQuality() const { return FImpl->State.Interpolation; }
void TDrawContext::SetShouldAntialias(bool Antialias) { FImpl->State.Antialias = Antialias; }

void TDrawContext::BeginPath() { FImpl->Path = QPainterPath(); }

void TDrawContext::MoveToPoint(double X, double Y) { FImpl->Path.moveTo(FImpl->ToDevice(X, Y)); }

void TDrawContext::AddLineToPoint(double X, double Y) {
    if (FImpl->HasCurrentPoint()) FImpl->Path.lineTo(FImpl->ToDevice(X, Y));
}

void TDrawContext::AddCurveToPoint(double C1X, double C1Y, double C2X, double C2Y, double X, double Y) {
    if (FImpl->HasCurrentPoint())
        FImpl->Path.cubicTo(FImpl->ToDevice(C1X, C1Y), FImpl->ToDevice(C2X, C2Y), FImpl->ToDevice(X, Y));
}

void TDrawContext::AddQuadCurveToPoint(double CX, double CY, double X, double Y) {
    if (FImpl->HasCurrentPoint()) FImpl->Path.quadTo(FImpl->ToDevice(CX, CY), FImpl->ToDevice(X, Y));
}

void TDrawContext::ClosePath() {
    if (FImpl->HasCurrentPoint()) FImpl->Path.closeSubpath();
}

void TDrawContext::AddRect(const TGfxRect& R) {
    QPainterPath rect;
    rect.addRect(GfxToQt(R));
    FImpl->Path.addPath(FImpl->State.CTM.map(rect));
}

void TDrawContext::AddEllipseInRect(const TGfxRect& R) {
    QPainterPath ellipse;
    ellipse.addEllipse(GfxToQt(GfxStandardizeRect(R)));
    FImpl->Path.addPath(FImpl->State.CTM.map(ellipse));
}

void TDrawContext::AddArc(double X, double Y, double Radius, double StartAngle, double EndAngle, bool Clockwise) {
    constexpr double FullTurn = 2 * std::numbers::pi;
    // A NaN radius fails Radius >= 0, so bad input adds nothing, not even a move.
    if (!(Radius >= 0) || !std::isfinite(Radius) || !std::isfinite(StartAngle) || !std::isfinite(EndAngle)) return;
    // The sweep is normalized to the turning direction, 0 .. 2π counter-clockwise and -2π .. 0
    // clockwise: 0 to -π/2 counter-clockwise gives 3π/2, 0 to π/2 clockwise gives -3π/2, and
    // sweeps past a full turn are cut to one.
    double sweep = EndAngle - StartAngle;
    if (Clockwise) {
        if (sweep > 0) sweep = std::fmod(sweep, FullTurn) - FullTurn;
        sweep = std::max(sweep, -FullTurn);
    } else {
        if (sweep < 0) sweep = std::fmod(sweep, FullTurn) + FullTurn;
        sweep = std::min(sweep, FullTurn);
    }
    auto at = [&](double a, double r) { return FImpl->ToDevice(X + r * std::cos(a), Y + r * std::sin(a)); };
    const QPointF start = at(StartAngle, Radius);
    if (FImpl->HasCurrentPoint())
        FImpl->Path.lineTo(start);
    else
        FImpl->Path.moveTo(start);
    // Cubic pieces of at most a quarter turn each.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (FullTurn / 4) - 1e-9)));
    // The 1e-9 keeps an exact multiple of a quarter turn from rounding up to an extra piece, so
    // 3π/2 gives 3. A zero sweep still gives one degenerate piece.
    const double step = sweep / pieces;
    // k * Radius is each control arm's length along the tangent, the usual cubic approximation of
    // a circular arc, about 0.552 Radius for a quarter turn; a negative step turns the arms round.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        const double a0 = StartAngle + i * step;
        const double a1 = a0 + step;
        // The control points are mapped one by one, so a non-uniform CTM turns the circle into an
        // ellipse.
        const QPointF c1 = FImpl->ToDevice(X + Radius * (std::cos(a0) - k * std::sin(a0)),
                                           Y + Radius * (std::sin(a0) + k * std::cos(a0)));
        const QPointF c2 = FImpl->ToDevice(X + Radius * (std::cos(a1) + k * std::sin(a1)),
                                           Y + Radius * (std::sin(a1) - k * std::cos(a1)));
        FImpl->Path.cubicTo(c1, c2, at(a1, Radius));
    }
}

void TDrawContext::AddPath(const TGfxPath& Path) {
    // Into an empty path the mapped one is taken as it is, not copied element by element.
    if (FImpl->HasCurrentPoint())
        FImpl->Path.addPath(FImpl->State.CTM.map(Path.Impl().Path));
    else
        FImpl->Path = FImpl->State.CTM.map(Path.Impl().Path);
}

bool TDrawContext::IsPathEmpty() const { return !FImpl->HasCurrentPoint(); }

TGfxRect TDrawContext::GetPathBoundingBox() const {
    if (!FImpl->HasCurrentPoint() || !FImpl->State.CTM.isInvertible()) return {};
    // The device path is mapped back through the present CTM, so the box is in the present user
    // space even if the CTM changed after the points were added.
    const QRectF r = FImpl->State.CTM.inverted().map(FImpl->Path).controlPointRect();
    return {r.x(), r.y(), r.width(), r.height()};
}

TGfxImage TDrawContext::CreateImage() const {
    if (!FImpl->IsBitmap) return {};
    // The bytes as they are: R, G, B, A whatever format the surface is seen as.
    const QImage& s = FImpl->Surface;
    return TGfxImage::FromPixels(s.constBits(), s.width(), s.height(), static_cast<int>(s.bytesPerLine()));
}

TGfxImage TDrawContext::CreateImageView() const {
    if (!FImpl->IsBitmap) return {};
    const QImage& s = FImpl->Surface;
    // Read as RGBA8888, the bytes are taken in the order the buffer really holds, so no exchange
    // is needed; the QImage shares the buffer.
    return GfxImageFromQt(QImage(s.constBits(), s.width(), s.height(), s.bytesPerLine(),
                                 QImage::Format_RGBA8888_Premultiplied));
}
