#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "base/Bytes.h"
#include "base/Fields.h"
#include "base/NullableList.h"
#include "base/Ptr.h"

/// An array of records. The array and each of its slots may be absent.
template <class T>
using Records = NullableList<Ptr<T>>;

/// A text that travels as null while it is empty. List it with `OPTIONAL_FIELDS`.
using OptionalText = std::string;

/// Milliseconds since 1970 in UTC: every time stamp of a record. Wall-clock time is a `ServerLocalMillis`.
using UtcMillis = int64_t;

/// The unique id of no character, equipment or rune, and the id of no clan.
inline constexpr int64_t kNoID = -1;

namespace ServerDataDetail {
struct Root {};

/// Gives each listed field records of its own, and turns empty arrays into absent ones.
struct Detacher final : Fields {
  void VisitAll(std::string_view names, std::initializer_list<Field> fields, bool optional) override;
};

/// Whether the record lists a field that `Detacher` changes: one that holds records, or an array that may be empty.
bool HasPartsToDetach(void* record, const ValueType& type);
}  // namespace ServerDataDetail

/// Base of the records that the game server sends and receives. `T::Describe` lists the JSON keys and with them what a
/// copy duplicates; a record that copies in another way declares its own `CopyFrom`.
template <class T, class Parent = ServerDataDetail::Root>
struct IServerData : Parent {
  Ptr<T> Copy() const {
    constexpr bool kForgetsOnCopy = !std::is_same_v<decltype(&T::ForgetOnCopy), void (IServerData::*)()>;
    constexpr bool kCopiesAsAssigned =
        kForgetsOnCopy || std::is_same_v<decltype(&T::CopyFrom), void (IServerData::*)(const T&)>;
    // Copying straight from the original spares a default record that would at once be overwritten.
    if constexpr (kCopiesAsAssigned) {
      Ptr<T> copy = New<T>(static_cast<const T&>(*this));
      if constexpr (kForgetsOnCopy) copy->ForgetOnCopy();
      copy->Detach();
      return copy;
    } else {
      Ptr<T> copy = New<T>();
      copy->CopyFrom(static_cast<const T&>(*this));
      return copy;
    }
  }

  void CopyFrom(const T& original) {
    static_cast<T&>(*this) = original;
    Detach();
  }

  /// A record whose `CopyFrom` keeps part of the target declares this to clear that part in a new copy.
  void ForgetOnCopy() {}

 private:
  void Detach() {
    // That depends on the field list alone, so it is found out once for each class.
    static const bool kHasPartsToDetach = ServerDataDetail::HasPartsToDetach(static_cast<T*>(this), kValueType<T>);
    if (!kHasPartsToDetach) return;
    ServerDataDetail::Detacher detacher;
    static_cast<T&>(*this).Describe(detacher);
  }
};

/// A copy of the record, or null for none.
template <class T>
Ptr<T> CopyOf(const Ptr<T>& record) {
  return record ? record->Copy() : nullptr;
}

/// A copy of every record; absent for an empty list.
template <class T>
Records<T> CopyOf(const std::vector<Ptr<T>>& records) {
  Records<T> copies;
  copies.reserve(records.size());
  for (const Ptr<T>& record : records) copies.push_back(CopyOf(record));
  return copies;
}

/// The record, which is made first when it is absent.
template <class T>
T& Ensure(Ptr<T>& record) {
  if (!record) record = New<T>();
  return *record;
}

/// The first record whose member equals the key: `FindRecord(itemData, &ServerData_Item::itemTid, tid)`.
template <class T, class Member, class Key>
Ptr<T> FindRecord(const std::vector<Ptr<T>>& records, Member member, const Key& key) {
  for (const Ptr<T>& record : records) {
    if (record && (*record).*member == key) return record;
  }
  return nullptr;
}

/// The same, but a record with that key is appended when there is none.
template <class T, class Member, class Key>
Ptr<T> FindOrAddRecord(std::vector<Ptr<T>>& records, Member member, const Key& key) {
  if (Ptr<T> found = FindRecord(records, member, key)) return found;
  Ptr<T> added = records.emplace_back(New<T>());
  (*added).*member = key;
  return added;
}

/// Removes every record whose member equals the key, and tells whether there was one.
template <class T, class Member, class Key>
bool RemoveRecord(std::vector<Ptr<T>>& records, Member member, Key key) {
  return std::erase_if(records, [&](const Ptr<T>& record) { return record && (*record).*member == key; }) > 0;
}
