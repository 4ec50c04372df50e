// Writes the picture the icon maker shows at start-up: our own landscape,
// drawn at the given size and saved as a JPEG.
//   glyphary_startpicture FILE [SIZE]
#include <cstdio>
#include <cstdlib>

#include "app/all_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
#include "sample_picture.h"
#include "scene/sx_classes_bitmap.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: glyphary_startpicture FILE [SIZE]\n");
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : 768;
    if (size < 1 || size > 8192) {
        std::fprintf(stderr, "glyphary_startpicture: the size must be 1 to 8192\n");
        return 2;
    }
    CreatePlatformApplication(argc, argv);
    RegisterAllUnits();
    InitializeUnits();
    bool written = false;
    {
        TOwned<TsxBitmap> picture = SamplePicture(size);
        written = picture->SaveToFile(argv[1], "quality=92");
    }
    if (!written) std::fprintf(stderr, "glyphary_startpicture: cannot write %s\n", argv[1]);
    FinalizeUnits();
    DestroyPlatformApplication();
    return written ? 0 : 1;
}
