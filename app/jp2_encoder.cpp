#include "app/jp2_encoder.h"

#include <openjpeg.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "app/jp2_channel_definition.h"
#include "platform/codec/opj_support.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_utils_parallel.h"

namespace {

constexpr int ComponentCount = 4;
// Byte of the R,G,B,A pixel that each component takes: blue, green, red, alpha.
constexpr std::array<int, ComponentCount> ComponentSourceByte = {2, 1, 0, 3};
constexpr std::array<TJp2Channel, ComponentCount> ComponentChannels = {{
    {0, jp2ChannelColour, jp2AssocBlue},
    {1, jp2ChannelColour, jp2AssocGreen},
    {2, jp2ChannelColour, jp2AssocRed},
    {3, jp2ChannelOpacity, jp2AssocWholeImage},
}};
constexpr int ResolutionLevels = 6;
constexpr int FileFormatJp2 = 1;
// The library starts its threads anew for every image, and on a busy machine
// they mostly wait for a turn: only as many as the idle cores and the image's
// code blocks (64 x 64 pixels, four components, every level) keep busy.
constexpr long long PixelsPerThread = 1 << 13;


// Keeps the library's first error message for the caller.
void KeepFirstError(const char* Message, void* ClientData) {
    auto& kept = *static_cast<std::string*>(ClientData);
    if (!kept.empty() || !Message) return;
    kept = Message;
    while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r')) kept.pop_back();
}

TOpjImage MakeImage(const TIconPixels& Image) {
    std::array<opj_image_cmptparm_t, ComponentCount> components{};
    for (auto& c : components) {
        c.dx = c.dy = 1;
        c.w = static_cast<OPJ_UINT32>(Image.Width);
        c.h = static_cast<OPJ_UINT32>(Image.Height);
        c.prec = 8;
        c.sgnd = 0;
    }
    TOpjImage image(
        opj_image_create(ComponentCount, components.data(), OPJ_CLRSPC_SRGB));
    if (!image) return image;
    image->x0 = image->y0 = 0;
    image->x1 = static_cast<OPJ_UINT32>(Image.Width);
    image->y1 = static_cast<OPJ_UINT32>(Image.Height);
    const std::vector<std::uint8_t> pixels = StraightAlphaPixels(Image);
    const std::size_t count = pixels.size() / 4;
    for (int c = 0; c < ComponentCount; ++c) {
        OPJ_INT32* samples = image->comps[c].data;
        for (std::size_t i = 0; i < count; ++i) samples[i] = pixels[i * 4 + ComponentSourceByte[c]];
    }
    return image;
}

opj_cparameters_t LosslessParameters() {
    opj_cparameters_t params;
    opj_set_default_encoder_parameters(&params);
    params.cp_disto_alloc = 1;
    params.tcp_numlayers = 1;
    params.tcp_rates[0] = 0;
    params.numresolution = ResolutionLevels;
    params.cod_format = FileFormatJp2;
    return params;
}

bool Encode(opj_image_t* Image, int Threads, TOpjMemoryOutput& Output, std::string& LibraryError) {
    TOpjCodec codec(opj_create_compress(OPJ_CODEC_JP2));
    if (!codec) return false;
    opj_set_error_handler(codec.get(), KeepFirstError, &LibraryError);
    opj_cparameters_t params = LosslessParameters();
    if (!opj_setup_encoder(codec.get(), &params, Image)) return false;
    // A pool of one thread would only hand the work over and wait for it:
    // one thread is this one. A library built without threads refuses, and
    // encodes on this thread.
    if (Threads > 1) opj_codec_set_threads(codec.get(), Threads);

    TOpjStream stream = OpenOpjMemoryOutput(Output);
    if (!stream) return false;
    return opj_start_compress(codec.get(), Image, stream.get()) && opj_encode(codec.get(), stream.get()) &&
           opj_end_compress(codec.get(), stream.get());
}

}  // namespace

bool EncodeJpeg2000(const TIconPixels& Image, TStream& Stream, std::string& Error) {
    const long long pixels = static_cast<long long>(std::max(Image.Width, 0)) * std::max(Image.Height, 0);
    return EncodeJpeg2000(Image, Stream, Error, sxParallelThreads(pixels, PixelsPerThread));
}

bool EncodeJpeg2000(const TIconPixels& Image, TStream& Stream, std::string& Error, int Threads) {
    const std::string failure = "The " + IntToStr(Image.Width) + " x " + IntToStr(Image.Height) +
                                " icon image could not be encoded as JPEG 2000";
    if (Image.Width <= 0 || Image.Height <= 0 || !Image.Data) {
        Error = failure + ".";
        return false;
    }
    auto image = MakeImage(Image);
    TOpjMemoryOutput output;
    std::string libraryError;
    if (!image || !Encode(image.get(), Threads, output, libraryError)) {
        Error = failure + (libraryError.empty() ? "." : ": " + libraryError);
        return false;
    }
    if (output.Bytes.empty() || !AddChannelDefinition(output.Bytes, ComponentChannels)) {
        Error = failure + ": the encoder wrote no JP2 header.";
        return false;
    }
    Stream.WriteBuffer(output.Bytes.data(), static_cast<std::int64_t>(output.Bytes.size()));
    return true;
}
