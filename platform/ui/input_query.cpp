/*
 * Answers a one-line text question through a test answerer when one is set, otherwise through a
 * modal Qt input dialog over the active window.
 */
#include "platform/ui/input_query.h"

#include <QApplication>
#include <QInputDialog>

#include <utility>

namespace {
TInputQueryAnswerer gInputQueryAnswerer;

std::optional<std::string> RunNativeInputQuery(const TInputQueryRequest& R) {
    bool confirmed = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(R.Caption),
                                               QString::fromStdString(R.Prompt), QLineEdit::Normal,
                                               QString::fromStdString(R.Value), &confirmed);
    // Cancelling the dialog yields no value, which InputQuery turns into false with Value
    // untouched.
    if (!confirmed) return std::nullopt;
    return text.toStdString();
}
}  // namespace

bool InputQuery(const std::string& Caption, const std::string& Prompt, std::string& Value) {
    const TInputQueryRequest request{Caption, Prompt, Value};
    const std::optional<std::string> answer =
        gInputQueryAnswerer ? gInputQueryAnswerer(request) : RunNativeInputQuery(request);
    if (!answer) return false;
    Value = *answer;
    return true;
}

void SetInputQueryAnswerer(TInputQueryAnswerer Answerer) { gInputQueryAnswerer = std::move(Answerer); }
