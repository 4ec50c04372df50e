// A filer that only records what an object defines, for checking the
// "written only when changed" rules without streams.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/persistent.h"

class TRecordingFiler : public TFiler {
    SX_CLASS(TRecordingFiler, TFiler)
public:
    struct TDefinition {
        std::string Name;
        bool HasData;
    };

    void DefineProperty(const std::string& Name, TReaderProc, TWriterProc, bool HasData) override {
        Defined.push_back({Name, HasData});
    }
    void DefineBinaryProperty(const std::string& Name, TStreamProc, TStreamProc, bool HasData) override {
        Defined.push_back({Name, HasData});
    }

    std::vector<TDefinition> Defined;
};

// The single property the object defines, or fails the test.
inline TRecordingFiler::TDefinition DefinedBy(TPersistent& Object) {
    TRecordingFiler filer;
    Object.DefineProperties(filer);
    if (filer.Defined.size() != 1) return {"<" + std::to_string(filer.Defined.size()) + " definitions>", false};
    return filer.Defined.front();
}
