// TsxObject: the base of every object that lives in a scene.
//
// Besides its owner (who frees it) every scene object has a place in a second,
// independent tree: a parent and an ordered list of children. Paint order,
// hit testing, alignment, style lookup, trigger propagation and streaming
// follow that tree. Each object also holds a weak reference to its scene host.
//
// Subclasses fill in what the tree asks of them by overriding hooks, so the
// core never names them:
//   visual objects   Repaint, Realign, RecalcOpacity, ChildAdded, ChildRemoved,
//                    ForwardsTriggers, AsVisual
//   controls         IsStyledControl, AsControl
//   content holders  IsStreamContent
//   combo lists      IsSkippedStreamParent
//   scroll boxes     LayoutUpdateLocked
//   animations       implement IsxAnimation (isx_animation.h)
//   effects          implement IsxEffect (isx_effect.h)
//   text controls    implement IsxTextControl (isx_text_control.h)
//   value objects    implement IsxObjectLink and register with AddFreeNotify
//
// Free objects with Free() (or TOwned) or leave them to their owner; the
// destructor is protected, so the destruction steps always run while the
// object is still whole.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/variant.h"
#include "scene/isx_scene.h"
#include "scene/sx_classes_object_list.h"
#include "scene/sx_scene_object_link.h"
#include "scene/sx_utils_easing_types.h"

class TStream;
class TsxChildRange;

class TsxObject : public TComponent, public IsxObjectLink {
    SX_CLASS(TsxObject, TComponent)
public:
    explicit TsxObject(TComponent* AOwner);

    // Scene objects are freed only with Free() or by their owner or parent, so
    // every destruction step runs while the object is whole; each class keeps
    // its destructor protected (checked when the class is declared).
    static constexpr bool FreedOnly = true;

    static void DeclareProperties(TPropertyList& p);

    void BeforeDestruction() override;

    // Tree ------------------------------------------------------------------

    TsxObject* Parent() const { return FParent; }
    // Leaves the current place (parent, or the scene's roots) and joins Value.
    // Nothing happens when Value is the object itself or one of its descendants.
    virtual void SetParent(TsxObject* Value);
    // Called on a child after it joined a parent.
    virtual void ParentChanged() {}
    // Appends Child, taking it out of the parent or scene it was in, and gives
    // it and its whole subtree this object's scene. Nothing happens when Child
    // is this object or one of its ancestors.
    virtual void AddObject(TsxObject* Child);
    // Detaches Child: it and its subtree leave the scene (LeaveScene). Nothing
    // is repainted or realigned, and nothing happens for an object that is not
    // a child.
    virtual void RemoveObject(TsxObject* Child);
    // Frees every child and the list.
    virtual void DeleteChildren();

    // nullptr until the first AddObject.
    TsxObjectList* Children() const { return FChildren.get(); }
    // The children in order, for a range-for loop.
    TsxChildRange ChildObjects() const;
    int GetChildrenCount() const;
    // nullptr for an index that is not a position of the list.
    TsxObject* GetChild(int Index) const;
    // -1 without a parent.
    int GetIndex() const;
    // Moves the object within its parent's children; an index out of range
    // is clamped. Nothing is realigned or repainted.
    void SetIndex(int Value);
    // To the end of the parent's children (painted last, hit first); repaints.
    void BringToFront();
    // To the start; the parent realigns.
    void SendToBack();
    void Sort(TsxListSortCompare Compare);

    // Obj is this object or below it.
    bool IsSelfOrAncestorOf(const TsxObject* Obj) const;
    // Out of the parent's children, or out of the scene's roots, on the way to
    // a place in Next (nullptr: out of every scene). A move between two places
    // of one scene keeps the scene's hold on the subtree (focus, capture, hover).
    void LeaveCurrentPlace(IsxScene* Next = nullptr);

    // The object, then every descendant in pre-order.
    void AddObjectsToList(std::vector<TsxObject*>& List);
    // The same walk, keeping only styled controls.
    void AddControlsToList(std::vector<TsxObject*>& List);

    // Reported to component streams, and found by sxFindResourceObject.
    bool Stored() const { return FStored; }
    // Sets the flag on the object and its subtree; stops where it is equal.
    void SetStored(bool Value);

    // Scene reference ---------------------------------------------------------

