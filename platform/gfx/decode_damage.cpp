#include "platform/gfx/decode_damage.h"

#include <mutex>

#include <QString>
#include <QtGlobal>

namespace {
thread_local TDamageWatch* CurrentWatch = nullptr;
QtMessageHandler NextHandler = nullptr;
std::once_flag HandlerInstalled;

// The JPEG reader passes on libjpeg's warnings. Those about the coded data
// (it ends early, or a code or marker in it is wrong) mean that part of the
// picture is made up. Its others, extraneous bytes between markers among
// them, leave every pixel as stored.
bool IsDamageReport(const QMessageLogContext& Context, const QString& Message) {
    if (!Context.category || qstrcmp(Context.category, "qt.gui.imageio.jpeg") != 0) return false;
    if (Message.startsWith(QLatin1String("Premature end of JPEG file"))) return true;
    return Message.startsWith(QLatin1String("Corrupt JPEG data")) &&
           !Message.contains(QLatin1String("extraneous bytes"));
}
}  // namespace

// Installed once, in front of whatever handler was there, to which every
// message still goes.
struct TDamageHandler {
    static void Handle(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
        if (CurrentWatch && Type == QtWarningMsg && IsDamageReport(Context, Message)) CurrentWatch->FDamaged = true;
        if (NextHandler) NextHandler(Type, Context, Message);
    }
};

TDamageWatch::TDamageWatch() : FOuter(CurrentWatch) {
    std::call_once(HandlerInstalled, [] { NextHandler = qInstallMessageHandler(&TDamageHandler::Handle); });
    CurrentWatch = this;
}

TDamageWatch::~TDamageWatch() {
    CurrentWatch = FOuter;
    // What an inner watch heard was heard by this one too.
    if (FOuter && FDamaged) FOuter->FDamaged = true;
}
