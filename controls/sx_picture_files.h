// Which files a drop may bring as a picture: a regular file (or a link to
// one) whose extension, lower-cased and with its dot, is exactly one of the
// "*.ext" patterns of the default image codec's file-type list.
#pragma once

#include <string>

// False without a codec. "photo.JPG" qualifies when the list holds "*.jpg";
// "photo.j", "photo", and a folder named "x.png" do not.
bool sxIsPictureFile(const std::string& FileName);
// The extension test alone, on the name only (the file need not exist).
bool sxHasPictureExtension(const std::string& FileName);
