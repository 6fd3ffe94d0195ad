/*
 * Gathers fixed numbers, names and colours, plus a few switches, as static members of one struct,
 * so reading them needs no object. The `constexpr` members are fixed at compile time and may size
 * arrays or label cases. The `static inline` members that are not `constexpr` are ordinary
 * variables, each with a single copy for the whole program, and a write to one reaches every later
 * reader. Many strings name things kept outside the code, such as scenes, folders and model parts,
 * so the compiler cannot notice when the two sides drift apart.
 */
#pragma once

#include <array>
#include <limits>

#include "base/Color.h"
#include "base/Vector.h"

/// The game-wide constants and switches. `GameDefine` inherits them, so they also answer to `GameDefine::NAME`.
struct GameConstants {
  // Switches
  static inline bool ENABLE_TRIGGER_ACTION = true;
  // The switches are plain variables without a lock, so set them from the thread that reads them,
  // or before other threads start.
  static inline bool DAILY_DUNGEON_ALWAYS_OPEN = true;
  static inline bool USE_DYNAMIC_SHADOW = false;
  static inline bool PC_CHAR_OUTLINE_WHEN_HIDDEN = false;
  // This is a variable like the switches, so the amount can be tuned while the program runs; it
  // cannot be used as an array size.
  static inline int GAME_ACTOR_INFO_ICON_UPDATE_COUNT_PER_FRAME = 20;

  // Colours of actors
  static constexpr Color ACTOR_DISSOLVE_SPAWN{0, 0, 0};
  // Channels are floats, with 1 as full strength. The whole numbers inside the braces compile only
  // because they are constants that a float holds exactly; an int variable there would be rejected
  // as narrowing.
  static constexpr Color ACTOR_DISSOLVE_DEATH{1, 0.3f, 0};
  // The one colour here that is not `constexpr`, so it can be reassigned at run time but not used
  // in a constant expression. In bytes it is about 0, 30, 144, since 0.1176 * 255 is 30 and 0.5647
  // * 255 is 144.
  static inline Color ACTOR_SILOUHET_PC{0, 0.1176f, 0.5647f};
  // Given in bytes from 0 to 255, which on the scale of the other colours is about 0.157, 0.412,
  // 0.529. `FromBytes` has to stay `constexpr` for this line to compile.
  static constexpr Color ACTOR_HIDDEN_OUTLINE_COLOR = Color::FromBytes(40, 105, 135);
  static constexpr Color ACTOR_SILOUHET_STRIKER{0, 1, 0};
  static constexpr Color ACTOR_SILOUHET_NPC{0.175f, 0.75f, 0.125f};
  static constexpr Color ACTOR_SILOUHET_ENPC_BOSS{0, 0, 0};
  static constexpr Color GAME_HITEMISSION_EFFECT_DEF_COLOR{0.85f, 0.85f, 0.85f};
  static constexpr Color GAME_HITEMISSION_EFFECT_PC_COLOR{1, 0, 0};

  // One value for each step of an option
  static constexpr std::array OPTION_CAMERA_DISTANCE{0.5f, 1.75f, 3.0f, 4.5f, 6.0f};
  // Runs in parallel with `OPTION_CAMERA_DISTANCE`: step 2 pairs the distance 3.0 with 0.9. Keep
  // both at five entries, so that an index valid for one is valid for the other. The element type
  // is deduced, so every entry needs its `f`; one double among the floats would not compile.
  static constexpr std::array CAM_ZOON_BY_OPTION_CAMERA_DISTANCE{0.65f, 0.775f, 0.9f, 1.05f, 1.2f};
  // Four steps, not five, so the last valid index is 3. The steps are uneven: 0.3, 0.3, then 0.4.
  static constexpr std::array OPTION_CAMERA_SHAKE{0.0f, 0.3f, 0.6f, 1.0f};

