// String lists: ordered 8-bit strings, each with an optional object, with
// name=value access, text and file forms, sorting and change events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
    SX_CLASS(TStrings, TPersistent)
public:
    virtual int Count() const = 0;
    virtual std::string Get(int Index) const = 0;
    virtual void Put(int Index, const std::string& S);
    virtual TObject* GetObject(int Index) const { return nullptr; }
    virtual void PutObject(int Index, TObject* AObject) {}
    virtual void Insert(int Index, const std::string& S) = 0;
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;

    std::string operator[](int Index) const { return Get(Index); }
    virtual int Add(const std::string& S);
    int AddObject(const std::string& S, TObject* AObject);
    void InsertObject(int Index, const std::string& S, TObject* AObject);
    void Append(const std::string& S) { Add(S); }
    void AddStrings(const TStrings& Strings);
    virtual int IndexOf(const std::string& S) const;
    int IndexOfName(const std::string& Name) const;
    int IndexOfObject(const TObject* AObject) const;
    virtual void Exchange(int Index1, int Index2);
    virtual void Move(int CurIndex, int NewIndex);
    bool Equals(const TStrings& Strings) const;

    // name=value lines; the name is the part before the first separator.
    std::string Names(int Index) const;
    std::string Values(const std::string& Name) const;
    // An empty value deletes the line.
    void SetValue(const std::string& Name, const std::string& Value);
    std::string ValueFromIndex(int Index) const;
    char NameValueSeparator = '=';

    // Lines joined by LineBreak; the setter splits at CR, LF and CR LF.
    virtual std::string Text() const;
    virtual void SetText(const std::string& Value);
    std::string LineBreak = "\n";
    // Comma-separated form, quoting entries that hold blanks, commas or quotes.
    std::string CommaText() const;
    void SetCommaText(const std::string& Value);

    virtual void LoadFromStream(TStream& Stream);
    virtual void SaveToStream(TStream& Stream) const;
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName) const;

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    void Assign(TPersistent* Source) override;
    // Stores the lines as the list property "Strings".
    void DefineProperties(TFiler& Filer) override;

protected:
    virtual void SetUpdateState(bool Updating) {}
    // Compares two entries as IndexOf does (ASCII case ignored here).
    virtual int CompareStrings(const std::string& S1, const std::string& S2) const;

private:
    void ReadData(TReader& Reader);
    void WriteData(TWriter& Writer) const;
    int FUpdateCount = 0;
};

class TStringList;
using TStringListSortCompare = std::function<int(TStringList& List, int Index1, int Index2)>;

class TStringList : public TStrings {
    SX_CLASS(TStringList, TStrings)
public:
    TStringList() = default;
    ~TStringList() override;

    int Count() const override { return static_cast<int>(FList.size()); }
    std::string Get(int Index) const override;
    void Put(int Index, const std::string& S) override;
    TObject* GetObject(int Index) const override;
    void PutObject(int Index, TObject* AObject) override;
    // EStringListError on a sorted list.
    void Insert(int Index, const std::string& S) override;
    void Delete(int Index) override;
    void Clear() override;
    // On a sorted list, inserts at the sorted place, obeying Duplicates.
    int Add(const std::string& S) override;
    int IndexOf(const std::string& S) const override;
    void Exchange(int Index1, int Index2) override;

    // Binary search of a sorted list: true and the index when found, else false
    // and the index where S would go.
    bool Find(const std::string& S, int& Index) const;
    virtual void Sort();
    void CustomSort(const TStringListSortCompare& Compare);

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates = dupIgnore;
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);
    // Objects are freed with their entries.
    bool OwnsObjects = false;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    void SetUpdateState(bool Updating) override;
    int CompareStrings(const std::string& S1, const std::string& S2) const override;
    virtual void Changed();
    virtual void Changing();

private:
    struct Item {
        std::string Str;
        TObject* Obj = nullptr;
    };
    void CheckIndex(int Index) const;
    void InsertItem(int Index, const std::string& S, TObject* AObject);
    std::vector<Item> FList;
    bool FSorted = false;
    bool FCaseSensitive = false;
};
