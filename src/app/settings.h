#pragma once

#include <string>

namespace app {

/// What the person who starts the game may choose. An empty text leaves the choice to the machine or the build.
struct Settings {
  std::string dataFolder;
  std::string language;  ///< "en" or "jp".
  std::string contentUrl;
  std::string deliveryUrl;
  std::string transferUrl;
  std::string cameraSource;  ///< A video file or a device path that the camera mode shows in place of the first camera.
  std::string microphoneFile;  ///< A sound file that is heard in place of the microphone whenever it changes.
  std::string scene;           ///< A development scene that the start-up opens in place of the room or the kennel.
  int windowHeight = 0;
  /// A first run measures the machine to choose its quality step, as the window's game does; scripts keep the usual.
  bool measureQuality = false;
  bool verbose = false;
};

}  // namespace app
