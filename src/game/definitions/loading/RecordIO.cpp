/*
 * Carries records between their fields and JSON. ParseJSON and ToJSON wrap the node in a RecordIO
 * that knows its direction and hand it to the record's Transfer, which passes its fields through
 * it. Rows of other tables travel as ids and are looked up during reading, so those tables must be
 * able to answer by then.
 */
#include "game/definitions/loading/RecordIO.h"

#include <algorithm>

#include "game/definitions/presentation/GameTable_Icon.h"
#include "game/definitions/presentation/GameTable_Model.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/presentation/GameTable_SpineAni.h"

bool DefinitionRecord::ParseJSON(const Json& node) {
  if (node.IsNull()) return false;
  RecordIO io = RecordIO::Reading(node);
  Transfer(io);
  return true;
}

Json DefinitionRecord::ToJSON() const {
  Json node = Json::Object();
  RecordIO io = RecordIO::Writing(node);
  // Writing leaves the fields as they are.
  const_cast<DefinitionRecord*>(this)->Transfer(io);
  return node;
}

int RecordIO::Count(std::string_view key, size_t size) {
  constexpr int kLongestList = 1000;
  int count = static_cast<int>(size);
  Value(key, count);
  // A stored -5 reads as 0 and 5000 as 1000, so a damaged count cannot make the caller allocate a
  // huge list.
  return IsReading() ? std::clamp(count, 0, kLongestList) : count;
}

template <class T, class Find>
void RecordIO::RowById(std::string_view key, Ptr<T>& field, Find find) {
  // The old id does not survive reading, since an absent key stores an empty text and so gives
  // null. Writing a null field adds no key, which reads back as null.
  std::string id = field ? field->TId() : "";
  OptionalText(key, id);
  if (IsReading()) field = id.empty() ? nullptr : find(id);
}

void RecordIO::Row(std::string_view key, Ptr<IconTableData>& field) {
  RowById(key, field, [](const std::string& id) { return GameTable_Icon::Instance()->FindIconData(id); });
}

void RecordIO::Row(std::string_view key, Ptr<ModelTableData>& field) {
  RowById(key, field, [](const std::string& id) { return GameTable_Model::Instance()->FindTableData(id); });
}

void RecordIO::Row(std::string_view key, Ptr<ParticleTableData>& field) {
  RowById(key, field, [](const std::string& id) { return GameTable_Particle::Instance()->FindParticleData(id); });
}

void RecordIO::Row(std::string_view key, Ptr<SFXTableData>& field) {
  RowById(key, field, [](const std::string& id) { return GameTable_SFX::Instance()->FindTableData(id); });
}

void RecordIO::Row(std::string_view key, Ptr<SpineAniTableData>& field) {
  RowById(key, field, [](const std::string& id) { return GameTable_SpineAni::Instance()->FindSpineAniData(id); });
}

void RecordIO::IconOrEmpty(std::string_view key, Ptr<IconTableData>& field) {
  Row(key, field);
  // The check for reading keeps a write from changing the field. An id whose look-up gives null
  // ends up as the empty row too.
  if (IsReading() && !field) field = GameTable_Icon::Instance()->EmptyTable();
}
