/*
 * Keeps an ordered list of parameters and moves it to and from JSON. A parameter's position in the
 * list forms its key, for reading and writing alike, so inserting or reordering InitParam calls
 * changes what stored documents mean.
 */
#include "battle/scripting/ITrigger.h"

#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/ScriptWorld.h"
#include "game/definitions/loading/DefinitionList.h"

void ITrigger::SetOwner(const Ptr<LevelRegion>& pOwner) {
  _owner = pOwner;
  // Parameters made by member initialisers exist before there is an owner, so they get their
  // region here.
  for (const NamedParam& param : _params) param.value->SetParentRegion(pOwner);
}

// The owner is held weakly, so this is null before SetOwner and after the region is gone.
Ref<TriggerContainer> ITrigger::Container() const { return Owner() ? Owner()->GetTriggerContainer() : nullptr; }

Ptr<TriggerParam> ITrigger::InitParam(eTriggerParam::e type, std::string_view name) {
  _params.push_back({name, TriggerParam::CreateParam(type, Owner())});
  return _params.back().value;
}

eTriggerParam::e ITrigger::GetParamType(int nInd) const {
  return nInd >= 0 && nInd < GetParamCount() ? _params[nInd].value->GetParamType() : Max;
}

Ptr<TriggerParam> ITrigger::GetParam(int nInd) const {
  if (nInd >= 0 && nInd < GetParamCount()) return _params[nInd].value;
  ScriptWorld::LogError("[TriggerParam] Range Over!");
  return nullptr;
}

void ITrigger::ParamParseJSON(const Json& pNode) {
  for (int index = 0; const NamedParam& param : _params) param.value->ParseJSON(pNode, IndexedKey("P", index++));
}

Json ITrigger::ParamToJSON() const {
  Json node = Json::Object();
  for (int index = 0; const NamedParam& param : _params) param.value->ToJSON(node, IndexedKey("P", index++));
  return node;
}

void ITrigger::ReadNode(const Json& node) {
  // Without a "PM" object the parameters keep their current values.
  if (node["PM"].IsObject()) ParamParseJSON(node["PM"]);
}

Json ITrigger::WriteNode(std::string_view kind) const { return Json::Object({{"TP", kind}, {"PM", ParamToJSON()}}); }
