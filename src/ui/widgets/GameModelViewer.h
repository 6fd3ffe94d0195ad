#pragma once

#include <string>
#include <vector>

#include "framework/core/shell/SingletonBehaviour.h"
#include "game/definitions/enums/CombatEnums.h"

class Camera;
class RenderTarget;

/// One model on a stage of its own, with the camera that draws it into a texture.
class GameModelViewer_Element : public Component {
  COMPONENT(GameModelViewer_Element, Component)

  void SetModel(eActorType::e eType, const std::string& szTid, int nLayer);
  void AddReference() { ++_reference; }
  void RemoveReference() { --_reference; }
  bool IsReferencing() const { return _reference > 0; }
  bool CheckEqual(eActorType::e eType, const std::string& szTid) const {
    return _actorType == eType && _actorTid == szTid;
  }
  /// Ignored until the last animation has left the states with that tag.
  void CallAnimation(std::string szAniamtion, bool bIsTrigger, int nWaitHash);
  void Release();
  const Ptr<RenderTarget>& CurrentTexture() const { return _currentTexture; }

  void Describe(Fields& f) override;

 private:
  Routine Animate(std::string parameter, bool isTrigger, int waitHash);

  Ref<SceneObject> _pivot;
  Ref<Camera> _camera;
  Ptr<RenderTarget> _currentTexture;
  Ref<SceneObject> _renderTarget;
  eActorType::e _actorType = eActorType::Max;
  std::string _actorTid;
  int _reference = 0;
  RoutineHandle _animProc;
};

/// Shows character models inside screens. All who show the same model share one texture.
class GameModelViewer : public Qv::SingletonBehaviour<GameModelViewer> {
  COMPONENT(GameModelViewer, Qv::SingletonBehaviour<GameModelViewer>)

  /// Each call needs its `RemoveReference`.
  Ptr<RenderTarget> AddReference(eActorType::e eType, const std::string& szTid);
  void RemoveReference(eActorType::e eType, const std::string& szTid);
  Ref<GameModelViewer_Element> FindReference(eActorType::e eType, const std::string& szTid) const;
  void CallAnimation(eActorType::e eType, const std::string& szTid, std::string szAniamtion, bool bIsTrigger,
                     int nWaitHash);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<GameModelViewer_Element> TakeElement();
  void LineUp();

  Ref<GameModelViewer_Element> _element_Instance;
  std::string _objectLayer;
  std::vector<Ref<GameModelViewer_Element>> _activatedList, _deactivatedList;
};
