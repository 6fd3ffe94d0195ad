/*
 * Raises combat events, opens cut-ins and spawns bosses on a running battle screen, then reads
 * back what the HUD shows. Two kinds of time matter: Step and Play run the game by frames or
 * seconds, while Clock::Advance moves the server's clock without running a frame. Banners and
 * panels are looked up by name or type under the Hud object, so the tests depend on those names.
 * The band tests go down to the draw list and compare the drawn colours with a blend computed
 * here.
 */
#include "base/Clock.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/HoleLayer.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/tween/TweenBase.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/skills/SkillDirectTableData.h"
#include "game/definitions/skills/SkillTableData.h"
#include "support/game/BattleTest.h"
#include "tools/drive/Allocations.h"
#include "ui/hud/UIPopup_SkillPresent.h"
#include "ui/hud/banners/UIFeature_Combo.h"
#include "ui/hud/banners/UIFeature_Warning.h"
#include "ui/hud/panels/UIFeature_BossInfo.h"
#include "ui/screens/stage/story/UIPopup_BossPresent.h"

namespace {

/// The battle screen on open ground, with its banners and the cut-in.
class BattleOverlay : public BattleTest {
 protected:
  BattleOverlay() {
    StartOnOpenGround();
    Play(1);
  }

  static Ref<SceneObject> Hud(const std::string& path) { return Scene::FindObject("Hud", true)->FindDescendant(path); }
  // A banner counts as playing for as long as its tween component is enabled.
  static bool IsPlaying(const std::string& banner) { return Hud(banner)->GetComponent<Qv::TweenBase>()->Enabled(); }

  /// Opens the cut-in as a skill does, and counts the calls of its close action.
  Ref<UIPopup_SkillPresent> OpenCutIn(Ptr<SkillDirectTableData> presentation) {
    const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_SkillPresent>();
    // The close action captures the fixture and is passed together with the popup it belongs to.
    // It counts calls instead of setting a flag, so a second call for one opening would show.
    popup->Init(std::move(presentation), {popup.Get(), [this] { ++_closings; }});
    return popup;
  }