    // nil outside a scene and once the host has gone.
    IsxScene* Scene() const { return FScene.Get(); }
    // The object's own reference only.
    void SetScene(IsxScene* Value) { FScene = TsxSceneRef(Value); }
    void SetSceneRecursive(IsxScene* Value);
    // The object and its subtree leave their scene: the scene lets go of them
    // (IsxScene::ForgetObjects), unless they only move to another place in it,
    // and every Scene() of the subtree reads nil. The RemoveObject of parents
    // and of scene hosts call it.
    void LeaveScene();
    // Without a scene but with a parent, takes the parent's; then the same for
    // every descendant, pre-order. References already set are kept.
    void FixupScene();

    // Streaming ---------------------------------------------------------------

    // The object and its stored subtree as a binary component stream, with
    // the object's name blanked while it is written.
    void SaveToBinStream(TStream& Stream);
    void SaveToTextStream(TStream& Stream);
    // Reads the object's properties and children from the stream's position,
    // clearing every name read and skipping unreadable properties. A stream
    // whose structure is broken raises its stream error.
    void LoadFromBinStream(TStream& Stream);
    // A deep copy owned by Owner, as saving the object to a binary stream and
    // loading that into a new instance would make it (names cleared), copied
    // directly. Raises what writing or reading raises, after freeing the
    // half-made copy.
    TsxObject* Clone(TComponent* Owner);
    // Loaded on the object, then on every descendant, first to last.
    void LoadedRecursive();

    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    TComponent* GetParentComponent() const override;
    bool HasParent() const override { return true; }
    void SetParentComponent(TComponent* Value) override;

    // Lookup and data ---------------------------------------------------------

    const std::string& ResourceName() const { return FResourceName; }
    void SetResourceName(const std::string& Value);
    const std::string& BindingName() const { return FBindingName; }
    void SetBindingName(const std::string& Value);

    // Depth first among the children (not the object itself, not inside
    // nested styled controls); ASCII case ignored; nullptr for an empty Name.
    virtual TsxObject* FindResource(const std::string& Name);
    // The object itself, else depth first pre-order; ASCII case ignored.
    TsxObject* FindBinding(const std::string& Name);
    // GetData of the bound object; an empty string when there is none.
    virtual Variant GetBinding(const std::string& Name);
    // SetData on the bound object; whatever SetData raises is swallowed.
    virtual void SetBinding(const std::string& Name, const Variant& Value);
    // The component name here; controls give their text, state or value.
    // Object references and handlers travel as sxObjectToVariant and
    // sxEventToVariant texts.
    virtual Variant GetData();
    virtual void SetData(const Variant& Value) {}
    // Class name of the items a designer adds to this object.
    virtual std::string ItemClass() { return {}; }
    // Re-applies styles below the object, unless it is loading or being destroyed.
    virtual void UpdateStyle();

    // Fields for the object's users, never stored and meaning nothing to the
    // library: a text (empty at creation), a number (0 at creation) and an
    // object that the object stands for (nil at creation, and once it is freed).
    const std::string& TagString() const { return FTagString; }
    void SetTagString(const std::string& Value) { FTagString = Value; }
    float TagFloat() const { return FTagFloat; }
    void SetTagFloat(float Value) { FTagFloat = Value; }
    TObject* TagObject() const { return FTagObject.Get(); }
    void SetTagObject(TObject* Value) { FTagObject.Reset(Value); }

    // Free notification -------------------------------------------------------

    void AddFreeNotify(IsxObjectLink* Link);
    void RemoveFreeNotify(IsxObjectLink* Link);
    // A watched object is being freed: heard as Notification(Obj, opRemove).
    void ObjectFreed(TsxObject* Obj) override;

    // Animations and triggers -------------------------------------------------

