// Why a picture could not be read, as a clause for a message to the user
// that follows "could not be read: ": the codec's reasons, which the window
// also gives for a file it finds it cannot reach.
#pragma once

#include <string>

// SystemWords: the system's own words for the error ("Permission denied").
inline std::string CannotOpenReason(const std::string& SystemWords) {
    return "it cannot be opened (" + SystemWords + ")";
}
inline std::string CannotReadReason(const std::string& SystemWords) {
    return "it cannot be read (" + SystemWords + ")";
}
inline constexpr const char* EmptyFileReason = "it is empty";
inline constexpr const char* NotAPictureReason = "it is not a picture of any kind the program reads";
// DecoderWords: what the decoder said about it, when it said something.
inline std::string DamagedReason(const std::string& DecoderWords) {
    return std::string("it is cut short or damaged") + (DecoderWords.empty() ? "" : " (" + DecoderWords + ")");
}

// The sentence that tells the user FileName's picture could not be read,
// with CodecReason. Where the codec gave none, the file itself may say why:
// the codec is given no name that is not a file's, and every name a window
// loads was a file's when the user chose it (a dialog, a drop, the picture a
// turn reads again), so one not found, or now a folder's, is gone; else the
// system says why it cannot be reached. No reason when neither tells one.
std::string PictureNotReadMessage(const std::string& FileName, const std::string& CodecReason);