  // Runs on through all openings of a test, which is why the checks compare it with the number of
  // openings so far.
  int _closings = 0;
};

TEST_F(BattleOverlay, ATeamSkillIsAnnouncedAtMostOnceInThreeSecondsOfTheServersClock) {
  const auto announce = [] { EventManager::CombatTrigger.onTriggerActionSkillEvent(); };
  announce();
  EXPECT_TRUE(IsPlaying("TeamSkill"));
  // Frames pass while the server's clock stands still, so that only the clock decides.
  Step(150);
  // Asserted, because a banner still running from the first announcement would make the next
  // checks meaningless.
  ASSERT_FALSE(IsPlaying("TeamSkill"));

  // The clock now stands 2999 ms after the first announcement, one short of the limit. The refused
  // announcement must not start the pause anew: the next one comes 1 ms later, at 3000 ms after
  // the first, and has to be accepted.
  Clock::Advance(TimeSpan::FromMilliseconds(2999));
  announce();
  EXPECT_FALSE(IsPlaying("TeamSkill"));
  Clock::Advance(TimeSpan::FromMilliseconds(1));
  announce();
  EXPECT_TRUE(IsPlaying("TeamSkill"));
  // The sparks have an active flag of their own, so they are checked apart from the tween: on with
  // the banner, off again after 3.1 seconds.
  const auto sparks = Hud("TeamSkill")->GetComponentInChildren<ParticleSystem>(true);
  EXPECT_TRUE(sparks->Object()->IsActiveSelf());
  Play(3.1f);
  EXPECT_FALSE(sparks->Object()->IsActiveSelf());
}

TEST_F(BattleOverlay, BannersShareOnePlaceWhereTheNewestTakesOverFromTheOneShowing) {
  // Compares whole screen rectangles, so a banner of another size at the same spot would fail as
  // well.
  const auto placeOf = [](const char* banner) { return Hud(banner)->GetComponent<RectTransform>()->ScreenRect(); };
  for (const char* banner : {"Counter2", "Chain", "MultiKill", "TeamSkill"})
    EXPECT_EQ(placeOf(banner), placeOf("Counter1")) << banner;

  EventManager::CombatTrigger.onMultiKillEvent();
  Step(2);
  // Past the pause that a team skill's banner keeps after an earlier one.
  Clock::Advance(TimeSpan::FromSeconds(10));
  EventManager::CombatTrigger.onTriggerActionSkillEvent();
  Step(2);
  EXPECT_TRUE(IsPlaying("TeamSkill"));
  EXPECT_FALSE(IsPlaying("MultiKill")) << "the multi-kill gave its place to the team skill";

  // The three takeovers in this test follow one another without a rest, so each newcomer meets a
  // banner that is still playing.
  EventManager::CombatTrigger.onCounterLv1Event();
  Play(0.3f);
  EXPECT_TRUE(IsPlaying("Counter1"));
  EXPECT_FALSE(IsPlaying("TeamSkill"));
  EventManager::CombatTrigger.onChainSkillEvent();
  Step(2);
  EXPECT_TRUE(IsPlaying("Chain"));
  EXPECT_FALSE(IsPlaying("Counter1"));
  // A stopped tween could still leave its pictures on the screen, so the images of the replaced
  // banner must be disabled too.
  for (const Ref<Image> image : Hud("Counter1")->GetComponentsInChildren<Image>()) EXPECT_FALSE(image->IsEnabled());
}

TEST_F(BattleOverlay, TheBossWarningHoldsBetweenItsFadesAndGivesWayToTheBossHimself) {
  const auto warning = Scene::FindObject("Hud", true)->GetComponentInChildren<UIFeature_Warning>(true);
  const auto alpha = [warning] { return warning->Object()->GetComponent<CanvasGroup>()->Alpha(); };
  warning->Play();
  // Minus one marks a moment that has not come yet. Both moments are stored as the time played
  // before the frame in which they were seen.
  float shownSince = -1, fadingSince = -1, played = 0;
  // The test for zero lets the first frame run while the warning is still transparent. After that
  // a return to zero alpha ends the loop, and the limit of 3 seconds ends it if the warning never
  // fades.
  for (; played < 3 && (played == 0 || alpha() > 0); played += kFrame) {
    Step();
    if (shownSince < 0 && alpha() >= 1) shownSince = played;
    // Alpha below one also holds during the fade in, so the fade out is looked for once full alpha
    // has been seen.
    if (shownSince >= 0 && fadingSince < 0 && alpha() < 1) fadingSince = played;
  }
  // Half a second of fading in, one second held and half a second of fading out add up to the 2
  // seconds expected of the whole.
  EXPECT_NEAR(shownSince, 0.5f, 0.05f);
  EXPECT_NEAR(fadingSince - shownSince, 1, 0.05f);
  EXPECT_NEAR(played, 2, 0.05f);
  EXPECT_FALSE(Hud("Siren")->IsActiveSelf());

  // The second run is cut off 0.2 seconds into its fade in of 0.5, while it is partly visible. No
  // frame runs between the boss's event and the checks, so the event itself has to clear the
  // warning.
  warning->Play();
  Play(0.2f);
  ASSERT_GT(alpha(), 0);
  UIPopup_BossPresent::onBossPresentPopup();
  EXPECT_EQ(alpha(), 0);
  EXPECT_FALSE(Hud("Siren")->IsActiveSelf());
}

TEST_F(BattleOverlay, TheComboHidesOnceItsChainRunsOutAndShowsAgainWithTheNextHit) {
  const Ref<SceneObject> combo =
      Scene::FindObject("Hud", true)->GetComponentInChildren<UIFeature_Combo>(true)->Object();
  const auto shown = [combo] { return combo->GetComponent<CanvasGroup>()->Alpha(); };
  const auto count = [combo] { return combo->FindDescendant("Count")->GetComponent<Text>()->GetText(); };
  const auto hit = [](int combo) { EventManager::CombatTrigger.onComboRefresh(combo, 100); };
  hit(1);
  hit(2);
  Play(0.5f);
  EXPECT_EQ(count(), "2");
  EXPECT_EQ(shown(), 1);

  // Half a second has passed since the last hit, so after this the chain time is exceeded by that
  // half second, which leaves room for the fade.
  Play(GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_COMBO_CHAINTIME));
  EXPECT_EQ(shown(), 0);
  hit(1);
  Play(0.5f);
  EXPECT_EQ(count(), "1");
  EXPECT_EQ(shown(), 1);
}

