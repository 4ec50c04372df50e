// TsxImageThread: the loading of one picture file for an image, run by the
// program's worker pool (platform/rtl/worker_pool.h), so that at most as
// many pictures decode at once as the process has cores and the rest wait
// in its queue.
//
// It is made on the user-interface thread with copies of all it needs: the
// file name, the thumbnail flag, the size to fit the thumbnail into, and a
// weak handle of the image that only the hand-over, back on that thread,
// resolves. On the worker it touches its own bitmap and the default codec
// (DefaultFilterClass), nothing else. A file that cannot be read, or a
// decode that raises, leaves the empty 1 x 1 bitmap, which the image then
// shows.
#pragma once

#include <string>

#include "platform/rtl/worker_pool.h"
#include "scene/sx_classes_bitmap.h"

class TsxImage;

class TsxImageThread : public TWorkerJob {
public:
    // Reads Image's size as the thumbnail's fit.
    TsxImageThread(TsxImage* Image, const std::string& FileName, bool UseThumbnail);
    // Makes the loader for Image and queues it under Group.
    static void Start(TWorkerGroup Group, TsxImage* Image, const std::string& FileName, bool UseThumbnail);

    // Worker thread: decodes the file, a thumbnail fitted into the image's
    // size or the whole picture.
    void Execute() override;
    // User-interface thread: an image that still exists takes a copy of the
    // loaded bitmap, which repaints it.
    void HandOver() override;

private:
    TWeakRef<TsxImage> FImage;
    const std::string FFileName;
    const bool FUseThumbnail;
    const float FFitWidth;
    const float FFitHeight;
    TOwned<TsxBitmap> FBitmap;
};
