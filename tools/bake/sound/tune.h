#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/waveform.h"
#include "engine/core/fields.h"

namespace bake::sound {

/// A piece of music: melodies over chords, a backing that follows the chords, and the order to play them in.
/// A step is half a beat; notation.h gives the lines' form.
struct Tune {
  struct Section {
    void Declare(engine::Fields& fields);

    std::string chords;  ///< The chords of one bar share it equally.
    std::vector<std::string> melody;
  };

  struct Part {
    void Declare(engine::Fields& fields);

    std::string instrument;
    std::string pattern;  ///< Repeats through the section.
    std::string lowest = "C3";
    float force = 0.5f;
    float pan = 0;
    int from = 0;  ///< The verse in which it joins, counting from 0.
  };

  struct Verse {
    void Declare(engine::Fields& fields);

    std::string section;
    std::string lead;
    std::string echo;  ///< Doubles the lead softly.
    int transpose = 0;
  };

  void Declare(engine::Fields& fields);

  float tempo = 100;
  int beats = 4;
  float swing = 0;  ///< How late each off-beat comes, in steps.
  bool loops = true;
  std::map<std::string, Section> sections;
  std::vector<Part> backing;
  std::vector<Verse> form;
};

Waveform Render(const Tune& tune);

}  // namespace bake::sound
