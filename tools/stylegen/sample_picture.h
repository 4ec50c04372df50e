// A colourful picture drawn by our own code, to compose icons from when the
// styles are reviewed or measured.
#pragma once

#include "platform/rtl/object.h"

class TsxBitmap;

// A Size x Size landscape: sky, sun, hills and a lake.
TOwned<TsxBitmap> SamplePicture(int Size);

// Opaque quarters, red and green above, blue and white below: shows where
// each corner of a crop lands.
TOwned<TsxBitmap> QuartersPicture(int Size);
