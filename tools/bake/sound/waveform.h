#pragma once

#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/math.h"

namespace bake::sound {

inline constexpr int kSampleRate = 44100;

/// Left and right, -1 to 1.
using Waveform = std::vector<engine::Vec2>;

inline size_t FramesIn(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }
inline float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }

/// Lengthens `mix` as needed.
void MixInto(Waveform& mix, const Waveform& part, size_t at, float gain = 1);
/// Cuts it to `length`, and lets what rang on beyond sound at the beginning, so that it loops without a seam.
void WrapInto(Waveform& wave, size_t length);
/// Drops the silence at the end, and fades the rest out so that it does not click.
void TrimTail(Waveform& wave);
/// Makes its loudest stretch of `windowSeconds` this strong on average, or as near as its peaks allow.
void Normalise(Waveform& wave, float decibels, float windowSeconds);

/// The same samples always give the same bytes.
engine::Bytes EncodeOgg(const Waveform& wave, int channels);

}  // namespace bake::sound
