/*
 * Fills one panel for each squad position, from the player's current squad or from the one given
 * to `Init`, as `_showCurrentSquad` decides. `Init`, enabling and the squad event all lead to
 * `Refresh`, which sets every panel anew.
 */
#include "ui/widgets/squad/UIFeature_Squad.h"

#include "battle/world/GameManager.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"

DEFINE_COMPONENT(UIFeature_Squad)

void UIFeature_Squad::Describe(Fields& f) { FIELDS(f, _quardInfo, _showCurrentSquad); }

void UIFeature_Squad::OnEnable() {
  // A fixed squad needs no event: `Init` draws it, and nothing here redraws it.
  if (!_showCurrentSquad) return;
  FullUserData::onSquadUpdated.Add(this, &UIFeature_Squad::Refresh);
  Refresh();
}

void UIFeature_Squad::OnDisable() { FullUserData::onSquadUpdated.RemoveAll(this); }

void UIFeature_Squad::Init(Ptr<UserSquadState> pSquad) {
  _currentSquad = std::move(pSquad);
  Refresh();
}

void UIFeature_Squad::Refresh() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Without user data the live mode also falls back to the squad from `Init`; if that is null,
  // every panel is emptied.
  const Ptr<UserSquadState> squad = _showCurrentSquad && me ? me->CurrentSquardState() : _currentSquad;
  for (size_t i = 0; i < _quardInfo.size(); ++i) {
    const Ptr<ServerData_Actor_Client> member = squad ? squad->actors.at(i) : nullptr;
    const auto row = member ? GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(member->charTid) : nullptr;
    // An empty position and a character without a table row both clear the panel, so the previous
    // member doesn't stay on show.
    if (!row) {
      _quardInfo[i]->Set(nullptr, {}, {}, Vector2::One());
      continue;
    }
    // The offsets are looked up by position, so a character is placed differently in panel 0 and
    // panel 2, and its row needs an entry for each panel.
    _quardInfo[i]->Set(member, row->lobbyIllustOffset[i], row->lobbyTeamSpineAniOffset[i],
                       row->lobbyTeamSpineAniOffsetScale[i],
                       [](Ref<UIFeature_ActorInfo> panel) { GameManager::OnShowCommonInfo(panel->ActorData()); });
  }
}
