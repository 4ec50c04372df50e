// The icon writers' entry points over the size previews: every preview is
// drawn scaled into a new N x N bitmap, then written as .icns or .ico.
#pragma once

#include <string>

#include "platform/rtl/object.h"

class TsxBitmap;

// The N x N image of a preview: a new bitmap cleared to transparent with the
// whole of Source drawn onto it scaled to (0, 0, N, N), opacity 1, interpolated.
// A preview that is already N x N comes out as a plain copy.
TOwned<TsxBitmap> MakeIconImage(TsxBitmap& Source, int N);

// Write the file, replacing it only when complete. A file that cannot be
// written, or a 256-pixel image that cannot be encoded, raises Exception with
// a message for the user and leaves no file behind.
void SaveIcns(TsxBitmap* B16, TsxBitmap* B32, TsxBitmap* B48, TsxBitmap* B128, TsxBitmap* B256,
              const std::string& FileName);
void SaveIco(TsxBitmap* B16, TsxBitmap* B32, TsxBitmap* B48, TsxBitmap* B64, TsxBitmap* B128, TsxBitmap* B256,
             const std::string& FileName);
