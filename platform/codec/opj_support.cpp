/*
 * Backs an OpenJPEG output stream with a growable byte vector. The write, skip and seek callbacks
 * each move Pos and grow Bytes to reach it, and writes land at Pos, so the encoder can seek back
 * and patch earlier bytes.
 */
#include "platform/codec/opj_support.h"

#include <cstring>

namespace {
// Bytes only grows; a gap left by a forward skip or seek is zero-filled by resize.
void Reach(TOpjMemoryOutput& Out, std::size_t End) {
    if (End > Out.Bytes.size()) Out.Bytes.resize(End);
}

OPJ_SIZE_T WriteOut(void* Buffer, OPJ_SIZE_T Count, void* User) {
    auto& out = *static_cast<TOpjMemoryOutput*>(User);
    Reach(out, out.Pos + Count);
    std::memcpy(out.Bytes.data() + out.Pos, Buffer, Count);
    out.Pos += Count;
    return Count;
}

OPJ_OFF_T SkipOut(OPJ_OFF_T Count, void* User) {
    auto& out = *static_cast<TOpjMemoryOutput*>(User);
    if (Count < 0 && static_cast<std::size_t>(-Count) > out.Pos) return -1;
    out.Pos = static_cast<std::size_t>(static_cast<OPJ_OFF_T>(out.Pos) + Count);
    Reach(out, out.Pos);
    return Count;
}

OPJ_BOOL SeekOut(OPJ_OFF_T Pos, void* User) {
    auto& out = *static_cast<TOpjMemoryOutput*>(User);
    if (Pos < 0) return OPJ_FALSE;
    out.Pos = static_cast<std::size_t>(Pos);
    Reach(out, out.Pos);
    return OPJ_TRUE;
}
}  // namespace

TOpjStream OpenOpjMemoryOutput(TOpjMemoryOutput& Out) {
    TOpjStream s(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_FALSE));
    if (!s) return s;
    opj_stream_set_user_data(s.get(), &Out, nullptr);
    opj_stream_set_write_function(s.get(), WriteOut);
    opj_stream_set_skip_function(s.get(), SkipOut);
    opj_stream_set_seek_function(s.get(), SeekOut);
    return s;
}
