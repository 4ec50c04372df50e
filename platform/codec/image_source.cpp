// Decoding: JPEG 2000, layered picture files, PNG and TGA by our own readers,
// every other format through Qt's image readers. An icon file is decoded at
// once at the element it opens at (icon_picture.h), when it is opened.
#include <memory>

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "platform/codec/bmp_reading.h"
#include "platform/codec/codec.h"
#include "platform/codec/decode_damage.h"
#include "platform/codec/file_bytes.h"
#include "platform/codec/icon_picture.h"
#include "platform/codec/jp2_codec.h"
#include "platform/codec/png_header.h"
#include "platform/codec/png_reader.h"
#include "platform/codec/psd_reader.h"
#include "platform/codec/qt_reading.h"
#include "platform/codec/read_failure.h"
#include "platform/codec/tga_reader.h"
#include "platform/codec/whole_picture.h"
#include "platform/gfx/qt_bridge.h"
#include "platform/rtl/sysutils.h"

namespace {

constexpr qint64 SniffBytes = 12;
// Files read whole for our own readers; a picture within the pixel limit fits.
constexpr qint64 MaxWholeFile = qint64(1) << 30;

}  // namespace

// A picture opened for decoding: the file, or bytes (the caller's, or a file
// read whole for our own readers).
class TOpenedSource {
    enum TDecoder { dcQt, dcJp2, dcPsd, dcTga, dcIcon, dcPng };

public:
    bool OpenFile(const std::string& FileName) {
        if (FileName.empty()) return false;
        FFile.setFileName(QString::fromUtf8(FileName.data(), static_cast<qsizetype>(FileName.size())));
        if (!FFile.open(QIODevice::ReadOnly)) {
            FFailure = CannotOpenReason(FFile.errorString().toStdString());
            return false;
        }
        if (!FFile.isSequential() && FFile.size() == 0) {
            FFailure = EmptyFileReason;
            return false;
        }
        const QByteArray head = FFile.peek(SniffBytes);
        FDecoder = OwnDecoderFor(reinterpret_cast<const std::uint8_t*>(head.constData()), head.size());
        if (FDecoder == dcQt && LowerCase(ExtractFileExt(FileName)) == ".tga") FDecoder = dcTga;
        // The toolkit's readers know a DIB file by its name alone, so its
        // readers are told the format, over the file and over its bytes.
        if (LowerCase(ExtractFileExt(FileName)) == ".dib") FNamedFormat = DibFileFormat(head);
        if (FDecoder == dcQt) return true;
        if (!ReadWholeFile()) {
            if (FFile.error() != QFileDevice::NoError) FFailure = CannotReadReason(FFile.errorString().toStdString());
            return false;
        }
        return OpenIcon();
    }
    bool OpenData(std::shared_ptr<const std::vector<std::uint8_t>> Bytes) {
        FHasBytes = true;
        FSharedBytes = std::move(Bytes);
        FData = FSharedBytes->data();
        FSize = FSharedBytes->size();
        if (FSize == 0) {
            FFailure = EmptyFileReason;
            return false;
        }
        FDecoder = OwnDecoderFor(FData, FSize);
        return OpenIcon();
    }

    // MaxPixelSize 0: full size. Failure() tells why a null picture came.
    QImage Decode(int MaxPixelSize) {
        FDecodeTried = true;
        FFailure.clear();
        const QImage image = DecodeWith(FDecoder, MaxPixelSize);
        // A reader that failed before the one that read it said why in vain.
        if (!image.isNull()) FFailure.clear();
        return image;
    }

    // Why the last decode gave no picture (read_failure.h); decodes the
    // picture when that was not tried yet.
    const std::string& Failure() {
        if (!FDecodeTried) Decode(0);
        return FFailure;
    }
    // Why OpenFile or OpenData failed.
    const std::string& OpenFailure() const { return FFailure; }

