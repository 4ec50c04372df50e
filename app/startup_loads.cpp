/*
 * Starts the slow start-up loads on a worker pool as soon as the object is built: system fonts,
 * every style file in the folder, and the picture when its file exists. The window takes each
 * result later. TakeStyles and TakePicture each hand their results over and then drop them. Once
 * both have been taken, EndWhenTaken collects the font load and shuts the pool down. The
 * destructor shuts the pool down in every case.
 */
#include "app/startup_loads.h"

#include "app/style_folder.h"
#include "platform/gfx/font_catalog.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/threads.h"

TDecodedPicture DecodePicture(const std::string& FileName, float Angle) {
    TDecodedPicture decoded{TOwned<TsxBitmap>(new TsxBitmap(1, 1)), {}};
    // A file that cannot be loaded leaves a null picture, with the reason in Failure.
    if (!decoded.Picture->LoadFromFile(FileName, Angle, decoded.Failure)) decoded.Picture.reset();
    return decoded;
}

TStartupLoads::TStartupLoads(const std::string& Folder, const std::string& PictureFileName)
    : FPool(ProcessorCount(), WorkerStackSize, tpNormal) {
    // First, as it is the longest.
    FSystemFonts.emplace(FPool, 0, [] {
        LoadSystemFonts();
        return true;
    });
    FStyleFileNames = StyleFileNames(Folder);
    for (const std::string& fileName : FStyleFileNames)
        FStyles.push_back(std::make_unique<TWorkerTask<std::unique_ptr<TIconStyle>>>(
            FPool, 0, [fileName] { return LoadStyleFromFile(fileName); }));
    if (FileExists(PictureFileName))
        // Made where it decodes and known to nothing else until taken.
        FPicture.emplace(FPool, 0, [PictureFileName] { return DecodePicture(PictureFileName, 0); });
}

TStartupLoads::~TStartupLoads() { FPool.Shutdown(); }

std::vector<std::unique_ptr<TIconStyle>> TStartupLoads::TakeStyles(std::vector<std::string>* Skipped) {
    std::vector<std::unique_ptr<TIconStyle>> styles;
    // Styles keep folder order. An empty result marks a file that failed, and its name goes to
    // Skipped when one is given.
    for (std::size_t i = 0; i < FStyles.size(); ++i)
        if (auto style = FStyles[i]->Take())
            styles.push_back(std::move(style));
        else if (Skipped)
            Skipped->push_back(FStyleFileNames[i]);
    FStyles.clear();
    FStyleFileNames.clear();
    EndWhenTaken();
    return styles;
}

TDecodedPicture TStartupLoads::TakePicture() {
    TDecodedPicture picture = FPicture->Take();
    FPicture.reset();
    EndWhenTaken();
    return picture;
}

void TStartupLoads::EndWhenTaken() {
    // The pool stays up until both the styles and any picture are taken. The font result is taken
    // before the pool is shut down.
    if (!FStyles.empty() || FPicture) return;
    if (FSystemFonts) FSystemFonts->Take();
    FSystemFonts.reset();
    FPool.Shutdown();
}