    // Animates a float property from its current value to NewValue with a
    // float animation that frees itself at the end. Does nothing while no
    // float animation factory is installed.
    void AnimateFloat(const std::string& PropertyName, float NewValue, float Duration = 0.2f,
                      TsxAnimationType AnimationType = sxAnimationIn,
                      TsxInterpolationType Interpolation = sxInterpolationLinear);
    // The same, returning once the animation has run, while the application
    // processes its messages. The object may be freed meanwhile; do not use it
    // after the call without checking.
    void AnimateFloatWait(const std::string& PropertyName, float NewValue, float Duration = 0.2f,
                          TsxAnimationType AnimationType = sxAnimationIn,
                          TsxInterpolationType Interpolation = sxInterpolationLinear);
    // Direct animation children named Name (ASCII case ignored).
    virtual void StartAnimation(const std::u16string& Name);
    virtual void StopAnimation(const std::u16string& Name);
    // Stops the triggered animations, then offers Trigger to the animation
    // children and passes it into the children that forward triggers.
    virtual void StartTriggerAnimation(TsxObject* Instance, const std::string& Trigger);
    // The same, waiting for each animation it offered the trigger to.
    virtual void StartTriggerAnimationWait(TsxObject* Instance, const std::string& Trigger);
    virtual void StopTriggerAnimation(TsxObject* Instance);
    virtual void ApplyTriggerEffect(TsxObject* Instance, const std::string& Trigger);

    // Hooks of the subclasses -------------------------------------------------

    // The visual object, nullptr for any other.
    virtual TsxVisualObject* AsVisual() { return nullptr; }
    // The styled control, nullptr for any other.
    virtual TsxControl* AsControl() { return nullptr; }
    bool IsVisual() { return AsVisual() != nullptr; }
    // A locked part that takes no hits: triggers pass through it to its children.
    virtual bool ForwardsTriggers() const { return false; }
    // A styled control: resource searches from above do not enter it.
    virtual bool IsStyledControl() const { return false; }
    // A content holder: its stored children are written as its parent's own.
    virtual bool IsStreamContent() const { return false; }
    // Its children name its parent as their stream parent.
    virtual bool IsSkippedStreamParent() const { return IsStreamContent(); }
    // Layouts inside it hold their realignment (a scroll box being updated).
    virtual bool LayoutUpdateLocked() const { return false; }
    virtual void Repaint() {}
    virtual void Realign() {}
    virtual void RecalcOpacity() {}

    // The cached answer of HasEffect must be recomputed.
    bool HasEffectStale() const { return FHasEffectStale; }
    void SetHasEffectStale(bool Value) { FHasEffectStale = Value; }

protected:
    ~TsxObject() override;

    // After Child joined the children and got its parent and scene, before
    // Child->RecalcOpacity; also while loading. The visual object updates its
    // caches, alignment (not while loading) and tab list here.
    virtual void ChildAdded(TsxObject* Child) {}
    // Before Child leaves the children.
    virtual void ChildRemoved(TsxObject* Child) {}
    // The object joined or left a parent: what it and its subtree cached of
    // their old place is stale.
    virtual void PlaceChanged() {}
    // The parent reference alone: no children list is joined or left (an
    // object rendered into another canvas stands under another parent meanwhile).
    void SetParentField(TsxObject* Value) { FParent = Value; }

    bool FHasEffectCache = false;

private:
    // The destruction steps, run from BeforeDestruction.
    void ReleaseFromTree();
    // Child's index in the children; -1 when it is not one.
    int ChildPlace(const TsxObject* Child) const;
    void NotifyLinks();
    void MoveInParent(int NewIndex);

    bool FStored = true;
    bool FHasEffectStale = true;
    std::uint64_t FLiveSerial = 0;
    std::string FResourceName;
    std::string FBindingName;
    std::string FTagString;
    float FTagFloat = 0;
    TWeakRef<TObject> FTagObject;
    std::vector<IsxObjectLink*> FFreeNotifyList;
    TOwned<TsxObjectList> FChildren;
    TsxObject* FParent = nullptr;
    TsxSceneRef FScene;
    // Set while the object moves between two places of its scene.
    bool FStaysInScene = false;
};

// The children of an object in order. The count is read again at every step,
// so a loop whose body removes children stops at the end of what is left.
class TsxChildRange {
public:
    class Iterator {
    public:
        Iterator(const TsxObject* AParent, int AIndex) : FParent(AParent), FIndex(AIndex) {}
        TsxObject* operator*() const { return FParent->GetChild(FIndex); }
        Iterator& operator++() {
            ++FIndex;
            return *this;
        }
        bool operator!=(std::default_sentinel_t) const { return FIndex < FParent->GetChildrenCount(); }

    private:
        const TsxObject* FParent;
        int FIndex;
    };

    explicit TsxChildRange(const TsxObject* AParent) : FParent(AParent) {}
    Iterator begin() const { return {FParent, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const TsxObject* FParent;
};

inline TsxChildRange TsxObject::ChildObjects() const { return TsxChildRange(this); }
