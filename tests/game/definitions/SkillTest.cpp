/*
 * Checks how skills are read from their short-keyed JSON records and what is derived from them:
 * cast distance, values for each level, descriptions and chain skills. Most tests write a small
 * record, parse it through the fixture's helpers and compare the fields with results worked out by
 * hand. The last test runs the same code over every playable character in the tables, in Korean
 * and in English.
 */
#include "base/Text.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/skills/ChainSkillTableData.h"
#include "game/definitions/skills/GameTable_Projectile.h"
#include "game/definitions/skills/SkillDirectTableData.h"
#include "support/game/ContentTest.h"

namespace {

class SkillTest : public ContentTest {
 protected:
  SkillTest() {
    // The cast distances expected below are halved by this 0.5. The row is added in the
    // constructor, so it is there before a test parses its first skill.
    AddRows("dataEnvVar", {{{"Tid", "GAME_AUTO_SKILL_RANGE_MAX_PERCENT"}, {"Type", "FLOAT"}, {"Value", "0.5"}}});
  }

  /// Single quotes stand for double ones.
  static Json Record(std::string_view text) { return Json::Parse(Strings::Replace(text, "'", "\"")); }

  // The skill is constructed first and then parsed into, so a field that the parser leaves alone
  // keeps its constructed value.
  static Ptr<SkillTableData> Skill(std::string_view record) {
    const auto skill = New<SkillTableData>("Test");
    skill->ParseJSON(Record(record));
    return skill;
  }
};

TEST_F(SkillTest, AnAbsentKeyStoresTheReadersDefaultRatherThanTheConstructors) {
  const auto skill = Skill(
      "{'CLTM':'9', 'ATC':'3', 'AT0':{'EWSC':'True', 'UCNC':'3', 'PTCD':'Head'}, 'AT1':{'EWSC':'True', "
      "'AET':'effectevent'},"
      "'SER1':'True', 'RPTCFT':'True', 'SEC2':'True', 'PCEVIC2':'2', 'PRJTL':{}, 'SDI':{'BLO':'0.7', 'CZOS':'3'}}");
  // ATC announces three abilities but only AT0 and AT1 have records. AT0 has a record without a
  // target, so it reads as SELF, while AT2 has none at all and keeps the constructor's ENEMY.
  const auto& abilities = skill->skillValue->abils;

  EXPECT_EQ(skill->skillType, eSkillType::ATTACK);
  EXPECT_EQ(skill->delayProcStep, 0);
  EXPECT_EQ(skill->skillValue->coolTimeMax, 0);
  EXPECT_EQ(abilities[0]->targetType, eSkillTargetType::SELF);
  EXPECT_EQ(abilities[0]->extraBuffReqTid, eBuffType::Stun);
  EXPECT_EQ(abilities[0]->abilEnableType, eSkillAbilEnableType::WhenReady);
  EXPECT_TRUE(abilities[0]->useChannelingIndex.empty() && abilities[0]->particleDummy.empty());
  // The record spells it effectevent, so the names of enum values are matched without regard to
  // case.
  EXPECT_EQ(abilities[1]->abilEnableType, eSkillAbilEnableType::EffectEvent);
  EXPECT_EQ(abilities[2]->targetType, eSkillTargetType::ENEMY) << "a missing record stays as constructed";

  EXPECT_TRUE(skill->skillEffectData1->particleRotatingSync);
  EXPECT_TRUE(skill->skillEffectData1->CheckCreateEffect(eSkillAbilEnableType::WhenReady, 0));
  EXPECT_TRUE(skill->skillEffectData4->CheckCreateEffect(eSkillAbilEnableType::EffectEvent, 2));
  EXPECT_FALSE(skill->skillEffectData4->CheckCreateEffect(eSkillAbilEnableType::EffectEvent, 1));
  // An empty PRJTL record is enough to create the projectile, which then takes the reader's
  // defaults.
  EXPECT_TRUE(skill->projectileData->destroyWhenHit);
  EXPECT_EQ(skill->directInfo->blackOut, 0);
  EXPECT_EQ(skill->directInfo->camZoomOutSpeed, 3);
}

TEST_F(SkillTest, ADamagedCountAllocatesLittle) {
  // The count comes straight from the data, so it must be capped before it sizes the list. The
  // 1000 is the most this test accepts, and a negative count gives an empty list.
  EXPECT_LE(Skill("{'ATC':'2000000000'}")->skillValue->abils.size(), 1000);
  EXPECT_TRUE(Skill("{'ATC':'-4'}")->skillValue->abils.empty());
}

TEST_F(SkillTest, ItIsCastFromItsShortestReach) {
  // Reaches are halved: a range of 6 gives 3, a teleport of 8 gives 4 and a projectile with speed
  // 5 and lifetime 1 gives 2.5. Speed 40 would give 20 but yields 10, so a projectile's reach has
  // a ceiling. In the third case, the enemy ability without a range and the range of 1 without an
  // enemy target do not count. With no reach at all, half the largest float remains.
  const std::pair<const char*, float> cases[] = {
      {"{'PRJTL':{'VEL':'40', 'LT':'1'}}", 10},
      {"{'PRJTL':{'VEL':'5', 'LT':'1'}}", 2.5},
      {"{'ATC':'3', 'AT0':{'TT':'ENEMY', 'SR':'6'}, 'AT1':{'TT':'ENEMY'}, 'AT2':{'SR':'1'}}", 3},
      {"{'ATC':'1', 'AT0':{'APC':'1', 'AP0':{'AP':'TELEPORT_TO_TARGET', 'AV':'8'}}}", 4},
      {"{'ATC':'1', 'AT0':{}}", std::numeric_limits<float>::max() / 2},
  };
  for (const auto& [record, distance] : cases) EXPECT_EQ(Skill(record)->maxCastDistance, distance) << record;
}

TEST_F(SkillTest, EachLevelAddsItsStepToACopy) {
  // SKPLV holds what one level adds, so level 3 adds it twice: CLT 10 - 2 = 8, AV -2 - 1 = -3 and
  // AT2 1 + 4 = 5. AP1 has no step and stays at 7. The step announces two abilities where the
  // skill has one, which must do no harm.
  const auto skill = Skill(
      "{'CLT':'10', 'ATC':'1', 'AT0':{'APC':'2', 'AP0':{'AV':'-2', 'AT2':'1'}, 'AP1':{'AV':'7'}},"
      "'SKPLV':{'CLT':'-1', 'ATC':'2', 'AT0':{'APC':'1', 'AP0':{'AV':'-0.5', 'AT2':'2'}}}}");
  const auto third = skill->GetSkillValue(3);

  EXPECT_EQ(third->coolTime, 8);
  EXPECT_EQ(third->abils[0]->abilParam[0]->abilValue, -3);
  EXPECT_EQ(third->abils[0]->abilParam[0]->abilTime2, 5);
  EXPECT_EQ(third->abils[0]->abilParam[1]->abilValue, 7);
  // Asking again returns the same object, so a level is built once and then shared, and a caller
  // that changed it would change it for all. Level 1 still shows -2, so building level 3 did not
  // touch the base.
  EXPECT_EQ(skill->GetSkillValue(3), third);
  EXPECT_EQ(skill->GetSkillValue(1)->abils[0]->abilParam[0]->abilValue, -2);
}

TEST_F(SkillTest, TheDescriptionShowsItsNumbersAndSurvivesABadTranslation) {
  const auto skill = Skill(
      "{'ATC':'1', 'AT0':{'APC':'1', 'AP0':{'AV':'-1234.5'}, 'BFE':{'DR':'2.5', 'APC':'1', 'AP0':{'AV':'0.3'}}}}");
  // A key that no language has is shown as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"[SV:1:1:V1:N0] for [BT:0:F1] s, [SV:1:1:V1:N0]", "1,234 for 2.5 s, 1,234"},
      {"[BV:1:1:V1:0%]", "30%"},
      {"[SV:9:1:V1:D] [SV:x:-1:V1:D] [BT:1:F0]", "0 0 0"},
      {"[SV:1] [BT:0:F1] [BV", "[SV:1] 2.5 [BV"},
  };
  for (const auto& [written, shown] : cases) {
    skill->descTid = written;
    EXPECT_EQ(skill->ParseDescriptionLocalstring(1, true), shown);
  }
}

