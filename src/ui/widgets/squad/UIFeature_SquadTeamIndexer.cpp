/*
 * Shows a row of squad numbers and lights those of the squads that hold a given character. `Set`
 * stores the character, and `Refresh` sizes the pool to the player's slot count and tests each
 * squad in turn. The squad event repeats this for the stored character while the component is
 * enabled.
 */
#include "ui/widgets/squad/UIFeature_SquadTeamIndexer.h"

#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_SquadTeamIndex)

void UIElement_SquadTeamIndex::Describe(Fields& f) {
  FIELDS(f, _text, _enableColor, _disableColor);
  OPTIONAL_FIELDS(f, _textOutline);
}

void UIElement_SquadTeamIndex::Set(int nIndex, bool bIsEnable) {
  const Color color = bIsEnable ? _enableColor : _disableColor;
  // Squads count from 0 in code and from 1 on screen, so index 0 reads "1".
  SafeSetText(_text, Format("{0}", nIndex + 1));
  SafeSetColor(_text, color);
  Qv::UIUtils::SafeSetOutlineColor(_textOutline, color);
}

DEFINE_COMPONENT(UIFeature_SquadTeamIndexer)

void UIFeature_SquadTeamIndexer::Describe(Fields& f) { FIELDS(f, _instance, _instanceRoot); }

void UIFeature_SquadTeamIndexer::OnEnable() {
  FullUserData::onSquadUpdated.Add(this, &UIFeature_SquadTeamIndexer::Refresh);
}

void UIFeature_SquadTeamIndexer::OnDisable() { FullUserData::onSquadUpdated.RemoveAll(this); }

void UIFeature_SquadTeamIndexer::Set(Ptr<ServerData_Actor_Client> pActor) {
  _curActor = std::move(pActor);
  Refresh();
}

void UIFeature_SquadTeamIndexer::Refresh() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Compares with `Equals` and not by pointer, after skipping empty positions.
  const auto isActor = [&](const auto& member) { return member && member->Equals(_curActor); };
  // The pool gets its template and parent before it is asked for a number of items.
  _objectPool.Init(_instance, _instanceRoot);
  _objectPool.ChangeObjectCount(me->SlotState()->GetCurSlotCount());
  for (int i = 0; i < _objectPool.ActivatedCount(); ++i) {
    // A slot without a squad still shows its number, unlit.
    const Ptr<UserSquadState> squad = me->GetSquad(i);
    _objectPool.Item(i)->Set(i, squad && std::ranges::any_of(squad->actors, isActor));
  }
}
