// What the window reads from the styles folder at start-up, the style files
// and the start-up picture, begun on worker threads as soon as the window is
// made, so that it decodes while the stored form is read. The window takes it
// when it needs it: the styles in file order whatever finished first, and
// what no worker has begun by then is read in place. The system's font list,
// which the first paint needs, is read beside them and waited for with the
// last of them.
//
// The workers are a pool of their own at normal priority, a thread per core
// at most, ended once everything is taken: the window waits for this work,
// and the program's pool runs at idle priority, which a loaded machine
// starves.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/icon_style.h"
#include "platform/rtl/object.h"
#include "platform/rtl/worker_pool.h"
#include "platform/rtl/worker_task.h"
#include "scene/sx_classes_bitmap.h"

// A picture file decoded, or why it was not.
struct TDecodedPicture {
    // nullptr when the codec cannot read the file.
    TOwned<TsxBitmap> Picture;
    // Then why, when the codec can tell (TsxBitmap::LoadFailure).
    std::string Failure;
};

// FileName decoded at its full size and turned by Angle degrees, the reason
// for a failure told from the same read of the file.
TDecodedPicture DecodePicture(const std::string& FileName, float Angle);

class TStartupLoads {
public:
    // Begins reading the ".wisp" files of Folder and, when it exists,
    // PictureFileName.
    TStartupLoads(const std::string& Folder, const std::string& PictureFileName);
    // Unqueues what no one has taken and ends the workers.
    ~TStartupLoads();
    TStartupLoads(const TStartupLoads&) = delete;
    TStartupLoads& operator=(const TStartupLoads&) = delete;

    // One style per file that makes one, in file order, and into Skipped,
    // when given, the paths of the files that made none (as LoadStyles);
    // once.
    std::vector<std::unique_ptr<TIconStyle>> TakeStyles(std::vector<std::string>* Skipped = nullptr);
    // Whether the picture file existed when reading began.
    bool HasPicture() const { return FPicture.has_value(); }
    // The decoded picture at its full size, or why it does not decode; once,
    // when HasPicture.
    TDecodedPicture TakePicture();

private:
    // Ends the workers once nothing is left to take.
    void EndWhenTaken();

    TWorkerPool FPool;
    std::vector<std::unique_ptr<TWorkerTask<std::unique_ptr<TIconStyle>>>> FStyles;
    // The file each of FStyles reads.
    std::vector<std::string> FStyleFileNames;
    std::optional<TWorkerTask<TDecodedPicture>> FPicture;
    std::optional<TWorkerTask<bool>> FSystemFonts;
};
