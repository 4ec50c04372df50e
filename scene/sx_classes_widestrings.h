// Lists of wide (UTF-16) strings, each paired with an object reference that the
// list does not own.
//
// TsxWideStrings is the abstract list: name=value access, the whole text,
// UTF-16 text streams and files, copying to and from the platform's 8-bit
// string lists, update counting and storage as the list property "strings".
// TsxWideStringList is the array-based list: sorting with binary search, a
// duplicates policy, case-sensitive or case-insensitive comparison and change
// events.
//
// Bad indexes raise EListError ("List index (%d) out of bounds") and leave the
// list unchanged, except Get, which answers an empty text.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"

class TStrings;
class TStream;

enum TsxDuplicates : int { sxDupIgnore, sxDupAccept, sxDupError };

// Runs Body between List.BeginUpdate() and List.EndUpdate(), also when Body raises.
template <class TList, class TBody>
void sxWithUpdate(TList& List, TBody&& Body) {
    List.BeginUpdate();
    try {
        Body();
    } catch (...) {
        List.EndUpdate();
        throw;
    }
    List.EndUpdate();
}

class TsxWideStrings : public TPersistent {
    SX_CLASS(TsxWideStrings, TPersistent)
public:
    TsxWideStrings() = default;

    // Negative, 0 or positive as S1 sorts before, with or after S2. Here every
    // pair compares equal.
    virtual int CompareStrings(const std::u16string& S1, const std::u16string& S2) const;
    virtual std::u16string Get(int Index) const = 0;
    virtual int GetCapacity() const { return GetCount(); }
    virtual int GetCount() const = 0;
    virtual TObject* GetObject(int Index) const { return nullptr; }
    // Every item followed by CR LF, the last one too.
    virtual std::u16string GetTextStr() const;
    // Keeps the item's object: Delete, then InsertObject at the same index.
    virtual void Put(int Index, const std::u16string& S);
    virtual void PutObject(int Index, TObject* AObject) {}
    virtual void SetCapacity(int NewCapacity) {}
    // Clears, then adds one item per line. Lines end at CR, LF, CR LF, VT, FF,
    // U+2028 and U+2029; a final line end adds no empty item. The text ends at
    // its first U+0000.
    virtual void SetTextStr(const std::u16string& Value);

    virtual int AddObject(const std::u16string& S, TObject* AObject);
    // Appends every item with its object; texts are converted from UTF-8.
    virtual void AddAnsiStrings(const TStrings& Strings);
    virtual void AddStrings(const TsxWideStrings& Strings);
    virtual void Exchange(int Index1, int Index2);
    // First index whose text compares equal to S, else -1.
    virtual int IndexOf(const std::u16string& S) const;
    // First index of a name=value item whose name compares equal to Name, else -1.
    virtual int IndexOfName(const std::u16string& Name) const;
    // First index of a name=value item whose value compares equal to Value, else -1.
    virtual int IndexOfValue(const std::u16string& Value) const;
    virtual void Insert(int Index, const std::u16string& S) = 0;
    // False when the file cannot be opened or read; the list then keeps what it held.
    virtual bool LoadFromFile(const std::string& FileName);
    // UTF-16 after a byte-order mark (FF FE little-endian, FE FF big-endian),
    // otherwise UTF-8, from the stream's position to its end.
    virtual void LoadFromStream(TStream& Stream);
    // NewIndex counts in the list after CurIndex is taken out.
    virtual void Move(int CurIndex, int NewIndex);
    // EFCreateError when the file cannot be made.
    virtual void SaveToFile(const std::string& FileName) const;
    // The text as UTF-8 lines ended by LF.
    virtual void SaveToAnsiFile(const std::string& FileName) const;
    // The mark FF FE, then the text as little-endian UTF-16; EWriteError when short.
    virtual void SaveToStream(TStream& Stream) const;
    // SetTextStr of a null-terminated text; nullptr is the empty text.
    virtual void SetText(const char16_t* P);
    virtual void Sort() {}
    virtual int Add(const std::u16string& S);
    virtual void Delete(int Index) {}
    virtual void Clear() {}

    int Count() const { return GetCount(); }
    std::u16string operator[](int Index) const { return Get(Index); }

