/*
 * Registers a named one-string property on a filer, moving the getter and setter into the writer
 * and reader callbacks it is given.
 */
#include "scene/sx_classes_stored_text.h"

#include <utility>

#include "platform/rtl/filer.h"

void sxDefineTextProperty(TFiler& Filer, const std::string& Name, std::function<std::string()> Get,
                          std::function<void(const std::string&)> Set, bool HasData) {
    Filer.DefineProperty(
        Name, [Set = std::move(Set)](TReader& Reader) { Set(Reader.ReadString()); },
        [Get = std::move(Get)](TWriter& Writer) { Writer.WriteString(Get()); }, HasData);
}
