/*
 * Tests two parts of the bake: the runner, which repeats jobs only when their inputs change, and
 * the flattening of templates into plain JSON. The runner's test bakes one folder again and again
 * with different input and records which jobs ran. The template tests resolve references through a
 * small in-memory library.
 */
#include <gmock/gmock.h>

#include "bake/pipeline/runner.h"
#include "bake/templates/flatten.h"
#include "engine/platform/files.h"
#include "support/baked_content.h"

namespace bake {
namespace {

using engine::Json;

TEST(Runner, RepeatsOnlyWhatAChangeReachesAndReportsEveryRefusal) {
  const support::TemporaryData folder;
  std::string ran;
  const auto bakeWith = [&](std::string_view input) {
    EXPECT_TRUE(engine::files::Write(folder.Folder() + "/input", engine::AsBytes(input)));
    // Sources, plan and runner are new in each call, so only the cache in the folder can carry
    // results from one bake to the next.
    const Sources sources(folder.Folder());
    Plan plan(sources);
    // The icon is added first but waits for the model, whose output it reads; hence "mit" and not
    // "imt".
    plan.Add("icon", [&](JobContext& job) { ran += 'i', job.Write("b", "icon", job.Inputs().Read("b", "model")); })
        .After("mod*");
    plan.Add("model",
             [&](JobContext& job) {
               ran += 'm';
               if (input.empty()) Refuse("it is empty");
               job.Write("b", "model", job.Source().Read("input"));
             })
        .Reads({"input"});
    plan.Add("tune", [&](JobContext&) { ran += 't'; });
    Runner runner(plan, folder.Folder() + "/cache");
    const Product product = runner.Run(1);
    const engine::Bytes* icon = product.Find("b", "icon");
    // Emptying `ran` here makes each call report its own jobs alone.
    return std::exchange(ran, {}) + " " + (icon ? std::string(engine::AsText(*icon)) : runner.Refusals());
  };
  EXPECT_EQ(bakeWith("one"), "mit one");
  EXPECT_EQ(bakeWith("one"), " one");
  // The tune reads nothing that changed, so it is not run again.
  EXPECT_EQ(bakeWith("two"), "mi two");
  // The model notes its run before it refuses; the icon, left without its input, never starts.
  EXPECT_EQ(bakeWith(""), "m model: it is empty\n");
}

Json Flatten(std::string_view source) {
  return FlattenTemplate(*Json::Parse(source), "b", [](const std::string& reference) {
    // A plain "Loop" is looked up as "b:Loop", which uses itself and so must be refused rather
    // than followed forever.
    if (reference == "b:Loop") return *Json::Parse(R"({"use": "Loop"})");
    if (reference != "kit:Tile") return Json();
    return *Json::Parse(R"({"params": {"icon": null, "size": 2}, "Image": {"sprite": "$icon", "size": "$size"},
      "children": [{"name": "Mark", "if": "$icon"}, {"name": "Face", "slot": true}]})");
  });
}

TEST(Flatten, BindsParametersRepeatsMergesAndFillsSlots) {
  const Json flat = Flatten(R"({"children": [
    {"name": "T${i}", "use": "kit:Tile", "with": {"icon": "kit:${id}"}, "repeat": [{"id": "meal"}]},
    {"use": "kit:Tile", "Image": {"size": 5}, "children": [{"name": "Extra"}], "edit": {"Face": {"tag": "x"}}}]})");
  EXPECT_EQ(flat["children"][size_t{0}]["name"], Json("T0"));
  // A value that is nothing but "$size" keeps its type, so the default 2 stays a number.
  EXPECT_EQ(flat["children"][size_t{0}]["Image"].Dump(), R"({"sprite":"kit:meal","size":2})");
  // Without an icon the parameter is null, which drops both the sprite and the child "Mark".
  EXPECT_EQ(flat["children"][1]["Image"].Dump(), R"({"size":5})");
  // "Extra" goes into the slot "Face", and `edit` reaches that same node by its name.
  EXPECT_EQ(flat["children"][1]["children"].Dump(), R"([{"name":"Face","children":[{"name":"Extra"}],"tag":"x"}])");

  for (const char* bad :
       {R"({"use": "Loop"})", R"({"use": "kit:None"})", R"({"use": "kit:Tile", "with": {"icn": 1}})"}) {
    EXPECT_THROW(Flatten(bad), Refusal) << bad;
  }
}

}  // namespace
}  // namespace bake