    // The outermost BeginUpdate and the matching EndUpdate call SetUpdateState.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // The text up to the first "=", empty when there is none.
    std::u16string GetName(int Index) const;
    // The text after the first "=" of the item named Name, empty when absent.
    std::u16string GetValue(const std::u16string& Name) const;
    // Replaces or adds Name=Value; an empty Value deletes the item. A sorted
    // list stays sorted.
    void SetValue(const std::u16string& Name, const std::u16string& Value);
    void InsertObject(int Index, const std::u16string& S, TObject* AObject);
    // Same count and the same texts, code unit for code unit; objects are not compared.
    bool Equals(const TsxWideStrings& Other) const;

    bool Sorted() const { return FSorted; }
    // Switching on sorts the list first.
    void SetSorted(bool Value);
    bool CaseSensitive() const { return FCaseSensitive; }
    // A sorted list is sorted again under the new comparison.
    void SetCaseSensitive(bool Value);

    // From another wide list or a platform 8-bit string list; EConvertError otherwise.
    void Assign(TPersistent* Source) override;
    // Stores the items as the list property "strings".
    void DefineProperties(TFiler& Filer) override;
    // Whether "strings" is written: unless Ancestor is a wide list with the
    // same texts; without an ancestor, when the list is not empty.
    bool StoresStrings(const TPersistent* Ancestor) const;

protected:
    void AssignTo(TPersistent* Dest) override;
    virtual void SetUpdateState(bool Updating) {}
    // Reports a tolerated misuse (an edit at a position of a sorted list, a
    // duplicate under sxDupError); the operation then goes on. Silent here.
    virtual void Error(const std::string& Message, int Data) {}
    // EListError unless 0 <= Index < Limit.
    static void CheckIndex(int Index, int Limit);

private:
    void ReplaceWith(const TsxWideStrings& Source);
    void ReadStrings(TReader& Reader);
    void WriteStrings(TWriter& Writer) const;

    int FUpdateCount = 0;
    bool FCaseSensitive = false;
    bool FSorted = false;
};

class TsxWideStringList : public TsxWideStrings {
    SX_CLASS(TsxWideStringList, TsxWideStrings)
public:
    TsxWideStringList() = default;
    ~TsxWideStringList() override;

    // Byte order of the UTF-8 forms; without CaseSensitive, a to z count as A to Z.
    int CompareStrings(const std::u16string& S1, const std::u16string& S2) const override;
    // Empty for an index outside 0 to Count - 1.
    std::u16string Get(int Index) const override;
    int GetCapacity() const override { return static_cast<int>(FList.size()); }
    int GetCount() const override { return FCount; }
    TObject* GetObject(int Index) const override;
    // Replaces the text in place, also on a sorted list.
    void Put(int Index, const std::u16string& S) override;
    void PutObject(int Index, TObject* AObject) override;
    // EListError below Count.
    void SetCapacity(int NewCapacity) override;
    void Exchange(int Index1, int Index2) override;
    // Binary search when sorted.
    int IndexOf(const std::u16string& S) const override;
    // Stores at Index, also on a sorted list.
    void Insert(int Index, const std::u16string& S) override;
    void Sort() override;
    // On a sorted list, at the sorted place as Duplicates says.
    int Add(const std::u16string& S) override;
    void Delete(int Index) override;
    void Clear() override;

    // Binary search of a sorted list: true with the index of a match (the
    // first one under sxDupAccept), else false with where S would go.
    virtual bool Find(const std::u16string& S, int& Index) const;
    // The same search over the objects, for a list ordered by descending address.
    virtual bool FindObject(const TObject* AObject, int& Index) const;

    TsxDuplicates Duplicates = sxDupIgnore;
    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    void SetUpdateState(bool Updating) override;
    // Fire OnChange and OnChanging while no update is open.
    virtual void Changed();
    virtual void Changing();

private:
    struct TItem {
        std::u16string Str;
        TObject* Obj = nullptr;
    };

    void Grow();
    void InsertItem(int Index, const std::u16string& S);
    void ExchangeItems(int Index1, int Index2);
    void QuickSort(int L, int R);
    template <class TCompare>
    bool BinarySearch(TCompare CompareAt, int& Index) const;

    std::vector<TItem> FList;  // its size is the capacity
    int FCount = 0;
};

// Registers both classes with the platform's streaming class registry.
void RegisterWideStringClasses();
