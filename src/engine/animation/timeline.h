#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Where a track's node stands at one moment. Between two keys it glides, easing in and out unless `smooth` is off.
struct TimelineKey {
  float time = 0;             ///< Seconds from the start of the timeline.
  Vec3 position{0};           ///< Metres. For a relative track, from where the node stood at `Play`, in its frame then.
  Quat rotation{1, 0, 0, 0};  ///< Euler degrees in the file; for a relative track, after the rotation it had at `Play`.
  bool smooth = true;

  void Declare(Fields& fields);
};

/// A moment at which the track's node is shown or hidden, or the animator on it, or the first one below it, is told
/// something.
struct TimelineCue {
  float time = 0;  ///< Seconds from the start of the timeline.
  bool show = false;
  bool hide = false;
  std::string play;       ///< A state of the first layer to cut to, or empty.
  std::string trigger;    ///< Set, or empty.
  std::string parameter;  ///< A float parameter given `value`, or empty.
  float value = 0;

  void Declare(Fields& fields);
};

/// One named line of the timeline: the node it drives, its keys and its cues.
struct TimelineTrack {
  std::string name;
  Ref<Node> target;  ///< Until code binds another; none leaves the track idle.
  bool relative = false;
  std::vector<TimelineKey> keys;  ///< In order of time. Without keys the node is only cued, and moves as it will.
  std::vector<TimelineCue> cues;  ///< In order of time.

  void Declare(Fields& fields);
};

/// Plays authored tracks of key frames over a fixed length: each moves the node bound to it and cues the animator
/// below that node, so that a cut-scene can bring in objects that only exist at run time.
///
///     "Timeline": {"length": 6, "tracks": [{"name": "Camera", "target": "Camera",
///                  "keys": [{"time": 0, "position": [0, 1, -3]}, {"time": 6, "position": [0, 1.5, -5]}]}]}
class Timeline final : public Component {
 public:
  void Declare(Fields& fields) override;
  Result<> Validate() const override;

  /// From the start. Relative tracks take the pose that their nodes have now as their origin.
  void Play();
  /// Leaves every node where it stands.
  void Stop();
  /// From `Play` until the length has passed or `Stop`.
  bool IsPlaying() const { return _playing; }
  /// Seconds since `Play`, at most the length.
  float Time() const { return _time; }
  float Length() const { return _length; }

  std::vector<std::string_view> TrackNames() const;
  /// Drives the node with the named track from the next `Play`; false when no track has that name.
  bool Bind(std::string_view track, Ref<Node> node);

 private:
  struct Origin {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
  };

  void Start() override;
  void Update() override;
  /// Applies what lies in (from, to] of the track's cues, and its pose at `to`.
  void Advance(const TimelineTrack& track, const Origin& origin, float from, float to) const;

  float _length = 0;  ///< Seconds.
  bool _playOnStart = false;
  std::vector<TimelineTrack> _tracks;

  std::vector<Origin> _origins;  ///< By track, taken at `Play`.
  float _time = 0;
  bool _playing = false;
  bool _begun = false;  ///< The cues at time 0 are still due.
};

}  // namespace engine
