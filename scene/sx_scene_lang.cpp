/*
 * TsxLang's lifecycle, streaming and language choice. The constructor creates the language list
 * and the source-text list, and the destructor frees each language's translation list before those
 * lists. Language data travels as the binary "ResourcesBin" through ReadResources and
 * WriteResources. After the form is read, Loaded can merge a language file from the executable's
 * folder, can take the system language, and then applies Lang. Later SetLang calls apply the code
 * at once through ApplyLang.
 */
#include "scene/sx_scene_lang.h"

#include <cstdlib>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_scene_translate.h"

TsxLang::TsxLang(TComponent* AOwner)
    : TComponent(AOwner), FLanguages(new TsxWideStringList()), FSourceTexts(new TsxWideStringList()) {}

TsxLang::~TsxLang() {
    // Each language's object is its translation list, owned here, so it is freed while FLanguages
    // can still reach it.
    for (int i = 0; i < FLanguages->Count(); ++i) FreeObject(FLanguages->GetObject(i));
    FreeAndNil(FLanguages);
    FreeAndNil(FSourceTexts);
}

void TsxLang::DeclareProperties(TPropertyList& p) {
    p.Bool("AutoSelect", &TsxLang::AutoSelect, &TsxLang::SetAutoSelect).Default(true);
    p.String("FileName", &TsxLang::FileName, &TsxLang::SetFileName);
    p.Bool("StoreInForm", &TsxLang::StoreInForm, &TsxLang::SetStoreInForm).Default(true);
    p.String("Lang", &TsxLang::Lang, &TsxLang::SetLang);
}

void TsxLang::DefineProperties(TFiler& Filer) {
    TComponent::DefineProperties(Filer);
    // The last argument decides whether the property is written: only with StoreInForm set and at
    // least one language, so an empty component adds no bytes.
    Filer.DefineBinaryProperty(
        "ResourcesBin", [this](TStream& Stream) { ReadResources(Stream); },
        [this](TStream& Stream) { WriteResources(Stream); }, FStoreInForm && FLanguages->Count() > 0);
}

void TsxLang::Loaded() {
    TComponent::Loaded();
    if (!FFileName.empty()) {
        // FFileName is relative to the executable's folder, and a missing file is skipped without
        // error.
        const std::string path = ExtractFilePath(ExecutableFileName()) + FFileName;
        if (FileExists(path)) LoadFromFile(path);
    }
    // AutoSelect replaces a streamed Lang only when the environment yields a code.
    if (FAutoSelect)
        if (std::string code = GetSystemLang(); !code.empty()) FLang = code;
    // Unlike ApplyLang, "en" gets no reset here and is looked up like any other language name.
    if (!FLang.empty()) sxLoadLangFromStrings(GetLang(UTF8ToUTF16(FLang)));
}

void TsxLang::SetLang(const std::string& Value) {
    FLang = Value;
    // Loaded applies the stored code once the properties and the language data have been read.
    if (InState(csLoading)) return;
    ApplyLang();
}

void TsxLang::ApplyLang() {
    if (FLang == "en")
        sxResetLang();
    else
        sxLoadLangFromStrings(GetLang(UTF8ToUTF16(FLang)));
}

void TsxLang::AddLang(const std::u16string& Name) {
    // A duplicate name is ignored, so ReadResources can call this for every language it reads and
    // then refill the existing list.
    if (FLanguages->IndexOf(Name) >= 0) return;
    auto* list = new TsxWideStringList();
    list->SetSorted(true);
    list->SetCaseSensitive(true);
    FLanguages->AddObject(Name, list);
}

TsxWideStringList* TsxLang::GetLang(const std::u16string& Name) const {
    const int i = FLanguages->IndexOf(Name);
    return i >= 0 ? static_cast<TsxWideStringList*>(FLanguages->GetObject(i)) : nullptr;
}

bool TsxLang::LoadFromFile(const std::string& FileName) {
    if (!FileExists(FileName)) return false;
    TFileStream stream(FileName, fmOpenRead);
    return ReadResources(stream);
}

void TsxLang::SaveToFile(const std::string& FileName) const {
    TFileStream stream(FileName, fmCreate);
    WriteResources(stream);
}

std::string TsxLang::GetSystemLang() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // Only the first two characters are kept: "de_DE.UTF-8" gives "de". A variable set to an
        // empty string is passed over.
        if (value && *value) return std::string(value).substr(0, 2);
    }
    return {};
}