  // Actor counts
  static constexpr int ACTOR_PC_GROWSTAT_COUNT = 3;
  static constexpr int ACTOR_PC_TRAINSTAT_COUNT = 3;
  static constexpr int ACTOR_PC_EQUIPSTAT_COUNT = 3;
  static constexpr int ACTOR_RUNE_STAT_COUNT = 3;
  static constexpr int ACTOR_PC_MAXDNACOUNT = 5;
  static constexpr int ACTOR_RUNE_ACTORSLOT_COUNT = 5;
  static constexpr int ACTOR_RUNE_EQUIPSLOT_COUNT = 3;
  static constexpr int ACTOR_RUNE_UPGRADE_MAT_MAX = 3;
  static constexpr int ACTOR_PC_EQUIPMENT_STAT_COUNT = 3;
  // Matches the six slots for which `GameDefine::GetEquipTypeIcon` has a case. A seventh slot
  // would need a case and a picture there as well.
  static constexpr int ACTOR_PC_EQUIPMENT_SLOT_COUNT = 6;
  static constexpr int ACTOR_PC_ITEMGROUP_COUNT = 2;
  // Counted from zero, four skills take indexes 0 to 3, and `GAME_SKILL_ULTIMATEINDEX` (4) and
  // `GAME_SKILL_COUNTERINDEX` (5) come directly after them. Raising this count without moving
  // those two would make the indexes overlap.
  static constexpr int ACTOR_SKILL_COUNT = 4;
  static constexpr int ACTOR_PC_UPGRADABLESKILL_COUNT = 5;
  static constexpr int ACTOR_LIMITABILITY_MAX = 3;
  static constexpr int ACTOR_LIMIT_MAX = 6;
  static constexpr int ACTOR_PC_CRITICAL_MODIFY_MIN = -5;

  // Actor movement and AI
  static constexpr float ACTOR_PC_NAVMESH_SAMPLE_DIST = 2.0f;
  // The largest finite float, so a test such as `distance <= range` holds for every finite
  // distance. Squaring it overflows to infinity, which still passes a squared-distance test but is
  // useless in further arithmetic.
  static constexpr float ACTOR_PC_AUTOMATIC_COGNITIONRANGE = std::numeric_limits<float>::max();
  static constexpr float ACTOR_PC_FRIEND_SPAWNDISTANCE = 1.5f;
  static constexpr float ACTOR_ENPC_CONFRONT_SKILLCOOL_MIN = 0.5f;
  // Each MIN and MAX pair is a range, so keep MIN no greater than MAX; `std::clamp`, for one, has
  // undefined behaviour when they are swapped.
  static constexpr float ACTOR_ENPC_CONFRONT_SKILLCOOL_MAX = 3.0f;
  static constexpr float ACTOR_ENPC_CONFRONT_DISTANCE_MIN = 4.0f;
  static constexpr float ACTOR_ENPC_CONFRONT_DISTANCE_MAX = 9.0f;
  static constexpr float ACTOR_BOSS_CONFRONT_SKILLCOOL_MIN = 0.0f;
  // Equal to its MIN, so the range has no width and any value taken from it is 0.
  static constexpr float ACTOR_BOSS_CONFRONT_SKILLCOOL_MAX = 0.0f;
  static constexpr float ACTOR_BOSS_CONFRONT_DISTANCE_MIN = 6.0f;
  static constexpr float ACTOR_BOSS_CONFRONT_DISTANCE_MAX = 9.0f;
  static constexpr float ACTOR_ENPC_SPAWN_TIME = 0.5f;
  // From low to high the four priorities are FIXED 1, NPC 2, PC 10 and ENPC 99. Their order counts
  // as well as their size: a new value that passes a neighbour changes which of the two ranks
  // first.
  static constexpr int ACTOR_AGENT_PRIORITY_PC = 10;
  static constexpr int ACTOR_AGENT_PRIORITY_NPC = 2;
  static constexpr int ACTOR_AGENT_PRIORITY_ENPC = 99;
  static constexpr int ACTOR_AGENT_PRIORITY_FIXED = 1;
  static constexpr float ACTOR_PC_NAVMESH_RADIUS_MIN = 1.0f;
  // The size of the number shows degrees. The standard trigonometric functions take radians, so 45
  // becomes about 0.785 before it goes into `std::cos`.
  static constexpr float ACTOR_PC_FRONT_ENPC_RESIST_MAX_ANGLE = 45.0f;
  static constexpr float ACTOR_PC_FRONT_ENPC_RESIST_SPEED_DOWN_MAX_RATIO = 0.45f;