TEST_F(SkillTest, AChainIsItsTargetWithTheBonusAdded) {
  const auto actor = ActorTableData::CreateActorDataFromJSON(Record(
      "{'ASC':'2', 'ASN0':'Open', 'ASN1':'Finish', 'AS1':{'ST':'ACTIVE', 'CLT':'9', 'ICN':'Buff_Attack', 'ATC':'1',"
      "'AT0':{'SR':'3', 'APC':'2', 'AP0':{'AP':'WEAPON_RATE_MODIFY', 'AV':'-2'}, 'AP1':{'AP':'STUN'}}},"
      "'CNSKI':'Chain', 'CNSKD':{'CCS':'Open', 'CTS':'Finish', 'OVSD':{'ATC':'1', 'AT0':{'SR':'5', 'APC':'1', "
      "'AP0':{'AP':'WEAPON_RATE_MODIFY', 'AV':'-1'}}}}}"));
  const auto target = actor->FindSkillData("Finish");
  // The chain has no skill of its own until it is refreshed for an actor, so this must come before
  // CreatedSkillData.
  actor->chainSkill->RefreshSkillData(actor, 1);
  const auto chain = actor->chainSkill->CreatedSkillData();
  const auto ability = chain->skillValue->abils.at(0);

  EXPECT_EQ(chain->TId(), "Chain");
  EXPECT_EQ(chain->skillType, eSkillType::CHAIN);
  EXPECT_EQ(chain->skillValue->coolTime, 9);
  EXPECT_EQ(chain->iconData, target->iconData);
  // The range comes out as the bonus's 5 and not as 3 + 5, whereas the ability value is added up:
  // -2 - 1 = -3. The STUN parameter, which the bonus lacks, is carried over from the target.
  EXPECT_EQ(ability->skillRange, 5);
  EXPECT_EQ(ability->abilParam.at(0)->abilValue, -3);
  EXPECT_EQ(ability->abilParam.at(1)->abilParam, eAbilParameter::STUN);
  // The target must keep its own -2, or each refresh would add the bonus to it once more.
  EXPECT_EQ(target->skillValue->abils[0]->abilParam[0]->abilValue, -2);
}

