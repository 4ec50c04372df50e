// Persistent objects: assignment between value objects, and the hook through
// which a class stores properties beyond its published ones.
#pragma once

#include <functional>
#include <string>

#include "platform/rtl/object.h"

class TFiler;
class TReader;
class TWriter;
class TStream;

class TPersistent : public TObject {
    SX_CLASS(TPersistent, TObject)
public:
    // Copies Source into this object. The base asks Source to AssignTo this
    // object, and raises EConvertError ("Cannot assign a X to a Y") when neither knows how.
    virtual void Assign(TPersistent* Source);
    // Declares the properties the object writes and reads itself.
    virtual void DefineProperties(TFiler& Filer) {}
    // The object that owns this one, for name paths and dotted property lookups.
    virtual TPersistent* GetOwner() const { return nullptr; }
    virtual std::string GetNamePath() const;

protected:
    virtual void AssignTo(TPersistent* Dest);
    [[noreturn]] void AssignError(TPersistent* Source);
};

using TReaderProc = std::function<void(TReader&)>;
using TWriterProc = std::function<void(TWriter&)>;
// Reads or writes a binary property; on reading, the stream holds exactly the
// property's block (its Size is the block length).
using TStreamProc = std::function<void(TStream&)>;

// Base of the component reader and writer: receives the definitions of the
// properties an object stores itself.
class TFiler : public TObject {
    SX_CLASS(TFiler, TObject)
public:
    virtual void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData,
                                bool HasData) = 0;
    virtual void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                                      bool HasData) = 0;
};
