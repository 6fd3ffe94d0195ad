#pragma once

#include <string_view>
#include <vector>

#include "battle/scripting/TriggerParam.h"

class TriggerContainer;

/// What actions and conditions share: an owner region and a list of parameters. A class declares its parameters as
/// members, in the order in which level documents store them:
///
///     Param _seconds = InitParam(FLOAT, "seconds");
class ITrigger : public Tracked {
 public:
  ITrigger() = default;
  ITrigger(const ITrigger&) = delete;

  Ptr<LevelRegion> Owner() const { return _owner.Lock(); }
  /// The parameters follow.
  void SetOwner(const Ptr<LevelRegion>& pOwner);

  /// The container starts.
  void Init() { OnInit(); }
  void Release() { OnRelease(); }
  /// The container fires.
  void Reset() { OnReset(); }

  int GetParamCount() const { return static_cast<int>(_params.size()); }
  /// `Max` past the last.
  eTriggerParam::e GetParamType(int nInd) const;
  /// What the parameter is called in content/levels.
  std::string_view GetParamName(int nInd) const { return _params.at(nInd).name; }
  /// Null, with an error, out of range.
  Ptr<TriggerParam> GetParam(int nInd) const;

  void ParamParseJSON(const Json& pNode);
  Json ParamToJSON() const;

 protected:
  using enum eTriggerParam::e;
  using Param = const Ptr<TriggerParam>;

  /// Appends a parameter. The name must be a literal.
  Ptr<TriggerParam> InitParam(eTriggerParam::e type, std::string_view name);
  Ref<TriggerContainer> Container() const;

  /// Fills the parameters from an element's node, if it has any.
  void ReadNode(const Json& node);
  Json WriteNode(std::string_view kind) const;

  virtual void OnInit() {}
  virtual void OnRelease() {}
  virtual void OnReset() {}

 private:
  struct NamedParam {
    std::string_view name;
    Ptr<TriggerParam> value;
  };

  WeakPtr<LevelRegion> _owner;
  std::vector<NamedParam> _params;
};
