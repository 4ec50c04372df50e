#include "controls/sx_extctrls_image_thread.h"

#include <memory>

#include "scene/sx_objects_image.h"

TsxImageThread::TsxImageThread(TsxImage* Image, const std::string& FileName, bool UseThumbnail)
    : FImage(Image),
      FFileName(FileName),
      FUseThumbnail(UseThumbnail),
      FFitWidth(Image ? Image->Width() : 0),
      FFitHeight(Image ? Image->Height() : 0),
      FBitmap(new TsxBitmap(0, 0)) {}

void TsxImageThread::Start(TWorkerGroup Group, TsxImage* Image, const std::string& FileName, bool UseThumbnail) {
    WorkerPool().Submit(Group, std::make_unique<TsxImageThread>(Image, FileName, UseThumbnail));
}

void TsxImageThread::Execute() {
    try {
        if (FUseThumbnail)
            FBitmap->LoadThumbnailFromFile(FFileName, FFitWidth, FFitHeight, true);
        else
            FBitmap->LoadFromFile(FFileName, 0);
    } catch (...) {
        // Whatever the codec left half done is not shown. Cleared in place:
        // objects are made and freed on the user-interface thread alone.
        FBitmap->SetSize(1, 1);
        FBitmap->Clear(0);
    }
}

void TsxImageThread::HandOver() {
    if (TsxImage* image = FImage.Get()) image->Bitmap()->Assign(FBitmap.get());
}