  // Actor timing and look
  static constexpr float ACTOR_DEATH_ANIMTIME = 1.0f;
  static constexpr float ACTOR_DEATH_POSTDELAY = 0.5f;
  static constexpr float ACTOR_SPAWN_DISSOLVETIME = 0.5f;
  static constexpr float ACTOR_DISSOLVETIME_DEATH = 2.0f;
  static constexpr float ACTOR_AIRBORN_HITDOWN_TIME = 0.25f;
  // Together with `ACTOR_AIRBORN_HITDOWN_TIME` this makes 0.25 + 1.75 = 2.0. Change both if the
  // sum is to stay the same.
  static constexpr float ACTOR_AIRBORN_HITDOWN_ACTIONTIME = 1.75f;
  static constexpr float ACTOR_OUTLINE_WIDTH = 1.1f;
  static constexpr float ACTOR_OUTLINE_WIDTH_STRIKER = 2.0f;
  static constexpr float ACTOR_HIDDEN_OUTLINE_WIDTH = 4.0f;
  static constexpr float ACTOR_ESSENTIAL_MIN_HP = 5.0f;
  static constexpr float ACTOR_MIN_DMG = 1.0f;
  static constexpr float ACTOR_ESCORT_FILLRED = 0.5f;
  static constexpr float ACTOR_ESCORT_HPALERT = 0.2f;

  // Attachment names of an actor model
  static constexpr const char* ACTOR_SHADOWMESH = "Plane_Shadow";
  static constexpr const char* ACTOR_PIVOT_ROOT = "ROOT_PIVOT";
  // The text can differ from the constant's name, as here, so search model data for the text.
  // These are C strings: compare their contents, because `==` between two `const char*` compares
  // addresses.
  static constexpr const char* ACTOR_PIVOT_OVERHEAD = "HP_PIVOT";
  static constexpr const char* ACTOR_PIVOT_CAM_ZOOM = "CAM_ZOOM_PIVOT";
  static constexpr const char* ACTOR_PIVOT_MODEL = "MAIN_MODEL";
  static constexpr const char* ACTOR_PIVOT_WPN = "WEAPON_PIVOT";
  static constexpr const char* ACTOR_PIVOT_WPN_R = "WEAPON_RIGHT_PIVOT";
  static constexpr const char* ACTOR_PIVOT_WPN_L = "WEAPON_LEFT_PIVOT";

  // Battle
  static constexpr float GAME_GRAVITY = -7.848f;
  // A marker, not a duration. Test for it before any countdown: after one subtraction of a frame's
  // time it no longer equals -1 and looks like a time that has run out.
  static constexpr float GAME_SKILL_INFINITE_ABILTIME = -1.0f;
  static constexpr int GAME_SKILL_SKILLPROC_MAX_STEP = 5;
  static constexpr float GAME_SKILL_CASTING_MINTIME = 0.0f;
  // These two indexes lie past the `ACTOR_SKILL_COUNT` range of 0 to 3, so an array that they
  // index needs at least six entries.
  static constexpr int GAME_SKILL_ULTIMATEINDEX = 4;
  static constexpr int GAME_SKILL_COUNTERINDEX = 5;
  static constexpr int GAME_SKILL_EFFECT_MAX = 4;
  static constexpr float GAME_SKILL_PROJECTILE_CAST_RANGE = 10.0f;
  static constexpr float GAME_SKILL_SUBACTION_EXCEPTION_TIME = 0.25f;
  static constexpr const char* GAME_SKILL_LEADERSKILLNAME = "LeaderSkill";
  // A floor far below ordinary values: a clamp such as `std::max(zoom,
  // GAME_CAMERA_ZOOM_EXTEND_MIN)` leaves a zoom of -20 as it is.
  static constexpr float GAME_CAMERA_ZOOM_EXTEND_MIN = -999.0f;
  static constexpr float GAME_BOSSCAM_FOV = 80.0f;
  static constexpr float GAME_TRIGMAN_SKILL_RANGE_DIR_W = 0.3f;
  static constexpr float GAME_TRIGMAN_SKILL_RANGE_DIR_H = 10.0f;
  static constexpr float GAME_TRIGMAN_SKILL_RANGE_DIR_W_EFFECTIVE = 0.3f;
  // Only the length differs between the two pairs: the effective one is 20 against 10, while the
  // width is 0.3 in both.
  static constexpr float GAME_TRIGMAN_SKILL_RANGE_DIR_H_EFFECTIVE = 20.0f;
  static constexpr int GAME_TRIGGERPREF_VARCOUNT = 3;
  static constexpr Vector3 GAME_TRIGGERPREF_EDITOR_POS{3000, 0, 0};
  static constexpr float GAME_AI_ACTIVATE_ENABLETIME = 2.0f;
  static constexpr float GAME_ENABLE_AUTOMOVE_DELAY = 1.0f;
  static constexpr float GAME_AFTER_KILLENPC_AUTOMOVE_DELAY = 1.0f;
  static constexpr float GAME_DAMAGEALERT_HPRATIO = 0.1f;
  static constexpr float GAME_DAMAGEALERT_SPEED = 2.0f;
  // Lies below `GAME_DAMAGEALERT_HPRATIO`. With 2000 hit points the two ratios come to 200 and
  // 100; keep this one the smaller, so that the span between them stays positive.
  static constexpr float GAME_DAMAGEALERT_MINHPRATIO = 0.05f;
  static constexpr float GAME_APPROACH_DISTANCE = 10.0f;
  static constexpr float GAME_APPROACH_STOPRANGE = 2.0f;
  // An approach from the full 10 units to the stop range of 2 covers 8 units, which in 0.33 is a
  // speed of about 24. Changing one of the three values changes that speed.
  static constexpr float GAME_APPROACH_TIME = 0.33f;
  // Suits a random draw that leaves out its upper bound, giving 0 to 100.
  // `std::uniform_int_distribution` includes its upper bound, so there it would have to be this
  // value minus 1.
  static constexpr int GAME_RUNE_STATRATIO_RANDOM_MAX = 101;
  // The usual divisor of the Elo formula, 1 / (1 + 10^(difference / 400)). A player 400 points
  // ahead is expected to score about 0.91, and one 400 points behind about 0.09.
  static constexpr float GAME_ELO_RATING_SCALE = 400.0f;

