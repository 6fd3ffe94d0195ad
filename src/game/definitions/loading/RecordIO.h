#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Ptr.h"
#include "framework/core/data/JSONUtils.h"
#include "game/definitions/loading/DefinitionList.h"
#include "game/definitions/loading/DefinitionRecord.h"

class IconTableData;
class ModelTableData;
class ParticleTableData;
class SFXTableData;
class SpineAniTableData;

/// Moves the fields of a `DefinitionRecord` from or to its JSON object.
class RecordIO {
 public:
  static RecordIO Reading(const Json& source) { return {&source, nullptr}; }
  static RecordIO Writing(Json& target) { return {nullptr, &target}; }

  bool IsReading() const { return _source != nullptr; }
  bool IsWriting() const { return _target != nullptr; }
  /// The object being read.
  const Json& Source() const { return *_source; }
  /// The object being written.
  Json& Target() { return *_target; }

  template <class T>
  void Value(std::string_view key, T& field, std::type_identity_t<T> fallback = {}) {
    if (IsWriting()) return Qv::JSONUtils::AddValue(*_target, key, field);
    Qv::JSONUtils::GetValue(*_source, key, field, std::move(fallback));
  }

  /// Written only when it is not empty.
  void OptionalText(std::string_view key, std::string& field) {
    if (IsReading() || !field.empty()) Value(key, field);
  }

  /// A count and that many values; nothing is written for an empty list.
  template <class T>
  void Values(std::string_view countKey, std::string_view prefix, std::vector<T>& list) {
    if (IsWriting() && list.empty()) return;
    list.resize(Count(countKey, list.size()));
    for (int index = 0; T & value : list) Value(IndexedKey(prefix, index++), value);
  }

  /// Another table's row, kept as its id. No id reads as null.
  void Row(std::string_view key, Ptr<IconTableData>& field);
  void Row(std::string_view key, Ptr<ModelTableData>& field);
  void Row(std::string_view key, Ptr<ParticleTableData>& field);
  void Row(std::string_view key, Ptr<SFXTableData>& field);
  void Row(std::string_view key, Ptr<SpineAniTableData>& field);
  /// An icon for which no id reads as the empty row.
  void IconOrEmpty(std::string_view key, Ptr<IconTableData>& field);

  /// A nested record, made from `arguments` when it is there to be read. An absent one leaves the field alone.
  template <class T, class... Args>
  void Child(std::string_view key, Ptr<T>& field, const Args&... arguments) {
    if (IsReading() && (*_source)[key].IsObject()) {
      field = New<T>(arguments...);
      field->ParseJSON((*_source)[key]);
    }
    if (IsWriting() && field) _target->Set(key, field->ToJSON());
  }

  /// A count and that many nested records. An absent one stays as it was constructed.
  template <class T, class... Args>
  void Children(std::string_view countKey, std::string_view prefix, std::vector<Ptr<T>>& list,
                const Args&... arguments) {
    if (IsReading()) list.clear();
    list.resize(Count(countKey, list.size()));
    for (int index = 0; Ptr<T> & child : list) {
      Child(IndexedKey(prefix, index++), child, arguments...);
      if (IsReading() && !child) child = New<T>(arguments...);
    }
  }

  /// Writes the size, or reads one that is safe to allocate.
  int Count(std::string_view key, size_t size);

 private:
  RecordIO(const Json* source, Json* target) : _source(source), _target(target) {}

  template <class T, class Find>
  void RowById(std::string_view key, Ptr<T>& field, Find find);

  const Json* _source;
  Json* _target;
};
