// Class declarations the compiler must refuse, one per CASE_ macro; without
// one the file holds only correct declarations and must compile.
#include "platform/rtl/typinfo.h"
#include "scene/sx_scene_object.h"

// Declares an enum and three persistent classes with SX_CLASS, and registers TMine's typed
// properties through a TPropertyList in DeclareProperties, where each property pairs a getter and
// setter with a default of the matching type. Each CASE_ macro swaps in one wrong declaration: a
// getter or setter from another class, a default of the wrong type, an enum with explicit values,
// or a scene object with a public destructor. main touches StaticClass of the classes.
SX_ENUM(TShade, shLight, shDark)
#if defined(CASE_ENUM_EXPLICIT_VALUES)
SX_ENUM(TMisnamed, mnFirst = 1, mnSecond)
#endif

class TOther : public TPersistent {
    // Serves only as the class whose getter and setter the wrong-class cases borrow; none of its
    // members is registered as a property.
    SX_CLASS(TOther, TPersistent)
    TOther() = default;
    float Radius() const { return FRadius; }
    void SetRadius(float Value) { FRadius = Value; }

private:
    float FRadius = 0;
};

class TMine : public TPersistent {
    SX_CLASS(TMine, TPersistent)
    // Public: SX_CLASS ends in public.
    TMine() = default;

    // Each property takes a name, a getter and a setter of TMine, and Default must match the
    // property's value type.
    static void DeclareProperties(TPropertyList& p) {
        p.Float("Width", &TMine::Width, &TMine::SetWidth).Default(0);
        p.Bool("Visible", &TMine::Visible, &TMine::SetVisible).Default(true);
        p.Enum("Shade", &TMine::Shade, &TMine::SetShade).Default(shLight);
#if defined(CASE_WRONG_CLASS_GETTER)
        // Radius has the same float signature as Width but belongs to TOther, so only its class
        // makes this getter wrong.
        p.Float("Radius", &TOther::Radius, &TMine::SetWidth);
#elif defined(CASE_WRONG_CLASS_SETTER)
        p.Float("Radius", &TMine::Width, &TOther::SetRadius);
#elif defined(CASE_BOOL_DEFAULT_OF_FLOAT)
        // The default 2.5 is a floating value given to a Bool property.
        p.Bool("Shown", &TMine::Visible, &TMine::SetVisible).Default(2.5);
#elif defined(CASE_ENUM_DEFAULT_OF_BOOL)
        p.Enum("Tone", &TMine::Shade, &TMine::SetShade).Default(true);
#elif defined(CASE_ENUM_DEFAULT_OF_INT)
        // Even a plain 0 is not accepted as a TShade default.
        p.Enum("Tone", &TMine::Shade, &TMine::SetShade).Default(0);
#elif defined(CASE_STRING_DEFAULT)
        // An integer 1 is given as the default of a string property.
        p.String("Caption", &TMine::Caption, &TMine::SetCaption).Default(1);
#endif
    }

    float Width() const { return FWidth; }
    void SetWidth(float Value) { FWidth = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    TShade Shade() const { return FShade; }
    void SetShade(TShade Value) { FShade = Value; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }

private:
    float FWidth = 0;
    bool FVisible = true;
    TShade FShade = shLight;
    std::string FCaption;
};

class TMyObject : public TsxObject {
    SX_CLASS(TMyObject, TsxObject)
    using TsxObject::TsxObject;
#if defined(CASE_PUBLIC_SCENE_DESTRUCTOR)
    ~TMyObject() override = default;
#else
protected:
    // Scene objects keep their destructor protected; the public one under
    // CASE_PUBLIC_SCENE_DESTRUCTOR is the declaration to reject.
    ~TMyObject() override = default;
#endif
};

int main() {
    // Calls StaticClass on each class, so every declaration above is used.
    TMyObject::StaticClass();
    return TMine::StaticClass() == TOther::StaticClass();
}