TEST_F(SkillTest, EveryCharacterHasAWholeKitThatReadsInBothLanguages) {
  Qv::QvLocaleTable::Initialize();
  const auto& characters = GameTable_Actor::Instance()->TableData_PC();
  ASSERT_GE(characters.Count(), 8);

  for (const auto& [id, character] : characters) {
    SCOPED_TRACE(id);
    // Writing, reading and writing again must give the same JSON, so a field that is written but
    // not read back shows up here.
    EXPECT_EQ(ActorTableData::CreateActorDataFromJSON(character->ToJSON())->ToJSON(), character->ToJSON());
    EXPECT_EQ(character->GetNonAttackSkillCount(), 6);
    EXPECT_EQ(eSkillIndexType::GetSkillIndexType(character, character->skillList.at(5)), eSkillIndexType::ACTIVE_3);
    EXPECT_THAT(character->dragSkill->TId(), testing::HasSubstr("Dash"));
    EXPECT_TRUE(character->chainSkill->ChainCondition() && character->chainSkill->ChainTargetSkill());

    for (const Ptr<SkillTableData>& skill : character->skillList) {
      SCOPED_TRACE(skill->TId());
      const AbilTableData& first = *skill->skillValue->abils.at(0);
      EXPECT_TRUE(skill->maxHitCount > 0 && skill->maxCastDistance > 1 && !skill->aniParamName.empty());
      // The sign carries the meaning: a skill aimed at an enemy starts with a negative value, and
      // one aimed elsewhere with a value of zero or more.
      EXPECT_EQ(first.abilParam.at(0)->abilValue < 0, first.targetType == eSkillTargetType::ENEMY);
      // The description checks below do not apply to plain attacks.
      if (skill->skillType == eSkillType::ATTACK) continue;
      for (const SystemLanguage language : {SystemLanguage::Korean, SystemLanguage::English}) {
        Qv::QvLocaleTable::ChangeLanguage(language, false);
        const std::string text = skill->ParseDescriptionLocalstring(1, false);
        // A bracket left over means a tag that was not replaced, and a bare zero means a tag that
        // points at a value the skill does not have.
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("\\[|>0%| 0 s| 0초")));
        // The second level has to read differently from the first, so every level-up changes a
        // number that the player can see.
        EXPECT_NE(skill->ParseDescriptionLocalstring(2, false), text);
      }
    }
  }
}

}  // namespace