  // Rank categories
  static constexpr const char* GAME_PVP_RANKID = "PVP_RANK";
  static constexpr const char* GAME_AIPVP_RANKTID = "AI_PVP_RANK";
  static constexpr const char* GAME_CLANBATTLE_RANKTID = "CLAN_BATTLE";

  // Sorting and sweeps
  static constexpr int SORT_ACTOR_MAX_GRADE = 6;
  static constexpr int SORT_ACTOR_MAX_TRANS = 3;
  static constexpr int SORT_RUNE_SET_VARIATION = 5;
  static constexpr int SORT_RUNE_GLYPH_MAXGRADE = 9;
  static constexpr int GAME_SWEEP_COUNT_SMALL = 1;
  static constexpr int GAME_SWEEP_COUNT_MEDIUM = 5;
  static constexpr int GAME_SWEEP_COUNT_LARGE = 10;
  static constexpr int GAME_TOPRANK_USER_SHOW_SQUAD_COUNT = 20;

  // Ids and table limits
  static constexpr int INVALID_ID = -1;
  // An ordinary text, neither null nor empty, so a test for an empty id does not catch it. Compare
  // with this constant as well; the same goes for `EMPTY_TABLE_TID`.
  static constexpr const char* INVALID_UNIQUEID = "InvalidID";
  static constexpr const char* EMPTY_TABLE_TID = "EMPTY";
  static constexpr int DATA_TABLE_ABIL_MAXCOUNT = 5;
  static constexpr int DATA_TABLE_SOUND_MAXCOUNT = 3;
  static constexpr int DATA_TABLE_BAGITEM_MAXCOUNT = 5;
  static constexpr int DATA_TABLE_QUESTGROUP_MAXCOUNT = 10;
  static constexpr int DATA_TABLE_QUESTGROUP_REWARD_MONEY_MAXCOUNT = 2;
  static constexpr int DATA_TABLE_SRANK_REWARDCOUNT = 3;

