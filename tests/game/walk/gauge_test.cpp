/*
 * Checks the walk gauges on bare scene nodes: how figures are limited and written, and how the bar
 * follows the current value as a share of the target. Setting a value changes the text at once,
 * while the bar is read after Step().
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/walk/hud/walk_gauge.h"

namespace game {
namespace {

struct GaugeParts {
  GaugeParts()
      : node(engine::Node::Create("Gauge")),
        current(engine::Node::Create("Current", &node).Add<engine::Text>()),
        target(engine::Node::Create("Target", &node).Add<engine::Text>()),
        slider(engine::Node::Create("Bar", &node).Add<engine::Slider>()) {}
  ~GaugeParts() { engine::DestroyImmediate(node); }

  WalkTextSlider Slider() { return {nullptr, current, target, slider}; }

  // Stays the first member, since the others are created as children of it and members are
  // initialised in this order.
  engine::Node& node;
  engine::Text& current;
  engine::Text& target;
  engine::Slider& slider;
};

TEST(WalkGauge, FiguresAreHeldToFourDigitsAndADistanceHasItsUnit) {
  GaugeParts parts;
  WalkGaugeRange distance(parts.Slider());
  distance.SetTargetValue(350);
  distance.SetCurrentValue(12000);
  EXPECT_EQ(parts.current.GetText(), "9999");
  EXPECT_EQ(parts.target.GetText(), "350m");
  distance.SetCurrentValue(-5);
  EXPECT_EQ(parts.current.GetText(), "0");

  GaugeParts points;
  WalkGaugePoint search(points.Slider());
  search.SetTargetValue(3);
  EXPECT_EQ(points.target.GetText(), "3");
}

TEST(WalkGauge, TheBarEasesUpAndDropsAtOnceAndStaysEmptyWithoutAGoal) {
  GaugeParts parts;
  WalkGaugePoint gauge(parts.Slider());
  gauge.SetCurrentValue(1);
  gauge.Step(0.1f);
  EXPECT_EQ(parts.slider.Value(), 0) << "no goal";
  gauge.SetTargetValue(2);
  gauge.Step(0.1f);
  // The goal is 1 / 2 = 0.5, and a step of 0.1 s covers 0.3 of the way there from 0, which gives
  // 0.15.
  EXPECT_NEAR(parts.slider.Value(), 0.5f * 0.3f, 1e-5f) << "a third of the way a second";
  // Ten seconds in small steps, enough for the easing to arrive.
  for (int frame = 0; frame < 600; ++frame) gauge.Step(1 / 60.0f);
  EXPECT_FLOAT_EQ(parts.slider.Value(), 0.5f);
  gauge.SetCurrentValue(0);
  gauge.Step(1 / 60.0f);
  EXPECT_EQ(parts.slider.Value(), 0) << "a fall is shown at once";
}

}  // namespace
}  // namespace game