    bool Size(int& Width, int& Height) {
        QSize size;
        if (FDecoder == dcJp2) return ReadJp2Size(FData, FSize, Width, Height);
        if (FDecoder == dcPsd) return ReadPsdSize(FData, FSize, Width, Height);
        if (FDecoder == dcPng) return ReadPngImageSize(FData, FSize, Width, Height);
        if (FDecoder == dcIcon) {
            size = FIconPicture.size();
        } else {
            if (FDecoder == dcTga && ReadTgaSize(FData, FSize, Width, Height)) return true;
            size = ReaderSize();
            // Readers that cannot tell without decoding; a decode that failed
            // would fail again, and its reason stands.
            if (!size.isValid() && (!FDecodeTried || FFailure.empty())) size = Decode(0).size();
            // A TGA's header is read last, as it is decoded last.
            if (size.isEmpty() && HaveBytes() && ReadTgaSize(FData, FSize, Width, Height)) return true;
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
        if (IsPngData(Head, Size)) return dcPng;
        return dcQt;
    }

    QImage DecodeWith(TDecoder Decoder, int MaxPixelSize) {
        switch (Decoder) {
            case dcJp2: return ElseDamaged(ScaledToFit(DecodeJp2Image(FData, FSize, MaxPixelSize), MaxPixelSize));
            case dcPsd: return ElseDamaged(ScaledToFit(DecodePsdImage(FData, FSize), MaxPixelSize));
            case dcIcon: return ScaledToFit(FIconPicture, MaxPixelSize);
            case dcPng: {
                std::string words;
                const QImage image = MaxPixelSize > 0 ? DecodePngThumbnail(FData, FSize, MaxPixelSize, words)
                                                      : DecodePngImage(FData, FSize, words);
                if (image.isNull() && !words.empty()) FFailure = DamagedReason(words);
                return image;
            }
            case dcTga: {
                const QImage image = DecodeTgaImage(FData, FSize);
                return image.isNull() ? ReadNamedTga(MaxPixelSize) : ScaledToFit(image, MaxPixelSize);
            }
            default: {
                const QImage image = ReadOnce(MaxPixelSize);
                // TGA has no signature: tried last, and only where the reader
                // tells no size from a header, as the size told is of the
                // picture given.
                if (!image.isNull() || ReaderTellsSize() || !HaveBytes()) return image;
                return ScaledToFit(DecodeTgaImage(FData, FSize), MaxPixelSize);
            }
        }
    }

    // A file named .tga that our reader declines goes to the toolkit's,
    // unless its header reads as one: then its size is told, and it is a
    // damaged one.
    QImage ReadNamedTga(int MaxPixelSize) {
        int width = 0, height = 0;
        if (!ReadTgaSize(FData, FSize, width, height)) return ReadOnce(MaxPixelSize);
        FFailure = DamagedReason({});
        return {};
    }

    // Our readers of JPEG 2000 and layered pictures give no words for a
    // failure. (One over the pixel limit is told by its size before this.)
    QImage ElseDamaged(QImage Image) {
        if (Image.isNull()) FFailure = DamagedReason({});
        return Image;
    }

    // The size a toolkit's reader tells from the header; what its decoder
    // says about a header it cannot read stays off the terminal, as the
    // failure is the caller's to tell. Then a decode gets a new reader, which
    // says it again for the decode's reason; so does a decode whose decoder
    // the header silenced (decode_damage.h), as its decode must know that.
    QSize ReaderSize() {
        TDamageWatch watch;
        // Its reader's size is invalid for rows stored top first.
        const QByteArray format = Reader()->format();
        const QSize size = IsBmpFormat(format) ? BmpPictureSize(SourceBytes(), format) : ShownSize(*Reader());
        if (!size.isValid() || watch.Silenced()) {
            watch.KeepQuiet();
            FReader.reset();
        }
        return size;
    }

    // Whether a toolkit's reader tells the size of a picture of some pixels,
    // after its decode failed: what its header says was said by that decode.
    bool ReaderTellsSize() {
        TDamageWatch watch;
        watch.KeepQuiet();
        return !ReaderSize().isEmpty();
    }

    // Whether an icon file opens, and at which element, is known only once
    // its elements are decoded: the size it tells must be the one it opens at.
    bool OpenIcon() {
        if (FDecoder != dcIcon) return true;
        FIconPicture = DecodeIconFile(FData, FSize);
        if (FIconPicture.isNull()) FFailure = DamagedReason({});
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

    // A reader reads its picture once: the next decode gets a new one. Some
    // readers fill in what a file cut short lacks (whole_picture.h): their
    // files are looked at first, a piece at a time, whatever their size.
    QImage ReadOnce(int MaxPixelSize) {
        const QByteArray format = Reader()->format();
        QImage image;
        if (IsBmpFormat(format)) {
            image = ReadBmpPicture(*Reader(), SourceBytes(), MaxPixelSize, FFailure);
        } else {
            const TPixelsHeld held = PixelsHeld(format, SourceBytes());
            if (held.UnheldReason.empty())
                image = ReadPicture(*Reader(), MaxPixelSize, &FFailure, held.ToldByDecoder);
            else
                FFailure = held.UnheldReason;
        }
        FReader.reset();
        return image;
    }

    // What the reader reads from: the bytes when there are some, else the file.
    const TBytesAt& SourceBytes() {
        if (!FHasBytes) return FFileView;
        FBytesView = TBytesInMemory(FData, FSize);
        return FBytesView;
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
                FReader = std::make_unique<QImageReader>(&FBuffer, FNamedFormat);
            } else {
                FReader = std::make_unique<QImageReader>(FFile.fileName(), FNamedFormat);
            }
            PrepareReader(*FReader);
        }
        return FReader.get();
    }

