// Object references and event handlers carried through a Variant as text, for
// the data and binding interface of scene objects (an image control handing
// out its bitmap, a button taking a click handler).
//
// The texts never hold an address. "sxobj" is followed by the decimal serial
// number of an entry of a table of referenced objects, "sxmet" by 16 upper-case
// hexadecimal digits naming an entry of a table of handlers; each entry holds
// its object through a weak handle. Serial 0 stands for nil and the empty
// handler. A text naming an entry that does not exist, or whose object has
// been freed, is refused with EConvertError. The texts live only inside the
// running process.
#pragma once

#include <typeinfo>

#include "platform/rtl/events.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/variant.h"

// The text of V starts with "sxobj".
bool sxVariantIsObject(const Variant& V);
Variant sxObjectToVariant(TObject* Obj);
// nullptr when the text does not start with "sxobj", or names nil.
// EConvertError when no number follows the marker or the object is gone.
TObject* sxVariantToObject(const Variant& V);

// The text of V starts with "sxmet".
bool sxVariantIsEvent(const Variant& V);
Variant sxEventToVariant(const TMethod& Event);
template <class Sig>
Variant sxEventToVariant(const TEvent<Sig>& Event) {
    return sxEventToVariant(Event.AsMethod());
}
// The empty handler when the text does not start with "sxmet", or names the
// empty handler. EConvertError when 16 hexadecimal digits do not follow the
// marker or the handler's object is gone.
TMethod sxVariantToEvent(const Variant& V);
// As sxVariantToEvent, also refusing a handler of another signature.
template <class Sig>
TEvent<Sig> sxVariantToEventOf(const Variant& V) {
    TMethod m = sxVariantToEvent(V);
    if (m && (!m.Signature || *m.Signature != TEvent<Sig>::Signature()))
        throw EConvertError(rtlmsg::VarTypeCast);
    return TEvent<Sig>::FromMethod(m);
}

// Frees the tables when the scene unit finalises.
void sxFreeVariantRefs();
