// Named resources built into the executable: component streams converted at
// build time from their text form by tools/rescomp and linked in with the
// CMake function glyphary_embed_resources(<target> <files...>)
// (tools/CMakeLists.txt). A resource is named after its file, lower-cased and
// without extension: resources/defaultsxstyle.txt gives "defaultsxstyle".
//
//   TResourceStream stream("defaultsxstyle");   // EResNotFound when absent
//   TReader reader(stream, 4096);
//
// Each generated source puts one pointer per resource into the linker section
// GLYPHARY_RESOURCE_SECTION; lookup walks that section, so it needs no
// registration code and works before any static constructor has run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"

#define GLYPHARY_RESOURCE_SECTION "glyphary_resources"

struct TResourceEntry {
    const char* Name;
    const std::uint8_t* Data;
    std::size_t Size;
};

// The resource of that name (ASCII case ignored); nullptr when there is none.
const TResourceEntry* FindResource(std::string_view Name);

class EResNotFound : public Exception {
public:
    explicit EResNotFound(const std::string& message) : Exception(message) {}
};

// A read-only memory stream holding a copy of a resource's bytes.
class TResourceStream : public TMemoryStream {
    SX_CLASS(TResourceStream, TMemoryStream)
public:
    // EResNotFound "Resource <name> not found" when there is none.
    explicit TResourceStream(std::string_view Name);
    // Resources cannot be changed: writes move nothing (WriteBuffer raises).
    std::int64_t Write(const void* Buffer, std::int64_t Count) override { return 0; }
};