TEST_F(BattleOverlay, ACutInStopsTheGameForTheLengthOfItsEffectInRealTime) {
  const Ptr<SkillDirectTableData> presentation = Player()->GetUltimateSkill()->tableData->directInfo;
  ASSERT_TRUE(presentation && presentation->skillPresentUIFx);
  // Taken from the cut scene itself, so the test keeps up when the effect is made longer or
  // shorter.
  const float length = presentation->skillPresentUIFx->LoadedCutScene()->TotalSeconds();

  // The second round shows that a finished cut-in leaves nothing behind: one portrait again, the
  // same length, and one more closing.
  for (int opening = 0; opening < 2; ++opening) {
    const auto popup = OpenCutIn(presentation);
    int frames = 0;
    // The limit of 600 frames ends the loop if the popup never closes. The game is paused in each
    // of these frames, so the effect has to advance by real time or it would never reach its end.
    for (; popup->PopupState() != UIPopup_SkillPresent::ePopupState::eClosed && frames < 600; ++frames) {
      EXPECT_TRUE(Qv::TimeUtils::IsGamePaused());
      EXPECT_EQ(popup->Object()->GetComponentsInChildren<SkillCutInPortrait>().size(), 1u) << "a clone was kept";
      Step();
    }
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, length, 2 * kFrame);
    EXPECT_FALSE(Qv::TimeUtils::IsGamePaused());
    EXPECT_EQ(_closings, opening + 1);
  }
}

/// What a layer blended over `under` leaves, as the canvas blends.
Color Over(Color under, Color layer) { return under * (1 - layer.a) + layer * layer.a; }

/// The alpha of the band's fade picture at a share of its height from the bottom, as a bilinear filter reads it.
float FadePictureAt(float height) {
  const Ptr<Sprite> fade = Sprite::Load("ui/Fade");
  Texture& picture = *fade->GetTexture();
  // The alpha is read back with GetPixel, which needs the pixels to be held in memory.
  EXPECT_TRUE(picture.HoldsPixels());
  const Rect uv = fade->Uv();
  // Pixel centres lie half a pixel inside their rows, hence the 0.5. If the sprite fills a picture
  // of 8 rows, a height of 0.5 gives 0.5 * 8 - 0.5 = 3.5, which mixes rows 3 and 4 equally. A
  // height of 0 gives -0.5 and is clamped to row 0.
  const float y = std::clamp((uv.y + uv.height * height) * picture.Height() - 0.5f, 0.f, picture.Height() - 1.f);
  // One column through the middle stands for the whole width, so the picture is taken to change
  // with height alone.
  const int x = static_cast<int>((uv.x + uv.width / 2) * picture.Width()), low = static_cast<int>(y);
  const int high = std::min(low + 1, picture.Height() - 1);
  return Math::Lerp(picture.GetPixel(x, low).a, picture.GetPixel(x, high).a, y - static_cast<float>(low));
}

