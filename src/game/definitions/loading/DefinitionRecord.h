#pragma once

#include "base/Json.h"

class RecordIO;

/// A definition that is shipped as a JSON record. Its `Transfer` names each key once, for reading and writing alike.
class DefinitionRecord {
 public:
  DefinitionRecord() = default;
  DefinitionRecord(const DefinitionRecord&) = default;
  DefinitionRecord& operator=(const DefinitionRecord&) = default;
  virtual ~DefinitionRecord() = default;

  /// False, with nothing read, for a null node. An absent key stores its default, whatever the field held.
  bool ParseJSON(const Json& node);
  Json ToJSON() const;

  virtual void Transfer(RecordIO& io) = 0;
};
