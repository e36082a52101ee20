#pragma once

#include <memory>
#include <span>

#include "engine/core/ref.h"
#include "game/content/pet_kinds.h"
#include "game/pet/body/accesory_position.h"

namespace engine {
class Shader;
}

namespace game {

class AnimalController;
class AnimalDataAccessor;
class MultiLoader;

class DressChanger {
 public:
  /// Loads clothes and puts them on a pet. Copies share one set of caches, and a request under way keeps them alive,
  /// so whoever dresses a pet only once may drop the loader at once.
  ///
  /// An unknown id, a missing asset or a pet that is gone puts nothing on, and the callback still runs.
  class Loader {
   public:
    /// With `validCounter`, only the newest request lands, as trying on under a moving cursor needs.
    Loader(std::shared_ptr<engine::Shader> blendShader, bool validCounter);

    /// Whether the requests made from now on can be voided by later ones. A voided request never calls back.
    bool UseCounter() const;
    void SetUseCounter(bool use) const;
    /// Voids every counted request that is under way.
    void VoidPendingRequests() const;

    /// One slot, worn or tried on (`isTmp`). Calls back inside this call when all is cached.
    void LoadClothData(engine::Ref<AnimalController> body, Animal animal, int type, AccesoryPosition pos, int id,
                       bool isTmp, engine::Action onLoaded = {}) const;
    void LoadClothData(engine::Ref<AnimalController> body, const AnimalDataAccessor& record, AccesoryPosition pos,
                       int id, bool isTmp, engine::Action onLoaded = {}) const;

    /// Every slot that holds an id, as worn. These requests are never voided. Calls back once, at once for none.
    void LoadClothData(engine::Ref<AnimalController> body, Animal animal, int type, const AccesoryIds& accessories,
                       engine::Action onLoaded = {}) const;
    void LoadClothData(engine::Ref<AnimalController> body, const AnimalDataAccessor& record,
                       engine::Action onLoaded = {}) const;

    /// Drops the caches and every request under way. The loader must not be used afterwards.
    void Terminate() const;

   private:
    struct Shared;
    struct Request;

    void Begin(Request request, int id) const;

    std::shared_ptr<Shared> _shared;
  };

  /// Set by the dress-up screen while its "take off" entry is under the cursor, so that an item that arrives late does
  /// not spoil that preview. The screen must clear it when the cursor leaves and when it closes.
  static inline bool IsRemoveSelect = false;

  /// The shader that every loader needs, or null when it is missing. Calls back in a later frame.
  static void LoadBlendShader(engine::Callback<void(std::shared_ptr<engine::Shader>)> onLoaded);
  /// The same, as one of the loads of `batch`.
  static void LoadBlendShader(MultiLoader& batch, engine::Callback<void(std::shared_ptr<engine::Shader>)> onLoaded);
};

/// Writes a choice into a pet's list of what it wears.
class DressChangeUtil {
 public:
  /// Also plays the sound of dressing and counts toward the achievement.
  static void ChangeAccesory(std::span<AccesoryIds* const> idLists, int petIndex, AccesoryPosition pos, int id);
  static void ClearAccesory(std::span<AccesoryIds* const> idLists, int petIndex, AccesoryPosition pos);
};

}  // namespace game