/// Draws the band faded to `faded`, where the screen is its own rectangle, and checks that each corner's colour over
/// each of a few worlds is what the layers it stands for give: what lies under it (the world, with the shade over it
/// unless the shade leaves a hole there), the plate and then the fade picture in the glow's colour, both faded.
void ExpectBandShowsItsLayers(SkillCutInPlate& band, Color plate, Color glow, Color shade, bool holed, float faded,
                              const std::string& when) {
  DrawList list;
  list.Begin({4000, 4000});
  Painter painter(list);
  // Puts the band's origin in the middle of the 4000 by 4000 list. The same 2000 is taken off
  // again where a corner's height is computed, so the two must change together.
  painter.MoveTo(Matrix4::Compose({2000, 2000, 0}, Quaternion::Identity(), Vector3::One()));
  // The painter's tint carries the fade here, in place of the canvas groups that fade a band on
  // the screen.
  painter.tint.a = faded;
  band.Draw(painter);
  const Rect area = band.Transform()->LocalRect();
  // Drawing nothing is right when the band is faded out and the shade has no hole. With a hole, an
  // empty list would leave the shade missing there.
  if (list.Vertices().empty()) {
    EXPECT_TRUE(faded <= 0 && !holed) << when << ": nothing drawn";
    return;
  }
  for (const DrawList::Vertex& corner : list.Vertices()) {
    // Turns the corner back into the band's own coordinates and then into a share of its height, 0
    // at the bottom and 1 at the top.
    const float height = (corner.y - 2000 - area.y) / area.height;
    const Color drawn{corner.color[0] / 255.f, corner.color[1] / 255.f, corner.color[2] / 255.f,
                      corner.color[3] / 255.f};
    // The picture's rows hold whole 255ths, its last rows' middles lie half a row within it, and a corner's colour
    // goes to the driver in whole 255ths too.
    constexpr float kNear = 2.5f / 255;
    // A single world could hide an error, since a wrong colour and a wrong alpha may cancel out.
    // Over black the result is colour times alpha, and white adds one minus alpha, so together
    // they pin down both.
    for (const Color world : {Color::Black(), Color::White(), Color{0.9f, 0.2f, 0.4f}}) {
      const Color shaded = Over(world, shade);
      // With a hole the shade is not drawn under the band, so the band goes straight onto the
      // world and must contain the shade's share itself.
      const Color oneLayer = Over(holed ? world : shaded, drawn);
      const Color layers =
          Over(Over(shaded, plate * Color{1, 1, 1, faded}), glow * Color{1, 1, 1, FadePictureAt(height) * faded});
      EXPECT_NEAR(oneLayer.r, layers.r, kNear) << when << ", at " << height;
      EXPECT_NEAR(oneLayer.g, layers.g, kNear) << when << ", at " << height;
      EXPECT_NEAR(oneLayer.b, layers.b, kNear) << when << ", at " << height;
    }
  }
}

TEST_F(BattleOverlay, ACutInsBandInOneLayerShowsWhatItsLayersShowedWhateverFadesIt) {
  const Ref<RectTransform> band = RectTransform::Create("Band", nullptr);
  band->SetSize({260, 40});
  const auto plate = band->Object()->AddComponent<SkillCutInPlate>();
  const Color plateColor{0.08f, 0.07f, 0.2f, 0.88f}, glow{1, 0.45f, 0.2f}, shade{0.05f, 0.05f, 0.15f, 0.38f};
  plate->SetColor(plateColor);
  plate->SetGlow(glow);
  for (const float faded : {1.f, 0.55f, 0.1f}) {
    plate->SetUnder(Color::Clear());
    ExpectBandShowsItsLayers(*plate, plateColor, glow, shade, false, faded, "over the shade");
    // Now the plate's colour has to include the shade. At a fade of 0.55 the plate's alpha is 0.88
    // * 0.55 = 0.484, and with the shade's 0.38 the world keeps 0.62 * 0.516, about 0.32. Before
    // any glow the single layer therefore needs an alpha of about 0.68, although the shade itself
    // does not fade.
    plate->SetUnder(shade);
    ExpectBandShowsItsLayers(*plate, plateColor, glow, shade, true, faded, "with the shade under it");
  }
}