    TDecoder FDecoder = dcQt;
    bool FDecodeTried = false;
    std::string FFailure;
    QImage FIconPicture;
    QFile FFile;
    TFileBytes FFileView{FFile};
    TBytesInMemory FBytesView{nullptr, 0};
    std::vector<std::uint8_t> FFileBytes;
    // The source's bytes, kept for as long as this opening lasts.
    std::shared_ptr<const std::vector<std::uint8_t>> FSharedBytes;
    bool FHasBytes = false;
    const std::uint8_t* FData = nullptr;
    std::size_t FSize = 0;
    QByteArray FNamedFormat;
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
    if (opened) return TOpenedImage(std::move(source), {});
    return TOpenedImage(nullptr, source->OpenFailure());
}

bool TImageSource::GetImageSize(int& Width, int& Height) const { return Open().GetImageSize(Width, Height); }

TGfxImage TImageSource::CreateImage() const { return Open().CreateImage(); }

TGfxImage TImageSource::CreateThumbnail(int MaxPixelSize) const {
    return MaxPixelSize < 1 ? TGfxImage() : Open().CreateThumbnail(MaxPixelSize);
}

TOpenedImage::TOpenedImage(std::unique_ptr<TOpenedSource> Source, std::string OpenFailure)
    : FSource(std::move(Source)), FOpenFailure(std::move(OpenFailure)) {}
TOpenedImage::TOpenedImage(TOpenedImage&&) noexcept = default;
TOpenedImage& TOpenedImage::operator=(TOpenedImage&&) noexcept = default;
TOpenedImage::~TOpenedImage() = default;

bool TOpenedImage::GetImageSize(int& Width, int& Height) { return FSource && FSource->Size(Width, Height); }

TGfxImage TOpenedImage::CreateImage() { return FSource ? GfxImageFromQt(FSource->Decode(0)) : TGfxImage(); }

TGfxImage TOpenedImage::CreateThumbnail(int MaxPixelSize) {
    if (!FSource || MaxPixelSize < 1) return {};
    return GfxImageFromQt(FSource->Decode(MaxPixelSize));
}

std::string TOpenedImage::Failure() { return FSource ? FSource->Failure() : FOpenFailure; }
