#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class ActorTableData_PC;
class UIList_EntitySlot;
struct ServerData_Actor_Client;

/// The character book: every character that can be collected, and how many of them the player has.
class UIPopup_CharBook : public Qv::UIPopup {
  COMPONENT(UIPopup_CharBook, Qv::UIPopup)

  /// The character that the book shows: at the preview level, with every skill at its highest level.
  static Ptr<ServerData_Actor_Client> GetServerDataActorClient(const std::string& szCharTid);
  /// Whether the book lists the character and steps through it.
  static bool IsBookCharacter(const ActorTableData_PC& pActor);
  static bool IsCollected(const std::string& szCharTid);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  /// The names under the faces follow a change of language while the book is open.
  void OnTextSetting() override;

 private:
  void OnClickSlot(Ref<UIList_EntitySlot> pSlot);

  Ref<Text> _text_Count;
  Ref<RectTransform> _contentRoot;
  Ref<UIList_EntitySlot> _contentInstance;
  Qv::LocalObjectPool<UIList_EntitySlot> _objectPool;
};
