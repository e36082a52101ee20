#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
class Timeline;
}  // namespace engine

namespace game {

/// The competition's opening, on the object tagged "DiscGameOpening" of the scene "EventDiscdock": the three dogs
/// line up before the start arch and are introduced one by one, under the title of the class. It plays its
/// timeline with the dogs bound to the timeline's three dog tracks, and finishes once, at the timeline's end, by
/// `OnFinished` or by the skip button.
class DiscGameOpening final : public engine::Component {
 public:
  static constexpr int DOG_CNT = 3;
  static constexpr char kTag[] = "DiscGameOpening";
  static constexpr char kScene[] = "EventDiscdock";

  /// One dog of the opening.
  struct Param {
    engine::Ref<engine::Node> dog;
    std::string name;
    std::string owner;
    int sex = 0;  ///< 0 male, 1 female.
    int personal = 0;
  };

  void Declare(engine::Fields& fields) override;

  void Prepare();
  /// `params` holds `DOG_CNT` dogs in track order: the weak rival, the strong rival, the player's dog.
  void Play(int discClass, const std::vector<Param>& params, engine::Action onFinished);
  void OnFinished();
  bool IsPlaying() const { return _isPlaying; }
  /// Its timeline has the three dog tracks.
  bool IsPlayable() const;

  static std::string PostNameStr(int sex);

 private:
  struct Track {
    const char* name;
    engine::Vec3 start;
  };
  /// Where each dog stands before the start arch; `kLineOffset` is added to each.
  static constexpr std::array<Track, DOG_CNT> kTracks = {{{"Animation Track (2)", {1.409f, -0.015f, -0.505f}},
                                                          {"Animation Track (3)", {0, 0, -0.426f}},
                                                          {"Animation Track (4)", {-1.296f, 0, -0.283f}}}};
  static constexpr engine::Vec3 kLineOffset{0, 0, -18.5f};

  void Start() override;
  void Update() override;
  void SetupSkipButton();
  void OnSkip();

  engine::Ref<engine::Timeline> _director;
  engine::Ref<engine::Node> _canvas;
  std::vector<engine::Ref<engine::Text>> _texts;
  engine::Ref<engine::Text> _title, _gameText, _classText;
  std::vector<engine::Ref<engine::Node>> _logoImages;
  engine::Ref<engine::Text> _skipText;
  engine::Ref<engine::Button> _skipButton;

  bool _isPlaying = false;
  engine::Action _onFinished;
};

}  // namespace game
