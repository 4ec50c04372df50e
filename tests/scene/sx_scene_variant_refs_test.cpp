// Object references and event handlers carried through Variants as text.
#include <gtest/gtest.h>

#include "platform/rtl/sysutils.h"
#include "scene/sx_scene_variant_refs.h"

namespace {

// Host for the handler tests: Click and KeyPressed have different parameter lists, and Click
// counts its calls, so a handler read back from text can be shown to reach this same object.
class THandlerHost : public TObject {
    SX_CLASS(THandlerHost, TObject)
public:
    void Click(TObject* Sender) { ++Clicks; }
    void KeyPressed(TObject* Sender, int Key) {}
    int Clicks = 0;
};

// The text form starts with "sxobj". Turning the same object into a Variant again gives an equal
// Variant, and the text stops resolving once the object is freed.
TEST(VariantRefsTest, ObjectReferenceRoundTripsWhileTheObjectLives) {
    TOwned<THandlerHost> obj(new THandlerHost());
    Variant v = sxObjectToVariant(obj.get());

    EXPECT_TRUE(sxVariantIsObject(v));
    // rfind with a start position of 0 only matches at the beginning, so this checks for a prefix.
    EXPECT_EQ(v.AsString().rfind("sxobj", 0), 0u);
    EXPECT_EQ(sxVariantToObject(v), obj.get());
    EXPECT_EQ(sxObjectToVariant(obj.get()), v);

    // Freeing the object leaves v holding text for an entry that no longer resolves.
    obj.reset();
    EXPECT_THROW(sxVariantToObject(v), EConvertError);
}

TEST(VariantRefsTest, ObjectTextsThatNameNothingAreRefused) {
    struct Case {
        const char* Text;
        bool Raises;
    };
    // These cases raise: the prefix alone, a non-digit, a sign, a space, a number too large to
    // parse, and a number never handed out. "sxobj0" is nil, while text that does not begin with
    // the prefix, including the empty string, gives nullptr instead of raising.
    const Case cases[] = {
        {"sxobj", true},
        {"sxobjx1", true},
        {"sxobj-3", true},
        {"sxobj 1", true},
        {"sxobj99999999999999999999999", true},
        {"sxobj987654321", true},  // never issued
        {"sxobj0", false},         // nil
        {"a sxobj1", false},       // not at the start: not a reference
        {"", false},
    };
    for (const Case& c : cases) {
        if (c.Raises) {
            EXPECT_THROW(sxVariantToObject(Variant(c.Text)), EConvertError) << c.Text;
        } else {
            EXPECT_EQ(sxVariantToObject(Variant(c.Text)), nullptr) << c.Text;
        }
    }
    // A Variant that is not text is not a reference and converts to nullptr.
    EXPECT_EQ(sxVariantToObject(Variant(12)), nullptr);
    EXPECT_FALSE(sxVariantIsObject(Variant("a sxobj1")));
}

TEST(VariantRefsTest, HandlerRoundTripsAndIsRefusedOnceItsObjectIsGone) {
    TOwned<THandlerHost> host(new THandlerHost());
    TNotifyEvent click = Method<&THandlerHost::Click>(host.get());
    Variant v = sxEventToVariant(click);

    EXPECT_TRUE(sxVariantIsEvent(v));
    // 21 characters are the five-letter "sxmet" prefix plus 16 hex digits, matching the empty
    // handler's text at the end of the next test.
    EXPECT_EQ(v.AsString().size(), 21u);
    // The typed read checks the handler's parameter list as well as resolving its text.
    TNotifyEvent back = sxVariantToEventOf<void(TObject*)>(v);
    EXPECT_EQ(back, click);
    // The call raises Clicks on the original host, which shows the handler was bound back to that
    // object.
    back(nullptr);
    EXPECT_EQ(host->Clicks, 1);
    // A handler of another parameter list cannot be installed as this one.
    EXPECT_THROW(sxVariantToEventOf<void(TObject*, int)>(v), EConvertError);

    host.reset();
    EXPECT_THROW(sxVariantToEvent(v), EConvertError);
}

TEST(VariantRefsTest, HandlerTextsThatNameNothingAreRefused) {
    TOwned<THandlerHost> host(new THandlerHost());
    Variant object = sxObjectToVariant(host.get());
    // Dropping the five-character "sxobj" prefix leaves the object's decimal serial. It is then
    // written as 16 hex digits, so it can pose as handler text.
    std::string objectSerial = object.AsString().substr(5);
    struct Case {
        std::string Text;
        bool Raises;
    };
    // 'G' is not a hex digit, 17 digits is one too many, and an object's serial written in handler
    // form names the wrong kind of entry, so all of these raise. Sixteen zeros is the empty
    // handler, and text without the prefix gives an empty handler too.
    const Case cases[] = {
        {"sxmet", true},
        {"sxmet0000000G00000000", true},
        {"sxmet00000000000000001", true},  // 17 digits
        {"sxmet" + IntToHex(std::stoull(objectSerial), 16), true},  // an object's entry, not a handler's
        {"sxmet0000000000000000", false},                           // the empty handler
        {"no handler", false},
    };
    for (const Case& c : cases) {
        if (c.Raises) {
            EXPECT_THROW(sxVariantToEvent(Variant(c.Text)), EConvertError) << c.Text;
        } else {
            EXPECT_FALSE(sxVariantToEvent(Variant(c.Text))) << c.Text;
        }
    }
    // An unassigned TNotifyEvent is written as the prefix followed by 16 zeros.
    EXPECT_EQ(sxEventToVariant(TNotifyEvent()).AsString(), "sxmet0000000000000000");
}

}  // namespace
