// Method references: the code of a member function together with the object it
// is called on. Two references are equal when both the code and the object are;
// stored forms bind them by name through the published method tables.
#pragma once

#include <cstddef>
#include <typeinfo>
#include <utility>

class TObject;

using TMethodCode = void (*)();

// The untyped form, as held by method-kind properties and variants.
struct TMethod {
    TMethodCode Code = nullptr;
    TObject* Data = nullptr;
    const std::type_info* Signature = nullptr;  // identifies the parameter list

    explicit operator bool() const { return Code != nullptr; }
    bool operator==(const TMethod& o) const { return Code == o.Code && Data == o.Data; }
};

// An event holds its object without owning or watching it, so the object must
// outlive the source of the event or clear the handler before it goes. The
// library binds only an owner to the parts it owns and frees; code that binds
// one scene object to another's event clears the handler in Notification (or
// holds the source through a TsxLink whose callback clears it).
template <class Sig>
class TEvent;

template <class R, class... A>
class TEvent<R(A...)> {
public:
    using Thunk = R (*)(TObject*, A...);

    TEvent() = default;
    TEvent(std::nullptr_t) {}
    TEvent(Thunk code, TObject* data) : FCode(code), FData(data) {}

    R operator()(A... args) const { return FCode(FData, std::forward<A>(args)...); }
    explicit operator bool() const { return FCode != nullptr; }
    bool operator==(const TEvent& o) const { return FCode == o.FCode && FData == o.FData; }
    bool operator==(std::nullptr_t) const { return FCode == nullptr; }

    TObject* Data() const { return FData; }
    TMethodCode Code() const { return reinterpret_cast<TMethodCode>(FCode); }
    static const std::type_info& Signature() { return typeid(R(A...)); }

    TMethod AsMethod() const { return {Code(), FData, &Signature()}; }
    // Only for a method whose signature was checked against this event's.
    static TEvent FromMethod(const TMethod& m) { return TEvent(reinterpret_cast<Thunk>(m.Code), m.Data); }

private:
    Thunk FCode = nullptr;
    TObject* FData = nullptr;
};

namespace rtl_detail {
template <class M>
struct MemberFunctionTraits;

template <class C, class R, class... A>
struct MemberFunctionTraits<R (C::*)(A...)> {
    using Class = C;
    using Signature = R(A...);
    template <auto MFP>
    static R Call(TObject* self, A... args) {
        return (static_cast<C*>(self)->*MFP)(std::forward<A>(args)...);
    }
};
}  // namespace rtl_detail

// Method<&TfrmMain::btnSaveClick>(this): an event bound to a member function.
template <auto MFP>
auto Method(typename rtl_detail::MemberFunctionTraits<decltype(MFP)>::Class* obj) {
    using Traits = rtl_detail::MemberFunctionTraits<decltype(MFP)>;
    using Event = TEvent<typename Traits::Signature>;
    return Event(&Traits::template Call<MFP>, obj);
}

template <auto MFP>
TMethodCode MethodCode() {
    using Traits = rtl_detail::MemberFunctionTraits<decltype(MFP)>;
    return reinterpret_cast<TMethodCode>(&Traits::template Call<MFP>);
}

template <auto MFP>
const std::type_info& MethodSignature() {
    using Traits = rtl_detail::MemberFunctionTraits<decltype(MFP)>;
    return typeid(typename Traits::Signature);
}

using TNotifyEvent = TEvent<void(TObject* Sender)>;