TEST_F(BattleOverlay, ACutInsBandStandsForTheShadeUnderItInEveryFrameOfItsAnimation) {
  const Ptr<SkillDirectTableData> presentation = Player()->GetUltimateSkill()->tableData->directInfo;
  for (int opening = 0; opening < 2; ++opening) {
    const auto popup = OpenCutIn(presentation);
    const Ref<SceneObject> effect = popup->Object()->GetComponentsInChildren<SkillCutInBand>().at(0)->Object();
    const auto plate = effect->FindDescendant("Scene/Band")->GetComponent<SkillCutInPlate>();
    const auto hole = effect->FindDescendant("Scene/Band/BandHole")->GetComponent<Hole>();
    const auto shade = effect->FindDescendant("Shade")->GetComponent<HoleLayer>();
    const Color glow = GameDefine::GetCharTypeColor(Player()->ActorElementType());
    // These count the frames that really tested something. Without them the loop would also pass
    // if the band never appeared.
    int merged = 0, faded = 0;
    for (int frame = 0; popup->PopupState() != UIPopup_SkillPresent::ePopupState::eClosed && frame < 600; ++frame) {
      Step();
      // Before the band appears and after it is switched off there is nothing to compare.
      if (!plate->IsActiveAndEnabled()) continue;
      const float fade = CanvasGroup::CombinedAlpha(plate->Object());
      merged += hole->IsActiveAndEnabled();
      faded += fade > 0 && fade < 1;
      // The hole must be open exactly while the band can be seen. Left open under a band that has
      // faded out, it would show as an unshaded patch.
      EXPECT_EQ(hole->IsActiveAndEnabled(), fade > 0) << "frame " << frame;
      ExpectBandShowsItsLayers(*plate, plate->ShownColor(), glow, shade->ShownColor(), hole->IsActiveAndEnabled(), fade,
                               "frame " + std::to_string(frame));
    }
    // The band stands for the shade as well while it is shown whole and while it fades out.
    EXPECT_GT(merged, 20) << "opening " << opening;
    EXPECT_GT(faded, 2) << "opening " << opening;
  }
}

TEST_F(BattleOverlay, AnUltimatesFirstCutInFindsWhatItShowsMadeAsTheLevelWasBuilt) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
  // The cut-in's effect is pooled and its close-up camera's move read as the level is built, so that the frame in
  // which a player's first ultimate opens it is no hitch.
  constexpr uint64_t kMostInAFrame = 100;
  Player()->GetUltimateSkill()->leastTime = 0;
  const Vector2 button =
      Scene::FindObject("Hud", true)->FindDescendant("Ultimate")->GetComponent<RectTransform>()->ScreenRect().Center();
  // The baseline is taken after the button has been looked up, so that search does not count
  // towards a frame.
  uint64_t last = AllocationCount(), most = 0;
  // Measures from inside the condition that PlayUntil polls: each call compares the counter with
  // the previous call. Counts of 500, 530 and 610 give steps of 30 and 80, so most becomes 80. It
  // is kept across the calls below, which makes them one measurement.
  const auto worstFrameUntil = [&](const std::function<bool()>& condition, float seconds) {
    return PlayUntil(
        [&] {
          most = std::max(most, AllocationCount() - last);
          // Stored before the condition runs, so whatever the condition allocates counts towards
          // the next step.
          last = AllocationCount();
          return condition();
        },
        seconds);
  };
  const auto shown = [] {
    for (const Ref<UIPopup_SkillPresent> popup : Scene::FindComponents<UIPopup_SkillPresent>(false))
      if (popup->PopupState() != UIPopup_SkillPresent::ePopupState::eClosed) return true;
    return false;
  };
  Input::Feed::TouchDown(button);
  // A condition that is never true turns the helper into plain playing for a fixed time, with the
  // allocations still watched.
  worstFrameUntil([] { return false; }, 0.05f);
  Input::Feed::TouchUp(button);
  ASSERT_TRUE(worstFrameUntil(shown, 3)) << "the ultimate shows its cut-in";
  worstFrameUntil([] { return false; }, 0.3f);
  EXPECT_LE(most, kMostInAFrame) << "the worst frame from the tap to the cut-in's first moments";
}

