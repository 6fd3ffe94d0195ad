/*
 * Fills the rows that list skill combinations. UIList_TriggerActionTriggerSkill draws one trigger
 * skill of a group into its own widgets, then fills a pooled UIList_TriggerActionAmplifiedSkill
 * for each amplified skill of the group and adapts its own height to their number. Both classes
 * draw through the static Show, which is handed the widgets to fill, so they mark owned and
 * equipped characters by the same test. OnWake sets up the pool and has to run before the trigger
 * row's SetData.
 */
#include "ui/widgets/squad/TriggerActionRows.h"

#include "base/Format.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_TriggerActionList.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;
using Qv::eMessageType;
using Qv::QvDebug;

DEFINE_COMPONENT(UIList_TriggerActionAmplifiedSkill)
DEFINE_COMPONENT(UIList_TriggerActionTriggerSkill)

namespace {

/// Room for two strengthened skills at least, and a margin.
constexpr int kLeastSubRows = 2;
// Added once to the height of the whole row, not for each sub row.
constexpr float kRowMargin = 16;

bool Holds(const std::vector<std::string>& tids, const std::string& tid) { return std::ranges::count(tids, tid) > 0; }

}  // namespace

void UIList_TriggerActionAmplifiedSkill::Describe(Fields& f) {
  FIELDS(f, _charPortrait, _skillIcon, _description);
  OPTIONAL_FIELDS(f, _equiped, _acquired);
}

void UIList_TriggerActionAmplifiedSkill::Show(const TriggerActionSkillData& skill, const Tids& acquired,
                                              const Tids& equiped, Ref<Image> portrait, Ref<Image> icon,
                                              Ref<SceneObject> equipedMark, Ref<SceneObject> acquiredMark,
                                              Ref<Text> description) {
  const auto character = GameTable_Actor::Instance()->FindActorData(eActorType::PC, skill.charTid, false);
  // A character that is not found affects the portrait alone; the icon, the marks and the
  // description do not depend on it.
  SafeSetImage(portrait, SpriteOf(character ? character->iconData : nullptr));
  SafeSetImage(icon, SpriteOf(GameTable_Icon::Instance()->FindIconData(skill.skillIcon)));
  SafeActive(equipedMark, Holds(equiped, skill.charTid));
  SafeActive(acquiredMark, Holds(acquired, skill.charTid));
  SafeSetText(description, Localised(skill.desc));
}

void UIList_TriggerActionAmplifiedSkill::SetData(const Ptr<TriggerActionSkillData>& skill, const Tids& acquired,
                                                 const Tids& equiped) {
  if (!skill) return;
  Show(*skill, acquired, equiped, _charPortrait, _skillIcon, _equiped, _acquired, _description);
}

void UIList_TriggerActionTriggerSkill::Describe(Fields& f) {
  FIELDS(f, _contentRoot, _contentInstance, _charPortrait, _skillIcon, _description);
  OPTIONAL_FIELDS(f, _equiped, _acquired);
}

void UIList_TriggerActionTriggerSkill::OnWake() { _objectPool.Init(_contentInstance, _contentRoot); }

void UIList_TriggerActionTriggerSkill::SetData(const Ptr<TriggerActionGroupData>& group, int triggerIndex,
                                               const Tids& acquired, const Tids& equiped) {
  if (!group) return QvDebug::PrintLog(eMessageType::Error, "group is null");
  // The check comes before any drawing, so a wrong index leaves the row as it was. With three
  // trigger skills, 0 to 2 pass.
  if (triggerIndex < 0 || triggerIndex >= std::ssize(group->triggerSkills)) {
    return QvDebug::PrintLog(eMessageType::Error, Format("trigger skill has no index={0}", triggerIndex));
  }
  // An empty entry skips the trigger's own widgets, while the sub rows and the height below still
  // follow.
  if (const auto& trigger = group->triggerSkills.at(triggerIndex)) {
    UIList_TriggerActionAmplifiedSkill::Show(*trigger, acquired, equiped, _charPortrait, _skillIcon, _equiped,
                                             _acquired, _description);
  }

  const int amplified = static_cast<int>(group->amplifiedSkills.size());
  for (int k = 0; k < amplified; ++k) {
    // The count has to include row k before Item(k) is read. For three skills it is set to 1, 2
    // and 3, so rows left from a longer group are given up on the first pass.
    _objectPool.ChangeObjectCount(k + 1);
    _objectPool.Item(k)->SetData(group->amplifiedSkills.at(k), acquired, equiped);
  }
  const Ref<RectTransform> sub = _contentInstance ? _contentInstance->Object()->GetComponent<RectTransform>() : nullptr;
  const Ref<RectTransform> row = Object()->GetComponent<RectTransform>();
  // A template height of 0 would shrink the row to its margin, so the height is then left alone.
  if (sub && row && sub->Height() > 0) {
    // With sub rows 50 high, one skill still gets room for two, 50 * 2 + 16 = 116, and four skills
    // get 216.
    row->SetHeight(sub->Height() * static_cast<float>(std::max(amplified, kLeastSubRows)) + kRowMargin);
  }
}
