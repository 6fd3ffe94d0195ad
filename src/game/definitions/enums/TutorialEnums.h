/*
 * Names the values for tutorials: which one runs, which event it reacts to, where input is taken,
 * and what shape is unmasked. Each list sits in a struct of its own, so InGame_Tag, InGame_Auto,
 * Max and None can occur in more than one list without a clash. In all four lists Max follows the
 * real entries, and the first two lists put None behind it. There is no logic here, only names
 * that other code has to refer to by the struct they belong to.
 */
#pragma once

#include "game/definitions/enums/IGameEnum.h"

// The tutorials themselves, as opposed to the events inside them, which eTutorialCondition lists.
struct eTutorialSequence {
  // The order is not the order of play: Stage_Clear_1_1 stands after Stage_Clear_1_4, and Main2
  // and Main3 come long after Main. Don't derive what comes next from the position. A new entry
  // belongs before Max, so that Max stays behind all real entries and None stays outside them.
  GAME_ENUM(Main, Character_Select, Character_Detail, Character_LevelUp, Character_Training, Character_DNA,
            Character_DNA_Transition, Character_Awake, Character_Reinforce, Rune, Rune_Set, Rune_Combine,
            InGame_Control, InGame_Tag, Nuclear, Stage_Clear_1_2, Stage_Clear_1_3, Stage_Clear_1_4, LevelUp_Open_Pvp,
            LevelUp_Open_Daily, LevelUp_Open_Challenge, LevelUp_Open_Train, LevelUp_Open_Rune, LevelUp_Open_Dna,
            LevelUp_Open_Decomp, Stage_Clear_1_1, Main2, Main3, InGame_Auto, Character_Equipment,
            Character_Detail_LevelUp, Basic_Tutorial_End, Team_TriggerAction, QuestGuide, LevelUp_Open_IdleMode,
            LevelUp_Open_TimeAttack, NicknameChange, LevelUp_Open_InfinityMode, Character_EquipmentReinforce,
            Limit_Break, Equip_Detail_LevelUp, Max, None);
};

