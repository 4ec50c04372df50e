/*
 * Turns a TOpenDialog's settings into a Qt file dialog, or into a call to a scripted chooser, and
 * copies the answer back into the dialog. Execute uses the chooser when one is set and
 * RunNativeFileDialog otherwise; either one yields a TFileDialogAnswer, whose files Execute places
 * in InitialDir and keeps in Files and FileName. ParseDialogFilter turns the Filter text into
 * entries, which QtNameFilters renders for Qt. The chooser is a single global, replaced by
 * SetFileDialogChooser.
 */
#include "platform/ui/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace {
TFileDialogChooser gFileDialogChooser;

// Keeps empty parts: "a||b" gives "a", "", "b", and an empty text gives one empty part, so the
// name and patterns pairs read by ParseDialogFilter stay aligned.
std::vector<std::string> SplitText(const std::string& Text, char Separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = Text.find(Separator, start);
        parts.push_back(Text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Trims only spaces and tabs; a text holding nothing else comes back empty.
std::string Trimmed(const std::string& Text) {
    const auto first = Text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return Text.substr(first, Text.find_last_not_of(" \t") - first + 1);
}

// Blank entries are dropped: "*.png; ;*.jpg" gives "*.png" and "*.jpg".
std::vector<std::string> SplitPatterns(const std::string& Text) {
    std::vector<std::string> patterns;
    for (const std::string& part : SplitText(Text, ';'))
        if (std::string pattern = Trimmed(part); !pattern.empty()) patterns.push_back(std::move(pattern));
    return patterns;
}

// "Pictures (*.png *.jpg)": the form Qt reads its name filters in.
QStringList QtNameFilters(const std::vector<TFileDialogFilter>& Filters) {
    QStringList list;
    for (const TFileDialogFilter& f : Filters) {
        QStringList patterns;
        for (const std::string& p : f.Patterns) patterns << QString::fromStdString(p);
        // Qt takes the text in the last parentheses as the patterns, so a
        // name holding parentheses would lose its own.
        QString name = QString::fromStdString(f.Name).replace('(', '[').replace(')', ']');
        list << name + " (" + patterns.join(' ') + ")";
    }
    return list;
}

// A bare name typed into the dialog lies in the folder it shows, which is
// InitialDir; a scripted answer is taken the same way.
std::string InFolder(const std::string& Folder, const std::string& FileName) {
    // An empty folder or an absolute name leaves the name as it is; "a.txt" in "/home" becomes
    // "/home/a.txt".
    if (Folder.empty() || FileName.empty() || FileName.front() == '/') return FileName;
    return Folder.back() == '/' ? Folder + FileName : Folder + "/" + FileName;
}

TFileDialogAnswer RunNativeFileDialog(const TOpenDialog& D) {
    const std::vector<TFileDialogFilter> filters = ParseDialogFilter(D.Filter());
    const QStringList nameFilters = QtNameFilters(filters);
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(D.Title()),
                       QString::fromStdString(D.InitialDir()));
    const TOpenOptions options = D.Options();
    if (D.IsSaveDialog()) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.Contains(ofOverwritePrompt));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(options.Contains(ofAllowMultiSelect) ? QFileDialog::ExistingFiles
                                                                : QFileDialog::ExistingFile);
    }
    // Qt takes the suffix without its dot, so the stored dot is cut off; a DefaultExt of only "."
    // sets no suffix.
    if (D.DefaultExt().size() > 1) dialog.setDefaultSuffix(QString::fromStdString(D.DefaultExt().substr(1)));
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        const int index = D.FilterIndex();
        if (index >= 1 && index <= nameFilters.size()) dialog.selectNameFilter(nameFilters[index - 1]);
    }
    if (options.Contains(ofForceShowHidden)) dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (!D.FileName().empty()) dialog.selectFile(QString::fromStdString(D.FileName()));

    TFileDialogAnswer answer;
    if (dialog.exec() != QDialog::Accepted) return answer;
    answer.Confirmed = true;
    for (const QString& file : dialog.selectedFiles()) answer.Files.push_back(file.toStdString());
    // indexOf gives -1 for a filter not in the list, which becomes 0, and Execute then keeps its
    // own FilterIndex.
    answer.FilterIndex = static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter())) + 1;
    return answer;
}
}  // namespace

std::vector<TFileDialogFilter> ParseDialogFilter(const std::string& Filter) {
    std::vector<TFileDialogFilter> filters;
    if (Trimmed(Filter).empty()) return filters;
    const std::vector<std::string> parts = SplitText(Filter, '|');
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        std::string name = Trimmed(parts[i]);
        // Parts are read as name, patterns pairs; a last part with no partner serves as both, so
        // "Text|*.txt|*" ends with an entry named "*" that matches "*". An entry left with no
        // patterns is dropped.
        std::vector<std::string> patterns = SplitPatterns(i + 1 < parts.size() ? parts[i + 1] : parts[i]);
        if (patterns.empty()) continue;
        // A blank name falls back to the patterns text: "|*.png" gives an entry named "*.png".
        if (name.empty()) name = Trimmed(i + 1 < parts.size() ? parts[i + 1] : parts[i]);
        filters.push_back({std::move(name), std::move(patterns)});
    }
    return filters;
}

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

void TOpenDialog::DeclareProperties(TPropertyList& p) {
    using T = TOpenDialog;
    p.String("DefaultExt", &T::DefaultExt, &T::SetDefaultExt);
    p.String("FileName", &T::FileName, &T::SetFileName);
    p.String("Filter", &T::Filter, &T::SetFilter);
    p.Integer("FilterIndex", &T::FilterIndex, &T::SetFilterIndex).Default(1);
    p.String("InitialDir", &T::InitialDir, &T::SetInitialDir);
    p.String("Title", &T::Title, &T::SetTitle);
    p.Set("Options", &T::Options, &T::SetOptions).Default(TOpenOptions{ofEnableSizing});
}

void TOpenDialog::SetDefaultExt(const std::string& Value) {
    // "png" and ".png" are both stored as ".png"; an empty value stays empty.
    FDefaultExt = Value.empty() || Value.front() == '.' ? Value : "." + Value;
}

bool TOpenDialog::Execute() {
    TFileDialogAnswer answer = gFileDialogChooser ? gFileDialogChooser(*this) : RunNativeFileDialog(*this);
    // On a cancel, or on a confirmed answer with no files, the method returns before any field
    // changes.
    if (!answer.Confirmed || answer.Files.empty()) return false;
    FFiles.clear();
    // Each answered name is placed in InitialDir; FileName becomes the first of them.
    for (const std::string& file : answer.Files) FFiles.push_back(InFolder(FInitialDir, file));
    FFileName = FFiles.front();
    if (answer.FilterIndex > 0) FFilterIndex = answer.FilterIndex;
    return true;
}

void SetFileDialogChooser(TFileDialogChooser Chooser) { gFileDialogChooser = std::move(Chooser); }
