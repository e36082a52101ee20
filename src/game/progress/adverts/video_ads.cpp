/*
 * Serves advert requests by passing them to the service and waiting for its callbacks. After
 * initialisation both units load; a request then shows a loaded unit, or waits in m_RequestData
 * until OnAdLoaded shows it. EndAd answers the caller, and the unit is loaded again for the next
 * request.
 */
#include "game/progress/adverts/video_ads.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(CVideoAds);

void CVideoAds::Initialize() {
  _service = GetNode().Get<AdService>();
  if (!_service || !_service->IsSupported()) return engine::LogError("Adverts are not supported on this device");
  // Set before the call below, since a service may answer from within it, and
  // OnInitializationFailed must be able to clear it again.
  s_Instance = this;
  _service->Initialize(GameID, IsTestMode, *this);
}

void CVideoAds::ShowVideoAd(engine::Action onEnd) {
  CanTakeRequest() ? s_Instance->RequestShowAd({m_VideoPlacementId, onEnd, {}}) : onEnd();
}

void CVideoAds::ShowRewardedVideoAd(engine::Callback<void(bool)> onEnd) {
  CanTakeRequest() ? s_Instance->RequestShowAd({m_RewardedVideoPlacementId, {}, onEnd}) : onEnd(false);
}

void CVideoAds::OnInitializationComplete() {
  RequestLoadAd(m_VideoPlacementId);
  RequestLoadAd(m_RewardedVideoPlacementId);
}

void CVideoAds::OnInitializationFailed() {
  // A request taken before this answer may still be waiting for a load.
  EndAd(false);
  s_Instance = {};
}

void CVideoAds::OnAdLoaded(const std::string& unit) {
  m_LoadedResultDictionary[unit] = true;
  CheckAndShowAd(unit);
}

void CVideoAds::OnAdFailedToLoad(const std::string& unit) {
  m_LoadedResultDictionary[unit] = false;
  if (ExistShowRequest()) EndAd(false);
}

void CVideoAds::OnShowComplete(const std::string& unit, ShowCompletionState state) {
  // The request ends before the reload: a load that finishes at once would otherwise match the old
  // request and show a second advert.
  EndAd(state == ShowCompletionState::Completed);
  RequestLoadAd(unit);
}

void CVideoAds::RequestShowAd(const SRequestData& request) {
  m_RequestData = request;
  const auto loaded = m_LoadedResultDictionary.find(request.m_AdUnitId);
  if (loaded == m_LoadedResultDictionary.end()) return;  // The load under way will show it.
  // A failed load is tried again, and the request waits for it.
  loaded->second ? ShowAd(request.m_AdUnitId) : RequestLoadAd(request.m_AdUnitId);
}

void CVideoAds::RequestLoadAd(const std::string& unit) {
  m_LoadedResultDictionary.erase(unit);
  _service->Load(unit, *this);
}

void CVideoAds::ShowAd(const std::string& unit) {
  m_LoadedResultDictionary.erase(unit);
  _service->Show(unit, *this);
}

bool CVideoAds::CheckAndShowAd(const std::string& unit) {
  const auto loaded = m_LoadedResultDictionary.find(unit);
  if (loaded == m_LoadedResultDictionary.end() || !loaded->second || m_RequestData.m_AdUnitId != unit) return false;
  ShowAd(unit);
  return true;
}

void CVideoAds::EndAd(bool completed) {
  m_RequestData.m_OnEnd();
  m_RequestData.m_OnEndWithReward(completed);
  m_RequestData = {};
}

}  // namespace game
