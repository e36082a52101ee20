#pragma once

#include "engine/scene/template.h"
#include "game/content/bundles/cache_loader.h"
#include "game/foundation/flow/fsm.h"

namespace game {

class InteriorCamera;
class InteriorChanger;
class InteriorLocator;
class InteriorMenuController;

enum class InteriorChangeStates { Loading, Select, Finish };

/// Keeps the room in step with the furniture window: the item under the cursor stands in as a preview, and a decided
/// one stays.
class InteriorChangeFSM final : public FSM<InteriorChangeStates> {
 public:
  /// `parent` owns the machine.
  explicit InteriorChangeFSM(InteriorChanger& parent);

  void InitLoading();
  void ExecLoading() {}
  void InitSelect();
  void ExecSelect() {}
  void ExecFinish();

 private:
  using NodeRef = engine::Ref<engine::Node>;
  using TemplatePtr = std::shared_ptr<engine::Template>;

  void OnLoaded();
  void OnCovered();
  void CallPetsAway() const;

  void OnChangedParent(int place);
  void OnChangedTargetId(int id);
  void OnChangeSelectTarget(int id, bool selected);
  void Put(int id);
  void TakeAway();
  /// Ends the preview, and shows or hides what really stands in the place that is being edited.
  void ShowStanding(bool shown);
  /// Some copy of the piece stands in no place.
  bool HasCopyLeft(int id) const;

  void LoadBundle(int id);
  void LoadSelectedBundle(int id);
  /// Delivers null for an id or a model that does not exist.
  void LoadModel(int id, AssetCallback<engine::Template> onLoaded);
  NodeRef Stand(const TemplatePtr& model, int place) const;

  int& IdAt(int place) const;
  NodeRef& ObjectAt(int place) const;

  InteriorChanger& _parent;
  TemplatePtr _cameraTemplate, _menuTemplate, _locatorTemplate;
  engine::Ref<InteriorCamera> _camera;
  engine::Ref<InteriorMenuController> _menuController;
  engine::Ref<InteriorLocator> _locator;
  CacheLoader<engine::Template> _loader;

  int _locateIndex = 0;        ///< The place that is being edited.
  int _targetId = -1;          ///< The item under the cursor.
  NodeRef _tmpInterior;        ///< Its preview.
  int _loadCount = 0;          ///< Raised to void the preview that is on its way.
  int _loadSelectedCount = 0;  ///< Decided items whose models are on their way.
};

}  // namespace game
