#pragma once

#include <map>
#include <string>

#include "game/progress/adverts/ad_service.h"

namespace game {

/// The game's way to adverts, from the `AdService` on its node. It keeps one of each unit ready, and serves one request
/// at a time: one that cannot be served ends at once, as not watched.
class CVideoAds final : public engine::Component, public AdListener {
 public:
  static constexpr char m_VideoPlacementId[] = "video";
  static constexpr char m_RewardedVideoPlacementId[] = "rewardedVideo";
  static constexpr bool IsTestMode = false;

  static void ShowVideoAd(engine::Action onEnd = {});
  /// `onEnd` hears true only when the player watched to the end.
  static void ShowRewardedVideoAd(engine::Callback<void(bool)> onEnd = {});
  static bool ExistShowRequest() { return s_Instance && !s_Instance->m_RequestData.m_AdUnitId.empty(); }

  void Declare(engine::Fields& fields) override { fields("gameId", GameID); }

  void OnInitializationComplete() override;
  void OnInitializationFailed() override;
  void OnAdLoaded(const std::string& unit) override;
  void OnAdFailedToLoad(const std::string& unit) override;
  void OnShowFailure(const std::string& unit) override { OnShowComplete(unit, ShowCompletionState::Unknown); }
  void OnShowComplete(const std::string& unit, ShowCompletionState state) override;

 private:
  struct SRequestData {
    std::string m_AdUnitId;  ///< Empty while there is no request.
    engine::Action m_OnEnd;
    engine::Callback<void(bool)> m_OnEndWithReward;
  };

  void OnCreate() override { Initialize(); }
  void Initialize();
  static bool CanTakeRequest() { return s_Instance && !ExistShowRequest(); }
  void RequestShowAd(const SRequestData& request);
  void RequestLoadAd(const std::string& unit);
  void ShowAd(const std::string& unit);
  bool CheckAndShowAd(const std::string& unit);
  void EndAd(bool completed);

  /// Empty while there is no service that works.
  static inline engine::Ref<CVideoAds> s_Instance;

  std::string GameID;
  engine::Ref<AdService> _service;
  /// Whether a unit's last load succeeded. A unit has no entry while it loads or shows.
  std::map<std::string, bool> m_LoadedResultDictionary;
  SRequestData m_RequestData;
};

}  // namespace game
