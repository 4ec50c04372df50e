// Inside the graphics layer only: damage that a decoder reports without
// failing. Some of Qt's readers decode a damaged file to a whole picture and
// only log a warning about it: a truncated JPEG comes out with its lower part
// grey. A TDamageWatch on the decoding thread hears those warnings.
#pragma once

class TDamageWatch {
public:
    // Watches the decoders on the calling thread until it is destroyed.
    TDamageWatch();
    ~TDamageWatch();
    TDamageWatch(const TDamageWatch&) = delete;
    TDamageWatch& operator=(const TDamageWatch&) = delete;

    // A decoder on this thread said, while watched, that the picture's data
    // ends early or is corrupt.
    bool Damaged() const { return FDamaged; }

private:
    friend struct TDamageHandler;
    TDamageWatch* FOuter;
    bool FDamaged = false;
};
