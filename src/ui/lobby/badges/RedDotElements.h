#pragma once

#include "base/Event.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/store/GameTable_Store.h"

#include <array>
#include <map>
#include <set>

class EventData;
class FullUserData;
struct ServerResponse_GetPostbox;

/// Why badges are refreshed. The costly rules sit out the lobby's tick, and those that follow the clock wait for it.
struct eRedDotRefreshType {
  PLAIN_ENUM(e, Lobby, Invoked, PacketRecieved, FixedUpdate);
};

/// The badge of one feature: whether the player has something to collect or to do there.
class RedDotElement : public Tracked {
 public:
  virtual bool Enabled() const = 0;
  /// Notes a flip for the next badge-changed event.
  void Refresh(eRedDotRefreshType::e eType);
  /// Recomputes, if the reason is one of this badge's, and tells nobody.
  void OnRefresh(eRedDotRefreshType::e eType);
  void OnUpdatedCallback() { Refresh(eRedDotRefreshType::Invoked); }

 protected:
  virtual bool Follows(eRedDotRefreshType::e eType) const { return eType != eRedDotRefreshType::FixedUpdate; }
  virtual void Compute(FullUserData& me) = 0;
};

/// A badge that is recomputed for one reason only.
template <eRedDotRefreshType::e Reason>
class RedDotElementOn : public RedDotElement {
 protected:
  bool Follows(eRedDotRefreshType::e eType) const override { return eType == Reason; }
};

/// Mail that is still valid. It has to ask the server.
class RedDotPost : public RedDotElementOn<eRedDotRefreshType::Lobby> {
 public:
  RedDotPost();
  bool Enabled() const override { return enabled; }

  bool enabled = false;

 private:
  void Update() { OnRefresh(eRedDotRefreshType::Lobby); }
  void Compute(FullUserData& me) override;
  void OnResponse(Ptr<ServerResponse_GetPostbox> reply);
};

class RedDotMission : public RedDotElement {
 public:
  ENUM(checkType, daily, weekly, achieve, Max);

  RedDotMission();
  bool Enabled() const override { return noticedDaily || noticedWeelky || noticedAchieve; }

  bool noticedDaily = false, noticedWeelky = false, noticedAchieve = false;

 private:
  void Compute(FullUserData& me) override;
};

class RedDotFieldGuide : public RedDotElement {
 public:
  RedDotFieldGuide();
  bool Enabled() const override { return !charTids.empty(); }

  std::set<std::string> charTids;

 private:
  void Compute(FullUserData& me) override;
};

/// Only the current episode of the main quest can be ready.
class RedDotQuest : public RedDotElement {
 public:
  RedDotQuest();
  bool Enabled() const override { return std::ranges::count(questNotice, true) > 0; }

  std::vector<bool> questNotice;

 private:
  void Compute(FullUserData& me) override;
};

/// Free summons.
class RedDotShop : public RedDotElementOn<eRedDotRefreshType::FixedUpdate> {
 public:
  bool Enabled() const override { return std::ranges::count(menu, true) > 0; }

  std::array<bool, eStoreMenu::Max> menu{};

 private:
  void Compute(FullUserData& me) override;
};

/// Tickets of the arena and the league.
class RedDotChallange : public RedDotElementOn<eRedDotRefreshType::FixedUpdate> {
 public:
  ENUM(checkType, arena, league, daily, Max);

  bool Enabled() const override { return arenaTicket || leagueTicket; }

  bool arenaTicket = false, leagueTicket = false;

 private:
  void Compute(FullUserData& me) override;
};

/// Rewards for a chapter's S ranks.
class RedDotAdventure : public RedDotElement {
 public:
  bool Enabled() const override { return someEnabled; }

  bool someEnabled = false;
  std::array<std::vector<bool>, eDifficulty::Max> srankReward;

 private:
  void Compute(FullUserData& me) override;
};

class RedDotBattlePass : public RedDotElement {
 public:
  ENUM(checkType, daily, weekly, achieve, mission, compensation, all, Max);

  struct Notice {
    bool Mission() const { return daily || weekly || season; }
    bool Any() const { return Mission() || compensation; }

    bool daily = false, weekly = false, season = false, compensation = false;
  };

  RedDotBattlePass();
  bool Enabled() const override;

  std::map<std::string, Notice> noticeBattlePass;

 private:
  void Compute(FullUserData& me) override;
};

class RedDotFriendRequest : public RedDotElementOn<eRedDotRefreshType::FixedUpdate> {
 public:
  bool Enabled() const override { return isExistedRequest; }

  bool isExistedRequest = false;

 private:
  void Compute(FullUserData& me) override;
};

/// Roulettes with tokens to spend or a step to collect, among the events that ran when it first looked.
class RedDotEventDungeon : public RedDotElement {
 public:
  bool Enabled() const override { return allRedDot; }

  /// By event list, then by event.
  std::map<std::string, std::map<std::string, bool>> redDotDictionary;
  bool allRedDot = false;

 private:
  void Compute(FullUserData& me) override;

  std::vector<Ptr<EventData>> eventDatas;
};

class RedDotTimeAttackReward : public RedDotElementOn<eRedDotRefreshType::Lobby> {
 public:
  bool Enabled() const override { return _canReceive; }

 private:
  void Compute(FullUserData& me) override;

  bool _canReceive = false;
};

class RedDotClanBattleReward : public RedDotElementOn<eRedDotRefreshType::Lobby> {
 public:
  bool Enabled() const override { return _canReceive; }

 private:
  void Compute(FullUserData& me) override;

  bool _canReceive = false;
};

/// Products that can still be had for watching an advert. Each counts from the second refresh that meets it.
class RedDotStoreItem : public RedDotElementOn<eRedDotRefreshType::Lobby> {
 public:
  bool Enabled() const override { return _allAd; }

  /// By product id.
  std::map<std::string, bool> itemEnable;

 private:
  void Compute(FullUserData& me) override;

  bool _allAd = false;
};