  // System
  static constexpr float SERVER_TIMEOUT = 10.0f;
  static constexpr int SYSTEM_SQUAD_COUNT = 5;
  // Five squads of three make 15 places in all.
  static constexpr int SYSTEM_SQUAD_ACTORCOUNT = 3;
  static constexpr int SYSTEM_SQUAD_ACTORVIEWCOUNT = 10;
  static constexpr float SYSTEM_CAMERA_BOUNDERY = 0.15f;
  // Added to `SYSTEM_CAMERA_BOUNDERY` this gives 0.15 + 0.05 = 0.20.
  static constexpr float SYSTEM_CAMERA_BOUNDERY_EXTEND = 0.05f;
  // For a square texture the cost grows with the square of the size: 512 gives 262144 pixels, and
  // 1024 would give four times as many.
  static constexpr int SYSTEM_MODELVIEWER_TEXSIZE = 512;
  static constexpr int SYSTEM_MODELVIEWER_DEPTH = 16;
  // The type does not carry the unit, and the times in this struct are a mix of ints and floats.
  // See how the reader counts before changing one or comparing two of them.
  static constexpr int TIME_SERVER_PING = 2000;
  static constexpr int TIME_FRIENDDETAIL_DATA_EXPIRE = 600;
  static constexpr int REQUEST_FRIENDDETAIL_MAXCOUNT = 20;

  // Engine layers
  static constexpr int LAYER_HIDE = 9;
  // A layer number, not a bit mask. As a mask, layer 10 is `1 << 10`, or 1024, whereas the plain
  // value 10 would select layers 1 and 3.
  static constexpr int LAYER_FIELD = 10;
  static constexpr int LAYER_VERTICALFOG = 12;

  // Time-scale layers
  static constexpr int TIMELAYER_GAMESYSTEM = 10;
  static constexpr int TIMELAYER_UI = 11;
  // The numbers fall into the groups 10 to 11, 20 to 21 and 30 to 34, with gaps for additions.
  // Keep each one unique, or two users would share a layer and overwrite each other's setting.
  static constexpr int TIMELAYER_SKILLPRESENT = 20;
  static constexpr int TIMELAYER_SKILLEFFECT = 21;
  static constexpr int TIMELAYER_TRIGGER = 30;
  static constexpr int TIMELAYER_BOSSPRESENT = 31;
  static constexpr int TIMELAYER_TALK = 32;
  static constexpr int TIMELAYER_DRAMAVIEWER = 33;
  static constexpr int TIMELAYER_VICTORY = 34;

  // Level variables
  static constexpr const char* GVAR_DEF_ACTOR_CONTROLTARGET = "DefaultActor_ControlTarget";
  // `{0}` is a placeholder in the style of `std::format`: with the argument 1 the name becomes
  // "PvPActor_MyActor1". `printf` would leave the braces in the text.
  static constexpr const char* GVAR_DEF_ACTOR_PVP_MYACTOR = "PvPActor_MyActor{0}";
  static constexpr const char* GVAR_DEF_ACTOR_PVP_OPPONENTACTOR = "PvPActor_OpponentActor{0}";

  // Scenes
  static constexpr const char* SCENE_INIT = "A_CompanyLogo";
  static constexpr const char* SCENE_TITLE = "B_GameTitle";
  static constexpr const char* SCENE_LOBBY = "C_Lobby";
  static constexpr const char* SCENE_SCENARIO = "D_InGame";
  static constexpr const char* SCENE_ARENA_PVP = "_Arena";
  static constexpr const char* SCENE_ARENA_AIPVP = "_League";

  // Resource folders
  static constexpr const char* RESOURCES_MODEL_ACTOR = "Models/Actor/";
  static constexpr const char* RESOURCES_MODEL_TEXTURE = "Texture/";
  static constexpr const char* RESOURCES_MODEL_SPINEANI = "SpineAni/";
  static constexpr const char* RESOURCES_MODEL_PARTICLE = "Models/Effect/";
  // Has no closing slash, and neither do `RESOURCES_MODEL_COMMON_PARTICLE` and
  // `RESOURCES_INGAME_LOADING`, while the other folders here do. Appending "Blood" directly would
  // give "Models/Effect/DecalBlood", so code that joins paths has to add the slash for these
  // three.
  static constexpr const char* RESOURCES_MODEL_DECAL = "Models/Effect/Decal";
  static constexpr const char* RESOURCES_MODEL_COMMON_PARTICLE = "Models/Effect/Common";
  static constexpr const char* RESOURCES_MODEL_SKILLCUTSCENE = "Prefabs/UI/Assets/";
  static constexpr const char* RESOURCES_MODEL_OBJECT = "Models/Object/";
  static constexpr const char* RESOURCES_TEX_MINIMAP = "Texture/Minimap/";
  static constexpr const char* RESOURCES_SCENARIO_ADDR = "Scenario/";
  static constexpr const char* RESOURCES_ACTORDATA_ADDR = "Tables/ActorData/";
  static constexpr const char* RESOURCES_CACHEDATA_ADDR = "Tables/CacheData/";
  static constexpr const char* RESOURCES_INGAME_LOADING = "Texture/UI";
  // Comes without the dot, which the code that builds a file name has to supply.
  static constexpr const char* RESOURCES_FILE_EXT = "bytes";