TEST_F(BattleOverlay, ACutInWithoutAnEffectClosesAtOnceAndStillAnswers) {
  const auto plain = New<SkillDirectTableData>();
  // Covers both ways to have no effect: no presentation at all, and one whose effect was never
  // set.
  for (const Ptr<SkillDirectTableData>& presentation : {Ptr<SkillDirectTableData>(), plain}) {
    const auto popup = OpenCutIn(presentation);
    Step();
    EXPECT_EQ(popup->PopupState(), UIPopup_SkillPresent::ePopupState::eClosed);
    EXPECT_FALSE(Qv::TimeUtils::IsGamePaused());
  }
  // One closing for each of the two openings: whoever waits for the close action is answered even
  // though nothing was shown.
  EXPECT_EQ(_closings, 2);
}

TEST_F(BattleOverlay, TheBossBarCountsTheBarsLeftSpeaksThePlayersLanguageAndGoesWithAnyBoss) {
  const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_ENPC>("ENPC_101_Harbormaster");
  // The labels below rest on five bars. The number shown is of bars beneath the current one: full
  // health gives x4, half is 2.5 bars and leaves 2 beneath, and a tenth is half a bar with none
  // beneath.
  ASSERT_EQ(definition->gaugeMultiply, 5);
  const auto spawnBoss = [&definition](float ahead) {
    return World()->CreateENPCActor(New<ENPCActorData>(definition, 10), nullptr,
                                    Player()->Position() + Vector3{0, 0, ahead}, {0, 180, 0}, eActorElementType::Max,
                                    true);
  };
  const Ref<GameActor_ENPC> first = spawnBoss(8);
  Play(0.5f);
  const Ref<SceneObject> panel =
      Scene::FindObject("Hud", true)->GetComponentInChildren<UIFeature_BossInfo>(true)->Object();
  const auto text = [panel](const char* part) { return panel->FindDescendant(part)->GetComponent<Text>()->GetText(); };
  ASSERT_TRUE(panel->IsActiveInHierarchy());
  EXPECT_EQ(text("BarsLeft"), "x4");

  first->SetStat_CurHP(first->GetStat_MaxHP() * 0.5f);
  Play(2);
  EXPECT_EQ(text("BarsLeft"), "x2");
  first->SetStat_CurHP(first->GetStat_MaxHP() * 0.1f);
  Play(2);
  EXPECT_FALSE(panel->FindDescendant("BarsLeft")->IsActiveSelf()) << "nothing lies under the last bar";

  const std::string before = text("Name");
  // Picks whichever of the two languages is not current, so the name has to change wherever the
  // test starts. No frame runs before the check, so the text must be replaced during the call.
  Qv::QvLocaleTable::ChangeLanguage(
      Qv::QvLocaleTable::CurrentLanguage() == SystemLanguage::Korean ? SystemLanguage::English : SystemLanguage::Korean,
      true);
  EXPECT_NE(text("Name"), before);

  // Another boss takes the bar over, and the fall of either hides it.
  const Ref<GameActor_ENPC> second = spawnBoss(-8);
  Play(0.5f);
  EXPECT_EQ(text("BarsLeft"), "x4");
  // The first boss no longer owns the bar when he falls, yet the panel has to hide all the same.
  Kill(first);
  Play(0.5f);
  EXPECT_FALSE(panel->IsActiveInHierarchy());
  EXPECT_FALSE(GameController::Instanced()->IsBossInfoActivated());
  EXPECT_TRUE(second);
}

}  // namespace
