// Decoding: JPEG 2000, layered picture files and TGA by our own readers,
// every other format through Qt's image readers. An icon file is decoded at
// once at the element it opens at (icon_picture.h), when it is opened.
#include <memory>

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "platform/gfx/codec.h"
#include "platform/gfx/icon_picture.h"
#include "platform/gfx/jp2_codec.h"
#include "platform/gfx/psd_reader.h"
#include "platform/gfx/qt_bridge.h"
#include "platform/gfx/qt_reading.h"
#include "platform/gfx/tga_reader.h"
#include "platform/rtl/sysutils.h"

namespace {

constexpr qint64 SniffBytes = 12;
// Files read whole for our own readers; a picture within the pixel limit fits.
constexpr qint64 MaxWholeFile = qint64(1) << 30;

}  // namespace

// A picture opened for decoding: the file, or bytes (the caller's, or a file
// read whole for our own readers).
class TOpenedSource {
    enum TDecoder { dcQt, dcJp2, dcPsd, dcTga, dcIcon };

public:
    bool OpenFile(const std::string& FileName) {
        if (FileName.empty()) return false;
        FFile.setFileName(QString::fromUtf8(FileName.data(), static_cast<qsizetype>(FileName.size())));
        if (!FFile.open(QIODevice::ReadOnly)) return false;
        const QByteArray head = FFile.peek(SniffBytes);
        FDecoder = OwnDecoderFor(reinterpret_cast<const std::uint8_t*>(head.constData()), head.size());
        if (FDecoder == dcQt && LowerCase(ExtractFileExt(FileName)) == ".tga") FDecoder = dcTga;
        return FDecoder == dcQt || (ReadWholeFile() && OpenIcon());
    }
    bool OpenData(std::shared_ptr<const std::vector<std::uint8_t>> Bytes) {
        FHasBytes = true;
        FSharedBytes = std::move(Bytes);
        FData = FSharedBytes->data();
        FSize = FSharedBytes->size();
        FDecoder = OwnDecoderFor(FData, FSize);
        return OpenIcon();
    }

    // MaxPixelSize 0: full size.
    QImage Decode(int MaxPixelSize) {
        switch (FDecoder) {
            case dcJp2: return ScaledToFit(DecodeJp2Image(FData, FSize, MaxPixelSize), MaxPixelSize);
            case dcPsd: return ScaledToFit(DecodePsdImage(FData, FSize), MaxPixelSize);
            case dcIcon: return ScaledToFit(FIconPicture, MaxPixelSize);
            case dcTga: {
                const QImage image = DecodeTgaImage(FData, FSize);
                return image.isNull() ? ReadOnce(MaxPixelSize) : ScaledToFit(image, MaxPixelSize);
            }
            default: {
                const QImage image = ReadOnce(MaxPixelSize);
                // TGA has no signature: tried last.
                if (!image.isNull() || !HaveBytes()) return image;
                return ScaledToFit(DecodeTgaImage(FData, FSize), MaxPixelSize);
            }
        }
    }

    bool Size(int& Width, int& Height) {
        QSize size;
        if (FDecoder == dcJp2) return ReadJp2Size(FData, FSize, Width, Height);
        if (FDecoder == dcPsd) return ReadPsdSize(FData, FSize, Width, Height);
        if (FDecoder == dcIcon) {
            size = FIconPicture.size();
        } else {
            if (FDecoder == dcTga && ReadTgaSize(FData, FSize, Width, Height)) return true;
            size = Reader()->size();
            if (!size.isValid()) size = Decode(0).size();  // readers that cannot tell without decoding
        }
        if (size.isEmpty()) return false;
        Width = size.width();
        Height = size.height();
        return true;
    }

private:
    static TDecoder OwnDecoderFor(const std::uint8_t* Head, std::size_t Size) {
        if (IsJp2Data(Head, Size)) return dcJp2;
        if (IsPsdData(Head, Size)) return dcPsd;
        if (IsIconFileData(Head, Size)) return dcIcon;
        return dcQt;
    }

    // Whether an icon file opens, and at which element, is known only once
    // its elements are decoded: the size it tells must be the one it opens at.
    bool OpenIcon() {
        if (FDecoder != dcIcon) return true;
        FIconPicture = DecodeIconFile(FData, FSize);
        return !FIconPicture.isNull();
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

    // A reader reads its picture once: the next decode gets a new one.
    QImage ReadOnce(int MaxPixelSize) {
        const QImage image = ReadPicture(*Reader(), MaxPixelSize);
        FReader.reset();
        return image;
    }

    // Over the bytes when there are some, else over the file (its name helps
    // the readers of formats without a signature).
    QImageReader* Reader() {
        if (!FReader) {
            if (FHasBytes) {
                FView = QByteArray::fromRawData(reinterpret_cast<const char*>(FData), static_cast<qsizetype>(FSize));
                FBuffer.close();
                FBuffer.setBuffer(&FView);
                FBuffer.open(QIODevice::ReadOnly);
                FReader = std::make_unique<QImageReader>(&FBuffer);
            } else {
                FReader = std::make_unique<QImageReader>(FFile.fileName());
            }
            PrepareReader(*FReader);
        }
        return FReader.get();
    }

    TDecoder FDecoder = dcQt;
    QImage FIconPicture;
    QFile FFile;
    std::vector<std::uint8_t> FFileBytes;
    // The source's bytes, kept for as long as this opening lasts.
    std::shared_ptr<const std::vector<std::uint8_t>> FSharedBytes;
    bool FHasBytes = false;
    const std::uint8_t* FData = nullptr;
    std::size_t FSize = 0;
    QByteArray FView;
    QBuffer FBuffer;
    std::unique_ptr<QImageReader> FReader;
};

TImageSource TImageSource::FromFile(std::string FileName) {
    TImageSource s;
    s.FFileName = std::move(FileName);
    s.FIsFile = true;
    return s;
}

TImageSource TImageSource::FromData(std::vector<std::uint8_t> Bytes) {
    TImageSource s;
    s.FBytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(Bytes));
    return s;
}

TOpenedImage TImageSource::Open() const {
    auto source = std::make_unique<TOpenedSource>();
    const bool opened = FIsFile ? source->OpenFile(FFileName) : FBytes && source->OpenData(FBytes);
    return TOpenedImage(opened ? std::move(source) : nullptr);
}

bool TImageSource::GetImageSize(int& Width, int& Height) const { return Open().GetImageSize(Width, Height); }

TGfxImage TImageSource::CreateImage() const { return Open().CreateImage(); }

TGfxImage TImageSource::CreateThumbnail(int MaxPixelSize) const {
    return MaxPixelSize < 1 ? TGfxImage() : Open().CreateThumbnail(MaxPixelSize);
}

TOpenedImage::TOpenedImage(std::unique_ptr<TOpenedSource> Source) : FSource(std::move(Source)) {}
TOpenedImage::TOpenedImage(TOpenedImage&&) noexcept = default;
TOpenedImage& TOpenedImage::operator=(TOpenedImage&&) noexcept = default;
TOpenedImage::~TOpenedImage() = default;

bool TOpenedImage::GetImageSize(int& Width, int& Height) { return FSource && FSource->Size(Width, Height); }

TGfxImage TOpenedImage::CreateImage() { return FSource ? GfxImageFromQt(FSource->Decode(0)) : TGfxImage(); }

TGfxImage TOpenedImage::CreateThumbnail(int MaxPixelSize) {
    if (!FSource || MaxPixelSize < 1) return {};
    return GfxImageFromQt(FSource->Decode(MaxPixelSize));
}
