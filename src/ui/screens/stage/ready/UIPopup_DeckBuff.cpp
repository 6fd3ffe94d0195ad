/*
 * Lists the deck buffs of the table, one pooled row each, judged against the squad that SetData
 * receives. SetData stores its arguments and Initialize reads them back to rebuild the rows,
 * taking the needed characters from ConditionCharacters and the text from Description. OnAwake
 * binds the pool, so it has to run before SetData.
 */
#include "ui/screens/stage/ready/UIPopup_DeckBuff.h"

#include "engine/ui/UI.h"

#include "base/Enum.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "game/definitions/enums/StatEnums.h"
#include "ui/widgets/squad/UIElement_DeckBuffInfo.h"

using namespace Qv;

DEFINE_COMPONENT(UIPopup_DeckBuff)

void UIPopup_DeckBuff::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _contentRoot, _contentInstance);
}

void UIPopup_DeckBuff::OnAwake() {
  Base::OnAwake();
  _objectPool.Init(_contentInstance, _contentRoot);
}

void UIPopup_DeckBuff::SetData(Tids vAcquired, Tids vEquiped, bool bInSquadSelect) {
  _acquiredCharTids = std::move(vAcquired);
  _equipeCharTids = std::move(vEquiped);
  _bInSquadSelect = bInSquadSelect;
  Initialize();
}

UIPopup_DeckBuff::Tids UIPopup_DeckBuff::ConditionCharacters(const LeaderSkillData& buff, const Tids& squad,
                                                             bool& complete) {
  // The result keeps three places in the order A, B, C. With A and C naming X and Y, no B, and a
  // squad of X alone, it is X, empty, Y, and complete turns false.
  Tids slots(3);
  complete = true;
  const Ptr<LeaderSkillConditionData> conditions[] = {buff.conditionA, buff.conditionB, buff.conditionC};
  for (size_t slot = 0; slot < std::size(conditions); ++slot) {
    if (!conditions[slot]) continue;
    const auto actor = conditions[slot].As<LeaderSkillCondition_Actor>();
    if (!actor) {
      QvDebug::PrintLog(eMessageType::Error, "LeaderSkillCodition only allows ACTOR TYPE now...");
      continue;
    }
    slots[slot] = actor->reqValue;
    if (std::ranges::count(squad, actor->reqValue) == 0) complete = false;
  }
  return slots;
}

std::string UIPopup_DeckBuff::Description(const LeaderSkillData& buff) {
  std::vector<std::string> arguments;
  for (const LeaderSkillBuffData& skill : buff.skills) {
    const auto stat = Enums::Parse<eActorStatParam::e>(Enums::ToString(skill.skillType));
    // A type without a stat of the same name adds an empty string, so that later arguments keep
    // their numbers.
    arguments.push_back(stat ? eActorStatParam::GetDescstring(*stat, skill.skillValue, false, true) : std::string());
  }
  const std::string text = QvLocaleTable::GetLocalstring(buff.descLocale);
  // The text takes five arguments, so a buff needs at least five skills: at() throws past the end.
  // Korean particles depend on the word before them, so they are settled after the values are in.
  return UIUtils::ReplaceKoreanJosa(
      Format(text, arguments.at(0), arguments.at(1), arguments.at(2), arguments.at(3), arguments.at(4)));
}

void UIPopup_DeckBuff::Initialize() {
  const auto& buffs = GameTable_DeckBuffList::Instance()->GetAllList();
  _objectPool.ChangeObjectCount(static_cast<int>(buffs.size()));
  for (size_t index = 0; index < buffs.size(); ++index) {
    const LeaderSkillData& buff = *buffs[index];
    bool complete = true;
    const Tids characters = ConditionCharacters(buff, _equipeCharTids, complete);
    _objectPool.Item(static_cast<int>(index))
        ->Set(buff.nameLocale, Description(buff), _acquiredCharTids, _equipeCharTids, characters, complete,
              _bInSquadSelect);
  }
}