/// The events that advance a tutorial.
struct eTutorialCondition {
  // Many events come in pairs, a plain name and the same name with _Done, but don't build one from
  // the other: InGame_Striker, Exit_Stage_1_2, Exit_Character_Detail and Enter_Character_Limit,
  // among others, have no _Done. The gacha events use _Start and _End instead, and the nickname
  // change uses _Start and _Success. Spelling differs too: here it is EquipmentReinForce, while
  // eTutorialSequence has EquipmentReinforce. Stage_Select_After_ names repeat the name of a
  // sequence, yet LevelUp_Open_IdleMode has no such event.
  GAME_ENUM(Touch_For_NextStep, Start_Main_Tutorial, Enter_StoreActor, Enter_StoreActor_Done, Enter_Team,
            Enter_Team_Done, Enter_Character, Enter_Character_Done, Enter_Character_LevelUp,
            Enter_Character_LevelUp_Done, Enter_Character_Awake, Enter_Character_Awake_Done, Enter_Character_Reinforce,
            Enter_Character_Reinforce_Done, Enter_Rune, Enter_Rune_Done, Enter_Rune_Set, Enter_Rune_Set_Done,
            Enter_Rune_Combine, Enter_Rune_Combine_Done, Enter_Adventure, Enter_Adventure_Done, Enter_Stage,
            Enter_Stage_Done, Enter_Training, Enter_Training_Done, Enter_DNA, Enter_DNA_Done, Enter_DNA_Transition,
            Enter_DNA_Transition_Done, Enter_Challenge, Enter_Challenge_Done, Enter_InGame, Enter_InGame_Done,
            Exit_StoreActor, Exit_StoreActor_Done, Exit_Team, Exit_Team_Done, Exit_Character, Exit_Character_Done,
            Exit_Character_LevelUp, Exit_Character_LevelUp_Done, Exit_Character_Awake, Exit_Character_Awake_Done,
            Exit_Character_Reinforce, Exit_Character_Reinforce_Done, Exit_Rune, Exit_Rune_Done, Exit_Rune_Set,
            Exit_Rune_Set_Done, Exit_Rune_Combine, Exit_Rune_Combine_Done, Exit_Adventure, Exit_Adventure_Done,
            Exit_Stage, Exit_Stage_Done, Exit_Training, Exit_Training_Done, Exit_DNA, Exit_DNA_Done,
            Exit_DNA_Transition, Exit_DNA_Transition_Done, Exit_Challenge, Exit_Challenge_Done, Exit_InGame,
            Exit_InGame_Done, Select_Character, Select_Character_Done, Select_Squad, Select_Squad_Done,
            Gacha_Character_Start, Gacha_Character_End, Gacha_Character_Confirm_Start, Gacha_Character_Confirm_End,
            Enter_Character_Detail, Enter_Character_Detail_Done, InGame_Move_1, InGame_Move_1_Done, InGame_Move_2,
            InGame_Move_2_Done, InGame_Attack, InGame_Attack_Done, InGame_Dash, InGame_Dash_Done, InGame_Skill_1,
            InGame_Skill_1_Done, InGame_Skill_2, InGame_Skill_2_Done, InGame_Tag, InGame_Tag_Done, InGame_Auto,
            InGame_Auto_Done, InGame_Striker, Enter_Nuclear_Stage, Stage_Select_After_Clear_1_2,
            Stage_Select_After_Clear_1_3, Stage_Select_After_Clear_1_4, Stage_Select_After_LevelUp_Open_Pvp,
            Stage_Select_After_LevelUp_Open_Daily, Stage_Select_After_LevelUp_Open_Challenge,
            Stage_Select_After_LevelUp_Open_Train, Stage_Select_After_LevelUp_Open_Rune,
            Stage_Select_After_LevelUp_Open_Dna, Stage_Select_After_LevelUp_Open_Decomp, Stage_Select_After_Clear_1_1,
            Start_Main_Tutorial2, InGame_Counter, InGame_Counter_Done, Enter_Character_Equipment,
            Enter_Character_Equipment_Done, Character_Equip_Select, Character_Equip_Select_Done, Character_Equip_Weapon,
            Character_Equip_Weapon_Done, Exit_Character_Equipment, Exit_Character_Equipment_Done, Exit_Stage_1_2,
            Select_Character_Detail_LevelUp, Select_Character_LevelUp_Material, Select_Character_LevelUp_Material_Done,
            Select_Character_LevelUp_Button, Select_Character_LevelUp_Button_Done, Exit_Character_Detail,
            Select_TriggerAction_Button, InGame_Ultimate, InGame_Ultimate_Done, QuestGuide_Touch_Menu,
            QuestGuide_Touch_Menu_Done, QuestGuide_Touch_Icon, QuestGuide_Touch_Icon_Done, QuestGuide_Mission,
            QuestGuide_QuickMove, Enter_IdleMode, Enter_IdleMode_Done, Enter_TimeAttack, Enter_TimeAttack_Done,
            NicknameChange_Start, NicknameChange_Success, Enter_InfinityMode, Enter_InfinityMode_Done,
            Stage_Select_After_LevelUp_Open_TimeAttack, Stage_Select_After_LevelUp_Open_InfinityMode,
            Enter_Character_Limit, Enter_Character_EquipmentReinForce, Enter_Character_EquipmentReinForce_Done,
            Character_EquipReinForce_Select, Character_EquipReinForce_Select_Done, Character_EquipReinForce,
            Character_EquipReinForce_Done, Exit_Character_EquipReinForce, Exit_Character_EquipReinForce_Done,
            Enter_Equip_Detail_LevelUp, Enter_Equip_Detail_LevelUp_Done, Close_Equip_Popup, Close_Equip_Popup_Done, Max,
            None);
};

// Unlike the two lists above, this one has no None, so "not set" needs another way to be
// expressed.
struct eTutorialInputArea {
  // Anywhere comes before the numbered masks, so Mask_1 is the second entry, not the first.
  GAME_ENUM(Anywhere, Mask_1, Mask_2, Mask_3, Max);
};

// Only two real shapes exist. Code that switches over them has to treat Max as a bound and not as
// a third shape.
struct eTutorialUnmaskShapeType {
  GAME_ENUM(Rectangle, Circle, Max);
};
