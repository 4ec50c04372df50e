// Decodes every file its list names through the codec and writes what it
// got: for tests that compare what two runs of it got, run in processes whose
// allocators fill new memory differently. Pixels that differ between them
// were never read from the file.
//
//   decode_files <list: a file name a line> <output>
//
// For each file a record: its name, a tab, the length of what follows and a
// line end, then what the codec gives from the file (WriteDecoded) and, for
// a name not ending in ".dib" (a format known only by the name), a line
// "from bytes" and what it gives from the file's bytes.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codec/codec.h"

namespace {

void WritePixels(std::ostream& Out, const TGfxImage& Image) {
    for (int y = 0; y < Image.Height(); ++y)
        Out.write(reinterpret_cast<const char*>(Image.Bits() + std::size_t(y) * Image.BytesPerRow()),
                  std::streamsize(Image.Width()) * 4);
}

// Four lines, "size <0 or 1> <w>x<h>", "picture <w>x<h>", "thumbnail <w>x<h>"
// and "reason <words>", then the pixels of the picture and of the thumbnail.
void WriteDecoded(std::ostream& Out, TOpenedImage Opened) {
    int width = 0, height = 0;
    const bool sized = Opened.GetImageSize(width, height);
    const TGfxImage picture = Opened.CreateImage(), thumbnail = Opened.CreateThumbnail(5);
    Out << "size " << sized << ' ' << width << 'x' << height << '\n';
    Out << "picture " << picture.Width() << 'x' << picture.Height() << '\n';
    Out << "thumbnail " << thumbnail.Width() << 'x' << thumbnail.Height() << '\n';
    Out << "reason " << Opened.Failure() << '\n';
    WritePixels(Out, picture);
    WritePixels(Out, thumbnail);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::ifstream list(argv[1]);
    std::ofstream out(argv[2], std::ios::binary);
    for (std::string name; std::getline(list, name);) {
        std::ostringstream record;
        WriteDecoded(record, TImageSource::FromFile(name).Open());
        if (!name.ends_with(".dib")) {
            std::ifstream file(name, std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            record << "from bytes\n";
            WriteDecoded(record, TImageSource::FromData(std::move(bytes)).Open());
        }
        out << name << '\t' << record.str().size() << '\n' << record.str();
    }
    return out ? 0 : 1;
}
