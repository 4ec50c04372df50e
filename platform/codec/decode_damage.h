// Inside the codec: what decoders say while they decode. Some
// of Qt's readers decode a damaged file to a whole picture and only log a
// warning about it: a truncated JPEG comes out with its lower part grey, a
// palette TIFF whose colour table is cut short all grey. A TDamageWatch on
// the decoding thread hears those warnings, and holds every message logged on
// that thread meanwhile (libtiff's among them, which are logged from the
// first watch on): a decode that fails keeps them as its reason instead of
// writing them to the terminal.
#pragma once

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class TDamageWatch {
public:
    // Watches the decoders on the calling thread until it is destroyed.
    TDamageWatch();
    // Passes what it heard on to the watch around it, or else to the
    // terminal, unless KeepQuiet was called.
    ~TDamageWatch();
    TDamageWatch(const TDamageWatch&) = delete;
    TDamageWatch& operator=(const TDamageWatch&) = delete;

    // A decoder on this thread said, while watched, that the picture's data
    // ends early or is corrupt.
    bool Damaged() const { return FDamaged; }
    // A decoder on this thread that says only its first warning said, while
    // watched, one that is no damage: libjpeg, of stray bytes before a
    // marker. It says nothing of damage it finds after that, such as data
    // that ends early.
    bool Silenced() const { return FSilenced; }
    // What was logged, in order, each text once, joined by "; "; empty when
    // nothing was.
    std::string Words() const;
    // The decode failed and the user is told why: what was heard is dropped.
    void KeepQuiet() { FQuiet = true; }

private:
    friend struct TDamageHandler;
    struct THeard {
        QtMsgType Type;
        QByteArray Category;
        QString Message;
    };
    void Hear(THeard Heard);

    TDamageWatch* FOuter;
    bool FDamaged = false;
    bool FSilenced = false;
    bool FQuiet = false;
    std::vector<THeard> FHeard;
};