  // Definition-list names
  static constexpr const char* REOURCES_CACHEDATA_NAME_ACTOR = "ActorList";
  static constexpr const char* REOURCES_CACHEDATA_NAME_MODEL = "ModelList";
  static constexpr const char* REOURCES_CACHEDATA_NAME_TEXTURE = "TextureList";
  // The only one of these names without "List" at its end, so the names cannot be built by adding
  // that suffix to a kind.
  static constexpr const char* REOURCES_CACHEDATA_NAME_SPINEANI = "SpineAni";
  static constexpr const char* REOURCES_CACHEDATA_NAME_PARTICLE = "ParticleList";
  static constexpr const char* REOURCES_CACHEDATA_NAME_SKILLCUTSCENE = "SkillCutSceneList";
  static constexpr const char* REOURCES_CACHEDATA_NAME_PROJECTILE = "ProjectileList";
  static constexpr const char* REOURCES_CACHEDATA_NAME_BUFF = "BuffList";
  static constexpr const char* REOURCES_CACHEDATA_NAME_TRIGGERPREFAB = "TriggerPrefabList";

  // Local files
  static constexpr const char* OPTION_FILE_NAME = "userinfo.dat";
  // The local file names carry no folder. Opened as they are, they would be sought in the current
  // directory. Renaming one means that a file already stored under the former name is no longer
  // found.
  static constexpr const char* LOGIN_GUEST_FILE_NAME = "loginGuest.dat";
  static constexpr const char* LOGIN_DATA_FILE_NAME = "logindata.dat";
  static constexpr const char* INTRO_MOVIE_FILE_NAME = "intromovie.mp4";

  // Battle UI objects
  static constexpr const char* OBJMAN_DYNCANVAS_NAME = "_Game_DyanmicCanvas_";
  static constexpr const char* COMBAT_TEXT_POOL_ROOT = "Root_CombatTextPool";
  static constexpr const char* OBJMAN_UI_ADDR = "Elements";
  static constexpr const char* OBJMAN_UI_HP_PC = "UIElement_GameActorHP_PC";
  static constexpr const char* OBJMAN_UI_HP_ENPC = "UIElement_GameActorHP_ENPC";
  static constexpr const char* OBJMAN_UI_COMBATTEXT_PC = "UIElement_CombatText_PC";
  static constexpr const char* OBJMAN_UI_COMBATTEXT_ENPC = "UIElement_CombatText_ENPC";
  static constexpr const char* OBJMAN_UI_COMBATTEXT_GOLDDROP = "UIElement_CombatText_Gold";
  static constexpr const char* OBJMAN_MODEL_ADDR = "Models/Entity";
  static constexpr const char* OBJMAN_MODEL_ATKRANGE_ADDR = "SkillRange";
  static constexpr const char* OBJMAN_MODEL_ATKRANGE_CIRCLE = "DynEnt_SkillRange_Circle";
  static constexpr const char* OBJMAN_MODEL_ATKRANGE_RECT = "DynEnt_SkillRange_Rect";
  static constexpr const char* OBJMAN_MODEL_ATKRANGE_SECTOR = "DynEnt_SkillRange_Sector";
  static constexpr const char* OBJMAN_MODEL_ATKRANGE_DIRECTION = "DynEnt_SkillRange_Direction";
  // `{0}` keeps the surrounding style, while `{1}` is shown at size 30 in the colour ffe060, which
  // is 255, 224, 96. The raw string allows quotes without escapes, but the text must not contain a
  // closing parenthesis directly followed by a quote, since that ends it.
  static constexpr const char* UI_FORMAT_ACTORNAME = R"({0} <size="30"><color="#ffe060">{1}</color></size>)";

