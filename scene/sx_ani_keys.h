// Key-frame animations: a colour or float property passing through a list of
// key frames. A key's time is a position in the eased progress (0 to 1), so
// the easing shapes the whole sequence; keys are taken in collection order,
// expected ascending (nothing sorts them).
#pragma once

#include <string>

#include "platform/rtl/collection.h"
#include "scene/sx_ani_property.h"

class TsxKey : public TCollectionItem {
    SX_CLASS(TsxKey, TCollectionItem)
public:
    explicit TsxKey(TCollection* ACollection);

    static void DeclareProperties(TPropertyList& p);

    float Key() const { return FKey; }
    // Clamped into 0 .. 1.
    void SetKey(float Value);

private:
    float FKey = 0;
};

class TsxColorKey : public TsxKey {
    SX_CLASS(TsxColorKey, TsxKey)
public:
    explicit TsxColorKey(TCollection* ACollection);

    static void DeclareProperties(TPropertyList& p);
    void Assign(TPersistent* Source) override;

    // A colour as text.
    const std::string& Value() const { return FValue; }
    void SetValue(const std::string& Value) { FValue = Value; }

private:
    std::string FValue;
};

class TsxFloatKey : public TsxKey {
    SX_CLASS(TsxFloatKey, TsxKey)
public:
    explicit TsxFloatKey(TCollection* ACollection);

    static void DeclareProperties(TPropertyList& p);
    void Assign(TPersistent* Source) override;

    float Value() const { return FValue; }
    void SetValue(float Value) { FValue = Value; }

private:
    float FValue = 0;
};

class TsxKeys : public TCollection {
    SX_CLASS(TsxKeys, TCollection)
public:
    explicit TsxKeys(TClass ItemClass, TPersistent* AOwner = nullptr);

    TsxKey* GetKey(int Index) const { return ItemAs<TsxKey>(Index); }
    // The first neighbouring pair with Key1 <= Time <= Key2; false with
    // fewer than two keys or when no pair holds Time.
    bool FindKeys(float Time, TsxKey*& Key1, TsxKey*& Key2) const;
};

// What both key-frame animations share: the keys and finding the pair of
// keys around the current progress.
class TsxKeyAnimation : public TsxPropertyAnimation {
    SX_CLASS(TsxKeyAnimation, TsxPropertyAnimation)
public:
    TsxKeys* Keys() const { return FKeys.get(); }
    void SetKeys(TsxKeys* Value) { FKeys->Assign(Value); }

protected:
    // Keys holding items of KeyClass.
    TsxKeyAnimation(TComponent* AOwner, TClass KeyClass);
    ~TsxKeyAnimation() override;
    // The keys around the eased progress and the progress between them;
    // false when no pair of distinct keys holds it.
    bool CurrentKeys(TsxKey*& Key1, TsxKey*& Key2, float& Progress) const;

private:
    TOwned<TsxKeys> FKeys;
};

class TsxColorKeyAnimation : public TsxKeyAnimation {
    SX_CLASS(TsxColorKeyAnimation, TsxKeyAnimation)
public:
    explicit TsxColorKeyAnimation(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // Resolves the target and, with StartFromCurrent, puts its colour into the first key.
    void Start() override;
    void ProcessAnimation() override;

protected:
    ~TsxColorKeyAnimation() override = default;
};

class TsxFloatKeyAnimation : public TsxKeyAnimation {
    SX_CLASS(TsxFloatKeyAnimation, TsxKeyAnimation)
public:
    explicit TsxFloatKeyAnimation(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // Resolves the target and, with StartFromCurrent, puts its value into the first key.
    void Start() override;
    void ProcessAnimation() override;

protected:
    ~TsxFloatKeyAnimation() override = default;
};
