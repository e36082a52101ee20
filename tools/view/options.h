/*
 * Carries the parsed command line from main to the code that takes the pictures, which reads it as
 * const.
 */
#pragma once

#include <string>
#include <vector>

#include "bake/icons/studio.h"
#include "engine/render/light_rig.h"

namespace view {

/// The command line; main.cpp says what each option means.
struct Options {
  std::vector<std::string> subjects;
  std::string output = "view.png";
  std::string bundles;
  int columns = 0;

  bake::Shot shot;
  std::vector<float> yaws;
  std::string camera;
  std::vector<engine::Daylight> lights;
  bool floor = false;

  std::vector<std::string> states;
  std::vector<std::pair<std::string, float>> settings;
  // Zero until main settles it after parsing: 8 with states, otherwise 1.
  int frames = 0;
  // Zero lets a strip span one play.
  float seconds = 0;

  bool screen = false;
  std::string language = "en";
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
};

}  // namespace view
