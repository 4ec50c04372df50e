// OpenJPEG handles that free themselves, and an output stream into memory;
// shared by the picture codec and the icon writer's JPEG 2000 element.
#pragma once

#include <openjpeg.h>

#include <cstdint>
#include <memory>
#include <vector>

// Streams and codecs are both untyped handles, so each needs its own deleter.
struct TOpjStreamDeleter {
    void operator()(opj_stream_t* S) const { opj_stream_destroy(S); }
};
struct TOpjCodecDeleter {
    void operator()(opj_codec_t* C) const { opj_destroy_codec(C); }
};
struct TOpjImageDeleter {
    void operator()(opj_image_t* I) const { opj_image_destroy(I); }
};
using TOpjStream = std::unique_ptr<opj_stream_t, TOpjStreamDeleter>;
using TOpjCodec = std::unique_ptr<opj_codec_t, TOpjCodecDeleter>;
using TOpjImage = std::unique_ptr<opj_image_t, TOpjImageDeleter>;

// The encoder seeks back to patch box lengths, so writes land at Pos.
struct TOpjMemoryOutput {
    std::vector<std::uint8_t> Bytes;
    std::size_t Pos = 0;
};

// A stream writing into Out, which must outlive it; null when the library
// cannot make one.
TOpjStream OpenOpjMemoryOutput(TOpjMemoryOutput& Out);
