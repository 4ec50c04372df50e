// Decoding: JPEG 2000, layered picture files and TGA by our own readers,
// every other format through Qt's image readers. Icon files are narrowed to
// their largest picture first.
#include <algorithm>
#include <climits>
#include <memory>

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "platform/gfx/codec.h"
#include "platform/gfx/decode_damage.h"
#include "platform/gfx/icns_reader.h"
#include "platform/gfx/ico_reader.h"
#include "platform/gfx/jp2_codec.h"
#include "platform/gfx/pixel_limit.h"
#include "platform/gfx/png_header.h"
#include "platform/gfx/psd_reader.h"
#include "platform/gfx/qt_bridge.h"
#include "platform/gfx/tga_reader.h"
#include "platform/rtl/sysutils.h"

namespace {

// dcIcns and dcIco stand until the file is narrowed to its largest picture:
// packed planes, or a picture file inside it that Qt's readers decode
// (dcIconPart, not tried as TGA).
enum TDecoder { dcQt, dcJp2, dcPsd, dcTga, dcIcns, dcIco, dcIcnsPlanes, dcIconPart };

constexpr qint64 SniffBytes = 12;
// Files read whole for our own readers; a picture within the pixel limit fits.
constexpr qint64 MaxWholeFile = qint64(1) << 30;

// Longest side MaxPixelSize at most, the other in proportion.
QSize FitInto(QSize Size, int MaxPixelSize) {
    const int longest = std::max(Size.width(), Size.height());
    if (longest <= MaxPixelSize) return Size;
    const double scale = static_cast<double>(MaxPixelSize) / longest;
    return QSize(std::max(1, Round32(Size.width() * scale)), std::max(1, Round32(Size.height() * scale)));
}

QImage ScaledToFit(const QImage& Image, int MaxPixelSize) {
    if (Image.isNull() || MaxPixelSize <= 0) return Image;
    const QSize fit = FitInto(Image.size(), MaxPixelSize);
    return fit == Image.size() ? Image : Image.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A picture opened for decoding: the file, or bytes (the caller's, or a file
// read whole for our own readers).
class TOpenedSource {
public:
    bool OpenFile(const std::string& FileName) {
        if (FileName.empty()) return false;
        FFile.setFileName(QString::fromUtf8(FileName.data(), static_cast<qsizetype>(FileName.size())));
        if (!FFile.open(QIODevice::ReadOnly)) return false;
        const QByteArray head = FFile.peek(SniffBytes);
        FDecoder = OwnDecoderFor(reinterpret_cast<const std::uint8_t*>(head.constData()), head.size());
        if (FDecoder == dcQt && LowerCase(ExtractFileExt(FileName)) == ".tga") FDecoder = dcTga;
        return FDecoder == dcQt || (ReadWholeFile() && TakeLargestIcon());
    }
    bool OpenData(const std::vector<std::uint8_t>& Bytes) {
        FHasBytes = true;
        FData = Bytes.data();
        FSize = Bytes.size();
        FDecoder = OwnDecoderFor(FData, FSize);
        return TakeLargestIcon();
    }

    // MaxPixelSize 0: full size.
    QImage Decode(int MaxPixelSize) {
        switch (FDecoder) {
            case dcJp2: return ScaledToFit(DecodeJp2Image(FData, FSize, MaxPixelSize), MaxPixelSize);
            case dcPsd: return ScaledToFit(DecodePsdImage(FData, FSize), MaxPixelSize);
            case dcIcnsPlanes: return ScaledToFit(DecodeIcnsPlanes(FIcnsPlanes), MaxPixelSize);
            case dcIconPart: return DecodeWithQt(MaxPixelSize);
            case dcTga: {
                const QImage image = DecodeTgaImage(FData, FSize);
                return image.isNull() ? DecodeWithQt(MaxPixelSize) : ScaledToFit(image, MaxPixelSize);
            }
            default: {
                const QImage image = DecodeWithQt(MaxPixelSize);
                // TGA has no signature: tried last.
                if (!image.isNull() || !HaveBytes()) return image;
                return ScaledToFit(DecodeTgaImage(FData, FSize), MaxPixelSize);
            }
        }
    }

    bool Size(int& Width, int& Height) {
        if (FDecoder == dcJp2) return ReadJp2Size(FData, FSize, Width, Height);
        if (FDecoder == dcPsd) return ReadPsdSize(FData, FSize, Width, Height);
        if (FDecoder == dcIcnsPlanes) {
            Width = Height = FIcnsPlanes.Side;
            return true;
        }
        if (FDecoder == dcTga && ReadTgaSize(FData, FSize, Width, Height)) return true;
        QSize size = Reader()->size();
        if (!size.isValid()) size = Decode(0).size();  // readers that cannot tell without decoding
        if (size.isEmpty()) return false;
        Width = size.width();
        Height = size.height();
        return true;
    }

private:
    static TDecoder OwnDecoderFor(const std::uint8_t* Head, std::size_t Size) {
        if (IsJp2Data(Head, Size)) return dcJp2;
        if (IsPsdData(Head, Size)) return dcPsd;
        if (IsIcnsData(Head, Size)) return dcIcns;
        if (IsIcoData(Head, Size)) return dcIco;
        return dcQt;
    }

    // An icon file holds one picture at several sizes: it is read at the
    // largest. False when its list of pictures does not fit its bytes.
    bool TakeLargestIcon() {
        if (FDecoder == dcIcns) {
            TIcnsElement element;
            if (!FindLargestIcnsElement(FData, FSize, element)) return false;
            switch (element.Kind) {
                case TIcnsElement::ekNone:  // only older kinds of element: Qt's reader takes the first
                    FDecoder = dcIconPart;
                    return true;
                case TIcnsElement::ekPackedPlanes:
                    FIcnsPlanes = element;
                    FDecoder = dcIcnsPlanes;
                    return true;
                case TIcnsElement::ekEmbedded: return TakeEmbeddedPicture(element.Data, element.Size);
            }
        }
        if (FDecoder == dcIco) {
            TIcoEntry entry;
            if (!FindLargestIcoEntry(FData, FSize, entry)) return false;
            if (entry.Png) return TakeEmbeddedPicture(entry.Png, entry.PngSize);
            FImageIndex = entry.Index;
            FDecoder = dcIconPart;
        }
        return true;
    }

    // A PNG or JPEG 2000 file inside an icon file becomes the data decoded.
    bool TakeEmbeddedPicture(const std::uint8_t* Data, std::size_t Size) {
        FData = Data;
        FSize = Size;
        FDecoder = IsJp2Data(Data, Size) ? dcJp2 : dcIconPart;
        return FDecoder == dcJp2 || IsPngData(Data, Size);
    }

    bool ReadWholeFile() {
        const qint64 size = FFile.size();
        if (size <= 0 || size > MaxWholeFile || !FFile.seek(0)) return false;
        FFileBytes.resize(static_cast<std::size_t>(size));
        if (FFile.read(reinterpret_cast<char*>(FFileBytes.data()), size) != size) return false;
        FHasBytes = true;
        FData = FFileBytes.data();
        FSize = FFileBytes.size();
        return true;
    }

    bool HaveBytes() { return FHasBytes || (FFile.isOpen() && ReadWholeFile()); }

    // Over the bytes when there are some, else over the file (its name helps
    // the readers of formats without a signature).
    QImageReader* Reader() {
        if (!FReader) {
            if (FHasBytes) {
                FView = QByteArray::fromRawData(reinterpret_cast<const char*>(FData), static_cast<qsizetype>(FSize));
                FBuffer.setBuffer(&FView);
                FBuffer.open(QIODevice::ReadOnly);
                FReader = std::make_unique<QImageReader>(&FBuffer);
            } else {
                FReader = std::make_unique<QImageReader>(FFile.fileName());
            }
            FReader->setAutoTransform(false);
            FReader->setAllocationLimit(MaxDecodedBytesInMiB);
            if (FImageIndex > 0) FReader->jumpToImage(FImageIndex);
        }
        return FReader.get();
    }

    QImage DecodeWithQt(int MaxPixelSize) {
        QImageReader& reader = *Reader();
        if (MaxPixelSize > 0) {
            const QSize size = reader.size();
            if (size.isValid() && FitInto(size, MaxPixelSize) != size) reader.setScaledSize(FitInto(size, MaxPixelSize));
        }
        TDamageWatch watch;
        const QImage image = reader.read();
        // A picture the reader made up in part is refused like an unreadable one.
        if (watch.Damaged()) return {};
        return ScaledToFit(image, MaxPixelSize);
    }

    TDecoder FDecoder = dcQt;
    TIcnsElement FIcnsPlanes;
    int FImageIndex = 0;  // of a multi-picture file that Qt's reader decodes
    QFile FFile;
    std::vector<std::uint8_t> FFileBytes;
    bool FHasBytes = false;
    const std::uint8_t* FData = nullptr;
    std::size_t FSize = 0;
    QByteArray FView;
    QBuffer FBuffer;
    std::unique_ptr<QImageReader> FReader;
};

}  // namespace

TImageSource TImageSource::FromFile(std::string FileName) {
    TImageSource s;
    s.FFileName = std::move(FileName);
    s.FIsFile = true;
    return s;
}

TImageSource TImageSource::FromData(std::vector<std::uint8_t> Bytes) {
    TImageSource s;
    s.FBytes = std::move(Bytes);
    return s;
}

static bool Open(TOpenedSource& Source, bool IsFile, const std::string& FileName,
                 const std::vector<std::uint8_t>& Bytes) {
    return IsFile ? Source.OpenFile(FileName) : Source.OpenData(Bytes);
}

bool TImageSource::GetImageSize(int& Width, int& Height) const {
    TOpenedSource source;
    return Open(source, FIsFile, FFileName, FBytes) && source.Size(Width, Height);
}

TGfxImage TImageSource::CreateImage() const {
    TOpenedSource source;
    if (!Open(source, FIsFile, FFileName, FBytes)) return {};
    return GfxImageFromQt(source.Decode(0));
}

TGfxImage TImageSource::CreateThumbnail(int MaxPixelSize) const {
    TOpenedSource source;
    if (MaxPixelSize < 1 || !Open(source, FIsFile, FFileName, FBytes)) return {};
    return GfxImageFromQt(source.Decode(MaxPixelSize));
}
