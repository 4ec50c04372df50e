/*
 * Fills TsxResources components with the two embedded style trees by opening each resource as a
 * stream and passing it to the component's own reader of its binary "ResourcesBin" property. A
 * small filer is given to DefineProperties. It ignores every property except that one, runs that
 * property's read procedure on the stream, and records that it did. If the component never offers
 * the property, LoadResourcesBin throws EReadError, so a load that read nothing cannot pass
 * unnoticed.
 */
#include "app/main_theme.h"

#include <string>

#include "platform/rtl/persistent.h"
#include "platform/rtl/resources.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_scene_resources.h"

namespace {
constexpr const char* ResourcesBinProperty = "ResourcesBin";

// Hands the stream to the reader of the component's "ResourcesBin" property,
// the one a form reader would call, without a whole form around it.
class TResourcesBinFeeder : public TFiler {
    SX_CLASS(TResourcesBinFeeder, TFiler)
public:
    explicit TResourcesBinFeeder(TStream& Stream) : FStream(Stream) {}

    void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData,
                        bool HasData) override {}
    void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                              bool HasData) override {
        // Other binary properties, and this one when it has no reader, are passed over and leave
        // FFed false.
        if (Name != ResourcesBinProperty || !ReadData) return;
        ReadData(FStream);
        FFed = true;
    }
    bool Fed() const { return FFed; }

private:
    TStream& FStream;
    bool FFed = false;
};
}  // namespace

std::unique_ptr<TStream> MainThemeStream() { return std::make_unique<TResourceStream>(MainThemeResource); }

std::unique_ptr<TStream> MainPanelsStream() { return std::make_unique<TResourceStream>(MainPanelsResource); }

void LoadResourcesBin(TsxResources& Resources, TStream& Stream) {
    TResourcesBinFeeder feeder(Stream);
    Resources.DefineProperties(feeder);
    // Reaching here without a read means the stream was never consumed and the component's tree is
    // unchanged.
    if (!feeder.Fed()) throw EReadError("TsxResources defines no property " + std::string(ResourcesBinProperty));
}

void LoadMainTheme(TsxResources& Resources) {
    std::unique_ptr<TStream> stream = MainThemeStream();
    LoadResourcesBin(Resources, *stream);
}

void LoadMainPanels(TsxResources& Resources) {
    std::unique_ptr<TStream> stream = MainPanelsStream();
    LoadResourcesBin(Resources, *stream);
}