  // Reuse, reset and store values
  static constexpr int ATTENDANCE_TIME = 4;
  static constexpr int FRIEND_REUSE_TIME = 4;
  static constexpr int FREEGACHA_REUSE = 4;
  static constexpr int STORE_REBUY = 0;
  static constexpr int DAILY_REUSE = 4;
  static constexpr int HUNT_REUSE = 4;
  static constexpr int SHOP_PACKAGEMAX = 3;
  static constexpr int SERVERDATA_LOOSETIME = 5;
  static constexpr int LOCALPUSH_NIGHT_START = 21;
  // The night passes midnight, so the hour test needs "or": `hour >= 21 || hour < 8`. 23 meets the
  // first part, 3 the second, and 12 neither. Joined with "and", the test would never be true.
  static constexpr int LOCALPUSH_NIGHT_END = 8;

  // Popup template names
  static constexpr const char* UIPOPUP_SELECTBOX = "UIPopup_SelectBox";
  static constexpr const char* UIPOPUP_COUPON = "UIPopup_Coupon";
  static constexpr const char* UIPOPUP_POPUPSTORE = "UIPopup_PopupStore";
  static constexpr const char* UIPOPUP_TERMS = "UIPopup_Terms";
  static constexpr const char* UIPOPUP_OPTION = "UIPopup_Option";
  static constexpr const char* UIPOPUP_ATTENDANCE = "UIPopup_Attendance";
  static constexpr const char* UIPOPUP_POSTBOX = "UIPopup_Postbox";
  static constexpr const char* UIPOPUP_RANDOMBOXRESULT = "UIPopup_RandomBoxResult";
  static constexpr const char* UIPOPUP_CHARBOOK = "UIPopup_CharBook";
  static constexpr const char* UIPOPUP_EVENTDUNGEON = "UIPopup_EventDungeon";
  static constexpr const char* UIPOPUP_NOTICE = "UIPopup_Notice";
  static constexpr const char* UIPOPUP_PVPLOBBY_ARENA = "UIPopup_PvPLobby_Arena";
  static constexpr const char* UIPOPUP_PVPLOBBY_LEAGUE = "UIPopup_PvPLobby_League";
  // Here too the text does not follow the constant's name, so use the constants instead of
  // composing template names from a mode's name.
  static constexpr const char* UIPOPUP_DAILYDUNGEON = "UIPopup_Challenge_Daily";
  static constexpr const char* UIPOPUP_HUNTMODE = "UIPopup_Challenge_Hunt";
  static constexpr const char* UIPOPUP_DRAMAVIEWER = "UIPopup_DramaViewer";
  static constexpr const char* UIPOPUP_MISSIONNOTIFICATION = "UIPopup_Notification";
  static constexpr const char* UIPOPUP_LOADING = "UIPopup_LoadingScreen";
  static constexpr const char* UIPOPUP_WEBSERVERNOTICE = "UIPopup_WebServerNotice";
  static constexpr const char* UIPOPUP_INTROMOVIEPLAYER = "UIPopup_IntroMoviePlayer";
  static constexpr const char* UIPOPUP_MINIGAME = "UIPopup_MiniGame";
  static constexpr const char* UIPOPUP_RAID_STAGE_SELECT = "UIPopup_Challenge_Raid";
  static constexpr const char* UIPOPUP_TIMEATTACK_STAGE_SELECT = "UIPopup_Challenge_TimeAttack";
  static constexpr const char* UIPOPUP_IDLEMODE_STAGE_SELECT = "UIPopup_Challenge_Idle";
  static constexpr const char* UIPOPUP_CLANBATTLE_STAGE_SELECT = "UIPopup_CharacterSelect_ClanBattle";
  static constexpr const char* UIPOPUP_CHARGATCHARESULT = "UIPopup_CharGatchaResult";
  static constexpr const char* UIPOPUP_SETTLEMENT_ARENA_REWARD = "UIPopup_SettlementArenaReward";
  static constexpr const char* UIPOPUP_SETTLEMENT_LEAGUE_REWARD = "UIPopup_SettlementLeagueReward";
  // Begins with the whole text of `UIPOPUP_LOADING`, so compare complete names; a prefix test
  // would take this popup for the other one.
  static constexpr const char* UIPOPUP_LODINGSCENE = "UIPopup_LoadingScreen_SideClose";
  static constexpr const char* UIPOPUP_CLANLOBBY = "UIPopup_ClanLobby";
};
