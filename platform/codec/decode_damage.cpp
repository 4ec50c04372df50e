#include "platform/codec/decode_damage.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string_view>

#include <QLoggingCategory>

namespace {
thread_local TDamageWatch* CurrentWatch = nullptr;
QtMessageHandler NextHandler = nullptr;
std::once_flag HandlerInstalled;

// libtiff, which the toolkit's TIFF reader uses, writes its errors and
// warnings to the terminal itself unless given handlers: they are logged
// instead, so that a watch hears them.
Q_LOGGING_CATEGORY(TiffMessages, "qt.imageformats.tiff")

// The JPEG reader passes on libjpeg's warnings, only the first of each
// decode. Those about the coded data (it ends early, or a code or marker in
// it is wrong) mean that part of the picture is made up. Its others,
// extraneous bytes between markers among them, leave every pixel as stored.
// The reader ends data that stops between scans with an end marker of its own
// and no warning: jpeg_scans.h finds those.
bool IsJpegCategory(const char* Category) { return qstrcmp(Category, "qt.gui.imageio.jpeg") == 0; }

bool IsJpegDamageReport(const QString& Message) {
    if (Message.startsWith(QLatin1String("Premature end of JPEG file"))) return true;
    return Message.startsWith(QLatin1String("Corrupt JPEG data")) &&
           !Message.contains(QLatin1String("extraneous bytes"));
}

// libtiff could not read a tag's values: it goes on without the tag, and a
// palette picture whose colour table is cut short shows grey ("IO error
// during reading of "ColorMap"; tag ignored"). Strips it cannot read make the
// toolkit's reader fail; its other warnings, of tags it does not know among
// them, leave every pixel as stored.
bool IsTiffDamageReport(const QString& Message) {
    return Message.contains(QLatin1String("IO error during reading of"));
}

bool IsDamageReport(const char* Category, const QString& Message) {
    if (IsJpegCategory(Category)) return IsJpegDamageReport(Message);
    return qstrcmp(Category, TiffMessages().categoryName()) == 0 && IsTiffDamageReport(Message);
}

// Module is the libtiff routine that speaks, which tells a user nothing, and
// the toolkit's reader opens every file under the made-up name "foo", which
// libtiff puts before many of its texts: both are left out.
void LogTiffMessage(bool Error, const char* Format, va_list Arguments) {
    char text[1024];
    std::vsnprintf(text, sizeof text, Format, Arguments);
    constexpr std::string_view madeUpName = "foo: ";
    const char* words = std::string_view(text).starts_with(madeUpName) ? text + madeUpName.size() : text;
    const QMessageLogger logger(nullptr, 0, nullptr, TiffMessages().categoryName());
    logger.warning("%s%s", Error ? "" : "Warning, ", words);
}

void OnTiffError(const char* Module, const char* Format, va_list Arguments) {
    LogTiffMessage(true, Format, Arguments);
}

void OnTiffWarning(const char* Module, const char* Format, va_list Arguments) {
    LogTiffMessage(false, Format, Arguments);
}
}  // namespace

// Installed once, in front of whatever handler was there, which gets every
// message not held by a watch.
struct TDamageHandler {
    static void Handle(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
        TDamageWatch* watch = CurrentWatch;
        // Fatal messages end the program: they are never held.
        if (!watch || Type == QtFatalMsg) {
            if (NextHandler) NextHandler(Type, Context, Message);
            return;
        }
        watch->Hear({Type, QByteArray(Context.category ? Context.category : ""), Message});
    }
};

void TDamageWatch::Hear(THeard Heard) {
    if (Heard.Type == QtWarningMsg) {
        const bool damage = IsDamageReport(Heard.Category.constData(), Heard.Message);
        FDamaged = FDamaged || damage;
        FSilenced = FSilenced || (!damage && IsJpegCategory(Heard.Category.constData()));
    }
    FHeard.push_back(std::move(Heard));
}

TDamageWatch::TDamageWatch() : FOuter(CurrentWatch) {
    std::call_once(HandlerInstalled, [] {
        NextHandler = qInstallMessageHandler(&TDamageHandler::Handle);
        TIFFSetErrorHandler(&OnTiffError);
        TIFFSetWarningHandler(&OnTiffWarning);
    });
    CurrentWatch = this;
}

TDamageWatch::~TDamageWatch() {
    CurrentWatch = FOuter;
    // What an inner watch heard was heard by this one too.
    if (FOuter) {
        FOuter->FDamaged = FOuter->FDamaged || FDamaged;
        FOuter->FSilenced = FOuter->FSilenced || FSilenced;
    }
    if (FQuiet) return;
    for (THeard& heard : FHeard) {
        if (FOuter) {
            FOuter->Hear(std::move(heard));
        } else if (NextHandler) {
            const QMessageLogContext context(nullptr, 0, nullptr,
                                             heard.Category.isEmpty() ? nullptr : heard.Category.constData());
            NextHandler(heard.Type, context, heard.Message);
        }
    }
}

std::string TDamageWatch::Words() const {
    std::string words;
    for (auto heard = FHeard.begin(); heard != FHeard.end(); ++heard) {
        // libtiff reads a file's tags twice, and says what it finds each time.
        const auto same = [&](const THeard& Earlier) { return Earlier.Message == heard->Message; };
        if (std::any_of(FHeard.begin(), heard, same)) continue;
        words += (words.empty() ? "" : "; ") + heard->Message.toStdString();
    }
    return words;
}
