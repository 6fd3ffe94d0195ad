#include "battle/actors/skills/GameActorSkillInfo.h"

#include "game/definitions/skills/SkillTableData.h"

namespace {

/// The end of a shorter cooldown is not worth a sound.
constexpr float kAnnouncedCoolTime = 3;

}  // namespace

void GameActorSkillInfo::SetNewCoolTime(float fTime) {
  leastTime = fTime;
  if (fTime > kAnnouncedCoolTime) playCooltimeSound = true;
}

bool GameActorSkillInfo::PlayCooltimeSound() {
  if (leastTime > 0 || tableData->skillType == eSkillType::DRAG) return false;
  return std::exchange(playCooltimeSound, false);
}
